#pragma once
// The XML data packet in which the suite stores whole datasets (the
// XML-document store, LOG_ERROS.XML). This is the neutral form of a packet:
// field list, packet parameters and rows; client datasets convert to and from it.
#include "platform/base/Exception.h"
#include "platform/base/Variant.h"
#include "platform/dataset/FieldTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

// A document that is not a readable data packet: "Documento XML inválido: "
// and the reason, or, once the reader knows which document it was,
// "Documento XML inválido "NOME": " and the reason.
class EInvalidDataPacket : public EDatabaseError {
public:
    explicit EInvalidDataPacket(const QString& reason, const QString& document = QString());
    const QString& Reason() const { return m_reason; }
    // The same error naming the document.
    EInvalidDataPacket Named(const QString& document) const { return EInvalidDataPacket(m_reason, document); }

private:
    QString m_reason;
};

// RowState bits of the rows of an unmerged change log.
namespace RowState {
inline constexpr int Original = 1;      // the original values of a record changed later
inline constexpr int Deleted = 2;
inline constexpr int Inserted = 4;
inline constexpr int Modified = 8;      // the new values of a changed record
inline constexpr int DetailUpdates = 64;
} // namespace RowState

// A <PARAM> child of a FIELD, such as PROVFLAGS.
struct DataPacketParam {
    QString name;           // Name
    QString value;          // Value
    QString type;           // Type ("i4" for PROVFLAGS); not written when empty
    bool roundtrip = false; // Roundtrip="True"
};

struct DataPacketField {
    QString name;                  // attrname
    TFieldType type = TFieldType::ftUnknown;
    int size = 0;                  // WIDTH of texts in characters; digits of fixed-point numbers
    int decimals = 0;              // DECIMALS of fixed-point numbers
    bool required = false;         // required="true"
    bool readOnly = false;         // readonly="true"
    // FIELD attributes not covered above, kept for the round trip. A kept "fieldtype" or
    // "SUBTYPE" is the packet's own spelling of a type that was read as the nearest
    // TFieldType (ui2, r4, bin.hex Graphics ...; any type for ftUnknown) and is written back as is.
    std::vector<std::pair<QString, QString>> extraAttributes;
    std::vector<DataPacketParam> params;
};

struct DataPacketRow {
    // One per field, null where the attribute is absent. Fields of type ftUnknown
    // hold the attribute text as it was read.
    std::vector<Variant> values;
    int rowState = 0; // RowState attribute of an unmerged change log, 0 when absent
};

// One entry of the CHANGE_LOG parameter, rows counted from 0.
struct DataPacketChange {
    qsizetype row = -1;      // the row that holds the change
    qsizetype original = -1; // the row it replaces, -1 when none (an insert)
    int state = 0;           // RowState bits of the change
};

// One record of a packet as its rows and change log describe it.
struct DataPacketRecord {
    std::vector<Variant> values;   // as the record stands; for a deletion, as the database holds it
    std::vector<Variant> original; // of a changed record: as the database holds it; else empty
    int state = 0;                 // 0 (no pending change), RowState::Inserted, ::Modified or ::Deleted
};

struct DataPacket {
    std::vector<DataPacketField> fields;
    std::vector<std::pair<QString, QString>> params; // attributes of <PARAMS>, in order
    std::vector<DataPacketRow> rows;

    // The packet as the suite writes it (see DataPacket.cpp for the exact form).
    // Raises EEncodingError for a text that the file cannot carry and
    // EDatabaseError for a packet that cannot be written (bad field name, row size).
    QByteArray toXml() const;
    // Reads tolerantly: declared encoding, else UTF-8 when valid, else CP1252;
    // a memo's bytes (CP1252 as written) likewise UTF-8 when they are valid UTF-8.
    // A document that is not a data packet raises EInvalidDataPacket.
    static DataPacket fromXml(const QByteArray& xml);

    // The value of a <PARAMS> attribute, empty when absent.
    QString param(QStringView name) const;
    // The CHANGE_LOG parameter read as entries; EDatabaseError when it is malformed.
    std::vector<DataPacketChange> changeLog() const;
    // The records with their pending changes, in the order of their first rows. The
    // RowState of each row says what it is; a CHANGE_LOG entry that contradicts it
    // is not followed. A changed or deleted row takes the values of the record it
    // changes, as linked by CHANGE_LOG (else a changed row changes the nearest earlier
    // original still unchanged); a value a changed row leaves absent keeps the earlier
    // value. An insert deleted afterwards is no record. A malformed CHANGE_LOG raises
    // EDatabaseError, or with ignoreBadChangeLog is read as if absent.
    std::vector<DataPacketRecord> records(bool ignoreBadChangeLog = false) const&;
    // The same from a packet that is spent: the rows' values are moved into the
    // records, so that a large packet is not held twice while it is read.
    std::vector<DataPacketRecord> records(bool ignoreBadChangeLog = false) &&;
    // The current records with the change log applied (records() without the deleted
    // ones), every RowState 0. Rows without RowState come back as they are.
    std::vector<DataPacketRow> currentRows() const;
};
