// The 2022 procurement-notice package against its golden files: the
// tenders' and the waivers' summaries with its works records and documents, and a month whose
// waivers all travel in another submission.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/DocumentosEdital.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace EditalGoldenTest2022_ {

const char* const kLink = "https://abadia.mg.gov.br/licitacoes";

const TCasoMes kCasos[] = {
    // Works with two works, one of two budget functions, and three
    // addresses, one of a short latitude; goods rectified before the first
    // of two notices, that one in a regional paper.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05", .linkEdital = kLink},
    // Without link: a non-competition of works with two budget functions, a
    // revoked waiver by public call and a rectified one without its term;
    // the works waivers left out.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "dispensas", .mes = "05"},
    // The month's only waiver belongs to submission 2: submission 1 sends
    // the empty file.
    {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "outra_remessa", .mes = "05"},
    // The month's only tender belongs to submission 2: submission 1 sends
    // the empty file.
    {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "outra_remessa", .mes = "05"},
};

struct Edital2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(Edital2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(EDITAL, Edital2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio, const QString& saida)
{
    std::unique_ptr<TdmGera2022> dm = Ano2022::Modulo(g, c, exercicio, saida);
    dm->PathDOCS = DocumentosEditalTeste::Pasta() + QLatin1Char('/');
    return std::make_unique<TModuloDoAno<TdmGera2022>>(std::move(dm), Ano2022::Tipo(c.pacote));
}

const TAnoTeste kComDocumentos{Ano2022::kAno.ano, Ano2022::kAno.pasta, Ano2022::kAno.agora, &Cria};

// Each document under the court's name: the kind's prefix, the municipality,
// body, unit, exercise and process of its record 10 (a waiver's kind of
// process after them), the stored extension. A revoked waiver sends its
// term alone, with the prefix of the waivers' other documents; a folder
// in the extension stays inside the documents' folder.
TEST(EditalDocumentos2022, EachProcessDocumentUnderTheNameTheCourtMatchesToItsLine)
{
    const std::map<QString, QByteArray> licitacoes = {
        {QStringLiteral("EDITAL_01338_02_02001_2022_31.PDF"), "EDITAL 31"},
        {QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_01338_02_02002_2022_000032.XLSX"), "PLANILHA 000032"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kComDocumentos, kCasos[0]), licitacoes);
    const std::map<QString, QByteArray> dispensas = {
        {QStringLiteral("DISPENSA_01338_02_02001_2022_51_2.PDF"), "TERMO 51"},
        {QStringLiteral("DISPENSA_REVOGACAO_01338_02_02001_2022_52_4..._.._PDF"), "REVOGACAO 52"},
    };
    EXPECT_EQ(DocumentosEditalTeste::Salvos(kComDocumentos, kCasos[1]), dispensas);
}

} // namespace EditalGoldenTest2022_
