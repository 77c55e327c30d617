// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's
// procurement files hold the reverse auction ratified in May (its decree,
// opening, responsibles, commission, winner, judgement, homologation and
// opinion), and the items file the products it cites, without an error in
// the log.
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoLicitacao2021Test_ {

struct DemoLicitacaoMaio2021 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2021"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{Ano2021::kAno.agora};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
        TFDScript script(c);
        const QDir doAno(GoldenFile::SourcePath(QStringLiteral("schema/demo/2021")));
        for (const QString& arquivo : doAno.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            script.ExecuteFile(doAno.filePath(arquivo));
        inst.CriaDM();
    }

    // The file `arquivo` of May as the year's writer leaves it, and its log.
    std::pair<QByteArray, QByteArray> Arquivo(const char* arquivo)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
    }
};

TEST_F(DemoLicitacaoMaio2021, MaysProcurementFilesHoldTheAuctionRatifiedInMay)
{
    struct Caso {
        const char* arquivo;
        RegistrosArquivo::TRegistros registros;
    };
    // The decree; the opening with its two items, their quote and one
    // allocation line; the eight phase types and two members; the winner
    // and its two partners; the judgement, the homologation and the opinion.
    const Caso casos[] = {
        {"REGLIC", {{"10", 6}}},
        {"ABERLIC", {{"10", 34}, {"12", 7}, {"14", 12}, {"16", 15}}},
        {"RESPLIC", {{"10", 7}, {"20", 15}}},
        {"HABLIC", {{"10", 27}, {"11", 10}}},
        {"JULGLIC", {{"10", 11}, {"40", 8}}},
        {"HOMOLIC", {{"10", 11}, {"40", 7}}},
        {"PARELIC", {{"10", 8}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const auto [bytes, log] = Arquivo(c.arquivo);
        EXPECT_EQ(RegistrosArquivo::Registros(bytes), c.registros) << bytes.toStdString();
        EXPECT_EQ(log, QByteArray());
    }
    struct Linhas {
        const char* arquivo;
        QByteArray bytes;
    };
    const Linhas linhas[] = {
        {"REGLIC", "10;02;1;12/2021;05052021;06052021;\r\n"},
        {"JULGLIC", "10;02;02001;2021;15;2;04252011000110; ;103001001;26,5000;200,0000;\r\n"
                    "10;02;02001;2021;15;2;04252011000110; ;103001002;44,0000;20,0000;\r\n"
                    "40;02;02001;2021;15;16052021;S;N;\r\n"},
        {"HOMOLIC", "10;02;02001;2021;15;2;04252011000110; ;103001001;200,0000;26,5000;\r\n"
                    "10;02;02001;2021;15;2;04252011000110; ;103001002;20,0000;44,0000;\r\n"
                    "40;02;02001;2021;15;20052021;18052021;\r\n"},
        {"PARELIC", "10;02;02001;2021;15;17052021;3;52998224725;\r\n"},
    };
    for (const Linhas& l : linhas) {
        SCOPED_TRACE(l.arquivo);
        EXPECT_EQ(Arquivo(l.arquivo).first, l.bytes);
    }
}

TEST_F(DemoLicitacaoMaio2021, MaysItemsFileSendsTheProductsRegisteredInMay)
{
    const auto [bytes, log] = Arquivo("ITEM");
    EXPECT_EQ(bytes, QByteArray("10;103001001;PAPEL A4 - Papel sulfite A4 75 g/m2, resma com 500 folhas;23;1; ;\r\n"
                                "10;103001002;CANETA AZUL - Caneta esferografica azul, caixa com 50;7;1; ;\r\n"));
    EXPECT_EQ(log, QByteArray());
}

} // namespace DemoLicitacao2021Test_
