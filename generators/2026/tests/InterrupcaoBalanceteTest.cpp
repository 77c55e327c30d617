// January's trial balance of 2026 killed at any point (InterrupcaoAM), on a clean January of one
// client base: no purchases lock, the journal lock after the whole package.
// Nothing half done is left and a new run completes.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/testkit/InterrupcaoAM.h"

#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"

#include <gtest/gtest.h>
#include <memory>

namespace InterrupcaoBalanceteTest2026_ {

// The base month and the city hall's January of the trial balance's tests
// (SALDOS/dois_meses.sql), with the court chart; closed until January's end,
// its accounting events run at the current version (as fevereiro.sql runs them).
void Janeiro_Limpo(TestInstalacao& inst)
{
    inst.CriaBasePCASP();
    Instala_PCASP();
    FixturaAM::Carrega(inst, QStringLiteral("base.sql"));
    FixturaAM::Carrega(inst, QStringLiteral("SALDOS/dois_meses.sql"), QString(), QStringLiteral("BALANCETE"));
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2026-01-31' WHERE EMPRESA = 1"),
                              QStringLiteral("INSERT INTO PCASP_LOG (CODIGO, TIPO_LANC, VRS_EVENTO, REF) "
                                             "VALUES (1, 'ROTINA', 3006, '01')")});
}

const InterrupcaoAM::TAno kBalancete{
    &Ano2026::kAno,
    [] { return std::unique_ptr<TModuloGerador>(new TdmGERA2026()); },
    TdmGERA2026::tBALANCETE,
    [](TModuloGerador& dm) {
        return static_cast<TdmGERA2026&>(dm).confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    },
    &Perfil2026,
    {.movimento = true, .comprasAntes = false},
    &Janeiro_Limpo,
    {},
    {.balancete = true, .filho = InterrupcaoAM::kFilhoBalancete, .noFilho = &Instala_PCASP}};

INTERRUPCAO_BALANCETE_TESTES(kBalancete);

} // namespace InterrupcaoBalanceteTest2026_
