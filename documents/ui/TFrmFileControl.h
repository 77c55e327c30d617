#pragma once
// The REST file browser's window: the folders and files of one registration
// on the listing page, and the queue of local files to send (file dialog or
// drop area) on the queue page. Everything that reaches the service goes to
// the callbacks of the browser; the browser fills the listing with rows.
// Closing the window frees it.
#include "controls/IBlockUI.h"
#include "core/ui/TForm.h"
#include "documents/filebrowser/IFrmFileControl.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class TFrameFileManagerBase;
class TFrameFileUpload;
class TFrmDragDropArea;
class TPathControl;

class TFrmFileControl : public TForm, public IFrmFileControl {
    Q_OBJECT
public:
    explicit TFrmFileControl(QWidget* parent = nullptr);
    ~TFrmFileControl() override;

    // ---- IFrmFileControl
    void SetPreviousFolder(std::function<void()> ACallBack) override { FPreviousFolder = std::move(ACallBack); }
    void SetCreateFolder(std::function<void()> ACallBack) override { FCreateFolder = std::move(ACallBack); }
    void SetRefreshFolder(std::function<void()> ACallBack) override { FRefreshFolder = std::move(ACallBack); }
    void SetGetNewFrameName(std::function<QString()> ACallBack) override { FGetNewFrameName = std::move(ACallBack); }
    void SetGetCurrentFolder(std::function<QString()> ACallBack) override { FGetCurrentFolder = std::move(ACallBack); }
    void SetUploadFiles(TUploadFilesCallBack ACallBack) override { FUploadFiles = std::move(ACallBack); }
    void SetCompressFiles(TCompressFilesCallBack ACallBack) override { FCompressFiles = std::move(ACallBack); }
    void SetFilePermissions(TFilePermissions APermissions) override { FFilePermissions = APermissions; }
    void SetCanRefresh(bool AValue) override { FCanRefresh = AValue; }
    void SetUploadFileViewMode(TViewMode AViewMode) override { FUploadFileViewMode = AViewMode; }
    void SetUploadWaitAll(bool AValue) override { FWaitAll = AValue; }
    void ShowModal() override;
    IPathControl& PathControl() override;
    void ClearFileList() override;
    void SetNovoArquivoVisible(bool AVisible) override;
    void SetNovaPastaVisible(bool AVisible) override;
    void AddFolderRow(QJsonObject AFolder, const QString& AName, int ATop, TOpenFolderCallBack AOnOpen,
                      TEditFolderCallBack AOnEdit, TDeleteFolderCallBack AOnDelete) override;
    void AddFileRow(const TGrArquivo& AFile, const QString& AName, int ATop, TDownloadFileCallBack AOnDownload,
                    TEditFileCallBack AOnEdit, TDeleteFileCallBack AOnDelete) override;
    void RemoveRow(const QString& AName) override;
    bool AskInput(const QString& ATitle, const QString& ADefaultText, QString& ADescription) override;
    bool Confirm(const QString& AText) override;
    bool HandleResponse(IResponse& AResponse) override;

    // The path control on lblCurrentPath and imgPreviousFolder; it may
    // outlive the window (its controls are watched).
    std::shared_ptr<TPathControl> SharedPathControl() const { return FPathControl; }

    // Queues the local file: one row in the queue box.
    void AddFileItem(const QString& APath);
    // The queue in the order queued.
    TFileUploadList& FilesList() { return FFilesList; }
    bool CanRefresh() const { return FCanRefresh; }
    bool UploadWaitAll() const { return FWaitAll; }
    TViewMode UploadFileViewMode() const { return FUploadFileViewMode; }
    TFilePermissions FilePermissions() const { return FFilePermissions; }
    // Where the file dialog starts next.
    QString FileDialogFolder() const { return FFileDialogFolder; }
    // The listing's rows from top to bottom.
    QList<TFrameFileManagerBase*> ListRows() const;
    // The queued rows from top to bottom.
    QList<TFrameFileUpload*> QueueRows() const;

    // ---- user actions (the controls call them)
    void btnUploadClick();
    void imgBackClick();
    void imgPreviousFolderClick();
    void btnNovaPastaClick();
    void btnAnexarClick();
    void btnEnviarClick();
    void btnComprimirClick();

    // ---- controls
    QStackedWidget* pgcFileControl;
    QWidget* tabLista;
    QWidget* tabUpload;

    QToolButton* imgPreviousFolder;
    QLabel* lblTitulo;
    QLabel* lblCurrentPath;
    QWidget* pnlHeader;
    QScrollArea* pnlFileList;
    QPushButton* btnNovaPasta;
    QPushButton* btnUpload;

    QToolButton* imgBack;
    QLabel* lblTitulo2;
    QLabel* lblCurrentPath2;
    QWidget* pnlDragDrop;
    TFrmDragDropArea* FDragDropArea;
    QScrollArea* pnlContentFiles;
    QLabel* lblNenhumArquivo;
    QPushButton* btnAnexar;
    QPushButton* btnComprimir;
    QPushButton* btnEnviar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void createListPage();
    void createQueuePage();
    void deleteUpload(IFrameFileUpload& ARow);
    void handle(const IResponseRef& AResponse);
    QVBoxLayout* listLayout() const;
    QVBoxLayout* queueLayout() const;

    TFileUploadList FFilesList;
    IBlockUIRef FBlockUI;
    bool FCanRefresh = false;
    TViewMode FUploadFileViewMode = TViewMode::LARGE;
    std::function<void()> FCreateFolder;
    std::function<void()> FPreviousFolder;
    std::function<void()> FRefreshFolder;
    std::function<QString()> FGetCurrentFolder;
    std::function<QString()> FGetNewFrameName;
    TUploadFilesCallBack FUploadFiles;
    TCompressFilesCallBack FCompressFiles;
    TFilePermissions FFilePermissions;
    bool FWaitAll = false;
    std::shared_ptr<TPathControl> FPathControl;
    QString FFileDialogFolder;
};
