// 5.02 BO: the budget balance, copied from its stored sheets.
// Records: 10, 30, 40 and 50 copied column by column (the tables of
// GeraDCASP_BO), registro20 (the balances of earlier exercises, by phase).
#include "generators/common/arquivos/DCASP/BO/BO.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace BO_ {

using CamposCds::campo;

QString inicio(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("IN"), 2, campo(cds, "TIPO_REGISTRO"))
           + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "FASE"));
}

// The current row of CdsAux1.
void registro20(TModuloGerador& dm)
{
    // Phase 2 repeats the total in place of the surplus's balance.
    const QString fase = campo(dm.CdsAux1, "FASE");
    if (fase == QLatin1String("2"))
        dm.Gravar_Linha(inicio(dm.CdsAux1)
                            + dm.Valores_Planilha(dm.CdsAux1, {"VL_TOTAL_SALDO_EXERC_ANT",
                                                               "VL_TOTAL_SALDO_EXERC_ANT"}),
                        dm.PulaLinha);
    else if (fase == QLatin1String("3"))
        dm.Gravar_Linha(inicio(dm.CdsAux1)
                            + dm.Valores_Planilha(dm.CdsAux1, {"VL_SALDO_EX_ANT_SUPER_FINAN",
                                                               "VL_TOTAL_SALDO_EXERC_ANT"}),
                        dm.PulaLinha);
}

} // namespace BO_

void EscritorDemonstracoes::BO(TModuloGerador& dm)
{
    const QString indice = QStringLiteral("TIPO_REGISTRO;FASE");
    auto registro = [&](const char* tipo, std::vector<const char*> colunas) {
        return TModuloGerador::TRegistroDemonstracao{QString::fromLatin1(tipo), indice, [&dm, colunas] {
                                         dm.Gravar_Linha(BO_::inicio(dm.CdsAux1) + dm.Valores_Planilha(dm.CdsAux1, colunas),
                                                         dm.PulaLinha);
                                     }};
    };
    TModuloGerador::TRegistroDemonstracao saldos{QStringLiteral("20"), indice, [&dm] { BO_::registro20(dm); }};
    dm.Gravar_Demonstracao(
        {QStringLiteral("BO"),
         QStringLiteral("BALANÇO ORÇAMENTÁRIO"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU BALANÇO NÃO FOI VISUALIZADO AINDA"),
         QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR O "
                        "BALANÇO ORÇAMENTÁRIO"),
         {registro("10", {"VL_REC_TRIBUTARIA",
                          "VL_REC_CONTRIBUICOES",
                          "VL_REC_PATRIMONIAL",
                          "VL_REC_AGROPECUARIA",
                          "VL_REC_INDUSTRIAL",
                          "VL_REC_SERVICOS",
                          "VL_TRANSF_CORRENTES",
                          "VL_OUTRAS_REC_CORRENTES",
                          "VL_OPERACOES_CREDITO",
                          "VL_ALIENACAO_BENS",
                          "VL_AMORTIZA_EMPRESTIMO",
                          "VL_TRANSF_CAPITAL",
                          "VL_OUTRAS_REC_CAPITAL",
                          "VL_RECUR_ARRECA_EXERC_ANT",
                          "VL_OPC_REFINA_INTER_MOBIL",
                          "VL_OPC_REFINA_INTER_CONTR",
                          "VL_OPC_REFINA_EXTER_MOBIL",
                          "VL_OPC_REFINA_EXTER_CONTR",
                          "VL_DEFICIT",
                          "VL_TOTAL_QUADRO_RECEITA"}),
          saldos,
          registro("30", {"VL_PESSOAL_ENCAR_SOCIAIS", "VL_JUROS_ENCAR_DIVIDAS", "VL_OUTRAS_DESP_CORRENTES",
                          "VL_INVESTIMENTOS", "VL_INVER_FINANCEIRA", "VL_AMORTIZA_DIVIDA", "VL_RESERVA_CONTINGENCIA",
                          "VL_RESERVA_RPPS", "VL_AMORT_DIVIDA_INTER_MOBIL", "VL_AMORT_DIVIDA_INTER_CONTRAT",
                          "VL_AMORT_DIVIDA_EXTER_MOBIL", "VL_AMORT_DIVIDA_EXTER_CONTRAT", "VL_SUPERAVIT",
                          "VL_TOTAL_QUADRO_DESPESA"}),
          registro("40", {"VL_RPNP_PESSOAL_ENCAR_SOCIAIS", "VL_RPNP_JUROS_ENCAR_DIVIDAS",
                          "VL_RPNP_OUTRAS_DESP_CORRENTES", "VL_RPNP_INVESTIMENTOS", "VL_RPNP_INVER_FINANCEIRA",
                          "VL_RPNP_AMORTIZA_DIVIDA", "VL_TOTAL_EXECU_RPNP"}),
          registro("50", {"VL_RPP_PESSOAL_ENCAR_SOCIAIS", "VL_RPP_JUROS_ENCAR_DIVIDAS", "VL_RPP_OUTRAS_DESP_CORRENTES",
                          "VL_RPP_INVESTIMENTOS", "VL_RPP_INVER_FINANCEIRA", "VL_RPP_AMORTIZA_DIVIDA",
                          "VL_TOTAL_EXECU_RPP"})}});
}

void Escritores::GeraDCASP_BO(TModuloGerador& dm) { EscritorDemonstracoes::BO(dm); }
