// The 2026 monthly package's queries as the engine plans them: none may read a
// table whole once per row of another stream, nor the month's movement whole
// to hash it (PlanosConsultas).
#include "generators/2026/tests/PacoteMedido.h"
#include "generators/common/testkit/PlanosConsultas.h"

#include <gtest/gtest.h>

namespace AMPlanosTest_ {

struct Planos : PacoteMedido {
    Planos() : PacoteMedido(QDateTime(QDate(2026, 6, 3), QTime(8, 0))) {}
    void SetUp() override { Preparar(QString(), 5); }
};

} // namespace AMPlanosTest_

using AMPlanosTest_::Planos;

TEST_F(Planos, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    PlanosConsultas::Confere(medidor, inst.CaminhoBase(inst.Ano()));
}
