#pragma once
// The folder dialog: a typed folder name, the folder tree and, greyed, the
// files of the shown folder. A typed folder that does not exist is created
// when the user agrees.
#include <QDialog>

class IDialogService;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;

class SelectDirectoryDialog : public QDialog {
    Q_OBJECT
public:
    // Questions and errors go through `messages`.
    SelectDirectoryDialog(IDialogService& messages, const QString& caption, const QString& startFolder,
                          QWidget* parent = nullptr);

    // The accepted folder (absolute, without a trailing separator).
    QString directory() const { return m_chosen; }
    void accept() override;

private:
    void showFolder(const QString& path);

    IDialogService& m_messages;
    QLineEdit* m_name = nullptr;
    QTreeView* m_tree = nullptr;
    QListView* m_files = nullptr;
    QFileSystemModel* m_dirModel = nullptr;
    QFileSystemModel* m_fileModel = nullptr;
    QString m_current; // the folder shown: relative names are read from it
    QString m_chosen;
};
