// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// program inclusions of May 2024 are written from the demo's rows without a
// log row, and so are its consolidated statements of the exercise (the
// payables of earlier years read from the exercise 2023 beside it).
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"

#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "platform/os/Relogio.h"

#include <gtest/gtest.h>

namespace DemoInclusoesDemonstracoesTest2024_ {

struct Demo2024 : DemoAno2024::Execucao {
    // The statements are sent after the exercise's close.
    void SetUp() override { relogio.Ajustar(QDateTime(QDate(2025, 2, 10), QTime(8, 0))); }

    // The city hall's run of `tipo` for the month `mes` of 2024, its files
    // written in the type's order.
    void Executa(int tipo, const QString& mes, std::initializer_list<const char*> arquivos)
    {
        Abre(tipo, Todos);
        dm->CodEntidade = 1;
        dm->FazPrefeitura = true;
        dm->CodMunENT = QStringLiteral("01338");
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2024");
        dm->mesAtu = mes;
        dm->DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2024");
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

TEST_F(Demo2024, MaysInclusionsAreWrittenWithoutALogRow)
{
    Executa(TdmGERA2024::tAIP, QStringLiteral("05"), {"IDE", "INCPRO", "INCAMP", "IUOC", "INCUTE", "CONSID"});
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // Law 1305 of the plan includes the school-transport program with its
    // resources of the plan's years.
    const QByteArrayList incpro = Linhas("INCPRO");
    ASSERT_EQ(incpro.size(), 1);
    EXPECT_TRUE(incpro[0].startsWith("10;0060;TRANSPORTE ESCOLAR;Garantir o transporte dos alunos da zona rural as "
                                     "escolas do municipio;"))
        << incpro[0].toStdString();
    EXPECT_TRUE(incpro[0].endsWith(";1;1305;14052024;15052024;")) << incpro[0].toStdString();
    // Its action for the city hall, with its goal in the education unit.
    const QByteArrayList incamp = Linhas("INCAMP");
    ASSERT_EQ(incamp.size(), 2);
    EXPECT_TRUE(incamp[0].startsWith("10;2;1061;AQUISICAO DE ONIBUS ESCOLAR;")) << incamp[0].toStdString();
    EXPECT_TRUE(incamp[0].endsWith(";ONIBUS ADQUIRIDO;UN;")) << incamp[0].toStdString();
    EXPECT_EQ(incamp[1], QByteArray("12;02;03001;12;361;0060;1061; ;0,00;0,00;1,00;0,00;0,00;0,00;450000,00;0,00;"));
}

TEST_F(Demo2024, TheExercisesStatementsAreWrittenWithoutALogRow)
{
    // The exercise 2023 beside it, as scripts/demo --ano 2024 puts it.
    FixturaDemo::CarregaAnoAnteriorUmAnoAntes(inst, QStringLiteral("2023"));
    Executa(TdmGERA2024::tDCASP, QStringLiteral("12"), {"IDE", "BO", "BF", "BP", "DVP", "DFC", "RPSD"});
    const QStringList log = Log();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // The payable of an earlier year paid in March 2024 that the 2023
    // inscription lists without cash: the rest of the administration
    // secretariat's processed commitment 2117 of 2017, source 1500000 with
    // CO 1001, in its unit 02001 (no court numbering of its own).
    EXPECT_EQ(Linhas("RPSD"), (QByteArrayList{"10;1;02;02001;02001;2117;2017;21082017;1;2400,75;",
                                              "11;1;1500000;1001;2400,75;"}));
    // The budget balance's earlier balances (no credit opened on the
    // surplus of 2023) and the payables of earlier years paid: none of the
    // unprocessed 4971 (2.000,00, 500,00 cancelled), 8.600,75 of the
    // processed (2117's 2.400,75 and 7815's 6.200,00 of 12.200,75).
    const QByteArrayList bo = Linhas("BO");
    ASSERT_EQ(bo.size(), 10);
    EXPECT_EQ(bo.mid(3, 2), (QByteArrayList{"20;2;0,00;0,00;", "20;3;0,00;0,00;"}));
    EXPECT_EQ(bo.mid(8), (QByteArrayList{"40;1;0,00;0,00;0,00;0,00;0,00;0,00;0,00;",
                                         "50;1;0,00;0,00;8600,75;0,00;0,00;0,00;8600,75;"}));
    // The financial balance of January to May: the revenue by its sources'
    // kinds (free 1.226.196,21: taxes 713.895,41 and IPVA 512.300,80;
    // education, the FUNDEB's 1540000/1541000/1542000, 239.990,35; the
    // amendment 250.000,00; the asset sale 2.500,00), the commitments not
    // yet liquidated (300,00) and paid (100,00) as payables, the INSS
    // withheld (980,00 + 1.020,00 + 980,00) and the opening cash 69.500,00;
    // against the commitments (free 123.700,00, health's consortium
    // 4.000,00), the payables of earlier years paid (8.600,75), the INSS paid
    // (2.000,00) and the cash of May, 1.653.265,81: 1.791.566,56 each.
    EXPECT_EQ(Linhas("BF"),
              (QByteArrayList{"10;1226196,21;239990,35;0,00;0,00;250000,00;0,00;2500,00;0,00;0,00;0,00;0,00;0,00;0,00;"
                              "0,00;0,00;300,00;100,00;2980,00;0,00;69500,00;0,00;0,00;1791566,56;",
                              "20;123700,00;0,00;4000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"
                              "0,00;8600,75;2000,00;0,00;1653265,81;0,00;0,00;1791566,56;"}));
    // The variations: the IPVA share gross among the transfers received
    // (1.001.050,80 + its FUNDEB deduction 128.075,20), the deduction among
    // the transfers granted with the consortium's 4.000,00.
    EXPECT_EQ(Linhas("DVP"), (QByteArrayList{"10;713895,41;0,00;0,00;1240,35;1129126,00;0,00;2500,00;1846761,76;",
                                             "20;18400,00;0,00;105000,00;0,00;132075,20;0,00;84500,00;0,00;0,00;339975,20;",
                                             "30;1506786,56;"}));
    EXPECT_EQ(Linhas("DFC").size(), 11);
    // The financial surplus by source, each in three digits beside the
    // former source: the cash of each less the INSS withheld (980,00), the
    // suppliers (100,00) and the commitment not yet liquidated (300,00) of
    // the free resources (1.161.475,46 of cash: 1.160.095,46), the FUNDEB's
    // 180.990,35 less the payable 7815's 3.600,00 still owed; the last line
    // without its end.
    const QByteArrayList bp = Linhas("BP");
    ASSERT_EQ(bp.size(), 14);
    // The liabilities the trial balance of May owes: the INSS withheld and
    // the suppliers (current), the INSS agreement's 300.000,00 and the state
    // tax debt recognised on 10 May, 84.500,00 (non-current, the 384.500,00
    // DDC sends, a permanent liability); the equity the cash less the
    // payables of earlier years and the agreement (242.700,75 negative) and
    // the result DVP's, the recognition among its tax decreases.
    EXPECT_EQ(bp[1], QByteArray("20;980,00;0,00;3700,00;0,00;0,00;0,00;0,00;300000,00;0,00;0,00;84500,00;0,00;0,00;0,00;"
                                "0,00;-242700,75;0,00;0,00;0,00;0,00;0,00;1506786,56;0,00;0,00;1653265,81;"));
    EXPECT_EQ(bp.mid(3, 2), (QByteArrayList{"40;4980,00;384500,00;389480,00;", "50;1263785,81;"}));
    // No guarantee, agreement or contract control account in the trial
    // balance of May: the contingent acts are nil.
    EXPECT_EQ(bp[5], QByteArray("60;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;"));
    EXPECT_EQ(bp.mid(7), (QByteArrayList{"71;150;1500000;1160095,46;", "71;154;1540000;177390,35;",
                                         "71;154;1541000;24800,00;", "71;154;1542000;31500,00;",
                                         "71;160;1600000;2000,00;", "71;170;1706000;250000,00;",
                                         "71;175;1755000;2500,00;"}));
    // One small exercise that closes: BO's, BP's and DVP's totals are their
    // lines' sums, the assets the liabilities and equity, the result the
    // variations' and the balance sheet's, the cash the trial balance's of
    // May (300,00 and 1.652.965,81 in the cash and the banks).
    const auto arquivo = [&](const char* nome) { return FixturaDemo::Arquivo(dm->PathCSV, nome); };
    const QStringList demonstracoes =
        ConciliacaoAM::Demonstracoes(arquivo("BO"), arquivo("BP"), arquivo("DVP"), qint64(165326581));
    EXPECT_TRUE(demonstracoes.isEmpty()) << demonstracoes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(FixturaDemo::Arquivo(dm->PathCSV, "BP").endsWith('\n'));
}

} // namespace DemoInclusoesDemonstracoesTest2024_
