#pragma once
#include "controls/IDialogSelect.h"

class TFrmDialogSelect;

class TDialogSelect : public IDialogSelect {
public:
    static IDialogSelectRef New();
    TDialogSelect();
    ~TDialogSelect() override;

    IDialogSelect& AddColumn(const QString& AFieldName, const QString& ATitle) override;
    IDialogSelect& AddColumn(const QString& AFieldName, const QString& ATitle, TGetDisplayTextEvent AOnGetDisplayText,
                             int AWidth) override;
    IDialogSelect& SetWidth(int AWidth) override;
    IDialogSelect& SetMultiSelect(bool AValue) override;
    IDialogSelect& SetMultiSelectField(TField* AField) override;
    bool Show(const QString& ACaption, bool AColumnAutoWidth) override;
    IDialogSelect& SetDataSet(TDataSet* ADataSet) override;

    TFrmDialogSelect* Form() const { return FFormSelect; }

private:
    TFrmDialogSelect* FFormSelect;
};
