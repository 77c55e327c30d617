// January's trial balance of 2022 killed at any point (InterrupcaoAM), on a clean January of one
// client base: no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2022_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2022::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2022()); },
    TdmGera2022::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2022&>(dm).confirmar(1); },
    &Perfil2022,
    {.movimento = true, .comprasAntes = false},
    // Closed until January's end; the details that warn get what they lack.
    InterrupcaoBalancete::Janeiro_Limpo(
        Ano2022::kAno,
        {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2022-01-31' WHERE EMPRESA = 1"),
         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'"),
         QStringLiteral("UPDATE CONDIA_TCE SET FONCODIGO = '100', VINGRUPO = '00' WHERE BALCO = '113110100'")}),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2022_
