// Annex IV of 2024: the tax revenue and constitutional transfers of the
// period that the health minimum rests on (quadro I), the 15 % owed to
// health, the amount applied as annex V computes it, and the difference
// (quadro II); quadro III on the residue of earlier exercises prints at 0.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2024_AnexoIV_ {

const QString kAnexo = QStringLiteral("IV");

// The rows of quadro I that are not annex II's lines 1-21 and 23-39.
struct TLinha {
    int linha;
    int grupo;
    int brancos; // before the revenue code of the text
    QString TCodigosReceita2024::*codigo; // text and data key
    const char* texto;
    // Either a CALC_ formula, a data key such as DED_IRRF, or empty. When codigo is set, the
    // revenue code takes its place as the key.
    const char* filtro;
    int ordenacao;
};

const TLinha kQuadroI[] = {
    {22, 2, 0, nullptr, "  1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISS)", "CALC_23=>39", 22},
    {40, 2, 0, nullptr, "  1.4 - Receita resultante do Imposto de Renda Retido na Fonte (IRRF)", "CALC_+41+67+42+43", 40},
    {41, 3, 4, &TCodigosReceita2024::recIRRF_Trabalho, " - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal", "", 41},
    {67, 3, 4, &TCodigosReceita2024::recIRRF_Capital, " - Imposto sobre a Renda - Retido na Fonte - Capital - Principal", "", 42},
    {42, 3, 4, &TCodigosReceita2024::recIRRF_OutrosRendimentos, " - Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal", "", 43},
    {43, 3, 0, nullptr, "    (-) Deduções da Receita do IRRF", "DED_IRRF", 44},
    {54, 4, 0, nullptr, "Subtotal", "CALC_+2+12+22+40", 55},
    {55, 1, 0, nullptr, "2 - Receita de transferências constitucionais e legais", "", 56},
    {56, 3, 2, &TCodigosReceita2024::recCotaParte_FPM_Mensal, " - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", "", 57},
    {57, 3, 2, &TCodigosReceita2024::recCotaParte_ITR, " - Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", "", 58},
    {59, 3, 2, &TCodigosReceita2024::recCotaParte_ICMS, " - Cota-parte do ICMS - Principal", "", 59},
    {60, 3, 2, &TCodigosReceita2024::recCotaParte_IPVA, " - Cota-parte do IPVA - Principal", "", 60},
    {61, 3, 2, &TCodigosReceita2024::recCotaParte_IPI, " - Cota-Parte do IPI - Municípios - Principal", "", 61},
    {68, 3, 2, &TCodigosReceita2024::recCotaParte_TRANSF_COMP_PERDA_ICMS, " - Cota-Parte da Transferência da Compensação Financeira das Perdas com Arrecadação de ICMS - LC nº 194/2022", "", 62},
    {62, 4, 0, nullptr, "Subtotal", "CALC_+56+57+59+60+61+68", 63},
    {63, 4, 0, nullptr, "Total das Receitas (A)", "CALC_+54+62", 64},
};

struct TLinhaQuadroII {
    int linha;
    int grupo;
    const char* texto;
    int percentual;
    const char* filtro;
};

const TLinhaQuadroII kQuadroII[] = {
    {1, 1, "B - Aplicação Devida (art. 7º da LC nº 141/2012)", 15, ""},
    {2, 1, "C – Valor da Aplicação", 0, ""},
    {3, 2, "D - Diferença entre o Valor Aplicado e o Limite Constitucional (D = C - B)", 0, "CALC_+2-1"},
};

struct TLinhaQuadroIII {
    int linha;
    int grupo;
    const char* texto;
    const char* filtro;
};

const TLinhaQuadroIII kQuadroIII[] = {
    {1, 1, "E - Valor não Aplicado de Exercício Anterior", ""},
    {2, 1, "F - Aplicação no Exercício Atual Referente ao Resíduo de Exercício Anterior", ""},
    {3, 2, "G - Diferença (F - E)", "CALC_+2-1"},
};

} // namespace TDmAnexos2024_AnexoIV_

void TDmAnexos2024::montaLinhasAnexoIV()
{
    gravaLinhasAnexoIV({}, QString());
}

void TDmAnexos2024::gravaLinhasAnexoIV(const std::vector<TLinhaReceita>& aposIRRF, const QString& subtotal)
{
    using namespace TDmAnexos2024_AnexoIV_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    gravaLinhasImpostos(kAnexo);
    for (const TLinha& l : kQuadroI) {
        QString texto = QString::fromUtf8(l.texto);
        // The blanks indent the printed text only. The filter below takes the bare code, since a
        // padded one would no longer equal the key in the data.
        if (l.codigo)
            texto = QString(l.brancos, QLatin1Char(' ')) + this->*l.codigo + texto;
        QString filtro = l.codigo ? this->*l.codigo : QString::fromUtf8(l.filtro);
        if (l.linha == 54 && !subtotal.isEmpty())
            filtro = subtotal;
        q.gravaLinha(kAnexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro, l.ordenacao});
        if (l.linha == 43)
            for (const TLinhaReceita& a : aposIRRF)
                q.gravaLinha(kAnexo, QStringLiteral("I"), {a.linha, a.grupo, a.descricao, zero, a.filtro, a.ordenacao});
    }
    for (const TLinhaQuadroII& l : kQuadroII)
        q.gravaLinha(kAnexo, QStringLiteral("II"),
                     {l.linha, l.grupo, QString::fromUtf8(l.texto), Decimal::fromInt(l.percentual), zero,
                      QString::fromUtf8(l.filtro)});
    for (const TLinhaQuadroIII& l : kQuadroIII)
        q.gravaLinha(kAnexo, QStringLiteral("III"),
                     {l.linha, l.grupo, QString::fromUtf8(l.texto), zero, QString::fromUtf8(l.filtro)});
}

void TDmAnexos2024::calculaAnexoIV()
{
    using namespace TDmAnexos2024_AnexoIV_;
    TQuadrosAnexo& q = quadros();

    // Annex II's revenue, every row kept; a fuel-tax deduction has no key of
    // its own here and reaches no line.
    abreReceitaImpostos(false);
    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    TQuadrosAnexo::preenche(q1, cdsAUX, TPlanosAnexos2024::preenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
    cdsAUX.Close();
    TQuadrosAnexo::calculaFormulas(q1, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));

    imprimir(QStringLiteral("V"), false);

    const Decimal a = TQuadrosAnexo::valorLinha(q1, QStringLiteral("63"), QStringLiteral("VALOR"));
    Decimal c;
    // Without an open quadro II of annex V the applied amount stays zero, and the difference
    // becomes the whole amount owed, negative.
    if (TClientDataSet* aplicado = q.tabela(QStringLiteral("V"), QStringLiteral("II")); aplicado && aplicado->Active())
        c = TQuadrosAnexo::valorLinha(*aplicado, QStringLiteral("12"), QStringLiteral("VALOR"));

    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    preencheAplicacao(q2, a, c);
    TQuadrosAnexo::calculaFormulas(q2, TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
    // Quadro III keeps its zeros: its formula is not evaluated.
}
