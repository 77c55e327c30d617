// 5.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's, of every entity.
// Unlike 2023: record 14 writes the credit operation's contract number and
// signature date, found by the alteration's contract code; the sources have
// three characters; a blank justification is logged, whatever its length;
// no contingency-reserve origin (05) nor origin of a zero alteration; no
// duplicate-link check; the decree's law is any law of its number and date,
// and a decree without one gets no record 12; a reopened credit's law is not
// of kind 2.
// Records: the shared AOCFonteTresDigitos writes them from its own tables.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2022_ {

const AOCFonteTresDigitos::TAno& Ano()
{
    // The law of the decree's law number (its text's digits) and date.
    static const AOCFonteTresDigitos::TAno a{
        .leiDoDecreto = QStringLiteral("a.lei IS NOT NULL AND a.dtlei = c.dtlei "
                                       "AND (SELECT CAST(COALESCE(NULLIF(p.numero, ''), '0') AS BIGINT) "
                                       "FROM pega_numero(a.lei) p) = c.lei")};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return AOCFonteTresDigitos::Descrever(Ano()); }

std::vector<TRegraLida> Regras() { return AOCFonteTresDigitos::Regras(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { AOCFonteTresDigitos::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2022_
