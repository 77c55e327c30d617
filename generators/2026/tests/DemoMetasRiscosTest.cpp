// The demo database of scripts/demo gives the planning package's fiscal
// goals, fiscal risks and revenue targets a record each and no log row.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoMetasRiscosTest_ {

class DemoMetasRiscos : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        dm.CodEntidade = 1;
        dm.FazPrefeitura = true;
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tIP].itens)
            g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
    }

    QByteArray Arquivo(const char* nome) const
    {
        return FixturaDemo::Arquivo(m_dm->PathCSV, nome);
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoMetasRiscos, GoalsRisksAndTargetsComeFromTheDemoWithoutLogRows)
{
    TdmGERA2026& dm = *m_dm;
    ASSERT_EQ(dm.AnoAtu, QStringLiteral("2026"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("MTFIS"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("RFIS"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("MTBIARREC"));
    QStringList log;
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
        log << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                   + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // The three general lines (the budget's revenue and appropriations, 5% more
    // each year at current prices), then the pension fund's three.
    EXPECT_EQ(Arquivo("MTFIS"),
              QByteArray("2026;2;2127000,00;2127000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;411000,00;365000,00;"
                         "2127000,00;2127000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;411000,00;365000,00;\r\n"
                         "2027;2;2233350,00;2233350,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;431550,00;383250,00;"
                         "2127000,00;2127000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;411000,00;365000,00;\r\n"
                         "2028;2;2345017,50;2345017,50;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;453127,50;402412,50;"
                         "2127000,00;2127000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;411000,00;365000,00;\r\n"
                         "2026;1;7200000,00;6950000,00;0,00;0,00;0,00;250000,00;0,00;0,00;310000,00;0,00; ; ;"
                         "7200000,00;6950000,00;0,00;0,00;0,00;250000,00;0,00;0,00;310000,00;0,00; ; ;\r\n"
                         "2027;1;7560000,00;7300000,00;0,00;0,00;0,00;260000,00;0,00;0,00;325000,00;0,00; ; ;"
                         "7270000,00;7020000,00;0,00;0,00;0,00;250000,00;0,00;0,00;312500,00;0,00; ; ;\r\n"
                         "2028;1;7940000,00;7660000,00;0,00;0,00;0,00;280000,00;0,00;0,00;340000,00;0,00; ; ;"
                         "7350000,00;7090000,00;0,00;0,00;0,00;260000,00;0,00;0,00;315000,00;0,00; ; ;\r\n"));
    // The two risks with their measures; the annex's total line stays out.
    EXPECT_EQ(Arquivo("RFIS"),
              QByteArray("10;000000000000001;02;2026;01; ;180000,00;\r\n"
                         "11;000000000000001;000001;Abertura de creditos adicionais pela reserva de co;180000,00;\r\n"
                         "10;000000000000002;02;2026;07; ;250000,00;\r\n"
                         "11;000000000000002;000002;Limitacao de empenho e movimentacao financeira;250000,00;\r\n"));
    EXPECT_EQ(Arquivo("MTBIARREC"),
              QByteArray("485000,00;282000,00;270000,00;386000,00;386000,00;318000,00;\r\n"));
}

} // namespace DemoMetasRiscosTest_
