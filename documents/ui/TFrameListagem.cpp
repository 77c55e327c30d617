#include "documents/ui/TFrameListagem.h"

#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

TFrameListagem::TFrameListagem(QWidget* parent, const QString& APictureName, const QPixmap& APicture)
    : TFrameFileManagerBase(parent)
{
    using namespace TFileControlRow;
    FPicture = picture(this, APictureName, APicture);
    lblNome = name(this);
    lblTamanho = grey(this, QStringLiteral("lblTamanho"), kSizeWidth);
    lblData = grey(this, QStringLiteral("lblData"), kDateWidth);
    imgEditar = button(this, QStringLiteral("imgEditar"), TDMImagens::Lapis(kButtonSide));
    imgExcluir = button(this, QStringLiteral("imgExcluir"), TDMImagens::Excluir(kButtonSide));
    listingLayout(this, FPicture, lblNome, lblTamanho, lblData, imgEditar, imgExcluir);
    WatchName(lblNome);
    connect(imgEditar, &QToolButton::clicked, this, [this] { EditClick(); });
    connect(imgExcluir, &QToolButton::clicked, this, [this] { DeleteClick(); });
}

void TFrameListagem::ShowRights()
{
    lblNome->setCursor(NameIsLink() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (IsHovered())
        RowEntered();
}

QString TFrameListagem::EditDefault()
{
    return lblNome->text();
}

void TFrameListagem::RowEntered()
{
    imgEditar->setVisible(CanEdit());
    imgExcluir->setVisible(CanDelete());
}

void TFrameListagem::RowLeft()
{
    imgEditar->setVisible(false);
    imgExcluir->setVisible(false);
    SetUnderline(lblNome, false);
}

bool TFrameListagem::eventFilter(QObject* o, QEvent* e)
{
    // The name's own click has acted already.
    if (o == lblNome && e->type() == QEvent::MouseButtonDblClick)
        return true;
    return TFrameFileManagerBase::eventFilter(o, e);
}

void TFrameListagem::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        NameClick();
}
