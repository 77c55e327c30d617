// 5.42 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20), the
// month's publications of the budget execution (30) and fiscal management
// (40) reports and the personnel expenses not executed in the budget (50),
// all from the documents the LRF windows keep.
// Unlike 2024: record 50, the month's personnel expenses not executed in the
// budget, after the publications.
// Records: the shared walk writes them.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2023_ {

const QString kModulo = QStringLiteral("VORTA");

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(DadosLRF::Tabelas_Com_Alienacao());
}

// What the year binds of the shared walk, its run's steps aside.
DadosLRF::TAno Ano() { return {.modulo = kModulo, .tabelas = DadosLRF::Tabelas_Com_Alienacao(), .avisaSemPublicacoes = false}; }

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

} // namespace DCLRF_2023_

void TdmGera2023::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::Gravar_Registros(*this, DCLRF_2023_::Ano());
    DadosLRF::Gravar_Despesas_Nao_Executadas(*this, DCLRF_2023_::kModulo);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Limpar_Filtros();
    Fechar_Arquivo();
}
