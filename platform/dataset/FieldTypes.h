#pragma once
// Field data types of datasets, and the value kind each one stores.
#include "platform/base/Variant.h"

#include <QString>

enum class TFieldType : quint8 {
    ftUnknown,
    ftString,     // text up to Size characters
    ftFixedChar,  // CHAR(n)
    ftWideString, // text (unicode packet fields)
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftAutoInc,
    ftBoolean,
    ftFloat,     // double
    ftCurrency,  // exact, 4 decimals
    ftBCD,       // exact, Size decimals, Precision digits
    ftFMTBcd,    // exact, Size decimals, Precision digits
    ftDate,
    ftTime,
    ftDateTime,
    ftTimeStamp,
    ftMemo,     // text blob
    ftWideMemo, // text blob
    ftBlob,     // binary blob
};

// The Variant kind a field of this type holds when not null.
Variant::Type storageType(TFieldType t);
bool isStringType(TFieldType t);  // ftString, ftFixedChar, ftWideString, ftMemo, ftWideMemo
bool isIntegerType(TFieldType t); // ftSmallint, ftInteger, ftLargeint, ftAutoInc
bool isDecimalType(TFieldType t); // ftCurrency, ftBCD, ftFMTBcd
bool isBlobType(TFieldType t);    // ftMemo, ftWideMemo, ftBlob
QString fieldTypeName(TFieldType t); // "String", "Integer" ... as the platform names them
