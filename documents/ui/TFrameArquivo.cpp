/*
 * Shows one file record as a row and passes the user's actions to the browser's callbacks.
 * SetFile() takes the record over, fills the labels and derives the rights that the base class and
 * the actions consult afterwards. Downloads and deletions are deferred with RunLater(), and
 * callbacks are copied before they are called, because a callback may rebuild the listing and
 * destroy this row. A rename reaches the record first and is undone if the callback reports
 * failure.
 */
#include "documents/ui/TFrameArquivo.h"

#include "documents/filebrowser/TFunctions.h"
#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"

#include <QLabel>

TFrameArquivo::TFrameArquivo(QWidget* parent) : TFrameListagem(parent, QStringLiteral("imgTipo"), QPixmap())
{
    imgTipo = Picture();
}

TFrameArquivo::~TFrameArquivo() = default;

void TFrameArquivo::SetFile(std::unique_ptr<TGrArquivo> AFile)
{
    FFile = std::move(AFile);
    // A null argument becomes an empty record, so the lines below need no test and no data of an
    // earlier file remains.
    if (!FFile)
        FFile = std::make_unique<TGrArquivo>();
    // Cheap to make per row, since the icon lists come from a cache after the first time.
    const TDMImagens imagens;
    lblNome->setText(FFile->Descricao());
    lblTamanho->setText(TFunctions::FormatFileSize(FFile->Tamanho()));
    lblData->setText(TFileControlRow::dateText(FFile->DataInclusao()));
    imgTipo->setPixmap(imagens.ImagemDoArquivo(FFile->Nome(), 24));
    TFilePermissions p;
    // Only an exact "S" grants a right; a lower-case "s" or an empty text does not.
    if (FFile->Alterar() == QLatin1String("S"))
        p.Include(TFilePermission::UPDATE);
    if (FFile->Excluir() == QLatin1String("S"))
        p.Include(TFilePermission::DELETE);
    if (FFile->Download() == QLatin1String("S"))
        p.Include(TFilePermission::DOWNLOAD);
    // Replaces the earlier set as a whole, so a row that is filled again keeps no right of its
    // previous file.
    FFilePermissions = p;
    ShowRights();
}

QString TFrameArquivo::idText() const
{
    // Empty until SetFile() has run.
    return FFile ? QString::number(FFile->Id()) : QString();
}

bool TFrameArquivo::NameIsLink() const
{
    return FFilePermissions.Contains(TFilePermission::DOWNLOAD);
}

bool TFrameArquivo::CanEdit() const
{
    return FFilePermissions.Contains(TFilePermission::UPDATE);
}

bool TFrameArquivo::CanDelete() const
{
    return FFilePermissions.Contains(TFilePermission::DELETE);
}

void TFrameArquivo::NameClick()
{
    RunLater([this] { download(); });
}

void TFrameArquivo::download()
{
    // Checked when the deferred action runs, so rights changed since the click are respected.
    if (!OnDownloadFile || !FFilePermissions.Contains(TFilePermission::DOWNLOAD))
        return;
    // Calling the member directly would destroy the running function if the callback freed the
    // row; the local copy outlives it.
    const TDownloadFileCallBack baixar = OnDownloadFile;
    baixar(idText());
}

void TFrameArquivo::DeleteClick()
{
    RunLater([this] {
        if (!OnDeleteFile)
            return;
        const TDeleteFileCallBack excluir = OnDeleteFile;
        // Both arguments are built before the call, so they stay valid even if the row is freed
        // during it.
        excluir(idText(), objectName());
    });
}

QString TFrameArquivo::EditTitle() const
{
    return QStringLiteral("Informações do Arquivo");
}

void TFrameArquivo::AcceptName(const QString& ADefault, const QString& AAnswer)
{
    // Blanks added around the old name count as no change: " Contrato " with the default
    // "Contrato" sends nothing.
    if (AAnswer.trimmed() == ADefault || !OnEditFile || !FFile)
        return;
    // Set before the call because the callback receives the record and must find the new name in
    // it.
    FFile->SetDescricao(AAnswer);
    const TEditFileCallBack editar = OnEditFile;
    // The result may arrive after the row has gone, so the lambda holds a guarded pointer and its
    // own copies of both names. The label changes only on success, and failure puts the old name
    // back into the record.
    editar(*FFile, [self = QPointer<TFrameArquivo>(this), AAnswer, ADefault](bool ok) {
        if (!self)
            return;
        if (ok)
            self->lblNome->setText(AAnswer);
        else if (self->FFile)
            self->FFile->SetDescricao(ADefault);
    });
}
