// Annexes II and III of 2024 over a small year database: their lines, the
// year-end and period rules, the typed values, the refusals, the nested run
// of annex III, the error box, and the quadro rows and report text as
// golden files.
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/tests/2024/BaseAnexos2024.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace TDmAnexos2024Test_ {

using BaseAnexos::D;

// Literals here hold accented Portuguese text in UTF-8, so they must pass through this.
// QLatin1String reads one character per byte and would split each accented letter in two; it
// serves only for the plain ASCII codes.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Stops before the carriage return that the box puts between this heading and the detail; the
// tests add the "\r" themselves, so a change to either half shows up separately.
const QString kPrefixoErro = u("O seguinte erro ocorreu ao imprimir o anexo: ");

using BaseAnexos2024::dump;
using BaseAnexos2024::linhas;

// Binds the shared fixture to annexes II and III. A test calls prepara, sets period, options and
// typed values on the module it returns, then runs imprimir and reads the quadros back through
// tabela.
struct DmAnexos2024 : BaseAnexos2024::Teste {
    // The extras are appended to the fixture's statements, so an extra row can refer to fixture
    // rows. The year comes from the options, which keeps the installation and the data on the same
    // exercise.
    TDmAnexos2024& prepara(const Fixtura2024::TOpcoes& o = {}, const QStringList& extras = {})
    {
        return instala(o.ano, Fixtura2024::fixtura(o) + extras);
    }
    QStringList erros() const { return mensagens(); }
};

// Annex III quadro II by period and options; the values come from the
// fixture's amounts (see Fixtura2024.h). Lines that rest on the cash of the
// payables are left out of the year-end case without opcaoDespLiq.
TEST_F(DmAnexos2024, AnnexIIIApplicationLines)
{
    // The map goes from line number to expected amount and may be partial: a line left out is not
    // compared, though the count of 22 lines still covers it.
    struct Caso {
        const char* nome;
        QDate fim;
        bool liquidado;
        bool rp8;
        std::map<int, const char*> esperado;
    };
    const Caso casos[] = {
        {"year-end",
         QDate(2024, 12, 31),
         false,
         false,
         {{1, "10000"}, {2, "1600"}, {3, "7500"}, {4, "5000"}, {5, "2000"}, {6, "500"}, {11, "300"}, {16, "150"},
          {21, "100"}}},
        // Liquidated spending: the payables helpers give 0, the rest as usual.
        {"year-end liquidated",
         QDate(2024, 12, 31),
         true,
         false,
         {{1, "14500"}, {2, "1600"}, {3, "7500"}, {4, "5000"}, {5, "2000"}, {6, "500"}, {7, "0"}, {8, "0"},
          {9, "0"}, {10, "0"}, {11, "300"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "150"},
          {17, "100"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "100"}, {22, "23050"}}},
        // Not year-end: no year-end payables, no inscribed ones; item 8 typed.
        {"June typed item 8",
         QDate(2024, 6, 30),
         false,
         true,
         {{1, "8800"}, {2, "1600"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "175"}, {8, "100"}, {9, "50"},
          {10, "25"}, {11, "120"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "90"}, {21, "60"},
          {22, "10305"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara();
        m.dataFim = c.fim;
        m.opcaoDespLiq = c.liquidado;
        m.ANIII_QII_RP8 = c.rp8;
        m.RPSFPGImp = D("100");
        m.RPSFPGAux = D("50");
        m.RPSFPGComp = D("25");
        m.imprimir(QStringLiteral("III"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        // Rows are keyed by line number, so the checks do not depend on row order. The at() call
        // below throws on a missing line, which fails the test instead of comparing against a
        // default.
        const auto v = linhas(tabela("III", "II"));
        EXPECT_EQ(v.size(), 22u);
        for (const auto& [linha, valor] : c.esperado)
            EXPECT_EQ(v.at(linha), D(valor)) << "line " << linha;
        // The second argument of imprimir was false, so the rows are computed and no report may
        // reach the preview list.
        EXPECT_TRUE(previas.isEmpty());
    }
}

// Quadro I: function 28 under 12, subfunction 843 out, group 502 of any
// detail in, the headings and the total adding every row.
TEST_F(DmAnexos2024, AnnexIIISpendingByGroup)
{
    TDmAnexos2024& m = prepara();
    m.imprimir(QStringLiteral("III"), false);
    // One row per level: grupo 1 is the heading of a block, 2 a subfunction and 3 a programme
    // within it. Ordem numbers the blocks, starting at 2, and "0" fills the codes a level does not
    // have.
    struct Linha {
        int ordem;
        const char *subfuncao, *programa;
        int grupo;
        const char *descricao, *pago, *naoProc, *proc, *total;
    };
    // Each level repeats the sums of the one below, so the grand total must add the grupo 1 rows
    // alone: 12000 + 3000 + 1500 = 16500. Within block 4, 800 + 700 gives the heading's 1500.
    // Across a row, total is paid plus both kinds of payables: 8000 + 2000 + 2000 = 12000.
    const Linha esperado[] = {
        {2, "0", "0", 1, "1 - FUNÇÕES 12 e 28 - IMPOSTOS E TRANSFERÊNCIAS DE IMPOSTOS (X.500 - CO 1001)", "8000", "2000",
         "2000", "12000"},
        {2, "361", "0", 2, "  361 - ENSINO FUNDAMENTAL", "8000", "2000", "2000", "12000"},
        {2, "361", "0012", 3, "    0012 - EDUCAÇÃO DE QUALIDADE", "8000", "2000", "2000", "12000"},
        {3, "0", "0", 1,
         "2 - FUNÇÕES 12 e 28 - AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº "
         "123/2022 (X.718 - CO 1001)",
         "1000", "0", "2000", "3000"},
        {3, "365", "0", 2, "  365 - EDUCAÇÃO INFANTIL", "1000", "0", "2000", "3000"},
        {3, "365", "0020", 3, "    0020 - CRECHE PARA TODOS", "1000", "0", "2000", "3000"},
        {4, "0", "0", 1,
         "3 - FUNÇÕES 12 e 28 - RECURSOS NÃO VINCULADOS DA COMPENSAÇÃO DE IMPOSTOS - LC Nº 194/2022 (X.502)", "1000",
         "0", "500", "1500"},
        {4, "122", "0", 2, "  122 - ADMINISTRAÇÃO GERAL", "800", "0", "0", "800"},
        {4, "122", "0040", 3, "    0040 - GESTÃO ESCOLAR", "800", "0", "0", "800"},
        {4, "361", "0", 2, "  361 - ENSINO FUNDAMENTAL", "200", "0", "500", "700"},
        {4, "361", "0012", 3, "    0012 - EDUCAÇÃO DE QUALIDADE", "200", "0", "500", "700"},
        {5, "0", "0", 1, "4 - TOTAL DESPESAS (1 + 2 + 3)", "10000", "2000", "4500", "16500"},
    };
    TClientDataSet& t = tabela("III", "I");
    // Fatal on purpose: the loop below steps one record per expected row, and with a different
    // count it would compare shifted rows or run past the end.
    ASSERT_EQ(t.RecordCount(), int(std::size(esperado)));
    // The cursor is walked in the dataset's own order, so the sequence of headings and details is
    // checked along with their contents.
    t.First();
    for (const Linha& l : esperado) {
        SCOPED_TRACE(l.descricao);
        EXPECT_EQ(t.FieldByName(QStringLiteral("ORDEM")).AsInteger(), l.ordem);
        // The same for every row, headings and total included, because spending of function 28 is
        // shown under 12 and does not keep its own code.
        EXPECT_EQ(t.FieldByName(QStringLiteral("FUNCAO")).AsString(), QStringLiteral("12"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(), QLatin1String(l.subfuncao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("PROGRAMA")).AsString(), QLatin1String(l.programa));
        EXPECT_EQ(t.FieldByName(QStringLiteral("GRUPO")).AsInteger(), l.grupo);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(l.descricao));
        EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_PAGO")).AsBCD(), D(l.pago));
        EXPECT_EQ(t.FieldByName(QStringLiteral("RESTOS_NAOPROC")).AsBCD(), D(l.naoProc));
        EXPECT_EQ(t.FieldByName(QStringLiteral("RESTOS_PROC")).AsBCD(), D(l.proc));
        EXPECT_EQ(t.FieldByName(QStringLiteral("TOTAL")).AsBCD(), D(l.total));
        t.Next();
    }
}

// Quadro V: floors rounded, laws as numbers, an empty law left at 0.
TEST_F(DmAnexos2024, AnnexIIISalaryFloors)
{
    // The quadro has three lines for each stage: a first one at 0, then the floor, then the law.
    // Creche takes 1 to 3, the pre-school 4 to 6 and the early years 7 to 9.
    TDmAnexos2024& m = prepara();
    m.crechepiso = D("4580.567");
    m.crechelei = QStringLiteral(" 11738 ");
    m.prepiso = D("0");
    m.prelei = QString();
    m.fundamentalpiso = D("4580.57");
    m.fundamentallei = QStringLiteral("12001");
    m.imprimir(QStringLiteral("III"), false);
    const auto v = linhas(tabela("III", "V"));
    const std::map<int, Decimal> esperado = {{1, D("0")},       {2, D("4580.57")}, {3, D("11738")},
                                             {4, D("0")},       {5, D("0")},       {6, D("0")},
                                             {7, D("0")},       {8, D("4580.57")}, {9, D("12001")}};
    // Whole maps are compared, so a surplus or missing line fails as well as a wrong amount.
    EXPECT_EQ(v, esperado);
}

// A law that is not a number is refused before anything is computed, for
// annex III and for annex II that runs it, naming the stage.
TEST_F(DmAnexos2024, LawThatIsNotANumberIsRefused)
{
    struct Caso {
        const char* anexo;
        // A pointer to member, so that one loop can spoil a different law field in each case while
        // the other two stay as the module has them.
        QString IModuloAnexosAno::*lei;
        const char* mensagem;
    };
    // The second case asks for annex II with a bad pre-school law, a value that belongs to annex
    // III. It shows that the check of the nested annex also stops the outer one.
    const Caso casos[] = {
        {"III", &IModuloAnexosAno::crechelei,
         "O número da Lei Municipal do piso salarial da Creche não é um número: abc"},
        {"II", &IModuloAnexosAno::prelei,
         "O número da Lei Municipal do piso salarial da Pré Escola não é um número: abc"},
        {"III", &IModuloAnexosAno::fundamentallei,
         "O número da Lei Municipal do piso salarial dos Anos iniciais do ensino fundamental não é um número: abc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TDmAnexos2024& m = prepara();
        // Both logs are emptied before the run because the checks compare complete lists; anything
        // left from setting up would count as a second message or preview.
        dialogos.Clear();
        previas.clear();
        // Member access binds tighter than .*, so this reads as m.*(c.lei) and assigns to the
        // field chosen by the case.
        m.*c.lei = QStringLiteral("abc");
        // Run with the preview requested, otherwise the empty preview list below would prove
        // nothing about the refusal.
        m.imprimir(QLatin1String(c.anexo), true);
        // Equality with a list of one also rules out a second box, such as one from annex III
        // followed by another from annex II.
        EXPECT_EQ(erros(), QStringList{kPrefixoErro + QStringLiteral("\r") + u(c.mensagem)});
        EXPECT_TRUE(previas.isEmpty());
        // Nothing computed: annex II's total applied is not left as 0 to print.
        TClientDataSet* q = m.quadros().tabela(QLatin1String(c.anexo), QStringLiteral("II"));
        // The quadro may be absent, closed or open without rows. The tests stand in this order
        // because each one makes the next call valid: the pointer first, then Active, then
        // RecordCount.
        EXPECT_TRUE(!q || !q->Active() || q->RecordCount() == 0);
    }
}

// Fixed lines keep their texts as the statement prints them, double blanks
// and misspellings included; the revenue code leads its line.
TEST_F(DmAnexos2024, FixedLinesKeepTheirTexts)
{
    TDmAnexos2024& m = prepara();
    m.opcaoDespLiq = true;
    // A single run of annex II fills the quadros of annex III too, so the cases below can read
    // both annexes without printing again.
    m.imprimir(QStringLiteral("II"), false);
    struct Caso {
        const char* anexo;
        const char* quadro;
        int linha;
        const char* texto;
        const char* filtro;
    };
    const Caso casos[] = {
        {"II", "I", 6,
         "    1.1.1.2.50.0.4 - Imposto Sobre a Propriedade Predial e Territorial Urbana -  Multas e Juros de Mora da "
         "Dívida Ativa",
         "1.1.1.2.50.0.4"},
        {"II", "I", 20,
         "    1.1.1.2.53.0.8 - Imposto sobre Transmissão Inter Vivos de Bens Imóveis e de Direitos Reais sobre Imóveis "
         "-Juros de Mora da Dívida Ativa",
         "1.1.1.2.53.0.8"},
        {"II", "I", 57,
         "  1.7.1.1.51.2.1 - Cota-Parte do Fundo de Participação do Municípios - Cotas Extraordinárias",
         "1.7.1.1.51.2.1"},
        {"II", "I", 61,
         "  1.7.1.9.61.0.1 - Auxílio Financeiro - Outorga Crédito Tributário ICMS - Art. 5º, Inciso V, EC nº 123/2022 "
         "– Principal ",
         "1.7.1.9.61.0.1"},
        {"II", "I", 74,
         "  1.7.2.9.53.0.1 - Cota-Parte da Transferência da Compensação Financeira das Perdas com Arrecadação de ICMS "
         "- LC nº 194/2022",
         "1.7.2.9.53.0.1"},
        {"II", "I", 65, "Subtotal", "CALC_+56+57+59+60+61+62+63+64+74"},
        {"II", "I", 72, "    (-) Deduções da Receita IVVC", "DED_IVVC"},
        {"II", "II", 1, "B – Aplicação Devida (art. 212 da CF/88)", ""},
        {"III", "II", 2, "6 - TOTAL DAS RECEITAS TRANSFERIDAS AO FUNDEB  ", ""},
        {"III", "II", 5,
         "  7.2 - RECUSOS DO AUXÍLIO FINANCEIRO - OUTORGA CRÉDITO TRIBUTÁRIO ICMS - ART. 5º, INCISO V, EC Nº 123/2022  ",
         ""},
        {"III", "II", 22, "13 - TOTAL APLICADO ((5 + 6 + 7 + 8) - ( 9 + 10 + 11 + 12))", "CALC_+1+2+3+7-11-12-16-17"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TClientDataSet& t = tabela(c.anexo, c.quadro);
        // Locate moves the cursor to the line; if it failed, the fields read next would belong to
        // some other row, hence the fatal check.
        ASSERT_TRUE(t.Locate(QStringLiteral("LINHA"), Variant(c.linha)));
        EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO")).AsString(), u(c.texto));
        EXPECT_EQ(t.FieldByName(QStringLiteral("FILTRO")).AsString(), u(c.filtro));
    }
}

// Annex II: the revenue lines, the subtotals and total, and quadro II
// against annex III's total applied.
TEST_F(DmAnexos2024, AnnexIIRevenueAndApplication)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> quadroI;
        // Named after the letters of the statement: a is the revenue base, b the 25 % due, c the
        // total applied and d the difference c - b. The names pc and pd hold the percentages of c
        // and d.
        const char *a, *b, *c, *pc, *d, *pd;
    };
    const Caso casos[] = {
        // Line 23: the ISS code of both selects counts with both allocations.
        {"year-end",
         QDate(2024, 12, 31),
         {{2, "12000"}, {3, "12000"}, {12, "0"}, {22, "5400"}, {23, "6000"}, {39, "-600"}, {40, "400"}, {41, "0"},
          {73, "400"}, {67, "300"}, {68, "300"}, {54, "18100"}, {56, "20000"}, {62, "8000"}, {74, "500"},
          {65, "28500"}, {66, "46600"}},
         "46600", "11650", "23050", "49.46", "11400", "24.46"},
        {"June",
         QDate(2024, 6, 30),
         {{2, "10000"}, {22, "5400"}, {40, "400"}, {67, "300"}, {54, "16100"}, {74, "0"}, {65, "28000"},
          {66, "44100"}},
         "44100", "11025", "15130", "34.31", "4105", "9.31"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDmAnexos2024& m = prepara();
        m.dataFim = c.fim;
        m.opcaoDespLiq = true; // no payables helper: every value from the fixture
        m.imprimir(QStringLiteral("II"), false);
        EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
        const auto q1 = linhas(tabela("II", "I"));
        for (const auto& [linha, valor] : c.quadroI)
            EXPECT_EQ(q1.at(linha), D(valor)) << "line " << linha;
        const auto valor = linhas(tabela("II", "II"));
        // The same three rows read again from another column; without a column name linhas returns
        // the amounts.
        const auto perc = linhas(tabela("II", "II"), "PERCENTUAL");
        EXPECT_EQ(valor.at(1), D(c.b));
        EXPECT_EQ(perc.at(1), D("25"));
        EXPECT_EQ(valor.at(2), D(c.c));
        EXPECT_EQ(perc.at(2), D(c.pc));
        EXPECT_EQ(valor.at(3), D(c.d));
        EXPECT_EQ(perc.at(3), D(c.pd));
        // C is annex III's line 22, computed inside the same run.
        EXPECT_EQ(valor.at(2), linhas(tabela("III", "II")).at(22));
        EXPECT_EQ(q1.at(66), D(c.a));
    }
}

// Edge cases of annex II: no revenue at all, and a tax whose deductions
// exceed it.
TEST_F(DmAnexos2024, AnnexIIEdgeCases)
{
    {
        SCOPED_TRACE("no revenue");
        // The second option leaves the fixture's receipts out while its expenses remain, which
        // makes the base 0 with something still applied.
        TDmAnexos2024& m = prepara({2024, false});
        m.opcaoDespLiq = true;
        m.imprimir(QStringLiteral("II"), false);
        for (const auto& [linha, valor] : linhas(tabela("II", "I")))
            EXPECT_EQ(valor, Decimal()) << "line " << linha;
        const auto valor = linhas(tabela("II", "II"));
        const auto perc = linhas(tabela("II", "II"), "PERCENTUAL");
        // Without the FUNDEB deduction C is 14.500 + 7.500 - 300 - 150 - 100.
        EXPECT_EQ(valor.at(1), Decimal());
        EXPECT_EQ(valor.at(2), D("21450"));
        // With a base of 0 there is nothing to divide by, so the percentage must be 0 and not an
        // error.
        EXPECT_EQ(perc.at(2), Decimal());
        EXPECT_EQ(valor.at(3), D("21450"));
        // The percentage is the plain difference 0 - 25, so it is negative here although the
        // amount in the same line is a positive 21450.
        EXPECT_EQ(perc.at(3), D("-25"));
    }
    {
        SCOPED_TRACE("ISS below zero");
        TDmAnexos2024& m = prepara({}, {QStringLiteral("INSERT INTO RECEIT (NLANC, PK_RECEIT, DB, FICHA, FK_FICHA, "
                                                       "VAREC, DTLAN) VALUES (99, 99, 1, 8, 8, -7000, '2024-05-02')")});
        m.opcaoDespLiq = true;
        m.imprimir(QStringLiteral("II"), false);
        const auto q1 = linhas(tabela("II", "I"));
        EXPECT_EQ(q1.at(39), D("-7600"));
        EXPECT_EQ(q1.at(22), Decimal());
        EXPECT_EQ(q1.at(54), D("12700"));
        EXPECT_EQ(q1.at(66), D("41200"));
    }
}

// The module handed an exercise before 2024: annex III writes nothing.
TEST_F(DmAnexos2024, Exercise2023LeavesAnnexIIIEmpty)
{
    // Revenue and expenses of 2023 are loaded, so the empty quadros come from the exercise and not
    // from a lack of data. It is no error either: no box may appear.
    TDmAnexos2024& m = prepara({2023, true});
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
    for (TClientDataSet* t : m.quadros().tabelas(QStringLiteral("III")))
        EXPECT_TRUE(!t->Active() || t->RecordCount() == 0) << t->Name().toStdString();
}

// imprimir("II", true) computes annex III without a preview and previews
// annex II alone.
TEST_F(DmAnexos2024, PrintingIIComputesIIIAndPreviewsIIOnly)
{
    TDmAnexos2024& m = prepara();
    m.opcaoDespLiq = true;
    m.imprimir(QStringLiteral("II"), true);
    EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
    // Compared as a whole list, so a preview of the nested annex III would fail here even with
    // annex II present.
    EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_II.pdf")});
    EXPECT_EQ(linhas(tabela("III", "II")).at(22), D("23050"));
    // The list still holds annex II's preview from the run above; without this the next check
    // would fail for the wrong reason.
    previas.clear();
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(previas.isEmpty());
    // The report directory takes the codes exactly as written.
    EXPECT_NE(m.relatorio(QStringLiteral("III")), nullptr);
    // Lookup is case-sensitive: "ii" finds no report and gives a null pointer, which callers have
    // to expect for a code they did not write exactly.
    EXPECT_EQ(m.relatorio(QStringLiteral("ii")), nullptr);
}

// A database without the expense procedure: the error box, no preview.
TEST_F(DmAnexos2024, MissingExpenseProcedureShowsTheErrorBox)
{
    prepara();
    // The order matters: the module goes first, then the procedure is dropped, the data module is
    // rebuilt, and a new annex module is created on top of it. The new one therefore starts
    // against a database that already lacks the procedure.
    dm.reset();
    inst->Executa(inst->Ano(), QStringList{QStringLiteral("DROP PROCEDURE DESPESA_NIVEL")});
    inst->CriaDM();
    dm = std::make_unique<TDmAnexos2024>();
    // This module was built by hand and did not come from prepara, so its period must be set here.
    dm->dataIni = QDate(2024, 1, 1);
    dm->dataFim = QDate(2024, 12, 31);
    dm->imprimir(QStringLiteral("III"), true);
    const QStringList e = erros();
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(e.size(), 1);
    EXPECT_TRUE(e[0].startsWith(kPrefixoErro + QStringLiteral("\r"))) << e[0].toStdString();
    // The detail comes from the database layer and its wording is not fixed here, so it is enough
    // that something follows the prefix; the extra 1 accounts for the carriage return.
    EXPECT_GT(e[0].size(), kPrefixoErro.size() + 1);
    EXPECT_TRUE(previas.isEmpty());
}

// The quadro rows and the report text of annexes III and II for the fixture
// year: year-end, June, liquidated spending and typed item 8.
TEST_F(DmAnexos2024, GoldenRowsAndReportText)
{
    struct Caso {
        // Becomes part of the golden file names, so renaming a case means renaming its files.
        const char* nome;
        QDate fim;
        bool liquidado;
        bool rp8;
    };
    const Caso casos[] = {{"anual", QDate(2024, 12, 31), false, false},
                          {"junho", QDate(2024, 6, 30), false, false},
                          {"liquidado", QDate(2024, 12, 31), true, false},
                          {"item8", QDate(2024, 12, 31), false, true}};
    for (const Caso& c : casos) {
        // Both annexes run for each of the four cases, on a freshly prepared module each time, so
        // that nothing typed or computed for one run shows up in the next.
        for (const char* anexo : {"III", "II"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            TDmAnexos2024& m = prepara();
            m.dataFim = c.fim;
            m.opcaoDespLiq = c.liquidado;
            m.ANIII_QII_RP8 = c.rp8;
            // Typed in all the cases, though the item8 case is the one that switches them on; the
            // other golden files record the output with the amounts present and the switch off.
            m.RPSFPGImp = D("100");
            m.RPSFPGAux = D("50");
            m.RPSFPGComp = D("25");
            m.crechepiso = D("4580.57");
            m.crechelei = QStringLiteral("11738");
            // Gives for example Anexo_III_junho, compared with Anexo_III_junho.txt for the report
            // text and Anexo_III_junho_quadros.txt for the rows.
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(anexo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(anexo), nome);
            EXPECT_TRUE(erros().isEmpty()) << erros().join(QLatin1Char('\n')).toStdString();
            const QString pasta = QStringLiteral("annexes/tests/golden/2024/");
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(pasta + nome + ".txt")));
            // The rows are dumped after the report has run, so both golden files describe the same
            // computation. A difference in this one points to the calculation; one in the text
            // alone points to the layout.
            EXPECT_TRUE(::GoldenFile::CompareBytes(dump(m, QLatin1String(anexo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(pasta + nome + "_quadros.txt")));
            if (QLatin1String(anexo) == QLatin1String("II")) {
                // Golden files are compared one by one and would not notice two annexes drifting
                // apart together, so the link between them is checked here on live values.
                EXPECT_EQ(linhas(tabela("II", "II")).at(2), linhas(tabela("III", "II")).at(22));
            }
        }
    }
}

} // namespace TDmAnexos2024Test_
