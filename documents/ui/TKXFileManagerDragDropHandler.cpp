#include "documents/ui/TKXFileManagerDragDropHandler.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

TKXFileManagerDragDropHandler::TKXFileManagerDragDropHandler(const QMimeData* Dados, const QPoint& DropPoint)
    : FDropPoint(DropPoint)
{
    if (!Dados)
        return;
    // Only items of this machine's file system: a web address has no bytes to store.
    for (const QUrl& url : Dados->urls())
        if (url.isLocalFile())
            FArquivos << QDir::toNativeSeparators(url.toLocalFile());
}
