#pragma once
// Internal to the database layer: the input message of a prepared statement.
// Each value goes in its own kind (text as VARCHAR WIN1252, integers and
// decimals as BIGINT with their scale, ...) and the engine converts it to
// what the statement expects; blobs are written where the statement wants one.
#include "platform/base/Variant.h"
#include "platform/db/FbClient.h"

#include <QByteArray>
#include <QString>
#include <vector>

class TFDParam;
class FbStatus;

class FbInputMessage {
public:
    // `described` is the statement's input metadata (kept with a reference).
    explicit FbInputMessage(Firebird::IMessageMetadata* described);
    ~FbInputMessage();
    FbInputMessage(const FbInputMessage&) = delete;
    FbInputMessage& operator=(const FbInputMessage&) = delete;

    unsigned count() const { return unsigned(m_slots.size()); }

    // Takes the values, one parameter per input; converts them to the
    // parameter's DataType and encodes texts in WIN1252. Raises (EEncodingError,
    // EConvertError, EFDException) before anything reaches the engine.
    void setValues(const std::vector<const TFDParam*>& params);
    // Lays out the message for the values taken, writing blobs in `tx`.
    void build(FbStatus& st, Firebird::IAttachment* att, Firebird::ITransaction* tx);

    // The message to pass with the statement; null for a statement without inputs.
    Firebird::IMessageMetadata* metadata() const { return m_slots.empty() ? nullptr : m_metadata; }
    unsigned char* buffer() { return m_slots.empty() ? nullptr : m_buffer.data(); }

private:
    struct Field {
        unsigned type = 0;
        int subType = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned charSet = 0;
        bool operator==(const Field&) const = default;
    };
    struct Slot {
        Field described;  // what the statement expects
        Field wanted;     // what this value needs (length: bytes of a text)
        QString name;
        Variant value;
        QByteArray bytes; // texts and binaries as they go to the engine
        unsigned offset = 0;
        unsigned nullOffset = 0;
    };

    bool layoutFits() const;
    void rebuildLayout(FbStatus& st);
    void writeBlob(FbStatus& st, Firebird::IAttachment* att, Firebird::ITransaction* tx, const Slot& s,
                   unsigned char* at);

    Firebird::IMessageMetadata* m_described = nullptr;
    Firebird::IMessageMetadata* m_metadata = nullptr; // the layout in use
    std::vector<Field> m_layout;                     // its fields
    std::vector<Slot> m_slots;
    std::vector<unsigned char> m_buffer;
};
