#pragma once
// A file queued on the browser's queue page, waiting to be sent or
// compressed: type picture, name (without its extension) with the pencil,
// size, red error text, spinner, cross and the tick of a sent file. Its
// record is filled on a pool task; everything that reads the record waits
// for that first.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/IFrameFileUpload.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/ui/TFrameFileManagerBase.h"

#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;

class TFrameFileUpload : public TFrameFileManagerBase, public IFrameFileUpload {
    Q_OBJECT
public:
    // AOwnerBox: the queue's box (the row is added to its layout).
    explicit TFrameFileUpload(QWidget* AOwnerBox);
    ~TFrameFileUpload() override;

    // Shows the file (compact layout for SMALL) and starts filling the
    // record. Raises Exception when the file cannot be read.
    void LoadFileData(const QString& AFilePath, const QString& AIdFolder, TViewMode AViewMode,
                      TFilePermissions APermisions);
    void SetDeleteFile(TDeleteUploadCallBack ACallBack) { FDeleteFile = std::move(ACallBack); }
    // The folder id as a 64-bit number, 0 when the text is not one.
    void SetFolderId(const QString& AIdFolder);
    TViewMode ViewMode() const { return FViewMode; }
    QString FilePath() const { return FFilePath; }

    // ---- IFrameFileUpload
    TGrArquivo& GetFile() override;
    bool IsReady() const override;
    void WaitReady() override;
    void StartUpload() override;
    void EndUpload(bool ASend) override;
    void DeleteFile() override;
    bool IsCompressed() const override { return FFileCompressed; }
    void SetCompressed(bool AValue) override { FFileCompressed = AValue; }
    void SetErrorText(const QString& AText) override;
    void SetSizeText(const QString& AText) override;
    QString FileNameLabel() const override;

    // ---- user actions (the controls call them)
    void NameClick() override;
    void DeleteClick();

    QLabel* imgTipo;
    QLabel* lblNome;
    QToolButton* imgEditar;
    QLabel* lblTamanho;
    QLabel* lblErro;
    QProgressBar* pbEnviando;
    QToolButton* imgExcluir;
    QToolButton* imgEnviado;

protected:
    QString EditTitle() const override;
    QString EditDefault() override;
    void AcceptName(const QString& ADefault, const QString& AAnswer) override;

private:
    class TFilling;
    void layoutLarge();
    void layoutSmall();

    std::unique_ptr<TGrArquivo> FFile;
    std::shared_ptr<TFilling> FFilling;
    TDeleteUploadCallBack FDeleteFile;
    TViewMode FViewMode = TViewMode::LARGE;
    bool FFileCompressed = false;
    QString FFilePath;
};
