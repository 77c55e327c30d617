#include "controls/TDataSource.h"

#include "controls/TFieldDataLink.h"
#include "platform/dataset/TDataSet.h"

#include <algorithm>

TDataSource::TDataSource(QObject* parent) : QObject(parent) {}

TDataSource::~TDataSource()
{
    if (m_dataSet)
        m_dataSet->removeLink(this);
    for (TFieldDataLink* l : std::vector<TFieldDataLink*>(m_links))
        l->sourceGone();
}

void TDataSource::setDataSet(TDataSet* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeLink(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addLink(this);
    dataSetChanged();
}

TDataSetState TDataSource::State() const
{
    return m_dataSet ? m_dataSet->State() : TDataSetState::dsInactive;
}

void TDataSource::Edit()
{
    if (m_autoEdit && m_dataSet && m_dataSet->State() == TDataSetState::dsBrowse)
        m_dataSet->Edit();
}

void TDataSource::addFieldLink(TFieldDataLink* link)
{
    m_links.push_back(link);
}

void TDataSource::removeFieldLink(TFieldDataLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

template <class F>
void TDataSource::each(F f)
{
    // A handler may bind or unbind controls.
    for (TFieldDataLink* l : std::vector<TFieldDataLink*>(m_links))
        if (std::find(m_links.begin(), m_links.end(), l) != m_links.end())
            f(l);
}

void TDataSource::dataSetChanged()
{
    each([](TFieldDataLink* l) { l->dataSetChanged(); });
}

void TDataSource::fieldsChanged()
{
    dataSetChanged();
}

void TDataSource::recordChanged(int)
{
    each([](TFieldDataLink* l) { l->recordChanged(); });
}

void TDataSource::recordInserted(int)
{
    each([](TFieldDataLink* l) { l->recordChanged(); });
}

void TDataSource::recordRemoved(int)
{
    each([](TFieldDataLink* l) { l->recordChanged(); });
}

void TDataSource::scrolled(int)
{
    each([](TFieldDataLink* l) { l->recordChanged(); });
}

void TDataSource::stateChanged(TDataSetState state)
{
    each([state](TFieldDataLink* l) { l->stateChanged(state); });
}

void TDataSource::fieldChanged(TField& field)
{
    each([&field](TFieldDataLink* l) { l->fieldChanged(field); });
}

void TDataSource::updateRecord()
{
    each([](TFieldDataLink* l) { l->updateRecord(); });
}

void TDataSource::dataSetDestroyed()
{
    m_dataSet = nullptr;
    dataSetChanged();
}
