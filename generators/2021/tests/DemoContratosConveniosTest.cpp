// The demo's exercise 2021 as scripts/demo --ano 2021 makes it: May's
// waivers file holds the waiver with its item, responsible, quotation,
// allocation and winner; the contracts file the contract signed from it
// with its item, allocation and signatory, its amendment and its apostille;
// the agreements files the agreement received with its grantor and
// amendment and the agreement granted; the invoices file the invoice of a
// May liquidation; the fleet file the car with its fuel and school route.
// The adhesions file the adhesion to the consortium's minutes of tyres
// homologated on 18 May, with its item, quotation and winner.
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

namespace DemoContratosConvenios2021Test_ {

struct DemoContratosMaio2021 : ::testing::Test {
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

    // The file `arquivo` of May as the year's writer makes it, and its log.
    QByteArray Arquivo(const char* arquivo, QByteArray& log)
    {
        const TCasoMes c{"AM", arquivo, "demo", "05"};
        const std::unique_ptr<TModuloTeste> m = Ano2021::Cria(g, c, QStringLiteral("2021"), saida.path() + QLatin1Char('/'));
        if (!m || !m->Escreve(c))
            return {};
        QFile f(m->Motor().PathCSV + QLatin1String(arquivo) + QStringLiteral(".CSV"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        log = ExecucaoAno::Texto_Log(m->Motor());
        return f.readAll();
    }
};

struct Caso {
    const char* arquivo;
    RegistrosArquivo::TRegistros registros;
    // A line the file must hold, when given.
    const char* linha;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.arquivo;
}

struct DemoArquivosMaio2021 : DemoContratosMaio2021, ::testing::WithParamInterface<Caso> {};

TEST_P(DemoArquivosMaio2021, MaysFileHoldsItsRecordsWithoutLogRows)
{
    const Caso& c = GetParam();
    QByteArray log;
    const QByteArray bytes = Arquivo(c.arquivo, log);
    EXPECT_EQ(RegistrosArquivo::Registros(bytes), c.registros) << bytes.toStdString();
    if (c.linha) {
        EXPECT_TRUE(bytes.contains(c.linha)) << bytes.toStdString();
    }
    EXPECT_EQ(log, QByteArray()) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AM, DemoArquivosMaio2021,
    ::testing::Values(
        Caso{"REGADESAO", {{"10", 21}, {"12", 7}, {"14", 10}, {"15", 12}},
             "10;1;02;02001;21;2021;03052021;CONSORCIO INTERMUNICIPAL DO VALE - CIVALE;2021;000031;2;72021;2021;"
             "20042021;19042022;1;05052021;ADESAO A ATA DE PNEUS PARA A FROTA DE OBRAS;11144477735;2;2;\r\n"
             "12;02;02001;21;2021;108001001;1;\r\n"
             "14;02;02001;21;2021; ;108001001;04052021;2150,0000;24,0000;\r\n"
             "15;02;02001;21;2021; ;108001001;1980,0000;120,0000;24,0000;2;33444555000181;\r\n"},
        Caso{"DISPENSA",
             {{"10", 15}, {"12", 8}, {"14", 8}, {"15", 10}, {"16", 16}, {"17", 23}},
             "\r\n16;02;02001;2021;105;1;02;02001;12;365;0013;2013; ;339030;119;4500,00;\r\n"},
        Caso{"CONTRATOS", {{"10", 30}, {"11", 10}, {"12", 12}, {"13", 6}, {"20", 15}, {"30", 11}}, nullptr},
        Caso{"CONV", {{"10", 11}, {"11", 7}, {"20", 11}, {"21", 4}}, nullptr},
        Caso{"CONGE", {{"10", 21}}, nullptr},
        Caso{"NTF", {{"10", 21}, {"20", 12}}, nullptr},
        Caso{"CVC", {{"10", 18}, {"20", 15}, {"30", 10}}, nullptr}),
    [](const auto& info) { return std::string(info.param.arquivo); });

} // namespace DemoContratosConvenios2021Test_
