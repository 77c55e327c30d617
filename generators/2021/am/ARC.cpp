// 4.07 ARC: the month's revenue reversals per nature, transfer
// regularization and amendment (record 20) and per funding source with the
// documents it must carry (record 21).
// Unlike 2022: record 21 has no credit operation's contract, and its
// documents are asked as REC's of this year; a reversed deduction's sources
// are those of its own identifier.
// Records: Registro20 and Registro21, over REC's values.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"

namespace ARC_2021_ {

using CamposCds::campo;
using namespace ReceitasMes;

const TTabelaCampos<TValores>& Registro20()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = natureza},
        {.nome = "regularizacaoRepasse", .tipo = u"ST", .tamanho = 1, .valor = regularizacao},
        {.nome = "anoRepasse", .tipo = u"ST", .tamanho = 4, .valor = anoRepasse},
        {.nome = "emendaParlamentar", .tipo = u"ST", .tamanho = 1, .valor = emenda},
        {.nome = "vlEstornado", .tipo = u"VL", .tamanho = 14, .valor = semSinal},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro21() { return Registro21_Documentos(); }

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("ARC"), {{"20", &Registro20()}, {"21", &Registro21()}});
}

// A regularization of a transfer without its year.
void verificacao20(TModuloGerador& dm, TClientDataSet& cds)
{
    if (campo(cds, "REGULARIZACAOREPASSE").trimmed() == QLatin1String("1")
        && campo(cds, "ANOREPASSE").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) EXERCÍCIO DE REFERÊNCIA DO REPASSE"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
}

} // namespace ARC_2021_

void TdmGera2021::GeraAM_ARC()
{
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo = Valores_Receitas_Mes();
    TModuloGerador::TValores comConvenio = periodo;
    for (auto& v : Valores_Receita_Convenio())
        comConvenio.push_back(std::move(v));
    Abrir_Consulta(REC_2021_::SQL_Receitas(*this, true, false), CdsAux3, periodo);
    Abrir_Consulta(REC_2021_::SQL_Receitas(*this, true, true), CdsAux4, comConvenio);
    ReceitasMes::Gravar_Naturezas(
        *this, CdsAux3, CdsAux4, ReceitasMes::Chave_Fonte_Por_Identificador, ARC_2021_::Registro20(), ARC_2021_::Registro21(),
        [this](const QString& natureza, TClientDataSet& fonte) {
            REC_2021_::Verificar_Fonte(*this, QStringLiteral("21"), natureza, fonte);
        },
        &ARC_2021_::verificacao20);
    Fechar_Arquivo();
}
