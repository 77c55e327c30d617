#pragma once
// The record selection dialog: the records of a dataset in a grid, filtered by
// a free text over every field; the user confirms the current record or, in
// multi-select mode, ticks several (the ticks are written to a Boolean field
// of the dataset). Setters return the dialog, so calls chain.
#include <QString>
#include <functional>
#include <memory>

class TDataSet;
class TField;
class Variant;

class IDialogSelect {
public:
    // Changes the text a column shows for a value (it comes filled with the
    // field's display text).
    using TGetDisplayTextEvent = std::function<void(const TField& field, const Variant& value, QString& text)>;

    virtual ~IDialogSelect() = default;
    virtual IDialogSelect& AddColumn(const QString& AFieldName, const QString& ATitle) = 0;
    virtual IDialogSelect& AddColumn(const QString& AFieldName, const QString& ATitle,
                                     TGetDisplayTextEvent AOnGetDisplayText, int AWidth) = 0;
    virtual IDialogSelect& SetWidth(int AWidth) = 0;
    virtual IDialogSelect& SetMultiSelect(bool AValue) = 0;
    virtual IDialogSelect& SetMultiSelectField(TField* AField) = 0;
    // True when the user confirmed. The dataset's current record is the chosen one.
    virtual bool Show(const QString& ACaption, bool AColumnAutoWidth) = 0;
    virtual IDialogSelect& SetDataSet(TDataSet* ADataSet) = 0;
};

using IDialogSelectRef = std::shared_ptr<IDialogSelect>;
