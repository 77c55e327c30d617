/*
 * Maps field types to the kind of Variant that stores them, and to their names. storageType holds
 * the one mapping; the string, integer and decimal tests derive from it, so a type moved to
 * another case there changes their answers too. The blob test and the names stand on their own.
 */
#include "platform/dataset/FieldTypes.h"

Variant::Type storageType(TFieldType t)
{
    switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
        return Variant::Type::String;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc:
        return Variant::Type::Int;
    case TFieldType::ftBoolean:
        return Variant::Type::Bool;
    case TFieldType::ftFloat:
        return Variant::Type::Float;
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd:
        return Variant::Type::Decimal;
    case TFieldType::ftDate:
        return Variant::Type::Date;
    case TFieldType::ftTime:
        return Variant::Type::Time;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return Variant::Type::DateTime;
    case TFieldType::ftBlob:
        return Variant::Type::Bytes;
    // ftUnknown has no storage kind and yields Null. There is no default case, so a compiler that
    // warns about unhandled enumerators can point at a newly added type.
    case TFieldType::ftUnknown:
        break;
    }
    return Variant::Type::Null;
}

bool isStringType(TFieldType t)
{
    return storageType(t) == Variant::Type::String;
}

bool isIntegerType(TFieldType t)
{
    return storageType(t) == Variant::Type::Int;
}

bool isDecimalType(TFieldType t)
{
    return storageType(t) == Variant::Type::Decimal;
}

// Memos are both string and blob: ftMemo passes isStringType too, so code that wants only short
// texts must test both, as SaveToPacket does before it writes a width.
bool isBlobType(TFieldType t)
{
    return t == TFieldType::ftMemo || t == TFieldType::ftWideMemo || t == TFieldType::ftBlob;
}

QString fieldTypeName(TFieldType t)
{
    switch (t) {
    case TFieldType::ftUnknown: return QStringLiteral("Unknown");
    case TFieldType::ftString: return QStringLiteral("String");
    case TFieldType::ftFixedChar: return QStringLiteral("FixedChar");
    case TFieldType::ftWideString: return QStringLiteral("WideString");
    case TFieldType::ftSmallint: return QStringLiteral("Smallint");
    case TFieldType::ftInteger: return QStringLiteral("Integer");
    case TFieldType::ftLargeint: return QStringLiteral("Largeint");
    case TFieldType::ftAutoInc: return QStringLiteral("AutoInc");
    case TFieldType::ftBoolean: return QStringLiteral("Boolean");
    case TFieldType::ftFloat: return QStringLiteral("Float");
    case TFieldType::ftCurrency: return QStringLiteral("Currency");
    case TFieldType::ftBCD: return QStringLiteral("BCD");
    case TFieldType::ftFMTBcd: return QStringLiteral("FMTBcd");
    case TFieldType::ftDate: return QStringLiteral("Date");
    case TFieldType::ftTime: return QStringLiteral("Time");
    case TFieldType::ftDateTime: return QStringLiteral("DateTime");
    case TFieldType::ftTimeStamp: return QStringLiteral("TimeStamp");
    case TFieldType::ftMemo: return QStringLiteral("Memo");
    case TFieldType::ftWideMemo: return QStringLiteral("WideMemo");
    case TFieldType::ftBlob: return QStringLiteral("Blob");
    }
    // Reached only by a value outside the enumeration, since the switch names each enumerator; the
    // result is then a null QString.
    return QString();
}
