// 5.05 DVP: the statement of patrimonial variations from its stored sheets.
#include "generators/common/arquivos/DCASP/DVP/DVP.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

void EscritorDemonstracoes::DVP(TModuloGerador& dm)
{
    auto registro = [&dm](const char* tipo, std::vector<const char*> colunas) {
        return TModuloGerador::TRegistroDemonstracao{
            QString::fromLatin1(tipo), QStringLiteral("TIPO_REGISTRO"), [&dm, colunas] {
                dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, CamposCds::campo(dm.CdsAux1, "TIPO_REGISTRO"))
                                 + dm.Valores_Planilha(dm.CdsAux1, colunas),
                             dm.PulaLinha);
            }};
    };
    dm.Gravar_Demonstracao(
        {QStringLiteral("DVP"),
         QStringLiteral("DEMONSTRAÇÃO VARIÁVEIS PATRIMONIAIS"),
         QStringLiteral("DADOS NÃO ENCONTRADOS E/OU DEMONSTRATIVO NÃO FOI VISUALIZADO AINDA"),
         QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR OS "
                        "BALANÇOS E DEMONSTRATIVOS"),
         {registro("10", {"VL_IMPOSTOS", "VL_CONTRIBUICOES", "VL_EXPLORACAO_VENDA", "VL_AUMENT_FINANCEIRAS",
                          "VL_TRANSF_DELEG_RECEBIDAS", "VL_VALORIZ_ATV_DESINC_PASS", "VL_OUTRAS_AUMENT",
                          "VL_TOTAL_AUMENT"}),
          registro("20", {"VL_DIMINUT_PESSO_ENCARG", "VL_BENEF_PREVI_ASSIST", "VL_SERVI_CAPIT_FIXO",
                          "VL_DIMINUT_FINANCEIRAS", "VL_TRANSF_DELEG_CONCED", "VL_DESVAL_ATV_INCORP_PASS",
                          "VL_DIMINUT_TRIBUT", "VL_MERCAD_VEND_SERV_PREST", "VL_OUTRAS_DIMINUT", "VL_TOTAL_DIMINUT"}),
          registro("30", {"VL_RESULT_PATRIM"})}});
}

void Escritores::GeraDCASP_DVP(TModuloGerador& dm) { EscritorDemonstracoes::DVP(dm); }
