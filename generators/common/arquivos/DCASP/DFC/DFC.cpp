// 5.06 DFC: the cash-flow statement from its stored sheets; records 100 and
// 110 carry their type with three digits.
#include "generators/common/arquivos/DCASP/DFC/DFC.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

void EscritorDemonstracoes::DFC(TModuloGerador& dm)
{
    auto registro = [&dm](const char* tipo, std::vector<const char*> colunas) {
        const int largura = qstrlen(tipo);
        return TModuloGerador::TRegistroDemonstracao{
            QString::fromLatin1(tipo), QStringLiteral("TIPO_REGISTRO"), [&dm, colunas, largura] {
                dm.Gravar_Linha(
                    Formata_Campo(QStringLiteral("IN"), largura, CamposCds::campo(dm.CdsAux1, "TIPO_REGISTRO"))
                        + dm.Valores_Planilha(dm.CdsAux1, colunas),
                    dm.PulaLinha);
            }};
    };
    dm.Gravar_Demonstracao(
        {QStringLiteral("DFC"),
         QStringLiteral("DEMONSTRAÇÃO FLUXO CAIXA"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU DEMONSTRATIVO NÃO FOI VISUALIZADO AINDA"),
         QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR OS "
                        "BALANÇOS E DEMONSTRATIVOS"),
         {registro("10", {"VL_REC_TRIBUTARIA", "VL_REC_CONTRIBUICAO", "VL_REC_PATRIMONIAL", "VL_REC_AGROPECUARIA",
                          "VL_REC_INDUSTRIAL", "VL_REC_SERVICOS", "VL_REMUN_DISPONIB", "VL_OUTRAS_RECEITAS",
                          "VL_TRANSF_RECEBIDAS", "VL_OUTROS_INGR_OPER", "VL_TOTAL_INGR_OPER"}),
          registro("20", {"VL_DESEM_PESS_DESP", "VL_DESEM_JUROS_ENC_DIV", "VL_DESEM_TRANSF_CONCED",
                          "VL_OUTROS_DESEM_OPER", "VL_TOTAL_DESEM_OPER"}),
          registro("30", {"VL_FLUXO_LIQUIDO_OPER"}),
          registro("40", {"VL_ALIENACAO_BENS", "VL_AMORT_EMPREST_FIN_CONC", "VL_OUTROS_INGR_INVEST",
                          "VL_TOTAL_INGR_INVEST"}),
          registro("50", {"VL_AQUI_ATV_NAO_CIRC", "VL_CONCESS_EMPREST_FINAN", "VL_OUTROS_DESEM_INVEST",
                          "VL_TOTAL_DESEM_INVEST"}),
          registro("60", {"VL_FLUXO_LIQUIDO_INVEST"}),
          registro("70", {"VL_OPERA_CRED", "VL_INTEGRA_DEPEND", "VL_OUTROS_INGR_FINAN", "VL_TOTAL_INGR_FINAN"}),
          registro("80", {"VL_AMORT_REFINAN_DIV", "VL_OUTROS_DESEM_FINAN", "VL_TOTAL_DESEM_FINAN"}),
          registro("90", {"VL_FLUXO_LIQUIDO_FINAN"}),
          registro("100", {"VL_GER_LIQUIDA_CAIXA"}),
          registro("110", {"VL_CAIXA_INICIAL", "VL_CAIXA_FINAL"})}});
}

void Escritores::GeraDCASP_DFC(TModuloGerador& dm) { EscritorDemonstracoes::DFC(dm); }
