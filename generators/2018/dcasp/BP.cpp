// 4.04 BP: the patrimonial balance copied from its stored sheets; the
// financial surplus (70) followed by all its funding sources (71).
// Unlike 2019: record 10 has fifteen fields, the long-term credits,
// temporary investments, stocks and prepaid decreases in place of the
// long-term receivables, and its total; records 10 and 20 copy their totals
// from the sheet, not adding them; every source is written, of zero or
// with journal entries alike, without a log row; a statement without any
// sheet, or a record type without its own, is no warning.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/DCASP/BP/BPDezAtivos.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QLatin1String>

namespace BP_2018_ {

using EscritorDemonstracoes::Coluna;

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised. The records as the
// years of ten assets copy them, but the long-term assets and the totals.
const EscritorDemonstracoes::TTabelas& tabelas()
{
    static const EscritorDemonstracoes::TTabelas t = [] {
        EscritorDemonstracoes::TTabelas r = EscritorDemonstracoes::Planilhas_BP_Dez_Ativos();
        for (EscritorDemonstracoes::TRegistroPlanilha& registro : r) {
            const QLatin1String tipo(registro.tipo);
            if (tipo == QLatin1String("10")) {
                // The four long-term assets in the receivables' place, and
                // the sheet's own total.
                EscritorDemonstracoes::TTabelaPlanilha campos;
                for (const auto& campo : registro.campos) {
                    const QLatin1String nome(campo.nome);
                    if (nome == QLatin1String("VL_ATV_NCIRC_RLP"))
                        campos.insert(campos.end(), {
                            {.nome = "VL_ATV_NCIRC_CRED", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_CRED">},
                            {.nome = "VL_ATV_NCIRC_INVEST_TEMP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_INVEST_TEMP">},
                            {.nome = "VL_ATV_NCIRC_ESTOQUES", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_ESTOQUES">},
                            {.nome = "VL_ATV_NCIRC_VPD_ANTECIP", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_ATV_NCIRC_VPD_ANTECIP">},
                        });
                    else if (nome == QLatin1String("totalAtivo"))
                        campos.push_back({.nome = "VL_TOTAL_ATIVO", .tipo = u"VL", .tamanho = 14, .valor = Coluna<"VL_TOTAL_ATIVO">});
                    else
                        campos.push_back(campo);
                }
                registro.campos = campos;
            }
            else if (tipo == QLatin1String("20"))
                registro.campos.back() = {.nome = "VL_TOTAL_PASS_PATLIQ", .tipo = u"VL", .tamanho = 14,
                                          .valor = Coluna<"VL_TOTAL_PASS_PATLIQ">};
        }
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorDemonstracoes::Descrever(QStringLiteral("BP"), tabelas());
}

void GeraDCASP_BP(TModuloGerador& dm)
{
    using namespace EscritorDemonstracoes;
    const TConferirFonte todas = [](TModuloGerador&, const TLinhaPlanilha&) { return true; };
    dm.Gravar_Demonstracao(Sem_Avisos(Demonstracao_BP(Registros_BP(dm, tabelas(), todas))));
    dm.CdsAux2.Close();
}

} // namespace BP_2018_
