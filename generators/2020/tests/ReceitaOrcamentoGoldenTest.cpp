// The 2020 revenue and budget-alteration files REC, ARC, LAO and AOC against
// their golden files: May's collections and reversals per nature and source
// with the documents the pension-fund and agreement natures must carry,
// the corrections of an entity of code 0, May's laws and decrees without
// the legislation module's PDFs, the chamber's run and the months without
// any. PAREC's months are the other years' (generators/anos).
#include "generators/2020/tests/Ano2020.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ReceitaOrcamentoGoldenTest2020_ {

const TCasoMes kCasos[] = {
    // Plain, regularized and amended collections (kind 'C' as "other"), two
    // deductions of one nature, the pension fund's contributor, the
    // agreements' documents on sources 123 and 163.
    {"AM", "REC", "receitas_do_mes", "05"},
    {"AM", "REC", "sem_receita", "05"},
    // Reversed collections and deductions, whatever their regularization;
    // the documents the pension-fund and agreement natures must carry; the
    // corrections of an entity of code 0 before a month without reversals.
    {"AM", "ARC", "estornos", "05"},
    {"AM", "ARC", "documentos", "05"},
    {"AM", "ARC", "sem_estorno", "05"},
    {"AM", "ARC", "entidade_zero", "05"},
    // Two deductions of one nature, each record 20 followed by its own
    // source only.
    {"AM", "ARC", "duas_deducoes", "05"},
    {"AM", "LAO", "leis_do_mes", "05"},
    // A supplementation, a reopened credit's surplus, a credit operation.
    {"AM", "AOC", "decretos_do_mes", "05"},
    {"AM", "AOC", "sem_decreto", "05"},
    {"AM", "AOC", "camara", "05", 2, "01"},
    // A decree without number, which no year asks a PDF of (the years'
    // month of the shared walk).
    {"AM", "AOC", "decreto_sem_numero", "05"},
    // A decree register without its kind.
    {"AM", "AOC", "decreto_sem_tipo_registro", "05"},
};

struct ArquivosReceitaOrcamento2020 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosReceitaOrcamento2020, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    const ExecucaoAno::TSaida s = ExecucaoAno::Executa(Ano2020::kAno, c);
    ExecucaoAno::Confere_Golden(Ano2020::kAno, c, s);
}

INSTANTIATE_TEST_SUITE_P(AM, ArquivosReceitaOrcamento2020, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

} // namespace ReceitaOrcamentoGoldenTest2020_
