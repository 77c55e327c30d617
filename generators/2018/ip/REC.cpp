// 4.10 REC: the budget's revenue forecast per body and nature, deductions
// included (record 10), with its split by funding source (record 11).
// Unlike 2019: a deduction's sources are those of the revenue it deducts
// (its own RECORC row, by the deduction's FICHA), not those of the
// deduction account it names; the body is that revenue's too.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/IP/REC/RECDeducoesPorTipo.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace IP_REC_2018_ {

// The sources of the deductions: the deducted revenue's row RO gives body,
// nature and source.
QString Fontes_Deducoes(const QString& fonte)
{
    return QStringLiteral("SELECT TE.CODAUDESP, '1', SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8), ")
           + fonte
           + QStringLiteral(", -SUM(DED.VALOR) "
                            "FROM RECORC RO "
                            "JOIN RECORC_DEDUCOES DED ON DED.FICHA = RO.FICHA "
                            "JOIN RECTAB RT ON RT.CODRE = RO.CODRE "
                            "JOIN TABEMPRESA TE ON TE.EMPRESA = RO.EMPRESA "
                            "GROUP BY 1, 2, 3, 4");
}

void GeraIP_REC(TModuloGerador& dm) { RECDeducoesPorTipo::Gerar(dm, &Fontes_Deducoes); }

} // namespace IP_REC_2018_
