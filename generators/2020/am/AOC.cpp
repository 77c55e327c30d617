// 4.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's, of every entity.
// Unlike 2021: a numbered decree asks for no PDF of the legislation module;
// the decrees are those of every decree register, whatever its kind.
// Records: registro10, this year's own; the others the shared
// AOCFonteTresDigitos writes, records 11 and 14 without the justification
// and the contract.
#include "generators/2020/Registros2020.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2020_ {

namespace A = AOCFonteTresDigitos;

void registro10(TModuloGerador& dm, const QString& numero) { A::Linha_Registro10(dm, numero); }

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(),
                           .registro14 = &A::Registro14_Sem_Contrato(),
                           .registro10 = &registro10,
                           .decretos = QString()};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

std::vector<TRegraLida> Regras() { return A::Regras(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2020_
