#pragma once
// Connects data controls to a dataset: it follows the dataset and passes its
// notifications on to the field links of the controls bound to it.
#include "platform/dataset/TDataLink.h"

#include <QObject>
#include <vector>

class TDataSet;
class TFieldDataLink;

class TDataSource : public QObject, private TDataLink {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return m_dataSet; }
    void setDataSet(TDataSet* dataSet);
    // Typing into a bound control puts a browsing dataset into edit mode.
    bool AutoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool v) { m_autoEdit = v; }
    // dsInactive without a dataset.
    TDataSetState State() const;
    // Edit mode when AutoEdit is on and the dataset is browsing.
    void Edit();

private:
    friend class TFieldDataLink;
    void addFieldLink(TFieldDataLink* link);
    void removeFieldLink(TFieldDataLink* link);
    template <class F> void each(F f);

    // TDataLink
    void dataSetChanged() override;
    void fieldsChanged() override;
    void recordChanged(int row) override;
    void recordInserted(int row) override;
    void recordRemoved(int row) override;
    void scrolled(int row) override;
    void stateChanged(TDataSetState state) override;
    void fieldChanged(TField& field) override;
    void updateRecord() override;
    void dataSetDestroyed() override;

    TDataSet* m_dataSet = nullptr;
    bool m_autoEdit = true;
    std::vector<TFieldDataLink*> m_links;
};
