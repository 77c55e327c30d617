#include "documents/TKXFileManagerArquivo.h"

#include "documents/TKXFileManagerUtils.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

bool TKXFileManagerArquivo::DataVazia(const QDateTime& d)
{
    return !d.isValid() || d == QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

void TKXFileManagerArquivo::LoadFromDataSet(const TDataSet& d)
{
    const auto campo = [&d](const char* nome) { return d.FindField(QLatin1String(nome)); };
    const auto data = [](const TField* f) { return f->IsNull() ? QDateTime() : f->AsDateTime(); };
    if (const TField* f = campo("COD_ARQ"))
        Id = f->AsLargeInt();
    if (const TField* f = campo("COD_PAS_ARQ"))
        PastaId = f->AsLargeInt();
    if (const TField* f = campo("PASTA_PAI_ID"))
        PastaPaiId = f->AsLargeInt();
    if (const TField* f = campo("CONTENT_TYPE_ARQ"))
        ContentType = f->AsString();
    if (const TField* f = campo("CONTEUDO_ARQ"))
        Conteudo = f->AsBytes();
    if (const TField* f = campo("NOME_ARQ"))
        Nome = f->AsString();
    if (const TField* f = campo("DESCRICAO_ARQ"))
        Descricao = f->AsString();
    if (const TField* f = campo("TAMANHO_ARQ"))
        Tamanho = int(f->AsLargeInt());
    if (const TField* f = campo("DOWNLOAD_ARQ"))
        Download = f->AsString();
    if (const TField* f = campo("ALTERAR_ARQ"))
        Altera = f->AsString();
    if (const TField* f = campo("LOGIN_ALT_ARQ"))
        LoginAlteracao = f->AsString();
    if (const TField* f = campo("DTA_ALT_ARQ"))
        DataAlteracao = data(f);
    if (const TField* f = campo("LOGIN_INC_ARQ"))
        LoginInclusao = f->AsString();
    if (const TField* f = campo("DTA_INC_ARQ"))
        DataInclusao = data(f);
    if (const TField* f = campo("EXCLUIR_ARQ"))
        Exclui = f->AsString();
}

void TKXFileManagerArquivo::SaveToDataSet(TDataSet& d) const
{
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    const bool editando = d.State() == TDataSetState::dsEdit;
    d.FieldByName(QStringLiteral("COD_ARQ")).setAsLargeInt(Id);
    d.FieldByName(QStringLiteral("COD_PAS_ARQ")).setAsLargeInt(PastaId);
    TField& tipo = d.FieldByName(QStringLiteral("CONTENT_TYPE_ARQ"));
    if (!tipo.Required() && ContentType.trimmed().isEmpty())
        tipo.Clear();
    else
        tipo.setAsString(ContentType);
    d.FieldByName(QStringLiteral("CONTEUDO_ARQ")).setAsBytes(Conteudo);
    d.FieldByName(QStringLiteral("NOME_ARQ")).setAsString(Nome);
    d.FieldByName(QStringLiteral("DESCRICAO_ARQ")).setAsString(Descricao);
    d.FieldByName(QStringLiteral("TAMANHO_ARQ")).setAsInteger(Tamanho);
    d.FieldByName(QStringLiteral("DOWNLOAD_ARQ")).setAsString(Download);
    d.FieldByName(QStringLiteral("ALTERAR_ARQ")).setAsString(Altera);
    d.FieldByName(QStringLiteral("LOGIN_INC_ARQ")).setAsString(LoginInclusao);
    d.FieldByName(QStringLiteral("DTA_INC_ARQ"))
        .setAsDateTime(inserindo && DataVazia(DataInclusao) ? QDateTime::currentDateTime() : DataInclusao);
    TField& loginAlt = d.FieldByName(QStringLiteral("LOGIN_ALT_ARQ"));
    if (!loginAlt.Required() && LoginAlteracao.trimmed().isEmpty())
        loginAlt.Clear();
    else
        loginAlt.setAsString(LoginAlteracao);
    TField& dataAlt = d.FieldByName(QStringLiteral("DTA_ALT_ARQ"));
    if (!dataAlt.Required() && DataVazia(DataAlteracao))
        dataAlt.Clear();
    else if (editando && DataVazia(DataAlteracao))
        dataAlt.setAsDateTime(QDateTime::currentDateTime());
    else
        dataAlt.setAsDateTime(DataAlteracao);
    d.FieldByName(QStringLiteral("EXCLUIR_ARQ")).setAsString(Exclui);
}

void TKXFileManagerArquivo::LoadFromFile(const QString& CaminhoArquivo)
{
    const QFileInfo info(CaminhoArquivo);
    if (!info.exists() || !info.isFile())
        return;
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(CaminhoArquivo));
    const qint64 tamanho = TKXFileManagerUtils::GetTamanhoArquivo(CaminhoArquivo);
    Conteudo = f.readAll();
    Nome = info.fileName();
    // Beyond the column's range the size check must still refuse it.
    Tamanho = int(std::min<qint64>(tamanho, std::numeric_limits<int>::max()));
    ContentType = TKXFileManagerUtils::GetMIMETypeArquivo(CaminhoArquivo);
    Descricao = Nome;
}
