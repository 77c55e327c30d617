// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// bank-accounts file holds the account opened in the month, its balance and
// its movements, without an error in the log.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoContasBancarias2022Test_ {

struct DemoMaio2022 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2022"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2022::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2022")));
        for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(doAno.filePath(arquivo));
        inst.CriaDM();
    }
};

TEST_F(DemoMaio2022, MaysBankAccountsFileHoldsTheOpenedAccountWithItsMovements)
{
    const TCasoMes c{"AM", "CTB", "demo", "05"};
    const std::unique_ptr<TModuloTeste> m = Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->Escreve(c));
    QFile f(m->Motor().PathCSV + QStringLiteral("CTB.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(RegistrosArquivo::Registros(bytes), (RegistrosArquivo::TRegistros{{"10", 15}, {"20", 7}, {"21", 12}}))
        << bytes.toStdString();
    // The deposit of no revenue is another movement, the fee a payment.
    EXPECT_EQ(bytes, QByteArray("10;22010;02;001;0123;4;22010;7;01; ; ;CONTA ARRECADACAO - MAIO;2; ; ;\r\n"
                                "20;02;22010;100;1;0,00;0,00;\r\n"
                                "21;22010;100;1;1;99;Outras movimentacoes;1;500,00; ; ; ;\r\n"
                                "21;22010;100;2;2;08; ;1;500,00; ; ; ;\r\n"));
    EXPECT_EQ(ExecucaoAno::Texto_Log(m->Motor()), QByteArray());
}

} // namespace DemoContasBancarias2022Test_
