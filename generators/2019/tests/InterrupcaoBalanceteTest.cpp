// January's trial balance of 2019 killed at any point (InterrupcaoAM), on a clean January of one
// client base: the purchases lock before the writers, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2019/Perfil2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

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
    // Closed until January's end; the fixture's details complete.
    InterrupcaoBalancete::Janeiro_Limpo(
        Ano2019::kAno,
        {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2019-01-31' WHERE EMPRESA = 1"),
         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
         QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '1', VINGRUPO = '00' WHERE BALCO = '113110100'")}),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP, .juntor = " "}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2019_
