// January's trial balance of 2024 killed at any point (InterrupcaoAM), on a clean January of one
// client base: no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/Ano2024.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2024_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2024::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2024()); },
    TdmGERA2024::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGERA2024&>(dm).confirmar(1); },
    &Perfil2024,
    {.movimento = true, .comprasAntes = false},
    InterrupcaoBalancete::Janeiro_Limpo(
        Ano2024::kAno,
        {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2024-01-31' WHERE EMPRESA = 1"),
         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO IN ('111120100', '113110100')")}),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2024_
