/*
 * Builds a decoder for each output column from the statement's metadata, then turns the engine's
 * message buffer into Variants row by row. The constructor fills two parallel vectors, the column
 * descriptions and the decoders, and sizes the buffer. The caller has the engine fill that buffer
 * before it calls decode(), which walks the decoders in column order. Texts can pass through a
 * Texts object, which hands out an already decoded string when the same bytes come again. Blobs
 * hold only an id in the message and are read through the attachment while the row is decoded.
 */
#include "platform/db/FbRowDecoder.h"

#include "platform/base/HashSeed.h"
#include "platform/db/FbStatus.h"
#include "platform/text/Codec.h"

#include <cstring>

using namespace Firebird;

namespace FbRowDecoder_ {

// Names come in the attachment's character set (always WIN1252), not UTF-8.
QString attachmentName(const char* s)
{
    // A null name gives an empty string, which the constructor reads as "no table" or "no column".
    return s ? Codec::fromCp1252(s, qsizetype(std::strlen(s))).trimmed() : QString();
}

} // namespace FbRowDecoder_

namespace FbRowDecoder_ {

constexpr unsigned csOctets = 1;
constexpr int julianDayOfDateZero = 2400001; // 1858-11-17, day 0 of the engine's dates

// Copies the bytes out instead of casting the pointer, since a value in the message buffer is
// plain bytes with no C++ object of type T there.
template <typename T>
T get(const unsigned char* at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}


// For example, day 40587 becomes Julian day 2440588, which is 1970-01-01. The sum is done in 64
// bits so that it cannot overflow.
QDate dateOf(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + julianDayOfDateZero);
}

// The last decimal is dropped, as QTime counts milliseconds: 12345 units become 1234 ms, or
// 00:00:01.234.
QTime timeOf(ISC_TIME t)
{
    return QTime::fromMSecsSinceStartOfDay(int(t / 10)); // units of 1/10000 s
}

// Widens the stored integer to 64 bits. Without decimals it stays an integer; with scale 2 a
// stored 12345 stands for 123.45.
template <typename T>
Variant exact(const unsigned char* at, int scale)
{
    qint64 v = get<T>(at);
    return scale ? Variant(Decimal(v, scale)) : Variant(v);
}

// A column keeps this many distinct texts to share; past them its first
// rows have shown whether its texts repeat.
constexpr quint32 textsKept = 1024;
// After this many texts looked up, a column whose texts seldom repeat (a
// number of its own per row) is no longer looked up.
constexpr quint32 textsTried = 1024;

} // namespace FbRowDecoder_

// What one column remembers during a fetch: its latest text and an open-addressing hash table of
// distinct texts. The table's size is zero or a power of two, which the masks in place() and
// take() rely on.
struct FbRowDecoder::Texts::Column {
    struct Slot {
        size_t hash = 0;
        QString text; // null: a free slot (an empty text is never kept)
    };
    QString last; // the text of the previous row
    // An earlier column of the same table's column (a name selected twice):
    // its text of the row is looked at first.
    int sibling = -1;
    std::vector<Slot> table;
    quint32 kept = 0;
    quint32 looked = 0;
    quint32 found = 0;
    // Once set it stays set for the fetch: the table is gone, but the latest text and the sibling
    // are still tried.
    bool seldom = false;

    // Adds a text that take() has just failed to find; it does not look for duplicates itself.
    void keep(size_t hash, const QString& text)
    {
        // Keeps the table at most half full, so that a probe always meets a free slot and ends. It
        // starts with 64 slots; the 33rd text makes 2 * 33 = 66 > 64 and doubles it to 128. The
        // stored hashes let the old texts be placed again without their bytes.
        if (2 * (kept + 1) > table.size()) {
            std::vector<Slot> old(table.size() ? 2 * table.size() : 64);
            old.swap(table);
            for (Slot& s : old)
                if (!s.text.isNull())
                    place(s.hash, std::move(s.text));
        }
        place(hash, text);
        ++kept;
    }
    // Linear probing: from the slot the hash points at, on to the next free one, wrapping at the
    // end. The caller must have made room, or the loop would not end.
    void place(size_t hash, QString text)
    {
        const size_t mask = table.size() - 1;
        size_t k = hash & mask;
        while (!table[k].text.isNull())
            k = (k + 1) & mask;
        table[k] = {hash, std::move(text)};
    }
};

// Pairs each text column with the first earlier one read from the same table column. Expressions
// have no origin column and stay without a sibling. In a self-join the two may hold different
// texts, which does no harm because take() compares the bytes before it shares.
FbRowDecoder::Texts::Texts(const FbRowDecoder& decoder) : m_columns(decoder.m_decoders.size())
{
    const auto text = [&](size_t i) {
        const Kind k = decoder.m_decoders[i].kind;
        return (k == Kind::Char || k == Kind::VarChar) && !decoder.m_columns[i].OriginColumn.isEmpty();
    };
    for (size_t i = 0; i < m_columns.size(); ++i)
        for (size_t j = 0; j < i && text(i); ++j)
            if (text(j) && decoder.m_columns[j].OriginColumn == decoder.m_columns[i].OriginColumn
                && decoder.m_columns[j].OriginTable == decoder.m_columns[i].OriginTable) {
                m_columns[i].sibling = int(j);
                break;
            }
}

// Defined here because the vector's destructor needs Column complete, and the header only declares
// it.
FbRowDecoder::Texts::~Texts() = default;

// Goes from the cheapest test to the dearest: the column's latest text, the sibling's, the hash
// table, and only then a new decoding. Each test compares the raw bytes, so a wrong guess costs
// time but never gives a wrong text.
QString FbRowDecoder::Texts::take(size_t column, const char* chars, qsizetype size)
{
    // Empty texts stay out of the cache, where a null string marks a free slot. The column's
    // latest text is left as it was.
    if (size == 0)
        return Codec::fromCp1252(chars, size);
    Column& c = m_columns[column];
    if (Codec::isCp1252Of(c.last, chars, size))
        return c.last;
    // decode() goes through the columns in ascending order, so the sibling has already handled
    // this row.
    if (c.sibling >= 0 && Codec::isCp1252Of(m_columns[size_t(c.sibling)].last, chars, size)) {
        c.last = m_columns[size_t(c.sibling)].last;
        return c.last;
    }
    if (c.seldom) {
        c.last = Codec::fromCp1252(chars, size);
        return c.last;
    }
    // The raw bytes are hashed, so a text found in the table needs no decoding.
    const size_t hash = qHash(QByteArrayView(chars, size), kLookupHashSeed);
    ++c.looked;
    if (!c.table.empty()) {
        const size_t mask = c.table.size() - 1;
        for (size_t k = hash & mask; !c.table[k].text.isNull(); k = (k + 1) & mask)
            if (c.table[k].hash == hash && Codec::isCp1252Of(c.table[k].text, chars, size)) {
                ++c.found;
                c.last = c.table[k].text;
                return c.last;
            }
    }
    c.last = Codec::fromCp1252(chars, size);
    // If the 1024th lookup misses and fewer than 256 earlier ones were found, the table is given
    // up and its memory freed. Otherwise new texts are added until 1024 are kept; after that the
    // table is only searched.
    if (c.looked == FbRowDecoder_::textsTried && c.found < c.looked / 4) {
        c.seldom = true;
        c.table = {};
    } else if (c.kept < FbRowDecoder_::textsKept) {
        c.keep(hash, c.last);
    }
    return c.last;
}

FbRowDecoder::FbRowDecoder(FbStatus& st, IMessageMetadata* meta) : m_meta(meta)
{
    // Matched by the release() in the destructor.
    m_meta->addRef();
    unsigned n = m_meta->getCount(&st);
    st.check();
    m_columns.resize(n);
    m_decoders.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        const unsigned type = m_meta->getType(&st, i);
        const int subType = m_meta->getSubType(&st, i);
        const unsigned length = m_meta->getLength(&st, i);
        // The engine gives decimals as a negative power of ten: NUMERIC(9,2) reports -2, kept here
        // as 2.
        const int scale = -m_meta->getScale(&st, i);
        const unsigned charSet = m_meta->getCharSet(&st, i);
        TFDColumnDesc& d = m_columns[i];
        d.Name = FbRowDecoder_::attachmentName(m_meta->getAlias(&st, i));
        d.OriginTable = FbRowDecoder_::attachmentName(m_meta->getRelation(&st, i));
        d.OriginColumn = FbRowDecoder_::attachmentName(m_meta->getField(&st, i));
        d.Nullable = m_meta->isNullable(&st, i);
        Column& c = m_decoders[i];
        // Starts as Null, so a type the switch does not handle decodes to an empty Variant.
        c = {Kind::Null, 0, m_meta->getOffset(&st, i), m_meta->getNullOffset(&st, i), length};
        st.check();
        // Texts also relies on the cleared name to leave expressions without a sibling.
        if (d.OriginTable.isEmpty())
            d.OriginColumn.clear(); // expressions name themselves after their operator
        // The precision follows the storage, not the declaration: a NUMERIC(5,2) held in a 32-bit
        // integer gets precision 9, scale 2 and type ftFMTBcd.
        auto number = [&](Kind k, TFieldType integer, int precision) {
            c.kind = k;
            c.scale = scale;
            d.DataType = scale ? TFieldType::ftFMTBcd : integer;
            d.Precision = precision;
            d.Scale = scale;
            d.Size = scale;
        };
        auto plain = [&](Kind k, TFieldType t) {
            c.kind = k;
            d.DataType = t;
        };
        switch (type) {
        case SQL_TEXT:
            // The OCTETS character set marks raw bytes, which are handed on as a QByteArray and
            // not decoded as text.
            c.kind = charSet == FbRowDecoder_::csOctets ? Kind::OctetsFixed : Kind::Char;
            d.DataType = charSet == FbRowDecoder_::csOctets ? TFieldType::ftBlob : TFieldType::ftFixedChar;
            d.Size = int(length); // the attachment is single-byte: bytes are characters
            d.FixedChar = true;
            break;
        case SQL_VARYING:
            c.kind = charSet == FbRowDecoder_::csOctets ? Kind::Octets : Kind::VarChar;
            d.DataType = charSet == FbRowDecoder_::csOctets ? TFieldType::ftBlob : TFieldType::ftString;
            d.Size = int(length);
            break;
        case SQL_SHORT: number(Kind::Short, TFieldType::ftSmallint, 4); break;
        case SQL_LONG: number(Kind::Long, TFieldType::ftInteger, 9); break;
        case SQL_INT64: number(Kind::Int64, TFieldType::ftLargeint, 18); break;
        case SQL_FLOAT: plain(Kind::Float, TFieldType::ftFloat); break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT: plain(Kind::Double, TFieldType::ftFloat); break;
        case SQL_TYPE_DATE: plain(Kind::Date, TFieldType::ftDate); break;
        case SQL_TYPE_TIME: plain(Kind::Time, TFieldType::ftTime); break;
        case SQL_TIMESTAMP: plain(Kind::TimeStamp, TFieldType::ftTimeStamp); break;
        case SQL_BOOLEAN: plain(Kind::Boolean, TFieldType::ftBoolean); break;
        case SQL_BLOB:
            if (subType == 1)
                plain(Kind::TextBlob, TFieldType::ftMemo);
            else
                plain(Kind::BinaryBlob, TFieldType::ftBlob);
            break;
        default: // SQL_NULL, arrays: no value we can show
            break;
        }
    }
    // Sized once, as the column offsets point into this one message.
    m_buffer.assign(m_meta->getMessageLength(&st), 0);
    st.check();
}

FbRowDecoder::~FbRowDecoder()
{
    m_meta->release();
}

// `row` must already have an element for each column, as values are assigned by index and nothing
// is resized.
void FbRowDecoder::decode(FbStatus& st, IAttachment* att, ITransaction* tx, std::vector<Variant>& row,
                          bool trimFixedChar, Texts* texts)
{
    const unsigned char* buf = m_buffer.data();
    for (size_t i = 0; i < m_decoders.size(); ++i) {
        const Column& c = m_decoders[i];
        Variant& out = row[i];
        // The null flag is a short of its own, and any nonzero value means null. It is tested
        // first because the value's bytes mean nothing then.
        if (FbRowDecoder_::get<short>(buf + c.nullOffset)) {
            out = Variant();
            continue;
        }
        const unsigned char* at = buf + c.offset;
        const char* chars = reinterpret_cast<const char*>(at);
        switch (c.kind) {
        case Kind::Char: {
            // Fixed texts come padded to the full length: "AB" in a CHAR(5) gives n = 2 when
            // trimmed. Trimming before take() lets it compare the bytes that are really wanted.
            qsizetype n = c.length;
            if (trimFixedChar)
                while (n > 0 && chars[n - 1] == ' ')
                    --n;
            out = texts ? texts->take(i, chars, n) : Codec::fromCp1252(chars, n);
            break;
        }
        case Kind::VarChar: {
            // A varying value is a two-byte length followed by its bytes, hence the + 2 here and
            // for Octets.
            const qsizetype n = FbRowDecoder_::get<quint16>(at);
            out = texts ? texts->take(i, chars + 2, n) : Codec::fromCp1252(chars + 2, n);
            break;
        }
        case Kind::Octets: out = QByteArray(chars + 2, FbRowDecoder_::get<quint16>(at)); break;
        case Kind::OctetsFixed: out = QByteArray(chars, qsizetype(c.length)); break;
        case Kind::Short: out = FbRowDecoder_::exact<qint16>(at, c.scale); break;
        case Kind::Long: out = FbRowDecoder_::exact<qint32>(at, c.scale); break;
        case Kind::Int64: out = FbRowDecoder_::exact<qint64>(at, c.scale); break;
        case Kind::Float: out = double(FbRowDecoder_::get<float>(at)); break;
        case Kind::Double: out = FbRowDecoder_::get<double>(at); break;
        case Kind::Date: out = FbRowDecoder_::dateOf(FbRowDecoder_::get<ISC_DATE>(at)); break;
        case Kind::Time: out = FbRowDecoder_::timeOf(FbRowDecoder_::get<ISC_TIME>(at)); break;
        case Kind::TimeStamp: {
            auto ts = FbRowDecoder_::get<ISC_TIMESTAMP>(at);
            // Marked as UTC so that the stored date and time stay as they are, with no shift or
            // gap from a local time zone.
            out = QDateTime(FbRowDecoder_::dateOf(ts.timestamp_date), FbRowDecoder_::timeOf(ts.timestamp_time), Qt::UTC);
            break;
        }
        case Kind::Boolean: out = FbRowDecoder_::get<FB_BOOLEAN>(at) != FB_FALSE; break;
        case Kind::TextBlob: out = Codec::fromCp1252(readBlob(st, att, tx, at)); break;
        case Kind::BinaryBlob: out = readBlob(st, att, tx, at); break;
        case Kind::Null: out = Variant(); break;
        }
    }
}

// Reads a blob to its end, joining the segments with nothing between them. Raises if opening,
// reading or closing fails.
QByteArray FbRowDecoder::readBlob(FbStatus& st, IAttachment* att, ITransaction* tx, const unsigned char* id)
{
    ISC_QUAD quad = FbRowDecoder_::get<ISC_QUAD>(id);
    IBlob* blob = att->openBlob(&st, tx, &quad, 0, nullptr);
    st.check();
    // 65535 bytes is the longest segment the engine stores. The memory is taken at the first blob
    // and reused for later ones.
    if (m_segment.empty())
        m_segment.resize(65535);
    QByteArray out;
    while (true) {
        unsigned got = 0;
        int r = blob->getSegment(&st, unsigned(m_segment.size()), m_segment.data(), &got);
        // RESULT_SEGMENT means that the segment has more bytes than fitted, so the part received
        // is kept and reading goes on. The end of the blob and an error both leave the loop; the
        // status tells them apart below.
        if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
            break;
        out.append(m_segment.data(), got);
    }
    if (!st.failed())
        blob->close(&st); // releases the blob when it succeeds
    // Covers a failed read and a failed close alike. In both cases the blob is still held and must
    // be released before the throw.
    if (st.failed()) {
        EFDDBEngineException e = st.exception();
        blob->release();
        throw e;
    }
    return out;
}
