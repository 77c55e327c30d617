// The demo database of scripts/demo: the bodies and laws of the planning
// package and the considerations files of the packages come out of it clean.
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

namespace DemoPlanejamentoTest_ {

class DemoPlanejamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixturaDemo::Carrega(inst);
        inst.CriaDM();
        m_dm.emplace();
        TdmGERA2026& dm = *m_dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        // The city hall in May, as the run of the window sets it up.
        dm.CodEntidade = 1;
        dm.FazPrefeitura = true;
        dm.cgcEntidade = QStringLiteral("11.222.333/0001-81");
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.CodOrgao_Resplic = QStringLiteral("02");
        dm.CodUnid_Resplic = QStringLiteral("02001");
        dm.AnoAtu = QStringLiteral("2026");
        dm.mesAtu = QStringLiteral("05");
        dm.DataINI = QStringLiteral("01.05.2026");
        dm.DataFIM = QStringLiteral("31.05.2026");
        dm.PathCSV = saida.path() + QLatin1Char('/');
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            for (const QString& item : tipo.itens)
                g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
    }

    // The file the writer left, empty when there is none.
    QByteArray Arquivo(const char* nome) const
    {
        return FixturaDemo::Arquivo(m_dm->PathCSV, nome);
    }

    QStringList Log()
    {
        QStringList linhas;
        TdmGERA2026& dm = *m_dm;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            linhas << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(" | ")
                          + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
        return linhas;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoPlanejamento, BodiesAndLawsOfThePlanningPackage)
{
    TdmGERA2026& dm = *m_dm;
    // The chamber (court code 1), the city hall and the pension fund, each
    // with its manager.
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("ORGAO"));
    EXPECT_EQ(Arquivo("ORGAO"),
              QByteArray("01;37146258955;01;\r\n02;52998224725;02;\r\n03;48261397564;05;\r\n"));
    // The plan's and the guidelines' laws by their numbers, which fit the
    // six characters of the field; no amending law yet.
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("LPP"));
    EXPECT_EQ(Arquivo("LPP"), QByteArray("1250;15122025;17122025; ; ; ;\r\n"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("LOA"));
    EXPECT_EQ(Arquivo("LOA"), QByteArray("10;1262;18122025;19122025;1;\r\n11;1;20,00;\r\n"));
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("LDO"));
    EXPECT_EQ(Arquivo("LDO"), QByteArray("1231;10072025;11072025; ; ; ;\r\n"));
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoPlanejamento, EachPackageTakesItsOwnConsiderations)
{
    TdmGERA2026& dm = *m_dm;
    dm.Escrever_Arquivo(TdmGERA2026::tIP, QStringLiteral("CONSID"));
    EXPECT_EQ(Arquivo("CONSID"),
              QByteArray("10;LOA;2026;A lei orcamentaria de 2026 foi publicada no diario oficial do municipio em "
                         "19/12/2025.;\r\n"));
    dm.Escrever_Arquivo(TdmGERA2026::tAIP, QStringLiteral("CONSID"));
    EXPECT_EQ(Arquivo("CONSID"), QByteArray("10;INCPRO;O programa Primeira Infancia foi incluido no plano plurianual pela lei 1.282/2026.;\r\n"));
    dm.Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("CONSID"));
    EXPECT_EQ(Arquivo("CONSID"),
              QByteArray("10;BALANCETE;2026;05;O saldo da conta de movimento aberta em maio entra no balancete do "
                         "mes.;\r\n"));
    // The auction of the demo: the entity's responsible body, its unit, its
    // year and number; no process type.
    dm.Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("CONSID"));
    EXPECT_EQ(Arquivo("CONSID"),
              QByteArray("10;HOMOLIC;2026;002;02001; ;2026;8;0; ;O pregao 8/2026 foi homologado em 04/05/2026.;\r\n"));
    EXPECT_TRUE(Log().isEmpty()) << Log().join(QLatin1Char('\n')).toStdString();
}

} // namespace DemoPlanejamentoTest_
