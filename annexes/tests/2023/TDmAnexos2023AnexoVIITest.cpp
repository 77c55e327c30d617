// Annex VII of 2023: the five exclusions, the executive column of every
// entity that is not the legislative, quadro II ending in the spending for
// the limit, and the adjusted revenue with both transfer groups on one line;
// with the quadro rows and the report text as golden files.
#include "annexes/2023/ClassificacaoPessoal2023.h"
#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/tests/2023/BaseAnexos2023.h"
#include "annexes/tests/2023/FixturaPessoal2023.h"
#include "annexes/tests/2024/FixturaPessoal2024.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/testkit/GoldenFile.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace TDmAnexos2023AnexoVIITest_ {

using BaseAnexos::D;

using C = TExclusaoPessoal;

// The classification's tests in their order: the code decides first, the
// source 605 only for personnel or outsourcing not already class 1 or 2.
TEST(PessoalClassificacao2023, FiveClassesByCategoryAndSource)
{
    // One row of the classification table: the dotted expense code, the funding source as it is
    // handed over, blanks included, and the class that must come back.
    struct Caso {
        const char *catec, *fonte;
        C esperado;
    };
    // Neighbouring rows often differ in one part only, so that a failure points to the rule that
    // broke. Code 3.1.90.92.01, for example, gives IncentivosDemissao with source 605 and
    // ExerciciosAnteriores with 500. The padded " 605 " must still count as 605. In 3.3.90.91.34
    // neither the 91, outside group 3.1, nor the 34 in last place gives a class.
    const Caso casos[] = {
        {"3.1.90.01.01", "605", C::Inativos},
        {"3.1.90.05.02", "500", C::Inativos},
        {"3.1.90.94.01", "605", C::Indenizacoes},
        {"3.1.96.94.01", "500", C::Indenizacoes},
        {"3.1.91.94.03", "500", C::Nenhuma},
        // 319094 and 98: an indemnity whatever the source.
        {"3.1.90.94.98", "500", C::Indenizacoes},
        {"3.1.90.94.98", "605", C::Indenizacoes},
        {"3.1.90.94.98", "801", C::Indenizacoes},
        // 94.02 of 90, 91, 95 and 96: voluntary dismissal whatever the source.
        {"3.1.90.94.02", "500", C::IncentivosDemissao},
        {"3.1.90.94.02", "604", C::IncentivosDemissao},
        {"3.1.90.94.02", "", C::IncentivosDemissao},
        {"3.1.91.94.02", "800", C::IncentivosDemissao},
        {"3.1.95.94.02", "500", C::IncentivosDemissao},
        {"3.1.96.94.02", "500", C::IncentivosDemissao},
        // Source 605: personnel or outsourcing in full, before elements 92, 91.
        {"3.1.90.11.01", "605", C::IncentivosDemissao},
        {"3.3.90.34.01", "605", C::IncentivosDemissao},
        {"3.1.90.92.01", "605", C::IncentivosDemissao},
        {"3.3.90.39.01", "605", C::Nenhuma},
        {"3.1.90.11.01", " 605 ", C::IncentivosDemissao},
        // The group is compared whole.
        {"3.1.90.11.01", "60", C::Nenhuma},
        {"3.1.90.11.01", "6050", C::Nenhuma},
        {"3.1.90.92.01", "500", C::ExerciciosAnteriores},
        {"3.1.96.92.00", "604", C::ExerciciosAnteriores},
        {"3.1.90.91.01", "500", C::Sentencas},
        {"3.1.95.91.00", "604", C::Sentencas},
        // Source 604 has no class of its own.
        {"3.1.90.11.01", "604", C::Nenhuma},
        {"3.3.90.34.01", "604", C::Nenhuma},
        {"3.3.90.91.34", "604", C::Nenhuma},
        {"3.1.90.11.01", "500", C::Nenhuma},
    };
    // The quotes round the source in the message make an empty or padded source visible when a row
    // fails.
    for (const Caso& c : casos)
        EXPECT_EQ(classificaPessoal2023(QLatin1String(c.catec), QLatin1String(c.fonte)), c.esperado)
            << c.catec << " source '" << c.fonte << "'";
}

// Expected amounts of one row in the order executive, legislative, municipality. They are text, so
// 16500.25 reaches Decimal without passing through binary floating point. The third amount is
// written out, not summed here, so a wrong municipality column is caught by itself.
struct TPoderes {
    const char *e, *l, *m;
};

// Gives the amounts in the same order as the vectors of poderes, which lets a whole row be
// compared with one ==. Change the column order in both or in neither.
std::vector<Decimal> V(const TPoderes& p)
{
    return {D(p.e), D(p.l), D(p.m)};
}

// Reads a quadro with one column per branch into line -> {executive, legislative, municipality}.
// It walks the table's own cursor and leaves it at the end, so code that then reads fields from
// the same table has to position it again.
std::map<int, std::vector<Decimal>> poderes(TClientDataSet& t)
{
    std::map<int, std::vector<Decimal>> r;
    // Rows are keyed by LINHA, and a repeated line overwrites the earlier one. The callers' check
    // of the map size therefore also shows duplicates: seven rows with one line repeated would
    // give a size of 6.
    for (t.First(); !t.Eof(); t.Next())
        r[t.FieldByName(QStringLiteral("LINHA")).AsInteger()] = {t.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(),
                                                                 t.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD()};
    return r;
}

// Counterpart of poderes for quadro III, which has a single amount per line.
std::map<int, Decimal> valores(TClientDataSet& t)
{
    return BaseAnexos2023::linhas(t);
}

// Ties the shared base to annex VII, so the tests name the quadro alone.
struct DmAnexoVII2023 : BaseAnexos2023::Teste {
    // This overload hides the base one, hence the explicit Teste:: in the call; without it the
    // two-argument call would not compile. The result is a reference to the table itself, so its
    // cursor is shared by whoever asks for the same quadro.
    TClientDataSet& tabela(const char* quadro) { return Teste::tabela("VII", quadro); }
    // Joins the messages into one string, so that a failed comparison with the empty QString
    // prints their text.
    QString erros() const { return mensagens().join(QLatin1Char('\n')); }
};

// The year's edge cases over their own spending: the lines of quadro II
// (all others 0), and in every case quadro IV line 2 is quadro II line 7.
TEST_F(DmAnexoVII2023, ExclusionsAndColumnsEdgeCases)
{
    using L = FixturaPessoal2023::TLiquidacao;
    struct Caso {
        const char* nome;
        bool regimeProprio;
        // Each item is entity, expense code, source and amount. Entity 2 is the one whose amounts
        // are expected in the legislative column; those of 1, 3, 4, 5 and 6 go to the executive.
        std::vector<L> despesa;
        // Holds just the lines with an amount; the loop below demands zero in all three columns of
        // a line left out.
        std::map<int, TPoderes> quadroII;
        TPoderes total; // quadro I's total row
    };
    const Caso casos[] = {
        {"31909402 is class 3 whatever its source",
         true,
         {{1, "3.1.90.94.02", "500", "100"},
          {1, "3.1.90.94.02", "604", "200"},
          {2, "3.1.90.94.02", "800", "300"},
          {1, "3.1.90.11.01", "500", "1000"}},
         {{3, {"300", "300", "600"}}, {6, {"300", "300", "600"}}, {7, {"1000", "0", "1000"}}},
         {"1300", "300", "1600"}},
        {"319094 and 98 is class 2 whatever its source",
         true,
         {{1, "3.1.90.94.98", "500", "100"},
          {1, "3.1.90.94.98", "605", "200"},
          {2, "3.1.90.94.98", "801", "300"},
          {1, "3.1.90.11.01", "500", "1000"}},
         {{2, {"300", "300", "600"}}, {6, {"300", "300", "600"}}, {7, {"1000", "0", "1000"}}},
         {"1300", "300", "1600"}},
        {"source 605 is class 3 in full unless the code makes it 1 or 2",
         true,
         {{1, "3.1.90.11.01", "605", "1000"},
          {2, "3.3.90.34.01", "605", "400"},
          {1, "3.1.90.92.01", "605", "50"},
          {1, "3.1.90.01.01", "605", "70"},
          {1, "3.1.90.94.01", "605", "30"},
          {1, "3.1.90.11.01", "500", "2000"}},
         {{1, {"70", "0", "70"}},
          {2, {"30", "0", "30"}},
          {3, {"1050", "400", "1450"}},
          {6, {"1150", "400", "1550"}},
          {7, {"2000", "0", "2000"}}},
         {"3150", "400", "3550"}},
        {"entities of other types count for the executive",
         true,
         {{4, "3.1.90.11.01", "500", "100"},
          {5, "3.1.90.11.01", "500", "200"},
          {3, "3.1.90.11.01", "500", "400"},
          {6, "3.1.90.11.01", "500", "800"},
          {2, "3.1.90.11.01", "500", "1000"},
          {1, "3.1.90.11.01", "500", "2000"}},
         {{7, {"3500", "1000", "4500"}}},
         {"3500", "1000", "4500"}},
        {"source 604 has no class of its own",
         true,
         {{1, "3.1.90.11.01", "604", "1000"},
          {1, "3.3.90.34.01", "604", "600"},
          {2, "3.1.90.92.01", "604", "300"},
          {1, "3.1.90.91.01", "604", "50"}},
         {{4, {"0", "300", "300"}}, {5, {"50", "0", "50"}}, {6, {"50", "300", "350"}}, {7, {"1600", "0", "1600"}}},
         {"1650", "300", "1950"}},
        {"no pension-regime entity: the inactive staff still on line 1",
         false,
         {{3, "3.1.90.01.01", "800", "4000"}, {1, "3.1.90.11.01", "500", "1000"}},
         {{1, {"4000", "0", "4000"}}, {6, {"4000", "0", "4000"}}, {7, {"1000", "0", "1000"}}},
         {"5000", "0", "5000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        instala(2023, FixturaPessoal2023::fixtura(c.despesa, c.regimeProprio));
        dm->imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        const auto q2 = poderes(tabela("II"));
        // Fatal, because the at() calls below throw for a line that is not there.
        ASSERT_EQ(q2.size(), 7u);
        // Goes through all seven lines, not just the expected ones, so an amount that lands on an
        // extra line fails too.
        for (int linha = 1; linha <= 7; ++linha) {
            const auto it = c.quadroII.find(linha);
            EXPECT_EQ(q2.at(linha), it == c.quadroII.end() ? V({"0", "0", "0"}) : V(it->second))
                << "quadro II line " << linha;
        }
        EXPECT_EQ(poderes(tabela("IV")).at(2), q2.at(7));
        TClientDataSet& q1 = tabela("I");
        // Moves the cursor to the total row. The field reads below take whatever row is current,
        // so the test must stop if the row is not found.
        ASSERT_TRUE(q1.Locate(QStringLiteral("CATEC"), Variant(QStringLiteral("9"))));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<Decimal>{q1.FieldByName(QStringLiteral("VL_EXECUTIVO")).AsBCD(),
                                        q1.FieldByName(QStringLiteral("VL_LEGISLATIVO")).AsBCD(),
                                        q1.FieldByName(QStringLiteral("VL_MUNICIPIO")).AsBCD()}),
                  V(c.total));
    }
}

// The small municipality of the 2024 tests in 2023 (FixturaPessoal2024.h):
// the exclusions by the year's classes, and the revenue whose line 12 takes
// the 3120 transfers not of 604 and the 604 transfers not of 3120 (900,00 in
// September), the 604 transfer of 3120 going nowhere.
TEST_F(DmAnexoVII2023, QuadrosByPeriod)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, TPoderes> quadroII;
        std::map<int, const char*> quadroIII;
        std::map<int, TPoderes> quadroIV;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2023, 12, 31),
         {{1, {"4000", "0", "4000"}},
          {2, {"750", "150", "900"}},
          {3, {"1500", "0", "1500"}},
          {4, {"400", "0", "400"}},
          {5, {"0", "100", "100"}},
          {6, {"6650", "250", "6900"}},
          {7, {"16500.25", "3000", "19500.25"}}},
         {{1, "96600"}, {2, "6500"}, {3, "500"}, {4, "6000"}, {5, "7500"}, {6, "2000"}, {7, "4000"}, {8, "500"},
          {9, "1000"}, {10, "82600"}, {11, "1100"}, {12, "2500"}, {13, "79000"}},
         {{1, {"42660", "4740", "47400"}}, {2, {"16500.25", "3000", "19500.25"}}, {3, {"20.89", "3.8", "24.69"}}}},
        {"June",
         QDate(2023, 6, 30),
         {{1, {"4000", "0", "4000"}},
          {2, {"750", "150", "900"}},
          {3, {"1500", "0", "1500"}},
          {4, {"0", "0", "0"}},
          {5, {"0", "100", "100"}},
          {6, {"6250", "250", "6500"}},
          {7, {"14500.25", "3000", "17500.25"}}},
         {{1, "90700"}, {2, "6500"}, {5, "7500"}, {10, "76700"}, {11, "1100"}, {12, "1600"}, {13, "74000"}},
         {{1, {"39960", "4440", "44400"}}, {2, {"14500.25", "3000", "17500.25"}}, {3, {"19.59", "4.05", "23.64"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        instala(2023, FixturaPessoal2024::fixtura({2023, true}), c.fim);
        dm->imprimir(QStringLiteral("VII"), false);
        EXPECT_EQ(erros(), QString());
        const auto q2 = poderes(tabela("II"));
        EXPECT_EQ(q2.size(), 7u);
        // Only the listed lines are compared, here and in the two loops below.
        for (const auto& [linha, v] : c.quadroII)
            EXPECT_EQ(q2.at(linha), V(v)) << "quadro II line " << linha;
        const auto q3 = valores(tabela("III"));
        // June lists seven of the thirteen lines; for the others this count is the only check.
        EXPECT_EQ(q3.size(), 13u);
        for (const auto& [linha, v] : c.quadroIII)
            EXPECT_EQ(q3.at(linha), D(v)) << "quadro III line " << linha;
        const auto q4 = poderes(tabela("IV"));
        for (const auto& [linha, v] : c.quadroIV)
            EXPECT_EQ(q4.at(linha), V(v)) << "quadro IV line " << linha;
        // Ties the two quadros to each other in all three columns, apart from the literal amounts
        // above.
        EXPECT_EQ(q4.at(2), q2.at(7));
    }
}

// The quadro rows and the report text for the year and for June.
TEST_F(DmAnexoVII2023, GoldenRowsAndReportText)
{
    struct Caso {
        // Becomes part of the golden file names, so renaming a case means renaming its files.
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"anual", QDate(2023, 12, 31)}, {"junho", QDate(2023, 6, 30)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        instala(2023, FixturaPessoal2024::fixtura({2023, true}), c.fim);
        // For the year this gives Anexo_VII_anual, and the files compared are Anexo_VII_anual.txt
        // and Anexo_VII_anual_quadros.txt.
        const QString nome = QStringLiteral("Anexo_VII_%1").arg(QLatin1String(c.nome));
        const QString texto = pdf(QStringLiteral("VII"), nome);
        EXPECT_EQ(erros(), QString());
        const QString pasta = QStringLiteral("annexes/tests/golden/2023/anexo7/");
        // The comparison is by UTF-8 bytes, so a change in spacing or line ends fails as well.
        // Being non-fatal, it lets the quadro rows be compared in the same run.
        EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
        // Dumps the quadros as the pdf call above left them, so it has to come after that call and
        // before the next instala.
        EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos2023::dump(*dm, QStringLiteral("VII")).toUtf8(),
                                               ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
    }
}

} // namespace TDmAnexos2023AnexoVIITest_
