// The statement-line engine over the 2024 quadro layouts: writing lines
// (set or add), line formulas, the fill and formula steps.
#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/engine/TQuadrosAnexo.h"

#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

#include <gtest/gtest.h>

namespace TQuadrosAnexoTest_ {

// Exercises the statement-line engine on tables built from the 2024 layouts, with amounts given as
// text and parsed to exact decimals. A test creates an annex's tables with criaDataSets, writes
// lines through gravaLinha, runs the fill or the formula step over a table and reads amounts back
// by line number. The fill brings in amounts from a result table by the key in a line's filter;
// the formulas, CALC_ texts in that same column, add up other lines of the table. Plans taken from
// the 2024 tables say how a given quadro is filled and calculated. Every text passed to d must be
// a valid number, since the parsed result is dereferenced directly.
Decimal d(const char* t)
{
    return *Decimal::parse(QString::fromLatin1(t));
}

// Locate moves the table's cursor, so a caller walking the rows loses its place. A missing line
// fails the expectation with its number shown.
Decimal valor(TClientDataSet& t, int linha, const char* coluna = "VALOR")
{
    EXPECT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(qint64(linha)))) << linha;
    return t.FieldByName(QString::fromLatin1(coluna)).AsDecimal();
}

struct Quadros2024 : ::testing::Test {
    TQuadrosAnexo q{leiautesAnexos2024()};
    // The year is set before any table is created because creation depends on it: with 2023, annex
    // III stays closed.
    void SetUp() override { q.setExercicio(2024); }

    // Lines (number, value, filter) into a LINHA-keyed quadro.
    TClientDataSet& linhas(const char* anexo, const char* quadro,
                           const std::vector<std::tuple<int, const char*, const char*>>& l)
    {
        // With an empty list this only creates the annex's tables, which is how the formula case
        // test uses it.
        q.criaDataSets(QString::fromLatin1(anexo));
        // Every line gets group 3 and a made-up description. The five values fit quadros whose
        // columns run line, group, description, amount and filter; one with more columns has to be
        // written by the test itself.
        for (const auto& [n, v, f] : l)
            q.gravaLinha(QString::fromLatin1(anexo), QString::fromLatin1(quadro),
                         {Variant(n), Variant(3), Variant(QStringLiteral("linha %1").arg(n)), Variant(d(v)),
                          Variant(QString::fromLatin1(f))});
        return *q.tabela(QString::fromLatin1(anexo), QString::fromLatin1(quadro));
    }
};

} // namespace TQuadrosAnexoTest_

using namespace TQuadrosAnexoTest_;

TEST_F(Quadros2024, TheLayoutsGiveTheYearsTwentyNineTablesWithTheirNames)
{
    q.criaDataSets(QStringLiteral("VIII"));
    // Annex and quadro codes are found whatever their case.
    TClientDataSet* t = q.tabela(QStringLiteral("viii"), QStringLiteral("ii_a"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Active());
    EXPECT_EQ(t->IndexFieldNames(), QStringLiteral("ORDEM;FUNCAO;SUBFUNCAO;GRUPO;PROGRAMA"));
    EXPECT_TRUE(t->FindField(QStringLiteral("DESP_FUNDEB_543")));
    // Only annex VIII was created above, yet the tables of all seven annexes are counted: they
    // exist beforehand, and criaDataSets is what makes them active.
    size_t n = 0;
    for (const char* a : {"II", "III", "IV", "V", "VI", "VII", "VIII"})
        n += q.tabelas(QString::fromLatin1(a)).size();
    EXPECT_EQ(n, 29u);
    EXPECT_EQ(leiautesAnexos2024().front().nome(), QStringLiteral("cdsAnexoII_QuadroI"));
}

TEST_F(Quadros2024, ASecondWriteAddsOrSetsByTheTableAndKeepsTheFirstText)
{
    struct Caso {
        const char* anexo;
        const char* quadro;
        const char* esperado;
    };
    // The same two writes, 10 and then 2.5, give 12.5 where the quadro adds and 2.5 where it sets.
    for (const Caso& c : {Caso{"III", "II", "12.5"}, Caso{"II", "I", "2.5"}}) {
        const QString a = QString::fromLatin1(c.anexo), qd = QString::fromLatin1(c.quadro);
        q.criaDataSets(a);
        q.gravaLinha(a, qd, {Variant(5), Variant(1), Variant("primeiro"), Variant(d("10")), Variant("F1")});
        // The empty description leaves "primeiro" in place, while group and filter take the values
        // of this second write.
        q.gravaLinha(a, qd, {Variant(5), Variant(2), Variant(""), Variant(d("2.5")), Variant("F2")});
        TClientDataSet& t = *q.tabela(a, qd);
        EXPECT_EQ(t.RecordCount(), 1) << c.anexo;
        EXPECT_EQ(valor(t, 5), d(c.esperado)) << c.anexo;
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("primeiro"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("FILTRO")).AsString(), QStringLiteral("F2"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), 2);
    }
}

TEST_F(Quadros2024, ProgrammeLinesAccumulateByTheirFivePartKeyAndStoreCodesAsText)
{
    q.criaDataSets(QStringLiteral("III"));
    // A short list: the amounts it does not reach count 0.
    q.gravaLinha(QStringLiteral("III"), QStringLiteral("I"),
                 {Variant(2), Variant(12), Variant(361), Variant(3), Variant(7), Variant("  prog"), Variant(d("100")),
                  Variant(d("1")), Variant(d("2")), Variant(d("103"))});
    // Codes given as text meet the row written with numbers, so the paid amount becomes 100 + 50 =
    // 150. TOTAL stays at 103, because it is added up as its own column and not worked out again
    // from its parts.
    q.gravaLinha(QStringLiteral("III"), QStringLiteral("I"),
                 {Variant(2), Variant("12"), Variant("361"), Variant(3), Variant("7"), Variant(""), Variant(d("50"))});
    // Subfunction, group and programme differ from the row above, so the heading gets a row of its
    // own: three writes, two rows.
    q.gravaLinha(QStringLiteral("III"), QStringLiteral("I"),
                 {Variant(2), Variant(12), Variant(0), Variant(1), Variant(0), Variant("cabeçalho")});
    TClientDataSet& t = *q.tabela(QStringLiteral("III"), QStringLiteral("I"));
    ASSERT_EQ(t.RecordCount(), 2);
    t.First(); // the heading sorts first: SUBFUNCAO "0" before "361"
    EXPECT_EQ(t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(), QStringLiteral("0"));
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_PAGO")).AsDecimal(), d("150"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("TOTAL")).AsDecimal(), d("103"));
    // The leading blanks of the description are kept, and the empty text of the second write did
    // not replace it.
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("  prog"));
}

TEST_F(Quadros2024, UnknownOrUnwritableQuadrosAndAnnexIIIBefore2024WriteNothing)
{
    q.criaDataSets(QStringLiteral("VIII"));
    // Quadro VII exists but takes no lines, and XX does not exist. Both writes return without an
    // error.
    q.gravaLinha(QStringLiteral("VIII"), QStringLiteral("VII"), {Variant(1), Variant(0), Variant("x")});
    q.gravaLinha(QStringLiteral("VIII"), QStringLiteral("XX"), {Variant(1), Variant(0), Variant("x")});
    EXPECT_TRUE(q.tabela(QStringLiteral("VIII"), QStringLiteral("VII"))->IsEmpty());

    q.criaDataSets(QStringLiteral("iii"));
    q.gravaLinha(QStringLiteral("iii"), QStringLiteral("ii"), {Variant(1), Variant(0), Variant("x"), Variant(d("1"))});
    EXPECT_EQ(q.tabela(QStringLiteral("III"), QStringLiteral("II"))->RecordCount(), 1);

    // The layouts are the same as in the other tests; only the year differs, so it is the year
    // that keeps the annex III table closed. The write below meets that closed table and simply
    // returns.
    TQuadrosAnexo q2023(leiautesAnexos2024());
    q2023.setExercicio(2023);
    q2023.criaDataSets(QStringLiteral("III"));
    q2023.gravaLinha(QStringLiteral("III"), QStringLiteral("II"), {Variant(1), Variant(0), Variant("x")});
    EXPECT_FALSE(q2023.tabela(QStringLiteral("III"), QStringLiteral("II"))->Active());
}

TEST_F(Quadros2024, LineFormulasByTheirCaseTable)
{
    struct Caso {
        const char* formula;
        bool mantemNegativo;
        const char* esperado;
    };
    // Lines 1 = 100, 2 = 40, 3..11 = 1..9, 13 = 0.004, 14 = 0.004; no line 12.
    std::vector<std::tuple<int, const char*, const char*>> l = {{1, "100", ""}, {2, "40", ""}};
    static const char* const um_a_nove[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 9; ++i)
        l.emplace_back(3 + i, um_a_nove[i], "");
    l.emplace_back(13, "0.004", "");
    l.emplace_back(14, "0.004", "");
    TClientDataSet& t = linhas("II", "II", {});
    // Written directly because this quadro takes six values: VALOR is the fifth, after a fourth
    // one set to 0.
    for (const auto& [n, v, f] : l)
        q.gravaLinha(QStringLiteral("II"), QStringLiteral("II"),
                     {Variant(n), Variant(0), Variant("x"), Variant(0), Variant(d(v)), Variant(f)});
    for (const Caso& c : {
             Caso{"CALC_3=>11", false, "45"},
             Caso{"CALC_11=>3", false, "0"},
             Caso{"CALC_+2-1", false, "0"},
             Caso{"CALC_+2-1", true, "-60"},
             Caso{"CALC_+1+5+12+13", false, "103"}, // no line 12; line 13 adds 0.004, rounded at the end
             Caso{"CALC_+0", true, "0"},
             Caso{"CALC_+1-1", true, "-100"},      // a line named twice takes its last sign
             Caso{"CALC_+13+14", false, "0.01"},   // rounded once: 0.008 -> 0.01
             Caso{"CALC_13=>14", false, "0.01"},
         }) {
        EXPECT_EQ(TQuadrosAnexo::somaLinhas(&t, QStringLiteral("VALOR"), QString::fromLatin1(c.formula),
                                            c.mantemNegativo),
                  d(c.esperado))
            << c.formula << (c.mantemNegativo ? " mantendo negativo" : "");
    }
    // Without a table the sum is zero, not an error.
    EXPECT_EQ(TQuadrosAnexo::somaLinhas(nullptr, QStringLiteral("VALOR"), QStringLiteral("CALC_+1"), true), d("0"));
}

TEST_F(Quadros2024, FormulaStepInLineOrderSeesEarlierResultsAndTheLinesEvaluatedAgain)
{
    // A forward reference reads the later formula line before it is evaluated.
    TClientDataSet& t = linhas("III", "II", {{1, "0", "CALC_+3"}, {2, "5", ""}, {3, "0", "CALC_+2"}, {4, "0", "CALC_+3"}});
    TQuadrosAnexo::calculaFormulas(t, TPlanoFormulas{});
    EXPECT_EQ(valor(t, 1), d("0"));
    EXPECT_EQ(valor(t, 3), d("5"));
    EXPECT_EQ(valor(t, 4), d("5"));
    TQuadrosAnexo::calculaFormulas(t, TPlanoFormulas{{QStringLiteral("VALOR")}, false, {1}});
    EXPECT_EQ(valor(t, 1), d("5"));

    // The 2024 plan of annex II quadro I: the subtotal 54 and the total 66
    // take the fuel tax of line 67, written below them.
    TClientDataSet& r = linhas("II", "I",
                               {{2, "0", "CALC_3=>11"}, {3, "30", ""}, {54, "0", "CALC_+2+67"}, {65, "7", ""},
                                {66, "0", "CALC_+54+65"}, {67, "0", "CALC_68=>72"}, {68, "10", ""}, {69, "-25", ""}});
    TQuadrosAnexo::calculaFormulas(r, *TPlanosAnexos2024::formulas(QStringLiteral("II"), QStringLiteral("I")));
    EXPECT_EQ(valor(r, 67), d("0")); // 10 - 25 is below zero
    EXPECT_EQ(valor(r, 54), d("30"));
    EXPECT_EQ(valor(r, 66), d("37"));
    q.gravaLinha(QStringLiteral("II"), QStringLiteral("I"), {Variant(69), Variant(3), Variant(""), Variant(d("5"))});
    TQuadrosAnexo::calculaFormulas(r, *TPlanosAnexos2024::formulas(QStringLiteral("II"), QStringLiteral("I")));
    EXPECT_EQ(valor(r, 67), d("15"));
    EXPECT_EQ(valor(r, 54), d("45"));
    EXPECT_EQ(valor(r, 66), d("52"));
    // The resumo keeps negatives, in both columns.
    const auto p = TPlanosAnexos2024::formulas(QStringLiteral("II"), QStringLiteral("II"));
    // Stops the test here when there is no plan, since the next lines dereference it.
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->mantemNegativo);
    EXPECT_EQ(p->colunas, (QStringList{QStringLiteral("VALOR"), QStringLiteral("PERCENTUAL")}));
    // A quadro without formulas gives an empty result, so a caller has to test it before use.
    EXPECT_FALSE(TPlanosAnexos2024::formulas(QStringLiteral("III"), QStringLiteral("V")));
}

TEST_F(Quadros2024, FillStepTakesTheFirstResultRowThatBeginsWithTheKey)
{
    TClientDataSet res;
    res.FieldDefs().Add(QStringLiteral("CODRE"), TFieldType::ftString, 20);
    // Four decimal places let 7.005 reach the fill unrounded.
    res.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFMTBcd, 4).setPrecision(18);
    res.CreateDataSet();
    // The order of the rows counts: 11125002 stands before 11125001, so a key that both begin with
    // must take the 7.005.
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
             {"11125002", "7.005"}, {"11125001", "5"}, {"DED_IPTU", "-1.5"}, {"17115110", "3"}}) {
        res.Append();
        res.FieldByName(QStringLiteral("CODRE")).setAsString(QString::fromLatin1(k));
        res.FieldByName(QStringLiteral("VALOR")).setAsDecimal(d(v));
        res.Post();
    }
    TClientDataSet& t = linhas("II", "I",
                               {{1, "0", "1.1.1.2.50.0"},  // 7 digits: the first of the two rows
                                {2, "100", "1.1.1.2.50.0.1"},
                                {3, "0", " DED_IPTU "},
                                {4, "9", "CALC_+1"},
                                {5, "4", "1.9.9.9"},       // no row: unchanged
                                {6, "0", ""}});
    TQuadrosAnexo::preenche(t, res, *TPlanosAnexos2024::preenchimento(QStringLiteral("II"), QStringLiteral("I")));
    // The amount is rounded to cents, 7.005 giving 7.01.
    EXPECT_EQ(valor(t, 1), d("7.01"));
    // This plan adds to what the line already holds: 100 + 5.
    EXPECT_EQ(valor(t, 2), d("105"));
    EXPECT_EQ(valor(t, 3), d("-1.5"));
    // A CALC_ line is left alone by the fill; its value belongs to the formula step.
    EXPECT_EQ(valor(t, 4), d("9"));
    EXPECT_EQ(valor(t, 5), d("4"));
    EXPECT_EQ(valor(t, 6), d("0"));

    // Annex VIII quadro I: the result replaces the value, the key keeps its dots.
    res.EmptyDataSet();
    res.Append();
    res.FieldByName(QStringLiteral("CODRE")).setAsString(QStringLiteral("1.7.5"));
    res.FieldByName(QStringLiteral("VALOR")).setAsDecimal(d("3"));
    res.Post();
    TClientDataSet& f = linhas("VIII", "I", {{1, "50", "1.7"}});
    // A copy of the plan, so that the key column can be changed for this test alone.
    TPreenchimento plano = *TPlanosAnexos2024::preenchimento(QStringLiteral("VIII"), QStringLiteral("I"));
    // The result table built above names its key CODRE, and the plan has to look there.
    plano.colunaChave = QStringLiteral("CODRE");
    TQuadrosAnexo::preenche(f, res, plano);
    // The key 1.7 begins "1.7.5" with the dots kept on both sides, and the 3 takes the place of
    // the 50 instead of being added to it.
    EXPECT_EQ(valor(f, 1), d("3"));
}

TEST_F(Quadros2024, ValorLinhaIsInCentsAndZeroForAMissingLine)
{
    TClientDataSet& t = linhas("III", "II", {{22, "10.005", ""}});
    // The line number is passed as text, and 10.005 comes back rounded to 10.01. Unlike the helper
    // valor, a missing line here is no failure: it reads as 0.
    EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("22"), QStringLiteral("VALOR")), d("10.01"));
    EXPECT_EQ(TQuadrosAnexo::valorLinha(t, QStringLiteral("23"), QStringLiteral("VALOR")), d("0"));
}
