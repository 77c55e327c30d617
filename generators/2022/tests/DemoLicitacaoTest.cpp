// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// procurement files hold the reverse auction ratified in May (its decree,
// opening, responsibles, commission and winner), and the items file the products
// it cites, without an error in the log.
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

namespace DemoLicitacao2022Test_ {

struct DemoLicitacaoMaio2022 : ::testing::Test {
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

    // The file `arquivo` of May as the year's writer leaves it, and its log.
    std::pair<QByteArray, QByteArray> Arquivo(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

TEST_F(DemoLicitacaoMaio2022, MaysProcurementFilesHoldTheAuctionRatifiedInMay)
{
    struct Caso {
        const char* arquivo;
        RegistrosArquivo::TRegistros registros;
    };
    // The decree; the opening with its two items, their quote and one
    // allocation line; the eight phase types and two members; the winner
    // and its two partners.
    const Caso casos[] = {
        {"REGLIC", {{"10", 6}}},
        {"ABERLIC", {{"10", 41}, {"12", 7}, {"14", 12}, {"16", 15}}},
        {"RESPLIC", {{"10", 7}, {"20", 15}}},
        {"HABLIC", {{"10", 27}, {"11", 10}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const auto [bytes, log] = Arquivo(c.arquivo);
        EXPECT_EQ(RegistrosArquivo::Registros(bytes), c.registros) << bytes.toStdString();
        EXPECT_EQ(log, QByteArray());
    }
    const auto [decreto, log] = Arquivo("REGLIC");
    EXPECT_EQ(decreto, QByteArray("10;02;1;12/2022;05052022;06052022;\r\n"));
}

TEST_F(DemoLicitacaoMaio2022, MaysItemsFileSendsTheProductsRegisteredInMay)
{
    const auto [bytes, log] = Arquivo("ITEM");
    EXPECT_EQ(bytes, QByteArray("10;093001001;PAPEL A4 - Papel sulfite A4 75 g/m2, resma com 500 folhas;23;1; ;\r\n"
                                "10;093001002;CANETA AZUL - Caneta esferografica azul, caixa com 50;7;1; ;\r\n"));
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoLicitacao2022Test_
