// The package benchmark's meter on a real monthly run: preparation and the
// writers are told apart, and every query the writers opened is recorded
// with its values, so that the bench can fetch exactly those again.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/PacoteMedido.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace MedicaoPacoteTest_ {

using TFase = IMedidorFases::TFase;

struct Medicao : PacoteMedido {
    Medicao() : PacoteMedido(QDateTime(QDate(2027, 1, 10), QTime(8, 0))) {}
    void SetUp() override { Preparar(QStringLiteral("CONSOR/dezembro.sql"), 12); }
};

TEST_F(Medicao, MonthlyRunRecordsItsPhasesAndTheWritersQueries)
{
    ASSERT_TRUE(dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")));
    EXPECT_EQ(medidor.Profundidade(), 0u);
    EXPECT_EQ(medidor.Total(TFase::Preparacao).entradas, 1);
    EXPECT_EQ(medidor.Total(TFase::Formatacao).entradas, 1);

    // December: the consortium file opens its four record types, each for the run's entity.
    int consor = 0;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        // The application codes are checked before the first file.
        EXPECT_EQ(c.origem, c.arquivo.isEmpty() ? TFase::Preparacao : TFase::Formatacao) << c.sql.toStdString();
        if (c.arquivo != QLatin1String("CONSOR"))
            continue;
        ++consor;
        bool entidade = false;
        for (const auto& [nome, valor] : c.valores)
            entidade = entidade || (nome == QLatin1String("EMPRESA") && valor.toInt64() == 1);
        EXPECT_TRUE(entidade) << c.sql.toStdString();
    }
    EXPECT_EQ(consor, 4);

    // Fetched again with the recorded values, the consortium's queries give
    // one row per line of its December file (a record 20 and a record 40).
    qint64 linhas = 0;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        TFDCommand cmd(DM->Conexao);
        cmd.SetCommandText(c.sql);
        for (const auto& [nome, valor] : c.valores)
            cmd.Params().ParamByName(nome).SetValue(valor);
        const qint64 n = cmd.Execute();
        if (c.arquivo == QLatin1String("CONSOR"))
            linhas += n;
    }
    EXPECT_EQ(linhas, 2);
}

} // namespace MedicaoPacoteTest_
