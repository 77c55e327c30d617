#pragma once
// The link of a data control to one field of a data source's dataset: tells
// the control when the value or the editing state changed and asks it for
// its value when the record is written.
#include "controls/TDataSource.h"
#include "platform/dataset/DataSetTypes.h"

#include <QPointer>
#include <QString>
#include <functional>

class TDataSet;
class TField;

class TFieldDataLink {
public:
    TFieldDataLink() = default;
    ~TFieldDataLink();
    TFieldDataLink(const TFieldDataLink&) = delete;
    TFieldDataLink& operator=(const TFieldDataLink&) = delete;

    TDataSource* DataSource() const { return m_source; }
    // A data source that is destroyed unbinds the link.
    void setDataSource(TDataSource* source);
    const QString& FieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);
    // The bound field: null without an open dataset or when the name is unknown.
    TField* Field() const { return m_field; }
    TDataSet* DataSet() const;
    // The dataset is open.
    bool Active() const;

    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v);
    // A field is bound and both it and its dataset may be written.
    bool CanModify() const;
    // The dataset is editing or inserting and the control may write.
    bool Editing() const { return m_editing; }
    // Puts the dataset into edit mode through the data source (AutoEdit);
    // returns Editing().
    bool Edit();
    // The control's value differs from the field's.
    void Modified() { m_modified = true; }
    bool IsModified() const { return m_modified; }
    // Shows the field's value again, forgetting what was typed.
    void Reset();
    // Writes a modified value through OnUpdateData.
    void UpdateRecord();

    std::function<void()> OnDataChange;
    std::function<void()> OnEditingChange;
    std::function<void()> OnUpdateData;

private:
    friend class TDataSource;
    // From the data source.
    void dataSetChanged();
    void stateChanged(TDataSetState state);
    void recordChanged();
    void fieldChanged(TField& field);
    void updateRecord() { UpdateRecord(); }
    void sourceGone();

    void updateField();
    void updateEditing();
    void dataChange();

    QPointer<TDataSource> m_source;
    QString m_fieldName;
    TField* m_field = nullptr;
    bool m_readOnly = false;
    bool m_editing = false;
    bool m_modified = false;
    bool m_updating = false;
};
