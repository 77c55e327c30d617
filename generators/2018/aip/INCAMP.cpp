// Unlike 2019: the unit of measure in the court's two characters; one
// record 12 per distinct line of the plan with its own targets and
// resources (no sums); no check of budget alterations not brought into the
// plan.
// 4.03 INCAMP: every action the entity's plan entered as included, each
// followed by its goals, over the shared walk.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMPTodasInclusoes.h"
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

namespace INCAMP_2018_ {

// The goals of the included lines as the plan keeps them, line by line.
// An empty unit court code is no code: the units' file registers that
// unit under its body, "0" and unit, and so every file names it.
const char* const kMetas = "SELECT DISTINCT COALESCE(NULLIF(TRIM(TU.CODTCE), ''), AC.ORGAO || '0' || AC.UNIDADE) AS "
                           "CODUNIDADESUB, "
                           "AC.FUNCAO AS CODFUNCAO, AC.SUBFUNCAO AS CODSUBFUNCAO, "
                           "PRO.PROGRAMA AS CODPROGRAMA, TP.PROJATIV AS IDACAO, "
                           "AC.META1 AS METAS1ANO, AC.META2 AS METAS2ANO, AC.META3 AS METAS3ANO, AC.META4 AS METAS4ANO, "
                           "AC.ANO1 AS RECURSOS1ANO, AC.ANO2 AS RECURSOS2ANO, "
                           "AC.ANO3 AS RECURSOS3ANO, AC.ANO4 AS RECURSOS4ANO "
                           "FROM PPA_ACOES AC "
                           "JOIN TABPROJATIV TP ON TP.PK_TABPROJATIV = AC.FK_TABPROJATIV "
                           "JOIN PPA_PROGRAMA PRO ON PRO.CODPROG = AC.CODPROG "
                           "JOIN TABPROGRAMA TABPRO ON TABPRO.PK_TABPROGRAMA = PRO.FK_TABPROGRAMA "
                           "JOIN PPA_CADASTRO CAD ON CAD.CODLEI = AC.CODLEI "
                           "LEFT JOIN TABUNIDADE TU ON TU.CODLO = AC.PODER || AC.ORGAO || AC.UNIDADE "
                           "WHERE AC.TIPO_LANC = 'IN' AND AC.EMPRESA = :EMPRESA "
                           "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13";

void GeraAIP_INCAMP(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    InclusaoAcoes::TSelecao s = Escritores::Selecao_INCAMP_Todas_Inclusoes(dm, Escritores::TabelasINCAMP());
    s.metas = QLatin1String(kMetas);
    InclusaoAcoes::Gravar_Acoes(dm, s);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace INCAMP_2018_
