// The 2024 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/testkit/PacotePlanos.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2024Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2024 : TPacotePlanos<TdmGERA2024> {
    Planos2024() : TPacotePlanos(Ano2024::kAno) {}
};

bool Confirma(TdmGERA2024& dm) { return dm.confirmar(1); }

// With an agreement's instalment paid in May by cheques, so that the
// granted agreements' file reads each cheque's account.
TEST_F(Planos2024, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CONGE/cheque.sql"});
    Confere(Perfil2024(), TdmGERA2024::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2024, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    DemoAno2024::Carrega(inst);
    inst.CriaDM();
    Confere(Perfil2024(), TdmGERA2024::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2024Test_
