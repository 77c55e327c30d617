// The 2021 consortia and persons files against their golden files: May's
// consortia (registered in the month with an accountability or before, paid
// or not, their accountability by nature and an entity row of code 0),
// December's balances, the chamber's consortium never sent; May's persons with codes the month's files cited whose registration lies in
// July, which a real run sends in May and marks as sent and a run of the log
// alone leaves for their month. The persons months the years write alike
// are the other years' (generators/anos).
#include "generators/2021/tests/Ano2021.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/ModuloComConsulta.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ConsorPessoaGoldenTest2021_ {

// What May's earlier files cited: persons, a blank among them.
void Citados(TModuloGerador& dm)
{
    auto& d = dynamic_cast<TdmGera2021&>(dm);
    d.listaFornRemessa = {QStringLiteral("306"), QStringLiteral(" "), QStringLiteral("304")};
}

const TCasoMes kCasos[] = {
    // Records 10, 20, 30 and 50 of May: the consortium of May without an
    // accountability is not sent; record 40 never outside December.
    {"AM", "CONSOR", "mes", "05"},
    // December's balances of the year's accountability.
    {"AM", "CONSOR", "dezembro", "12"},
    // The chamber with a consortium of the month: "99;" only.
    {"AM", "CONSOR", "camara_com_consorcio", "05", 2, "01"},
    // New, changed, invalid and foreign persons of May, two rows of one tax
    // number sent once, one cited by the month's files and registered in
    // July.
    {"AM", "PESSOA", "citados", "05"},
};

struct ArquivosConsorPessoa2021 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosConsorPessoa2021, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2021::kAno, Ano2021::kAno, c, {}, nullptr, &Citados);
    ExecucaoAno::Confere_Golden(Ano2021::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosConsorPessoa2021, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

// The send date of July's cited person after the writer ran.
QString g_envio;

std::unique_ptr<TModuloTeste> CriaComEnvio(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return std::make_unique<TModuloComConsulta>(
        Ano2021::Cria(g, c, exercicio, saida),
        QStringLiteral("SELECT CAST(DTENVIO_TCE AS DATE) AS ENVIO FROM DESFOR WHERE CODIF = 306"),
        TMotorGerador::TValores{}, QStringLiteral("ENVIO"), g_envio);
}

const TAnoTeste kAnoComEnvio{Ano2021::kAno.ano, Ano2021::kAno.pasta, Ano2021::kAno.agora, &CriaComEnvio};

struct EnvioDosCitados2021 : ::testing::TestWithParam<bool> {};

// A real run marks July's cited person as sent on May's first day and sends
// it; a run of the log alone writes nothing to the base, its log the same.
TEST_P(EnvioDosCitados2021, OnlyARealRunMarksTheCitedPersonAsSent)
{
    const bool apenasLog = GetParam();
    const TCasoMes c{"AM", "PESSOA", "citados", "05"};
    const ExecucaoAno::TSaida s =
        ExecucaoAno::Executa(kAnoComEnvio, Ano2021::kAno, c, {}, nullptr, [apenasLog](TModuloGerador& dm) {
            Citados(dm);
            dm.Apenas_Log = apenasLog;
        });
    EXPECT_EQ(g_envio, apenasLog ? QString() : QStringLiteral("01/05/2021"));
    EXPECT_TRUE(GoldenFile::CompareBytes(s.log, ExecucaoAno::Golden(Ano2021::kAno, c) + QStringLiteral(".log")));
}

INSTANTIATE_TEST_SUITE_P(AM, EnvioDosCitados2021, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "apenas_log" : "arquivos"; });

} // namespace ConsorPessoaGoldenTest2021_
