// The 2022 payables inscription file against its golden files: the base
// month of fixtures/AM/base.sql plus each case's rows, the year's writer run
// with the year's clock, the file compared byte for byte and the log rows as
// text.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace InscricaoRestosGoldenTest2022_ {

// The base month's commitment has no VINGRUPO: its source is blank, and
// every December sends it first with the source's check.
const TCasoMes kCasos[] = {
    // December: a commitment of two sources summed, one without cash, one
    // without unit (logged, no sources), another entity's row left out; the
    // numbers padded to five; the cash and payables per three-character
    // source, one of nothing but present, one from the commitment's FRC.
    {.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5},
    // Another month: "99;" alone, the stored document unread.
    {"AM", "IDERP", "maio", "05"},
    // December without the document: the error, then record 20; a body of
    // type 01 logs nothing.
    {"AM", "IDERP", "sem_documento", "12"},
    {"AM", "IDERP", "sem_documento_camara", "12", 1, "01"},
    // The chamber's commitment without unit (every year writes it alike).
    {"AM", "IDERP", "camara_sem_unidade", "12", 2, "01"},
};

struct InscricaoRestos2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(InscricaoRestos2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2022::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, InscricaoRestos2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace InscricaoRestosGoldenTest2022_
