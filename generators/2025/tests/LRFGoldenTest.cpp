// The 2025 files of fiscal responsibility and planning whose layout is the
// year's own (DCLRF, METAREAL) against their golden files: the May 2025
// municipality of fixtures/AM/base.sql plus each case's rows, the 2025
// writer run with the year's clock, the file compared byte for byte and the
// log rows as text beside it.
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/GoldenFile.h"

#include <gtest/gtest.h>

namespace LRFGoldenTest_ {

struct ArquivosLRF2025 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosLRF2025, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2025::kAno, c);
    ASSERT_TRUE(s.existe) << c.arquivo << " was not written";
    const QString golden = ExecucaoAno::Golden(Ano2025::kAno, c);
    EXPECT_TRUE(GoldenFile::CompareBytes(s.arquivo, golden + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(s.log, golden + QStringLiteral(".log")));
}

const TCasoMes kCasos[] = {
    // The month's data with the guarantees, its measures and publications;
    // December's credit operations; an odd month; a month without data; the
    // chamber; another body.
    {"AM", "DCLRF", "fevereiro", "02"},
    {"AM", "DCLRF", "dezembro", "12"},
    {"AM", "DCLRF", "marco", "03"},
    {"AM", "DCLRF", "sem_dados_do_mes", "05"},
    {"AM", "DCLRF", "camara", "02", 2, "01"},
    {"AM", "DCLRF", "outro_orgao", "02", 1, "03"},
    // The city hall's goals achieved in December; another month; the chamber.
    {"AM", "METAREAL", "dezembro", "12"},
    {"AM", "METAREAL", "novembro", "11"},
    {"AM", "METAREAL", "camara", "12", 2, "01"},
};

INSTANTIATE_TEST_SUITE_P(AM, ArquivosLRF2025, ::testing::ValuesIn(kCasos), [](const auto& info) {
    return std::string(info.param.arquivo) + "_" + info.param.caso;
});

} // namespace LRFGoldenTest_
