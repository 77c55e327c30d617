// The demo database of scripts/demo --ano 2025: the city hall's program
// inclusions of April 2025 and its consolidated statements of the exercise
// (the payables of earlier years read from the exercise 2024 beside it) are
// written from the demo's rows without a log row.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoInclusoesDemonstracoesTest_ {

// BF's 22 lines and total, its cash the 20th to 22nd (cash and equivalents,
// the pension fund's, restitutable deposits); BP 71's amount after its two
// sources.
const ConciliacaoAM::TCamposFluxos kFluxos{.bfIngressos = {"10", 1, 22, 23},
                                           .bfDispendios = {"20", 1, 22, 23},
                                           .bfCaixa = 20,
                                           .bfCaixaCampos = 3,
                                           .bp71Valor = 3};

struct Demo2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 2, 10), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2025> dm;

    // The city hall's run of `tipo` for the month `mes` of 2025.
    void Prepara(int tipo, const QString& mes)
    {
        FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025"));
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->FazPrefeitura = true;
        dm->CodMunENT = QStringLiteral("01338");
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2025");
        dm->mesAtu = mes;
        dm->DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2025");
        dm->DataFIM = QString::number(TModuloGerador::Ultimo_Dia_Mes(dm->DataINI)) + dm->DataINI.mid(2);
        dm->DataATU = Relogio::hoje().toString(QStringLiteral("ddMMyyyy"));
        dm->tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2025().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Iniciar_Log_Execucao();
    }

    QStringList Log()
    {
        QStringList log;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next())
            log << dm->CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                       + dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
        return log;
    }

    // The file's lines, without their CR LF.
    QByteArrayList Linhas(const char* nome) const
    {
        QByteArrayList linhas = FixturaDemo::Arquivo(dm->PathCSV, nome).split('\n');
        linhas.removeAll(QByteArray());
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        return linhas;
    }
};

TEST_F(Demo2025, AprilsInclusionsAreWrittenWithoutALogRow)
{
    Prepara(TdmGERA2025::tAIP, QStringLiteral("04"));
    for (const char* arquivo : {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"}) {
        ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2025::tAIP, QString::fromLatin1(arquivo))) << arquivo;
    }
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // Law 1.280/2025 of the plan includes action 1041 with its goal in the health fund.
    const QByteArrayList incamp = Linhas("INCAMP");
    ASSERT_EQ(incamp.size(), 2);
    EXPECT_TRUE(incamp[0].startsWith("10;2;1041;AQUISICAO DE AMBULANCIA;")) << incamp[0].toStdString();
    EXPECT_TRUE(incamp[0].endsWith(";AMBULANCIA ADQUIRIDA;UN;")) << incamp[0].toStdString();
    EXPECT_EQ(incamp[1], QByteArray("12;02;04001;10;301;0010;1041; ;1,00;0,00;0,00;0,00;120000,00;0,00;0,00;0,00;"));
    EXPECT_EQ(Linhas("IUOC"), QByteArrayList{"10;02;04001;01;FUNDO MUNICIPAL DE SAUDE;2;"});
}

TEST_F(Demo2025, TheExercisesStatementsAreWrittenWithoutALogRow)
{
    // The exercise 2024 beside it, as scripts/demo --ano 2025 puts it.
    FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2024"));
    Prepara(TdmGERA2025::tDCASP, QStringLiteral("12"));
    for (const char* arquivo : {"IDE", "BO", "BF", "BP", "DVP", "DFC", "RPSD"}) {
        ASSERT_TRUE(dm->Escrever_Arquivo(TdmGERA2025::tDCASP, QString::fromLatin1(arquivo))) << arquivo;
    }
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // The receipts' second amount is the education column: the fund's return of May (6.000,00, its own source), the
    // free resources' net revenue the first; the fourth comes from this year's social-assistance column (nil; a sheet
    // without the column stops the file); then the payables inscribed, the INSS withheld and the cash of 1 January;
    // the commitments, the INSS paid and the cash left.
    const QByteArray zeros = QByteArray("0,00;").repeated(14);
    EXPECT_EQ(Linhas("BF"), (QByteArrayList{"10;49150,00;6000,00;" + zeros.mid(5) + "44800,00;4050,00;155,00;0,00;13300,00;0,00;0,00;117455,00;",
                                            "20;54250,00;" + zeros + "0,00;0,00;200,00;0,00;63005,00;0,00;0,00;117455,00;"}));
    EXPECT_EQ(Linhas("BO").size(), 10);
    EXPECT_EQ(Linhas("BP").size(), 9);
    EXPECT_EQ(Linhas("DVP").size(), 3);
    EXPECT_EQ(Linhas("DFC").size(), 11);
    // BF and DFC from 13.300,00 to BP's cash, the surplus by source BP 70's.
    const QStringList fluxos = ConciliacaoAM::Fluxos(FixturaDemo::Arquivo(dm->PathCSV, "BF"),
                                                     FixturaDemo::Arquivo(dm->PathCSV, "DFC"),
                                                     FixturaDemo::Arquivo(dm->PathCSV, "BP"), kFluxos);
    EXPECT_TRUE(fluxos.isEmpty()) << fluxos.join(QLatin1Char('\n')).toStdString();
    // One small exercise: its totals are their lines', the balance sheet balances, the result is the changes', the
    // cash the demo's trial balance's (cash 380,00, banks 58.625,00 and 4.000,00).
    const QStringList identidades = ConciliacaoAM::Demonstracoes(FixturaDemo::Arquivo(dm->PathCSV, "BO"),
                                                                 FixturaDemo::Arquivo(dm->PathCSV, "BP"),
                                                                 FixturaDemo::Arquivo(dm->PathCSV, "DVP"), 6300500);
    EXPECT_TRUE(identidades.isEmpty()) << identidades.join(QLatin1Char('\n')).toStdString();
    // The payables of earlier years paid in March 2025 that the 2024
    // inscription lists without cash: the health fund's commitment 2118 of
    // 2018, processed, in its unit 04001; 2119, inscribed with cash, is left out.
    EXPECT_EQ(Linhas("RPSD"), (QByteArrayList{"10;1;02;04001;04001;2118;2018;12062018;1;1500,50;",
                                              "11;1;1500000;1002;1500,50;"}));
}

} // namespace DemoInclusoesDemonstracoesTest_
