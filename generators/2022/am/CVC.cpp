// 5.38 CVC: the fleet. The vehicles' court registrations of the month (10),
// their expenses of the month from the requisitions (20), the month's school
// routes (30) and the write-offs of the period (40).
// Unlike 2023: no check of the requisitions' codes before the file; January
// sends the registrations of the month like any other; the stamp of the
// registrations used before they were due takes the registration of the
// requisition's own cost centre; the serial number is the chassis alone; an
// expense is the sum of a requisition's item for the vehicle, from its
// lowest to its highest reading; a stock issue is a requisition without
// entry/exit mark only; the expenses', routes' and write-offs' unit is the
// registration's own, else the cost centre's body and unit; the advice
// names the module VORNAL.
// The registrations and write-offs are the entity's own: another entity's
// cost centre is not its fleet.
// Records: the shared CVCBaixa40 checks and writes them from its own
// tables; selecionar (the year's selections).
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"

namespace CVC_2022_ {

// The registration's unit: its own, else the cost centre's unit's court
// code, else the cost centre's body and unit (over vt, tu and cc).
const char* const kUnidade = "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), NULLIF(TRIM(tu.CODTCE), ''), "
                             "cc.ORGAO || '0' || cc.UNIDADE, '00')";

// The unit of an expense, a route or a write-off: the registration's own,
// else the cost centre's body and unit (over vt and cc).
const char* const kUnidadeCentro = "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), cc.ORGAO || '0' || cc.UNIDADE, '00')";

// The purchases of a commitment of the month paid before it need a vehicle's plate.
constexpr bool kCompraSemPlaca = false;

// Records 10 (CdsAux), 20 (CdsAux1), 30 (CdsAux2) and 40 (CdsAux3): the
// entity's registrations of the period not sent and those sent in it, the
// requisition items of its cost centres paid in the month (from the lowest
// reading of a requisition's item to its highest), its school routes of
// the month and its write-offs of the period.
void selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    CVCBaixa40::Abrir_Registros(dm, QLatin1String(kUnidade), QString(), CVCBaixa40::Do_Periodo(), inicio, fim);
    CVCBaixa40::Abrir_Gastos(
        dm,
        {.unidade = QStringLiteral("cc.ORGAO || '0' || cc.UNIDADE, '00'"),
         .item = QStringLiteral("v.DESLOCAMENTO_TCE, i.KM, i.QUAN2, i.VATO2 "),
         .colunas = QStringLiteral("x.DESLOCAMENTO_TCE, x.KM, x.QUAN2, x.VATO2, "),
         .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, "
                                  "NROEMPENHO, DTEMPENHO, DESLOCAMENTO_TCE, TIPOPRO_TCE, CODITEM, DISC1, "
                                  "KMINICIAL, CODUNIDADE, MIN(KM) AS KMANTERIOR, MAX(KM) AS KMATUAL, "
                                  "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
         .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 "
                               "ORDER BY PK_REQUI, CODVEICULO, CODITEM, ORIGEM"),
         .compraSemPlaca = kCompraSemPlaca},
        inicio);
    CVCBaixa40::Abrir_Rotas(dm, QStringLiteral("cc.ORGAO || '0' || cc.UNIDADE, '00'"));
    CVCBaixa40::Abrir_Baixas(dm, QLatin1String(kUnidadeCentro), inicio, fim);
}

const CVCBaixa40::TAno& ano()
{
    static const CVCBaixa40::TAno a{.tabelas = {},
                                    .ondeUnidade = QStringLiteral("VERIFICAR EM MÓDULO VORNAL-MG >> FROTA >> VEÍCULOS"),
                                    .ondeBaixa = QStringLiteral("INFORMAR EM: VORNAL > FROTA > VEÍCULOS"),
                                    .marcar = CVCBaixa40::Marcar_Envio_Centro,
                                    .selecionar = selecionar};
    return a;
}

std::vector<TTabelaRegistro> Tabelas() { return CVCBaixa40::Descrever(ano().tabelas); }

std::vector<TRegraLida> Regras() { return CVCBaixa40::Regras(ano(), kCompraSemPlaca); }

} // namespace CVC_2022_

void TdmGera2022::GeraAM_CVC()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    CVCBaixa40::Gravar_Registros(*this, CVC_2022_::ano(),
                                 [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
