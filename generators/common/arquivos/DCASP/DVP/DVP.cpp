// 5.05 DVP: the statement of patrimonial variations from its stored sheets.
// The tables of the years whose amounts are VL 14 (GeraDCASP_DVP).
#include "generators/common/arquivos/DCASP/DVP/DVP.h"
#include "generators/common/arquivos/DCASP/EscritorDemonstracoes.h"

#include "generators/common/modulo/TModuloGerador.h"

namespace DVP_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_IMPOSTOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_IMPOSTOS">},
             {.nome = "VL_CONTRIBUICOES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_CONTRIBUICOES">},
             {.nome = "VL_EXPLORACAO_VENDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_EXPLORACAO_VENDA">},
             {.nome = "VL_AUMENT_FINANCEIRAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AUMENT_FINANCEIRAS">},
             {.nome = "VL_TRANSF_DELEG_RECEBIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_DELEG_RECEBIDAS">},
             {.nome = "VL_VALORIZ_ATV_DESINC_PASS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_VALORIZ_ATV_DESINC_PASS">},
             {.nome = "VL_OUTRAS_AUMENT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_AUMENT">},
             {.nome = "VL_TOTAL_AUMENT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_AUMENT">},
         }},
        {"20",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_DIMINUT_PESSO_ENCARG", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DIMINUT_PESSO_ENCARG">},
             {.nome = "VL_BENEF_PREVI_ASSIST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_BENEF_PREVI_ASSIST">},
             {.nome = "VL_SERVI_CAPIT_FIXO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SERVI_CAPIT_FIXO">},
             {.nome = "VL_DIMINUT_FINANCEIRAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DIMINUT_FINANCEIRAS">},
             {.nome = "VL_TRANSF_DELEG_CONCED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_DELEG_CONCED">},
             {.nome = "VL_DESVAL_ATV_INCORP_PASS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESVAL_ATV_INCORP_PASS">},
             {.nome = "VL_DIMINUT_TRIBUT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DIMINUT_TRIBUT">},
             {.nome = "VL_MERCAD_VEND_SERV_PREST", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_MERCAD_VEND_SERV_PREST">},
             {.nome = "VL_OUTRAS_DIMINUT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_DIMINUT">},
             {.nome = "VL_TOTAL_DIMINUT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_DIMINUT">},
         }},
        {"30",
         {
             {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
             {.nome = "VL_RESULT_PATRIM", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RESULT_PATRIM">},
         }},
    };
    return t;
}

} // namespace DVP_

TModuloGerador::TDemonstracao EscritorDemonstracoes::Demonstracao_DVP()
{
    return {QStringLiteral("DVP"),
            QStringLiteral("DEMONSTRAÇÃO VARIÁVEIS PATRIMONIAIS"),
            QStringLiteral("DADOS NÃO ENCONTRADOS E/OU DEMONSTRATIVO NÃO FOI VISUALIZADO AINDA"),
            QStringLiteral("CONFERIR NOS ANEXOS DO DIÁRIO EM IMPRESSÃO/ANEXOS DO BALANÇO/ANEXOS 12 A 18/ VISUALIZAR OS "
                           "BALANÇOS E DEMONSTRATIVOS"),
            {}};
}

void EscritorDemonstracoes::DVP(TModuloGerador& dm, const TTabelas& tabelas) { Copiar(dm, Demonstracao_DVP(), tabelas); }

const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_DVP() { return DVP_::tabelas(); }

void EscritorDemonstracoes::Copiar_DVP(TModuloGerador& dm) { DVP(dm, DVP_::tabelas()); }

void Escritores::GeraDCASP_DVP(TModuloGerador& dm) { EscritorDemonstracoes::Copiar_DVP(dm); }

std::vector<TTabelaRegistro> Escritores::Tabelas_DVP()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("DVP"), DVP_::tabelas());
}
