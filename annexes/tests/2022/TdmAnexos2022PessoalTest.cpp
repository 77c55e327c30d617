// Annex VII of 2022 over the personnel municipality dated 2022 with a second
// client base (FixturaPessoal2022.h): quadro III's thirteen lines, the
// revenue of the 2022 codes, the amendment lines taken by their exact key
// whatever order the rows come in, the joins within one base, and the quadro
// rows and report text as golden files.
#include "annexes/2022/PreenchimentoExato2022.h"
#include "annexes/2022/TdmAnexos2022.h"

#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2022/FixturaPessoal2022.h"
#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace TdmAnexos2022PessoalTest_ {

using BaseAnexos::D;

// Amounts stay as text until D turns them into decimals, so the tables below can hold cents such
// as 45873.14 without passing through floating point.
struct TPoderes {
    const char *e, *l, *m;
};

// Gives the three amounts in the order linhaPoderes reads them: executive, legislative,
// municipality. The vectors are compared by position, so both functions must keep the same order.
std::vector<Decimal> V(const TPoderes& p)
{
    return {D(p.e), D(p.l), D(p.m)};
}

std::vector<Decimal> linhaPoderes(TClientDataSet& t, const QString& chave, const char* campo = "LINHA")
{
    // A key that isn't found gives an empty vector, which can't equal the three values of V. The
    // comparison then fails instead of reading whatever row the cursor happens to be on.
    if (!t.Locate(QLatin1String(campo), Variant(chave)))
        return {};
    return {t.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(), t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(),
            t.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD()};
}

using BaseAnexos::esperado;

const QDate kAnual(2022, 12, 31);
const QDate kOutubro(2022, 10, 31);

// Fixture shared by the report tests: prepara loads the data and the period, then the test prints
// the annex and reads its quadros through tabela.
struct DmAnexoVII2022 : BaseAnexos2022::Teste {
    // Prepares the 2022 annex with data up to fim and returns the module, so that imprimir can be
    // chained. Leaving out segundaBase drops the second client base, and the statements in mais
    // come last in the list, after the fixture rows.
    TdmAnexos2022& prepara(QDate fim = kAnual, const QStringList& mais = {}, bool segundaBase = true)
    {
        return instala(2022,
                       FixturaPessoal2022::fixtura() + (segundaBase ? FixturaPessoal2022::segundaBase() : QStringList())
                           + mais,
                       fim);
    }
    // The base method has to be named with Teste:: because this overload hides it; a plain call
    // would find only the one-argument version.
    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VII", quadro); }
    // Joins the messages into one string, so a failed comparison with the empty string shows their
    // texts. With no messages the join is empty and equals QString().
    QString erros() const { return mensagens().join(QLatin1Char('\n')); }
};

// A result of two columns, CHAVE and VALOR, with the rows in the order given.
void resultado(TClientDataSet& r, const std::vector<std::pair<const char*, const char*>>& linhas)
{
    r.FieldDefs().Add(QStringLiteral("CHAVE"), TFieldType::ftString, 30);
    // Four decimal places let a value such as 10.005 reach the filling step unrounded, so that the
    // rounding to cents is seen there and not here.
    r.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFMTBcd, 4).setPrecision(18);
    r.CreateDataSet();
    // Rows are posted in list order and never sorted, since the order of arrival is what the key
    // test varies.
    for (const auto& [k, v] : linhas) {
        r.Append();
        r.FieldByName(QStringLiteral("CHAVE")).setAsString(QString::fromLatin1(k));
        r.FieldByName(QStringLiteral("VALOR")).setAsDecimal(D(v));
        r.Post();
    }
}

} // namespace TdmAnexos2022PessoalTest_

using TdmAnexos2022PessoalTest_::DmAnexoVII2022;

// The thirteen lines of quadro III with their groups, texts and keys.
TEST_F(DmAnexoVII2022, QuadroIIIThirteenLines)
{
    using namespace TdmAnexos2022PessoalTest_;
    const QString dez(10, QLatin1Char(' '));
    // One expected row. recuo marks the descriptions that begin with ten spaces, and filtro is
    // either a key of the result rows or a CALC_ formula over other lines.
    struct Linha {
        int linha, grupo;
        bool recuo;
        const char *texto, *filtro;
    };
    // The formulas can be followed with the year's figures of the next test: CALC_3=>4 sums the
    // range, 500 + 6000 = 6500; CALC_+1-2-5 gives 100250.25 - 6500 - 7200 = 86550.25;
    // CALC_+10-11-12 then gives 86550.25 - 900 - 700 = 84950.25.
    const Linha linhas[] = {
        {1, 1, false, "Receita Corrente do Município", "RECEITA"},
        {2, 1, false, "(-) Total de Deduções", "CALC_3=>4"},
        {3, 3, true, "(-) Deduções da Receita Corrente (Exceto FUNDEB)", "DEDUCOES"},
        {4, 3, true, "(-) Deduções de Receita para formação do FUNDEB", "FUNDEB"},
        {5, 1, false, "(-) Total de Exclusões", "CALC_6=>9"},
        {6, 3, true, "Receitas Corrente Intraorçamentária", "INTRA"},
        {7, 3, true, "Contribuição dos Servidores para o Sistema Próprio de Previdência", "CONTRIBUICAO"},
        {8, 3, true, "Compensação entre Regimes de Previdência", "COMPENSACAO"},
        {9, 3, true, "Rendimentos de Aplicações de Recursos Previdenciários", "RENDIMENTO"},
        {10, 2, false, "(=) Receita Corrente Líquida do Município", "CALC_+1-2-5"},
        {11, 3, false, "(-) Transf. obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF)",
         "TRANSF_EMENDAS_166_1"},
        {12, 3, false, "(-) Transf. obrigatórias da União relativas às emendas de bancada (art. 166, § 16, da CF)",
         "TRANSF_EMENDAS_166_16"},
        {13, 0, false, "(=) Receita Corrente Líquida Ajustada", "CALC_+10-11-12"},
    };
    prepara().imprimir(QStringLiteral("VII"), false);
    EXPECT_EQ(erros(), QString());
    TClientDataSet& t = tabela("III");
    // Stops the test here if the count is wrong, because the loop below walks the table and the
    // expected list in step.
    ASSERT_EQ(t.RecordCount(), 13);
    t.First();
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.linha);
        EXPECT_EQ(t.FieldByName(QStringLiteral("LINHA")).AsInteger(), l.linha);
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
        // The texts carry accents and are read as UTF-8, while the filters are plain ASCII, for
        // which Latin-1 is enough.
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                  (l.recuo ? dez : QString()) + QString::fromUtf8(l.texto));
        EXPECT_EQ(t.FieldByName(QStringLiteral("FILTRO")).AsString(), QLatin1String(l.filtro));
        t.Next();
    }
}

// Quadro III: RECEITA 93.400,25 of the 2021 rows + 6.750 of the 2022 ones +
// 100 of base 2; the contribution only by 1215, the compensation by 199903
// and 799903, the yield of 1321.04 (1.200 + base 2's 100) in line 9 and so
// out of line 10; complement 3110 in line 11, 3120 in line 12, 3100 and the
// old amendment flag nowhere. Base 2's liquidation is legislative (its
// entity 1 is of type 2); base 1's stays where it was.
TEST_F(DmAnexoVII2022, QuadrosByPeriod)
{
    using namespace TdmAnexos2022PessoalTest_;
    struct Caso {
        const char* nome;
        QDate fim;
        TPoderes total, vencimentos, liquido;
        std::map<int, const char*> quadroIII;
        std::map<int, TPoderes> quadroIV;
    };
    const Caso casos[] = {
        {"year",
         kAnual,
         {"20200.26", "4250", "24450.26"},
         {"12700.26", "4000", "16700.26"},
         {"15300.26", "4000", "19300.26"},
         {{1, "100250.25"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "7200"}, {6, "2250"}, {7, "3000"},
          {8, "650"}, {9, "1300"}, {10, "86550.25"}, {11, "900"}, {12, "700"}, {13, "84950.25"}},
         // 45873,135 and 5097,015 each rounded up.
         {{1, {"45873.14", "5097.02", "50970.16"}},
          {2, {"15300.26", "4000", "19300.26"}},
          {3, {"18.01", "4.71", "22.72"}}}},
        {"January to October",
         kOutubro,
         {"17800.26", "4250", "22050.26"},
         {"10700.26", "4000", "14700.26"},
         {"13300.26", "4000", "17300.26"},
         {{1, "95250.25"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "7200"}, {6, "2250"}, {7, "3000"},
          {8, "650"}, {9, "1300"}, {10, "81550.25"}, {11, "900"}, {12, "700"}, {13, "79950.25"}},
         {{1, {"43173.14", "4797.02", "47970.16"}},
          {2, {"13300.26", "4000", "17300.26"}},
          {3, {"16.64", "5.00", "21.64"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each period is prepared again before printing, so the quadros read below belong to that
        // closing date.
        prepara(c.fim).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        TClientDataSet& q1 = tabela("I");
        EXPECT_EQ(linhaPoderes(q1, QStringLiteral("0"), "CATEC"), V(c.total));
        EXPECT_EQ(linhaPoderes(q1, QStringLiteral("9"), "CATEC"), V(c.total));
        EXPECT_EQ(linhaPoderes(q1, QStringLiteral("3.1.90.11.01"), "CATEC"), V(c.vencimentos));
        EXPECT_EQ(linhaPoderes(tabela("II"), QStringLiteral("7")), V(c.liquido));
        EXPECT_EQ(BaseAnexos2022::linhas(tabela("III")), esperado(c.quadroIII));
        for (const auto& [linha, v] : c.quadroIV)
            EXPECT_EQ(linhaPoderes(tabela("IV"), QString::number(linha)), V(v)) << "quadro IV line " << linha;
    }
}

// What a row changes, against the year above.
TEST_F(DmAnexoVII2022, RevenueByCodeAndBase)
{
    using namespace TdmAnexos2022PessoalTest_;
    // Builds one revenue account in base 1 and one receipt for it, dated inside the year. The
    // receipt number is the account number plus 100, so account 831 gets receipt 931. The
    // complement goes in without added quotes: the caller passes either NULL or a value already
    // quoted, such as '3110'.
    const auto conta = [](int ficha, const char* codre, const char* complemento, const char* valor) {
        return QStringList{
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, EMPRESA, CODRE, NOME, EXTRA, COMPFR_STN) "
                           "VALUES (%1, %1, 1, 1, '%2', 'RECEITA %1', 'N', %3)")
                .arg(ficha)
                .arg(QLatin1String(codre), QLatin1String(complemento)),
            QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, VAREC, DTLAN) "
                           "VALUES (%1, %1, 1, %2, %2, %3, '2022-05-10')")
                .arg(ficha + 100)
                .arg(ficha)
                .arg(QLatin1String(valor))};
    };
    // One change to the data and its effect. quadroIII lists only the lines that move away from
    // the year's figures.
    struct Caso {
        const char* nome;
        QStringList mais;
        bool segundaBase;
        std::map<int, const char*> quadroIII; // the lines that differ
        const char* legislativo;              // quadro II line 7
    };
    const Caso casos[] = {
        {"one base only: its 100 of yield and its 1.000 of expense go",
         {},
         false,
         {{1, "100150.25"}, {5, "7100"}, {9, "1200"}},
         "3000"},
        {"a yield under 1321.05 is current revenue, not line 9",
         conta(831, "1321.05.1.1.01", "NULL", "800"),
         true,
         {{1, "101050.25"}, {10, "87350.25"}, {13, "85750.25"}},
         "4000"},
        {"complement 3110 outside 171 is no amendment",
         conta(832, "1729.01.1.1.01", "'3110'", "500"),
         true,
         {{1, "100750.25"}, {10, "87050.25"}, {13, "85450.25"}},
         "4000"},
        {"a second 3110 account adds to line 11 alone",
         conta(833, "1719.04.1.1.01", "'3110'", "100"),
         true,
         {{1, "100350.25"}, {10, "86650.25"}, {11, "1000"}, {13, "84950.25"}},
         "4000"},
        {"a 3120 account adds to line 12 alone",
         conta(834, "1719.05.1.1.01", "'3120'", "50"),
         true,
         {{1, "100300.25"}, {10, "86600.25"}, {12, "750"}, {13, "84950.25"}},
         "4000"},
    };
    // The year's figures with both bases, equal to the "year" case of QuadrosByPeriod; a change to
    // the fixture that moves one has to be carried to the other.
    const std::map<int, const char*> ano = {{1, "100250.25"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "7200"},
                                            {6, "2250"},      {7, "3000"}, {8, "650"}, {9, "1300"}, {10, "86550.25"},
                                            {11, "900"},      {12, "700"}, {13, "84950.25"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(kAnual, c.mais, c.segundaBase).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        // Works on a copy and overwrites the listed lines. The whole map is compared, so a line
        // that isn't listed must keep the year's value.
        std::map<int, const char*> e = ano;
        for (const auto& [l, v] : c.quadroIII)
            e[l] = v;
        EXPECT_EQ(BaseAnexos2022::linhas(tabela("III")), esperado(e));
        EXPECT_EQ(linhaPoderes(tabela("II"), QStringLiteral("7")).at(1), D(c.legislativo));
    }
}

// Line 11 takes the row of its own key, whichever of the two amendment rows
// comes first; the other keys as the prefix step would take them, once.
TEST(PreenchimentoExato2022, KeyMatchedWholeInEitherOrder)
{
    using namespace TdmAnexos2022PessoalTest_;
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> linhas;
    };
    // The same three amounts come in each case, so the one expected result below must hold for any
    // of these orders, and also when the keys carry outer spaces.
    const Caso casos[] = {
        {"166_1 first", {{"RECEITA", "10.005"}, {"TRANSF_EMENDAS_166_1", "900"}, {"TRANSF_EMENDAS_166_16", "700"}}},
        {"166_16 first", {{"TRANSF_EMENDAS_166_16", "700"}, {"RECEITA", "10.005"}, {"TRANSF_EMENDAS_166_1", "900"}}},
        {"padded keys", {{"TRANSF_EMENDAS_166_16 ", "700"}, {" TRANSF_EMENDAS_166_1", "900"}, {"RECEITA", "10.005"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TClientDataSet r;
        resultado(r, c.linhas);
        TClientDataSet t;
        t.FieldDefs().Add(QStringLiteral("LINHA"), TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftFMTBcd, 4).setPrecision(18);
        t.FieldDefs().Add(QStringLiteral("FILTRO"), TFieldType::ftString, 200);
        t.CreateDataSet();
        const std::vector<std::pair<int, const char*>> linhas = {
            {1, "RECEITA"}, {11, "TRANSF_EMENDAS_166_1"}, {12, " TRANSF_EMENDAS_166_16 "}, {13, "CALC_+1-11-12"},
            {14, "TRANSF_EMENDAS"}, {15, ""}};
        for (const auto& [l, f] : linhas) {
            t.Append();
            t.FieldByName(QStringLiteral("LINHA")).setAsInteger(l);
            t.FieldByName(QStringLiteral("VALOR")).setAsDecimal(D(l == 1 ? "5" : "0"));
            t.FieldByName(QStringLiteral("FILTRO")).setAsString(QLatin1String(f));
            t.Post();
        }
        // Annex VII's plan: the key without dots, the value added, in cents.
        preencheChaveExata2022(t, r, TPreenchimento{QStringLiteral("CHAVE"), true, true, true});
        EXPECT_EQ(BaseAnexos2022::linhas(t),
                  esperado({{1, "15.01"}, {11, "900"}, {12, "700"}, {13, "0"}, {14, "0"}, {15, "0"}}));
    }
}

namespace TdmAnexos2022PessoalTest_ {

// A closing date and the name that goes into its golden file names; renaming one means renaming
// the files.
struct TPeriodo {
    const char* nome;
    QDate fim;
};
// Must stay below kAnual and kOutubro in this file: such constants are initialised in order of
// definition, and these entries copy them. GoldenReportText also relies on the order of the two
// periods.
const TPeriodo kPeriodos[] = {{"anual", kAnual}, {"janeiro_outubro", kOutubro}};
const QString kPasta = QStringLiteral("annexes/tests/golden/2022/VII/");

} // namespace TdmAnexos2022PessoalTest_

TEST_F(DmAnexoVII2022, GoldenQuadroRows)
{
    using namespace TdmAnexos2022PessoalTest_;
    for (const TPeriodo& p : kPeriodos) {
        SCOPED_TRACE(p.nome);
        prepara(p.fim).imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        const QString nome = QStringLiteral("Anexo_VII_%1_quadros.txt").arg(QLatin1String(p.nome));
        // The dump is compared byte by byte as UTF-8, so a change in spacing or row order fails as
        // much as a change in an amount. For the year the file is Anexo_VII_anual_quadros.txt.
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2022::dump(*dm, QStringLiteral("VII")).toUtf8(),
                                               ::GoldenFile::SourcePath(kPasta + nome)));
    }
}

// Quadro III prints its thirteen lines; quadro IV line 3 as amounts, without the percent sign.
TEST_F(DmAnexoVII2022, GoldenReportText)
{
    using namespace TdmAnexos2022PessoalTest_;
    const char* const percentuais[] = {"18,01", "16,64"};
    int i = 0;
    for (const TPeriodo& p : kPeriodos) {
        SCOPED_TRACE(p.nome);
        prepara(p.fim);
        const QString nome = QStringLiteral("Anexo_VII_%1").arg(QLatin1String(p.nome));
        const QString texto = pdf(QStringLiteral("VII"), nome);
        EXPECT_EQ(erros(), QString());
        EXPECT_TRUE(texto.contains(QLatin1String(percentuais[i]))) << texto.toStdString();
        // The index moves on here, after its second use in the pass. An assertion on the same
        // percentage added below this line would read the next period's value, or past the end in
        // the last pass.
        EXPECT_FALSE(texto.contains(QLatin1String(percentuais[i++]) + QLatin1Char('%')));
        EXPECT_TRUE(texto.contains(QString::fromUtf8("Rendimentos de Aplicações de Recursos Previdenciários")));
        EXPECT_FALSE(texto.contains(QString::fromUtf8("Transferências Advindas de Emendas Parlamentares")));
        // The text file has the report's name plus .txt, such as Anexo_VII_anual.txt, which keeps
        // it apart from the _quadros files of the row test in the same folder.
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(kPasta + nome + ".txt")));
    }
}
