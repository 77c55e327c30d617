#pragma once
// The file operations of the browser on the file API. The task forms run on
// the shared pool and call back on the GUI thread.
#include "controls/IResponse.h"
#include "documents/filebrowser/TGrArquivo.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IFrameFileUpload;
class QTemporaryDir;

// AFile: the item's record as the task left it (the callback gives it back
// to the item while the item still exists).
using TUploadCallBack = std::function<void(IFrameFileUpload& AItem, const TGrArquivo& AFile, IResponseRef AResponse)>;
using TResponseCallBack = std::function<void(IResponseRef AResponse)>;

class TArquivo : public std::enable_shared_from_this<TArquivo> {
public:
    TArquivo();
    // Removes the local copies opened for viewing.
    ~TArquivo();
    TArquivo(const TArquivo&) = delete;
    TArquivo& operator=(const TArquivo&) = delete;

    bool DeleteFileById(qint64 AFileId);
    // Saves the file in ADownloadPath, or, when it is blank, in the browser's
    // own temporary folder and opens it there. The local name comes from the
    // description and the stored name's extension, reduced to a plain file
    // name. Raises when the service refuses.
    void DownloadFile(const TGrArquivo& AFile, const QString& ADownloadPath);
    // The stored bytes; raises when the service refuses.
    QByteArray DownloadFile(bool AGerarLinkAssinatura, qint64 AFileId);
    void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath);
    // Default model when the service refuses.
    TGrArquivo GetFile(const QString& AIdRegister);
    // Empty when the service refuses.
    std::vector<TGrArquivo> GetFiles(const QString& AIdRegister);
    // Bytes; 0 or less: no limit.
    qint64 GetMaxFileSize() const;
    void SetMaxFileSize(qint64 AValue);

    // On success the model's Id is the new file's.
    IResponseRef UploadFile(TGrArquivo& AFile, IResponseRef AResponse);
    // On success the model's Path and Tamanho are the compressed copy's; on
    // failure the model is unchanged and the reason is in the response.
    IResponseRef CompressFile(TGrArquivo& AFile, IResponseRef AResponse);
    // Task forms (GUI thread): a copy of the item's record (complete first)
    // is sent in a pool task; ACallBack then runs on the GUI thread.
    void UploadFile(IFrameFileUpload& AFileItem, TUploadCallBack ACallBack);
    void CompressFile(IFrameFileUpload& AFileItem, TUploadCallBack ACallBack);
    // Failures of all files collect in the one response.
    IResponseRef UploadFiles(std::vector<TGrArquivo>& AFiles);
    void DeleteFiles(const QString& AIdFile, TResponseCallBack ACallBack);
    void EditFile(const TGrArquivo& AFile, TResponseCallBack ACallBack);

    // The local copies opened for viewing.
    QStringList TempFiles() const;

private:
    static QString DownloadURL(const QString& AFileId, bool AGerarLinkAssinatura);
    using TPasso = std::function<void(TGrArquivo&, IResponseRef)>;
    void RunItemTask(IFrameFileUpload& AFileItem, TPasso APasso, TUploadCallBack ACallBack);
    QString PrivateFolder();

    mutable QMutex m_lock;
    qint64 FMaxFileSize = 0;
    QStringList FTempFiles;
    std::unique_ptr<QTemporaryDir> FTempDir;
    int FCompressCount = 0;
};
