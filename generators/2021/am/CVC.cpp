// 4.37 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2022: a registration's unit is its own, else its cost centre's
// body and unit; an expense is the sum of a requisition's items of one
// product and reading, its previous reading the latest lower one of an
// earlier requisition for the vehicle's cost centre and product, else the
// year's initial one (January alike); the advice names the module GAVRO.
// Records: the shared CVCBaixa40 checks and writes them, record 20 with
// this year's previous reading (anteriorOuInicial); selecionar (the year's
// selections).
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"

#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"

namespace CVC_2021_ {

// The unit of a registration, an expense, a route or a write-off: the
// registration's own, else the cost centre's body and unit (over vt and cc).
const char* const kUnidadeCentro =
    "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00'))";

// The latest lower reading before it, else the year's initial one.
QString anteriorOuInicial(const CVCBaixa40::TValoresGasto& v)
{
    const QString anterior = CVCBaixa40::Inteiro(v.cds, "KMANTERIOR");
    return anterior.isEmpty() ? CVCBaixa40::Inteiro(v.cds, "KMINICIAL") : anterior;
}

const TTabelaCampos<CVCBaixa40::TValoresGasto>& Registro20()
{
    static const TTabelaCampos<CVCBaixa40::TValoresGasto> t =
        CVCBaixa40::Com_Campo(CVCBaixa40::Registro20(), "marcacaoInicial", anteriorOuInicial);
    return t;
}

// The purchases of a commitment of the month paid before it need a vehicle's plate.
constexpr bool kCompraSemPlaca = false;

// Records 10 (CdsAux), 20 (CdsAux1), 30 (CdsAux2) and 40 (CdsAux3): the
// entity's registrations of the period not sent and those sent in it, the
// requisition items of its cost centres paid in the month (one expense per
// requisition, product and reading), its school routes of the month and
// its write-offs of the period.
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    CVCBaixa40::Abrir_Registros(dm, QLatin1String(kUnidadeCentro), QString(), CVCBaixa40::Do_Periodo(), inicio, fim);
    CVCBaixa40::Abrir_Gastos(
        dm,
        {.unidade = QStringLiteral("cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')"),
         .item = QStringLiteral("v.DESLOCAMENTO_TCE, i.KM, i.QUAN2, i.VATO2, i.CODCCUSTO, "
                                // The latest lower reading of an earlier
                                // requisition of the cost centre, vehicle
                                // and product.
                                "(SELECT FIRST 1 i2.KM FROM ICADREQ i2 JOIN REQUI r2 ON r2.PK_REQUI = i2.ID_REQUI "
                                "WHERE i2.CODCCUSTO = i.CODCCUSTO AND i2.PLACA = i.PLACA AND i2.CADPRO = i.CADPRO "
                                "AND i2.KM < i.KM AND r2.DTLAN <= r.DTLAN ORDER BY r2.DTLAN DESC, i2.KM DESC) "
                                "AS KMANTERIOR "),
         .colunas = QStringLiteral("x.DESLOCAMENTO_TCE, x.KM, x.QUAN2, x.VATO2, x.CODCCUSTO, x.KMANTERIOR, "),
         .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, "
                                  "NROEMPENHO, DTEMPENHO, DESLOCAMENTO_TCE, TIPOPRO_TCE, CODITEM, DISC1, "
                                  "KMINICIAL, CODUNIDADE, CODCCUSTO, KM AS KMATUAL, KMANTERIOR, "
                                  "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
         .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 "
                               "ORDER BY PK_REQUI, CODVEICULO, CODITEM, KMATUAL, ORIGEM"),
         .compraSemPlaca = kCompraSemPlaca},
        inicio);
    CVCBaixa40::Abrir_Rotas(dm, QStringLiteral("cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')"));
    CVCBaixa40::Abrir_Baixas(dm, QLatin1String(kUnidadeCentro), inicio, fim);
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{.tabelas = {.registro20 = &Registro20()},
                                    .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO GAVRO-MG >> FROTA >> VEÍCULOS"),
                                    .ondeBaixa = QStringLiteral("INFORMAR EM: GAVRO > FROTA > VEÍCULOS"),
                                    .marcar = CVCBaixa40::Marcar_Envio_Centro,
                                    .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), kCompraSemPlaca); }

} // namespace CVC_2021_

void TdmGera2021::GeraAM_CVC()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    CVCBaixa40::Gravar_Registros(*this, CVC_2021_::ano(),
                                 [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
