// January's trial balance of 2023 killed at any point (InterrupcaoAM), on the clean January of its
// golden tests (one client base): no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/2023/tests/JaneiroBalancete2023.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2023_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2023::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2023()); },
    TdmGera2023::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2023&>(dm).confirmar(1); },
    &Perfil2023,
    {.movimento = true, .comprasAntes = false},
    InterrupcaoBalancete::Janeiro_Limpo(Ano2023::kAno,
                                        JaneiroBalancete2023::Comandos_Do_Ano() + JaneiroBalancete2023::Janeiro_Limpo()),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2023_
