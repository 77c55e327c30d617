#pragma once
// A named parameter of a command (:NAME in its text).
#include "platform/base/Variant.h"
#include "platform/dataset/FieldTypes.h"

#include <QString>

class TFDParam {
public:
    explicit TFDParam(QString name) : m_name(std::move(name)) {}

    const QString& Name() const { return m_name; }

    const Variant& Value() const { return m_value; }
    void SetValue(Variant value) { m_value = std::move(value); }
    bool IsNull() const { return m_value.isNull(); }
    void Clear() { m_value = Variant(); }

    // ftUnknown (the default) binds the value as its own kind; another type
    // converts the value to that type first (e.g. ftInteger for a text "12").
    TFieldType DataType() const { return m_dataType; }
    void SetDataType(TFieldType type) { m_dataType = type; }

private:
    QString m_name;
    Variant m_value;
    TFieldType m_dataType = TFieldType::ftUnknown;
};
