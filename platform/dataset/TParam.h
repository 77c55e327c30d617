#pragma once
// A named parameter of a command.
#include "platform/base/Variant.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/FieldTypes.h"

#include <QString>

class TParam {
public:
    TParam() = default;
    TParam(QString name, TFieldType type = TFieldType::ftUnknown, TParamType paramType = TParamType::ptInput)
        : m_name(std::move(name)), m_type(type), m_paramType(paramType)
    {
    }

    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    TFieldType DataType() const { return m_type; }
    void setDataType(TFieldType v) { m_type = v; }
    TParamType ParamType() const { return m_paramType; }
    void setParamType(TParamType v) { m_paramType = v; }

    const Variant& Value() const { return m_value; }
    void setValue(const Variant& v) { m_value = v; }
    bool IsNull() const { return m_value.isNull(); }
    void Clear() { m_value = Variant(); }

    QString AsString() const { return m_value.toString(); }
    void setAsString(const QString& v) { setTyped(Variant(v), TFieldType::ftString); }
    int AsInteger() const { return int(m_value.toInt64()); }
    void setAsInteger(int v) { setTyped(Variant(qint64(v)), TFieldType::ftInteger); }
    qint64 AsLargeInt() const { return m_value.toInt64(); }
    void setAsLargeInt(qint64 v) { setTyped(Variant(v), TFieldType::ftLargeint); }
    double AsFloat() const { return m_value.toDouble(); }
    void setAsFloat(double v) { setTyped(Variant(v), TFieldType::ftFloat); }
    Decimal AsCurrency() const { return m_value.toDecimal(4); }
    void setAsCurrency(const Decimal& v) { setTyped(Variant(v.rescaled(4)), TFieldType::ftCurrency); }
    QDate AsDate() const { return m_value.toDate(); }
    void setAsDate(const QDate& v) { setTyped(Variant(v), TFieldType::ftDate); }
    QDateTime AsDateTime() const { return m_value.toDateTime(); }
    void setAsDateTime(const QDateTime& v) { setTyped(Variant(v), TFieldType::ftDateTime); }
    bool AsBoolean() const { return m_value.toBool(); }
    void setAsBoolean(bool v) { setTyped(Variant(v), TFieldType::ftBoolean); }

private:
    void setTyped(Variant v, TFieldType t)
    {
        m_value = std::move(v);
        if (m_type == TFieldType::ftUnknown)
            m_type = t;
    }

    QString m_name;
    TFieldType m_type = TFieldType::ftUnknown;
    TParamType m_paramType = TParamType::ptInput;
    Variant m_value;
};
