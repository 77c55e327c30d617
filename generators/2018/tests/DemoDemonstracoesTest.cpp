// The demo's exercise 2018 as scripts/demo --ano 2018 makes it: the
// consolidated statements of the exercise are copied from the sheets the
// demo stores, in 2018's make, without a log row; the isolated run finds no
// sheet of its kind and writes the statements empty, without a word; the
// payables without cash are the empty-file record alone.
#include "generators/2018/tests/DemoAno2018.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ExercicioTresDigitos.h"

#include <QFile>
#include <gtest/gtest.h>

namespace DemoDemonstracoes2018Test_ {

// What a run leaves of one file: whether it was written, its bytes and the
// log rows.
struct TSaida {
    bool existe = false;
    QByteArray bytes;
    QByteArray log;
};

struct DemoDezembro2018 : DemoAno2018::Maio {
    // The file `arquivo` of the statements of kind `tipo`.
    TSaida Demonstracao(const char* arquivo, const char* tipo = "CONSOLIDADO")
    {
        const TCasoMes c{.pacote = "DCASP", .arquivo = arquivo, .caso = "demo", .mes = "12", .tipoDCASP = tipo};
        const std::unique_ptr<TModuloTeste> m =
            Ano2018::Cria(g, c, QStringLiteral("2018"), saida.path() + QLatin1Char('/'));
        if (!m)
            return {};
        dynamic_cast<TModuloGerador&>(m->Motor()).tipoDCASP = QString::fromLatin1(c.tipoDCASP);
        if (!m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {.log = ExecucaoAno::Texto_Log(m->Motor())};
        return {true, f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

using ExecucaoAno::Linhas;

TEST_F(DemoDezembro2018, TheExercisesStatementsAreCopiedWithoutALogRow)
{
    // File, lines and whether the file's last line ends.
    struct Caso {
        const char* arquivo;
        int linhas;
        bool ultimaComFim;
    };
    // BO: three phases of 10, 20 and 30; BP: the surplus with its five
    // sources, the zero ones sent, the last without its end; DFC: every
    // record type.
    for (const Caso& c : {Caso{"IDE", 1, false}, Caso{"BO", 11, false}, Caso{"BF", 2, false}, Caso{"BP", 12, false},
                          Caso{"DVP", 3, false}, Caso{"DFC", 11, false}}) {
        const TSaida s = Demonstracao(c.arquivo);
        EXPECT_TRUE(s.existe) << c.arquivo;
        EXPECT_EQ(Linhas(s.bytes).size(), c.linhas) << c.arquivo << "\n" << s.bytes.toStdString();
        EXPECT_EQ(s.bytes.endsWith("\r\n"), c.ultimaComFim) << c.arquivo;
        EXPECT_EQ(s.log, QByteArray()) << c.arquivo;
    }
    // The consolidated kind in the identification.
    const QByteArrayList ide = Linhas(Demonstracao("IDE").bytes);
    ASSERT_EQ(ide.size(), 1);
    EXPECT_EQ(ide[0].split(';').value(4), QByteArray("2")) << ide[0].toStdString();

    const QByteArrayList bo = Linhas(Demonstracao("BO").bytes);
    ASSERT_EQ(bo.size(), 11);
    // Record 20 of phase 1: no earlier surplus nor reopened credits in the
    // exercise, their total nil.
    EXPECT_EQ(bo[3], QByteArray("20;1;0,00;0,00;0,00;"));

    const QByteArrayList bp = Linhas(Demonstracao("BP").bytes);
    ASSERT_EQ(bp.size(), 12);
    // The thirteen assets, the four long-term ones in the receivables'
    // place, and the sheet's total; 23 liabilities and net assets and the
    // sheet's total.
    EXPECT_EQ(bp[0], QByteArray("10;25500,00;4205,00;0,00;1000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;85000,00;0,00;"
                                "115705,00;"));
    EXPECT_EQ(bp[1].count(';'), 25) << bp[1].toStdString();
    EXPECT_TRUE(bp[1].startsWith("20;1200,00;")) << bp[1].toStdString();
    EXPECT_TRUE(bp[1].endsWith(";0,00;115705,00;")) << bp[1].toStdString();
    EXPECT_EQ(bp.mid(7), (QByteArrayList{"71;100;18079,75;", "71;101;2500,50;", "71;102;3124,75;", "71;118;0,00;",
                                         "71;231;0,00;"}));

    const QByteArrayList dfc = Linhas(Demonstracao("DFC").bytes);
    ASSERT_EQ(dfc.size(), 11);
    // The derived and original receipts, the current transfers, the other
    // receipts and their total; 70 with the capital transfers received;
    // 100 and 110 with their three digits.
    EXPECT_EQ(dfc[0], QByteArray("10;30500,00;60000,00;0,00;90500,00;"));
    EXPECT_EQ(dfc[6], QByteArray("70;0,00;0,00;0,00;0,00;0,00;"));
    EXPECT_EQ(dfc.mid(9), (QByteArrayList{"100;14000,00;", "110;11500,00;25500,00;"}));
}

// The demo keeps only the consolidated sheets: an isolated run writes each
// statement without a line and logs nothing; the identification says the
// kind.
TEST_F(DemoDezembro2018, TheIsolatedStatementsFindNoSheetOfTheirKind)
{
    for (const char* arquivo : {"BO", "BF", "BP", "DVP", "DFC"}) {
        const TSaida s = Demonstracao(arquivo, "ISOLADO");
        EXPECT_TRUE(s.existe) << arquivo;
        EXPECT_EQ(s.bytes, QByteArray()) << arquivo;
        EXPECT_EQ(s.log, QByteArray()) << arquivo;
    }
    const TSaida ide = Demonstracao("IDE", "ISOLADO");
    EXPECT_EQ(ide.bytes.split(';').value(4), QByteArray("1")) << ide.bytes.toStdString();
    EXPECT_EQ(ide.log, QByteArray());
}

// 2018 sends no payables without cash: the empty-file record, for either
// kind, without a log row.
TEST_F(DemoDezembro2018, ThePayablesWithoutCashAreTheEmptyFileRecord)
{
    for (const char* tipo : {"CONSOLIDADO", "ISOLADO"}) {
        const TSaida s = Demonstracao("RPSD", tipo);
        EXPECT_EQ(s.bytes, QByteArray("99;\r\n")) << tipo;
        EXPECT_EQ(s.log, QByteArray()) << tipo;
    }
}


TEST_F(DemoDezembro2018, TheStatementsAreOneExerciseThatCloses)
{
    // BO's totals their lines', the balance sheet's 115.705,00 of assets its 20.000,00 of liabilities and 95.705,00 of
    // equity, DVP's 90.500,00 less 78.000,00 the result of the exercise 12.500,00 (the statements are of the year's
    // end, which the demo's journal of May does not reach: their cash is their own).
    EXPECT_EQ(ConciliacaoAM::Demonstracoes(Demonstracao("BO").bytes, Demonstracao("BP").bytes, Demonstracao("DVP").bytes, {},
                                           ExercicioTresDigitos::Demonstracoes(13, 23)),
              QStringList());
    // By hand: BO's revenue 95.500,00 (90.500,00 collected) and no earlier balance are its expense 95.500,00 (78.000,00
    // committed and the surplus 12.500,00); BF's receipts 106.500,00 (revenue 54.300,00 / 22.625,00 / 13.575,00 of 100
    // / 101 / 102, the processed payables inscribed 4.500,00, the cash of the year before 11.500,00) are its payments
    // (expense 46.000,00 / 21.500,00 / 10.500,00, the payables of earlier years 2.000,00 and 1.000,00, the cash
    // 25.500,00); DFC's operating 90.500,00 less 71.500,00, investing nil less 5.000,00 and financing nil: 14.000,00
    // generated, 11.500,00 to 25.500,00, BP's cash; BP's surplus 23.705,00 (100 18.079,75, 101 2.500,50, 102 3.124,75) is
    // its financial assets 29.705,00 less its financial liabilities 6.000,00.
    EXPECT_EQ(ConciliacaoAM::Fluxos(Demonstracao("BF").bytes, Demonstracao("DFC").bytes, Demonstracao("BP").bytes,
                                    ExercicioTresDigitos::Fluxos_Com_Orcamento(4, 5),
                                    ExercicioTresDigitos::Demonstracoes(13, 23), Demonstracao("BO").bytes),
              QStringList());
}

} // namespace DemoDemonstracoes2018Test_
