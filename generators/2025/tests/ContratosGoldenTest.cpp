// The contracts file of 2025 against its golden files: the base month of
// fixtures/AM/base.sql plus each case's rows, the writer run as a run of
// May 2025 runs it, the file compared byte for byte and its log rows as text.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ContratosGoldenTest_ {

struct ContratosGolden : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ContratosGolden, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2025::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ContratosGolden,
                         ::testing::Values(
                             // Records 10, 11 and 13; a rectified contract of
                             // the year before; a lease; those not sent.
                             TCasoMes{"AM", "CONTRATOS", "contratos_do_mes", "05"},
                             // Each origin of a contract and its process.
                             TCasoMes{"AM", "CONTRATOS", "origens", "05"},
                             // A works contract of the small-purchase list.
                             TCasoMes{"AM", "CONTRATOS", "obra_pequena_compra", "05"},
                             // Amendments with their items, apostilles, rescissions.
                             TCasoMes{"AM", "CONTRATOS", "termos", "05"},
                             // Nothing in the month.
                             TCasoMes{"AM", "CONTRATOS", "sem_contratos", "05"},
                             // A base without the previous managing unit.
                             TCasoMes{"AM", "CONTRATOS", "base_sem_unidade_anterior", "05"},
                             // An item whose product is gone from the register:
                             // the contract item's own code.
                             TCasoMes{"AM", "CONTRATOS", "item_sem_cadastro", "05"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// A base that refuses the previous managing unit's column (a change of its
// structure the user may not make): the file goes on past that step, its
// log saying what was not done and the database's reason, and stops only at
// the first query that needs the column.
TEST(ContratosColuna2025, AColumnTheBaseRefusesIsAWarningOfTheFile)
{
    TestInstalacao inst{Ano2025::kAno.ano, false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2025::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    const QString fixturas = Ano2025::kAno.pasta + QStringLiteral("fixtures/");
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("CONTRATOS/base_sem_unidade_anterior.sql"));
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_RECUSA 'estrutura recusada pelo teste'"),
                              QStringLiteral("CREATE TRIGGER T_RECUSA_ALTER BEFORE ALTER TABLE AS BEGIN "
                                             "IF (RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME') = 'CONTRATOS') "
                                             "THEN EXCEPTION E_RECUSA; END")});
    inst.CriaDM();
    const TCasoMes caso{"AM", "CONTRATOS", "base_sem_unidade_anterior", "05"};
    const auto dm = Ano2025::Modulo(g, caso, Ano2025::kAno.ano, saida.path() + QLatin1Char('/'));
    try {
        dm->Escrever_Arquivo(TdmGERA2025::tAM, QStringLiteral("CONTRATOS"));
        ADD_FAILURE() << "the amendments' query read a column the base does not have";
    } catch (const EFDDBEngineException& e) {
        EXPECT_TRUE(e.isMissingColumn()) << e.what();
    }
    TClientDataSet& log = dm->CdsLog;
    ASSERT_GE(log.RecordCount(), 1);
    log.First();
    const auto campo = [&](const char* n) { return log.FieldByName(QString::fromLatin1(n)).AsString(); };
    EXPECT_EQ(campo("STATUS"), QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(campo("ARQUIVO"), QStringLiteral("CONTRATOS"));
    EXPECT_EQ(campo("TIPOARQUIVO"), QStringLiteral("GRAVAÇÃO NO BANCO DE DADOS"));
    EXPECT_TRUE(campo("DESCRICAO").startsWith(QStringLiteral(
        "Não foi possível criar a coluna UNIDADE_TCE_ANT da tabela CONTRATOS. Mensagem do banco de dados: ")))
        << campo("DESCRICAO").toStdString();
    EXPECT_TRUE(campo("DESCRICAO").contains(QStringLiteral("estrutura recusada pelo teste")));
    EXPECT_EQ(dm->ErrosGeral, 0);
}

} // namespace ContratosGoldenTest_
