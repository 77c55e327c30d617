// The demo database of scripts/demo: the city hall's program-inclusion
// files of April 2026 each carry the month's inclusions, without an error.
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

namespace DemoAIPTest_ {

// Writes the April 2026 files from the demo database into a temporary folder and reads them back.
// `SetUp` puts the module in the state the window would leave it in, the test calls
// `Escrever_Arquivo` for each file, and `Linhas` returns what was written.
class DemoAbril : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The demo data is loaded before the data module and the generator are created, and the
        // screen is attached before `iniciaForm` runs.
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
        dm.AnoAtu = QStringLiteral("2026");
        dm.mesAtu = QStringLiteral("04");
        dm.DataINI = QStringLiteral("01.04.2026");
        dm.DataFIM = QStringLiteral("30.04.2026");
        // The slash is needed: `Linhas` appends the file name directly to this path.
        dm.PathCSV = saida.path() + QLatin1Char('/');
        // Marks all the items of this file type on the screen, as a user choosing the whole
        // package would.
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAIP].itens)
            g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
    }

    // The file's lines, without their CR LF.
    QByteArrayList Linhas(const char* nome) const
    {
        QFile f(m_dm->PathCSV + QString::fromLatin1(nome) + QStringLiteral(".CSV"));
        QByteArrayList linhas;
        // A file that was not written gives an empty list, so the size checks in the test report
        // it.
        if (!f.open(QIODevice::ReadOnly))
            return linhas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                linhas << l.chopped(l.endsWith('\r') ? 1 : 0);
        return linhas;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    // The clock stands at 4 May 2026, after the month being generated, so the result does not
    // depend on the day the test runs.
    RelogioFixo relogio{QDateTime(QDate(2026, 5, 4), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    // Optional because it can be built only after `SetUp` has loaded the database. Declared last,
    // it is destroyed first, while the screen, the folder and the installation it uses still
    // exist.
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoAbril, EachInclusionFileCarriesTheMonthsRecordsWithoutErrors)
{
    TdmGERA2026& dm = *m_dm;
    dm.Escrever_Arquivo(TdmGERA2026::tAIP, QStringLiteral("INCPRO"));
    dm.Escrever_Arquivo(TdmGERA2026::tAIP, QStringLiteral("INCAMP"));
    dm.Escrever_Arquivo(TdmGERA2026::tAIP, QStringLiteral("IUOC"));
    dm.Escrever_Arquivo(TdmGERA2026::tAIP, QStringLiteral("INCUTE"));
    QStringList log;
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
        log << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                   + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
    // Every log row is collected, warnings included, so the test demands a silent run and prints
    // what was logged if it was not.
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
    // Law 1.282/2026 includes program 0015 with resources in the four plan years.
    const QByteArrayList incpro = Linhas("INCPRO");
    ASSERT_EQ(incpro.size(), 1);
    EXPECT_TRUE(incpro[0].startsWith("10;0015;PRIMEIRA INFANCIA;")) << incpro[0].toStdString();
    EXPECT_TRUE(incpro[0].endsWith(";30000,00;60000,00;65000,00;70000,00;1;1282;22042026;23042026;"))
        << incpro[0].toStdString();
    // Law 1.280/2026 includes action 1041 with its goal in the health fund.
    const QByteArrayList incamp = Linhas("INCAMP");
    // The size is asserted before the lines are indexed: the action's line comes first, then its
    // goal.
    ASSERT_EQ(incamp.size(), 2);
    EXPECT_TRUE(incamp[0].startsWith("10;2;1041;AQUISICAO DE AMBULANCIA;")) << incamp[0].toStdString();
    EXPECT_TRUE(incamp[0].endsWith(";AMBULANCIA ADQUIRIDA;UNIDADE;")) << incamp[0].toStdString();
    // Four yearly goals precede four yearly amounts, with only the first year filled in: 1,00 and
    // 120000,00.
    EXPECT_EQ(incamp[1], QByteArray("12;02;04001;10;301;0010;1041; ;1,00;0,00;0,00;0,00;120000,00;0,00;0,00;0,00;"));
    EXPECT_EQ(Linhas("IUOC"), QByteArrayList{"10;02;04001;01;FUNDO MUNICIPAL DE SAUDE;2;"});
    // The number 1.845 keeps its dot here, whereas law 1.282 is written as 1282 in INCPRO.
    EXPECT_EQ(Linhas("INCUTE"), QByteArrayList{"10;1;1.845;15042021;"});
}

} // namespace DemoAIPTest_
