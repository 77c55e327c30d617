// The demo database of scripts/demo: the funds file of May and the
// statements' unpaid-commitments file, which the demo (a single exercise,
// without a register of funds) sends as their empty-file record, without an
// error.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoFundosRPSDTest_ {

class DemoFundosRPSD : public ::testing::Test {
protected:
    void Preparar(TdmGERA2026::TTipo tipo, const QString& mes)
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
        dm.AnoAtu = QStringLiteral("2026");
        dm.mesAtu = mes;
        dm.DataINI = QStringLiteral("01.") + mes + QStringLiteral(".2026");
        dm.DataFIM = QString::number(TdmGERA2026::Ultimo_Dia_Mes(dm.DataINI)) + dm.DataINI.mid(2);
        dm.PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
    }

    // The log rows as "status | caption".
    QStringList Log()
    {
        QStringList log;
        TdmGERA2026& dm = *m_dm;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            log << dm.CdsLog.FieldByName(QStringLiteral("STATUS")).AsString() + QStringLiteral(" | ")
                       + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
        return log;
    }

    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2026> m_dm;
};

TEST_F(DemoFundosRPSD, TheFundsFileOfMayIsTheEmptyFileRecordWithoutALogRow)
{
    Preparar(TdmGERA2026::tBALANCETE, QStringLiteral("05"));
    m_dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("FUNDOS"));
    EXPECT_EQ(FixturaDemo::Arquivo(m_dm->PathCSV, "FUNDOS"), QByteArray("99;\r\n"));
    EXPECT_EQ(Log(), QStringList());
}

TEST_F(DemoFundosRPSD, TheConsolidatedUnpaidCommitmentsFileWithoutTheYearBeforeWarnsOnly)
{
    Preparar(TdmGERA2026::tDCASP, QStringLiteral("12"));
    m_dm->tipoDCASP = QStringLiteral("CONSOLIDADO");
    m_dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("RPSD"));
    EXPECT_EQ(FixturaDemo::Arquivo(m_dm->PathCSV, "RPSD"), QByteArray("99;\r\n"));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("ADVERTENCIA | BASE ANTERIOR NÃO ENCONTRADA!")});
}

TEST_F(DemoFundosRPSD, TheSingleEntityUnpaidCommitmentsFileIsTheEmptyFileRecordWithoutALogRow)
{
    Preparar(TdmGERA2026::tDCASP, QStringLiteral("12"));
    m_dm->tipoDCASP = QStringLiteral("ISOLADO");
    m_dm->Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("RPSD"));
    EXPECT_EQ(FixturaDemo::Arquivo(m_dm->PathCSV, "RPSD"), QByteArray("99;\r\n"));
    EXPECT_EQ(Log(), QStringList());
}

} // namespace DemoFundosRPSDTest_
