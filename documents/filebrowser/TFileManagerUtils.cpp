#include "documents/filebrowser/TFileManagerUtils.h"

#include "controls/TResponse.h"
#include "documents/filebrowser/TFileManager.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

TGrCadastro TFileManagerUtils::GetNewRegister(const QString& AOrigem, const QString& ATabela,
                                              const QString& AMainFolderName)
{
    TGrCadastro c;
    c.SetOrigem(AOrigem);
    c.SetTabela(ATabela);
    c.SetSistema(QStringLiteral("KWIM"));
    c.MainFolder().SetDescricao(AMainFolderName);
    return c;
}

IFileManagerRef TFileManagerUtils::GetNew(int AMaxFileSize, bool AConsole)
{
    IFileManagerRef fm = TFileManager::New(AConsole);
    TPelunaroConfig& pelunaro = TPelunaroConfig::GetInstance();
    TFileManagerConfig& cfg = TFileManagerConfig::GetInstance();
    const QString api = pelunaro.PelunaroApiUrl();
    cfg.SetFileServerURL(api + QStringLiteral("/api/files"));
    cfg.SetAuthServerURL(api + QStringLiteral("/api/auth"));
    cfg.SetAccessToken(pelunaro.AccessToken());
    cfg.SetRefreshToken(pelunaro.RefreshToken());
    fm->SetMaxFileSize(AMaxFileSize);
    return fm;
}

QString TFileManagerUtils::GetNewIndex(const QString& ATableName, const QString& AIdOrigin, const QString& AFolderName)
{
    // A data operation: no window is needed for it.
    IFileManagerRef fm = GetNew(5, true);
    const TGrCadastro c = fm->CreateRegister(GetNewRegister(AIdOrigin, ATableName, AFolderName));
    return QString::number(c.Id());
}

QString TFileManagerUtils::GetMainFolder(const QString& AIdCadastro)
{
    return TFileManager::New(true)->GetMainFolderId(AIdCadastro);
}

IResponseRef TFileManagerUtils::Save(const QString& AIndice, TField& AField)
{
    IResponseRef resp = TResponse::New();
    if (AIndice.trimmed().isEmpty())
        return resp;
    TDataSet* ds = AField.DataSet();
    const TDataSetState st = ds ? ds->State() : TDataSetState::dsInactive;
    if (!ds || st == TDataSetState::dsEdit || st == TDataSetState::dsInsert) {
        AField.setAsString(AIndice);
        return resp;
    }
    struct Controls {
        TDataSet* d;
        ~Controls() { d->EnableControls(); }
    } guard{ds};
    ds->DisableControls();
    ds->Edit();
    AField.setAsString(AIndice);
    ds->Post();
    if (auto* cds = dynamic_cast<TClientDataSet*>(ds))
        cds->ApplyUpdates(-1);
    return resp;
}
