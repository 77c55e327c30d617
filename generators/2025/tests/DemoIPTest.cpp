// The demo database of scripts/demo --ano 2025 (the 2026 demo a year
// earlier, with the rows of schema/demo/2025): the city hall's
// planning-instruments package of 2025 is whole and clean.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace DemoIPTest2025_ {

struct DemoIP2025 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2025"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2025, 1, 20), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2025> dm;

    void SetUp() override
    {
        FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025"));
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2025(), TdmGERA2025::tIP, saida.path());
        // A municipality of fewer than 50,000 inhabitants chooses its fiscal reports.
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QString::fromUtf8("2 - NÃO SEMESTRAL"));
        g.comboLRF.selecionar(1);
        // The city hall as the window's lookup binds it.
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2025().tipos[TdmGERA2025::tIP].itens)
            g.checkTXT.adicionar(item, true);
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    QByteArray arquivo(const QString& codigo) const
    {
        QFile f(dm->PathCSV + codigo + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The record types of a file, line by line, and the number of fields of its
// first line.
QByteArrayList Tipos(const QByteArray& arquivo)
{
    QByteArrayList r;
    for (const QByteArray& linha : arquivo.split('\n'))
        if (!linha.isEmpty())
            r << linha.left(2);
    return r;
}

TEST_F(DemoIP2025, PlanningPackageIsWholeAndClean)
{
    ASSERT_TRUE(dm->confirmar(1, false, QStringLiteral("PRODUCAO"), QString(), 0))
        << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    for (const QString& item : Perfil2025().tipos[TdmGERA2025::tIP].itens) {
        const QString codigo = TTituloLayout(item).CodigoArquivo();
        EXPECT_TRUE(arquivo(codigo).endsWith("\r\n")) << codigo.toStdString();
    }
    // The plan's law and the guidelines law of the plan module, each with
    // the alteration law of March.
    EXPECT_EQ(arquivo(QStringLiteral("LPP")), QByteArray("1480;15102024;16102024;1275;10032025;11032025;\r\n"));
    EXPECT_EQ(arquivo(QStringLiteral("LDO")), QByteArray("1231;10072024;11072024;1275;10032025;11032025;\r\n"));
    // The four programs of the plan's actions; each of the six actions with its goals, the first year's
    // resources the budget's (the teachers' pay of the fund's return among them).
    EXPECT_EQ(Tipos(arquivo(QStringLiteral("PRO"))), (QByteArrayList{"00", "00", "00", "00"}));
    EXPECT_EQ(Tipos(arquivo(QStringLiteral("AMP"))),
              (QByteArrayList{"10", "12", "10", "12", "10", "12", "10", "12", "10", "12", "10", "12"}));
    EXPECT_TRUE(arquivo(QStringLiteral("AMP")).contains(
        "12;02;05001;12;361;0020;2050; ;3,00;3,00;3,00;3,00;72000,00;75600,00;79380,00;83349,00;"));
    EXPECT_TRUE(arquivo(QStringLiteral("AMP")).contains(
        "12;02;04001;10;301;0010;2040; ;2400,00;2500,00;2600,00;2700,00;648000,00;680400,00;714420,00;750141,00;"));
    EXPECT_TRUE(arquivo(QStringLiteral("AMP")).contains(
        "12;01;01001;01;031;0001;2001; ;100,00;100,00;100,00;100,00;42000,00;44100,00;46305,00;48620,25;"));
    // An expenditure line of eleven fields.
    EXPECT_EQ(arquivo(QStringLiteral("DSP")).split('\n').value(0).count(';'), 11);
}

} // namespace DemoIPTest2025_
