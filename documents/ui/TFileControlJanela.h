#pragma once
// The browser's hold on its window: the window frees itself when it
// closes, the browser may live on. Once the window has gone its calls do
// nothing, and the questions answer false.
#include "documents/filebrowser/IFrmFileControl.h"

#include <QPointer>

class TFrmFileControl;
class TPathControl;

class TFileControlJanela : public IFrmFileControl {
public:
    explicit TFileControlJanela(TFrmFileControl* AJanela);

    TFrmFileControl* Janela() const { return FJanela.data(); }

    void SetPreviousFolder(std::function<void()> ACallBack) override;
    void SetCreateFolder(std::function<void()> ACallBack) override;
    void SetRefreshFolder(std::function<void()> ACallBack) override;
    void SetGetNewFrameName(std::function<QString()> ACallBack) override;
    void SetGetCurrentFolder(std::function<QString()> ACallBack) override;
    void SetUploadFiles(TUploadFilesCallBack ACallBack) override;
    void SetCompressFiles(TCompressFilesCallBack ACallBack) override;
    void SetFilePermissions(TFilePermissions APermissions) override;
    void SetCanRefresh(bool AValue) override;
    void SetUploadFileViewMode(TViewMode AViewMode) override;
    void SetUploadWaitAll(bool AValue) override;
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

private:
    QPointer<TFrmFileControl> FJanela;
    // Outlives the window: the browser asks it for the current folder.
    std::shared_ptr<TPathControl> FPathControl;
};
