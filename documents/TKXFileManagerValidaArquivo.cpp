/*
 * Refuses a file that breaks the storage rules by raising an exception, and returns quietly
 * otherwise. A file object is tested only for size, while a dataset row is also tested for
 * required columns and values.
 */
#include "documents/TKXFileManagerValidaArquivo.h"

#include "documents/TKXFileManagerArquivo.h"
#include "documents/TKXFileManagerUtils.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSet.h"

TKXFileManagerValidaArquivo::TKXFileManagerValidaArquivo(std::shared_ptr<IKXFileManagerConfiguracao> Configuracao)
    : FConfiguraco(std::move(Configuracao))
{
    // The parameter has been moved from, so the member is the one to test.
    if (!FConfiguraco)
        throw EArgumentNilException(QStringLiteral("Configuração não foi inicializada."));
}

void TKXFileManagerValidaArquivo::TamanhoExcedido(qint64 limite)
{
    throw EArgumentOutOfRangeException(
        QStringLiteral("Tamanho do arquivo maior do que o permitido. O tamanho máximo permitido é de ")
        + TKXFileManagerUtils::FormatarTamanhoArquivo(limite));
}

void TKXFileManagerValidaArquivo::Validar(const TKXFileManagerArquivo& Arquivo)
{
    const qint64 limite = FConfiguraco->GetTamanhoMaximoArquivo();
    // A file of exactly the limit passes. The limit is asked for on each call and not cached here.
    if (Arquivo.Tamanho > limite)
        TamanhoExcedido(limite);
}

void TKXFileManagerValidaArquivo::Validar(const TDataSet& d)
{
    if (!d.Active() || d.IsEmpty())
        throw Exception(QStringLiteral("Nenhum arquivo foi inserido para gravação."));
    // A missing column raises in either mode; naoVazio also refuses null and blank text. Returning
    // the field lets the numeric checks below use its value.
    const auto campo = [&d](const char* nome, bool naoVazio) -> const TField& {
        const QString n = QLatin1String(nome);
        const TField* f = d.FindField(n);
        if (!f)
            throw Exception(QStringLiteral("Campo \"%1\" não foi encontrado no DataSet.").arg(n));
        if (naoVazio && (f->IsNull() || f->AsString().trimmed().isEmpty()))
            throw Exception(QStringLiteral("Campo \"%1\" não pode ser vazio.").arg(n));
        return *f;
    };
    campo("COD_ARQ", true);
    if (campo("COD_PAS_ARQ", true).AsLargeInt() <= 0)
        throw Exception(QStringLiteral("Valor do campo \"COD_PAS_ARQ\" é inválido."));
    campo("CONTENT_TYPE_ARQ", false);
    campo("CONTEUDO_INT", true);
    campo("CAMINHO_ARQ", false);
    campo("NOME_ARQ", true);
    campo("DESCRICAO_ARQ", false);
    const qint64 limite = FConfiguraco->GetTamanhoMaximoArquivo();
    if (campo("TAMANHO_ARQ", true).AsLargeInt() > limite)
        TamanhoExcedido(limite);
    campo("LOGIN_INC_ARQ", true);
    campo("DTA_INC_ARQ", false);
    // The login of the last change is required only while the row is being edited; an inserted row
    // may leave it blank.
    campo("LOGIN_ALT_ARQ", d.State() == TDataSetState::dsEdit);
    campo("DTA_ALT_ARQ", false);
}
