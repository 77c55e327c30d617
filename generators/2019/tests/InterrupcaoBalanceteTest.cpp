// January's trial balance of 2019 killed at any point (InterrupcaoAM), on a clean January of one
// client base: the purchases lock before the writers, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/InterrupcaoAM.h"

#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2019_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2019::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2019()); },
    TdmGera2019::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2019&>(dm).confirmar(1); },
    &Perfil2019,
    {.movimento = true, .comprasAntes = true},
    [](TestInstalacao& inst) {
        const QString fixturas = Ano2019::kAno.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        BalanceteTeste::Carrega_Exercicio(inst, fixturas, &Instala_PCASP);
        // Closed until January's end; the fixture's details complete.
        inst.Executa(inst.Ano(), QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :T WHERE EMPRESA = 1"),
                     {Variant(QDate(2019, 1, 31))});
        inst.Executa(inst.Ano(),
                     {QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
                      QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'")});
    },
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2019_
