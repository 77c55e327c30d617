// 4.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's, of every entity.
// Unlike 2022: record 11 has no justification and checks none; record 14
// has no credit operation's contract; the decree's law is the law
// registered under the decree's law number as text and its date.
// Records: the shared AOCFonteTresDigitos writes them, records 11 and 14 in
// its tables without the justification and the contract.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2021_ {

namespace A = AOCFonteTresDigitos;

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(),
                           .registro14 = &A::Registro14_Sem_Contrato()};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

std::vector<TRegraLida> Regras() { return A::Regras(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2021_
