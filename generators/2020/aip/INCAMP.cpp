// 4.03 INCAMP: the actions included in the multi-year plan for the entity,
// each (record 10) followed by its goals per unit, function, sub-function
// and program (record 12), over the shared walk and records.
// Unlike 2021: every action the entity's plan entered as included ('IN')
// is sent in each month's run, whatever the law's month, an action the
// initial plan had or one included before.
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AIP/INCAMP/INCAMP.h"
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

namespace INCAMP_2020_ {

// The joins and the condition that the actions and their goals share.
const char* const kOrigem = "FROM PPA_ACOES AC "
                            "JOIN TABPROJATIV TP ON TP.PK_TABPROJATIV = AC.FK_TABPROJATIV "
                            "JOIN PPA_PROGRAMA PRO ON PRO.CODPROG = AC.CODPROG "
                            "JOIN TABPROGRAMA TABPRO ON TABPRO.PK_TABPROGRAMA = PRO.FK_TABPROGRAMA "
                            "JOIN PPA_CADASTRO CAD ON CAD.CODLEI = AC.CODLEI ";
const char* const kCondicao = "WHERE AC.TIPO_LANC = 'IN' AND AC.EMPRESA = :EMPRESA ";

} // namespace INCAMP_2020_

void TdmGera2020::GeraAIP_INCAMP()
{
    using namespace INCAMP_2020_;
    InclusaoAcoes::Gravar(
        *this,
        {.acoes = QStringLiteral("SELECT DISTINCT TP.PROJATIV AS IDACAO, TP.NOME AS DESCACAO, "
                                 "SUBSTRING(TABPRO.OBJETIVO FROM 1 FOR 500) AS FINALIDADEACAO, "
                                 "SUBSTRING(TP.INDICADOR FROM 1 FOR 50) AS PRODUTO, TP.UNIDADE AS UNIDADEMEDIDA ")
                  + QLatin1String(kOrigem) + QLatin1String(kCondicao) + QStringLiteral("ORDER BY 1, 2, 3"),
         .metas = QStringLiteral("SELECT COALESCE(TU.CODTCE, AC.ORGAO || '0' || AC.UNIDADE) AS CODUNIDADESUB, "
                                 "AC.FUNCAO AS CODFUNCAO, AC.SUBFUNCAO AS CODSUBFUNCAO, "
                                 "PRO.PROGRAMA AS CODPROGRAMA, TP.PROJATIV AS IDACAO, "
                                 "SUM(AC.META1) AS METAS1ANO, SUM(AC.META2) AS METAS2ANO, "
                                 "SUM(AC.META3) AS METAS3ANO, SUM(AC.META4) AS METAS4ANO, "
                                 "SUM(AC.ANO1) AS RECURSOS1ANO, SUM(AC.ANO2) AS RECURSOS2ANO, "
                                 "SUM(AC.ANO3) AS RECURSOS3ANO, SUM(AC.ANO4) AS RECURSOS4ANO ")
                  + QLatin1String(kOrigem)
                  + QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = AC.PODER || AC.ORGAO || AC.UNIDADE ")
                  + QLatin1String(kCondicao) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"),
         .valores = {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}},
         .tabelas = Escritores::TabelasINCAMP()});
}
