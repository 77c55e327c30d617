// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's bank
// accounts, cash, consolidated debt, complementary LRF data and
// disbursement schedule hold the month's rows of the demo, without an
// error in the log. Other files' rows of the demo may add accounts, units
// and budgets of their own: the bank, cash and schedule files are read for
// the lines of these rows.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoContasCaixa2021Test_ {

// The demo's May of 2021: the rows of schema/demo/2021 in name order, a
// writer run alone as the golden tests run it.
struct DemoMaio2021 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2021::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        {
            TFDConnection c;
            Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
            TFDScript script(c);
            const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2021")));
            for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
                script.ExecuteFile(doAno.filePath(arquivo));
        }
        inst.CriaDM();
    }

    // The file's lines without their CR LF, and the log rows.
    std::pair<QByteArrayList, QByteArray> Escreve(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArrayList linhas = f.readAll().split('\n');
        for (QByteArray& l : linhas)
            l.chop(l.endsWith('\r') ? 1 : 0);
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        return {linhas, ExecucaoAno::Texto_Log(m->Motor())};
    }
};

// The lines that hold `marca`, their movement code (field 4 of a record 21,
// numbered over the whole file) blanked.
QByteArrayList Com(const QByteArrayList& linhas, const QByteArray& marca)
{
    QByteArrayList r;
    for (const QByteArray& l : linhas) {
        if (!l.contains(marca))
            continue;
        QByteArrayList campos = l.split(';');
        if (campos.value(0) == "21" && campos.size() > 3)
            campos[3] = "#";
        r << campos.join(';');
    }
    return r;
}

TEST_F(DemoMaio2021, MaysBankAccountHoldsItsOpeningBalanceAndMovements)
{
    const auto [linhas, log] = Escreve("CTB");
    // The deposit and the fee are other movements, the move to the cash a
    // transfer to another account (06) towards a detail without class.
    EXPECT_EQ(Com(linhas, ";102001;"),
              (QByteArrayList{"10;102001;02;001;0456;1;102001;5;01; ; ;CONTA ARRECADACAO - MAIO;2; ; ;",
                              "20;02;102001;100;1;0,00;1484,60;",
                              "21;102001;100;#;1;99;Outras movimentacoes;1;1800,00; ; ; ;",
                              "21;102001;100;#;2;06; ;1;300,00;102010;100; ;",
                              "21;102001;100;#;2;99;Outras movimentacoes;1;15,40; ; ; ;"}));
    EXPECT_FALSE(log.contains("102001")) << log.toStdString();
}

TEST_F(DemoMaio2021, MaysCashHoldsTheTransferInAndThePayment)
{
    const auto [linhas, log] = Escreve("CAIXA");
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.first().startsWith("10;02;")) << linhas.first().toStdString();
    EXPECT_TRUE(linhas.contains("11;100;500,00;680,00;")) << linhas.join('\n').toStdString();
    EXPECT_EQ(Com(linhas, ";102001;"), (QByteArrayList{"12;1;100;1;03; ;300,00;102001;100;"}));
    EXPECT_TRUE(linhas.contains("12;2;100;2;06; ;120,00; ; ;")) << linhas.join('\n').toStdString();
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysDebtFileHoldsTheLawTheDebtRegisteredAndBothMonths)
{
    const auto [linhas, log] = Escreve("DDC");
    EXPECT_EQ(linhas,
              (QByteArrayList{"10;02;412;07052021;07052021;",
                              "20;02;ACORDO 4/2021;14052021;1;412;07052021;PRECATORIOS - \"ALIMENTARES\";PARCELAS ANUAIS;",
                              "30;02;LEI 210/2020;20052020;01;1;0; ; ;96000,00;0,00;4000,00;0,00;0,00;0,00;92000,00;",
                              "30;02;ACORDO 4/2021;14052021;01;1;0; ; ;0,00;45000,00;0,00;0,00;0,00;0,00;45000,00;"}));
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysLrfFileHoldsTheMonthsDataAndThePublication)
{
    const auto [linhas, log] = Escreve("DCLRF");
    // May is no bimester's end: the goal flag is empty.
    EXPECT_EQ(linhas, (QByteArrayList{"10;02;0,00;0,00;0,00;0,00;0,00;NENHUMA MEDIDA CORRETIVA NECESSARIA NO PERIODO;"
                                      "0,00;1620000,00;1680000,00;560000,00;0,00;0,00;0,00;512000,00;0,00;9800,00;"
                                      "0,00;0,00;0,00;0,00; ;",
                                      "30;1;28052021;DIARIO OFICIAL DO MUNICIPIO;2;2021;"}));
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoMaio2021, MaysScheduleHoldsTheFinanceSecretariatsTwelfths)
{
    const auto [linhas, log] = Escreve("CRONEM");
    // Current expenses without allocation are left out; debt interest goes
    // at nil.
    EXPECT_EQ(Com(linhas, ";02005;"),
              (QByteArrayList{"10;02;02005;1;45000,00;", "10;02;02005;2;0,00;", "10;02;02005;4;8000,00;"}));
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoContasCaixa2021Test_
