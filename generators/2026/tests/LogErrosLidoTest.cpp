/*
 * Writes one error through the engine's log and saves it, then loads it with the separate report
 * module and compares the fields, so that both sides keep agreeing on where the log is and how it
 * is laid out.
 */
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/TestInstalacao.h"
#include "log/TdmLogErros.h"

#include <gtest/gtest.h>

namespace LogErrosLidoTest_ {

// The error-log report reads what the run writes, the long field texts whole.
TEST(LogErrosLido, TheReportReadsTheRunsLogWhole)
{
    TestInstalacao inst;
    TelaGravador g;
    TdmGERA2026 dm;
    dm.tela = g.tela();
    dm.Iniciar_Log_Execucao();
    dm.NomeARQ = QStringLiteral("EMP");
    // 5 + 140 = 145 characters, so a shorter field on either side would cut the text and fail the
    // comparison.
    const QString campo = QStringLiteral("(10) ") + QString(140, QLatin1Char('C'));
    dm.Gravar_Log({campo, QStringLiteral("NÃO INFORMADO."), QStringLiteral("Informar."), false});
    dm.Salvar(TMotorGerador::Arquivo_Log());

    TdmLogErros relatorio;
    ASSERT_TRUE(relatorio.carregaLog());
    ASSERT_EQ(relatorio.CdsLogErros.RecordCount(), 1);
    relatorio.CdsLogErros.First();
    EXPECT_EQ(relatorio.CdsLogErros.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString(), campo);
    EXPECT_EQ(relatorio.CdsLogErros.FieldByName(QStringLiteral("ARQUIVO")).AsString(), QStringLiteral("EMP"));
    EXPECT_EQ(relatorio.CdsLogErros.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("ERRO"));
}

} // namespace LogErrosLidoTest_
