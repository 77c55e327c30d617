// 4.08 AMP: the actions of the multi-year plan with their goals and
// resources from the planning module's actions (PLA_PPAACOES).
#include "generators/2026/TdmGERA2026.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/IP/AMP/EscritorAMP.h"

#include <optional>

namespace AMP_2026_ {

// The physical goals and resources of every action, summed per body, unit,
// function, sub-function and program, with the action's code last. An
// empty court code of a unit counts as none, as in UOC, so that the goals
// name the unit the units file gives.
const char* const kMetas =
    "SELECT te.CODAUDESP AS CODIGOORGAO, "
    "COALESCE(NULLIF(tu.CODTCE, ''), tu.ORGAO || '0' || tu.UNIDADE) AS CODUNIDADE, "
    "tf.FUNCAO AS CODFUNCAO, ts.SUBFUNCAO AS CODSUBFUNCAO, "
    "tpr.PROGRAMA AS CODPROGRAMA, CAST(' ' AS VARCHAR(4)) AS IDSUBACAO, "
    "COALESCE(SUM(pa.META1_INI), 0) AS META1ANO, "
    "COALESCE(SUM(pa.META2_INI), 0) AS META2ANO, "
    "COALESCE(SUM(pa.META3_INI), 0) AS META3ANO, "
    "COALESCE(SUM(pa.META4_INI), 0) AS META4ANO, "
    "COALESCE(SUM(pa.VLR1_INI), 0) AS RECURSOS1ANO, "
    "COALESCE(SUM(pa.VLR2_INI), 0) AS RECURSOS2ANO, "
    "COALESCE(SUM(pa.VLR3_INI), 0) AS RECURSOS3ANO, "
    "COALESCE(SUM(pa.VLR4_INI), 0) AS RECURSOS4ANO, "
    "tpa.PROJATIV AS IDACAOMETA "
    "FROM PLA_PPAACOES pa "
    "INNER JOIN TABEMPRESA te ON te.EMPRESA = pa.EMPRESA "
    "INNER JOIN PLA_PPAPROG tp ON tp.PK_PLA_PPAPROG = pa.FK_PLA_PPAPROG "
    "INNER JOIN TABPROGRAMA tpr ON tpr.PK_TABPROGRAMA = tp.FK_TABPROGRAMA "
    "INNER JOIN TABUNIDADE tu ON tu.PK_TABUNIDADE = pa.FK_TABUNIDADE "
    "INNER JOIN TABFUNCAO tf ON tf.PK_TABFUNCAO = pa.FK_TABFUNCAO "
    "INNER JOIN TABSUBFUNCAO ts ON ts.PK_TABSUBFUNCAO = pa.FK_TABSUBFUNCAO "
    "INNER JOIN TABPROJATIV tpa ON tpa.PK_TABPROJATIV = pa.FK_TABPROJATIV "
    "WHERE tpa.PROJATIV IS NOT NULL "
    "GROUP BY 15, 1, 2, 3, 4, 5, 6 ORDER BY 15, 1, 2, 3, 4, 5, 6";

} // namespace AMP_2026_

void TdmGERA2026::GeraIP_AMP()
{
    using CamposCds::campo;
    std::optional<CamposCds::TLinhasPorChave> metas;
    EscritorAMP::Gerar(
        *this,
        {.preparar =
             [this, &metas] {
             // The goals of all actions at once, found by the action's code:
             // the rows and order of one query per action, without a query
             // per action.
             Abrir_Consulta(QString::fromLatin1(AMP_2026_::kMetas), CdsAux1);
             // A null action code is read as the empty text, as the query per
             // action took it; the database compares codes without their
             // trailing blanks.
             metas.emplace(CdsAux1, [this] { return CamposCds::comoComparado(campo(CdsAux1, "IDACAOMETA")); });
         },
         .metas =
             [this, &metas](const QString& idAcao) {
             for (const int recno : metas->linhas(CamposCds::comoComparado(idAcao))) {
                 CdsAux1.setRecNo(recno);
                 EscritorAMP::Registro12(*this, CdsAux1, idAcao);
             }
         },
         .fim = [this] { CdsAux1.Close(); }});
}
