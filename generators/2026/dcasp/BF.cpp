// 5.03 BF: the financial balance, receipts (10) and expenditures (20).
// The accounting module of this year names the column of record 10's
// receipts bound to social assistance VL_RECORC_RECUR_VINC_ASS_SOC.
#include "generators/2026/Registros2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/arquivos/DCASP/BF/BF.h"

namespace BF_2026_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = {
        {"10",
         {
                 {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                 {.nome = "VL_RECORC_RECUR_NAO_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_NAO_VINC">},
                 {.nome = "VL_RECORC_RECUR_VINC_EDU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_EDU">},
                 {.nome = "VL_RECORC_RECUR_VINC_SAU", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_SAU">},
                 {.nome = "VL_RECORC_RECUR_VINC_ASS_SOC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_ASS_SOC">},
                 {.nome = "VL_RECORC_DEMAIS_VINC_TRANSF", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_DEMAIS_VINC_TRANSF">},
                 {.nome = "VL_RECORC_DEMAIS_VINC_LEGAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_DEMAIS_VINC_LEGAIS">},
                 {.nome = "VL_RECORC_OUTRAS_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_OUTRAS_VINC">},
                 {.nome = "VL_RECORC_RECUR_VINC_RPPS_CAP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_CAP">},
                 {.nome = "VL_RECORC_RECUR_VINC_RPPS_REP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_REP">},
                 {.nome = "VL_RECORC_RECUR_VINC_RPPS_TAXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RECUR_VINC_RPPS_TAXA">},
                 {.nome = "VL_TRANSF_FINAN_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_EXEC_ORC">},
                 {.nome = "VL_TRANSF_FINAN_IND_EXEC_ORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_IND_EXEC_ORC">},
                 {.nome = "VL_TRANSF_FINAN_APORTES_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TRANSF_FINAN_APORTES_RPPS">},
                 {.nome = "VL_RECORC_RESG_INV_APLIC_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RECORC_RESG_INV_APLIC_FINAN">},
                 {.nome = "VL_DESBLOQ_VALOR_CAIXA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DESBLOQ_VALOR_CAIXA">},
                 {.nome = "VL_INSCRICAO_RPNP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INSCRICAO_RPNP">},
                 {.nome = "VL_INSCRICAO_RPP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INSCRICAO_RPP">},
                 {.nome = "VL_DEPO_RESTIT_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_DEPO_RESTIT_VINC">},
                 {.nome = "VL_OUTROS_RECEB_EXTRAORC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTROS_RECEB_EXTRAORC">},
                 {.nome = "VL_SALDO_EX_ANT_CX_EQUI_CX", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_CX_EQUI_CX">},
                 {.nome = "VL_SALDO_EXERC_ANT_CAIXA_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EXERC_ANT_CAIXA_RPPS">},
                 {.nome = "VL_SALDO_EX_ANT_DP_REST_VINC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_DP_REST_VINC">},
                 {.nome = "VL_TOTAL_INGRESSOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_INGRESSOS">},
         }},
        {"20", Escritores::Campos_BF20()},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BF"), tabelas());
}

} // namespace BF_2026_

void TdmGERA2026::GeraDCASP_BF()
{
    EscritorDemonstracoes::BF(*this, BF_2026_::tabelas());
}
