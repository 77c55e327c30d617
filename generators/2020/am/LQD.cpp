// 4.28 LQD: the month's liquidations (10), their funding source (11) and
// the competence of personnel expenses of elements 91 and 92 (12), through
// the shared walk.
// Unlike 2021: the court's table of unpaid commitments is not read, so the
// liquidation of an unpaid commitment goes out with the suite's number,
// padded like any other, and the unit of its former local code.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

namespace LQD_2020_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_Liquidacao(Escritores::Registro11_LQD_Chave(), Escritores::Registro11_ALQ_Fonte3(),
                                          Escritores::Registro10_LQD_Ficha(), Escritores::Registro10_ALQ_Ficha());
}

} // namespace LQD_2020_

// The liquidator's CPF is also looked up among the natural persons', as
// the year's message asks (an empty one is told once, as missing).
const Escritores::TLiquidacoesAno& LQD_2020_::Ano()
{
    static const Escritores::TLiquidacoesAno a{
        .pessoaFisica = true,
        .registro10 = &Escritores::Registro10_LQD_Ficha(),
        .registro11 = &Escritores::Registro11_LQD_Chave(),
        .codigoPorChave = true,
        .ordemPorNumero = true,
        .conferePessoa = [](const QString& cpf) { return !cpf.trimmed().isEmpty(); }};
    return a;
}

std::vector<TRegraLida> LQD_2020_::Regras() { return Escritores::Regras_LQD(Ano()); }

void TdmGera2020::GeraAM_LQD() { Escritores::GeraAM_LQD_Ano(*this, LQD_2020_::Ano()); }
