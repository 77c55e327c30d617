// 4.28 LQD: the month's liquidations (10), their funding source (11) and
// the competence of personnel expenses of elements 91 and 92 (12), through
// the shared walk.
// Unlike 2022: a liquidation whose responsible person has no CPF is not
// also told to be registered as a natural person.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/LQD/LQD.h"

const Escritores::TLiquidacoesAno& LQD_2021_::Ano()
{
    static const Escritores::TLiquidacoesAno a{
        .pessoaFisica = true,
        .registro10 = &Escritores::Registro10_LQD_Chave(),
        .registro11 = &Escritores::Registro11_LQD_Chave(),
        .codigoPorChave = true,
        .ordemPorNumero = true,
        .conferePessoa = [](const QString& cpf) { return !cpf.trimmed().isEmpty(); }};
    return a;
}

std::vector<TRegraLida> LQD_2021_::Regras() { return Escritores::Regras_LQD(Ano()); }

void TdmGera2021::GeraAM_LQD() { Escritores::GeraAM_LQD_Ano(*this, LQD_2021_::Ano()); }
