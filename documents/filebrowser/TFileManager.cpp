/*
 * Ties the file browser window to the server operations, or offers the data operations alone in
 * console mode. Data operations pass straight on to the objects held by TServer; window operations
 * first go through Janela(), which raises when there is no window. Opening starts a background
 * task that loads the registration, finds the folder and calls OpenFolder, while ShowFileControl
 * shows the modal window. From then on OpenFolder and PreviousFolder move the path control, and
 * LoadCurrentFolder redraws the rows from its current folder. Callbacks hold the manager weakly,
 * and late answers of background file tasks are dropped once FJanelaFechada is set.
 */
#include "documents/filebrowser/TFileManager.h"

#include "controls/DialogKit.h"
#include "controls/TResponse.h"
#include "controls/TWait.h"
#include "documents/filebrowser/FileControlJanela.h"
#include "documents/filebrowser/TArquivo.h"
#include "documents/filebrowser/TCadastro.h"
#include "documents/filebrowser/TControllerFileManager.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "documents/filebrowser/TFunctions.h"
#include "documents/filebrowser/TPasta.h"
#include "documents/filebrowser/TServer.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetJson.h"

#include <QFileInfo>

namespace TFileManager_ {

constexpr qint64 kMegabyte = 1048577; // the service's MB
// Caption of the first breadcrumb entry, also when Start is given a particular folder.
const QString kArquivos = QStringLiteral("Arquivos");

// A window callback must not let an error into the event loop.
template <class F>
void guarded(F&& work)
{
    // Exception is caught first so that it is shown as it is; other standard errors are wrapped to
    // fit ShowException.
    try {
        work();
    } catch (const Exception& e) {
        DialogKit::ShowException(e);
    } catch (const std::exception& e) {
        DialogKit::ShowException(Exception(QString::fromUtf8(e.what())));
    }
}

// The counterpart of guarded for callbacks that must return a response: the error travels back as
// a failed response instead of a dialog.
template <class F>
IResponseRef guardedResponse(F&& work)
{
    try {
        return work();
    } catch (const Exception& e) {
        IResponseRef r = TResponse::New();
        r->Error(e.Message(), QString());
        return r;
    } catch (const std::exception& e) {
        IResponseRef r = TResponse::New();
        r->Error(QString::fromUtf8(e.what()), QString());
        return r;
    }
}

// The id of the first row, or an empty text when the table is closed or has no rows. It leaves the
// table on that first row, and StartTask relies on this when it reads COD_CAD_PAS next.
QString folderIdOf(TDataSet& t)
{
    if (!t.Active() || t.IsEmpty())
        return {};
    t.First();
    return t.FieldByName(QStringLiteral("COD_PAS")).AsString().trimmed();
}

bool isPdf(IFrameFileUpload& item)
{
    // The record's extension decides, and the local path is used only when that is blank. Matching
    // by content accepts the text with or without its dot and in any case: ".PDF" and "pdf" both
    // pass.
    QString ext = item.GetFile().Extension();
    if (ext.trimmed().isEmpty())
        ext = QFileInfo(item.GetFile().Path()).suffix();
    return ext.toLower().contains(QLatin1String("pdf"));
}

} // namespace TFileManager_

IFileManagerRef TFileManager::New(bool AConsole)
{
    // The window is created after the shared_ptr exists, because CriarJanela needs
    // weak_from_this(), which would still be empty inside the constructor.
    std::shared_ptr<TFileManager> fm(new TFileManager(AConsole));
    if (!AConsole)
        fm->CriarJanela();
    return fm;
}

// Both permission sets start full. To grant just a few, call ClearPermissions first and then add
// them.
TFileManager::TFileManager(bool AConsole)
    : FConsole(AConsole)
    , FFilePermissions(TFilePermissions::All())
    , FFolderPermissions(TFolderPermissions::All())
{
}

TFileManager::~TFileManager()
{
    // FPathControl points into the window, so it is cleared before the window is released. The
    // server objects go last.
    FController.reset();
    FPathControl = nullptr;
    FFileControl.reset();
    TServer::Liberar();
}

void TFileManager::CriarJanela()
{
    using TFileManager_::guarded;
    // The manager owns the window and the window keeps these callbacks, so a strong reference here
    // would form a cycle and neither would be destroyed.
    std::weak_ptr<TFileManager> weak = weak_from_this();
    // The lambda uses a local variable by reference, so it has to finish before this method
    // returns.
    DialogKit::RunOnMainThread([&] {
        IFrmFileControlRef janela = FileControlJanela::Criar();
        FPathControl = &janela->PathControl();
        janela->SetPreviousFolder([weak] {
            if (auto s = weak.lock())
                guarded([&] { s->PreviousFolder(); });
        });
        janela->SetCreateFolder([weak] {
            if (auto s = weak.lock())
                guarded([&] { s->CreateFolder(); });
        });
        janela->SetRefreshFolder([weak] {
            if (auto s = weak.lock())
                guarded([&] { s->RefreshFolder(); });
        });
        janela->SetGetNewFrameName([weak] {
            // With the manager gone, the callbacks that return a value answer with an empty text
            // or a fresh response.
            auto s = weak.lock();
            return s ? s->GetNewFrameName() : QString();
        });
        janela->SetGetCurrentFolder([weak] {
            auto s = weak.lock();
            return s ? s->GetCurrentFolder() : QString();
        });
        janela->SetUploadFiles([weak](TFileUploadList& AList, bool AWaitAll) {
            auto s = weak.lock();
            return TFileManager_::guardedResponse(
                [&] { return s ? s->UploadFileItems(AList, AWaitAll) : TResponse::New(); });
        });
        janela->SetCompressFiles([weak](TFileUploadList& AList, bool AWaitAll) {
            auto s = weak.lock();
            return TFileManager_::guardedResponse(
                [&] { return s ? s->CompressFileItems(AList, AWaitAll) : TResponse::New(); });
        });
        // The path control's address was taken above, as janela is empty after the move. The
        // window object itself stays where it is, so the pointer remains valid.
        FFileControl = std::move(janela);
        FController = std::make_unique<TControllerFileManager>();
    });
}

// The gate for window operations. Some methods call it and ignore the result, just to raise a
// clear error before FPathControl or FController is used, since both are null in console mode.
IFrmFileControl& TFileManager::Janela() const
{
    if (FConsole || !FFileControl)
        throw Exception(QStringLiteral("Operação disponível apenas no navegador de arquivos com janela."));
    return *FFileControl;
}

bool TFileManager::Handle(IResponse& AResponse)
{
    // True lets the caller go on with the data of the response; callers stop or skip that step on
    // false.
    return Janela().HandleResponse(AResponse);
}

qint64 TFileManager::UploadLimit() const
{
    return TServer::GetInstance()->Arquivo().GetMaxFileSize();
}

// ---------------------------------------------------------------- data operations

IFileManager& TFileManager::AddFilePermission(TFilePermission APermission)
{
    FFilePermissions.Include(APermission);
    return *this;
}

IFileManager& TFileManager::AddFolderPermission(TFolderPermission APermission)
{
    FFolderPermissions.Include(APermission);
    return *this;
}

IFileManager& TFileManager::SetMaxFileSize(int AMegabytes)
{
    // The limit is kept in the TArquivo held by TServer, not in this manager, and UploadFile
    // checks it there. The value is widened before the product, because 3000 megabytes in bytes
    // would overflow an int.
    TServer::GetInstance()->Arquivo().SetMaxFileSize(qint64(AMegabytes) * TFileManager_::kMegabyte);
    return *this;
}

std::vector<TGrArquivo> TFileManager::GetFiles(const QString& AIdRegister)
{
    return TServer::GetInstance()->Arquivo().GetFiles(AIdRegister);
}

TGrCadastro TFileManager::CreateRegister(TGrCadastro ARegister)
{
    return TServer::GetInstance()->Cadastro().CreateRegister(std::move(ARegister));
}

IFileManager& TFileManager::ClearPermissions()
{
    FFilePermissions.Clear();
    FFolderPermissions.Clear();
    return *this;
}

bool TFileManager::RegisterExists(const QString& AIdRegister)
{
    return TServer::GetInstance()->Cadastro().RegisterExists(AIdRegister);
}

bool TFileManager::HasFiles(const QString& AIdRegister)
{
    return TServer::GetInstance()->Cadastro().HasFiles(AIdRegister);
}

bool TFileManager::Ping()
{
    // A refused request and any raised error both count as no answer, so callers need no handler.
    try {
        return TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get();
    } catch (...) {
        return false;
    }
}

TFileServerConnection TFileManager::GetConnection()
{
    TFileServerConnection c;
    try {
        auto req = TFileManagerRequest::New();
        req->Resource(QStringLiteral("configuracoes/conexao"));
        if (!req->Get())
            return c;
        const QJsonObject o = req->JSONValue().toObject();
        // Going through a variant accepts text as well as numbers: a port of 1234 or "1234" gives
        // "1234".
        c.Server = o.value(QLatin1String("server")).toVariant().toString();
        c.Port = o.value(QLatin1String("port")).toVariant().toString();
        c.Database = o.value(QLatin1String("database")).toVariant().toString();
    } catch (...) {
        // Returns a fresh value, so that a failure halfway does not hand out a partly filled
        // connection.
        return {};
    }
    return c;
}

bool TFileManager::DeleteFileById(qint64 AFileId)
{
    return TServer::GetInstance()->Arquivo().DeleteFileById(AFileId);
}

IResponseRef TFileManager::UploadFiles(std::vector<TGrArquivo>& AFiles)
{
    return TServer::GetInstance()->Arquivo().UploadFiles(AFiles);
}

IResponseRef TFileManager::UploadFile(TGrArquivo& AFile)
{
    // An accepted upload writes the new id into the caller's AFile.
    return TServer::GetInstance()->Arquivo().UploadFile(AFile, TResponse::New());
}

QString TFileManager::GetMainFolderId(const QString& AFatherRegister)
{
    return TServer::GetInstance()->Pasta().GetMainFolderId(AFatherRegister);
}

IResponseRef TFileManager::MakeRelation(const std::vector<TGrCadastro>& ARegisters, qint64 AChildRegister)
{
    return TServer::GetInstance()->Cadastro().MakeRelation(ARegisters, AChildRegister);
}

std::vector<TGrCadastro> TFileManager::InsertRegisterBatch(std::vector<TGrCadastro> ARegisters)
{
    return TServer::GetInstance()->Cadastro().InsertRegisterBatch(std::move(ARegisters));
}

TGrArquivo TFileManager::NewFile(const QString& AFilePath, qint64 AFolderId)
{
    const QString name = QFileInfo(AFilePath).fileName();
    // Describes a local file for a later upload; the id is left unset, as the service assigns it.
    // Path is where the upload reads the bytes, and Tamanho is what UploadFile compares with the
    // limit.
    TGrArquivo f;
    f.SetIdPasta(AFolderId);
    f.SetContentType(TFunctions::GetFileMIMEType(AFilePath));
    f.SetNome(name);
    f.SetDescricao(name);
    f.SetTamanho(int(TFunctions::GetFileSize(AFilePath)));
    f.SetPath(AFilePath);
    return f;
}

IResponseRef TFileManager::DeleteRegister(const QString& AIdRegister)
{
    return TServer::GetInstance()->Cadastro().DeleteRegister(AIdRegister);
}

QByteArray TFileManager::DownloadFile(bool AGerarLinkAssinatura, qint64 AFileId)
{
    return TServer::GetInstance()->Arquivo().DownloadFile(AGerarLinkAssinatura, AFileId);
}

TGrArquivo TFileManager::GetFile(qint64 AFileId)
{
    return TServer::GetInstance()->Arquivo().GetFile(QString::number(AFileId));
}

void TFileManager::DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath)
{
    // With a blank path each file is opened for viewing instead of being saved to a chosen folder.
    TServer::GetInstance()->Arquivo().DownloadFiles(AIdRegister, ADownloadPath);
}

// ---------------------------------------------------------------- window operations

QString TFileManager::GetNewFrameName()
{
    Janela();
    // The counter is not reset when the list is cleared, so a name is not used twice by one
    // manager. RemoveRow finds a row by such a name, and an answer that arrives after a refresh
    // cannot hit a newer row.
    ++FFrameCount;
    return QStringLiteral("Frame_%1").arg(FFrameCount);
}

QString TFileManager::GetCurrentFolder()
{
    Janela();
    return FPathControl->GetCurrentFolderId();
}

IFileManager& TFileManager::SetUploadWaitAll(bool AValue)
{
    Janela().SetUploadWaitAll(AValue);
    return *this;
}

IFileManager& TFileManager::SetUploadFileViewMode(TViewMode AViewMode)
{
    Janela().SetUploadFileViewMode(AViewMode);
    return *this;
}

void TFileManager::ShowFileControl()
{
    // The permissions are handed over just before showing, so changes made with AddFilePermission
    // or ClearPermissions must come earlier.
    Janela().SetFilePermissions(FFilePermissions);
    Janela().ShowModal();
    // Reached only when the modal window has been closed. Background file tasks still running then
    // find the flag set and leave the window and its items alone.
    FJanelaFechada = true;
}

void TFileManager::Start(const QString& ARegisterId, const QString& AFolderId)
{
    // Raises in console mode before a task is started or FRegister is changed.
    Janela();
    FRegister = ARegisterId;
    std::shared_ptr<TFileManager> self = shared_from_this();
    // Started before the window is shown, because ShowModal does not return until it closes. The
    // strong reference keeps the manager alive while the task runs.
    TWait::Create(QStringLiteral("Aguarde..."))
        .SetMainProcess([self, ARegisterId, AFolderId] { self->StartTask(ARegisterId, AFolderId); })
        .Start();
    ShowFileControl();
}

void TFileManager::StartTask(const QString& ARegisterId, const QString& AFolderId)
{
    // Must come first: GetMainFolder takes the registration id from the row loaded here.
    if (!Handle(*FController->GetRegister(ARegisterId)))
        return;
    // A given folder is opened directly and the root is not looked up.
    if (!AFolderId.trimmed().isEmpty()) {
        OpenFolder(AFolderId, TFileManager_::kArquivos);
        return;
    }
    if (!Handle(*FController->GetMainFolder()))
        return;
    const QString root = TFileManager_::folderIdOf(FController->mtPastas);
    if (root.isEmpty())
        throw Exception(QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro ") + ARegisterId);
    OpenFolder(root, TFileManager_::kArquivos);
}

void TFileManager::Start(TGrCadastro ARegister, const QString& AFatherRegister)
{
    Janela();
    std::shared_ptr<TFileManager> self = shared_from_this();
    TWait::Create(QStringLiteral("Aguarde..."))
        .SetMainProcess([self, reg = std::move(ARegister), AFatherRegister]() mutable {
            self->StartTask(std::move(reg), AFatherRegister);
        })
        .Start();
    ShowFileControl();
}

void TFileManager::StartTask(TGrCadastro ARegister, const QString& AFatherRegister)
{
    using P = TFolderPermission;
    // The folder permissions and the size limit are written into the root folder before the
    // registration is sent, so the service receives them with it. The reference points into
    // ARegister and must not be used after the move below.
    TGrPasta& root = ARegister.MainFolder();
    root.SetAlterar(FFolderPermissions.PermissaoSN(P::UPDATE));
    root.SetExcluir(FFolderPermissions.PermissaoSN(P::DELETE));
    root.SetAbrir(FFolderPermissions.PermissaoSN(P::OPEN));
    root.SetCriar(FFolderPermissions.PermissaoSN(P::CREATE));
    root.SetUpload(FFolderPermissions.PermissaoSN(P::UPLOAD));
    root.SetMaxFileSize(int(UploadLimit() / TFileManager_::kMegabyte));
    if (!Handle(*FController->CreateRegister(std::move(ARegister))))
        return;
    // Uses the row that CreateRegister has just added to mtCadastro.
    if (!Handle(*FController->GetMainFolder()))
        return;
    TClientDataSet& pastas = FController->mtPastas;
    const QString folder = TFileManager_::folderIdOf(pastas);
    if (folder.isEmpty())
        throw Exception(QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro ")
                        + FController->mtCadastro.FieldByName(QStringLiteral("COD_CAD")).AsString());
    // Read from the first folder row, where folderIdOf left the table.
    if (FRegister.trimmed().isEmpty())
        FRegister = pastas.FieldByName(QStringLiteral("COD_CAD_PAS")).AsString();
    // Without a father registration no relation is requested. A refused relation ends the start
    // here, before any folder is opened.
    if (!AFatherRegister.trimmed().isEmpty()
        && !Handle(*TServer::GetInstance()->Pasta().MakeRelation(AFatherRegister, folder)))
        return;
    OpenFolder(folder, TFileManager_::kArquivos);
}

void TFileManager::OpenFolder(const QString& AIdFolder, const QString& AFolderName)
{
    // Called from the start task as well as from row clicks, so the work is moved to the main
    // thread. Next comes first because LoadCurrentFolder asks the path control which folder to
    // show.
    DialogKit::RunOnMainThread([&] {
        FPathControl->Next(AIdFolder, AFolderName);
        LoadCurrentFolder();
    });
}

void TFileManager::RefreshFolder()
{
    Janela();
    LoadCurrentFolder();
}

void TFileManager::PreviousFolder()
{
    Janela();
    // At the first folder Previous() is false and the list stays as it is, without new requests.
    if (FPathControl->Previous())
        LoadCurrentFolder();
}

void TFileManager::ClearFileList()
{
    Janela().ClearFileList();
}

void TFileManager::LoadCurrentFolder()
{
    using P = TFolderPermission;
    // Cleared first, so that a refused request leaves an empty list and not the rows of another
    // folder.
    ClearFileList();
    const QString current = FPathControl->GetCurrentFolderId();
    // The buttons follow the rights of the folder being shown, not the FFolderPermissions given to
    // new folders. Creating a folder also needs the ShowNovaPasta setting.
    const TFolderPermissions rights = TServer::GetInstance()->Pasta().GetFolderPermisions(current);
    Janela().SetNovoArquivoVisible(rights.Contains(P::UPLOAD));
    Janela().SetNovaPastaVisible(rights.Contains(P::CREATE) && TFileManagerConfig::GetInstance().ShowNovaPasta());
    // The two lists are independent: if the sub-folders are refused, the files are still
    // requested. Folders are added before files.
    if (Handle(*FController->GetSubFolders(current)))
        LoadFolders(FController->mtPastas);
    if (Handle(*FController->GetFiles(current)))
        LoadFiles(FController->mtArquivos);
}

void TFileManager::LoadFolders(TDataSet& ATable)
{
    using TFileManager_::guarded;
    if (!ATable.Active() || ATable.IsEmpty())
        return;
    std::weak_ptr<TFileManager> weak = weak_from_this();
    for (ATable.First(); !ATable.Eof(); ATable.Next()) {
        // Rows are placed 30 units apart by record number, so record 3 gets 90.
        const int top = ATable.RecNo() * 30;
        Janela().AddFolderRow(
            TDataSetJson::RegistroParaJson(ATable), GetNewFrameName(), top,
            [weak](const QString& AId, const QString& AName) {
                if (auto s = weak.lock())
                    guarded([&] { s->OpenFolder(AId, AName); });
            },
            [weak](QJsonObject AData, bool AOwns, TBooleanCallBack ADone) {
                auto s = weak.lock();
                if (!s)
                    return;
                // Makes sure that ADone gets an answer even if EditFolder raises before calling
                // back. The flag is set before ADone runs, so an error inside ADone does not lead
                // to a second call.
                bool called = false;
                guarded([&] {
                    // The flag is captured by reference, which works because EditFolder calls back
                    // before it returns. If it were made asynchronous, the flag would be gone by
                    // then.
                    s->EditFolder(std::move(AData), AOwns, [&, ADone](bool ok) {
                        called = true;
                        if (ADone)
                            ADone(ok);
                    });
                });
                if (!called && ADone)
                    ADone(false);
            },
            [weak](const QString& AId, const QString& ARow) {
                if (auto s = weak.lock())
                    guarded([&] { s->DeleteFolder(AId, ARow); });
            });
    }
}

// Builds the model from the current row. Path stays unset, as the row describes a file on the
// server and not a local one.
TGrArquivo TFileManager::FileFromDataSet(const TDataSet& ATable) const
{
    auto text = [&](const char* name) { return ATable.FieldByName(QLatin1String(name)).AsString(); };
    TGrArquivo f;
    f.SetId(ATable.FieldByName(QStringLiteral("COD_ARQ")).AsLargeInt());
    f.SetIdPasta(ATable.FieldByName(QStringLiteral("COD_PAS_ARQ")).AsLargeInt());
    f.SetContentType(text("CONTENT_TYPE_ARQ"));
    f.SetNome(text("NOME_ARQ"));
    f.SetDescricao(text("DESCRICAO_ARQ"));
    f.SetTamanho(ATable.FieldByName(QStringLiteral("TAMANHO_ARQ")).AsInteger());
    f.SetDownload(text("DOWNLOAD_ARQ"));
    f.SetAlterar(text("ALTERAR_ARQ"));
    f.SetExcluir(text("EXCLUIR_ARQ"));
    f.SetDataInclusao(ATable.FieldByName(QStringLiteral("DTA_INC_ARQ")).AsDateTime());
    return f;
}

void TFileManager::LoadFiles(TDataSet& ATable)
{
    using TFileManager_::guarded;
    if (!ATable.Active() || ATable.IsEmpty())
        return;
    const QString current = FPathControl->GetCurrentFolderId();
    std::weak_ptr<TFileManager> weak = weak_from_this();
    for (ATable.First(); !ATable.Eof(); ATable.Next()) {
        // Rows that belong to another folder are skipped, so the table may hold more than is
        // shown. Ids are compared as text.
        if (ATable.FieldByName(QStringLiteral("COD_PAS_ARQ")).AsString() != current)
            continue;
        const int top = ATable.RecNo() * 30;
        Janela().AddFileRow(
            FileFromDataSet(ATable), GetNewFrameName(), top,
            [weak](const QString& AId) {
                if (auto s = weak.lock())
                    guarded([&] { s->DownloadFileView(AId); });
            },
            [weak](const TGrArquivo& AFile, TBooleanCallBack ADone) {
                auto s = weak.lock();
                if (!s)
                    return;
                // Unlike the folder case, EditFile only starts a task and ADone is answered later.
                // The flag tells whether the start succeeded; ADone(false) is sent from here only
                // when it raised.
                bool started = false;
                guarded([&] {
                    s->EditFile(AFile, ADone);
                    started = true;
                });
                if (!started && ADone)
                    ADone(false);
            },
            [weak](const QString& AId, const QString& ARow) {
                if (auto s = weak.lock())
                    guarded([&] { s->DeleteFile(AId, ARow); });
            });
    }
}

void TFileManager::CreateFolder()
{
    QString name;
    // Cancelling the question and entering a blank name both end here without a request.
    if (!Janela().AskInput(QStringLiteral("Informações da Pasta"), QString(), name) || name.trimmed().isEmpty())
        return;
    // CreateFolder reloads mtPastas for the new folder, so its row can be added without redrawing
    // the list. The new folder gets the manager's own permissions, not those of its parent.
    if (Handle(*FController->CreateFolder(FPathControl->GetCurrentFolderId(), name, FFolderPermissions)))
        LoadFolders(FController->mtPastas);
}

void TFileManager::DeleteFolder(const QString& AIdFolder, const QString& ARowName)
{
    if (!Janela().Confirm(QStringLiteral("Deseja realmente excluir essa pasta?\r\n\r\n"
                                         "Ao excluir todos os arquivos contidos nela serão excluídos também!")))
        return;
    // The row goes only after the service has accepted the deletion.
    if (Handle(*TServer::GetInstance()->Pasta().DeleteFolder(AIdFolder)))
        Janela().RemoveRow(ARowName);
}

void TFileManager::EditFolder(QJsonObject AFolderData, bool /*AOwns*/, TBooleanCallBack ACallBack)
{
    // Runs to the end before returning, and the callback is called within it; the row callback in
    // LoadFolders depends on that.
    const bool ok = Handle(*TServer::GetInstance()->Pasta().EditFolder(AFolderData));
    if (ACallBack)
        ACallBack(ok);
}

void TFileManager::DeleteFile(const QString& AIdFile, const QString& ARowName)
{
    std::weak_ptr<TFileManager> weak = weak_from_this();
    TServer::GetInstance()->Arquivo().DeleteFiles(AIdFile, [weak, ARowName](IResponseRef AResponse) {
        // The answer arrives after this method has returned, when the manager may be gone or the
        // window closed; the row is then left alone.
        auto s = weak.lock();
        if (!s || s->FJanelaFechada)
            return;
        TFileManager_::guarded([&] {
            if (s->Handle(*AResponse))
                s->Janela().RemoveRow(ARowName);
        });
    });
}

void TFileManager::EditFile(const TGrArquivo& AFile, TBooleanCallBack ACallBack)
{
    std::weak_ptr<TFileManager> weak = weak_from_this();
    TServer::GetInstance()->Arquivo().EditFile(AFile, [weak, ACallBack](IResponseRef AResponse) {
        auto s = weak.lock();
        if (!s || s->FJanelaFechada)
            return;
        // Stays false if Handle raises, so the row still gets a negative answer.
        bool ok = false;
        TFileManager_::guarded([&] { ok = s->Handle(*AResponse); });
        if (ACallBack)
            ACallBack(ok);
    });
}

void TFileManager::DownloadFileView(const QString& AFileId)
{
    Janela();
    // A strong reference, unlike in the row callbacks: the task uses FController, which must live
    // until the download is over.
    std::shared_ptr<TFileManager> self = shared_from_this();
    TWait::Create(QStringLiteral("Baixando o arquivo!"))
        .SetMainProcess([self, AFileId] { self->Handle(*self->FController->DownloadFile(AFileId)); })
        .Start();
}

// ---------------------------------------------------------------- uploads and compressions

IResponseRef TFileManager::UploadFileItems(TFileUploadList& AList, bool AWaitAll)
{
    Janela();
    if (AList.isEmpty()) {
        IResponseRef resp = TResponse::New();
        resp->Error(QStringLiteral("Não existe nenhum anexo para enviar"), QString());
        return resp;
    }
    // With AWaitAll the files are sent one after another and the response lists the failures.
    // Otherwise the call returns at once and each item reports its own result.
    return AWaitAll ? UploadFilesWithoutThread(AList) : UploadFilesWithThread(AList);
}

IResponseRef TFileManager::UploadFilesWithoutThread(TFileUploadList& AList)
{
    IResponseRef result = TResponse::New();
    TArquivo& arquivo = TServer::GetInstance()->Arquivo();
    // Loops over a copy of the list, so a row that leaves the queue meanwhile does not disturb the
    // iteration.
    for (IFrameFileUpload* item : TFileUploadList(AList)) {
        item->WaitReady();
        // Each item gets its own response, so one failure is not taken for the next item's. The
        // failures are gathered in result under the name of their file. The item's own record is
        // passed, so it receives the new id.
        IResponseRef resp = arquivo.UploadFile(item->GetFile(), TResponse::New());
        if (resp->IsSuccess())
            Janela().SetCanRefresh(true);
        else
            result->Error(QStringLiteral("O arquivo %s não foi enviado. Motivo: %s"), nullptr,
                          {item->FileNameLabel(), resp->GetMensagem()});
    }
    DialogKit::RunOnMainThread([&] {
        // Empties the queue, failed items included. DeleteFile may take the row out of AList by
        // itself: from [A, B] it can leave [B], and B must not be dropped unhandled. If A is still
        // first, it is removed here so that the loop moves on. After DeleteFile the pointer is
        // only compared, not followed.
        while (!AList.isEmpty()) {
            IFrameFileUpload* first = AList.first();
            first->DeleteFile();
            if (!AList.isEmpty() && AList.first() == first)
                AList.removeFirst(); // the row did not leave the queue by itself
        }
    });
    return result;
}

IResponseRef TFileManager::UploadFilesWithThread(TFileUploadList& AList)
{
    // A shared reference keeps TArquivo alive while the tasks are being started; each task then
    // holds its own.
    std::shared_ptr<TArquivo> arquivo = TServer::GetInstance()->ArquivoRef();
    std::weak_ptr<TFileManager> weak = weak_from_this();
    for (IFrameFileUpload* item : TFileUploadList(AList)) {
        item->StartUpload();
        arquivo->UploadFile(*item, [weak](IFrameFileUpload& AItem, const TGrArquivo& AFile, IResponseRef AResponse) {
            auto s = weak.lock();
            // Tested before AItem is touched, because the item may not outlive the window.
            if (!s || s->FJanelaFechada)
                return;
            // The task worked on a copy; this gives the new id back to the item.
            AItem.GetFile() = AFile;
            AItem.EndUpload(AResponse->IsSuccess());
            if (AResponse->IsFailure())
                AItem.SetErrorText(AResponse->GetMensagem());
            else
                s->Janela().SetCanRefresh(true);
        });
    }
    // Says only that the uploads were started; their failures appear later on the items.
    return TResponse::New();
}

IResponseRef TFileManager::CompressFileItems(TFileUploadList& AList, bool AWaitAll)
{
    Janela();
    if (AList.isEmpty()) {
        IResponseRef resp = TResponse::New();
        resp->Error(QStringLiteral("Não existe nenhum anexo para comprimir"), QString());
        return resp;
    }
    // A separate list, so that AList keeps its items: compression leaves the queue as it is, while
    // the waiting upload empties it.
    TFileUploadList items;
    for (IFrameFileUpload* item : AList) {
        if (item->IsCompressed())
            continue;
        // The record must be complete before isPdf reads the extension or path from it.
        item->WaitReady();
        if (TFileManager_::isPdf(*item))
            items.append(item);
    }
    // Having no PDF left to compress is not an error, unlike an empty queue.
    if (items.isEmpty())
        return TResponse::New();
    return AWaitAll ? CompressFilesWithoutThread(items) : CompressFilesWithThread(items);
}

IResponseRef TFileManager::CompressFilesWithoutThread(const TFileUploadList& AItems)
{
    IResponseRef result = TResponse::New();
    TArquivo& arquivo = TServer::GetInstance()->Arquivo();
    for (IFrameFileUpload* item : AItems) {
        // On success the item's record points to the compressed copy, so a later upload sends that
        // one. On failure it keeps its own file and the loop goes on.
        IResponseRef resp = arquivo.CompressFile(item->GetFile(), TResponse::New());
        if (resp->IsSuccess())
            Janela().SetCanRefresh(true);
        else
            result->Error(QStringLiteral("O arquivo %s não foi comprimido. Motivo: %s"), nullptr,
                          {item->FileNameLabel(), resp->GetMensagem()});
    }
    return result;
}

IResponseRef TFileManager::CompressFilesWithThread(const TFileUploadList& AItems)
{
    std::shared_ptr<TArquivo> arquivo = TServer::GetInstance()->ArquivoRef();
    std::weak_ptr<TFileManager> weak = weak_from_this();
    for (IFrameFileUpload* item : AItems) {
        item->StartUpload();
        arquivo->CompressFile(*item, [weak](IFrameFileUpload& AItem, const TGrArquivo& AFile, IResponseRef AResponse) {
            auto s = weak.lock();
            if (!s || s->FJanelaFechada)
                return;
            // Gives the path and size of the compressed copy back to the item, so that a later
            // upload uses them.
            AItem.GetFile() = AFile;
            AItem.EndUpload(false);
            AItem.SetCompressed(true);
            // After a failure AFile still has its former size, so the text shows that one.
            AItem.SetSizeText(TFunctions::FormatFileSize(AFile.Tamanho()));
            if (AResponse->IsFailure())
                AItem.SetErrorText(AResponse->GetMensagem());
            else
                s->Janela().SetCanRefresh(true);
        });
    }
    return TResponse::New();
}
