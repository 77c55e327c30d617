#pragma once
// The items of one drop on the browser window: the local paths among the
// dropped addresses, in the order they came, and where they were dropped.
#include <QPoint>
#include <QString>
#include <QStringList>

class QMimeData;

class TKXFileManagerDragDropHandler {
public:
    // DropPoint in the window's client coordinates.
    TKXFileManagerDragDropHandler(const QMimeData* Dados, const QPoint& DropPoint);

    QString Files(int Index) const { return FArquivos.value(Index); }
    int FileCount() const { return int(FArquivos.size()); }
    QPoint DropPoint() const { return FDropPoint; }

private:
    QStringList FArquivos;
    QPoint FDropPoint;
};
