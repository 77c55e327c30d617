#pragma once
// The items of one drop of files from the desktop: the full local path of
// each dropped item, indexed from 0, and where the drop happened.
#include "documents/ui/TKXFileManagerDragDropHandler.h"

class TFileCatcher {
public:
    // ADropPoint in the receiving control's coordinates.
    TFileCatcher(const QMimeData* AData, const QPoint& ADropPoint) : FDrop(AData, ADropPoint) {}

    QString Files(int AIndex) const { return FDrop.Files(AIndex); }
    int FileCount() const { return FDrop.FileCount(); }
    QPoint DropPoint() const { return FDrop.DropPoint(); }

private:
    TKXFileManagerDragDropHandler FDrop;
};
