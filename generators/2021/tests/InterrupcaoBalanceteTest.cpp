// January's trial balance of 2021 killed at any point (InterrupcaoAM), on the clean January of its
// golden tests (one client base): no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/2021/tests/Ano2021.h"
#include "generators/2021/tests/JaneiroBalancete2021.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2021_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2021::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2021()); },
    TdmGera2021::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2021&>(dm).confirmar(1); },
    &Perfil2021,
    {.movimento = true, .comprasAntes = false},
    InterrupcaoBalancete::Janeiro_Limpo(Ano2021::kAno,
                                        JaneiroBalancete2021::Comandos_Do_Ano() + JaneiroBalancete2021::Janeiro_Limpo()),
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2021_
