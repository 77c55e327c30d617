// The demo's exercise 2023 (scripts/demo --ano 2023): the city hall's
// program inclusions of May 2023 are written from the demo's rows without a
// log row, and so are its consolidated statements of the exercise (the
// payables of earlier years read from the exercise 2022 beside it).
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/tests/TelaGravador.h"

#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoInclusoesDemonstracoesTest2023_ {

struct Demo2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // The statements are sent after the exercise's close.
    RelogioFixo relogio{QDateTime(QDate(2024, 2, 10), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGera2023> dm;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
    }

    // The city hall's run of `tipo` for the month `mes` of 2023, its files
    // written in the type's order.
    void Executa(int tipo, const QString& mes, std::initializer_list<const char*> arquivos)
    {
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2023(), tipo, saida.path());
        for (const QString& item : Perfil2023().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2023().orgaoResponsavel);
        ASSERT_TRUE(e.has_value());
        dm->CodigoSicom = e->codigoSicom;
        dm->CodEntidade = 1;
        dm->FazPrefeitura = true;
        dm->CodMunENT = QStringLiteral("01338");
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2023");
        dm->mesAtu = mes;
        dm->DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2023");
        dm->DataFIM = QString::number(TModuloGerador::Ultimo_Dia_Mes(dm->DataINI)) + dm->DataINI.mid(2);
        dm->DataATU = Relogio::hoje().toString(QStringLiteral("ddMMyyyy"));
        dm->tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        dm->Iniciar_Log_Execucao();
        for (const char* arquivo : arquivos) {
            ASSERT_TRUE(dm->Escrever_Arquivo(tipo, QString::fromLatin1(arquivo))) << arquivo;
        }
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

TEST_F(Demo2023, MaysInclusionsAreWrittenWithoutALogRow)
{
    Executa(TdmGera2023::tAIP, QStringLiteral("05"), {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"});
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // Law 1305 of the plan, of May 2023, includes the school-transport
    // program with its resources of the plan's years.
    const QByteArrayList incpro = Linhas("INCPRO");
    ASSERT_EQ(incpro.size(), 1);
    EXPECT_TRUE(incpro[0].startsWith("10;0060;TRANSPORTE ESCOLAR;Garantir o transporte dos alunos da zona rural as "
                                     "escolas do municipio;"))
        << incpro[0].toStdString();
    EXPECT_TRUE(incpro[0].endsWith(";1;1305;14052023;15052023;")) << incpro[0].toStdString();
    // Its action for the city hall, with its goal in the education unit.
    const QByteArrayList incamp = Linhas("INCAMP");
    ASSERT_EQ(incamp.size(), 2);
    EXPECT_TRUE(incamp[0].startsWith("10;2;1061;AQUISICAO DE ONIBUS ESCOLAR;")) << incamp[0].toStdString();
    EXPECT_TRUE(incamp[0].endsWith(";ONIBUS ADQUIRIDO;UN;")) << incamp[0].toStdString();
    EXPECT_EQ(incamp[1], QByteArray("12;02;03001;12;361;0060;1061; ;0,00;0,00;1,00;0,00;0,00;0,00;450000,00;0,00;"));
}

TEST_F(Demo2023, TheExercisesStatementsAreWrittenWithoutALogRow)
{
    // The exercise 2022 beside it, as scripts/demo --ano 2023 puts it.
    FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2022"));
    Executa(TdmGera2023::tDCASP, QStringLiteral("12"), {"IDE", "BO", "BF", "BP", "DVP", "DFC", "RPSD"});
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Linhas("IDE"), (QByteArrayList{"01338;11222333000181;02;02;2;2023;10022024; ;"}));
    // The payable of 2021 paid in March 2023 that the 2022 inscription lists
    // without cash in the former source 101: education's processed
    // commitment 11, in its unit 02001 (no court numbering of its own).
    EXPECT_EQ(Linhas("RPSD"), (QByteArrayList{"10;1;02;02001;02001;11;2021;15032021;1;18500,00;",
                                              "11;1;1540010;18500,00;"}));
    // The budget balance's earlier balances (no credit opened on the
    // surplus of 2022) and the payables of earlier years paid: none of the
    // unprocessed 4971 (2.000,00, 500,00 cancelled), 24.700,00 of the
    // processed (7815's 6.200,00 and 2021's 18.500,00; 2117's 2.400,75
    // still owed).
    const QByteArrayList bo = Linhas("BO");
    ASSERT_EQ(bo.size(), 10);
    EXPECT_EQ(bo.mid(3, 2), (QByteArrayList{"20;2;0,00;0,00;", "20;3;0,00;0,00;"}));
    EXPECT_EQ(bo.mid(8), (QByteArrayList{"40;1;0,00;0,00;0,00;0,00;0,00;0,00;0,00;",
                                         "50;1;0,00;0,00;24700,00;0,00;0,00;0,00;24700,00;"}));
    // The financial balance of January to May, the 2024 rows' a year earlier
    // with the exercise's own: the free revenue 1.296.456,46 (the ITR's
    // 68.420,00 and fines 1.840,25 more), education 239.990,35, the other
    // kinds 252.500,00 (the amendment and the asset sale), the commitments
    // not yet liquidated (800,00) and paid (100,00), the INSS withheld
    // (2.980,00), the opening cash 88.000,00; against the commitments (free
    // 124.200,00, health 4.000,00), the payables of earlier years paid
    // (24.700,00), the INSS paid (2.000,00) and the cash of May,
    // 1.725.926,81: 1.880.826,81 each; the last line without its end.
    EXPECT_EQ(Linhas("BF"),
              (QByteArrayList{"10;1296456,46;239990,35;0,00;0,00;0,00;252500,00;0,00;0,00;0,00;800,00;100,00;2980,00;"
                              "0,00;88000,00;0,00;1880826,81;",
                              "20;124200,00;0,00;4000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;24700,00;2000,00;0,00;"
                              "1725926,81;0,00;1880826,81;"}));
    EXPECT_FALSE(FixturaDemo::Arquivo(dm->PathCSV, "BF").endsWith('\n'));
    // The variations: the IPVA share gross among the transfers received
    // (1.001.050,80 + its FUNDEB deduction 128.075,20), the deduction among
    // the transfers granted with the consortium's 4.000,00.
    EXPECT_EQ(Linhas("DVP"), (QByteArrayList{"10;784155,66;0,00;0,00;1240,35;1129126,00;0,00;2500,00;1917022,01;",
                                             "20;18400,00;0,00;105000,00;0,00;132075,20;0,00;84500,00;0,00;0,00;339975,20;",
                                             "30;1577046,81;"}));
    EXPECT_EQ(Linhas("DFC").size(), 11);
    // The financial surplus by source, of seven digits, a blank beside
    // each: the cash of each less the INSS withheld (980,00), the suppliers
    // (100,00 and 2117's 2.400,75) and the commitments not yet liquidated
    // (800,00) of the free resources (1.234.136,46 of cash), the FUNDEB's
    // 180.990,35 less the payable 7815's 3.600,00 still owed.
    const QByteArrayList bp = Linhas("BP");
    ASSERT_EQ(bp.size(), 14);
    // The liabilities the trial balance of May owes: the INSS withheld and
    // the suppliers (current), the INSS agreement's 300.000,00 and the state
    // tax debt recognised on 10 May, 84.500,00 (non-current, the 384.500,00
    // DDC sends, a permanent liability); the equity the cash less the
    // payables of earlier years and the agreement (242.700,75 negative) and
    // the result DVP's, the recognition among its tax decreases.
    EXPECT_EQ(bp[1], QByteArray("20;980,00;0,00;6100,75;0,00;0,00;0,00;0,00;300000,00;0,00;0,00;84500,00;0,00;0,00;0,00;"
                                "0,00;-242700,75;0,00;0,00;0,00;0,00;0,00;1577046,81;0,00;0,00;1725926,81;"));
    EXPECT_EQ(bp.mid(3, 2), (QByteArrayList{"40;7880,75;384500,00;392380,75;", "50;1333546,06;"}));
    // No guarantee, agreement or contract control account in the trial
    // balance of May: the contingent acts are nil.
    EXPECT_EQ(bp[5], QByteArray("60;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"));
    EXPECT_EQ(bp.mid(7), (QByteArrayList{"71;1500000; ;1229855,71;", "71;1540000; ;177390,35;", "71;1541000; ;24800,00;",
                                         "71;1542000; ;31500,00;", "71;1600000; ;2000,00;", "71;1706000; ;250000,00;",
                                         "71;1755000; ;2500,00;"}));
    // One small exercise that closes: BO's, BP's and DVP's totals are their
    // lines' sums, the assets the liabilities and equity, the result the
    // variations' and the balance sheet's, the cash the trial balance's of
    // May (300,00 and 1.725.626,81 in the cash and the banks; the payable
    // of 2021 paid on 14 March, 18.500,00, left the FUNDEB's own money).
    const auto arquivo = [&](const char* nome) { return FixturaDemo::Arquivo(dm->PathCSV, nome); };
    const QStringList demonstracoes =
        ConciliacaoAM::Demonstracoes(arquivo("BO"), arquivo("BP"), arquivo("DVP"), qint64(172592681));
    EXPECT_TRUE(demonstracoes.isEmpty()) << demonstracoes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(FixturaDemo::Arquivo(dm->PathCSV, "BP").endsWith('\n'));
}

} // namespace DemoInclusoesDemonstracoesTest2023_
