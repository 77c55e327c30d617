// 4.09 AOC: the month's budget-alteration decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15). Only the city hall sends them; the
// alterations are the municipality's, of every entity.
// Unlike 2022: record 11 has no justification and checks none; record 14
// has no credit operation's contract; the decree's law is the law
// registered under the decree's law number as text and its date.
// Records: the shared AOCFonteTresDigitos writes them, records 11 and 14 in
// this year's tables.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2021_ {

namespace A = AOCFonteTresDigitos;

const TTabelaCampos<A::TValores>& Registro11()
{
    static const TTabelaCampos<A::TValores> t = A::Sem_Campo(A::Registro11(), "justificativa");
    return t;
}

const TTabelaCampos<A::TValores>& Registro14()
{
    static const TTabelaCampos<A::TValores> t =
        A::Sem_Campo(A::Sem_Campo(A::Registro14(), "nroContratoOp"), "dataAssinaturaContratoOp");
    return t;
}

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &Registro11(),
                           .registro14 = &Registro14(),
                           .leiDoDecreto = QStringLiteral("a.lei = CAST(c.lei AS VARCHAR(20)) AND a.dtlei = c.dtlei ")};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2021_
