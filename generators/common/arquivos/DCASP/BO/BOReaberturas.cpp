/*
 * Writes and describes a BO whose tables are made by merging two sources: its own records 20 and
 * 30 replace those of Planilhas_BO, and the other types are taken over unchanged. The merge
 * happens once, at the first call, and the result is kept for the writer and the description
 * alike. The rows are then written through BO_Todas_Fases, so no phase is filtered out.
 */
#include "generators/common/arquivos/DCASP/BO/BOReaberturas.h"

#include <algorithm>

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised. Records 10,
// 40 and 50 as the later years copy them.
const EscritorDemonstracoes::TTabelas& EscritorDemonstracoes::Planilhas_BO_Reaberturas()
{
    // The lambda is called on the spot and its result kept, so the merge runs once. The base
    // tables are fetched inside it, which builds them first if nobody has asked for them yet.
    static const EscritorDemonstracoes::TTabelas t = [] {
        // Record 20 reads the surplus straight from its column, without the exchange that
        // Saldo_Por_Fase makes in phase 2. Record 30 keeps sixteen fields:
        // VL_AMORT_OUTRAS_DIV_INTER and VL_AMORT_OUTRAS_DIV_EXTER stand where the base has the two
        // columns ending in CONTRAT.
        const EscritorDemonstracoes::TTabelas proprios = {
            {"20",
             {
                 {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                 {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
                 {.nome = "VL_SALDO_EX_ANT_SUPER_FINAN", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_SUPER_FINAN">},
                 {.nome = "VL_SALDO_EX_ANT_REAB_CRED_ADIC", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SALDO_EX_ANT_REAB_CRED_ADIC">},
                 {.nome = "VL_TOTAL_SALDO_EXERC_ANT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_SALDO_EXERC_ANT">},
             }},
            {"30",
             {
                 {.nome = "TIPO_REGISTRO", .tipo = u"IN", .tamanho = 2, .valor = Coluna<"TIPO_REGISTRO">},
                 {.nome = "FASE", .tipo = u"IN", .tamanho = 1, .valor = Coluna<"FASE">},
                 {.nome = "VL_PESSOAL_ENCAR_SOCIAIS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_PESSOAL_ENCAR_SOCIAIS">},
                 {.nome = "VL_JUROS_ENCAR_DIVIDAS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_JUROS_ENCAR_DIVIDAS">},
                 {.nome = "VL_OUTRAS_DESP_CORRENTES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_OUTRAS_DESP_CORRENTES">},
                 {.nome = "VL_INVESTIMENTOS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INVESTIMENTOS">},
                 {.nome = "VL_INVER_FINANCEIRA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_INVER_FINANCEIRA">},
                 {.nome = "VL_AMORTIZA_DIVIDA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORTIZA_DIVIDA">},
                 {.nome = "VL_RESERVA_CONTINGENCIA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RESERVA_CONTINGENCIA">},
                 {.nome = "VL_RESERVA_RPPS", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_RESERVA_RPPS">},
                 {.nome = "VL_AMORT_DIVIDA_INTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_INTER_MOBIL">},
                 {.nome = "VL_AMORT_OUTRAS_DIV_INTER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_OUTRAS_DIV_INTER">},
                 {.nome = "VL_AMORT_DIVIDA_EXTER_MOBIL", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_DIVIDA_EXTER_MOBIL">},
                 {.nome = "VL_AMORT_OUTRAS_DIV_EXTER", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_AMORT_OUTRAS_DIV_EXTER">},
                 {.nome = "VL_SUPERAVIT", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_SUPERAVIT">},
                 {.nome = "VL_TOTAL_QUADRO_DESPESA", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_QUADRO_DESPESA">},
             }},
        };
        EscritorDemonstracoes::TTabelas r;
        // The base sets the order and the set of types: 10, own 20, own 30, 40, 50. A type present
        // in `proprios` alone would not reach the result.
        for (const EscritorDemonstracoes::TRegistroPlanilha& registro : EscritorDemonstracoes::Planilhas_BO()) {
            const auto proprio = std::find_if(proprios.begin(), proprios.end(), [&](const auto& p) {
                return QLatin1String(p.tipo) == QLatin1String(registro.tipo);
            });
            // Either way a copy is stored, so the result does not depend on `proprios`, which ends
            // with the lambda.
            r.push_back(proprio == proprios.end() ? registro : *proprio);
        }
        return r;
    }();
    return t;
}

// Record 20 is written for phase 1 as well, unlike in GeraDCASP_BO.
void Escritores::GeraDCASP_BO_Reaberturas(TModuloGerador& dm)
{
    EscritorDemonstracoes::BO_Todas_Fases(dm, EscritorDemonstracoes::Planilhas_BO_Reaberturas());
}

// Reads the merged tables, so the description shows the replaced records and not those of the
// base.
std::vector<TTabelaRegistro> Escritores::Tabelas_BO_Reaberturas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BO"), EscritorDemonstracoes::Planilhas_BO_Reaberturas());
}
