// The 2020 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/tests/Ano2020.h"
#include "generators/2020/tests/DemoAno2020.h"
#include "generators/common/testkit/PacotePlanos.h"

#include "core/testkit/FixturaDemo.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2020Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2020 : TPacotePlanos<TdmGera2020> {
    Planos2020() : TPacotePlanos(Ano2020::kAno) {}
};

bool Confirma(TdmGera2020& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2020, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2020(), TdmGera2020::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2020, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    FixturaDemo::CarregaDoAno(inst, QStringLiteral("2020"));
    inst.CriaDM();
    Confere(Perfil2020(), TdmGera2020::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2020Test_
