#include "platform/db/TFDDataSetLoader.h"

#include "platform/dataset/TDataSet.h"
#include "platform/db/TFDConnection.h"

#include <QStringList>

TFDDataSetLoader::TFDDataSetLoader(TDataSet& target, TFDConnection* connection, QString updateTable, QString keyFields)
    : m_target(target), m_conn(connection), m_table(std::move(updateTable)), m_keyFields(std::move(keyFields))
{
}

TFDDataSetLoader::~TFDDataSetLoader()
{
    if (m_loading)
        m_target.CancelLoad();
}

void TFDDataSetLoader::Describe(const std::vector<TFDColumnDesc>& columns)
{
    // A statement run once more (prepared again) describes its columns again.
    if (m_loading) {
        m_loading = false;
        m_target.CancelLoad();
    }
    if (m_table.isEmpty())
        for (const TFDColumnDesc& c : columns)
            if (!c.OriginTable.isEmpty()) {
                m_table = c.OriginTable;
                break;
            }
    QStringList keys;
    if (!m_keyFields.isEmpty())
        keys = m_keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    else if (m_conn && !m_table.isEmpty())
        keys = m_conn->PrimaryKeyColumns(m_table);
    for (QString& k : keys)
        k = k.trimmed().toUpper();

    TFieldDefs& defs = m_target.FieldDefs();
    defs.Clear();
    for (const TFDColumnDesc& c : columns) {
        TFieldType type = c.FixedChar && c.DataType == TFieldType::ftString ? TFieldType::ftFixedChar : c.DataType;
        TFieldDef& d = defs.Add(c.Name, type, c.Size);
        if (isDecimalType(type)) {
            d.setPrecision(c.Precision);
            d.setSize(c.Scale);
        }
        d.setOrigin(c.OriginTable, c.OriginColumn);
        const QString upper = c.Name.toUpper();
        // Keys and the database number are filled by the database and the
        // client dataset, so a new row may be posted without them.
        d.setRequired(!c.Nullable && !upper.startsWith(QLatin1String("PK_")) && upper != QLatin1String("DB"));
        TProviderFlags flags;
        bool ownColumn = !c.OriginColumn.isEmpty() && c.OriginTable.compare(m_table, Qt::CaseInsensitive) == 0;
        if (ownColumn) {
            flags = TProviderFlag::pfInUpdate;
            if (!isBlobType(type))
                flags |= TProviderFlag::pfInWhere;
            if (keys.contains(c.OriginColumn.toUpper()) || keys.contains(upper))
                flags |= TProviderFlag::pfInKey;
        }
        d.setProviderFlags(flags);
    }
    m_target.BeginLoad();
    m_loading = true;
}

bool TFDDataSetLoader::AddRow(std::vector<Variant>&& row)
{
    m_target.LoadRow(std::move(row));
    return true;
}

void TFDDataSetLoader::Finished(qint64)
{
    if (m_loading) {
        m_loading = false;
        m_target.EndLoad();
    }
}
