// 4.37 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2021: an expense is the sum of a requisition's item for the
// vehicle, from its lowest reading of the month to its highest (January
// from the year's initial one), the readings in six characters
// (CVCLeiturasSeis); the advice names the module VELDRA.
// Records: the shared CVCBaixa40 checks and writes them, record 20 from
// the six-character readings' table.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CVC/CVCLeiturasSeis.h"

namespace CVC_2020_ {

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{.tabelas = {.registro20 = &CVCLeiturasSeis::Registro20()},
                                    .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO VELDRA-MG >> FROTA >> VEÍCULOS"),
                                    .ondeBaixa = QStringLiteral("INFORMAR EM: VELDRA > FROTA > VEÍCULOS"),
                                    .marcar = CVCBaixa40::Marcar_Envio_Centro,
                                    .selecionar = CVCLeiturasSeis::Selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

// The shared reading's purchases (CVCLeiturasSeis) are those with a plate.
std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), CVCBaixa40::TGastos{}.compraSemPlaca); }

} // namespace CVC_2020_

void TdmGera2020::GeraAM_CVC()
{
    CVCBaixa40::Gerar(*this, CVC_2020_::ano());
}
