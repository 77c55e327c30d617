#include "generators/2026/TdmGERA2026.h"

#include "reports/TDmBoletAnalise.h"

bool TdmGERA2026::Verificar_Boletim_Caixa(const QString& DataInicial, const QString& DataFinal,
                                          const QString& Entidade)
{
    // The analysis the window runs, on an analysis of its own that no later
    // call sees.
    const auto analise = std::make_unique<TDmBoletAnalise>();
    return analise->Analisar(DataInicial, DataFinal, Entidade);
}
