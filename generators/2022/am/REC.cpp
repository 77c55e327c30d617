// 5.06 REC: the month's revenue collected per nature, transfer
// regularization and amendment (record 10) and per funding source with the
// documents it must carry (record 11).
// Unlike 2023: record 10 carries the transfer's regularization, its year
// and the amendment; record 11 has no CO code and a source of three
// digits; a deduction's and its sources' deducted account found by its
// ficha; no pre-check of the revenue codes; the plain revenues before the
// deductions.
// A transfer year counts only on a regularization, in the nature's line as
// in its sources', so that every source belongs to the line it sums into;
// a deduction's sources are those of its own identifier, so two deductions
// of one nature never repeat each other's totals.
// Records: Registro10 and Registro11 (ARC's 20 and 21 take the same values).
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace REC_2022_ {

using CamposCds::campo;
using namespace ReceitasMes;

const TTabelaCampos<TValores>& Registro10() { return Registro10_Repasse(); }

const TTabelaCampos<TValores>& Registro11()
{
    static const TTabelaCampos<TValores> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = tipoDocumento},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nroDocumento},
        {.nome = "nroConvenio", .tipo = u"ST", .tamanho = 30, .valor = nroConvenio},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = dataAssinatura},
        {.nome = "nroContratoOp", .tipo = u"ST", .tamanho = 30, .valor = nroContratoOp},
        {.nome = "dataAssinaturaOp", .tipo = u"DS", .tamanho = 8, .valor = dataAssinaturaOp},
        {.nome = "vlArrecadadoFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10()}, {"11", &Registro11()}});
}

QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe, bool anoSoComRegularizacao)
{
    const QString ano = anoSoComRegularizacao
                            ? QStringLiteral("CASE WHEN regularizacaoRepasse = '1' THEN anoRepasse END AS anoRepasse, ")
                            : QStringLiteral("anoRepasse, ");
    if (!detalhe)
        return QStringLiteral("SELECT deducaoReceita, identDeducao, naturezaReceita, regularizacaoRepasse, ") + ano
               + QStringLiteral("tipoEmenda, SUM(valor) AS valor FROM (")
               + dm.SQL_Receitas_Mes(correcao, false, true, false)
               + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1 DESC, 2, 3, 4, 5, 6");
    return QStringLiteral("SELECT deducaoReceita, identDeducao, naturezaReceita, codFontRecursos, ") + ano
           + QStringLiteral("tipoEmenda, tipoDocumento, nroDocumento, nroConvenio, dataAssinatura, nroContratoOp, "
                            "dataAssinaturaOp, SUM(valor) AS valor FROM (")
           + dm.SQL_Receitas_Mes(correcao, true, true, false)
           + QStringLiteral(") x GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
                            "ORDER BY 1 DESC, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12");
}

} // namespace REC_2022_

void TdmGera2022::GeraAM_REC()
{
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    const TModuloGerador::TValores periodo = Valores_Receitas_Mes();
    Abrir_Consulta(REC_2022_::SQL_Receitas(*this, false, false, true), CdsAux, periodo);
    Abrir_Consulta(REC_2022_::SQL_Receitas(*this, false, true, true), CdsAux1, periodo);
    ReceitasMes::Gravar_Naturezas(
        *this, CdsAux, CdsAux1, ReceitasMes::Chave_Fonte_Por_Identificador, REC_2022_::Registro10(), REC_2022_::Registro11(),
        [this](const QString& natureza, TClientDataSet& fonte) {
            Verificar_Detalhe_Receita(QStringLiteral("11"), natureza, fonte);
        },
        nullptr);
    Fechar_Arquivo();
}
