#pragma once
// A stored file in the browser's listing: type picture, name (the record's
// description), size, inclusion date, and the pencil and cross shown while
// the pointer is on the row when the file grants the right. A click on the
// name, or a double click elsewhere, downloads it when it may be downloaded.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/ui/TFrameListagem.h"

#include <memory>

class QLabel;

class TFrameArquivo : public TFrameListagem {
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
    void NameClick() override;
    void DeleteClick() override;

    QLabel* imgTipo;

protected:
    bool NameIsLink() const override;
    bool CanEdit() const override;
    bool CanDelete() const override;
    QString EditTitle() const override;
    void AcceptName(const QString& ADefault, const QString& AAnswer) override;

private:
    void download();
    QString idText() const;

    std::unique_ptr<TGrArquivo> FFile;
    TFilePermissions FFilePermissions;
};
