#pragma once
// The REST file browser: the folders and files of one registration of the
// file API, with or without its window. Operations that return IFileManager&
// return the same object.
#include "controls/IResponse.h"
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/TFileServerConnection.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/filebrowser/TGrCadastro.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class IFileManager {
public:
    virtual ~IFileManager() = default;

    virtual IFileManager& AddFilePermission(TFilePermission APermission) = 0;
    virtual IFileManager& AddFolderPermission(TFolderPermission APermission) = 0;
    // The upload limit := AMegabytes x 1,048,577 bytes (the service's MB).
    virtual IFileManager& SetMaxFileSize(int AMegabytes) = 0;
    virtual QString GetRegister() const = 0;
    virtual std::vector<TGrArquivo> GetFiles(const QString& AIdRegister) = 0;
    virtual TGrCadastro CreateRegister(TGrCadastro ARegister) = 0;
    virtual IFileManager& ClearPermissions() = 0;
    virtual bool RegisterExists(const QString& AIdRegister) = 0;
    virtual bool HasFiles(const QString& AIdRegister) = 0;
    virtual bool Ping() = 0;
    virtual TFileServerConnection GetConnection() = 0;
    // Window mode only from here to SetUploadFileViewMode.
    virtual QString GetNewFrameName() = 0;
    virtual QString GetCurrentFolder() = 0;
    virtual IFileManager& SetUploadWaitAll(bool AValue) = 0;
    virtual IFileManager& SetUploadFileViewMode(TViewMode AViewMode) = 0;
    virtual IResponseRef UploadFileItems(TFileUploadList& AList, bool AWaitAll) = 0;
    virtual IResponseRef CompressFileItems(TFileUploadList& AList, bool AWaitAll) = 0;
    virtual bool DeleteFileById(qint64 AFileId) = 0;
    virtual IResponseRef UploadFiles(std::vector<TGrArquivo>& AFiles) = 0;
    virtual IResponseRef UploadFile(TGrArquivo& AFile) = 0;
    virtual QString GetMainFolderId(const QString& AFatherRegister) = 0;
    virtual IResponseRef MakeRelation(const std::vector<TGrCadastro>& ARegisters, qint64 AChildRegister) = 0;
    virtual std::vector<TGrCadastro> InsertRegisterBatch(std::vector<TGrCadastro> ARegisters) = 0;
    // A model of a local file for folder AFolderId.
    virtual TGrArquivo NewFile(const QString& AFilePath, qint64 AFolderId) = 0;
    virtual IResponseRef DeleteRegister(const QString& AIdRegister) = 0;
    virtual QByteArray DownloadFile(bool AGerarLinkAssinatura, qint64 AFileId) = 0;
    virtual TGrArquivo GetFile(qint64 AFileId) = 0;
    // Window mode only from here to Start.
    virtual void DownloadFileView(const QString& AFileId) = 0;
    virtual void RefreshFolder() = 0;
    virtual void CreateFolder() = 0;
    virtual void PreviousFolder() = 0;
    virtual void Start(const QString& ARegisterId, const QString& AFolderId) = 0;
    virtual void Start(TGrCadastro ARegister, const QString& AFatherRegister) = 0;
    virtual void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath) = 0;
};

using IFileManagerRef = std::shared_ptr<IFileManager>;
