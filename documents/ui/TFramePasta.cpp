#include "documents/ui/TFramePasta.h"

#include "documents/ui/TDialogsInput.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"
#include "platform/base/Exception.h"

#include <QEvent>
#include <QJsonValue>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

TFramePasta::TFramePasta(QWidget* parent) : TFrameFileManagerBase(parent)
{
    using namespace TFileControlRow;
    imgPasta = picture(this, QStringLiteral("imgPasta"), TDMImagens::Pasta(22));
    lblNome = name(this);
    lblTamanho = grey(this, QStringLiteral("lblTamanho"), kSizeWidth);
    lblData = grey(this, QStringLiteral("lblData"), kDateWidth);
    imgEditar = button(this, QStringLiteral("imgEditar"), TDMImagens::Lapis(kButtonSide));
    imgExcluir = button(this, QStringLiteral("imgExcluir"), TDMImagens::Excluir(kButtonSide));
    listingLayout(this, imgPasta, lblNome, lblTamanho, lblData, imgEditar, imgExcluir);
    lblNome->installEventFilter(this);
    connect(imgEditar, &QToolButton::clicked, this, [this] { EditClick(); });
    connect(imgExcluir, &QToolButton::clicked, this, [this] { DeleteClick(); });
    RowLeft();
}

void TFramePasta::LoadFolderData(QJsonObject AFolderData)
{
    using namespace TFileControlRow;
    lblNome->setText(jsonText(AFolderData.value(QStringLiteral("descr_pas"))));
    lblData->setText(dateText(AFolderData.value(QStringLiteral("dta_inc_pas"))));
    TFolderPermissions p;
    if (jsonText(AFolderData.value(QStringLiteral("alterar_pas"))) == QLatin1String("S"))
        p.Include(TFolderPermission::UPDATE);
    if (jsonText(AFolderData.value(QStringLiteral("excluir_pas"))) == QLatin1String("S"))
        p.Include(TFolderPermission::DELETE);
    if (jsonText(AFolderData.value(QStringLiteral("abrir_pas"))) == QLatin1String("S"))
        p.Include(TFolderPermission::OPEN);
    FFolderPermissions = p;
    FFolderData = std::move(AFolderData);
    lblNome->setCursor(p.Contains(TFolderPermission::OPEN) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (IsHovered())
        RowEntered();
}

QString TFramePasta::GetIdFolder() const
{
    return TFileControlRow::jsonText(FFolderData.value(QStringLiteral("cod_pas")));
}

void TFramePasta::RowEntered()
{
    imgEditar->setVisible(FFolderPermissions.Contains(TFolderPermission::UPDATE));
    imgExcluir->setVisible(FFolderPermissions.Contains(TFolderPermission::DELETE));
}

void TFramePasta::RowLeft()
{
    imgEditar->setVisible(false);
    imgExcluir->setVisible(false);
    SetUnderline(lblNome, false);
}

bool TFramePasta::eventFilter(QObject* o, QEvent* e)
{
    if (o == lblNome) {
        switch (e->type()) {
        case QEvent::Enter:
            SetUnderline(lblNome, FFolderPermissions.Contains(TFolderPermission::OPEN));
            break;
        case QEvent::Leave: SetUnderline(lblNome, false); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
                && lblNome->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                NameClick();
            return true;
        // The name's own click has opened it already.
        case QEvent::MouseButtonDblClick: return true;
        default: break;
        }
    }
    return TFrameFileManagerBase::eventFilter(o, e);
}

void TFramePasta::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        openLater();
}

void TFramePasta::NameClick() { openLater(); }

void TFramePasta::openLater()
{
    // One opening at a time: a second click meanwhile would open it twice.
    if (FOpening)
        return;
    FOpening = true;
    RunLater(
        [this] {
            FOpening = false;
            if (!OnOpenFolder || !FFolderPermissions.Contains(TFolderPermission::OPEN))
                return;
            // Copies: opening the folder frees this row.
            const TOpenFolderCallBack open = OnOpenFolder;
            open(GetIdFolder(), lblNome->text());
        },
        ActionDelay());
}

void TFramePasta::DeleteClick()
{
    RunLater([this] {
        if (!OnDeleteFolder)
            return;
        const TDeleteFolderCallBack excluir = OnDeleteFolder;
        excluir(GetIdFolder(), objectName());
    });
}

void TFramePasta::EditClick()
{
    RunLater([this] { edit(); });
}

void TFramePasta::edit()
{
    const QString nome = lblNome->text();
    QString resposta;
    const QPointer<TFramePasta> self(this);
    const bool aceito = TDialogsInput::Show(QStringLiteral("Informações da Pasta"), resposta, nome);
    // The listing may have been rebuilt while the dialog was up.
    if (!self || !aceito || resposta.trimmed() == nome || !OnEditFolder)
        return;
    FFolderData.insert(QStringLiteral("descr_pas"), resposta);
    OnEditFolder(FFolderData, false, [self, resposta, nome](bool ok) {
        if (!self)
            return;
        if (ok) {
            self->lblNome->setText(resposta);
        } else {
            self->FFolderData.insert(QStringLiteral("descr_pas"), nome);
        }
    });
}
