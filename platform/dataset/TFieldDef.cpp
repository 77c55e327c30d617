#include "platform/dataset/TFieldDef.h"

TFieldDef::TFieldDef(QString name, TFieldType type, int size, bool required)
    : m_name(std::move(name)), m_type(type), m_size(size)
{
    setRequired(required);
}
