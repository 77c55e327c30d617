#include "platform/db/TFDRowCollector.h"

int TFDRowCollector::ColumnIndex(QStringView name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (QStringView(m_columns[i].Name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
