#include "documents/ui/TFrmDragDropArea.h"

#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileCatcher.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace TFrmDragDropArea_ {

bool temArquivos(const QMimeData* dados)
{
    return dados && dados->hasUrls();
}

} // namespace TFrmDragDropArea_

TFrmDragDropArea::TFrmDragDropArea(QWidget* AParent, TAddFileAction AAddFile)
    : QWidget(AParent), FAddFile(std::move(AAddFile))
{
    setObjectName(QStringLiteral("FrmDragDropArea"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    imgDragDrop = new QLabel(this);
    imgDragDrop->setObjectName(QStringLiteral("imgDragDrop"));
    imgDragDrop->setAlignment(Qt::AlignCenter);
    imgDragDrop->setPixmap(TDMImagens::ArrasteSolte());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgDragDrop);
    setAcceptDrops(true);
    if (AParent) {
        auto* pai = AParent->layout();
        if (!pai) {
            pai = new QVBoxLayout(AParent);
            pai->setContentsMargins(0, 0, 0, 0);
        }
        pai->addWidget(this);
    }
}

void TFrmDragDropArea::ConfigureToProportionalImage(int ALeft, int ARight, int ABottom, int ATop)
{
    FProporcional = true;
    FMargens = QMargins(ALeft, ATop, ARight, ABottom);
    layout()->setContentsMargins(FMargens);
    ajustaImagem();
}

void TFrmDragDropArea::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ajustaImagem();
}

void TFrmDragDropArea::ajustaImagem()
{
    if (!FProporcional)
        return;
    const QSize area = size().shrunkBy(FMargens);
    if (area.isEmpty())
        return;
    imgDragDrop->setPixmap(
        TDMImagens::ArrasteSolte().scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmDragDropArea::dragEnterEvent(QDragEnterEvent* e)
{
    if (TFrmDragDropArea_::temArquivos(e->mimeData()))
        e->acceptProposedAction();
    else
        QWidget::dragEnterEvent(e);
}

void TFrmDragDropArea::dragMoveEvent(QDragMoveEvent* e)
{
    if (TFrmDragDropArea_::temArquivos(e->mimeData()))
        e->acceptProposedAction();
    else
        QWidget::dragMoveEvent(e);
}

void TFrmDragDropArea::dropEvent(QDropEvent* e)
{
    QWidget::dropEvent(e);
    const TFileCatcher catcher(e->mimeData(), e->position().toPoint());
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (!FAddFile)
        return;
    for (int i = 0; i < catcher.FileCount(); ++i)
        FAddFile(catcher.Files(i));
}
