// What 2018's expenditure file of the planning package writes to the suite:
// the court number of each expenditure key and its stamp on the budget's
// appropriations, renumbered in every run, stored all together or not at
// all; a failure reaches the run instead of a file of empty codes.
#include "generators/2018/tests/Ano2018.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace PlanejamentoDespesasTest2018_ {

struct Renumeracao2018 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2018"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2018::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGera2018> dm;

    // The budget of fixtures/IP/DSP/renumeracao.sql, `extra` run on it.
    void Cria(const QStringList& extra = {})
    {
        const QString fixturas = Ano2018::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("IP/"), QStringLiteral("DSP/renumeracao.sql"));
        if (!extra.isEmpty())
            inst.Executa(inst.Ano(), extra);
        inst.CriaDM();
        dm = Ano2018::Modulo(g, TCasoMes{"IP", "DSP", "renumeracao"}, QStringLiteral("2018"),
                             saida.path() + QLatin1Char('/'));
    }

    // Read on a connection of its own: only what was committed.
    QStringList Linhas(const QString& sql)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDQuery q;
        q.setConnection(&c);
        q.setSQL(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("V")).AsString();
        return r;
    }
    QStringList Numeracao()
    {
        return Linhas(QStringLiteral("SELECT COALESCE(CAST(COD AS VARCHAR(10)), '-') || '=' || "
                                     "COALESCE(DESPESA, '<null>') AS V FROM RELACIONAMENTO_TCE_I ORDER BY COD"));
    }
    QStringList Carimbos()
    {
        return Linhas(QStringLiteral("SELECT FICHA || '=' || COALESCE(CAST(COD_RELACIONAMENTO_TCE AS "
                                     "VARCHAR(10)), '-') AS V FROM DESORC ORDER BY FICHA"));
    }
};

// The keys in ascending order numbered 1 to 3 (the one of fichas 1 and 2
// once), the suite's row without a key kept, the chamber's stale number
// replaced, the appropriation without a key left without a number; a
// second run changes nothing.
TEST_F(Renumeracao2018, OneNumberPerKeyStampedOnEachAppropriationAndStable)
{
    Cria();
    const QStringList numeracao{QStringLiteral("1=102010412200022001319011"),
                                QStringLiteral("2=102010412200022002339030"),
                                QStringLiteral("3=201010103100012001339030"), QStringLiteral("900=<null>")};
    const QStringList carimbos{QStringLiteral("1=1"), QStringLiteral("2=1"), QStringLiteral("3=2"),
                               QStringLiteral("4=3"), QStringLiteral("5=-")};
    ASSERT_TRUE(dm->Escrever_Arquivo(TdmGera2018::tIP, QStringLiteral("DSP")));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(Numeracao(), numeracao);
    EXPECT_EQ(Carimbos(), carimbos);
    ASSERT_TRUE(dm->Escrever_Arquivo(TdmGera2018::tIP, QStringLiteral("DSP")));
    EXPECT_EQ(Numeracao(), numeracao);
    EXPECT_EQ(Carimbos(), carimbos);
}

// The stamp of the appropriations fails after the numbering was rewritten:
// the numbering and the stamps stay as they were, and the run learns of it.
TEST_F(Renumeracao2018, AFailureMidwayLeavesTheOldNumberingWhole)
{
    Cria({QStringLiteral("CREATE EXCEPTION DESORC_TRAVADA 'Orçamento travado'"),
          QStringLiteral("CREATE TRIGGER DESORC_TRAVA FOR DESORC BEFORE UPDATE AS BEGIN "
                         "IF (NEW.FICHA = 4) THEN EXCEPTION DESORC_TRAVADA; END")});
    EXPECT_ANY_THROW(dm->Escrever_Arquivo(TdmGera2018::tIP, QStringLiteral("DSP")));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(Numeracao(), (QStringList{QStringLiteral("7=201010103100012001339030"), QStringLiteral("900=<null>")}));
    EXPECT_EQ(Carimbos(), (QStringList{QStringLiteral("1=-"), QStringLiteral("2=-"), QStringLiteral("3=-"),
                                       QStringLiteral("4=7"), QStringLiteral("5=3")}));
}

} // namespace PlanejamentoDespesasTest2018_
