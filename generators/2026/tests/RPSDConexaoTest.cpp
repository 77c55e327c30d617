// The statements' payments of unpaid commitments read the previous year's
// database through the data module's previous-year connection: the run must
// find that connection as it left it, whether the file is written or the
// writer raises.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace RPSDConexaoTest_ {

using FixturaAM::Carrega;

struct RPSDConexao : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    // The consolidated run of the golden case, with the previous-year
    // connection on the database of 2024 before it.
    void Preparar(const QString& anterior)
    {
        Carrega(inst, QStringLiteral("base.sql"));
        Carrega(inst, QStringLiteral("RPSD/consolidado.sql"), QString(), QStringLiteral("DCASP"));
        inst.CriaBase(QStringLiteral("2025"));
        Carrega(inst, QStringLiteral("RPSD/") + anterior, QStringLiteral("2025"), QStringLiteral("DCASP"));
        inst.CriaBase(QStringLiteral("2024"));
        inst.CriaDM();
        ASSERT_TRUE(DM->AbreConexaoAnoAnterior(QStringLiteral("2024"), QStringLiteral("2"), false));
        ASSERT_EQ(DM->ConexaoAnt.Params().Database(), inst.CaminhoBase(QStringLiteral("2024")));
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->CodigoSicom = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->mesAtu = QStringLiteral("12");
        dm->tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tDCASP)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Iniciar_Log_Execucao();
    }

    void EsperarConexaoDe2024()
    {
        EXPECT_TRUE(DM->ConexaoAnt.Connected());
        EXPECT_EQ(DM->ConexaoAnt.Params().Database(), inst.CaminhoBase(QStringLiteral("2024")));
    }
};

TEST_F(RPSDConexao, TheRunFindsThePreviousYearConnectionAsItWasAfterTheFile)
{
    Preparar(QStringLiteral("consolidado_2025.sql"));
    dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("RPSD"));
    // The file came from the 2025 document: its payments are there.
    QFile f(dm->PathCSV + QStringLiteral("RPSD.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("10;1;02;"));
    EsperarConexaoDe2024();
}

TEST_F(RPSDConexao, TheRunFindsThePreviousYearConnectionAsItWasWhenTheWriterRaises)
{
    Preparar(QStringLiteral("documento_invalido_2025.sql"));
    EXPECT_ANY_THROW(dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("RPSD")));
    EsperarConexaoDe2024();
}

TEST_F(RPSDConexao, AClosedPreviousYearConnectionStaysClosed)
{
    Preparar(QStringLiteral("consolidado_2025.sql"));
    DM->ConexaoAnt.Close();
    dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("RPSD"));
    EXPECT_FALSE(DM->ConexaoAnt.Connected());
    EXPECT_EQ(DM->ConexaoAnt.Params().Database(), inst.CaminhoBase(QStringLiteral("2024")));
}

} // namespace RPSDConexaoTest_
