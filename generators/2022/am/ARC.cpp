// 5.07 ARC: the month's revenue reversals per nature, transfer
// regularization and amendment (record 20) and per funding source with the
// documents it must carry (record 21).
// Unlike 2023: record 20 carries the transfer's regularization and the
// amendment beside the year (written as kept); record 21 has no CO code and
// a source of three digits; a deduction's and its sources' deducted
// account found by its ficha; no pre-check of the revenue codes; the plain
// revenues before the deductions. A reversed deduction's sources are
// those of its own identifier.
// Records: Registro20 and Registro21, over REC's values.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace ARC_2022_ {

using CamposCds::campo;
using ReceitasMes::TValores;

const TTabelaCampos<TValores>& Registro20()
{
    namespace R = ReceitasMes;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = R::orgao},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "deducaoReceita", .tipo = u"TF", .tamanho = 1, .valor = R::deducao},
        {.nome = "identDeducao", .tipo = u"ST", .tamanho = 2, .valor = R::identDeducao},
        {.nome = "naturezaReceita", .tipo = u"ST", .tamanho = 8, .valor = R::natureza},
        {.nome = "regularizacaoRepasse", .tipo = u"ST", .tamanho = 1, .valor = R::regularizacao},
        {.nome = "anoRepasse", .tipo = u"ST", .tamanho = 4, .valor = R::anoRepasse},
        {.nome = "emendaParlamentar", .tipo = u"ST", .tamanho = 1, .valor = R::emenda},
        {.nome = "vlEstornado", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

const TTabelaCampos<TValores>& Registro21()
{
    namespace R = ReceitasMes;
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'1'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = R::sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = R::fonte},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = R::tipoDocumento},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = R::nroDocumento},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = R::nroConvenio},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = R::dataAssinatura},
        {.nome = "nroContratoOp", .tipo = u"ST", .tamanho = 30, .valor = R::nroContratoOp},
        {.nome = "dataAssinaturaOp", .tipo = u"DS", .tamanho = 8, .valor = R::dataAssinaturaOp},
        {.nome = "vlEstornadoFonte", .tipo = u"VL", .tamanho = 14, .valor = R::semSinal},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("ARC"), {{"20", &Registro20()}, {"21", &Registro21()}});
}

// A regularization of a transfer without its year.
void verificacao20(TModuloGerador& dm, TClientDataSet& cds)
{
    if (campo(cds, "REGULARIZACAOREPASSE") == QLatin1String("1") && campo(cds, "ANOREPASSE").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) EXERCÍCIO DE REFERÊNCIA DO REPASSE"), QStringLiteral("NÃO INFORMADO."),
                       QString(), false});
}

} // namespace ARC_2022_

void TdmGera2022::GeraAM_ARC()
{
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo = Valores_Receitas_Mes();
    Abrir_Consulta(REC_2022_::SQL_Receitas(*this, true, false, false), CdsAux3, periodo);
    Abrir_Consulta(REC_2022_::SQL_Receitas(*this, true, true, false), CdsAux4, periodo);
    ReceitasMes::Gravar_Naturezas(
        *this, CdsAux3, CdsAux4, ReceitasMes::Chave_Fonte_Por_Identificador, ARC_2022_::Registro20(), ARC_2022_::Registro21(),
        [this](const QString& natureza, TClientDataSet& fonte) {
            Verificar_Detalhe_Receita(QStringLiteral("21"), natureza, fonte);
        },
        &ARC_2022_::verificacao20);
    Fechar_Arquivo();
}
