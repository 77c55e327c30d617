#include "generators/2026/TdmGERA2026.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace TdmGERA2026TelaTest_ {

const QString kSemHabitantes = QStringLiteral("Informe o nº de Habitantes do Município em Configurações / Entidades");

struct Motor : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, EST, HABITANTES) "
                                                 "VALUES (1, 'MUNICÍPIO DE ABADIA DOS DOURADOS', '2026', 'MG', 12000)")});
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(Motor, LrfChangeReadsTheClientAgainAndWarnsWithoutInhabitants)
{
    struct Caso {
        const char* habitantes;
        bool aviso;
    };
    const Caso casos[] = {{"NULL", true}, {"0", true}, {"-3", true}, {"1", false}, {"60000", false}};
    for (const Caso& c : casos) {
        // Changed after the window showed: only a fresh read sees it.
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET HABITANTES = %1").arg(QLatin1String(c.habitantes))});
        dialogos.Clear();
        dm->mudaComboLRF();
        EXPECT_EQ(DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsString(),
                  QString::fromLatin1(c.habitantes) == QLatin1String("NULL") ? QString()
                                                                             : QString::fromLatin1(c.habitantes))
            << c.habitantes;
        if (c.aviso) {
            ASSERT_EQ(mensagens(), QStringList{kSemHabitantes}) << c.habitantes;
            EXPECT_EQ(dialogos.Calls()[0].type, mtWarning);
            EXPECT_EQ(dialogos.Calls()[0].buttons, (TMsgDlgButtons{mbOK}));
        } else {
            EXPECT_TRUE(mensagens().isEmpty()) << c.habitantes;
        }
        // The client record stays open for the run.
        EXPECT_TRUE(DM->CdsCliente.Active());
    }
}

} // namespace TdmGERA2026TelaTest_
