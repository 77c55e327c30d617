// The 2023 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/common/testkit/PacotePlanos.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2023Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2023 : TPacotePlanos<TdmGera2023> {
    Planos2023() : TPacotePlanos(Ano2023::kAno) {}
};

bool Confirma(TdmGera2023& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2023, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2023(), TdmGera2023::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2023Test_
