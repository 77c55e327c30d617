#pragma once
// Feeds a client dataset from a query and writes its change log back to the
// query's table. The client dataset's Params (and CommandText, when allowed)
// drive the query; the query itself stays closed.
#include "platform/dataset/TCustomProvider.h"
#include "platform/db/TFDResolver.h"

#include <QString>
#include <functional>

class TFDQuery;

class TDataSetProvider : public TCustomProvider {
public:
    explicit TDataSetProvider(TFDQuery* dataSet = nullptr) : m_dataSet(dataSet) {}

    TFDQuery* DataSet() const { return m_dataSet; }
    void setDataSet(TFDQuery* dataSet) { m_dataSet = dataSet; }

    TUpdateMode UpdateMode = TUpdateMode::upWhereAll;
    // The client's CommandText replaces the query's SQL.
    bool AllowCommandText = false;
    // Names the table to write to (else the query's update table).
    std::function<QString()> OnGetTableName;

    void GetData(TClientDataSet& target) override;
    int ApplyUpdates(TClientDataSet& target, int maxErrors) override;

private:
    TFDQuery& dataSet() const;
    QString tableName(const QString& sql) const;

    TFDQuery* m_dataSet;
};
