#include "platform/dataset/TField.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"
#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TField_ {

// The active record of a field that belongs to no dataset.
std::vector<Variant>* const noRecord = nullptr;

const Variant& nullValue()
{
    static const Variant v;
    return v;
}

QStringList boolTexts(const QString& displayValues)
{
    QStringList parts = displayValues.split(QLatin1Char(';'));
    if (displayValues.isEmpty() || parts.size() != 2)
        return {QStringLiteral("True"), QStringLiteral("False")};
    return parts;
}

template <typename Texto>
quint32 nameKey(const Texto& name)
{
    quint32 h = 2166136261u;
    for (const auto c : name) {
        const char16_t u = char16_t(QChar(c).unicode());
        if (u >= 0x80)
            return 0;
        h = (h ^ ((u >= u'A' && u <= u'Z') ? u + 32 : u)) * 16777619u;
    }
    return h | 1u;
}

} // namespace TField_

quint32 TField::nameKey(QStringView name)
{
    return TField_::nameKey(name);
}

quint32 TField::nameKey(QLatin1StringView name)
{
    return TField_::nameKey(name);
}

TField::TField(TDataSet* dataSet, const QString& fieldName, TFieldType type, int size, TFieldKind kind)
    : m_dataSet(dataSet), m_active(dataSet ? &dataSet->m_active : &TField_::noRecord), m_fieldName(fieldName),
      m_nameKey(nameKey(QStringView(fieldName))), m_type(type), m_kind(kind), m_size(size)
{
    if (type == TFieldType::ftCurrency)
        m_size = 4;
}

void TField::reset(const QString& fieldName, int size)
{
    m_fieldName = fieldName;
    m_nameKey = nameKey(QStringView(fieldName));
    m_size = m_type == TFieldType::ftCurrency ? 4 : size;
    m_precision = 0;
    m_required = m_readOnly = false;
    m_visible = true;
    m_displayLabel.clear();
    m_displayWidth = 0;
    m_displayFormat.clear();
    m_editFormat.clear();
    m_displayValues.clear();
    m_providerFlags = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere;
    Tag = 0;
    OnValidate = nullptr;
    OnChange = nullptr;
}

void TField::setIndex(int index)
{
    if (m_dataSet)
        m_dataSet->Fields().Move(this, index);
}

void TField::setVisible(bool v)
{
    m_visible = v;
    changed();
}

void TField::setDisplayLabel(const QString& v)
{
    m_displayLabel = v;
    changed();
}

void TField::setDisplayFormat(const QString& v)
{
    m_displayFormat = v;
    changed();
}

void TField::changed()
{
    if (m_dataSet)
        m_dataSet->fieldPropertiesChanged();
}

int TField::DisplayWidth() const
{
    if (m_displayWidth > 0)
        return m_displayWidth;
    if (isStringType(m_type) && !isBlobType(m_type) && m_size > 0)
        return m_size;
    switch (storageType(m_type)) {
    case Variant::Type::Date: return 10;
    case Variant::Type::DateTime: return 18;
    case Variant::Type::Time: return 8;
    case Variant::Type::Bool: return 5;
    default: return 10;
    }
}

Qt::Alignment TField::Alignment() const
{
    return storageType(m_type) == Variant::Type::Int || storageType(m_type) == Variant::Type::Float
                   || storageType(m_type) == Variant::Type::Decimal
               ? Qt::AlignRight
               : Qt::AlignLeft;
}

int TField::scale() const
{
    if (m_type == TFieldType::ftCurrency)
        return 4;
    return isDecimalType(m_type) ? std::clamp(m_size, 0, int(Decimal::MaxScale)) : 0;
}

void TField::checkRange(qint64 v) const
{
    qint64 lo, hi;
    switch (m_type) {
    case TFieldType::ftSmallint: lo = -32768; hi = 32767; break;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: lo = std::numeric_limits<qint32>::min(); hi = std::numeric_limits<qint32>::max(); break;
    default: return;
    }
    if (v < lo || v > hi)
        throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                 .arg(v)
                                 .arg(DisplayName())
                                 .arg(lo)
                                 .arg(hi));
}

QString TField::boolText(bool v) const
{
    QStringList t = TField_::boolTexts(m_displayValues);
    return v ? t[0] : t[1];
}

Variant TField::toStorage(const Variant& v) const
{
    return toStorage(Variant(v));
}

Variant TField::toStorage(Variant&& v) const
{
    using T = Variant::Type;
    if (v.isNull())
        return std::move(v);
    const T want = storageType(m_type);
    const T have = v.type();
    if (want == T::String) {
        bool limited = m_size > 0 && !isBlobType(m_type);
        if (have == T::String && (!limited || v.stringValue().size() <= m_size))
            return std::move(v);
        QString s = have == T::Bool ? boolText(v.boolValue()) : v.toString();
        if (limited && s.size() > m_size)
            s.truncate(m_size);
        return Variant(std::move(s));
    }
    if (have == T::String && v.stringValue().trimmed().isEmpty())
        return Variant();
    switch (want) {
    case T::Int: {
        qint64 x = have == T::Int ? v.intValue() : v.toInt64();
        checkRange(x);
        return have == T::Int ? std::move(v) : Variant(x);
    }
    case T::Float:
        return have == T::Float ? std::move(v) : Variant(v.toDouble());
    case T::Decimal: {
        int sc = scale();
        if (have == T::Decimal && v.decimalValue().scale() == sc)
            return std::move(v);
        if (have == T::Float)
            return Variant(Decimal::fromDouble(v.floatValue(), sc));
        return Variant(v.toDecimal(sc));
    }
    case T::Bool: {
        if (have == T::Bool)
            return std::move(v);
        if (have == T::String) {
            QStringList t = TField_::boolTexts(m_displayValues);
            QString s = v.stringValue().trimmed();
            if (s.compare(t[0], Qt::CaseInsensitive) == 0)
                return Variant(true);
            if (s.compare(t[1], Qt::CaseInsensitive) == 0)
                return Variant(false);
        }
        return Variant(v.toBool());
    }
    case T::Date:
        return have == T::Date ? std::move(v) : Variant(v.toDate());
    case T::Time:
        return have == T::Time ? std::move(v) : Variant(v.toTime());
    case T::DateTime:
        return have == T::DateTime ? std::move(v) : Variant(v.toDateTime());
    case T::Bytes:
        return have == T::Bytes ? std::move(v) : Variant(v.toBytes());
    default:
        return std::move(v);
    }
}

const Variant& TField::nullValue()
{
    return TField_::nullValue();
}

void TField::setValue(const Variant& v)
{
    setValue(Variant(v));
}

void TField::setValue(Variant&& v)
{
    m_dataSet->checkFieldModify(*this);
    m_dataSet->writeField(*this, storageOf(std::move(v)));
}

Variant TField::storageOf(const Variant& v) const
{
    return storageOf(Variant(v));
}

Variant TField::storageOf(Variant&& v) const
{
    checkLength(v);
    try {
        return toStorage(std::move(v));
    } catch (const EConvertError& e) {
        // Whoever reads it learns which field refused the text.
        throw EConvertError(e.Message() + QStringLiteral(" no campo ") + DisplayName());
    }
}

void TField::checkLength(const Variant& v) const
{
    // The column of a table would refuse it; cut here, it would be written cut.
    if (m_originTable.isEmpty() || m_size <= 0 || v.isNull() || storageType(m_type) != Variant::Type::String
        || isBlobType(m_type))
        return;
    const qsizetype length = v.type() == Variant::Type::String ? v.stringValue().size()
                             : v.type() == Variant::Type::Bool ? boolText(v.boolValue()).size()
                                                               : v.toString().size();
    if (length > m_size)
        throw EDatabaseError(QStringLiteral("O campo %1 aceita no máximo %2 caracteres; o texto informado tem %3.")
                                 .arg(DisplayName())
                                 .arg(m_size)
                                 .arg(length));
}

Variant TField::OldValue() const
{
    return m_dataSet ? m_dataSet->oldValueOf(m_slot) : Variant();
}

QString TField::asStringOf(const Variant& v) const
{
    if (v.type() == Variant::Type::Bool)
        return boolText(v.boolValue());
    return v.toString();
}

void TField::setAsString(const QString& v)
{
    setValue(Variant(v));
}

int TField::AsInteger() const
{
    qint64 v = Value().toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(Regional::InvalidIntegerText(QString::number(v)));
    return int(v);
}

double TField::AsFloat() const
{
    return Value().toDouble();
}

Decimal TField::AsCurrency() const
{
    return Value().toDecimal(4);
}

Decimal TField::AsBCD() const
{
    const Variant& v = Value();
    if (v.type() == Variant::Type::Decimal)
        return v.decimalValue();
    if (v.type() == Variant::Type::Float) {
        // A double holds about 15 significant digits: keep those, as far as
        // the decimal's 64-bit mantissa allows.
        const double f = v.floatValue();
        const int inteiros = f == 0 ? 0 : std::max(0, int(std::floor(std::log10(std::fabs(f)))) + 1);
        const int escala = std::clamp(15 - inteiros, 0, int(Decimal::MaxScale));
        return Decimal::fromDouble(f, escala).normalized();
    }
    return v.toDecimal(isDecimalType(m_type) ? scale() : 0);
}

bool TField::AsBoolean() const
{
    const Variant& v = Value();
    if (v.type() == Variant::Type::String) {
        QStringList t = TField_::boolTexts(m_displayValues);
        QString s = v.stringValue().trimmed();
        if (s.compare(t[0], Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(t[1], Qt::CaseInsensitive) == 0)
            return false;
    }
    return v.toBool();
}

QDateTime TField::AsDateTime() const
{
    return Value().toDateTime();
}

QDate TField::AsDate() const
{
    return Value().toDate();
}

QTime TField::AsTime() const
{
    return Value().toTime();
}

QByteArray TField::AsBytes() const
{
    return Value().toBytes();
}

QString TField::displayTextOf(const Variant& v) const
{
    using T = Variant::Type;
    switch (v.type()) {
    case T::Null: return QString();
    case T::Bool: return boolText(v.boolValue());
    case T::Int:
        return m_displayFormat.isEmpty() ? v.toString() : Regional::FormatDecimal(m_displayFormat, Decimal(v.intValue(), 0));
    case T::Float:
        if (!m_displayFormat.isEmpty())
            return Regional::FormatFloat(m_displayFormat, v.floatValue());
        break;
    case T::Decimal:
        if (!m_displayFormat.isEmpty())
            return Regional::FormatDecimal(m_displayFormat, v.decimalValue());
        if (m_type == TFieldType::ftCurrency)
            return Regional::CurrencyToStr(v.decimalValue());
        break;
    case T::Date:
        if (!m_displayFormat.isEmpty())
            return Regional::FormatDateTime(m_displayFormat, Regional::makeDateTime(v.dateValue()));
        break;
    case T::Time:
        if (!m_displayFormat.isEmpty())
            return Regional::FormatDateTime(m_displayFormat, Regional::makeDateTime(QDate(1899, 12, 30), v.timeValue()));
        break;
    case T::DateTime:
        if (!m_displayFormat.isEmpty())
            return Regional::FormatDateTime(m_displayFormat, v.dateTimeValue());
        break;
    case T::Bytes: return QStringLiteral("(BLOB)");
    default: break;
    }
    return asStringOf(v);
}

QString TField::DisplayText() const
{
    return displayTextOf(Value());
}

QString TField::Text() const
{
    const Variant& v = Value();
    if (!m_editFormat.isEmpty()) {
        if (v.type() == Variant::Type::Float)
            return Regional::FormatFloat(m_editFormat, v.floatValue());
        if (v.type() == Variant::Type::Decimal)
            return Regional::FormatDecimal(m_editFormat, v.decimalValue());
        if (v.type() == Variant::Type::Int)
            return Regional::FormatDecimal(m_editFormat, Decimal(v.intValue(), 0));
    }
    return asStringOf(v);
}
