// The 2021 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/2021/tests/DemoAno2021.h"
#include "generators/common/testkit/PacotePlanos.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2021Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2021 : TPacotePlanos<TdmGera2021> {
    Planos2021() : TPacotePlanos(Ano2021::kAno) {}
};

bool Confirma(TdmGera2021& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2021, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2021(), TdmGera2021::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2021, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    DemoAno2021::Carrega(inst);
    inst.CriaDM();
    Confere(Perfil2021(), TdmGera2021::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2021Test_
