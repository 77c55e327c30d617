#pragma once
// What the REST file browser asks of its window. The window (documents_ui)
// implements it; tests use a recorder. Every call comes on the GUI thread
// except HandleResponse, which may come from a pool thread (the window shows
// the message on the GUI thread and waits).
//
// Once the real window has closed, its calls do nothing; HandleResponse,
// Confirm and AskInput then answer false.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/IFrameFileUpload.h"
#include "documents/filebrowser/IPathControl.h"

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>

class IResponse;

class IFrmFileControl {
public:
    virtual ~IFrmFileControl() = default;

    // The seven callbacks, set right after the window is created.
    virtual void SetPreviousFolder(std::function<void()> ACallBack) = 0;
    virtual void SetCreateFolder(std::function<void()> ACallBack) = 0;
    virtual void SetRefreshFolder(std::function<void()> ACallBack) = 0;
    virtual void SetGetNewFrameName(std::function<QString()> ACallBack) = 0;
    virtual void SetGetCurrentFolder(std::function<QString()> ACallBack) = 0;
    virtual void SetUploadFiles(TUploadFilesCallBack ACallBack) = 0;
    virtual void SetCompressFiles(TCompressFilesCallBack ACallBack) = 0;

    // Rights given to newly queued files.
    virtual void SetFilePermissions(TFilePermissions APermissions) = 0;
    // The listing is refreshed when the user returns from the queue page.
    virtual void SetCanRefresh(bool AValue) = 0;
    virtual void SetUploadFileViewMode(TViewMode AViewMode) = 0;
    virtual void SetUploadWaitAll(bool AValue) = 0;

    // Shows the window modally; returns when it has closed.
    virtual void ShowModal() = 0;
    virtual IPathControl& PathControl() = 0;

    // The listing: removes every row.
    virtual void ClearFileList() = 0;
    virtual void SetNovoArquivoVisible(bool AVisible) = 0;
    virtual void SetNovaPastaVisible(bool AVisible) = 0;
    // A folder row filled from the folder object (the row keeps it), named
    // AName and placed at ATop pixels in the list.
    virtual void AddFolderRow(QJsonObject AFolder, const QString& AName, int ATop, TOpenFolderCallBack AOnOpen,
                              TEditFolderCallBack AOnEdit, TDeleteFolderCallBack AOnDelete) = 0;
    // A file row filled from the record (the row keeps it).
    virtual void AddFileRow(const TGrArquivo& AFile, const QString& AName, int ATop, TDownloadFileCallBack AOnDownload,
                            TEditFileCallBack AOnEdit, TDeleteFileCallBack AOnDelete) = 0;
    // Removes the listing row of that name (no row of that name: nothing).
    virtual void RemoveRow(const QString& AName) = 0;

    // The one-line input dialog: ADescription receives the text whatever the
    // user did; true only for "Salvar" with a text that is not blank.
    virtual bool AskInput(const QString& ATitle, const QString& ADefaultText, QString& ADescription) = 0;
    virtual bool Confirm(const QString& AText) = 0;
    // The response handler of the window: shows the response's message; true
    // for a success.
    virtual bool HandleResponse(IResponse& AResponse) = 0;
};

using IFrmFileControlRef = std::shared_ptr<IFrmFileControl>;
