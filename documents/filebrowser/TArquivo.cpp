/*
 * Moves files between the local disk and the file server: downloads, uploads, PDF compression,
 * edits and deletions. The synchronous methods work in the calling thread. The forms that take an
 * IFrameFileUpload go through RunItemTask, which copies the item's record, runs the synchronous
 * overload in a background task and hands the copy to the callback. Copies opened for viewing and
 * compressed copies share one temporary folder, created on first need and removed with the object.
 * m_lock guards that folder, the size limit, the compression counter and the list of viewed
 * copies, since tasks and the GUI thread can use them at the same time.
 */
#include "documents/filebrowser/TArquivo.h"

#include "controls/TResponse.h"
#include "controls/TWait.h"
#include "documents/filebrowser/IFrameFileUpload.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "documents/filebrowser/TFunctions.h"
#include "platform/base/Exception.h"
#include "platform/os/IShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace TArquivo_ {

QString joinServer(const QString& AResource)
{
    QString url = TFileManagerConfig::GetInstance().FileServerURL();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + AResource;
}

// The message of a refused download or compression.
QString replyError(const THttpResposta& r)
{
    // A JSON body may be a list or a single object. [{"error":"a"},{"error":"b"}] gives both
    // messages on separate lines. An empty list, or an object without error text, falls through to
    // the HTTP status text, and a blank status text to "Erro HTTP 500" or the like.
    if (r.TipoMidia() == "application/json") {
        const QByteArray body = r.Corpo.trimmed();
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        if (doc.isArray()) {
            QStringList errors;
            for (const QJsonValue& v : doc.array())
                errors << v.toObject().value(QLatin1String("error")).toString();
            if (!errors.isEmpty())
                return errors.join(QStringLiteral("\r\n"));
        }
        const QString error = doc.object().value(QLatin1String("error")).toString();
        if (!error.isEmpty())
            return error;
    }
    const QString status = QString::fromUtf8(r.TextoStatus).trimmed();
    return status.isEmpty() ? QStringLiteral("Erro HTTP %1").arg(r.Status) : status;
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

// The extension with its dot. The folder part is cut off first, so that a dot in a folder name
// does not count: "v1.2/leiame" gives an empty text, "a.tar.gz" gives ".gz".
QString extensionOf(const QString& AName)
{
    QString name = AName;
    const int sep = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(sep + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// A name from the service only names the file, never its folder.
QString plainFileName(QString AName)
{
    AName.replace(QLatin1Char('/'), QLatin1Char('_'));
    AName.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // One replace can leave a new pair behind, hence the loop: "a...b" becomes "a..b" and then
    // "a.b". Each pass shortens the text, so the loop ends.
    while (AName.contains(QLatin1String("..")))
        AName.replace(QLatin1String(".."), QLatin1String("."));
    for (QChar& c : AName)
        if (c.unicode() < 0x20)
            c = QLatin1Char('_');
    AName = AName.trimmed();
    // What is left may be nothing, or a dot that means the folder itself; a fixed name then takes
    // its place.
    if (AName.isEmpty() || AName == QLatin1String("."))
        AName = QStringLiteral("arquivo");
    return AName;
}

void writeFile(const QString& APath, const QByteArray& ABytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed or short
    // write leaves an existing target as it was.
    QSaveFile f(APath);
    if (!f.open(QIODevice::WriteOnly) || f.write(ABytes) != ABytes.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(APath, f.errorString()));
}

} // namespace TArquivo_

TArquivo::TArquivo() = default;

TArquivo::~TArquivo()
{
    // A copy viewed twice is listed twice; the second removal fails and the result is ignored.
    // Compressed copies are not listed here: they go with FTempDir, which deletes its folder when
    // the members are destroyed.
    for (const QString& f : std::as_const(FTempFiles))
        QFile::remove(f);
}

QString TArquivo::DownloadURL(const QString& AFileId, bool AGerarLinkAssinatura)
{
    QString url = TArquivo_::joinServer(QStringLiteral("arquivos/") + AFileId + QStringLiteral("/download"));
    if (AGerarLinkAssinatura)
        url += QStringLiteral("?gerar_link_assinatura=S");
    return url;
}

// Creates the folder on the first call and gives the same one afterwards. It takes m_lock, which
// is not recursive, so a caller must not hold that lock.
QString TArquivo::PrivateFolder()
{
    QMutexLocker l(&m_lock);
    if (!FTempDir) {
        FTempDir = std::make_unique<QTemporaryDir>(TFunctions::GetTempDirectory() + QStringLiteral("arquivos_XXXXXX"));
        if (!FTempDir->isValid()) {
            // The text is read before reset() destroys the object that holds it. With the pointer
            // empty again, the next call makes a new attempt instead of using an invalid folder.
            const QString error = FTempDir->errorString();
            FTempDir.reset();
            throw Exception(QStringLiteral("Não foi possível criar a pasta temporária: %1").arg(error));
        }
    }
    return FTempDir->path();
}

bool TArquivo::DeleteFileById(qint64 AFileId)
{
    IResponseRef resp = TResponse::New();
    const bool ok = TFileManagerRequest::New(resp)->Resource(QStringLiteral("arquivos/%1").arg(AFileId)).Delete();
    return ok && resp->IsSuccess();
}

QByteArray TArquivo::DownloadFile(bool AGerarLinkAssinatura, qint64 AFileId)
{
    THttpRequisicao req = TFunctions::GetNewHTTPRequest();
    req.Metodo = "GET";
    req.Url = DownloadURL(QString::number(AFileId), AGerarLinkAssinatura);
    const THttpResposta resp = Http_Enviar(req);
    // An error page is not the file.
    if (!TArquivo_::isSuccess(resp.Status))
        throw Exception(TArquivo_::replyError(resp));
    return resp.Corpo;
}

void TArquivo::DownloadFile(const TGrArquivo& AFile, const QString& ADownloadPath)
{
    const bool viewing = ADownloadPath.trimmed().isEmpty();
    const QString folder = viewing ? PrivateFolder() : ADownloadPath;
    // The description "Nota 12/3" with the stored name "x.pdf" gives the local name "Nota
    // 12_3.pdf".
    QString name = AFile.Descricao();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name += TArquivo_::extensionOf(AFile.Nome());
    const QString target = QDir(folder).filePath(TArquivo_::plainFileName(name));
    // The bytes are fetched before writeFile is entered, so a refused download raises without
    // touching the target. A folder given by the caller must already exist, as nothing here
    // creates it.
    TArquivo_::writeFile(target, DownloadFile(false, AFile.Id()));
    if (viewing) {
        {
            // The inner block releases the lock before the shell is asked to open the file.
            QMutexLocker l(&m_lock);
            FTempFiles.append(target);
        }
        Shell().Abre(target);
    }
}

void TArquivo::DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath)
{
    // The first file that fails raises and ends the loop; the ones saved before it stay on disk.
    for (const TGrArquivo& f : GetFiles(AIdRegister))
        DownloadFile(f, ADownloadPath);
}

// The argument is a file id, as the "arquivos/" path shows, and not the id of a registration as in
// GetFiles.
TGrArquivo TArquivo::GetFile(const QString& AIdRegister)
{
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("arquivos/") + AIdRegister);
    if (!req->Get())
        return TGrArquivo();
    return TGrArquivo::FromJson(req->JSONValue().toObject());
}

std::vector<TGrArquivo> TArquivo::GetFiles(const QString& AIdRegister)
{
    auto req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + AIdRegister + QStringLiteral("/arquivos"));
    std::vector<TGrArquivo> files;
    if (!req->Get())
        return files;
    for (const QJsonValue& v : req->JSONValue().toArray())
        if (v.isObject())
            files.push_back(TGrArquivo::FromJson(v.toObject()));
    return files;
}

qint64 TArquivo::GetMaxFileSize() const
{
    QMutexLocker l(&m_lock);
    return FMaxFileSize;
}

void TArquivo::SetMaxFileSize(qint64 AValue)
{
    QMutexLocker l(&m_lock);
    FMaxFileSize = AValue;
}

IResponseRef TArquivo::UploadFile(TGrArquivo& AFile, IResponseRef AResponse)
{
    // Checked before any request, so that a file over the limit is never sent. A file of exactly
    // the limit passes.
    const qint64 limit = GetMaxFileSize();
    if (limit > 0 && limit < AFile.Tamanho()) {
        AResponse->Error(QStringLiteral("O tamanho máximo permitido é de ") + TFunctions::FormatFileSize(limit), QString());
        return AResponse;
    }
    auto req = TFileManagerRequest::New(AResponse);
    req->Clear().Resource(QStringLiteral("arquivos")).AddFile(AFile.Path()).AddBody(AFile.ToJson());
    if (req->Post()) {
        try {
            // The service may send the id as text or as a number: "57" and 57 both become 57.
            // Without the field the model keeps the id it had.
            const QJsonValue id = req->JSONValue().toObject().value(QLatin1String("cod_arq"));
            if (!id.isUndefined())
                AFile.SetId(id.isString() ? id.toString().toLongLong() : id.toInteger());
        } catch (const Exception&) {
            // Accepted without a reply body: the id stays unknown.
        }
    }
    return AResponse;
}

IResponseRef TArquivo::CompressFile(TGrArquivo& AFile, IResponseRef AResponse)
{
    // Refusals, a reply that is not a PDF and local write errors are all raised as Exception
    // inside this block and end up in AResponse through the one handler below.
    try {
        THttpRequisicao req = TFunctions::GetNewHTTPRequest();
        req.Metodo = "POST";
        req.Url = TArquivo_::joinServer(QStringLiteral("arquivos/pdf/compress"));
        THttpParte file;
        file.Nome = "file";
        file.Caminho = AFile.Path();
        file.NomeArquivo = QFileInfo(AFile.Path()).fileName().toUtf8();
        file.ContentType = TFunctions::GetFileMIMEType(AFile.Path()).toUtf8();
        file.EhArquivo = true;
        req.Partes = {file};
        const THttpResposta resp = Http_Enviar(req);
        // The model keeps its own file unless a PDF came back.
        if (!TArquivo_::isSuccess(resp.Status) || !resp.Corpo.startsWith("%PDF"))
            throw Exception(TArquivo_::isSuccess(resp.Status)
                                ? QStringLiteral("O servidor de arquivos não devolveu um PDF comprimido.")
                                : TArquivo_::replyError(resp));
        QString target;
        {
            // Fetched before the lock is taken: PrivateFolder locks m_lock itself and would
            // deadlock if called under it.
            const QString folder = PrivateFolder();
            QMutexLocker l(&m_lock);
            ++FCompressCount;
            // Opening the temporary file reserves a unique name, such as "1_aBcDeF_compressed.pdf"
            // for the first compression. Auto-removal is off so that the reserved file outlives
            // tmp, and writeFile then replaces it with the real content.
            QTemporaryFile tmp(QDir(folder).filePath(QStringLiteral("%1_XXXXXX_compressed.pdf").arg(FCompressCount)));
            tmp.setAutoRemove(false);
            if (!tmp.open())
                throw Exception(QStringLiteral("Não foi possível criar o arquivo comprimido: %1").arg(tmp.errorString()));
            target = tmp.fileName();
        }
        // The model is changed only after the write has succeeded; a failure there leaves its path
        // and size alone.
        TArquivo_::writeFile(target, resp.Corpo);
        AFile.SetPath(target);
        AFile.SetTamanho(int(resp.Corpo.size()));
    } catch (const Exception& e) {
        AResponse->Error(e.Message(), QString());
    }
    return AResponse;
}

void TArquivo::RunItemTask(IFrameFileUpload& AFileItem, TPasso APasso, TUploadCallBack ACallBack)
{
    // The record is copied only when the item is ready. The task works on that copy, so the item's
    // own record is not touched from the background.
    AFileItem.WaitReady();
    auto file = std::make_shared<TGrArquivo>(AFileItem.GetFile());
    IResponseRef resp = TResponse::New();
    IFrameFileUpload* item = &AFileItem;
    // Keeps this object, and with it the temporary folder, alive while the step runs; the steps
    // themselves capture a bare this. The object must be owned by a shared_ptr.
    std::shared_ptr<TArquivo> self = shared_from_this();
    TWait::Create(QString())
        .SetShowScreen(false)
        .SetMainProcess([self, file, resp, passo = std::move(APasso)] {
            // An error in the step becomes a failed response, so the callback still gets its
            // answer.
            try {
                passo(*file, resp);
            } catch (const std::exception& e) {
                resp->Error(QString::fromUtf8(e.what()), QString());
            }
        })
        .SetFinallyProcess([file, resp, item, cb = std::move(ACallBack)] {
            if (cb)
                cb(*item, *file, resp);
        })
        .Start();
}

void TArquivo::UploadFile(IFrameFileUpload& AFileItem, TUploadCallBack ACallBack)
{
    // The two-argument call inside the lambda picks the synchronous overload, not this one.
    RunItemTask(
        AFileItem, [this](TGrArquivo& f, IResponseRef r) { UploadFile(f, std::move(r)); }, std::move(ACallBack));
}

void TArquivo::CompressFile(IFrameFileUpload& AFileItem, TUploadCallBack ACallBack)
{
    RunItemTask(
        AFileItem, [this](TGrArquivo& f, IResponseRef r) { CompressFile(f, std::move(r)); }, std::move(ACallBack));
}

IResponseRef TArquivo::UploadFiles(std::vector<TGrArquivo>& AFiles)
{
    IResponseRef resp = TResponse::New();
    // A refused file does not stop the loop, and accepted files get their ids written into the
    // caller's vector.
    for (TGrArquivo& f : AFiles)
        UploadFile(f, resp);
    return resp;
}

void TArquivo::DeleteFiles(const QString& AIdFile, TResponseCallBack ACallBack)
{
    IResponseRef resp = TResponse::New();
    TWait::Create(QString())
        .SetShowScreen(false)
        .SetMainProcess([resp, AIdFile] {
            TFileManagerRequest::New(resp)->Resource(QStringLiteral("arquivos/") + AIdFile).Delete();
        })
        .SetFinallyProcess([resp, cb = std::move(ACallBack)] {
            if (cb)
                cb(resp);
        })
        .Start();
}

void TArquivo::EditFile(const TGrArquivo& AFile, TResponseCallBack ACallBack)
{
    IResponseRef resp = TResponse::New();
    // The record is copied into the task because the caller's reference may be gone by the time it
    // runs.
    TWait::Create(QString())
        .SetShowScreen(false)
        .SetMainProcess([resp, file = AFile] {
            TFileManagerRequest::New(resp)
                ->Resource(QStringLiteral("arquivos/%1").arg(file.Id()))
                .AddBody(file.ToJson())
                .Put();
        })
        .SetFinallyProcess([resp, cb = std::move(ACallBack)] {
            if (cb)
                cb(resp);
        })
        .Start();
}

QStringList TArquivo::TempFiles() const
{
    QMutexLocker l(&m_lock);
    return FTempFiles;
}
