// 4.37 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2020: a hired vehicle's owner is of document type 3 whenever the
// supplier is neither a person nor a company, so its type is never missing;
// the advice names the module VORDEL; an expense's commitment is the
// requisition's own, numbered as the requisition numbers it (NEMPG_REQUI),
// never its order's.
// Records: the shared CVCBaixa40 checks and writes them, record 10 from
// this year's table, record 20 with the six-character readings.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/CVC/CVCLeiturasSeis.h"
#include "generators/common/modulo/CamposCds.h"

namespace CVC_2019_ {

// A hired vehicle's owner: 1 a person, 2 a company, 3 any other; nothing
// for a vehicle of the entity's own.
QString tipoDocumento(const CVCBaixa40::TValoresVeiculo& v)
{
    if (v.situacao != QLatin1String("02") && v.situacao != QLatin1String("03"))
        return QString();
    const QString codtip = CamposCds::campo(v.cds, "CODTIP");
    if (codtip == QLatin1String("02"))
        return QStringLiteral("1");
    if (codtip == QLatin1String("01"))
        return QStringLiteral("2");
    return QStringLiteral("3");
}

const TTabelaCampos<CVCBaixa40::TValoresVeiculo>& Registro10()
{
    static const TTabelaCampos<CVCBaixa40::TValoresVeiculo> t =
        Com_Campo(CVCBaixa40::Registro10(), "TIPODOCUMENTO", tipoDocumento);
    return t;
}

// The shared six-character selections, an expense's commitment the
// requisition's own (its PKEMP_REQUI and number NEMPG_REQUI).
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    CVCLeiturasSeis::Selecionar_Com(dm, inicio, fim, {.empenho = CVCBaixa40::Empenho_Da_Requisicao});
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{
        .tabelas = {.registro10 = &Registro10(), .registro20 = &CVCLeiturasSeis::Registro20()},
        .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO VORDEL-MG >> FROTA >> VEÍCULOS"),
        .ondeBaixa = QStringLiteral("INFORMAR EM: VORDEL > FROTA > VEÍCULOS"),
        .marcar = CVCBaixa40::Marcar_Envio_Centro,
        .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

// The shared reading's purchases (CVCLeiturasSeis) are those with a plate.
std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), CVCBaixa40::TGastos{}.compraSemPlaca); }

} // namespace CVC_2019_

void TdmGera2019::GeraAM_CVC()
{
    CVCBaixa40::Gerar(*this, CVC_2019_::ano());
}
