// Annex II of 2024: the tax revenue and constitutional transfers of the
// period (quadro I), the 25 % owed to education, the amount applied as annex
// III computes it, and the difference (quadro II).
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2024_AnexoII_ {

// The rows are written, the tables looked up and the formula and fill plans fetched under this one
// key, so the calls below find what the writing step stored.
const QString kAnexo = QStringLiteral("II");

// The row of the compensation of the ICMS losses: a number no other row uses,
// outside the ranges the subtotals sum (3-11, 13-21, 23-39, 68-72); line 65
// adds it by name.
constexpr int kLinhaCompensacao = 74;

struct TLinha {
    // The number the CALC_ formulas refer to. It identifies a row and says nothing of its place:
    // 73 stands between 41 and 42, and 67 to 72 come before 54.
    int linha;
    // Level of the row: 1 for the two main headings, 2 for the total of one tax, 3 for the items
    // and deductions, 4 for the subtotals and the grand total.
    int grupo;
    // Used only when `codigo` is set; rows without a code carry their indentation inside `texto`.
    int brancos; // before the revenue code of the text
    // Null for headings, deductions and totals, whose text is written as it stands.
    QString TCodigosReceita2024::*codigo;
    const char* texto;
    // When this is set it wins over `filtro`. In this table it is set on the same rows as `codigo`
    // and names the same member, so the code printed is also the code the amount is found by.
    QString TCodigosReceita2024::*chave; // the revenue code is the data key
    // Used only when `chave` is null. It holds a CALC_ formula over row numbers, or one of the
    // DED_ keys that abreReceitaImpostos produces; the spelling must match the SQL there. It is
    // empty for the headings 1 and 55, which carry no amount.
    const char* filtro;
    // Position in the printed annex, kept apart from `linha` so that a row can be placed without
    // renumbering the formulas: row 67 has position 54, while row 54 has position 60.
    int ordenacao;
};

// Amounts climb by formula: items and deductions into the total of their tax, those totals into
// 54, the transfers into 65, and 54 and 65 into 66. The deductions sit inside the summed ranges
// and no formula subtracts them, so they lower a total only through the sign they bring from the
// data. A new row inside a range is summed at once; one outside it must be named in a formula, as
// 73 is in row 40.
const TLinha kQuadroI[] = {
    {1, 1, 0, nullptr, "1 - Receita de impostos", nullptr, "", 1},
    {2, 2, 0, nullptr,
     "  1.1 - Receita resultante do Imposto sobre a Propriedade Predial e Territorial Urbana (IPTU)",
     nullptr, "CALC_3=>11", 2},
    {3, 3, 4, &TCodigosReceita2024::recIPTU_Principal,
     " - Imposto sobre a Propriedade Predial e Territorial Urbana - Principal",
     &TCodigosReceita2024::recIPTU_Principal, "", 3},
    {4, 3, 4, &TCodigosReceita2024::recIPTU_MultasJuros,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas e Juros de Mora",
     &TCodigosReceita2024::recIPTU_MultasJuros, "", 4},
    {5, 3, 4, &TCodigosReceita2024::recIPTU_DivAtiva,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Dívida Ativa",
     &TCodigosReceita2024::recIPTU_DivAtiva, "", 5},
    {6, 3, 4, &TCodigosReceita2024::recIPTU_MultasJurosDivAtiva,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana -  Multas e Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recIPTU_MultasJurosDivAtiva, "", 6},
    {7, 3, 4, &TCodigosReceita2024::recIPTU_Multas,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas",
     &TCodigosReceita2024::recIPTU_Multas, "", 7},
    {8, 3, 4, &TCodigosReceita2024::recIPTU_Juros,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora",
     &TCodigosReceita2024::recIPTU_Juros, "", 8},
    {9, 3, 4, &TCodigosReceita2024::recIPTU_MultasDivAtiva,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Multas da Dívida Ativa",
     &TCodigosReceita2024::recIPTU_MultasDivAtiva, "", 9},
    {10, 3, 4, &TCodigosReceita2024::recIPTU_JurosDivAtiva,
     " - Imposto Sobre a Propriedade Predial e Territorial Urbana - Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recIPTU_JurosDivAtiva, "", 10},
    {11, 3, 0, nullptr, "    (-) Deduções da Receita do IPTU", nullptr, "DED_IPTU", 11},
    {12, 2, 0, nullptr,
     "  1.2 - Receita resultante do Imposto sobre Transmissão Inter Vivos (ITBI)",
     nullptr, "CALC_13=>21", 12},
    {13, 3, 4, &TCodigosReceita2024::recITBI_Principal,
     " - Impostos sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Principal",
     &TCodigosReceita2024::recITBI_Principal, "", 13},
    {14, 3, 4, &TCodigosReceita2024::recITBI_MultasJuros,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas"
     " e Juros de Mora",
     &TCodigosReceita2024::recITBI_MultasJuros, "", 14},
    {15, 3, 4, &TCodigosReceita2024::recITBI_DivAtiva,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Dívida Ativa",
     &TCodigosReceita2024::recITBI_DivAtiva, "", 15},
    {16, 3, 4, &TCodigosReceita2024::recITBI_MultasJurosDivAtiva,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas"
     " e Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recITBI_MultasJurosDivAtiva, "", 16},
    {17, 3, 4, &TCodigosReceita2024::recITBI_Multas,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas",
     &TCodigosReceita2024::recITBI_Multas, "", 17},
    {18, 3, 4, &TCodigosReceita2024::recITBI_Juros,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Juros de Mora",
     &TCodigosReceita2024::recITBI_Juros, "", 18},
    {19, 3, 4, &TCodigosReceita2024::recITBI_MultasDivAtiva,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis - Multas"
     " da Dívida Ativa",
     &TCodigosReceita2024::recITBI_MultasDivAtiva, "", 19},
    {20, 3, 4, &TCodigosReceita2024::recITBI_JurosDivAtiva,
     " - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis -Juros"
     " de Mora da Dívida Ativa",
     &TCodigosReceita2024::recITBI_JurosDivAtiva, "", 20},
    {21, 3, 0, nullptr, "    (-) Deduções da Receita do ITBI", nullptr, "DED_ITBI", 21},
    {22, 2, 0, nullptr,
     "  1.3 - Receita resultante do Imposto sobre Serviços de Qualquer Natureza (ISSQN)",
     nullptr, "CALC_23=>39", 22},
    {23, 3, 4, &TCodigosReceita2024::recISS_Principal,
     " - Imposto sobre Serviços de Qualquer Natureza - Principal",
     &TCodigosReceita2024::recISS_Principal, "", 23},
    {24, 3, 4, &TCodigosReceita2024::recISS_MultasJuros,
     " - Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora",
     &TCodigosReceita2024::recISS_MultasJuros, "", 24},
    {25, 3, 4, &TCodigosReceita2024::recISS_DivAtiva,
     " - Imposto sobre Serviços de Qualquer Natureza - Dívida Ativa",
     &TCodigosReceita2024::recISS_DivAtiva, "", 25},
    {26, 3, 4, &TCodigosReceita2024::recISS_MultasJurosDivAtiva,
     " - Imposto sobre Serviços de Qualquer Natureza - Multas e Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recISS_MultasJurosDivAtiva, "", 26},
    {27, 3, 4, &TCodigosReceita2024::recISS_Multas,
     " - Imposto sobre Serviços de Qualquer Natureza - Multas",
     &TCodigosReceita2024::recISS_Multas, "", 27},
    {28, 3, 4, &TCodigosReceita2024::recISS_Juros,
     " - Imposto sobre Serviços de Qualquer Natureza - Juros de Mora ",
     &TCodigosReceita2024::recISS_Juros, "", 28},
    {29, 3, 4, &TCodigosReceita2024::recISS_MultasDivAtiva,
     " - Imposto sobre Serviços de Qualquer Natureza - Multas da Dívida Ativa",
     &TCodigosReceita2024::recISS_MultasDivAtiva, "", 29},
    {30, 3, 4, &TCodigosReceita2024::recISS_JurosDivAtiva,
     " - Imposto sobre Serviços de Qualquer Natureza - Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recISS_JurosDivAtiva, "", 30},
    {31, 3, 4, &TCodigosReceita2024::recAdicISS_Principal,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Principal",
     &TCodigosReceita2024::recAdicISS_Principal, "", 31},
    {32, 3, 4, &TCodigosReceita2024::recAdicISS_MultasJuros,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora",
     &TCodigosReceita2024::recAdicISS_MultasJuros, "", 32},
    {33, 3, 4, &TCodigosReceita2024::recAdicISS_DivAtiva,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza -  Dívida Ativa",
     &TCodigosReceita2024::recAdicISS_DivAtiva, "", 33},
    {34, 3, 4, &TCodigosReceita2024::recAdicISS_MultasJurosDivAtiva,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas e Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recAdicISS_MultasJurosDivAtiva, "", 34},
    {35, 3, 4, &TCodigosReceita2024::recAdicISS_Multas,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas",
     &TCodigosReceita2024::recAdicISS_Multas, "", 35},
    {36, 3, 4, &TCodigosReceita2024::recAdicISS_Juros,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora",
     &TCodigosReceita2024::recAdicISS_Juros, "", 36},
    {37, 3, 4, &TCodigosReceita2024::recAdicISS_MultasDivAtiva,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Multas da Dívida Ativa",
     &TCodigosReceita2024::recAdicISS_MultasDivAtiva, "", 37},
    {38, 3, 4, &TCodigosReceita2024::recAdicISS_JurosDivAtiva,
     " - Adicional ISS - Fundo Municipal de Combate à Pobreza - Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recAdicISS_JurosDivAtiva, "", 38},
    {39, 3, 0, nullptr, "    (-) Deduções da Receita do ISS", nullptr, "DED_ISS", 39},
    {40, 2, 0, nullptr,
     "  1.4 - Receita resultante do Imposto de Renda Retido na Fonte (IRRF)",
     nullptr, "CALC_+41+73+42+43", 40},
    {41, 3, 4, &TCodigosReceita2024::recIRRF_Trabalho,
     " - Imposto sobre a Renda - Retido na Fonte - Trabalho - Principal",
     &TCodigosReceita2024::recIRRF_Trabalho, "", 41},
    {73, 3, 4, &TCodigosReceita2024::recIRRF_Capital,
     " - Imposto sobre a Renda - Retido na Fonte - Capital - Principal",
     &TCodigosReceita2024::recIRRF_Capital, "", 41},
    {42, 3, 4, &TCodigosReceita2024::recIRRF_OutrosRendimentos,
     " - Imposto sobre a Renda - Retido na Fonte - Outros Rendimentos - Principal",
     &TCodigosReceita2024::recIRRF_OutrosRendimentos, "", 42},
    {43, 3, 0, nullptr, "    (-) Deduções da Receita do IRRF", nullptr, "DED_IRRF", 43},
    {67, 2, 0, nullptr,
     "  1.6 - Receita Resultante do Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos,"
     " exceto Óleo Diesel",
     nullptr, "CALC_68=>72", 54},
    {68, 3, 4, &TCodigosReceita2024::recIVVC_DivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Dívida Ativa",
     &TCodigosReceita2024::recIVVC_DivAtiva, "", 55},
    {69, 3, 4, &TCodigosReceita2024::recIVVC_MultasJurosDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC)- Multas e Juros de Mora"
     " da Dívida Ativa",
     &TCodigosReceita2024::recIVVC_MultasJurosDivAtiva, "", 56},
    {70, 3, 4, &TCodigosReceita2024::recIVVC_MultasDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Multas da Dívida Ativa",
     &TCodigosReceita2024::recIVVC_MultasDivAtiva, "", 57},
    {71, 3, 4, &TCodigosReceita2024::recIVVC_JurosDivAtiva,
     " - Imposto sobre Vendas a Varejo de Combustíveis Líquidos e Gasosos (IVVC) - Juros de Mora da Dívida Ativa",
     &TCodigosReceita2024::recIVVC_JurosDivAtiva, "", 58},
    {72, 3, 0, nullptr, "    (-) Deduções da Receita IVVC", nullptr, "DED_IVVC", 59},
    {54, 4, 0, nullptr, "Subtotal", nullptr, "CALC_+2+12+22+40+67", 60},
    {55, 1, 0, nullptr, "2 - Receita de transferências constitucionais e legais", nullptr, "", 61},
    {56, 3, 2, &TCodigosReceita2024::recCotaParte_FPM_Mensal,
     " - Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal",
     &TCodigosReceita2024::recCotaParte_FPM_Mensal, "", 62},
    {57, 3, 2, &TCodigosReceita2024::recCotaParte_FPM_dezembro,
     " - Cota-Parte do Fundo de Participação do Municípios - Cotas Extraordinárias",
     &TCodigosReceita2024::recCotaParte_FPM_dezembro, "", 63},
    {59, 3, 2, &TCodigosReceita2024::recCotaParte_ITR,
     " - Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal",
     &TCodigosReceita2024::recCotaParte_ITR, "", 65},
    {60, 3, 2, &TCodigosReceita2024::recCotaParte_OperCred,
     " - Cota-Parte do Imposto Sobre Operações de Crédito, Câmbio e Seguro, ou Relativas a Títulos ou"
     " Valores Mobiliários - Comercialização do Ouro - Principal",
     &TCodigosReceita2024::recCotaParte_OperCred, "", 66},
    {61, 3, 2, &TCodigosReceita2024::recCotaParte_AuxFinan,
     " - Auxílio Financeiro - Outorga Crédito Tributário ICMS - Art. 5º, Inciso V, EC nº 123/2022 – Principal ",
     &TCodigosReceita2024::recCotaParte_AuxFinan, "", 67},
    {62, 3, 2, &TCodigosReceita2024::recCotaParte_ICMS,
     " - Cota-parte do ICMS - Principal",
     &TCodigosReceita2024::recCotaParte_ICMS, "", 68},
    {63, 3, 2, &TCodigosReceita2024::recCotaParte_IPVA,
     " - Cota-parte do IPVA - Principal",
     &TCodigosReceita2024::recCotaParte_IPVA, "", 69},
    {64, 3, 2, &TCodigosReceita2024::recCotaParte_IPI,
     " - Cota-Parte do IPI - Municípios - Principal",
     &TCodigosReceita2024::recCotaParte_IPI, "", 69},
    {kLinhaCompensacao, 3, 2, &TCodigosReceita2024::recCotaParte_TRANSF_COMP_PERDA_ICMS,
     " - Cota-Parte da Transferência da Compensação Financeira das Perdas com Arrecadação de ICMS - LC nº 194/2022",
     &TCodigosReceita2024::recCotaParte_TRANSF_COMP_PERDA_ICMS, "", 70},
    {65, 4, 0, nullptr, "Subtotal", nullptr, "CALC_+56+57+59+60+61+62+63+64+74", 71},
    {66, 4, 0, nullptr, "Total das Receitas (A)", nullptr, "CALC_+54+65", 72},
};

// One row of quadro II, which has a percentage beside its amount and no ordering number of its
// own.
struct TLinhaQuadroII {
    int linha;
    int grupo;
    const char* texto;
    // A whole number, 25 meaning 25 %. Row 1's figure is an input that preencheAplicacao reads
    // back from the table; row 2's zero is replaced there by the share worked out.
    int percentual;
    const char* filtro;
};

// Rows 1 and 2 have no formula because preencheAplicacao writes them; row 3 is C minus B, so a
// surplus comes out positive. With A = 1000 and C = 300, B is 250, the share of C is 30 and D is
// 50.
const TLinhaQuadroII kQuadroII[] = {
    {1, 1, "B – Aplicação Devida (art. 212 da CF/88)", 25, ""},
    {2, 1, "C – Valor da Aplicação", 0, ""},
    {3, 2, "D - Diferença entre o Valor Aplicado e o Limite Constitucional ( D = C - B)", 0, "CALC_+2-1"},
};

// A revenue code without its dots, as a LIKE prefix.
QString prefixo(const QString& codigo)
{
    // The copy is needed because remove() changes the string it is called on, and the argument is
    // const. A code such as 1.2.3 becomes 123%. An empty code would become % alone, which matches
    // every non-null text, so the codes must be filled in before this runs.
    return QString(codigo).remove(QLatin1Char('.')) + QLatin1Char('%');
}

} // namespace TDmAnexos2024_AnexoII_

// Quadro II of annexes II and IV: line 1 owes its PERCENTUAL of the revenue
// A, line 2 is the amount applied C and its share of A (0 without revenue).
void TDmAnexos2024::preencheAplicacao(TClientDataSet& q2, const Decimal& a, const Decimal& c)
{
    // Percentages are kept as whole numbers, so going from rate to amount divides by 100 and going
    // from amount to share multiplies by it.
    const Decimal cem = Decimal::fromInt(100);
    // Row 3 is passed over: its formula needs the amounts of rows 1 and 2, so the caller evaluates
    // it after this loop.
    for (q2.First(); !q2.Eof(); q2.Next()) {
        const int linha = q2.FieldByName(QStringLiteral("LINHA")).AsInteger();
        if (linha == 1) {
            // The rate is taken from the row and not from a constant, which lets annexes II and IV
            // share this method and keeps the amount in step with the percentage shown beside it.
            const Decimal percentual = q2.FieldByName(QStringLiteral("PERCENTUAL")).AsBCD();
            q2.Edit();
            // The product is formed first and divided last, so there is a single division to two
            // decimals. For A = 1234.56 and 25 this is 30864.00 / 100 = 308.64.
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(Decimal::divide(a * percentual, cem, 2));
            q2.Post();
        } else if (linha == 2) {
            q2.Edit();
            q2.FieldByName(QStringLiteral("VALOR")).setAsCurrency(c);
            // The zero test comes before the division because a period without revenue would
            // otherwise divide by zero. With C = 300 and A = 1000 the share is 30000 / 1000 = 30.
            q2.FieldByName(QStringLiteral("PERCENTUAL"))
                .setAsCurrency(a.isZero() ? Decimal() : Decimal::divide(c * cem, a, 2));
            q2.Post();
        }
    }
}

// Revenue of the period by the first 8 digits of its code into cdsAUX, the
// result the fill step of annexes II and IV reads. Without `deducaoIVVC` a
// fuel-tax deduction is filed under DED_OUTROS.
void TDmAnexos2024::abreReceitaImpostos(bool deducaoIVVC)
{
    using namespace TDmAnexos2024_AnexoII_;
    // Revenue of the period by the first 8 digits of its code: shares other
    // than 100 % (budgetary only), shares of 100 %, and the deductions by the
    // tax they deduct from. A code that both of the first two return counts
    // with the sum of its allocations: the outer sum joins them before the
    // fill step, which takes only the first row of a key.
    const QString soma = QStringLiteral("COALESCE(SUM(RN.MES),0) ");
    // Leaves out keys whose postings cancel out or are all null, so the result holds just the keys
    // with an amount.
    const QString somaNaoNula = QStringLiteral("HAVING COALESCE(SUM(RN.MES),0) <> 0 ");
    // The filters look at the code of the allocation (RD), but the amount is filed under the code
    // reached through CODRE_ORIGEM (RTO). These are inner joins, so an allocation whose code has
    // no origin row drops out of the result. DB is part of each join, which keeps equal keys of
    // different DB values from being paired.
    const QString receitas = QStringLiteral(
        "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
        "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA AND RD.DB = RN.DB "
        "INNER JOIN RECTAB RT ON RT.codre = RD.codre AND RT.DB = RD.DB "
        "INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM AND RTO.DB = RT.DB ");
    // The IS NULL test is needed because in SQL a null PERCE makes `<>100` unknown, and the row
    // would be lost from both this branch and the next. Codes starting with 9 are left to the
    // deduction branch. GROUP BY 1 groups by the eight digits, so longer codes with the same
    // beginning add up.
    const QString select1 = QStringLiteral("SELECT SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS CODRE, ") + soma +
                            QStringLiteral("AS VALOR ") + receitas +
                            QStringLiteral("WHERE ((RD.PERCE<>100) OR (RD.PERCE IS NULL) ) AND (RD.EXTRA='N') "
                                           "AND (RD.CODRE NOT LIKE '9%') GROUP BY 1 ") +
                            somaNaoNula;
    // PERCE = 100 excludes what the first branch accepts, so no allocation is counted twice. EXTRA
    // is not tested here, unlike above.
    const QString select2 = QStringLiteral("SELECT SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) AS CODRE, ") + soma +
                            QStringLiteral("AS VALOR ") + receitas +
                            QStringLiteral("WHERE (RD.PERCE=100) AND (RD.CODRE NOT LIKE '9%') GROUP BY 1 ") +
                            somaNaoNula;
    // The deduction key is found in an inner select, so that its codes are
    // bound values and the grouping is by the key alone.
    const QString select3 = QStringLiteral(
        "SELECT D.CODRE, COALESCE(SUM(D.MES),0) AS VALOR FROM ("
        "SELECT CASE "
        "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_IPTU AS VARCHAR(20)) THEN 'DED_IPTU' "
        "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITBI AS VARCHAR(20)) THEN 'DED_ITBI' "
        "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ISS AS VARCHAR(20)) "
        "OR SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ADICISS AS VARCHAR(20)) THEN 'DED_ISS' "
        "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF1 AS VARCHAR(20)) "
        "OR SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF2 AS VARCHAR(20)) "
        "OR SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 8) LIKE CAST(:DED_IRRF3 AS VARCHAR(20)) THEN 'DED_IRRF' "
        "WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE CAST(:DED_ITR AS VARCHAR(20)) THEN 'DED_ITR' "
        "%1"
        "ELSE 'DED_OUTROS' END AS CODRE, RN.MES "
        "FROM RECEITA_NIVEL(:INICIO, :FIM) RN "
        "INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA AND RD.DB = RN.DB "
        "INNER JOIN RECORC_DEDUCOES DED ON DED.CODRE_REF = RD.CODRE AND DED.DB = RD.DB "
        "INNER JOIN RECTAB RT ON RT.CODRE = DED.CODRE AND RT.DB = DED.DB "
        "INNER JOIN RECTAB RTO ON RTO.CODRE = RT.CODRE_ORIGEM AND RTO.DB = RT.DB "
        "WHERE ((RD.CODRE LIKE '9%') AND (RD.CODRE NOT LIKE '999%'))) D "
        "GROUP BY 1 HAVING COALESCE(SUM(D.MES),0) <> 0 ")
                                .arg(deducaoIVVC ? QStringLiteral("WHEN SUBSTRING(RTO.CODRENUMERO FROM 1 FOR 7) LIKE "
                                                                  "CAST(:DED_IVVC AS VARCHAR(20)) THEN 'DED_IVVC' ")
                                                 : QString());
    // UNION ALL matters: a plain UNION removes identical rows, so a code with 100.00 in both
    // revenue branches would count once. Here both rows reach the outer sum and give 200.00. The
    // deductions keep their text keys and so stay apart from the numeric codes.
    const QString sql = QStringLiteral("SELECT U.CODRE, SUM(U.VALOR) AS VALOR FROM (") + select1 +
                        QStringLiteral("UNION ALL ") + select2 + QStringLiteral("UNION ALL ") + select3 +
                        QStringLiteral(") U GROUP BY 1 ORDER BY 1");
    // The names must match the parameters of the CASE in the deduction select. That CASE compares
    // the first 7 digits, or the first 8 for IRRF, so a longer prefix would match nothing. It
    // takes the first WHEN that fits. ISS and its additional share one key, as do the three IRRF
    // codes, because each of these groups has a single deduction row.
    std::vector<std::pair<QString, Variant>> codigos = {
        {QStringLiteral("DED_IPTU"), prefixo(recIPTU_Geral)},
        {QStringLiteral("DED_ITBI"), prefixo(recITBI_Geral)},
        {QStringLiteral("DED_ISS"), prefixo(recISS_Geral)},
        {QStringLiteral("DED_ADICISS"), prefixo(recAdicISS_Geral)},
        {QStringLiteral("DED_IRRF1"), prefixo(recIRRF_Trabalho)},
        {QStringLiteral("DED_IRRF2"), prefixo(recIRRF_Capital)},
        {QStringLiteral("DED_IRRF3"), prefixo(recIRRF_OutrosRendimentos)},
        {QStringLiteral("DED_ITR"), prefixo(recITR_Geral)}};
    // The same flag puts the DED_IVVC test into the SQL and its value into this list; the two must
    // go together, since the parameter exists in the statement only in that case.
    if (deducaoIVVC)
        codigos.emplace_back(QStringLiteral("DED_IVVC"), prefixo(recIVVC_Geral));
    // The result is left open in the shared cdsAUX. The caller has to use it up and close it
    // before another query is loaded there.
    abre(cdsAUX, sql, codigos);
}

// Annex II's lines 1 to 21 and 23 to 39 (IPTU, ITBI and the ISS items), which
// annex IV's quadro I shares.
void TDmAnexos2024::gravaLinhasImpostos(const QString& anexo)
{
    using namespace TDmAnexos2024_AnexoII_;
    // Rows are created with a zero amount; the real figures come in the calculation step.
    const Decimal zero;
    for (const TLinha& l : kQuadroI) {
        // The test is on the row number, so 73, 74 and 54 to 72 drop out wherever they stand in
        // the table. Row 22 holds the formula that sums 23 to 39, so those items are written here
        // without the row that totals them.
        if (l.linha < 1 || l.linha > 39 || l.linha == 22)
            continue;
        // The texts contain accented letters in UTF-8, which a Latin-1 conversion would garble.
        QString texto = QString::fromUtf8(l.texto);
        // Puts the blanks and the code before the description, which begins with " - ": row 3
        // reads as four spaces, the IPTU code, then its text.
        if (l.codigo)
            texto = QString(l.brancos, QLatin1Char(' ')) + this->*l.codigo + texto;
        // Rows with a revenue code are matched by that code; the others keep their formula or DED_
        // key.
        const QString filtro = l.chave ? this->*l.chave : QString::fromUtf8(l.filtro);
        // The row number serves as the position too. For rows 1 to 39 the two are equal in the
        // table, so the order is the same as in annex II.
        quadros().gravaLinha(anexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro, l.linha});
    }
}

// Writes the table unchanged: no added rows, and the empty subtotal leaves the formula of row 54
// as it is.
void TDmAnexos2024::montaLinhasAnexoII()
{
    gravaLinhasAnexoII({}, QString());
}

// Lets a variant of the annex add rows after the IRRF block and replace the formula of row 54. The
// two arguments belong together: the standard formula adds 2, 12, 22, 40 and 67 by number, so a
// tax added under a new number enters the revenue A only if `subtotal` includes it.
void TDmAnexos2024::gravaLinhasAnexoII(const std::vector<TLinhaReceita>& aposIRRF, const QString& subtotal)
{
    using namespace TDmAnexos2024_AnexoII_;
    TQuadrosAnexo& q = quadros();
    const Decimal zero;
    for (const TLinha& l : kQuadroI) {
        QString texto = QString::fromUtf8(l.texto);
        if (l.codigo)
            texto = QString(l.brancos, QLatin1Char(' ')) + this->*l.codigo + texto;
        QString filtro = l.chave ? this->*l.chave : QString::fromUtf8(l.filtro);
        // Only row 54 is open to replacement. Rows 65 and 66 keep their formulas, and 66 picks up
        // the change because it adds 54.
        if (l.linha == 54 && !subtotal.isEmpty())
            filtro = subtotal;
        q.gravaLinha(kAnexo, QStringLiteral("I"), {l.linha, l.grupo, texto, zero, filtro, l.ordenacao});
        // Row 43 is the last of the IRRF block. It has position 43 and the next row, 67, has
        // position 54, so added rows can use 44 to 53 without moving the others.
        if (l.linha == 43)
            for (const TLinhaReceita& a : aposIRRF)
                q.gravaLinha(kAnexo, QStringLiteral("I"), {a.linha, a.grupo, a.descricao, zero, a.filtro, a.ordenacao});
    }
    // The 25 written here for row 1 is the rate the calculation later reads back; the amounts
    // start at zero.
    for (const TLinhaQuadroII& l : kQuadroII)
        q.gravaLinha(kAnexo, QStringLiteral("II"),
                     {l.linha, l.grupo, QString::fromUtf8(l.texto), Decimal::fromInt(l.percentual), zero,
                      QString::fromUtf8(l.filtro)});
}

// Works in a fixed order: revenue into quadro I, its formulas, annex III, then quadro II, which
// needs both A and C. The rows must have been written beforehand, because the tables of both
// quadros are dereferenced without a test.
void TDmAnexos2024::calculaAnexoII()
{
    using namespace TDmAnexos2024_AnexoII_;
    TQuadrosAnexo& q = quadros();

    // Passes true because row 72 looks for DED_IVVC; with false the deduction would come back as
    // DED_OUTROS, which no row of kQuadroI looks for.
    abreReceitaImpostos(true);

    TClientDataSet& q1 = *q.tabela(kAnexo, QStringLiteral("I"));
    // Copies the amounts of cdsAUX into the rows by key. If no fill plan is registered for this
    // quadro, a default-constructed one is used.
    TQuadrosAnexo::preenche(q1, cdsAUX,
                            TPlanosAnexos2024::preenchimento(kAnexo, QStringLiteral("I")).value_or(TPreenchimento{}));
    // Annex III, run below, loads its own queries into the same cdsAUX, so the revenue has to be
    // in q1 by now.
    cdsAUX.Close();
    // The plan evaluates 54, 65 and 66 again after the pass, so that the
    // subtotal and the total include the fuel tax (line 67).
    TQuadrosAnexo::calculaFormulas(q1,
                                   TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("I")).value_or(TPlanoFormulas{}));

    // C is a result of annex III, so that annex must be calculated before its table is read below.
    // Its rows are stored under another annex key and do not mix with q1.
    imprimir(QStringLiteral("III"), false);

    // Row 66 holds A only after the formulas above have run; until then it has no total of the
    // period.
    const Decimal a = TQuadrosAnexo::valorLinha(q1, QStringLiteral("66"), QStringLiteral("VALOR"));
    Decimal c;
    // An error inside annex III was shown by its own run; C is then what its
    // table holds, or 0.
    TClientDataSet* aplicacao = q.tabela(QStringLiteral("III"), QStringLiteral("II"));
    // Both tests are needed: the table may not exist, or it may exist and not be open. In either
    // case C stays 0.
    if (aplicacao && aplicacao->Active())
        c = TQuadrosAnexo::valorLinha(*aplicacao, QStringLiteral("22"), QStringLiteral("VALOR"));

    TClientDataSet& q2 = *q.tabela(kAnexo, QStringLiteral("II"));
    // Must come before the formulas of quadro II, because row 3 subtracts row 1 from row 2.
    preencheAplicacao(q2, a, c);
    // A shortfall comes out negative: with A = 1000 and C = 230, B is 250 and D is -20.
    TQuadrosAnexo::calculaFormulas(q2,
                                   TPlanosAnexos2024::formulas(kAnexo, QStringLiteral("II")).value_or(TPlanoFormulas{}));
}
