// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// waivers file holds the waiver with its item, responsible, quotation,
// allocation and winner, and May's contracts file the contract signed from
// it with its item, allocation and signatory, its amendment and its
// apostille, neither with a row in the log.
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

namespace DemoContratosDispensa2022Test_ {

struct DemoContratosMaio2022 : ::testing::Test {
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

    // The file `arquivo` of May as the year's writer makes it, and its log.
    QByteArray Arquivo(const char* arquivo, QByteArray& log)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m = Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        log = ExecucaoAno::Texto_Log(m->Motor());
        return f.readAll();
    }
};

TEST_F(DemoContratosMaio2022, MaysWaiverIsWrittenWithItsItemAllocationAndWinner)
{
    QByteArray log;
    const QByteArray bytes = Arquivo("DISPENSA", log);
    EXPECT_EQ(RegistrosArquivo::Registros(bytes),
              (RegistrosArquivo::TRegistros{{"10", 16}, {"12", 8}, {"14", 8}, {"15", 10}, {"16", 16}, {"17", 23}}))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n16;02;02001;2022;95;1;02;02001;12;365;0013;2013; ;339030;119;4500,00;\r\n"))
        << bytes.toStdString();
    EXPECT_EQ(log, QByteArray());
}

TEST_F(DemoContratosMaio2022, MaysContractIsWrittenWithItsTerms)
{
    QByteArray log;
    const QByteArray bytes = Arquivo("CONTRATOS", log);
    EXPECT_EQ(RegistrosArquivo::Registros(bytes),
              (RegistrosArquivo::TRegistros{{"10", 30}, {"11", 10}, {"12", 12}, {"13", 6}, {"20", 15}, {"30", 11}}))
        << bytes.toStdString();
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoContratosDispensa2022Test_
