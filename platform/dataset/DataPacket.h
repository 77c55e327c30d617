#pragma once
// The XML data packet in which the suite stores whole datasets (the
// XML-document store, LOG_ERROS.XML). This is the neutral form of a packet:
// field list, packet parameters and rows; client datasets convert to and from it.
#include "platform/base/Variant.h"
#include "platform/dataset/FieldTypes.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

struct DataPacketField {
    QString name;                  // attrname
    TFieldType type = TFieldType::ftUnknown;
    int size = 0;                  // WIDTH of texts; digits of fixed-point numbers
    int decimals = 0;              // DECIMALS of fixed-point numbers
    bool required = false;         // required="true"
    bool readOnly = false;         // readonly="true"
    // FIELD attributes not covered above, and PARAM children, kept for the round trip.
    std::vector<std::pair<QString, QString>> extraAttributes;
    std::vector<std::pair<QString, QString>> params; // e.g. PROVFLAGS -> "7" (value only)
};

struct DataPacketRow {
    std::vector<Variant> values; // one per field, null where the attribute is absent
    int rowState = 0;            // RowState attribute of an unmerged change log, 0 when absent
};

struct DataPacket {
    std::vector<DataPacketField> fields;
    std::vector<std::pair<QString, QString>> params; // attributes of <PARAMS>, in order
    std::vector<DataPacketRow> rows;

    // The packet as the suite writes it (see DataPacket.cpp for the exact form).
    QByteArray toXml() const;
    // Reads tolerantly: declared encoding, else UTF-8 when valid, else CP1252.
    // A document that is not a data packet raises EDatabaseError.
    static DataPacket fromXml(const QByteArray& xml);
};
