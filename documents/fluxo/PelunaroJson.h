#pragma once
// JSON reading helpers shared by the document-flow clients. A path is a
// chain of member names separated by "." with optional array indexes
// ("data[0].cod_cad"); the empty path is the value itself.
#include "platform/base/Exception.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace PelunaroJson {

// A value that is missing or of the wrong kind, or a text that is no JSON.
class EJSONException : public Exception {
public:
    using Exception::Exception;
};

// A JSON text of the other kind (an array where an object was expected or the reverse).
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// The value at the path; a missing value or a JSON null gives the default.
QJsonValue Valor(const QJsonValue& raiz, const QString& caminho, const QJsonValue& padrao);
// The value at the path; a missing value raises EJSONException (a null is returned as it is).
QJsonValue Valor(const QJsonValue& raiz, const QString& caminho);

// A number, or a text holding a decimal integer, as a 64-bit integer.
// With a default: missing, null or not an integer gives the default.
qint64 Int64(const QJsonValue& raiz, const QString& caminho, qint64 padrao);
// Without one: missing or not an integer raises EJSONException.
qint64 Int64(const QJsonValue& raiz, const QString& caminho);

// A text as it is; a number, Boolean, object or array as its JSON text.
// With a default: missing or null gives the default.
QString Texto(const QJsonValue& raiz, const QString& caminho, const QString& padrao);
// Without one: missing raises EJSONException; null gives an empty text.
QString Texto(const QJsonValue& raiz, const QString& caminho);

// True and the array when the value at the path exists and is an array;
// false otherwise (a value of another kind counts as absent).
bool Array(const QJsonValue& raiz, const QString& caminho, QJsonArray& AArray);

// The text (UTF-8) parsed as an object; an array raises EInvalidCast, a text
// that is no JSON raises EJSONException.
QJsonObject ParseObjeto(const QByteArray& texto);
// The text parsed as an array; an object raises EInvalidCast, no JSON raises EJSONException.
QJsonArray ParseArray(const QByteArray& texto);
// The text parsed as an object or array; undefined when it is no JSON.
QJsonValue Parse(const QByteArray& texto);

// Removes the pair of that name, if any, and adds the new one.
void SubstituirPar(QJsonObject& objeto, const QString& nome, const QJsonValue& valor);

// Compact JSON text of an object.
QByteArray ParaTexto(const QJsonObject& objeto);

} // namespace PelunaroJson
