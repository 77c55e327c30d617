/*
 * Collects errors, warnings and infos into one response: the texts add up, the latest type stands,
 * and the first component or field named keeps the focus. The public reporting methods that take a
 * text go through the two kind overloads, which update this state. ReadReply fills the same state
 * from a REST reply, taking its messages from the records of an open dataset, from a JSON body or
 * from the raw content. The table kindColumns drives both the dataset and the JSON reading.
 */
#include "controls/TResponse.h"

#include "controls/IRestReply.h"

#include "platform/dataset/TDataSet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

namespace TResponse_ {

const QString CRLF = QStringLiteral("\r\n");

// "%s" and "%d" take the next argument's text; "%%" is a percent sign.
QString formatMessage(const QString& format, const QVariantList& args)
{
    // Inserted text is not scanned again, so a percent sign inside an argument stays. A "%" before
    // any other character, or at the very end, is copied as it is.
    QString out;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar d = format[i + 1];
            if (d == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
            if (d == QLatin1Char('s') || d == QLatin1Char('d')) {
                // A missing argument gives empty text and surplus ones are ignored: "%s of %s"
                // with only "3" gives "3 of ".
                out += next < args.size() ? args[next].toString() : QString();
                ++next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Ties a response type to the name of its dataset column, which is also its JSON key, and to the
// text reported when a record has no such column.
struct KindColumn {
    TResponseType kind;
    const char* column;
    const char* undeclared;
};

// The order matters: both readers go from top to bottom, which decides the order of the texts and
// which type is set last.
const KindColumn kindColumns[] = {
    {TResponseType::Error, "error", "An error happened, but the error field is not declared in the dataset!"},
    {TResponseType::Warning, "warning", "An warning happened, but the warning field is not declared in the dataset!"},
    {TResponseType::Info, "info", "An info happened, but the info field is not declared in the dataset!"},
};

} // namespace TResponse_

IResponseRef TResponse::New()
{
    return std::make_shared<TResponse>();
}

// Constructor and destructor are defined here because destroying FFieldFocus needs the full
// definition of TField, which the header does not include itself.
TResponse::TResponse() = default;
TResponse::~TResponse() = default;

// The first text replaces a blank message, so no empty line leads; later ones follow on lines of
// their own.
void TResponse::AddMensagem(const QString& AText)
{
    if (FMensagem.trimmed().isEmpty())
        FMensagem = AText;
    else
        FMensagem += TResponse_::CRLF + AText;
}

// The first name that is not blank wins, so the focus goes to the earliest problem reported.
void TResponse::SetComponenteFocus(const QString& AName)
{
    if (FComponenteFocus.trimmed().isEmpty())
        FComponenteFocus = AName;
}

void TResponse::SetFieldFocus(const TField* AField)
{
    if (FFieldFocus || !AField)
        return;
    // A copy with name, type and size but not the value. It stays usable after the caller's field
    // is gone, for instance when the dataset is closed.
    FFieldFocus = std::make_unique<TField>(nullptr, AField->FieldName(), AField->DataType(), AField->Size());
}

// The type is set even when the message is blank. An Error followed by an Info leaves the type
// Info with both texts in the message.
IResponse& TResponse::kind(TResponseType k, const QString& AMessage, const QString& AComponentName)
{
    FTipo = k;
    if (!AMessage.trimmed().isEmpty()) {
        AddMensagem(AMessage);
        SetComponenteFocus(AComponentName);
    }
    return *this;
}

// Here a blank message changes nothing at all, neither type nor focus. readRecord relies on this
// for columns that are empty in a record.
IResponse& TResponse::kind(TResponseType k, const QString& AMessage, const TField* AField)
{
    if (!AMessage.trimmed().isEmpty()) {
        FTipo = k;
        AddMensagem(AMessage);
        SetFieldFocus(AField);
    }
    return *this;
}

// The empty QString selects the overload that takes a component name, and being blank it leaves
// the focus open for a later call.
IResponse& TResponse::ErrorIfTrue(bool ACondition, const QString& AMessage)
{
    return ACondition ? Error(AMessage, QString()) : *this;
}

IResponse& TResponse::ErrorIfFalse(bool ACondition, const QString& AMessage)
{
    return !ACondition ? Error(AMessage, QString()) : *this;
}

// The pointer is only compared with null and never followed, so an object of any type can be
// passed.
IResponse& TResponse::ErrorIfAssigned(const void* AReference, const QString& AMessage)
{
    return AReference ? Error(AMessage, QString()) : *this;
}

IResponse& TResponse::ErrorIfNotAssigned(const void* AReference, const QString& AMessage)
{
    return !AReference ? Error(AMessage, QString()) : *this;
}

// Text made only of blanks counts as empty, here and in ErrorIfNotEmpty.
IResponse& TResponse::ErrorIfEmpty(const QString& AText, const QString& AMessage)
{
    return AText.trimmed().isEmpty() ? Error(AMessage, QString()) : *this;
}

IResponse& TResponse::ErrorIfNotEmpty(const QString& AText, const QString& AMessage)
{
    return !AText.trimmed().isEmpty() ? Error(AMessage, QString()) : *this;
}

// Generates the five overloads of one kind. A component is reduced to its objectName, null giving
// an empty name, and a format is expanded before it is passed on. The form without arguments sets
// the type and leaves message and focus alone.
#define RESPONSE_KIND(NAME, KIND)                                                                                     \
    IResponse& TResponse::NAME(const QString& AMessage, const QString& AComponentName)                               \
    {                                                                                                                \
        return kind(KIND, AMessage, AComponentName);                                                                 \
    }                                                                                                                \
    IResponse& TResponse::NAME(const QString& AMessage, const QObject* AComponent)                                   \
    {                                                                                                                \
        return kind(KIND, AMessage, AComponent ? AComponent->objectName() : QString());                              \
    }                                                                                                                \
    IResponse& TResponse::NAME(const QString& AMessage, const TField* AField)                                        \
    {                                                                                                                \
        return kind(KIND, AMessage, AField);                                                                         \
    }                                                                                                                \
    IResponse& TResponse::NAME(const QString& AFormat, const TField* AField, const QVariantList& AArgs)              \
    {                                                                                                                \
        return kind(KIND, TResponse_::formatMessage(AFormat, AArgs), AField);                                        \
    }                                                                                                                \
    IResponse& TResponse::NAME()                                                                                     \
    {                                                                                                                \
        FTipo = KIND;                                                                                                \
        return *this;                                                                                                \
    }

RESPONSE_KIND(Error, TResponseType::Error)
RESPONSE_KIND(Warning, TResponseType::Warning)
RESPONSE_KIND(Info, TResponseType::Info)

#undef RESPONSE_KIND

IResponse& TResponse::ReadReply(const IRestReply& AResponse, TDataSet* ADataSet)
{
    // With one of these four statuses the response stays as it was and the dataset is not touched.
    const int status = AResponse.StatusCode();
    if (status == 200 || status == 201 || status == 202 || status == 204)
        return *this;
    if (ADataSet && ADataSet->Active()) {
        // From the last record to the first; every record is consumed.
        while (!ADataSet->IsEmpty()) {
            // Since texts are appended, the message lists the records in reverse: with records A
            // and B, the text of B comes first.
            ADataSet->Last();
            if (status != 404)
                readRecord(*ADataSet);
            // The deletion is what ends the loop. It also takes place for status 404, whose
            // records are removed unread.
            ADataSet->Delete();
        }
        return *this;
    }
    // A substring test, so "application/json; charset=utf-8" passes too. Any other content goes
    // into the message whole.
    if (!AResponse.ContentType().contains(QLatin1String("application/json")))
        return Error(QStringLiteral("Erro ao realizar a requisição!") + TResponse_::CRLF + AResponse.Content(), QString());
    ReadReplyMessages(AResponse);
    return *this;
}

// Reports the current record once per kind. If its "field" column names a field, that field gets
// the focus: "field" = "NAME" with "error" = "Required" gives an Error on NAME, and empty warning
// and info columns do not alter it. Without such a name the text is reported with no focus.
void TResponse::readRecord(TDataSet& ds)
{
    for (const TResponse_::KindColumn& k : TResponse_::kindColumns) {
        const QString column = QString::fromLatin1(k.column);
        TField* field = ds.FindField(QStringLiteral("field"));
        if (field && !field->AsString().trimmed().isEmpty())
            kind(k.kind, ds.FieldByName(column).AsString(), &ds.FieldByName(field->AsString()));
        else if (TField* message = ds.FindField(column))
            kind(k.kind, message->AsString(), QString());
        else
            Error(QString::fromLatin1(k.undeclared), QString());
    }
}

// Accepts a single object or an array of objects. The kinds form the outer loop, so an array is
// reported grouped by kind: [{"info":"a"},{"error":"b"}] gives "b" before "a" and ends with type
// Info. Members that are not strings are skipped.
void TResponse::ReadReplyMessages(const IRestReply& AResponse)
{
    const QJsonValue value = AResponse.JSONValue();
    for (const TResponse_::KindColumn& k : TResponse_::kindColumns) {
        const QString key = QString::fromLatin1(k.column);
        if (value.isObject()) {
            const QJsonValue member = value.toObject().value(key);
            if (member.isString())
                kind(k.kind, member.toString(), QString());
        } else if (value.isArray()) {
            // An element that is not an object turns into an empty one and so contributes nothing.
            for (const QJsonValue& element : value.toArray()) {
                const QJsonValue member = element.toObject().value(key);
                if (member.isString())
                    kind(k.kind, member.toString(), QString());
            }
        }
    }
}
