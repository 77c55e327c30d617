#pragma once
// A folder in the browser's listing: folder picture, name, an empty size
// column, inclusion date, and the pencil and cross shown while the pointer
// is on the row when the folder grants the right. A click on the name, or a
// double click elsewhere, opens the folder after a short pause.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/ui/TFrameListagem.h"

#include <QJsonObject>

class QLabel;

class TFramePasta : public TFrameListagem {
    Q_OBJECT
public:
    explicit TFramePasta(QWidget* parent);

    // Keeps the folder object and fills the row from "descr_pas",
    // "dta_inc_pas" and the three right flags. Raises EConvertError when the
    // date is not a date.
    void LoadFolderData(QJsonObject AFolderData);
    // "cod_pas" as text.
    QString GetIdFolder() const;
    const QJsonObject& FolderData() const { return FFolderData; }
    TFolderPermissions FolderPermissions() const { return FFolderPermissions; }

    TOpenFolderCallBack OnOpenFolder;
    TEditFolderCallBack OnEditFolder;
    TDeleteFolderCallBack OnDeleteFolder;

    // ---- user actions (the controls call them)
    void NameClick() override;
    void DeleteClick() override;

    QLabel* imgPasta;

protected:
    bool NameIsLink() const override;
    bool CanEdit() const override;
    bool CanDelete() const override;
    QString EditTitle() const override;
    void AcceptName(const QString& ADefault, const QString& AAnswer) override;

private:
    QJsonObject FFolderData;
    TFolderPermissions FFolderPermissions;
    bool FOpening = false;
};
