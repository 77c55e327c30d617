/*
 * Holds three in-memory tables (registration, folders, files) and fills them from the file server,
 * mostly by giving the table to the request as its adapter. The constructor defines the fields
 * first and then creates the datasets. The current row of mtCadastro is shared state:
 * GetMainFolder and CreateFolder read the registration id from it, so GetRegister or
 * CreateRegister has to come first. mtPastas is reused for the root folder, the sub-folders and a
 * newly created folder, so its rows are valid only until the next folder call. Results come back
 * as a response for the caller to check.
 */
#include "documents/filebrowser/TControllerFileManager.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TCadastro.h"
#include "documents/filebrowser/TArquivo.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TFileManagerRequest.h"
#include "documents/filebrowser/TServer.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetJson.h"

namespace TControllerFileManager_ {

constexpr qint64 kMegabyte = 1048577; // the service's MB

TField& add(TClientDataSet& t, const char* name, TFieldType type, int size = 0)
{
    return t.AddField(QLatin1String(name), type, size);
}

// Marks a field as the one that identifies its row; each of the three tables has one such field.
void key(TField& f)
{
    f.setProviderFlags(TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere | TProviderFlag::pfInKey);
}

} // namespace TControllerFileManager_

TControllerFileManager::TControllerFileManager()
{
    mtCadastro.setName(QStringLiteral("mtCadastro"));
    mtPastas.setName(QStringLiteral("mtPastas"));
    mtArquivos.setName(QStringLiteral("mtArquivos"));
    using namespace TControllerFileManager_;
    using T = TFieldType;

    key(add(mtCadastro, "COD_CAD", T::ftLargeint));
    add(mtCadastro, "ORIGEM_CAD", T::ftString, 150);
    add(mtCadastro, "TABELA_CAD", T::ftString, 150);
    add(mtCadastro, "SISTEMA_CAD", T::ftString, 150);
    add(mtCadastro, "LOGIN_INC_CAD", T::ftString, 30);
    add(mtCadastro, "DTA_INC_CAD", T::ftTimeStamp);
    add(mtCadastro, "LOGIN_ALT_CAD", T::ftString, 30);
    add(mtCadastro, "DTA_ALT_CAD", T::ftTimeStamp);
    // These two describe the root folder, not the registration itself, and so carry no provider
    // flags. CreateRegister fills them from MainFolder().
    add(mtCadastro, "COD_PAS", T::ftLargeint).setProviderFlags({});
    add(mtCadastro, "DESCR_PAS", T::ftString, 150).setProviderFlags({});

    key(add(mtPastas, "COD_PAS", T::ftLargeint));
    add(mtPastas, "DESCR_PAS", T::ftString, 150).setDisplayLabel(QStringLiteral("Descrição da Pasta"));
    add(mtPastas, "COD_CAD_PAS", T::ftLargeint).setDisplayLabel(QStringLiteral("Código do Cadastro"));
    // One-character fields; LoadFolder writes the texts of PermissaoSN into them, except for
    // RAIZ_PAS, which it leaves alone.
    for (const char* flag : {"RAIZ_PAS", "ALTERAR_PAS", "EXCLUIR_PAS", "ABRIR_PAS", "CRIAR_PAS", "UPLOAD_PAS"})
        add(mtPastas, flag, T::ftString, 1);
    add(mtPastas, "FILE_SIZE_PAS", T::ftInteger);
    add(mtPastas, "LOGIN_INC_PAS", T::ftString, 30);
    add(mtPastas, "DTA_INC_PAS", T::ftTimeStamp);
    add(mtPastas, "LOGIN_ALT_PAS", T::ftString, 30);
    add(mtPastas, "DTA_ALT_PAS", T::ftTimeStamp);
    mtPastas.AddIndex(QStringLiteral("idxCodPas"), QStringLiteral("COD_PAS"));

    key(add(mtArquivos, "COD_ARQ", T::ftLargeint));
    add(mtArquivos, "COD_PAS_ARQ", T::ftLargeint);
    add(mtArquivos, "CONTENT_TYPE_ARQ", T::ftString, 150);
    add(mtArquivos, "NOME_ARQ", T::ftString, 255);
    add(mtArquivos, "DESCRICAO_ARQ", T::ftString, 255);
    add(mtArquivos, "TAMANHO_ARQ", T::ftInteger);
    for (const char* flag : {"DOWNLOAD_ARQ", "ALTERAR_ARQ", "EXCLUIR_ARQ"})
        add(mtArquivos, flag, T::ftString, 1);
    add(mtArquivos, "LOGIN_INC_ARQ", T::ftString, 30);
    add(mtArquivos, "DTA_INC_ARQ", T::ftTimeStamp);
    add(mtArquivos, "LOGIN_ALT_ARQ", T::ftString, 30);
    add(mtArquivos, "DTA_ALT_ARQ", T::ftTimeStamp);

    // Comes after all fields have been added, because the datasets are created right after it.
    PrepararTabelas({&mtCadastro, &mtPastas, &mtArquivos});
    DataModuleCreate();
}

void TControllerFileManager::DataModuleCreate()
{
    // Tables that are already open are passed over, so their rows are kept.
    for (TClientDataSet* t : {&mtCadastro, &mtPastas, &mtArquivos})
        if (!t->Active())
            t->CreateDataSet();
}

IResponseRef TControllerFileManager::CreateRegister(TGrCadastro ARegister)
{
    IResponseRef resp = TResponse::New();
    try {
        auto req = TFileManagerRequest::New(resp);
        req->Resource(QStringLiteral("cadastros")).AddBody(ARegister.ToJson());
        if (req->Post()) {
            // The row is built from the reply and not from ARegister, because the ids come from
            // the service. After Post it is the current row, which is where GetMainFolder looks
            // for COD_CAD.
            const TGrCadastro created = TGrCadastro::FromJson(req->JSONValue().toObject());
            mtCadastro.Append();
            mtCadastro.FieldByName(QStringLiteral("COD_CAD")).setAsLargeInt(created.Id());
            mtCadastro.FieldByName(QStringLiteral("ORIGEM_CAD")).setAsString(created.Origem());
            mtCadastro.FieldByName(QStringLiteral("TABELA_CAD")).setAsString(created.Tabela());
            mtCadastro.FieldByName(QStringLiteral("SISTEMA_CAD")).setAsString(created.Sistema());
            mtCadastro.FieldByName(QStringLiteral("COD_PAS")).setAsLargeInt(created.MainFolder().Id());
            mtCadastro.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(created.MainFolder().Descricao());
            mtCadastro.Post();
        }
    } catch (const Exception& e) {
        // An error between Append and Post leaves the table in insert state; the half-filled row
        // is dropped before the error is reported.
        if (mtCadastro.State() == TDataSetState::dsInsert)
            mtCadastro.Cancel();
        resp->Error(e.Message(), QString());
    }
    return resp;
}

IResponseRef TControllerFileManager::CreateFolder(const QString& AFatherFolder, const QString& AFolderName,
                                                  TFolderPermissions APermisions)
{
    IResponseRef resp = TResponse::New();
    // The new folder belongs to the registration loaded last, so mtCadastro must have a current
    // row here.
    const Variant cadastro = mtCadastro.FieldByName(QStringLiteral("COD_CAD")).Value();
    // Starts from an empty table, so that the folder being created is the one row to send, and the
    // caller does not list the earlier sub-folders a second time.
    mtPastas.Close();
    mtPastas.CreateDataSet();
    mtPastas.Append();
    mtPastas.FieldByName(QStringLiteral("COD_CAD_PAS")).setValue(cadastro);
    // Has to stay between Append and Post, as LoadFolder writes into the row being edited.
    LoadFolder(AFolderName, APermisions);
    mtPastas.Post();
    // The parent folder goes in the path and the new row in the body. The same table is then the
    // adapter for the reply, so the caller can read the created folder from it.
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("pastas/") + AFatherFolder)
        .AddBody(TDataSetJson::RegistroParaJson(mtPastas))
        .DataSetAdapter(&mtPastas)
        .Post();
    return resp;
}

IResponseRef TControllerFileManager::GetRegister(const QString& ACodigo)
{
    IResponseRef resp = TResponse::New();
    TFileManagerRequest::New(resp)->Resource(QStringLiteral("cadastros/") + ACodigo).DataSetAdapter(&mtCadastro).Get();
    return resp;
}

IResponseRef TControllerFileManager::GetMainFolder()
{
    IResponseRef resp = TResponse::New();
    // Asks for the folders of the current registration with raiz=S, which narrows the answer to
    // the root. The caller takes the id from the first row of mtPastas.
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("cadastros/") + mtCadastro.FieldByName(QStringLiteral("COD_CAD")).AsString()
                   + QStringLiteral("/pastas"))
        .AddQueryParam(QStringLiteral("raiz"), QStringLiteral("S"))
        .DataSetAdapter(&mtPastas)
        .Get(true);
    return resp;
}

IResponseRef TControllerFileManager::GetSubFolders(const QString& AIdFolder)
{
    IResponseRef resp = TResponse::New();
    // Emptied before the setting is tested: with sub-folders switched off, the caller must find no
    // rows rather than the root folder or the folders shown before.
    mtPastas.EmptyDataSet();
    if (!TFileManagerConfig::GetInstance().ShowSubPastas())
        return resp;
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("pastas/") + AIdFolder + QStringLiteral("/subpastas"))
        .DataSetAdapter(&mtPastas)
        .Get(true);
    return resp;
}

IResponseRef TControllerFileManager::GetFiles(const QString& AIdFolder)
{
    IResponseRef resp = TResponse::New();
    // The rows land in mtArquivos, where DownloadFile later looks up the name and description of
    // the file to open.
    TFileManagerRequest::New(resp)
        ->Resource(QStringLiteral("pastas/") + AIdFolder + QStringLiteral("/arquivos"))
        .DataSetAdapter(&mtArquivos)
        .Get(true);
    return resp;
}

// Sets the name, the size limit and five permissions of the row. It neither opens nor posts the
// row, so both are up to the caller, and COD_CAD_PAS has to be set there as well.
void TControllerFileManager::LoadFolder(const QString& AFolderName, TFolderPermissions APermisions)
{
    using P = TFolderPermission;
    const qint64 limit = TServer::GetInstance()->Arquivo().GetMaxFileSize();
    mtPastas.FieldByName(QStringLiteral("DESCR_PAS")).setAsString(AFolderName);
    mtPastas.FieldByName(QStringLiteral("FILE_SIZE_PAS")).setAsInteger(int(limit / TControllerFileManager_::kMegabyte));
    mtPastas.FieldByName(QStringLiteral("ALTERAR_PAS")).setAsString(APermisions.PermissaoSN(P::UPDATE));
    mtPastas.FieldByName(QStringLiteral("EXCLUIR_PAS")).setAsString(APermisions.PermissaoSN(P::DELETE));
    mtPastas.FieldByName(QStringLiteral("ABRIR_PAS")).setAsString(APermisions.PermissaoSN(P::OPEN));
    mtPastas.FieldByName(QStringLiteral("CRIAR_PAS")).setAsString(APermisions.PermissaoSN(P::CREATE));
    mtPastas.FieldByName(QStringLiteral("UPLOAD_PAS")).setAsString(APermisions.PermissaoSN(P::UPLOAD));
}

IResponseRef TControllerFileManager::DownloadFile(const QString& AIdFile)
{
    IResponseRef resp = TResponse::New();
    try {
        // Works only on files of the list loaded last, since name and description are taken from
        // mtArquivos. An id that is not found there leads to no download and an untouched
        // response. Locate also moves the current row of the table.
        if (mtArquivos.Locate(QStringLiteral("COD_ARQ"), Variant(AIdFile.toLongLong()))) {
            TGrArquivo file(mtArquivos.FieldByName(QStringLiteral("NOME_ARQ")).AsString(),
                            mtArquivos.FieldByName(QStringLiteral("COD_ARQ")).AsLargeInt());
            file.SetDescricao(mtArquivos.FieldByName(QStringLiteral("DESCRICAO_ARQ")).AsString());
            // The blank path makes TArquivo save the file in its temporary folder and open it.
            TServer::GetInstance()->Arquivo().DownloadFile(file, QString());
        }
    } catch (const Exception& e) {
        // TArquivo raises on a refused download; the error is turned into a response here, as with
        // the other requests.
        resp->Error(e.Message(), QString());
    }
    return resp;
}
