/*
 * Sets a column's name and its lookup key together, since TFieldDefs::IndexOf passes over
 * definitions whose key does not fit.
 */
#include "platform/dataset/TFieldDef.h"

#include "platform/dataset/TField.h"

TFieldDef::TFieldDef(QString name, TFieldType type, int size, bool required)
    : m_name(std::move(name)), m_nameKey(TField::nameKey(QStringView(m_name))), m_type(type), m_size(size)
{
    setRequired(required);
}

void TFieldDef::setName(const QString& name)
{
    m_name = name;
    m_nameKey = TField::nameKey(QStringView(m_name));
}
