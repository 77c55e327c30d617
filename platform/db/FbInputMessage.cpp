/*
 * Turns parameter values into the binary input message that the Firebird client sends with a
 * statement. setValues converts each value and notes the field format it wants; build then checks
 * whether the present layout can take those formats, rebuilds metadata and buffer when it cannot,
 * and writes null flags and data at the offsets of that layout. The slots carry the state between
 * the two calls, so setValues comes before build. The layout is kept from one execution to the
 * next. Blob contents go to the server during build, and the message holds just their ids.
 */
#include "platform/db/FbInputMessage.h"

#include "platform/base/Exception.h"
#include "platform/dataset/FieldTypes.h"
#include "platform/db/FbStatus.h"
#include "platform/db/TFDParam.h"
#include "platform/text/Codec.h"
#include "platform/text/Regional.h"

#include <algorithm>
#include <cstring>
#include <optional>

using namespace Firebird;

namespace FbInputMessage_ {

// yyyy-mm-dd, which cannot be read month first.
std::optional<QDate> isoDate(const QString& t)
{
    // The length test comes first, so that the indexing after it stays in range.
    if (t.size() != 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return std::nullopt;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!t[i].isDigit())
            return std::nullopt;
    // Digits in the right places can still be no date: 2026-02-30 fails isValid and gives nothing.
    QDate d(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QDate> dateOf(const QString& text)
{
    // The regional reading has precedence; the ISO form is tried just for what it refuses.
    if (auto d = Regional::TryStrToDate(text))
        return d;
    return isoDate(text.trimmed());
}

std::optional<QDateTime> dateTimeOf(const QString& text)
{
    if (auto dt = Regional::TryStrToDateTime(text))
        return dt;
    const QString t = text.trimmed();
    const qsizetype sp = t.indexOf(QLatin1Char(' '));
    // The text is split at its first space: "2026-02-01 10:30" gives the date "2026-02-01" and the
    // time "10:30". A time part that cannot be read refuses the whole text instead of keeping the
    // date alone.
    auto d = isoDate(sp < 0 ? t : t.left(sp));
    if (!d)
        return std::nullopt;
    if (sp < 0)
        return Regional::makeDateTime(*d);
    if (auto tm = Regional::TryStrToTime(t.mid(sp + 1)))
        return Regional::makeDateTime(*d, *tm);
    return std::nullopt;
}

// A text for a date, time, timestamp or exact decimal is read with the
// suite's rules (dd/mm/yyyy, decimal comma; yyyy-mm-dd also): the engine would
// read "01/02/2026" month first and refuse "1234,56". Other targets get the text.
Variant regionalValue(const QString& text, unsigned type, int scale, const QString& paramName)
{
    // Declared to return a Variant although it always throws, so that each case can end with a
    // return of it.
    auto refuse = [&](const char* what) -> Variant {
        throw EConvertError(QStringLiteral("O valor '%1' do parâmetro %2 %3").arg(text, paramName, QString::fromUtf8(what)));
    };
    switch (type) {
    case SQL_TYPE_DATE:
        if (auto d = dateOf(text))
            return Variant(*d);
        return refuse("não é uma data válida (dd/mm/aaaa)");
    case SQL_TYPE_TIME:
        if (auto t = Regional::TryStrToTime(text))
            return Variant(*t);
        return refuse("não é uma hora válida (hh:mm:ss)");
    case SQL_TIMESTAMP:
        if (auto dt = dateTimeOf(text))
            return Variant(*dt);
        return refuse("não é uma data e hora válida (dd/mm/aaaa hh:mm:ss)");
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // The engine's scale is a power of ten, so a NUMERIC with two decimals has scale -2 and
        // zero means a plain integer.
        if (scale >= 0)
            break; // integers: the engine's reading is the same
        if (auto n = Regional::TryStrToDecimal(text))
            return Variant(*n);
        return refuse("não é um número válido (vírgula decimal, sem separador de milhar)");
    default: break;
    }
    return Variant(text);
}

} // namespace FbInputMessage_

namespace FbInputMessage_ {

constexpr unsigned csNone = 0;
constexpr unsigned csOctets = 1;
constexpr unsigned csWin1252 = 53;
constexpr qsizetype maxVarchar = 32765;
constexpr int julianDayOfDateZero = 2400001; // 1858-11-17, day 0 of the engine's dates

// Follows the data type declared on the parameter, not the target field. A null or an undeclared
// type passes through unchanged.
Variant convertTo(const Variant& v, TFieldType t)
{
    if (t == TFieldType::ftUnknown || v.isNull())
        return v;
    switch (storageType(t)) {
    case Variant::Type::String: return v.type() == Variant::Type::String ? v : Variant(v.toString());
    case Variant::Type::Int: return Variant(v.toInt64());
    case Variant::Type::Float: return Variant(v.toDouble());
    case Variant::Type::Decimal: return v.type() == Variant::Type::Decimal ? v : Variant(v.toDecimal());
    case Variant::Type::Bool: return Variant(v.toBool());
    case Variant::Type::Date: return Variant(v.toDate());
    case Variant::Type::Time: return Variant(v.toTime());
    case Variant::Type::DateTime: return Variant(v.toDateTime());
    case Variant::Type::Bytes: return Variant(v.toBytes());
    case Variant::Type::Null: break;
    }
    return v;
}

// One character without a WIN1252 form refuses the whole text, with the parameter named in the
// error; nothing is replaced by a substitute.
QByteArray encodeText(const QString& text, const QString& paramName)
{
    qsizetype bad = 0;
    auto bytes = Codec::tryToCp1252(text, &bad);
    if (!bytes)
        throw EEncodingError(Codec::unmappableMessage(text, bad, QStringLiteral("WIN1252"))
                             + QStringLiteral(" (parâmetro %1)").arg(paramName));
    return std::move(*bytes);
}

// Doubles from 32 until the value fits: 33 bytes get 64. 20000 bytes would get 32768, which is cut
// to maxVarchar, so a caller must have refused longer values already.
unsigned varcharCapacity(unsigned needed)
{
    // Room to spare, so that the next value rarely needs a new layout.
    unsigned c = 32;
    while (c < needed)
        c *= 2;
    return std::min<unsigned>(c, maxVarchar);
}

// Copies bytes because a field's offset in the buffer need not suit the alignment of T. Callers
// name T explicitly, since its size must be the width of the field.
template <typename T>
void put(unsigned char* at, T v)
{
    std::memcpy(at, &v, sizeof v);
}

// Counts days from the engine's day zero: 1858-11-18 gives 1, and earlier dates are negative.
ISC_DATE engineDate(const QDate& d)
{
    return ISC_DATE(d.toJulianDay() - julianDayOfDateZero);
}

// 00:00:01.500 is 1500 ms and gives 15000.
ISC_TIME engineTime(const QTime& t)
{
    return ISC_TIME(t.msecsSinceStartOfDay()) * 10; // units of 1/10000 s
}

} // namespace FbInputMessage_
FbInputMessage::FbInputMessage(IMessageMetadata* described) : m_described(described)
{
    // This reference keeps the metadata alive for as long as the message; the destructor gives it
    // back.
    m_described->addRef();
    FbStatus st;
    unsigned n = m_described->getCount(&st);
    st.check();
    m_slots.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Field& f = m_slots[i].described;
        f.type = m_described->getType(&st, i);
        f.subType = m_described->getSubType(&st, i);
        f.length = m_described->getLength(&st, i);
        f.scale = m_described->getScale(&st, i);
        f.charSet = m_described->getCharSet(&st, i);
        st.check();
    }
}

FbInputMessage::~FbInputMessage()
{
    // Stays null until the first build has made a layout.
    if (m_metadata)
        m_metadata->release();
    m_described->release();
}

// `params` needs one non-null pointer for each slot, in the order of the statement's markers. The
// pointers are not kept after the call.
void FbInputMessage::setValues(const std::vector<const TFDParam*>& params)
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        const TFDParam& p = *params[i];
        s.name = p.Name();
        s.value = FbInputMessage_::convertTo(p.Value(), p.DataType());
        // Bytes left from an earlier call must go: the blob branch below takes non-null bytes as
        // already encoded, so an integer following a text would send the old text.
        s.bytes.clear();
        const bool blob = s.described.type == SQL_BLOB;
        // Done before the switch, so that the format follows the type the text was read as:
        // "01/02/2026" for a DATE field goes on as a four-byte date, not as characters.
        if (s.value.type() == Variant::Type::String)
            s.value = FbInputMessage_::regionalValue(s.value.stringValue(), s.described.type, s.described.scale, s.name);
        switch (s.value.type()) {
        case Variant::Type::Null: s.wanted = s.described; break;
        case Variant::Type::String:
            s.bytes = FbInputMessage_::encodeText(s.value.stringValue(), s.name);
            // The members are type, subtype, length, scale and character set. The length is the
            // exact size here; rebuildLayout adds the spare room.
            s.wanted = {SQL_VARYING, 0, unsigned(s.bytes.size()), 0, FbInputMessage_::csWin1252};
            break;
        case Variant::Type::Bytes:
            s.bytes = s.value.bytesValue();
            s.wanted = {SQL_VARYING, 0, unsigned(s.bytes.size()), 0, FbInputMessage_::csOctets};
            break;
        case Variant::Type::Int: s.wanted = {SQL_INT64, 0, 8, 0, FbInputMessage_::csNone}; break;
        // The value keeps its own scale, and the engine converts it to that of the field: 1234,56
        // travels as 123456 with scale -2.
        case Variant::Type::Decimal: s.wanted = {SQL_INT64, 0, 8, -s.value.decimalValue().scale(), FbInputMessage_::csNone}; break;
        case Variant::Type::Float: s.wanted = {SQL_DOUBLE, 0, 8, 0, FbInputMessage_::csNone}; break;
        case Variant::Type::Bool: s.wanted = {SQL_BOOLEAN, 0, 1, 0, FbInputMessage_::csNone}; break;
        case Variant::Type::Date: s.wanted = {SQL_TYPE_DATE, 0, 4, 0, FbInputMessage_::csNone}; break;
        case Variant::Type::Time: s.wanted = {SQL_TYPE_TIME, 0, 4, 0, FbInputMessage_::csNone}; break;
        case Variant::Type::DateTime: s.wanted = {SQL_TIMESTAMP, 0, 8, 0, FbInputMessage_::csNone}; break;
        }
        if (blob && !s.value.isNull()) {
            // A blob target takes the value as blob contents: texts in WIN1252, binaries raw.
            if (s.bytes.isNull() && s.value.type() != Variant::Type::Bytes && s.value.type() != Variant::Type::String)
                s.bytes = FbInputMessage_::encodeText(s.value.toString(), s.name);
            // The message field stays the described blob, which holds an id, so the varchar limit
            // does not apply to the contents.
            s.wanted = s.described;
        } else if (s.bytes.size() > FbInputMessage_::maxVarchar) {
            // The limit must hold before build: varcharCapacity never gives more room than this,
            // and the bytes are copied at their full size.
            throw EFDException(QStringLiteral("Parameter '%1': a value of %2 bytes does not fit (at most %3 outside a blob)")
                                   .arg(s.name)
                                   .arg(s.bytes.size())
                                   .arg(FbInputMessage_::maxVarchar));
        }
    }
}

// Tells whether the values can go into the present buffer. A varying field just needs enough room:
// one of 64 bytes takes 40, while 70 force a rebuild. The other fields must match exactly, and a
// decimal with another number of decimals needs a new layout, because the scale is stored there
// and not beside the value.
bool FbInputMessage::layoutFits() const
{
    if (!m_metadata)
        return false;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& s = m_slots[i];
        if (s.value.isNull())
            continue; // a null goes in whatever the field is
        const Field& have = m_layout[i];
        const Field& want = s.wanted;
        if (have.type != want.type || have.subType != want.subType || have.scale != want.scale
            || have.charSet != want.charSet)
            return false;
        if (want.type == SQL_VARYING ? have.length < want.length : have.length != want.length)
            return false;
    }
    return true;
}

void FbInputMessage::rebuildLayout(FbStatus& st)
{
    IMetadataBuilder* b = m_described->getBuilder(&st);
    st.check();
    m_layout.resize(m_slots.size());
    for (unsigned i = 0; i < m_slots.size(); ++i) {
        const Slot& s = m_slots[i];
        // A null has no format of its own, so the slot takes the described one; a value arriving
        // later may then need another layout.
        Field f = s.value.isNull() ? s.described : s.wanted;
        if (f.type == SQL_VARYING && !s.value.isNull())
            f.length = FbInputMessage_::varcharCapacity(f.length);
        b->setType(&st, i, f.type);
        b->setSubType(&st, i, f.subType);
        b->setLength(&st, i, f.length);
        b->setCharSet(&st, i, f.charSet);
        b->setScale(&st, i, f.scale);
        // Records the enlarged length, which layoutFits compares with later values.
        m_layout[i] = f;
    }
    IMessageMetadata* m = st.failed() ? nullptr : b->getMetadata(&st);
    // Released before the check, which may throw, so that the builder is not leaked.
    b->release();
    st.check();
    if (m_metadata)
        m_metadata->release();
    m_metadata = m;
    // Length and offsets belong to this metadata alone, so buffer and offsets are renewed together
    // with it.
    m_buffer.assign(m->getMessageLength(&st), 0);
    for (unsigned i = 0; i < m_slots.size(); ++i) {
        m_slots[i].offset = m->getOffset(&st, i);
        m_slots[i].nullOffset = m->getNullOffset(&st, i);
    }
    st.check();
}

void FbInputMessage::build(FbStatus& st, IAttachment* att, ITransaction* tx)
{
    // Must come before the buffer's address is taken, since a rebuild may reallocate it.
    if (!layoutFits())
        rebuildLayout(st);
    unsigned char* buf = m_buffer.data();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& s = m_slots[i];
        const bool null = s.value.isNull();
        // The engine reads -1 as null and then ignores the data, so whatever an earlier value left
        // there may stay.
        FbInputMessage_::put<short>(buf + s.nullOffset, null ? -1 : 0);
        if (null)
            continue;
        unsigned char* at = buf + s.offset;
        // The layout decides here, not the value's type, because a blob field can receive a value
        // of any type.
        if (m_layout[i].type == SQL_BLOB) {
            writeBlob(st, att, tx, s, at);
            continue;
        }
        switch (s.value.type()) {
        case Variant::Type::String:
        case Variant::Type::Bytes:
            // A varying field is a two-byte length followed by the bytes, without terminator; an
            // empty value writes a length of 0.
            FbInputMessage_::put<quint16>(at, quint16(s.bytes.size()));
            std::memcpy(at + 2, s.bytes.constData(), size_t(s.bytes.size()));
            break;
        case Variant::Type::Int: FbInputMessage_::put<qint64>(at, s.value.intValue()); break;
        case Variant::Type::Decimal: FbInputMessage_::put<qint64>(at, s.value.decimalValue().mantissa()); break;
        case Variant::Type::Float: FbInputMessage_::put<double>(at, s.value.floatValue()); break;
        case Variant::Type::Bool: FbInputMessage_::put<FB_BOOLEAN>(at, s.value.boolValue() ? FB_TRUE : FB_FALSE); break;
        case Variant::Type::Date: FbInputMessage_::put<ISC_DATE>(at, FbInputMessage_::engineDate(s.value.dateValue())); break;
        case Variant::Type::Time: FbInputMessage_::put<ISC_TIME>(at, FbInputMessage_::engineTime(s.value.timeValue())); break;
        case Variant::Type::DateTime: {
            const QDateTime& dt = s.value.dateTimeValue();
            FbInputMessage_::put<ISC_TIMESTAMP>(at, ISC_TIMESTAMP{FbInputMessage_::engineDate(dt.date()), FbInputMessage_::engineTime(dt.time())});
            break;
        }
        case Variant::Type::Null: break;
        }
    }
}

// Creates a new blob at each call and puts its id in the message. The id belongs to `tx`, so the
// statement has to run in that same transaction.
void FbInputMessage::writeBlob(FbStatus& st, IAttachment* att, ITransaction* tx, const Slot& s, unsigned char* at)
{
    ISC_QUAD id{};
    IBlob* blob = att->createBlob(&st, tx, &id, 0, nullptr);
    st.check();
    constexpr qsizetype chunk = 32768;
    // 70000 bytes go as segments of 32768, 32768 and 4464. An empty value sends none and leaves an
    // empty blob.
    for (qsizetype pos = 0; pos < s.bytes.size() && !st.failed(); pos += chunk)
        blob->putSegment(&st, unsigned(std::min(chunk, s.bytes.size() - pos)), s.bytes.constData() + pos);
    if (!st.failed())
        blob->close(&st); // releases the blob when it succeeds
    if (st.failed()) {
        // The error is copied first, and the clean-up uses a status of its own, so that a failing
        // cancel cannot replace the cause. A successful cancel releases the blob; otherwise it is
        // released by hand.
        EFDDBEngineException e = st.exception();
        FbStatus other;
        blob->cancel(&other);
        if (other.failed())
            blob->release();
        throw e;
    }
    FbInputMessage_::put<ISC_QUAD>(at, id);
}
