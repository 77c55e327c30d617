/*
 * Sends registration requests to the file server and turns the replies into TGrCadastro values,
 * responses or plain booleans. Each method builds its own request and the class keeps no state, so
 * the calls need no order among themselves. Only CreateRegister insists on the fields of the
 * reply; the other readers accept what is there.
 */
#include "documents/filebrowser/TCadastro.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "platform/base/Exception.h"

#include <QJsonArray>

namespace TCadastro_ {

QJsonValue required(const QJsonObject& o, const char* key)
{
    // Only a missing field raises. A JSON null passes and then reads as 0 or as an empty text.
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        throw Exception(QStringLiteral("A resposta do servidor de arquivos não tem o campo \"%1\".")
                            .arg(QLatin1String(key)));
    return v;
}

qint64 asInt(const QJsonValue& v)
{
    // Ids may arrive as text or as numbers: "42" and 42 both give 42. Text that is not a number
    // gives 0.
    return v.isString() ? v.toString().toLongLong() : v.toInteger();
}

} // namespace TCadastro_

TGrCadastro TCadastro::CreateRegister(TGrCadastro ARegister)
{
    using namespace TCadastro_;
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros")).AddBody(ARegister.ToJson());
    if (!req->Post())
        return ARegister;
    const QJsonObject o = req->JSONValue().toObject();
    // The reply is flat, with the registration and its root folder side by side. ARegister is a
    // copy, so if a missing field raises halfway, the caller's own object is not left half filled.
    ARegister.SetId(asInt(required(o, "cod_cad")));
    ARegister.SetOrigem(required(o, "origem_cad").toString());
    ARegister.SetTabela(required(o, "tabela_cad").toString());
    ARegister.SetSistema(required(o, "sistema_cad").toString());
    ARegister.MainFolder().SetId(asInt(required(o, "cod_pas")));
    ARegister.MainFolder().SetDescricao(required(o, "descr_pas").toString());
    return ARegister;
}

std::vector<TGrCadastro> TCadastro::InsertRegisterBatch(std::vector<TGrCadastro> ACadastros)
{
    QJsonArray body;
    for (const TGrCadastro& c : ACadastros)
        body.append(c.ToJson());
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/lote")).AddBody(body);
    if (!req->Post())
        return ACadastros;
    std::vector<TGrCadastro> result;
    // The result follows the reply and not the input: entries that are not objects are dropped, so
    // the two lists may differ in length.
    for (const QJsonValue& v : req->JSONValue().toArray())
        if (v.isObject())
            result.push_back(TGrCadastro::FromJson(v.toObject()));
    return result;
}

IResponseRef TCadastro::DeleteRegister(const QString& AIdRegister)
{
    IResponseRef resp = TResponse::New();
    TFileManagerRequest::New(resp)->Resource(QStringLiteral("cadastros/") + AIdRegister).Delete();
    return resp;
}

bool TCadastro::HasFiles(const QString& AIdRegister)
{
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + AIdRegister + QStringLiteral("/possuiarquivos"));
    if (!req->Get())
        return false;
    // Only a JSON true counts. A refused request and a missing field read as false too.
    return req->JSONValue().toObject().value(QLatin1String("possui_arquivos")).toBool();
}

IResponseRef TCadastro::MakeRelation(const std::vector<TGrCadastro>& ARegisters, qint64 AChildRegister)
{
    QJsonArray body;
    for (const TGrCadastro& c : ARegisters)
        body.append(c.ToJson());
    IResponseRef resp = TResponse::New();
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("cadastros/%1/relacionar").arg(AChildRegister))
        .AddBody(body)
        .Post();
    return resp;
}

bool TCadastro::RegisterExists(const QString& AIdRegister)
{
    // A blank id would leave only "cadastros/" as the path, which names no registration.
    if (AIdRegister.trimmed().isEmpty())
        return false;
    // Whatever makes the request fail, and not just an unknown id, is answered as false.
    return TFileManagerRequest::New()->Resource(QStringLiteral("cadastros/") + AIdRegister).Get();
}
