// The 2025 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/2025/tests/DemoAno2025.h"
#include "generators/common/testkit/PacotePlanos.h"

#include "core/testkit/FixturaDemo.h"

#include <gtest/gtest.h>
#include <vector>

namespace AMPlanos2025Test_ {

const std::vector<PlanosConsultas::TAceita> kAceitas;

struct Planos2025 : TPacotePlanos<TdmGERA2025> {
    Planos2025() : TPacotePlanos(Ano2025::kAno) {}
};

bool Confirma(TdmGERA2025& dm) { return dm.confirmar(1, true, QStringLiteral("PRODUCAO"), QString(), 0); }

TEST_F(Planos2025, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    Carrega();
    Confere(Perfil2025(), TdmGERA2025::tAM, &Confirma, kAceitas);
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks, the consortia's payments, the adhesions' items).
TEST_F(Planos2025, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    FixturaDemo::CarregaAnoAntes(inst, QStringLiteral("2025"));
    inst.CriaDM();
    Confere(Perfil2025(), TdmGERA2025::tAM, &Confirma, kAceitas);
}

} // namespace AMPlanos2025Test_
