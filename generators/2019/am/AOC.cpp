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
// its tables without the justification and the contract; origem is this
// year's own.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/AOC/AOCFonteTresDigitos.h"

namespace AOC_2019_ {

namespace A = AOCFonteTresDigitos;

// A zero alteration is none of the month's: its rule never applies.
QString origem(bool acrescimo)
{
    const QString semOrigem =
        acrescimo ? QStringLiteral("c.tipo_decreto IN ('05', '06', '07', '08', '09', '10', '12', '13')")
                  : QStringLiteral("c.tipo_decreto IN ('05', '06', '07', '08', '09', '10', '12', '13', '14')");
    const QString dotacao = acrescimo ? QStringLiteral("dd.dotac >= 0")
                                      : QStringLiteral("(dd.dotac > 0 OR (dd.dotac = 0 AND COALESCE(dd.credito, '') <> 'EX'))");
    return QStringLiteral("CAST(CASE WHEN ") + semOrigem + QStringLiteral(" THEN '98' WHEN ") + dotacao
           + QStringLiteral(" AND ds.ie = 3 THEN '01' WHEN ") + dotacao + QStringLiteral(" AND ds.ie = 2 THEN '02' WHEN ")
           + dotacao + QStringLiteral(" AND ds.ie = 1 THEN '03' WHEN ") + dotacao
           + QStringLiteral(" AND ds.ie = 4 THEN '04' ELSE '' END AS VARCHAR(2))");
}

const A::TAno& Ano()
{
    static const A::TAno a{.registro11 = &A::Registro11_Sem_Justificativa(),
                           .registro14 = &A::Registro14_Sem_Contrato(),
                           .leiDoDecreto = A::Lei_Pelo_Numero_E_Data(),
                           .registro10 = &A::Linha_Registro10,
                           .decretos = QString(),
                           .origem = &origem};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return A::Descrever(Ano()); }

void GeraAM_AOC(TModuloGerador& dm) { A::Gravar_Arquivo(dm, Ano()); }

} // namespace AOC_2019_
