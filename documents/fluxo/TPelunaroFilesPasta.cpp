#include "documents/fluxo/TPelunaroFilesPasta.h"

#include <QDateTime>

TPelunaroFilesPasta::TPelunaroFilesPasta()
    : FDescricao(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss")))
{
}

QJsonObject TPelunaroFilesPasta::ToJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("descr_pas"), FDescricao);
    o.insert(QStringLiteral("cod_cad_pas"), FCadastro);
    o.insert(QStringLiteral("raiz_pas"), FRaiz);
    o.insert(QStringLiteral("alterar_pas"), FAlterar);
    o.insert(QStringLiteral("excluir_pas"), FExcluir);
    o.insert(QStringLiteral("abrir_pas"), FAbrir);
    o.insert(QStringLiteral("criar_pas"), FCriar);
    o.insert(QStringLiteral("upload_pas"), FUpload);
    return o;
}
