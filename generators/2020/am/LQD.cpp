// 4.28 LQD: the month's liquidations (10), their funding source (11) and
// the competence of personnel expenses of elements 91 and 92 (12), through
// the shared walk.
// Unlike 2021: the court's table of unpaid commitments is not read, so the
// liquidation of an unpaid commitment goes out with the suite's number,
// padded like any other, and the unit of its former local code.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

// ALQ's record 10 of the year, which the year's tables list beside LQD's.
namespace ALQ_2020_ {
const Escritores::TTabelaAnulacaoLiquidacao& registro10();
}

namespace LQD_2020_ {

const Escritores::TTabelaLiquidacao& registro10()
{
    static const Escritores::TTabelaLiquidacao t = [] {
        Escritores::TTabelaLiquidacao r = Escritores::Registro10_LQD_Chave();
        r[3].valor = Escritores::CamposLiquidacao::unidadeFicha;
        r[5].valor = Escritores::CamposLiquidacao::nroEmpenhoSuite;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(), Escritores::Registro11_ALQ_Fonte3(),
                                          registro10(), ALQ_2020_::registro10());
}

} // namespace LQD_2020_

void TdmGera2020::GeraAM_LQD()
{
    // The liquidator's CPF is also looked up among the natural persons', as
    // the year's message asks (an empty one is told once, as missing).
    Escritores::GeraAM_LQD_Ano(*this, {.pessoaFisica = true,
                                       .registro10 = &LQD_2020_::registro10(),
                                       .registro11 = &Escritores::Registro11_LQD_Chave(),
                                       .codigoPorChave = true,
                                       .ordemPorNumero = true,
                                       .conferePessoa = [](const QString& cpf) { return !cpf.trimmed().isEmpty(); }});
}
