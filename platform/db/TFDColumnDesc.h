#pragma once
// One column of a result, as the engine describes it.
#include "platform/dataset/FieldTypes.h"

#include <QString>

struct TFDColumnDesc {
    QString Name;         // the alias (the column name unless the query renames it)
    QString OriginTable;  // table or view the column comes from; empty for expressions
    QString OriginColumn; // column in that table; empty for expressions
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;         // characters of texts, bytes of OCTETS texts, decimals of ftFMTBcd; 0 otherwise
    int Precision = 0;    // digits of exact numbers (4, 9 or 18 from their storage)
    int Scale = 0;        // decimals of exact numbers
    bool Nullable = true;
    bool FixedChar = false; // CHAR(n)
};
