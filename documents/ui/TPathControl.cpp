#include "documents/ui/TPathControl.h"

#include <QLabel>

namespace TPathControl_ {

const QString kSeparador = QStringLiteral(" > ");

} // namespace TPathControl_

TPathControl::TPathControl(QLabel* APathTree, QWidget* APreviousImage)
    : FPathTree(APathTree), FPreviousImage(APreviousImage)
{
    if (FPathTree)
        FPathTree->clear();
}

QString TPathControl::CurrentPathText() const
{
    return FPathTree ? FPathTree->text() : QString();
}

void TPathControl::showPrevious()
{
    if (FPreviousImage)
        FPreviousImage->setVisible(HasPrevious());
}

void TPathControl::Next(const QString& AFolderId, const QString& AFolderName)
{
    if (!FCurrentFolderId.trimmed().isEmpty())
        FPreviousFolderId << FCurrentFolderId;
    if (!FCurrentFolderName.trimmed().isEmpty())
        FPreviousFolderName << FCurrentFolderName;
    FCurrentFolderId = AFolderId;
    FCurrentFolderName = AFolderName;
    if (FPathTree) {
        const QString texto = FPathTree->text();
        FPathTree->setText(texto.trimmed().isEmpty() ? AFolderName : texto + TPathControl_::kSeparador + AFolderName);
    }
    showPrevious();
}

bool TPathControl::Previous()
{
    using namespace TPathControl_;
    if (FPreviousFolderId.isEmpty())
        return false;
    if (FPathTree) {
        // Only the last segment goes, even when the same name stands earlier.
        QString texto = FPathTree->text();
        const QString ultimo = kSeparador + FCurrentFolderName;
        if (texto.endsWith(ultimo))
            texto.chop(ultimo.size());
        else if (const qsizetype i = texto.lastIndexOf(kSeparador); i >= 0)
            texto.truncate(i);
        FPathTree->setText(texto);
    }
    FCurrentFolderId = FPreviousFolderId.takeLast();
    FCurrentFolderName = FPreviousFolderName.isEmpty() ? QString() : FPreviousFolderName.takeLast();
    showPrevious();
    return true;
}
