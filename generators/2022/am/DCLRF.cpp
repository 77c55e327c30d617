// 5.41 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20), the
// month's publications of the budget execution (30) and fiscal management
// (40) reports and the personnel expenses not executed in the budget (50),
// all from the documents the LRF windows keep.
// Unlike 2023: record 10 opens with the liabilities recognised
// (passReconhecidos) after the body's code; the advice names the module
// VORNAL.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2022_ {

const QString kModulo = QStringLiteral("VORNAL");

// The shared record 10 with the liabilities recognised after the body's code.
const DadosLRF::TTabelas& tabelas()
{
    return DadosLRF::Tabelas_Com_Passivos();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

// What the year binds of the shared walk, its run's steps aside.
DadosLRF::TAno Ano() { return {.modulo = kModulo, .tabelas = tabelas(), .avisaSemPublicacoes = false}; }

std::vector<TRegraLida> Regras() { return DadosLRF::Regras(Ano()); }

} // namespace DCLRF_2022_

void TdmGera2022::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::Gravar_Registros(*this, DCLRF_2022_::Ano());
    DadosLRF::Gravar_Despesas_Nao_Executadas(*this, DCLRF_2022_::kModulo);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Limpar_Filtros();
    Fechar_Arquivo();
}
