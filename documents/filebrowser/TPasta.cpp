/*
 * Turns folder operations into requests to the file API, with a new request object for each call.
 * The methods that change something hand a response object to the request and return it, while the
 * reading ones work from the result of Get and the JSON received. MakeRelation combines both
 * kinds: it looks up the root folder, asks whether the relation exists, and posts only when
 * needed.
 */
#include "documents/filebrowser/TPasta.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "platform/base/Exception.h"

#include <QJsonArray>

namespace TPasta_ {

// Ids may come as JSON number or text, so 15 and "15" both give "15". Null, missing or any other
// kind gives an empty text, which GetMainFolderId passes on as "no folder".
QString idText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toInteger());
    return {};
}

// An absent field raises, so an unexpected reply is not mistaken for a denied right. A field that
// is present but null, not a text or not exactly "S" counts as false.
bool flag(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        throw Exception(QStringLiteral("A resposta do servidor de arquivos não tem o campo \"%1\".")
                            .arg(QLatin1String(key)));
    return v.toString() == QLatin1String("S");
}

} // namespace TPasta_

IResponseRef TPasta::DeleteFolder(const QString& AIdFolder)
{
    IResponseRef resp = TResponse::New();
    TFileManagerRequest::New(resp)->Resource(QStringLiteral("pastas/") + AIdFolder).Delete();
    return resp;
}

IResponseRef TPasta::EditFolder(const QJsonObject& AFolderData)
{
    IResponseRef resp = TResponse::New();
    // The verb's own result is dropped here; the caller gets only the response object.
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("pastas/") + TPasta_::idText(AFolderData.value(QLatin1String("cod_pas"))))
        .AddBody(AFolderData)
        .Put();
    return resp;
}

IResponseRef TPasta::MakeRelation(const QString& AFatherRegister, const QString& AFolderChild)
{
    IResponseRef resp = TResponse::New();
    // The root must be known first, because both the check and the body of the relation use its
    // id.
    const QString root = GetMainFolderId(AFatherRegister);
    if (root.isEmpty()) {
        resp->Error(QStringLiteral("Não foi possível encontrar a pasta pai!"), QString());
        return resp;
    }
    // When the folders are already related no request is given this response, and it returns as
    // New made it.
    if (!HasRelation(root, AFolderChild)) {
        const QJsonObject body{{QStringLiteral("pai_pas_rep"), root}, {QStringLiteral("filho_pas_rep"), AFolderChild}};
        TFileManagerRequest::New(resp)->Resource(QStringLiteral("relacionamentopastas")).AddBody(body).Post();
    }
    return resp;
}

TFolderPermissions TPasta::GetFolderPermisions(const QString& AFolderId)
{
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("pastas/") + AFolderId);
    TFolderPermissions p;
    // A refused request ends here with no permissions, before the field checks that can raise.
    if (!req->Get())
        return p;
    // A reply that is not an object becomes an empty one, so the first flag below raises.
    const QJsonObject o = req->JSONValue().toObject();
    if (TPasta_::flag(o, "alterar_pas"))
        p.Include(TFolderPermission::UPDATE);
    if (TPasta_::flag(o, "excluir_pas"))
        p.Include(TFolderPermission::DELETE);
    if (TPasta_::flag(o, "abrir_pas"))
        p.Include(TFolderPermission::OPEN);
    if (TPasta_::flag(o, "criar_pas"))
        p.Include(TFolderPermission::CREATE);
    if (TPasta_::flag(o, "upload_pas"))
        p.Include(TFolderPermission::UPLOAD);
    return p;
}

QString TPasta::GetMainFolderId(const QString& AFatherRegister)
{
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + AFatherRegister + QStringLiteral("/pastas"))
        .AddQueryParam(QStringLiteral("raiz"), QStringLiteral("S"));
    if (!req->Get())
        return {};
    // A reply that is not a list reads as an empty one and ends as "no root".
    const QJsonArray folders = req->JSONValue().toArray();
    if (folders.isEmpty())
        return {};
    // If several roots come back, the first one is used.
    return TPasta_::idText(folders.first().toObject().value(QLatin1String("cod_pas")));
}

bool TPasta::HasRelation(const QString& AFolderFather, const QString& AFolderChild)
{
    // The request's success is the answer; the body is not read. Both ids go into one arg call, so
    // a "%2" inside the first id would not be replaced by the second.
    return TFileManagerRequest::New()
        ->Resource(QStringLiteral("pastas/%1/relacionamentopastas/%2/possuirelacionamento").arg(AFolderFather, AFolderChild))
        .Get();
}
