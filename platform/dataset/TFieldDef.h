#pragma once
#include "platform/dataset/DataPacket.h"
// The definition of one column of a dataset: what the data layer reports
// for a result column, or what a program declares before CreateDataSet.
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/FieldTypes.h"

#include <QString>
#include <utility>
#include <vector>

class TFieldDef {
public:
    TFieldDef() = default;
    TFieldDef(QString name, TFieldType type, int size = 0, bool required = false);

    const QString& Name() const { return m_name; }
    void setName(const QString& name);
    // The name's key as TField keeps it (0 for a name not all ASCII).
    quint32 NameKey() const { return m_nameKey; }
    TFieldType DataType() const { return m_type; }
    void setDataType(TFieldType type) { m_type = type; }
    // Characters of texts; decimal places of BCD columns.
    int Size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    // Total digits of BCD columns.
    int Precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    // The table and column the data comes from (empty for expressions).
    const QString& OriginTable() const { return m_originTable; }
    const QString& Origin() const { return m_origin; }
    void setOrigin(const QString& table, const QString& column)
    {
        m_originTable = table;
        m_origin = column;
    }
    bool Required() const { return m_attributes.testFlag(TFieldAttribute::faRequired); }
    void setRequired(bool required) { m_attributes.setFlag(TFieldAttribute::faRequired, required); }
    TFieldAttributes Attributes() const { return m_attributes; }
    void setAttributes(TFieldAttributes attributes) { m_attributes = attributes; }
    // 1-based position in its list.
    int FieldNo() const { return m_fieldNo; }

    // Provider flags that fields created from this definition start with.
    TProviderFlags ProviderFlags() const { return m_providerFlags; }
    void setProviderFlags(TProviderFlags flags) { m_providerFlags = flags; }

    // Data-packet attributes and parameters of the column that have no
    // meaning here, kept so that a loaded packet saves back unchanged.
    std::vector<std::pair<QString, QString>> packetAttributes;
    std::vector<DataPacketParam> packetParams;

private:
    friend class TFieldDefs;
    QString m_name;
    quint32 m_nameKey = 0;
    TFieldType m_type = TFieldType::ftUnknown;
    int m_size = 0;
    int m_precision = 0;
    QString m_originTable;
    QString m_origin;
    TFieldAttributes m_attributes;
    TProviderFlags m_providerFlags = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere;
    int m_fieldNo = 0;
};
