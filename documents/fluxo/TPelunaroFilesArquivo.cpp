#include "documents/fluxo/TPelunaroFilesArquivo.h"

#include <QFileInfo>
#include <QMimeDatabase>

void TPelunaroFilesArquivo::SetArquivo(const QString& APath)
{
    FArquivo = APath;
    FContentType = TipoMime(APath);
}

QString TPelunaroFilesArquivo::TipoMime(const QString& ANomeArquivo)
{
    // By extension only: the file need not exist yet, and its content is not read.
    static const QMimeDatabase db;
    return db.mimeTypeForFile(QFileInfo(ANomeArquivo).fileName(), QMimeDatabase::MatchExtension).name();
}

QJsonObject TPelunaroFilesArquivo::ToJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("download_arq"), FDownload);
    o.insert(QStringLiteral("alterar_arq"), FAlterar);
    o.insert(QStringLiteral("excluir_arq"), FExcluir);
    o.insert(QStringLiteral("status_arq"), int(FStatus));
    o.insert(QStringLiteral("content_type_arq"), FContentType);
    o.insert(QStringLiteral("cod_pas_arq"), FPasta);
    o.insert(QStringLiteral("descricao_arq"), FDescricao);
    o.insert(QStringLiteral("ocerizar_arq"), FOcerizar);
    o.insert(QStringLiteral("assinar_arq"), FAssinar);
    o.insert(QStringLiteral("id_arq"), FId);
    return o;
}
