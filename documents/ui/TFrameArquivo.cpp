#include "documents/ui/TFrameArquivo.h"

#include "documents/filebrowser/TFunctions.h"
#include "documents/ui/TDialogsInput.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

TFrameArquivo::TFrameArquivo(QWidget* parent) : TFrameFileManagerBase(parent)
{
    using namespace TFileControlRow;
    imgTipo = picture(this, QStringLiteral("imgTipo"), QPixmap());
    lblNome = name(this);
    lblTamanho = grey(this, QStringLiteral("lblTamanho"), kSizeWidth);
    lblData = grey(this, QStringLiteral("lblData"), kDateWidth);
    imgEditar = button(this, QStringLiteral("imgEditar"), TDMImagens::Lapis(kButtonSide));
    imgExcluir = button(this, QStringLiteral("imgExcluir"), TDMImagens::Excluir(kButtonSide));
    listingLayout(this, imgTipo, lblNome, lblTamanho, lblData, imgEditar, imgExcluir);
    lblNome->installEventFilter(this);
    connect(imgEditar, &QToolButton::clicked, this, [this] { EditClick(); });
    connect(imgExcluir, &QToolButton::clicked, this, [this] { DeleteClick(); });
}

TFrameArquivo::~TFrameArquivo() = default;

void TFrameArquivo::SetFile(std::unique_ptr<TGrArquivo> AFile)
{
    FFile = std::move(AFile);
    if (!FFile)
        FFile = std::make_unique<TGrArquivo>();
    const TDMImagens imagens;
    lblNome->setText(FFile->Descricao());
    lblTamanho->setText(TFunctions::FormatFileSize(FFile->Tamanho()));
    lblData->setText(TFileControlRow::dateText(FFile->DataInclusao()));
    imgTipo->setPixmap(imagens.ImagemDoArquivo(FFile->Nome(), 24));
    TFilePermissions p;
    if (FFile->Alterar() == QLatin1String("S"))
        p.Include(TFilePermission::UPDATE);
    if (FFile->Excluir() == QLatin1String("S"))
        p.Include(TFilePermission::DELETE);
    if (FFile->Download() == QLatin1String("S"))
        p.Include(TFilePermission::DOWNLOAD);
    FFilePermissions = p;
    lblNome->setCursor(p.Contains(TFilePermission::DOWNLOAD) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (IsHovered())
        RowEntered();
}

QString TFrameArquivo::idText() const
{
    return FFile ? QString::number(FFile->Id()) : QString();
}

void TFrameArquivo::RowEntered()
{
    imgEditar->setVisible(FFilePermissions.Contains(TFilePermission::UPDATE));
    imgExcluir->setVisible(FFilePermissions.Contains(TFilePermission::DELETE));
}

void TFrameArquivo::RowLeft()
{
    imgEditar->setVisible(false);
    imgExcluir->setVisible(false);
    SetUnderline(lblNome, false);
}

bool TFrameArquivo::eventFilter(QObject* o, QEvent* e)
{
    if (o == lblNome) {
        switch (e->type()) {
        case QEvent::Enter:
            SetUnderline(lblNome, FFilePermissions.Contains(TFilePermission::DOWNLOAD));
            break;
        case QEvent::Leave: SetUnderline(lblNome, false); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
                && lblNome->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                NameClick();
            return true;
        // The name's own click has asked for it already.
        case QEvent::MouseButtonDblClick: return true;
        default: break;
        }
    }
    return TFrameFileManagerBase::eventFilter(o, e);
}

void TFrameArquivo::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        RunLater([this] { download(); });
}

void TFrameArquivo::NameClick()
{
    RunLater([this] { download(); });
}

void TFrameArquivo::download()
{
    if (!OnDownloadFile || !FFilePermissions.Contains(TFilePermission::DOWNLOAD))
        return;
    const TDownloadFileCallBack baixar = OnDownloadFile;
    baixar(idText());
}

void TFrameArquivo::DeleteClick()
{
    RunLater([this] {
        if (!OnDeleteFile)
            return;
        const TDeleteFileCallBack excluir = OnDeleteFile;
        excluir(idText(), objectName());
    });
}

void TFrameArquivo::EditClick()
{
    RunLater([this] { edit(); });
}

void TFrameArquivo::edit()
{
    const QString nome = lblNome->text();
    QString resposta;
    const QPointer<TFrameArquivo> self(this);
    const bool aceito = TDialogsInput::Show(QStringLiteral("Informações do Arquivo"), resposta, nome);
    // The listing may have been rebuilt while the dialog was up.
    if (!self || !aceito || resposta.trimmed() == nome || !OnEditFile || !FFile)
        return;
    FFile->SetDescricao(resposta);
    const TEditFileCallBack editar = OnEditFile;
    editar(*FFile, [self, resposta, nome](bool ok) {
        if (!self)
            return;
        if (ok)
            self->lblNome->setText(resposta);
        else if (self->FFile)
            self->FFile->SetDescricao(nome);
    });
}
