// Annex II of 2021: the tax revenue and constitutional transfers of the
// period (quadro I), the 25 % owed to education, the amount applied as annex
// III computes it, and the difference (quadro II).
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/ReceitaImpostos2021.h"
#include "annexes/2021/TLeiautesAnexos2021.h"
#include "platform/dataset/TField.h"

namespace TdmAnexos2021_AnexoII_ {

const QString kAnexo = QStringLiteral("II");

// The transfers; lines 1 to 54 are the taxes annex IV has too.
const TLinhaReceita2021 kTransferencias[] = {
    {55, 1, 0, nullptr, "2 - Receita de transferências constitucionais e legais", ""},
    {56, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_Mensal, " - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", ""},
    {57, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_dezembro, " - Cota-Parte do Fundo de Participação do Municípios - 1% Cota entregue no mês de dezembro - Principal", ""},
    {58, 3, 2, &TCodigosReceita2021::recCotaParte_FPM_julho, " - Cota-Parte do Fundo de Participação dos Municípios - 1% Cota entregue no mês de julho - Principal", ""},
    {59, 3, 2, &TCodigosReceita2021::recCotaParte_ITR, " - Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", ""},
    {60, 3, 2, &TCodigosReceita2021::recCotaParte_OperCred, " - Cota-Parte do Imposto Sobre Operações de Crédito, Câmbio e Seguro, ou Relativas a Títulos ou Valores Mobiliários - Comercialização do Ouro - Principal", ""},
    {61, 3, 2, &TCodigosReceita2021::recTransf_Financ_ICMS, " - Transferência Financeira do ICMS - Desoneração - L.C. Nº 87/96 - Principal", ""},
    {62, 3, 2, &TCodigosReceita2021::recCotaParte_ICMS, " - Cota-parte do ICMS - Principal", ""},
    {63, 3, 2, &TCodigosReceita2021::recCotaParte_IPVA, " - Cota-parte do IPVA - Principal", ""},
    {64, 3, 2, &TCodigosReceita2021::recCotaParte_IPI, " - Cota-Parte do IPI - Municípios - Principal", ""},
    {65, 4, 0, nullptr, "Subtotal", "CALC_56=>64"},
    {66, 4, 0, nullptr, "Total das Receitas (A)", "CALC_+54+65"},
};

const TLinhaAplicacao2021 kQuadroII[] = {
    {1, 1, "B – Aplicação Devida (art. 212 da CF/88)", 25, ""},
    {2, 1, "C – Valor da Aplicação", 0, ""},
    {3, 2, "D - Diferença entre o Valor Aplicado e o Limite Constitucional ( D = C - B)", 0, "CALC_+2-1"},
};

} // namespace TdmAnexos2021_AnexoII_

// A view of a static table, valid for the whole run, so nothing is copied.
std::span<const TLinhaReceita2021> transferenciasAnexoII2021()
{
    return TdmAnexos2021_AnexoII_::kTransferencias;
}

std::span<const TLinhaAplicacao2021> aplicacaoAnexoII2021()
{
    return TdmAnexos2021_AnexoII_::kQuadroII;
}

void TdmAnexos2021::montaLinhasAnexoII()
{
    using namespace TdmAnexos2021_AnexoII_;
    TQuadrosAnexo& q = quadros();
    gravaLinhasReceita2021(q, kAnexo, *this, linhasImpostos2021());
    gravaLinhasReceita2021(q, kAnexo, *this, kTransferencias);
    gravaLinhasAplicacao2021(q, kAnexo, kQuadroII);
}

void TdmAnexos2021::calculaAnexoII()
{
    calculaReceitaAnexoII(TConsultaReceita2021{}, {});
    calculaAplicacaoAnexoII();
}

// Leaves cdsAUX open on the revenue rows; the caller reads and closes it.
void TdmAnexos2021::abreReceitaAnexoII(const TConsultaReceita2021& consulta)
{
    abre(cdsAUX, sqlReceitaImpostos2021(consulta), prefixosDeducao2021(*this, consulta));
}

void TdmAnexos2021::calculaReceitaAnexoII(const TConsultaReceita2021& consulta, const std::vector<int>& reavaliadas)
{
    using namespace TdmAnexos2021_AnexoII_;
    TQuadrosAnexo& q = quadros();
    // A code both revenue selects return counts with the sum of its
    // allocations: the fill step takes only the first row of a key.
    abreReceitaAnexoII(consulta);
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    // The plan comes from a virtual method, so a later year can change it; without one the default
    // settings apply.
    TQuadrosAnexo::preenche(q1, cdsAUX,
                            planoPreenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
    // The rows are already in quadro I, and cdsAUX is a working dataset of the module, so it is
    // released before the formulas run.
    cdsAUX.Close();
    TPlanoFormulas formulas = planoFormulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{});
    // Added behind the plan's own entries, which stay in force; an empty list changes nothing.
    formulas.reavaliadas.insert(formulas.reavaliadas.end(), reavaliadas.begin(), reavaliadas.end());
    TQuadrosAnexo::calculaFormulas(q1, formulas);
}

void TdmAnexos2021::calculaAplicacaoAnexoII()
{
    using namespace TdmAnexos2021_AnexoII_;
    TQuadrosAnexo& q = quadros();
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    // An error inside annex III was shown by its own run; C is then what its
    // table holds, or 0.
    imprimir(QStringLiteral("III"), false);
    // A is the total revenue, the base of the percentage owed.
    const Decimal a = TQuadrosAnexo::valorLinha(q1, QStringLiteral("66"), QStringLiteral("VALOR"));
    Decimal c;
    TClientDataSet* aplicacao = q.tabela(QStringLiteral("III"), QStringLiteral("II"));
    if (aplicacao && aplicacao->Active())
        c = TQuadrosAnexo::valorLinha(*aplicacao, exercicio() >= 2022 ? QStringLiteral("16") : QStringLiteral("10"),
                                      QStringLiteral("VALOR"));

    preencheAplicacao2021(*q.tabela(kAnexo, QStringLiteral("II")), a, c,
                          planoFormulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
}
