// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// judgement, homologation, opinion and adhesion files hold the reverse
// auction judged and homologated in May, its opinion and the adhesion to a
// consortium's price registration, none of them with an error in the log.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoJulgamentoAdesao2022Test_ {

struct DemoLicitacoesMaio2022 : ::testing::Test {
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

struct Arquivo {
    const char* arquivo;
    // The lines of the demo's own processes, in the file's order (other
    // processes of the month may stand between them).
    std::vector<QByteArray> linhas;
};

const Arquivo kArquivos[] = {
    {"JULGLIC",
     {"10;02;02001;2022;18;2;67234568000148; ;094001001;498,9000;300,0000;\r\n",
      "10;02;02001;2022;18;2;67234568000148; ;94102;6,3500;4000,0000;\r\n", "40;02;02001;2022;18;10052022;S;N;\r\n"}},
    {"HOMOLIC",
     {"10;02;02001;2022;18;2;67234568000148; ;094001001;300,0000;498,9000;\r\n",
      "10;02;02001;2022;18;2;67234568000148; ;94102;4000,0000;6,3500;\r\n", "40;02;02001;2022;18;16052022;13052022;\r\n"}},
    {"PARELIC", {"10;02;02001;2022;18;12052022;3;52998224725;\r\n"}},
    {"REGADESAO",
     {"10;1;2;02;02001;21;2022;03052022;CONSORCIO INTERMUNICIPAL DO VALE - CIVALE;2022;000031;2;72022;2022;20042022;"
      "19042023;1;05052022;ADESAO A ATA DE PNEUS PARA A FROTA DE OBRAS;52998224725;2;2;\r\n",
      "12;02;02001;21;2022;094002001;1;\r\n", "14;02;02001;21;2022; ;094002001;04052022;2150,0000;24,0000;\r\n",
      "15;02;02001;21;2022; ;094002001;1980,0000;120,0000;24,0000;2;67234568000148;\r\n"}},
};

TEST_F(DemoLicitacoesMaio2022, MaysProcurementFilesHoldTheJudgedAndHomologatedAuctionItsOpinionAndTheAdhesion)
{
    for (const Arquivo& a : kArquivos) {
        SCOPED_TRACE(a.arquivo);
        const TCasoMes c{"AM", a.arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m =
            Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->Escreve(c));
        QFile f(m->Motor().PathCSV + QString::fromLatin1(a.arquivo) + QStringLiteral(".CSV"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        qsizetype de = 0;
        for (const QByteArray& linha : a.linhas) {
            const qsizetype em = bytes.indexOf(linha, de);
            EXPECT_GE(em, 0) << linha.toStdString() << " not in order in\n" << bytes.toStdString();
            if (em >= 0)
                de = em + linha.size();
        }
        EXPECT_EQ(ExecucaoAno::Texto_Log(m->Motor()), QByteArray());
    }
}

} // namespace DemoJulgamentoAdesao2022Test_
