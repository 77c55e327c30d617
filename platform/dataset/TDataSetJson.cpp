/*
 * Moves rows between JSON and a dataset. Loading takes an object as one row and an array as a row
 * for each object in it, opens a closed dataset first if its columns are known or can be drawn
 * from the first object, then appends and posts row by row, converting each value to the storage
 * type of its field. Rows already in the dataset stay. The opposite direction turns the current
 * record into an object. A value that does not fit its field raises EConvertError, and the rows
 * posted before it remain.
 */
#include "platform/dataset/TDataSetJson.h"

#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TDataSet.h"
#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace TDataSetJson_ {

QString textOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // The bound lies just under 2^53 (about 9.007e15), so the cast to qint64 is exact: 5.0
        // gives "5", not an exponent form. Other numbers take 17 significant digits, enough to
        // read the same double back.
        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

// Being noreturn, it lets the branches of toVariant end in a call to it without a return value.
[[noreturn]] void refuse(const TField& f, const QJsonValue& v)
{
    throw EConvertError(QStringLiteral("Valor inválido para o campo '%1': %2").arg(f.FieldName(), textOf(v)));
}

// ISO 8601 with or without milliseconds, "Z" or an offset.
QDateTime parseDateTime(const QString& s)
{
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    // A date alone stands for midnight. Text that fits no form leaves dt invalid, and the caller
    // refuses it.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    // Datasets hold local wall-clock times.
    if (dt.isValid() && dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();
    return dt;
}

// Converts by the field's storage type, not by the JSON type. Null clears any field; blank text
// also gives null for numbers, booleans, dates and times, while a string field keeps it as text.
// What cannot be converted goes to refuse, which names the field.
Variant toVariant(const TField& f, const QJsonValue& v)
{
    using T = Variant::Type;
    if (v.isNull() || v.isUndefined())
        return {};
    const T want = storageType(f.DataType());
    switch (want) {
    case T::String:
        return Variant(textOf(v));
    case T::Int: {
        if (v.isDouble()) {
            const double d = v.toDouble();
            // A whole number passes however it was written, so 5.0 is taken as 5 while 5.5 is
            // refused rather than rounded.
            if (std::floor(d) != d)
                refuse(f, v);
            // Read as an integer, not from d: above 2^53 a double no longer holds every whole
            // number.
            return Variant(v.toInteger());
        }
        if (v.isBool())
            return Variant(qint64(v.toBool() ? 1 : 0));
        if (v.isString()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            bool ok = false;
            const qint64 x = s.toLongLong(&ok);
            if (!ok)
                refuse(f, v);
            return Variant(x);
        }
        refuse(f, v);
    }
    case T::Float: {
        if (v.isDouble())
            return Variant(v.toDouble());
        if (v.isString()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (!ok)
                refuse(f, v);
            return Variant(d);
        }
        refuse(f, v);
    }
    case T::Decimal: {
        if (v.isDouble() || v.isString()) {
            const QString s = textOf(v).trimmed();
            if (s.isEmpty())
                return {};
            if (auto d = Decimal::parse(s))
                return Variant(*d);
        }
        refuse(f, v);
    }
    case T::Bool: {
        if (v.isBool())
            return Variant(v.toBool());
        if (v.isDouble())
            return Variant(v.toDouble() != 0.0);
        if (v.isString()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            // The words match in any case, the single letters only as capitals: "TRUE" and "S" are
            // true, "s" is refused.
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("S"))
                return Variant(true);
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("N"))
                return Variant(false);
        }
        refuse(f, v);
    }
    case T::Date:
    case T::Time:
    case T::DateTime: {
        if (!v.isString())
            refuse(f, v);
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        if (want == T::Time) {
            QTime t = QTime::fromString(s, Qt::ISODateWithMs);
            if (!t.isValid())
                t = QTime::fromString(s, Qt::ISODate);
            if (!t.isValid())
                refuse(f, v);
            return Variant(t);
        }
        const QDateTime dt = parseDateTime(s);
        if (!dt.isValid())
            refuse(f, v);
        // The day is taken after the change to local time: 01:00Z falls on the previous day where
        // the clock is three hours behind UTC.
        if (want == T::Date)
            return Variant(dt.date());
        return Variant(dt);
    }
    case T::Bytes: {
        if (!v.isString())
            refuse(f, v);
        return Variant(QByteArray::fromBase64(v.toString().toLatin1()));
    }
    default:
        return Variant(textOf(v));
    }
}

QJsonValue toJson(const TField& f)
{
    using T = Variant::Type;
    const Variant& v = f.Value();
    switch (v.type()) {
    case T::Null:
        return QJsonValue(QJsonValue::Null);
    case T::Bool:
        return v.boolValue();
    case T::Int:
        return v.intValue();
    case T::Float:
        return v.floatValue();
    case T::Decimal:
        // Leaves as a JSON number, so it carries only the precision of a double.
        return v.decimalValue().toString().toDouble();
    case T::String:
        return v.stringValue();
    case T::Bytes:
        return QString::fromLatin1(v.bytesValue().toBase64());
    case T::Date:
        return v.dateValue().toString(Qt::ISODate);
    case T::Time:
        return v.timeValue().toString(Qt::ISODateWithMs);
    case T::DateTime: {
        // The stored date and time are read as local wall-clock time and written with their UTC
        // offset, as in "2024-05-01T10:00:00.000-03:00". parseDateTime can then bring the text
        // back to the same instant on a machine in another zone.
        const QDateTime local(v.dateTimeValue().date(), v.dateTimeValue().time(), Qt::LocalTime);
        return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
    }
    }
    return {};
}

// Picks a column type from a single sample: 10 gives ftLargeint, 10.5 gives ftFloat. Null, objects
// and arrays become text columns.
TFieldType typeOf(const QJsonValue& v)
{
    if (v.isBool())
        return TFieldType::ftBoolean;
    if (v.isDouble()) {
        const double d = v.toDouble();
        return std::floor(d) == d ? TFieldType::ftLargeint : TFieldType::ftFloat;
    }
    return TFieldType::ftWideString;
}

// Existing fields or definitions win over the JSON. With neither, and no object to draw columns
// from, the dataset stays closed, so callers must check Active() afterwards.
void openForLoading(TDataSet& ds, const QJsonObject* first)
{
    if (ds.Active())
        return;
    if (ds.Fields().Count() == 0 && ds.FieldDefs().isEmpty()) {
        if (!first)
            return;
        // QJsonObject iterates its keys in sorted order, so the columns come out by name, not in
        // the order of the JSON text.
        for (auto it = first->begin(); it != first->end(); ++it)
            ds.FieldDefs().Add(it.key().toUpper(), typeOf(it.value()));
    }
    if (auto* cds = dynamic_cast<TClientDataSet*>(&ds))
        cds->CreateDataSet();
    else
        ds.Open();
}

// Keys without a matching field and calculated fields are passed over; a field the object does not
// mention is not written.
void appendRow(TDataSet& ds, const QJsonObject& obj)
{
    ds.Append();
    try {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            TField* f = ds.FindField(it.key());
            if (!f || f->isCalculated())
                continue;
            f->setValue(toVariant(*f, it.value()));
        }
        ds.Post();
    } catch (...) {
        // Leaves insert mode and drops the half-filled row before the error goes on. Post is
        // inside the try because it can fail too, for example on a duplicate key of a unique
        // index.
        ds.Cancel();
        throw;
    }
}

} // namespace TDataSetJson_

// A value that is neither object nor array does nothing, and array elements that are not objects
// are skipped.
void TDataSetJson::Carregar(TDataSet& dataSet, const QJsonValue& json)
{
    using namespace TDataSetJson_;
    if (json.isObject()) {
        const QJsonObject obj = json.toObject();
        openForLoading(dataSet, &obj);
        if (dataSet.Active())
            appendRow(dataSet, obj);
        return;
    }
    if (!json.isArray())
        return;
    const QJsonArray arr = json.toArray();
    QJsonObject first;
    bool hasFirst = false;
    for (const QJsonValue& e : arr)
        if (e.isObject()) {
            // The first object alone supplies the columns when the dataset has none; keys that
            // appear only in later objects find no field and are ignored.
            first = e.toObject();
            hasFirst = true;
            break;
        }
    // An empty array still opens a dataset whose columns are already defined.
    openForLoading(dataSet, hasFirst ? &first : nullptr);
    if (!dataSet.Active())
        return;
    dataSet.DisableControls();
    try {
        for (const QJsonValue& e : arr)
            if (e.isObject())
                appendRow(dataSet, e.toObject());
    } catch (...) {
        // Disabling is counted, so this path must undo it as well, or linked controls would stay
        // frozen after a failed row.
        dataSet.EnableControls();
        throw;
    }
    dataSet.EnableControls();
}

void TDataSetJson::Carregar(TDataSet& dataSet, const QString& json)
{
    // Blank text is no data, not an error. Malformed text raises before the dataset is opened or
    // changed.
    if (json.trimmed().isEmpty())
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError)
        throw Exception(QStringLiteral("Conteúdo JSON inválido: %1").arg(err.errorString()));
    if (doc.isObject())
        Carregar(dataSet, QJsonValue(doc.object()));
    else
        Carregar(dataSet, QJsonValue(doc.array()));
}

QJsonObject TDataSetJson::RegistroParaJson(const TDataSet& dataSet)
{
    QJsonObject obj;
    // A first record still being inserted counts, although the dataset may hold no rows yet.
    // Otherwise, closed or empty gives an empty object.
    if (!dataSet.Active() || (dataSet.IsEmpty() && dataSet.State() != TDataSetState::dsInsert))
        return obj;
    for (const auto& f : dataSet.Fields())
        if (f->Visible())
            obj.insert(f->FieldName().toLower(), TDataSetJson_::toJson(*f));
    return obj;
}
