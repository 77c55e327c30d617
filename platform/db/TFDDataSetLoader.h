#pragma once
// Takes the result of a command into a dataset: field definitions from the
// columns, then the rows by move. Marks the columns the provider may write:
// those of the update table, its primary key as the row key.
#include "platform/db/IFDRowSink.h"

#include <QString>

class TDataSet;
class TFDConnection;

class TFDDataSetLoader : public IFDRowSink {
public:
    // `updateTable` empty: the table of the first column that has one.
    // `keyFields` ("A;B") replace the table's primary key when given.
    TFDDataSetLoader(TDataSet& target, TFDConnection* connection, QString updateTable = {}, QString keyFields = {});
    // A fetch that did not finish leaves nothing behind.
    ~TFDDataSetLoader() override;
    TFDDataSetLoader(const TFDDataSetLoader&) = delete;
    TFDDataSetLoader& operator=(const TFDDataSetLoader&) = delete;

    void Describe(const std::vector<TFDColumnDesc>& columns) override;
    bool AddRow(std::vector<Variant>&& row) override;
    void Finished(qint64 rowCount) override;

    // The table the rows can be written back to ("" when none).
    const QString& UpdateTable() const { return m_table; }

private:
    TDataSet& m_target;
    TFDConnection* m_conn;
    QString m_table;
    QString m_keyFields;
    bool m_loading = false;
};
