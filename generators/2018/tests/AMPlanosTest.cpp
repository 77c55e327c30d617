// The 2018 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/2018/tests/DemoAno2018.h"
#include "generators/common/testkit/PacotePlanos.h"

#include "core/testkit/FixturaDemo.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2018Test_ {

const std::vector<PlanosConsultas::TAceita> kAceitas;

struct Planos2018 : TPacotePlanos<TdmGera2018> {
    Planos2018() : TPacotePlanos(Ano2018::kAno) {}
};

bool Confirma(TdmGera2018& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2018, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2018(), TdmGera2018::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2018, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2018"));
    inst.CriaDM();
    Confere(Perfil2018(), TdmGera2018::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2018Test_
