#pragma once
// The REST file browser. Without a window (console mode) only the data
// operations work; with one, the window comes from FileControlJanela.
#include "documents/filebrowser/IFileManager.h"
#include "documents/filebrowser/IFrmFileControl.h"

#include <QJsonObject>
#include <memory>

class TControllerFileManager;
class TDataSet;

class TFileManager : public IFileManager, public std::enable_shared_from_this<TFileManager> {
public:
    // With a window: raises when no window factory is registered.
    static IFileManagerRef New(bool AConsole);
    ~TFileManager() override;

    IFileManager& AddFilePermission(TFilePermission APermission) override;
    IFileManager& AddFolderPermission(TFolderPermission APermission) override;
    IFileManager& SetMaxFileSize(int AMegabytes) override;
    QString GetRegister() const override { return FRegister; }
    std::vector<TGrArquivo> GetFiles(const QString& AIdRegister) override;
    TGrCadastro CreateRegister(TGrCadastro ARegister) override;
    IFileManager& ClearPermissions() override;
    bool RegisterExists(const QString& AIdRegister) override;
    bool HasFiles(const QString& AIdRegister) override;
    bool Ping() override;
    TFileServerConnection GetConnection() override;
    QString GetNewFrameName() override;
    QString GetCurrentFolder() override;
    IFileManager& SetUploadWaitAll(bool AValue) override;
    IFileManager& SetUploadFileViewMode(TViewMode AViewMode) override;
    IResponseRef UploadFileItems(TFileUploadList& AList, bool AWaitAll) override;
    IResponseRef CompressFileItems(TFileUploadList& AList, bool AWaitAll) override;
    bool DeleteFileById(qint64 AFileId) override;
    IResponseRef UploadFiles(std::vector<TGrArquivo>& AFiles) override;
    IResponseRef UploadFile(TGrArquivo& AFile) override;
    QString GetMainFolderId(const QString& AFatherRegister) override;
    IResponseRef MakeRelation(const std::vector<TGrCadastro>& ARegisters, qint64 AChildRegister) override;
    std::vector<TGrCadastro> InsertRegisterBatch(std::vector<TGrCadastro> ARegisters) override;
    TGrArquivo NewFile(const QString& AFilePath, qint64 AFolderId) override;
    IResponseRef DeleteRegister(const QString& AIdRegister) override;
    QByteArray DownloadFile(bool AGerarLinkAssinatura, qint64 AFileId) override;
    TGrArquivo GetFile(qint64 AFileId) override;
    void DownloadFileView(const QString& AFileId) override;
    void RefreshFolder() override;
    void CreateFolder() override;
    void PreviousFolder() override;
    void Start(const QString& ARegisterId, const QString& AFolderId) override;
    void Start(TGrCadastro ARegister, const QString& AFatherRegister) override;
    void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath) override;

    // The data module of the window mode (null in console mode).
    TControllerFileManager* Controller() const { return FController.get(); }

private:
    explicit TFileManager(bool AConsole);
    void CriarJanela();
    IFrmFileControl& Janela() const;
    void ShowFileControl();
    bool Handle(IResponse& AResponse);
    void OpenFolder(const QString& AIdFolder, const QString& AFolderName);
    void LoadCurrentFolder();
    void ClearFileList();
    void LoadFolders(TDataSet& ATable);
    void LoadFiles(TDataSet& ATable);
    TGrArquivo FileFromDataSet(const TDataSet& ATable) const;
    void EditFolder(QJsonObject AFolderData, bool AOwns, TBooleanCallBack ACallBack);
    void DeleteFolder(const QString& AIdFolder, const QString& ARowName);
    void DeleteFile(const QString& AIdFile, const QString& ARowName);
    void EditFile(const TGrArquivo& AFile, TBooleanCallBack ACallBack);
    IResponseRef UploadFilesWithoutThread(TFileUploadList& AList);
    IResponseRef UploadFilesWithThread(TFileUploadList& AList);
    IResponseRef CompressFilesWithoutThread(const TFileUploadList& AItems);
    IResponseRef CompressFilesWithThread(const TFileUploadList& AItems);
    void StartTask(const QString& ARegisterId, const QString& AFolderId);
    void StartTask(TGrCadastro ARegister, const QString& AFatherRegister);
    qint64 UploadLimit() const;

    bool FConsole;
    // Set when the modal window has closed: its rows are gone.
    bool FJanelaFechada = false;
    std::unique_ptr<TControllerFileManager> FController;
    IFrmFileControlRef FFileControl;
    IPathControl* FPathControl = nullptr;
    int FFrameCount = 0;
    QString FRegister;
    TFilePermissions FFilePermissions;
    TFolderPermissions FFolderPermissions;
};
