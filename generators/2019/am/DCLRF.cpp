// 4.40 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, over the shared walk.
// Unlike 2020: record 10 has no initial appropriations of the contracts and
// of the institution nor the pension fund's adjustments, and carries the
// resources not applied, in January only; the advice names the module
// VORDEL.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2019_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(DadosLRF::Tabelas_Com_Nao_Aplicados());
}

// No publications' document, no row.
DadosLRF::TAno Ano()
{
    return {.modulo = QStringLiteral("VORDEL"),
            .tabelas = DadosLRF::Tabelas_Com_Nao_Aplicados(),
            .avisaSemPublicacoes = false};
}

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

void GeraAM_DCLRF(TModuloGerador& dm) { DadosLRF::Gerar(dm, Ano()); }

} // namespace DCLRF_2019_
