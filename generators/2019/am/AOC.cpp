// 4.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's, of every entity.
// Unlike 2020: the decrees of kinds 06 and 07 have no origin of their own
// (98) and those of kinds 14 and 15 have one, where a credit added takes it
// from its kind of resource; a credit reduced takes its kind of resource as
// well (98 also for kind 14), from an account with an allocation, or with
// none when it is no extraordinary credit.
// Records: the shared AOCFonteTresDigitos writes them, records 11 and 14 in
// its tables without the justification and the contract, the origins by
// Origem_Recursos_Reabertos_98.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2019_ {

namespace A = AOCFonteTresDigitos;

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(),
                           .registro14 = &A::Registro14_Sem_Contrato(),
                           .registro10 = &A::Linha_Registro10,
                           .decretos = QString(),
                           .origem = &A::Origem_Recursos_Reabertos_98};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

std::vector<TRegraLida> Regras() { return A::Regras(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2019_
