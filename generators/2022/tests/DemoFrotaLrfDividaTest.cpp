// The demo's exercise 2022 as scripts/demo --ano 2022 makes it: May's
// fleet, complementary LRF data, consolidated debt and disbursement
// schedule hold the demo's car, data, debt and budget, December's goals
// achieved the plan's action, and the pension statement, without a pension
// fund in the demo, the empty record; none logs a finding.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DemoFrotaLrfDivida2022Test_ {

struct TArquivoDemo {
    const char* arquivo;
    const char* mes;
    QByteArray linhas;
};

const TArquivoDemo kArquivos[] = {
    {"CVC", "05",
     "10;02;02001;ADM0001;03;04;STRADA 1.4;FIAT;STRADA 1.4;2021;VDA2A22;9BD57814UMB123456;01122334459; ;01; ; ;01;\r\n"
     "20;02;02001;ADM0001;1; ; ; ;15320;15320;01;40,0000;260,00;GASOLINA COMUM;1;\r\n"
     "30;02;02001;ADM0001;ESCOLA MUNICIPAL \"VALE VERDE\";ZONA RURAL - CORREGO FUNDO;21;42,50;18;01;\r\n"},
    {"DCLRF", "05",
     "10;02;0,00;0,00;0,00;0,00;0,00;NENHUMA MEDIDA CORRETIVA NECESSARIA NO PERIODO;0,00;1850000,00;1920000,00;"
     "640000,00;0,00;0,00;0,00;590000,00;0,00;12500,00;0,00;0,00;0,00;0,00; ;\r\n"
     "30;1;30052022;DIARIO OFICIAL DO MUNICIPIO;2;2022;\r\n"},
    {"DDC", "05", "30;02;LEI 321/2021;20052021;01;1;2;29979036000140; ;120000,00;0,00;0,00;0,00;0,00;0,00;120000,00;\r\n"},
    // A twelfth of each unit's appropriations by group: 02001 personnel 13.173.000,00 (the
    // administration's 8.527.000,00, the fleet's 600.000,00, the elementary education's
    // 4.046.000,00) and current 1.666.600,00 (the administration's 420.000,00 and 286.000,00, the
    // fleet's 120.000,00, the creche's 463.000,00 and 377.600,00), 02002 current 80.000,00, 02004 personnel
    // 980.000,00, current 1.100.000,00 and capital 20.000,00.
    {"CRONEM", "05",
     "10;02;02001;1;1097750,00;\r\n10;02;02001;3;138883,33;\r\n10;02;02002;3;6666,67;\r\n10;02;02004;1;81666,67;\r\n"
     "10;02;02004;3;91666,67;\r\n10;02;02004;4;1666,67;\r\n"},
    // The current actions of the plan (the equipment's, a capital one, is not reported).
    {"METAREAL", "12",
     "10;02;02001;04;122;0002;2005; ;118,00;DUAS VAGAS NAO PREENCHIDAS;\r\n"
     "10;02;02002;04;122;0002;2005; ;10,00;META ATINGIDA;\r\n"
     "10;02;02001;04;122;0004;2001; ;85,00;META PARCIAL;\r\n"
     "10;02;02004;10;302;0010;2040; ;1150,00;CONSULTAS AGENDADAS E NAO REALIZADAS;\r\n"
     "10;02;02001;12;361;0012;2012; ;900,00;META ATINGIDA;\r\n"
     "10;02;02001;12;365;0013;2013; ;80,00;META ATINGIDA;\r\n"
     "10;02;02004;10;301;0020;2030; ;2350,00;FAMILIAS NAO LOCALIZADAS NAS VISITAS;\r\n"},
    {"DIPR", "05", "99;\r\n"},
};

struct DemoFrotaLrfDivida2022 : ::testing::TestWithParam<TArquivoDemo> {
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

TEST_P(DemoFrotaLrfDivida2022, TheMonthsFileHoldsTheDemosRowsWithoutFindings)
{
    const TArquivoDemo& a = GetParam();
    const TCasoMes c{"AM", a.arquivo, "demo", a.mes, 1, "02", -1, 6};
    const std::unique_ptr<TModuloTeste> m = Ano2022::Cria(g, c, QStringLiteral("2022"), saida.path() + QLatin1Char('/'));
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->Escreve(c));
    QFile f(m->Motor().PathCSV + QString::fromLatin1(a.arquivo) + QStringLiteral(".CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), a.linhas);
    EXPECT_EQ(ExecucaoAno::Texto_Log(m->Motor()), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(AM, DemoFrotaLrfDivida2022, ::testing::ValuesIn(kArquivos),
                         [](const auto& info) { return std::string(info.param.arquivo); });

} // namespace DemoFrotaLrfDivida2022Test_
