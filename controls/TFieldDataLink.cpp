/*
 * Keeps a control in step with one dataset field by registering with a TDataSource, whose
 * notifications arrive at the private methods. A change of binding runs updateField, updateEditing
 * and dataChange in that order, because the editing state depends on the bound field and the last
 * callback should find both settled. Typed input goes back by way of Edit, Modified and
 * UpdateRecord.
 */
#include "controls/TFieldDataLink.h"

#include "controls/TDataSource.h"
#include "platform/dataset/TDataSet.h"
#include "platform/dataset/TField.h"

TFieldDataLink::~TFieldDataLink()
{
    if (m_source)
        m_source->removeFieldLink(this);
}

void TFieldDataLink::setDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        m_source->removeFieldLink(this);
    m_source = source;
    if (m_source)
        m_source->addFieldLink(this);
    dataSetChanged();
}

void TFieldDataLink::setFieldName(const QString& name)
{
    if (name == m_fieldName)
        return;
    m_fieldName = name;
    updateField();
    updateEditing();
    dataChange();
}

TDataSet* TFieldDataLink::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

bool TFieldDataLink::Active() const
{
    const TDataSet* ds = DataSet();
    return ds && ds->Active();
}

void TFieldDataLink::setReadOnly(bool v)
{
    if (v == m_readOnly)
        return;
    m_readOnly = v;
    updateEditing();
}

bool TFieldDataLink::CanModify() const
{
    return !m_readOnly && m_field && !m_field->ReadOnly() && !m_field->isCalculated() && m_field->DataSet()
           && m_field->DataSet()->CanModify();
}

bool TFieldDataLink::Edit()
{
    if (CanModify() && m_source)
        m_source->Edit();
    // Harmless if the source has already reported the change, as an unchanged state raises no
    // second callback.
    updateEditing();
    return m_editing;
}

void TFieldDataLink::Reset()
{
    dataChange();
}

void TFieldDataLink::UpdateRecord()
{
    if (!m_modified || m_updating || !OnUpdateData)
        return;
    // Stops a nested call made from within OnUpdateData. After an exception the modified mark is
    // not cleared here, so a later call can try again.
    m_updating = true;
    try {
        OnUpdateData();
    } catch (...) {
        m_updating = false;
        throw;
    }
    m_updating = false;
    m_modified = false;
}

void TFieldDataLink::dataSetChanged()
{
    updateField();
    updateEditing();
    dataChange();
}

void TFieldDataLink::stateChanged(TDataSetState state)
{
    // Opening and closing bind and unbind the field; entering edit mode only
    // changes the editing state (the value is the same), inserting shows the
    // new record.
    if (state == TDataSetState::dsInactive || state == TDataSetState::dsBrowse) {
        dataSetChanged();
        return;
    }
    updateEditing();
    if (state == TDataSetState::dsInsert)
        dataChange();
}

void TFieldDataLink::recordChanged()
{
    dataChange();
}

void TFieldDataLink::fieldChanged(TField& field)
{
    if (&field == m_field)
        dataChange();
}

void TFieldDataLink::sourceGone()
{
    // Cleared first, so that DataSet() gives null and the field is unbound.
    m_source = nullptr;
    dataSetChanged();
}

void TFieldDataLink::updateField()
{
    TDataSet* ds = DataSet();
    m_field = ds && ds->Active() && !m_fieldName.isEmpty() ? ds->FindField(m_fieldName) : nullptr;
}

void TFieldDataLink::updateEditing()
{
    const TDataSet* ds = DataSet();
    const bool editing = ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)
                         && CanModify();
    if (editing == m_editing)
        return;
    m_editing = editing;
    // What was typed under the previous editing state no longer counts, and the callback already
    // sees that.
    m_modified = false;
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::dataChange()
{
    if (OnDataChange)
        OnDataChange();
    // Cleared after the handler, so a Modified() called while the control fills itself does not
    // count as typing.
    m_modified = false;
}
