#pragma once
// A folder in the browser's listing: folder picture, name, an empty size
// column, inclusion date, and the pencil and cross shown while the pointer
// is on the row when the folder grants the right. A click on the name, or a
// double click elsewhere, opens the folder after a short pause.
#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/ui/TFrameFileManagerBase.h"

#include <QJsonObject>

class QLabel;
class QToolButton;

class TFramePasta : public TFrameFileManagerBase {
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
    void NameClick();
    void EditClick();
    void DeleteClick();

    QLabel* imgPasta;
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
    void openLater();
    void edit();

    QJsonObject FFolderData;
    TFolderPermissions FFolderPermissions;
    bool FOpening = false;
};
