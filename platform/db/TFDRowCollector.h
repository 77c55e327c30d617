#pragma once
// A row sink that keeps the columns and rows in memory (up to MaxRows).
#include "platform/db/IFDRowSink.h"

class TFDRowCollector : public IFDRowSink {
public:
    explicit TFDRowCollector(qint64 maxRows = -1) : m_maxRows(maxRows) {}

    const std::vector<TFDColumnDesc>& Columns() const { return m_columns; }
    const std::vector<std::vector<Variant>>& Rows() const { return m_rows; }
    std::vector<std::vector<Variant>> TakeRows() { return std::move(m_rows); }

    void Describe(const std::vector<TFDColumnDesc>& columns) override
    {
        m_columns = columns;
        m_rows.clear();
    }
    bool AddRow(std::vector<Variant>&& row) override
    {
        m_rows.push_back(std::move(row));
        return m_maxRows < 0 || qint64(m_rows.size()) < m_maxRows;
    }

private:
    qint64 m_maxRows;
    std::vector<TFDColumnDesc> m_columns;
    std::vector<std::vector<Variant>> m_rows;
};
