#include "platform/widgets/SelectDirectoryDialog.h"

#include "platform/ui/IDialogService.h"
#include "platform/ui/PlatformTexts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace SelectDirectoryDialog_ {

QString dirText(const char* source)
{
    return PlatformText("SelectDirectory", source);
}

// The nearest folder that exists, so that the tree opens close to a typed name.
QString existingFolder(const QString& path)
{
    QString p = path.isEmpty() ? QDir::currentPath() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
    while (!QFileInfo(p).isDir()) {
        QString up = QFileInfo(p).path();
        if (up == p)
            return QDir::currentPath();
        p = up;
    }
    return p;
}

} // namespace SelectDirectoryDialog_

SelectDirectoryDialog::SelectDirectoryDialog(IDialogService& messages, const QString& caption,
                                             const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_messages(messages)
{
    setWindowTitle(caption.isEmpty() ? SelectDirectoryDefaultCaption() : caption);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtNomeDiretorio"));
    auto* nameLabel = new QLabel(SelectDirectoryDialog_::dirText("Directory &Name:"), this);
    nameLabel->setBuddy(m_name);

    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirModel->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setModel(m_dirModel);
    m_tree->setHeaderHidden(true);
    for (int c = 1; c < m_dirModel->columnCount(); ++c)
        m_tree->hideColumn(c);
    auto* treeLabel = new QLabel(SelectDirectoryDialog_::dirText("&Directories:"), this);
    treeLabel->setBuddy(m_tree);

    // Files are only shown, greyed, to tell the folders apart.
    m_fileModel = new QFileSystemModel(this);
    m_fileModel->setFilter(QDir::Files);
    m_files = new QListView(this);
    m_files->setModel(m_fileModel);
    m_files->setEnabled(false);
    auto* filesLabel = new QLabel(SelectDirectoryDialog_::dirText("&Files: (*.*)"), this);
    filesLabel->setBuddy(m_files);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(PlatformText("QPlatformTheme", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(PlatformText("QPlatformTheme", "Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SelectDirectoryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SelectDirectoryDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(m_name);
    layout->addWidget(treeLabel);
    layout->addWidget(m_tree, 3);
    layout->addWidget(filesLabel);
    layout->addWidget(m_files, 1);
    layout->addWidget(buttons);
    resize(420, 480);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                const QString path = m_dirModel->filePath(current);
                showFolder(path);
                m_name->setText(QDir::toNativeSeparators(path));
            });

    showFolder(SelectDirectoryDialog_::existingFolder(startFolder));
    m_tree->setCurrentIndex(m_dirModel->index(m_current));
    // The start folder as given, even when it does not exist yet.
    m_name->setText(startFolder.isEmpty() ? QDir::toNativeSeparators(m_current) : startFolder);
    m_name->selectAll();
    m_name->setFocus();
}

void SelectDirectoryDialog::showFolder(const QString& path)
{
    m_current = path;
    m_files->setRootIndex(m_fileModel->setRootPath(path));
    m_tree->scrollTo(m_dirModel->index(path));
}

void SelectDirectoryDialog::accept()
{
    const QString typed = m_name->text().trimmed();
    if (typed.isEmpty()) {
        m_name->setFocus();
        return;
    }
    const QString path = QDir::cleanPath(QDir(m_current).absoluteFilePath(QDir::fromNativeSeparators(typed)));
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        m_messages.MessageDlg(QStringLiteral("\"%1\" não é um diretório.").arg(shown), mtError, {mbOK}, {}, this);
        return;
    }
    if (!info.exists()) {
        // On No the user stays in the dialog to correct the name or cancel.
        if (m_messages.MessageDlg(SelectDirectoryDialog_::dirText("The specified directory does not exist. Create it?"), mtConfirmation, mbYesNo,
                                  mbYes, this) != mrYes)
            return;
        if (!QDir().mkpath(path)) {
            m_messages.MessageDlg(QStringLiteral("Não foi possível criar o diretório \"%1\".").arg(shown), mtError,
                                  {mbOK}, {}, this);
            return;
        }
    }
    m_chosen = shown;
    QDialog::accept();
}
