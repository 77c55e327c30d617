// The 2026 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/2026/tests/PacoteMedido.h"
#include "generators/common/testkit/PacotePlanos.h"
#include "generators/common/testkit/PlanosConsultas.h"

#include "core/testkit/FixturaDemo.h"

#include <gtest/gtest.h>

namespace AMPlanosTest_ {

struct Planos : PacoteMedido {
    Planos() : PacoteMedido(QDateTime(QDate(2026, 6, 3), QTime(8, 0))) {}
    void SetUp() override { Preparar(QString(), 5); }
};

struct PlanosDemo : TPacotePlanos<TdmGERA2026> {
    PlanosDemo() : TPacotePlanos(Ano2026::kAno) {}
};

} // namespace AMPlanosTest_

using AMPlanosTest_::Planos;
using AMPlanosTest_::PlanosDemo;

TEST_F(Planos, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    PlanosConsultas::Confere(medidor, inst.CaminhoBase(inst.Ano()));
}

// The demo's May, whose rows reach the branches the fixtures' month does not
// (the bank checks among them).
TEST_F(PlanosDemo, NoQueryOfTheDemosMayReadsATableWholeThatTheMonthGrows)
{
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    Confere(Perfil2026(), TdmGERA2026::tAM,
            [](TdmGERA2026& dm) { return dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO")); });
}
