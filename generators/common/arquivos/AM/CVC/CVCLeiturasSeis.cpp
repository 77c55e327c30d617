// CVC with six-character readings; see CVCLeiturasSeis.h.
#include "generators/common/arquivos/AM/CVC/CVCLeiturasSeis.h"

namespace CVCLeiturasSeis {

namespace CVCLeiturasSeis_ {

// The unit of a registration, an expense, a route or a write-off: the
// registration's own, else the cost centre's body and unit (over vt and cc).
const char* const kUnidadeCentro =
    "COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00'))";
const char* const kCentro = "cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')";

} // namespace CVCLeiturasSeis_

const TTabelaCampos<CVCBaixa40::TValoresGasto>& Registro20()
{
    static const TTabelaCampos<CVCBaixa40::TValoresGasto> t =
        Com_Tamanho(Com_Tamanho(CVCBaixa40::Registro20(), "marcacaoInicial", 6), "marcacaoFinal", 6);
    return t;
}

// The entity's registrations of the period not sent and those sent in it,
// the requisition items of its cost centres paid in the month (from the
// lowest reading of a requisition's item to its highest), its school
// routes of the month and its write-offs of the period.
void Selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    using namespace CVCLeiturasSeis_;
    CVCBaixa40::Abrir_Registros(dm, QLatin1String(kUnidadeCentro), QString(), CVCBaixa40::Do_Periodo(), inicio, fim);
    CVCBaixa40::Abrir_Gastos(
        dm,
        {.unidade = QLatin1String(kCentro),
         .item = QStringLiteral("i.KM, i.QUAN2, i.VATO2 "),
         .colunas = QStringLiteral("x.KM, x.QUAN2, x.VATO2, "),
         .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, "
                                  "NROEMPENHO, DTEMPENHO, TIPOPRO_TCE, CODITEM, DISC1, KMINICIAL, CODUNIDADE, "
                                  "MIN(KM) AS KMANTERIOR, MAX(KM) AS KMATUAL, "
                                  "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
         .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                               "ORDER BY PK_REQUI, CODVEICULO, CODITEM, ORIGEM")},
        inicio);
    CVCBaixa40::Abrir_Rotas(dm, QLatin1String(kCentro));
    CVCBaixa40::Abrir_Baixas(dm, QLatin1String(kUnidadeCentro), inicio, fim);
}

} // namespace CVCLeiturasSeis
