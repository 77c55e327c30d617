// 4.08 AMP: the actions of the multi-year plan with their goals and
// resources. The goals are the plan module's actions (PPA_ACOES of the
// action's code, any entity, with the plan's program), read again for each
// action, and only a name without any character is missing.
#include "generators/common/arquivos/IP/AMP/AMP.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"

namespace AMP_ {

// The goals and resources of the action :PROJATIV, summed per body, unit,
// function, sub-function and program; a unit without its court code, or
// with an empty one, takes body, "0" and unit: the units file sends that
// unit so, and an empty unit is a rejected record.
const char* const kMetas =
    "SELECT te.CODAUDESP AS CODIGOORGAO, "
    "COALESCE(NULLIF(tu.CODTCE, ''), a.ORGAO || '0' || a.UNIDADE) AS CODUNIDADE, "
    "a.FUNCAO AS CODFUNCAO, a.SUBFUNCAO AS CODSUBFUNCAO, "
    "pp.PROGRAMA AS CODPROGRAMA, CAST(' ' AS VARCHAR(4)) AS IDSUBACAO, "
    "COALESCE(SUM(a.META1), 0) AS META1ANO, "
    "COALESCE(SUM(a.META2), 0) AS META2ANO, "
    "COALESCE(SUM(a.META3), 0) AS META3ANO, "
    "COALESCE(SUM(a.META4), 0) AS META4ANO, "
    "COALESCE(SUM(a.ANO1), 0) AS RECURSOS1ANO, "
    "COALESCE(SUM(a.ANO2), 0) AS RECURSOS2ANO, "
    "COALESCE(SUM(a.ANO3), 0) AS RECURSOS3ANO, "
    "COALESCE(SUM(a.ANO4), 0) AS RECURSOS4ANO "
    "FROM PPA_ACOES a "
    "LEFT JOIN TABEMPRESA te ON te.EMPRESA = a.EMPRESA "
    "LEFT JOIN PPA_PROGRAMA pp ON pp.CODPROG = a.CODPROG "
    "LEFT JOIN TABUNIDADE tu ON tu.CODLO = a.PODER || a.ORGAO || a.UNIDADE "
    "WHERE a.PROJATIV = :PROJATIV "
    "GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 5, 6";

} // namespace AMP_

void Escritores::Metas_AMP(TModuloGerador& dm, const QString& idAcao)
{
    dm.Abrir_Consulta(QString::fromLatin1(AMP_::kMetas), dm.CdsAux2, {{QStringLiteral("PROJATIV"), Variant(idAcao)}});
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        EscritorAMP::Registro12(dm, dm.CdsAux2, idAcao);
    dm.CdsAux2.Close();
}

void Escritores::GeraIP_AMP(TModuloGerador& dm)
{
    EscritorAMP::Gerar(dm, {.metas = [&dm](const QString& idAcao) { Metas_AMP(dm, idAcao); }});
}
