/*
 * Parses JSON texts and reads values from them by path. The public readers share one path walker
 * and differ in what follows a miss: those with a default return it, those without raise an
 * exception naming the path. Integer and text conversion sit in two helpers, so number and text
 * forms of a value are treated alike everywhere. Parsing comes in a strict form that raises and a
 * tolerant one that returns undefined.
 */
#include "documents/fluxo/PelunaroJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace PelunaroJson_ {

// Walks the path; false when a member or index is missing.
bool localizar(const QJsonValue& raiz, const QString& caminho, QJsonValue& saida)
{
    // For "data[0].cod_cad" the loop reads "data" up to position 4, takes index 0 from the
    // brackets, continues at position 7, skips the dot and reads "cod_cad". An empty path never
    // enters the loop and yields the root.
    QJsonValue atual = raiz;
    qsizetype i = 0;
    const qsizetype n = caminho.size();
    while (i < n) {
        // Dots only separate, so a leading or doubled one has no effect: "a..b" reads as "a.b".
        if (caminho.at(i) == QLatin1Char('.')) {
            ++i;
            continue;
        }
        if (caminho.at(i) == QLatin1Char('[')) {
            const qsizetype fim = caminho.indexOf(QLatin1Char(']'), i);
            if (fim < 0)
                return false;
            bool ok = false;
            const qsizetype indice = caminho.mid(i + 1, fim - i - 1).trimmed().toLongLong(&ok);
            // The bounds are checked here because QJsonArray::at would return undefined for a bad
            // index, and the walk must stop as a miss.
            if (!ok || !atual.isArray() || indice < 0 || indice >= atual.toArray().size())
                return false;
            atual = atual.toArray().at(indice);
            i = fim + 1;
            continue;
        }
        // A name runs to the next "." or "[", so a member whose own name contains either cannot be
        // reached by a path.
        qsizetype fim = i;
        while (fim < n && caminho.at(fim) != QLatin1Char('.') && caminho.at(fim) != QLatin1Char('['))
            ++fim;
        const QString nome = caminho.mid(i, fim - i);
        if (!atual.isObject())
            return false;
        const QJsonObject obj = atual.toObject();
        const auto it = obj.constFind(nome);
        if (it == obj.constEnd())
            return false;
        atual = it.value();
        i = fim;
    }
    // Catches an undefined root with an empty path. A JSON null passes as found, and the callers
    // decide what it means.
    if (atual.isUndefined())
        return false;
    saida = atual;
    return true;
}

[[noreturn]] void faltando(const QString& caminho)
{
    throw PelunaroJson::EJSONException(QStringLiteral("Valor \"%1\" não encontrado no JSON.").arg(caminho));
}

// Leaves saida unchanged when it returns false.
bool paraInt64(const QJsonValue& v, qint64& saida)
{
    if (v.isDouble()) {
        // Two different defaults tell an integral value from one that is not.
        const qint64 a = v.toInteger(0);
        const qint64 b = v.toInteger(1);
        // For 2.5 the calls give 0 and 1, so it is refused; for 7 or 7.0 both give 7. A number
        // beyond the 64-bit range is refused in the same way.
        if (a != b)
            return false;
        saida = a;
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 x = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            saida = x;
        return ok;
    }
    return false;
}

QString paraTexto(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers are tried first so that a large id prints all its digits and no exponent.
        qint64 i = 0;
        if (paraInt64(v, i))
            return QString::number(i);
        // 17 significant digits are enough to read the same double back.
        return QString::number(v.toDouble(), 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return QString();
}

QJsonDocument parseDocumento(const QByteArray& texto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    // Tells the strict readers' callers where parsing stopped; offset is the position in the UTF-8
    // bytes, not in characters.
    if (erro.error != QJsonParseError::NoError || doc.isNull())
        throw PelunaroJson::EJSONException(
            QStringLiteral("Texto JSON inválido (posição %1): %2").arg(erro.offset).arg(erro.errorString()));
    return doc;
}

} // namespace PelunaroJson_

namespace PelunaroJson {

QJsonValue Valor(const QJsonValue& raiz, const QString& caminho, const QJsonValue& padrao)
{
    QJsonValue v;
    // Missing and null are merged here, which the overload without a default keeps apart.
    if (!PelunaroJson_::localizar(raiz, caminho, v) || v.isNull())
        return padrao;
    return v;
}

QJsonValue Valor(const QJsonValue& raiz, const QString& caminho)
{
    QJsonValue v;
    if (!PelunaroJson_::localizar(raiz, caminho, v))
        PelunaroJson_::faltando(caminho);
    return v;
}

qint64 Int64(const QJsonValue& raiz, const QString& caminho, qint64 padrao)
{
    qint64 x = 0;
    // The inner default is a null, which paraInt64 refuses, so a missing value, a null and a
    // non-integer such as "abc" all end in padrao.
    return PelunaroJson_::paraInt64(Valor(raiz, caminho, QJsonValue()), x) ? x : padrao;
}

qint64 Int64(const QJsonValue& raiz, const QString& caminho)
{
    // A missing value raises inside Valor; a null gets past it and raises below as not an integer.
    const QJsonValue v = Valor(raiz, caminho);
    qint64 x = 0;
    if (!PelunaroJson_::paraInt64(v, x))
        throw EJSONException(QStringLiteral("Valor \"%1\" do JSON não é um número inteiro.").arg(caminho));
    return x;
}

QString Texto(const QJsonValue& raiz, const QString& caminho, const QString& padrao)
{
    QJsonValue v;
    // An empty text in the JSON is a found value and is returned as such, not replaced by the
    // default.
    if (!PelunaroJson_::localizar(raiz, caminho, v) || v.isNull())
        return padrao;
    return PelunaroJson_::paraTexto(v);
}

QString Texto(const QJsonValue& raiz, const QString& caminho)
{
    return PelunaroJson_::paraTexto(Valor(raiz, caminho));
}

bool Array(const QJsonValue& raiz, const QString& caminho, QJsonArray& AArray)
{
    QJsonValue v;
    // AArray is assigned only on success, so on false the caller's array keeps its content.
    if (!PelunaroJson_::localizar(raiz, caminho, v) || !v.isArray())
        return false;
    AArray = v.toArray();
    return true;
}

QJsonObject ParseObjeto(const QByteArray& texto)
{
    const QJsonDocument doc = PelunaroJson_::parseDocumento(texto);
    // Syntax was already checked, so this failure means valid JSON of the wrong shape and has its
    // own exception type.
    if (!doc.isObject())
        throw EInvalidCast(QStringLiteral("O JSON recebido não é um objeto."));
    return doc.object();
}

QJsonArray ParseArray(const QByteArray& texto)
{
    const QJsonDocument doc = PelunaroJson_::parseDocumento(texto);
    if (!doc.isArray())
        throw EInvalidCast(QStringLiteral("O JSON recebido não é uma lista."));
    return doc.array();
}

QJsonValue Parse(const QByteArray& texto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    // Does not raise, unlike parseDocumento; an empty text is also a parse error and gives
    // undefined.
    if (erro.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isArray())
        return doc.array();
    if (doc.isObject())
        return doc.object();
    return QJsonValue(QJsonValue::Undefined);
}

void SubstituirPar(QJsonObject& objeto, const QString& nome, const QJsonValue& valor)
{
    objeto.remove(nome);
    // An undefined valor leaves the name absent, because QJsonObject::insert treats undefined as a
    // removal.
    objeto.insert(nome, valor);
}

QByteArray ParaTexto(const QJsonObject& objeto)
{
    return QJsonDocument(objeto).toJson(QJsonDocument::Compact);
}

} // namespace PelunaroJson
