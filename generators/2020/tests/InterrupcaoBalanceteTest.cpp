// January's trial balance of 2020 killed at any point (InterrupcaoAM), on the clean January of its
// golden tests (one client base): no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2020/Perfil2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/tests/Ano2020.h"
#include "generators/2020/tests/JaneiroBalancete2020.h"
#include "generators/common/testkit/InterrupcaoAM.h"
#include "generators/common/testkit/InterrupcaoBalancete.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2020_ {

const InterrupcaoAM::TAno kBalancete{
    &Ano2020::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGera2020()); },
    TdmGera2020::tBALANCETE,
    [](TModuloGerador& dm) { return static_cast<TdmGera2020&>(dm).confirmar(1); },
    &Perfil2020,
    {.movimento = true, .comprasAntes = false},
    [](TestInstalacao& inst) {
        InterrupcaoBalancete::Janeiro_Limpo(Ano2020::kAno, JaneiroBalancete2020::Comandos_Do_Ano()
                                                               + JaneiroBalancete2020::Janeiro_Limpo())(inst);
        JaneiroBalancete2020::Carrega_2019(inst);
    },
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2020_
