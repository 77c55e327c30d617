// Annex VII of 2022: the 2021 statement with a net current revenue of
// thirteen lines (the yield of pension-fund investments excluded, the
// amendment transfers by kind) and every join within one client base.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/2022/PreenchimentoExato2022.h"

namespace TdmAnexos2022_AnexoVII_ {

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "Receita Corrente do Município", "RECEITA"},
    {2, 1, "(-) Total de Deduções", "CALC_3=>4"},
    {3, 3, "          (-) Deduções da Receita Corrente (Exceto FUNDEB)", "DEDUCOES"},
    {4, 3, "          (-) Deduções de Receita para formação do FUNDEB", "FUNDEB"},
    {5, 1, "(-) Total de Exclusões", "CALC_6=>9"},
    {6, 3, "          Receitas Corrente Intraorçamentária", "INTRA"},
    {7, 3, "          Contribuição dos Servidores para o Sistema Próprio de Previdência", "CONTRIBUICAO"},
    {8, 3, "          Compensação entre Regimes de Previdência", "COMPENSACAO"},
    {9, 3, "          Rendimentos de Aplicações de Recursos Previdenciários", "RENDIMENTO"},
    {10, 2, "(=) Receita Corrente Líquida do Município", "CALC_+1-2-5"},
    {11, 3, "(-) Transf. obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF)",
     "TRANSF_EMENDAS_166_1"},
    {12, 3, "(-) Transf. obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF)",
     "TRANSF_EMENDAS_166_16"},
    {13, 0, "(=) Receita Corrente Líquida Ajustada", "CALC_+10-11-12"},
};

} // namespace TdmAnexos2022_AnexoVII_

void TdmAnexos2022::montaLinhasAnexoVIIDoAno()
{
    montaLinhasAnexoVII(TdmAnexos2022_AnexoVII_::kQuadroIII);
}

QString TdmAnexos2022::sqlReceitaAnexoVII2022()
{
    // The lines of one revenue account, found by its record key, in the period.
    const auto lancamentos = [](const char* condicao) {
        return QStringLiteral("FROM RECEIT A INNER JOIN RECDIS B ON B.PK_RECDIS = A.FK_FICHA "
                              "WHERE A.DTLAN BETWEEN :INICIO AND :FIM AND %1")
            .arg(QLatin1String(condicao));
    };
    const char* soma = "COALESCE(SUM(A.VAREC), 0)";
    const QStringList partes = {
        receitaAnexoVII("RECEITA", true),
        receitaAnexoVII("DEDUCOES", true),
        receitaAnexoVII("FUNDEB", true),
        receitaAnexoVII("INTRA", true),
        receitaOrigemAnexoVII("CONTRIBUICAO", 4, "'1215'", true),
        receitaOrigemAnexoVII("COMPENSACAO", 6, "'199903', '799903'", true),
        parteReceitaAnexoVII("RENDIMENTO", soma, lancamentos("B.CODRE LIKE '1321.04%'")),
        // The complement code is text: compared as such, a code that is not
        // a number cannot fail the query.
        parteReceitaAnexoVII("TRANSF_EMENDAS_166_1", soma,
                             lancamentos("B.CODRE LIKE '171%' AND B.COMPFR_STN = '3110'")),
        parteReceitaAnexoVII("TRANSF_EMENDAS_166_16", soma,
                             lancamentos("B.CODRE LIKE '171%' AND B.COMPFR_STN = '3120'")),
    };
    return partes.join(QStringLiteral("UNION "));
}

void TdmAnexos2022::calculaAnexoVIIDoAno()
{
    // "TRANSF_EMENDAS_166_1" begins "TRANSF_EMENDAS_166_16": keys match whole.
    calculaAnexoVII({TdmAnexos2022_AnexoVII_::kQuadroIII, sqlDespesaAnexoVII(true), sqlReceitaAnexoVII2022(),
                     QStringLiteral("13"), &preencheChaveExata2022});
}
