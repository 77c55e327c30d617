// The 2019 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/2019/tests/DemoAno2019.h"
#include "generators/common/testkit/PacotePlanos.h"

#include "core/testkit/FixturaDemo.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2019Test_ {

// The full scans this year lets pass: registers of a few rows.
const std::vector<PlanosConsultas::TAceita> kAceitas = {
    PlanosConsultas::kUnidadesDeMedida,
};

struct Planos2019 : TPacotePlanos<TdmGera2019> {
    Planos2019() : TPacotePlanos(Ano2019::kAno) {}
};

bool Confirma(TdmGera2019& dm) { return dm.confirmar(1); }

// With the cash account's movements of May, so that the cash file reads
// its postings and the other account of each transfer.
TEST_F(Planos2019, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega({"CAIXA/movimentos.sql"});
    Confere(Perfil2019(), TdmGera2019::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2019, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    FixturaDemo::CarregaDoAnoUmAnoAntes(inst, QStringLiteral("2019"));
    inst.CriaDM();
    Confere(Perfil2019(), TdmGera2019::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2019Test_
