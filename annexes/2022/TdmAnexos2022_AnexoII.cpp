// Annex II of 2022: the 2021 annex with the fuel-tax group (IVVC) among the
// taxes, printed after line 53, the ICMS tax-credit aid in place of the ICMS
// exoneration transfer, and the revenue joined within its client base.
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/2021/ReceitaImpostos2021.h"

#include <algorithm>

namespace TdmAnexos2022_AnexoII_ {

const QString kAnexo = QStringLiteral("II");

const TLinhaReceita2021 kTrocadas[] = {
    {22, 2, 2, nullptr, "1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISSQN)",
     "CALC_23=>39"},
    {54, 4, 0, nullptr, "Subtotal", "CALC_+2+12+22+40+44+67"},
    {61, 3, 2, &TCodigosReceita2021::recCotaParte_AuxFinan,
     " - Auxílio Financeiro - Outorga Crédito Tributário ICMS - Art. 5º, Inciso V, EC nº 123/2022 – Principal ", ""},
};

const TLinhaReceita2021 kIVVC[] = {
    {67, 2, 2, nullptr,
     "1.6 - Receita Resultante do Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos, exceto Óleo "
     "Diesel",
     "CALC_68=>72"},
    {68, 3, 4, &TCodigosReceita2021::recIVVC_DivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Dívida Ativa", ""},
    {69, 3, 4, &TCodigosReceita2021::recIVVC_MultasJurosDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC)- Multas e Juros de Mora da Dívida "
     "Ativa",
     ""},
    {70, 3, 4, &TCodigosReceita2021::recIVVC_MultasDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Multas da Dívida Ativa", ""},
    {71, 3, 4, &TCodigosReceita2021::recIVVC_JurosDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Juros de Mora da Dívida Ativa",
     ""},
    {72, 3, 4, nullptr, "(-) Deduções da Receita IVVC", "DED_IVVC"},
};

// The 2021 lines with those of 2022 that replace them.
std::vector<TLinhaReceita2021> comTrocas(std::span<const TLinhaReceita2021> linhas)
{
    std::vector<TLinhaReceita2021> r(linhas.begin(), linhas.end());
    for (TLinhaReceita2021& l : r)
        for (const TLinhaReceita2021& t : kTrocadas)
            if (t.linha == l.linha)
                l = t;
    return r;
}

// The print position: the fuel-tax group follows line 53, and the tax
// subtotal and the transfers follow it.
int ordenacao(int linha)
{
    if (linha >= 67)
        return linha - 13;
    if (linha >= 54)
        return linha + 6;
    return linha;
}

} // namespace TdmAnexos2022_AnexoII_

void TdmAnexos2022::montaLinhasAnexoIIDoAno()
{
    using namespace TdmAnexos2022_AnexoII_;
    TQuadrosAnexo& q = quadros();
    const std::vector<TLinhaReceita2021> impostos = comTrocas(linhasImpostos2021());
    const auto subtotal = std::find_if(impostos.begin(), impostos.end(),
                                       [](const TLinhaReceita2021& l) { return l.linha == 54; });
    const std::span<const TLinhaReceita2021> todos(impostos);
    const std::span<const TLinhaReceita2021> ate53 = todos.first(size_t(subtotal - impostos.begin()));
    gravaLinhasReceita2021(q, kAnexo, *this, ate53, 0, ordenacao);
    gravaLinhasReceita2021(q, kAnexo, *this, kIVVC, 0, ordenacao);
    gravaLinhasReceita2021(q, kAnexo, *this, todos.subspan(ate53.size()), 0, ordenacao);
    gravaLinhasReceita2021(q, kAnexo, *this, comTrocas(transferenciasAnexoII2021()), 0, ordenacao);
    gravaLinhasAplicacao2021(q, kAnexo, aplicacaoAnexoII2021());
}

void TdmAnexos2022::calculaAnexoIIDoAno()
{
    TConsultaReceita2021 consulta;
    consulta.mesmaBase = true;
    consulta.deducaoIVVC = exercicio() >= 2022;
    // Line 54 names line 67, which the pass reaches after it; 66 reads 54.
    calculaReceitaAnexoII(consulta, {54, 66});
    calculaAplicacaoAnexoII();
}
