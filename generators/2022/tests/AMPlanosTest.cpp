// The 2022 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/2022/tests/DemoAno2022.h"
#include "generators/common/testkit/PacotePlanos.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2022Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2022 : TPacotePlanos<TdmGera2022> {
    Planos2022() : TPacotePlanos(Ano2022::kAno) {}
};

bool Confirma(TdmGera2022& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2022, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2022(), TdmGera2022::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2022, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    DemoAno2022::Carrega(inst);
    inst.CriaDM();
    Confere(Perfil2022(), TdmGera2022::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2022Test_
