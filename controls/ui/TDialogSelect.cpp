#include "controls/ui/TDialogSelect.h"

#include "controls/ui/TFrmDialogSelect.h"

IDialogSelectRef TDialogSelect::New()
{
    return std::make_shared<TDialogSelect>();
}

TDialogSelect::TDialogSelect() : FFormSelect(new TFrmDialogSelect) {}

TDialogSelect::~TDialogSelect()
{
    delete FFormSelect;
}

IDialogSelect& TDialogSelect::AddColumn(const QString& AFieldName, const QString& ATitle)
{
    FFormSelect->AddColumn(AFieldName, ATitle, 0, nullptr);
    return *this;
}

IDialogSelect& TDialogSelect::AddColumn(const QString& AFieldName, const QString& ATitle,
                                        TGetDisplayTextEvent AOnGetDisplayText, int AWidth)
{
    FFormSelect->AddColumn(AFieldName, ATitle, AWidth, std::move(AOnGetDisplayText));
    return *this;
}

IDialogSelect& TDialogSelect::SetWidth(int AWidth)
{
    FFormSelect->resize(AWidth, FFormSelect->height());
    return *this;
}

IDialogSelect& TDialogSelect::SetMultiSelect(bool AValue)
{
    FFormSelect->setMultiSelect(AValue);
    return *this;
}

IDialogSelect& TDialogSelect::SetMultiSelectField(TField* AField)
{
    FFormSelect->setMultiSelectField(AField);
    return *this;
}

bool TDialogSelect::Show(const QString& ACaption, bool AColumnAutoWidth)
{
    FFormSelect->setWindowTitle(ACaption);
    FFormSelect->setColumnAutoWidth(AColumnAutoWidth);
    return FFormSelect->Execute() == QDialog::Accepted;
}

IDialogSelect& TDialogSelect::SetDataSet(TDataSet* ADataSet)
{
    FFormSelect->setDataSet(ADataSet);
    return *this;
}
