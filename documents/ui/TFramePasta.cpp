#include "documents/ui/TFramePasta.h"

#include "documents/ui/TDMImagens.h"
#include "documents/ui/TFileControlRow.h"
#include "platform/base/Exception.h"

#include <QJsonValue>
#include <QLabel>

TFramePasta::TFramePasta(QWidget* parent)
    : TFrameListagem(parent, QStringLiteral("imgPasta"), TDMImagens::Pasta(22))
{
    imgPasta = Picture();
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
    ShowRights();
}

QString TFramePasta::GetIdFolder() const
{
    return TFileControlRow::jsonText(FFolderData.value(QStringLiteral("cod_pas")));
}

bool TFramePasta::NameIsLink() const
{
    return FFolderPermissions.Contains(TFolderPermission::OPEN);
}

bool TFramePasta::CanEdit() const
{
    return FFolderPermissions.Contains(TFolderPermission::UPDATE);
}

bool TFramePasta::CanDelete() const
{
    return FFolderPermissions.Contains(TFolderPermission::DELETE);
}

void TFramePasta::NameClick()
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

QString TFramePasta::EditTitle() const
{
    return QStringLiteral("Informações da Pasta");
}

void TFramePasta::AcceptName(const QString& ADefault, const QString& AAnswer)
{
    if (AAnswer.trimmed() == ADefault || !OnEditFolder)
        return;
    FFolderData.insert(QStringLiteral("descr_pas"), AAnswer);
    OnEditFolder(FFolderData, false, [self = QPointer<TFramePasta>(this), AAnswer, ADefault](bool ok) {
        if (!self)
            return;
        if (ok) {
            self->lblNome->setText(AAnswer);
        } else {
            self->FFolderData.insert(QStringLiteral("descr_pas"), ADefault);
        }
    });
}
