// Annex IV of 2021: the tax revenue and constitutional transfers of the
// period that the health minimum rests on (quadro I), the 15 % owed to
// health, the amount applied as annex V computes it (its quadro II line 6)
// and the difference (quadro II); quadro III on the residue of earlier
// exercises prints at 0.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/ReceitaImpostos2021.h"
#include "annexes/2021/TLeiautesAnexos2021.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoIV_ {

const QString kAnexo = QStringLiteral("IV");

// The transfers; lines 1 to 54 are the taxes annex II has too.
const TLinhaReceita2021 kTransferencias[] = {
    {55, 1, 0, nullptr, "2 - Receita de transferências constitucionais e legais", ""},
    {56, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_Mensal, " - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", ""},
    {57, 3, 2, &TCodigosReceita2021::recCotaParte_ITR, " - Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", ""},
    {58, 3, 2, &TCodigosReceita2021::recTransf_Financ_ICMS, " - Transferência Financeira do ICMS - Desoneração - L.C. Nº 87/96 - Principal", ""},
    {59, 3, 2, &TCodigosReceita2021::recCotaParte_ICMS, " - Cota-parte do ICMS - Principal", ""},
    {60, 3, 2, &TCodigosReceita2021::recCotaParte_IPVA, " - Cota-parte do IPVA - Principal", ""},
    {61, 3, 2, &TCodigosReceita2021::recCotaParte_IPI, " - Cota-Parte do IPI - Municípios - Principal", ""},
    {62, 4, 0, nullptr, "Subtotal", "CALC_56=>61"},
    {63, 4, 0, nullptr, "Total das Receitas (A)", "CALC_+54+62"},
};

// The transfer that the chart of 2022 no longer has.
constexpr int kLinhaDesoneracaoICMS = 58;

const TLinhaAplicacao2021 kQuadroII[] = {
    {1, 1, "B - Aplicação Devida (art. 7º da LC nº 141/2012)", 15, ""},
    {2, 1, "C – Valor da Aplicação", 0, ""},
    {3, 2, "D - Diferença entre o Valor Aplicado e o Limite Constitucional (D = C - B)", 0, "CALC_+2-1"},
};

const TLinhaFixa kQuadroIII[] = {
    {1, 1, "E - Valor não Aplicado de Exercício Anterior", ""},
    {2, 1, "F - Aplicação no Exercício Atual Referente ao Resíduo de Exercício Anterior", ""},
    {3, 2, "G - Diferença (F - E)", "CALC_+2-1"},
};

} // namespace TdmAnexos2021_AnexoIV_

void TdmAnexos2021::montaLinhasAnexoIV()
{
    using namespace TdmAnexos2021_AnexoIV_;
    TQuadrosAnexo& q = quadros();
    gravaLinhasReceita2021(q, kAnexo, *this, linhasImpostos2021());
    gravaLinhasReceita2021(q, kAnexo, *this, kTransferencias, exercicio() >= 2022 ? kLinhaDesoneracaoICMS : 0);
    gravaLinhasAplicacao2021(q, kAnexo, kQuadroII);
    q.gravaLinhasFixas(kAnexo, QStringLiteral("III"), kQuadroIII);
}

void TdmAnexos2021::calculaAnexoIV()
{
    using namespace TdmAnexos2021_AnexoIV_;
    TQuadrosAnexo& q = quadros();

    abre(cdsAUX, sqlReceitaImpostos2021(), prefixosDeducao2021(*this));
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    TQuadrosAnexo::preenche(q1, cdsAUX,
                            planoPreenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q1, planoFormulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));

    // An error inside annex V is shown by its own run; C is then what its
    // line 6 holds, or 0.
    imprimir(QStringLiteral("V"), false);
    Decimal c;
    if (TClientDataSet* aplicado = q.tabela(QStringLiteral("V"), QStringLiteral("II")); aplicado && aplicado->Active())
        c = TQuadrosAnexo::valorLinha(*aplicado, QStringLiteral("6"), QStringLiteral("VALOR"));

    const Decimal a = TQuadrosAnexo::valorLinha(q1, QStringLiteral("63"), QStringLiteral("VALOR"));
    preencheAplicacao2021(*q.tabela(kAnexo, QStringLiteral("II")), a, c,
                          planoFormulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
    // Quadro III keeps its zeros: its formula is not evaluated.
}
