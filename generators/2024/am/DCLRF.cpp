// 5.42 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports, all from the documents the LRF windows keep.
// Unlike 2025: record 10 has the revenue from the sale of assets after the
// corrective measures; a store without the publications document logs
// nothing; the advice names the module VORTA.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2024_ {

// The tables 2023 lists alike.
const DadosLRF::TTabelas& tabelas()
{
    return DadosLRF::Tabelas_Com_Alienacao();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

// What the year binds of the shared walk, its run's steps aside.
DadosLRF::TAno Ano() { return {.modulo = QStringLiteral("VORTA"), .tabelas = tabelas(), .avisaSemPublicacoes = false}; }

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

} // namespace DCLRF_2024_

void TdmGERA2024::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::Gravar(*this, DCLRF_2024_::Ano());
    Limpar_Filtros();
    Fechar_Arquivo();
}
