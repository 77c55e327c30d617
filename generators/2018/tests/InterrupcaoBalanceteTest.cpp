// January's trial balance of 2018 killed at any point (InterrupcaoAM), on a clean January of one
// client base: the purchases lock of every client row before the writers, no lock after the
// package (no journal lock this year). Nothing half done is left and a new run completes.
#include "generators/2018/Perfil2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2018_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2018::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2018()); },
    TdmGera2018::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2018&>(dm).confirmar(1); },
    &Perfil2018,
    {.movimento = false, .comprasAntes = true},
    // The journal posted up to January's end; the fixture's details complete.
    InterrupcaoBalancete::Janeiro_Limpo(
        Ano2018::kAno,
        {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2018-01-31' WHERE EMPRESA = 1"),
         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
         QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'")}),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2018_
