// January's trial balance of 2025 killed at any point (InterrupcaoAM), on a clean January of one
// client base: no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2025/Perfil2025.h"
#include "generators/2025/TdmGERA2025.h"
#include "generators/2025/tests/Ano2025.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2025_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2025::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2025()); },
    TdmGERA2025::tBALANCETE,
    [](TModuloGerador& dm) {
        return static_cast<TdmGERA2025&>(dm).confirmar(1, true, QStringLiteral("PRODUCAO"), QString(), 0);
    },
    &Perfil2025,
    {.movimento = true, .comprasAntes = false},
    InterrupcaoBalancete::Janeiro_Limpo(
        Ano2025::kAno,
        {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2025-01-31' WHERE EMPRESA = 1"),
         QStringLiteral("UPDATE CONDIA_TCE SET ISF = 'F' WHERE BALCO = '111120100'")}),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2025_
