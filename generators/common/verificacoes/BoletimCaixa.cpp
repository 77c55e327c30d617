#include "generators/common/TModuloGerador.h"

#include "reports/TDmBoletAnalise.h"

bool TModuloGerador::Verificar_Boletim_Caixa(const QString& DataInicial, const QString& DataFinal,
                                          const QString& Entidade)
{
    // The analysis the window runs, on an analysis of its own that no later
    // call sees.
    const auto analise = std::make_unique<TDmBoletAnalise>();
    return analise->Analisar(DataInicial, DataFinal, Entidade);
}
