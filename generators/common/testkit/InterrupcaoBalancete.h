#pragma once
// The clean January a year's trial balance kill test runs on (InterrupcaoAM
// with tipo.balancete): the year's base month, the trial balance's exercise
// with the court chart, then the year's commands that leave January clean.
#include "generators/common/testkit/BalanceteTeste.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"

#include <functional>

namespace InterrupcaoBalancete {

inline std::function<void(TestInstalacao&)> Janeiro_Limpo(const TAnoTeste& ano, QStringList comandos)
{
    return [&ano, comandos](TestInstalacao& inst) {
        const QString fixturas = ano.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        BalanceteTeste::Carrega_Exercicio(inst, fixturas, &Instala_PCASP);
        inst.Executa(inst.Ano(), comandos);
    };
}

} // namespace InterrupcaoBalancete
