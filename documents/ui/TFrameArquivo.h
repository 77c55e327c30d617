#pragma once
// A stored file in the browser's listing: type picture, name (the record's
// description), size, inclusion date, and the pencil and cross shown while
// the pointer is on the row when the file grants the right. A click on the
// name, or a double click elsewhere, downloads it when it may be downloaded.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/ui/TFrameFileManagerBase.h"

#include <memory>

class QLabel;
class QToolButton;

class TFrameArquivo : public TFrameFileManagerBase {
    Q_OBJECT
public:
    explicit TFrameArquivo(QWidget* parent);
    ~TFrameArquivo() override;

    // Keeps the record and fills the row.
    void SetFile(std::unique_ptr<TGrArquivo> AFile);
    const TGrArquivo* File() const { return FFile.get(); }
    TFilePermissions FilePermissions() const { return FFilePermissions; }

    TDownloadFileCallBack OnDownloadFile;
    TEditFileCallBack OnEditFile;
    TDeleteFileCallBack OnDeleteFile;

    // ---- user actions (the controls call them)
    void NameClick();
    void EditClick();
    void DeleteClick();

    QLabel* imgTipo;
    QLabel* lblNome;
    QLabel* lblTamanho;
    QLabel* lblData;
    QToolButton* imgEditar;
    QToolButton* imgExcluir;

protected:
    void RowEntered() override;
    void RowLeft() override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void download();
    void edit();
    QString idText() const;

    std::unique_ptr<TGrArquivo> FFile;
    TFilePermissions FFilePermissions;
};
