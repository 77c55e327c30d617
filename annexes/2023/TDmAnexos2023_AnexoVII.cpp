// Annex VII of 2023: the 2024 annex with two spending selects (every entity
// that is not the legislative counts for the executive), five exclusions
// shown line by line with no pension-regime condition, and the net current
// revenue adjusted by two transfer lines.
#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/2023/ClassificacaoPessoal2023.h"
#include "annexes/2024/DespesaPessoal2024.h"
#include "annexes/2024/ReceitaPessoal2024.h"
#include "annexes/2024/TPoderesPessoal.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include <array>

namespace TDmAnexos2023_AnexoVII_ {

const QString kAnexo = QStringLiteral("VII");

const TLinhaFixa kQuadroII[] = {
    {1, 1, "( - ) Inativos e Pensionistas com Fonte de Custeio Própria", ""},
    {2, 1, "( - ) Indenização por Demissão de Servidores ou Empregados", ""},
    {3, 1, "( - ) Incentivos a Demissão Voluntária e Deduções Constitucionais", ""},
    {4, 1, "( - ) Despesa de Exercícios Anteriores", ""},
    {5, 1, "( - ) Sentenças Judiciais Anteriores", ""},
    {6, 0, "Total das Exclusões", ""},
    {7, 0, "Total da Despesa com Pessoal para Fins de apuração de Limite", ""},
};

// Lines 1 to 6 and 9 to 12 are those of 2024.
const TLinhaFixa kQuadroIII[] = {
    {7, 3, "          Contribuição dos Servidores para o Sistema Próprio de Previdência", "CONTRIBUICAO"},
    {8, 3, "          Compensação entre Regimes de Previdência", "COMPENSACAO"},
    {13, 0, "(=) Receita Corrente Líquida Ajustada", "CALC_+10-11-12"},
};

// The liquidated personnel spending of the period by category, description
// and source group; an entity without a type is not the legislative, so it
// counts for the executive.
QString sqlDespesa()
{
    const QString execu =
        QStringLiteral("CAST(SUM(A.LIQMES) AS NUMERIC(18,4)) AS EXECU, CAST(0 AS NUMERIC(18,4)) AS LEGIS");
    const QString legis =
        QStringLiteral("CAST(0 AS NUMERIC(18,4)) AS EXECU, CAST(SUM(A.LIQMES) AS NUMERIC(18,4)) AS LEGIS");
    return QStringLiteral("WITH TABDESP AS (") + selectDespesaPessoal("COALESCE(D.TIPO, 0) <> 2", execu)
           + QStringLiteral("UNION ALL ") + selectDespesaPessoal("D.TIPO = 2", legis)
           + QStringLiteral(") SELECT CATEC, DESCRICAO, FONGRUPO, SUM(EXECU) AS EXECU, SUM(LEGIS) AS LEGIS, "
                            "(SUM(EXECU) + SUM(LEGIS)) AS MUNIC "
                            "FROM TABDESP GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
}

// Line 12 takes the transfers that 2024 splits between two lines.
QString sqlReceita()
{
    QStringList selects = selectsReceitaPessoal();
    selects << selectTransferenciaPessoal(
        "TRANSF_EMENDAS_166_16",
        "AND ((b.CODRE LIKE '171%' AND b.COMPFR_STN = '3120' and b.fongrupo not in ('604')) "
        "or (b.CODRE LIKE '171%' AND b.COMPFR_STN <> '3120' and b.fongrupo = '604')   )");
    return selects.join(QStringLiteral("UNION ALL "));
}

} // namespace TDmAnexos2023_AnexoVII_

void TDmAnexos2023_oficial::montaLinhasAnexoVII2023()
{
    using namespace TDmAnexos2023_AnexoVII_;
    montaQuadroIAnexoVII();
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("II"), kQuadroII);
    montaReceitaAnexoVII(1, 6);
    montaReceitaAnexoVII(9, 12);
    quadros().gravaLinhasFixas(kAnexo, QStringLiteral("III"), kQuadroIII);
    montaQuadroIVAnexoVII();
}

void TDmAnexos2023_oficial::calculaAnexoVII2023()
{
    using namespace TDmAnexos2023_AnexoVII_;

    // Quadro I, the gross total T and the sums of the five exclusions.
    abre(cdsAUX, sqlDespesa());
    std::array<TPoderesPessoal, 8> s; // by class, 1 to 5
    const TPoderesPessoal total = gravaDespesaAnexoVII(&classificaPessoal2023, s);
    cdsAUX.Close();
    TPoderesPessoal excluido;
    for (size_t c = 1; c < s.size(); ++c)
        excluido += s[c];
    const TPoderesPessoal limite = total - excluido;

    // Quadro II: each class on its line, then X and D, so that line 7 is
    // quadro IV line 2.
    TClientDataSet& q2 = *quadros().tabela(kAnexo, QStringLiteral("II"));
    for (int linha = 1; linha <= 5; ++linha)
        atribuiLinhaAnexoVII(q2, linha, s[size_t(linha)]);
    atribuiLinhaAnexoVII(q2, 6, excluido);
    atribuiLinhaAnexoVII(q2, 7, limite);

    // Quadro III and the adjusted revenue, then quadro IV.
    const Decimal r = calculaReceitaAnexoVII(sqlReceita(), 13);
    calculaQuadroIVAnexoVII(r, limite);
}
