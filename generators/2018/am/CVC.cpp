// 4.36 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2019: a hired vehicle's (situation "02" or "03") owner's document
// is the supplier's tax number (INSMF);
// a registration's unit is its own, else the cost centre's body and unit,
// none for a cost centre without unit (logged); an expense is dated by its
// commitment, a reinforcement by its own date; a stock issue names its
// requisition's commitment too; no check of the unit among the known ones,
// of the owner's document, nor of the expense's quantity, amount or kind;
// the advice names the module GAVRO.
// Records: the shared CVCBaixa40 walk with records 10 and 20 checked here,
// record 10 from this year's table; selections of CVCLeiturasSeis over this
// year's units.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/CVC/CVCLeiturasSeis.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

namespace CVC_2018_ {

using CamposCds::campo;

// A hired or ceded vehicle: situation "02" or "03" itself (a part of the
// text "02, 03", such as "3", is none).
bool terceiro(const CVCBaixa40::TValoresVeiculo& v)
{
    return v.situacao == QLatin1String("02") || v.situacao == QLatin1String("03");
}

// A hired vehicle's owner: 1 a person, 2 a company, 3 any other.
QString tipoDocumento(const CVCBaixa40::TValoresVeiculo& v)
{
    if (!terceiro(v))
        return QString();
    const QString codtip = campo(v.cds, "CODTIP");
    if (codtip == QLatin1String("02"))
        return QStringLiteral("1");
    if (codtip == QLatin1String("01"))
        return QStringLiteral("2");
    return QStringLiteral("3");
}

// A hired vehicle's owner's tax number, digits only.
QString nroDocumento(const CVCBaixa40::TValoresVeiculo& v)
{
    return terceiro(v) ? Somente_Numeros(campo(v.cds, "INSMF")) : QString();
}

const TTabelaCampos<CVCBaixa40::TValoresVeiculo>& Registro10()
{
    static const TTabelaCampos<CVCBaixa40::TValoresVeiculo> t = CVCBaixa40::Com_Campo(
        CVCBaixa40::Com_Campo(CVCBaixa40::Registro10(), "TIPODOCUMENTO", tipoDocumento), "NRODOCUMENTO",
        nroDocumento);
    return t;
}

// A registration with the vehicle's checks alone.
void registro10(TModuloGerador& dm, const CVCBaixa40::TAno& ano)
{
    CVCBaixa40::TValoresVeiculo v(dm, dm.CdsAux);
    CVCBaixa40::Ler_Veiculo(v);
    CVCBaixa40::Verificar_Veiculo(v);
    dm.Gravar_Linha(Formata_Registro(*ano.tabelas.registro10, v), true);
}

// An expense, a stock issue with its requisition's commitment too, with the
// commitment's and the unit's checks alone (those of origin "2").
void registro20(TModuloGerador& dm, const CVCBaixa40::TAno& ano)
{
    CVCBaixa40::TValoresGasto v(dm, dm.CdsAux1);
    CVCBaixa40::Ler_Gasto(v);
    CVCBaixa40::Ler_Empenho(v);
    CVCBaixa40::Verificar_Empenho(v, ano.ondeUnidade);
    dm.Gravar_Linha(Formata_Registro(*ano.tabelas.registro20, v), true);
}

// Every expense's commitment the requisition's own, a stock issue's too.
CVCBaixa40::TGastos empenho(CVCBaixa40::TGastos g)
{
    g = CVCBaixa40::Empenho_Da_Requisicao(g);
    g.empenhoEstoque = QStringLiteral("r.PKEMP_REQUI");
    return g;
}

// The body and unit of a cost centre without a fallback: without its unit
// there is none.
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    CVCLeiturasSeis::Selecionar_Com(dm, inicio, fim,
                                    {.centro = QStringLiteral("cc.ORGAO || '0' || cc.UNIDADE"),
                                     .colunas10 = QStringLiteral("f.INSMF, "),
                                     .dataEmpenho = QStringLiteral("d.DATAE"),
                                     .empenho = empenho});
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{
        .tabelas = {.registro10 = &Registro10(), .registro20 = &CVCLeiturasSeis::Registro20()},
        .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO GAVRO >> FROTA >> VEÍCULOS"),
        .ondeBaixa = QStringLiteral("INFORMAR EM: GAVRO > FROTA > VEÍCULOS"),
        .marcar = CVCBaixa40::Marcar_Envio_Centro,
        .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

// The shared reading's purchases (CVCLeiturasSeis) are those with a plate.
std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), CVCBaixa40::TGastos{}.compraSemPlaca); }

void GeraAM_CVC(TModuloGerador& dm)
{
    CVCBaixa40::Gerar(dm, ano(), {.registro10 = registro10, .registro20 = registro20});
}

} // namespace CVC_2018_
