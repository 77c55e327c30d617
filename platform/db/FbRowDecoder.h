#pragma once
// Internal to the database layer: turns the output message of a statement
// into Variants, with one decoder per column worked out once.
#include "platform/base/Variant.h"
#include "platform/db/FbClient.h"
#include "platform/db/TFDColumnDesc.h"

#include <QByteArray>
#include <vector>

class FbStatus;

class FbRowDecoder {
public:
    // `meta` is the statement's output metadata (kept with a reference).
    FbRowDecoder(FbStatus& st, Firebird::IMessageMetadata* meta);
    ~FbRowDecoder();
    FbRowDecoder(const FbRowDecoder&) = delete;
    FbRowDecoder& operator=(const FbRowDecoder&) = delete;

    const std::vector<TFDColumnDesc>& columns() const { return m_columns; }
    Firebird::IMessageMetadata* metadata() const { return m_meta; }
    unsigned char* buffer() { return m_buffer.data(); }

    // The texts of one fetch's rows: a text that repeats down a column (a
    // unit's code, a flag, the creditor of several rows) is kept once and
    // shared by the rows that carry it. Kept for the fetch only, so that no
    // text outlives the rows that hold it.
    class Texts {
    public:
        explicit Texts(const FbRowDecoder& decoder);
        ~Texts();
        Texts(const Texts&) = delete;
        Texts& operator=(const Texts&) = delete;

    private:
        friend class FbRowDecoder;
        struct Column;
        QString take(size_t column, const char* chars, qsizetype size);
        std::vector<Column> m_columns;
    };

    // Decodes the message in buffer() into `row` (one value per column);
    // blobs are read through `att` in `tx`. With `texts`, a row's texts are
    // those of earlier rows of the fetch where the same.
    void decode(FbStatus& st, Firebird::IAttachment* att, Firebird::ITransaction* tx, std::vector<Variant>& row,
                bool trimFixedChar, Texts* texts = nullptr);

private:
    enum class Kind : quint8 { Null, Char, VarChar, Octets, OctetsFixed, Short, Long, Int64, Float, Double, Date, Time, TimeStamp, Boolean, TextBlob, BinaryBlob };
    struct Column {
        Kind kind;
        int scale; // decimals of exact numbers, 0 for integers
        unsigned offset;
        unsigned nullOffset;
        unsigned length;
    };
    QByteArray readBlob(FbStatus& st, Firebird::IAttachment* att, Firebird::ITransaction* tx, const unsigned char* id);

    Firebird::IMessageMetadata* m_meta;
    std::vector<TFDColumnDesc> m_columns;
    std::vector<Column> m_decoders;
    std::vector<unsigned char> m_buffer;
    std::vector<char> m_segment;
};
