// CVC with six-character readings; see CVCLeiturasSeis.h.
#include "generators/common/arquivos/AM/CVC/CVCLeiturasSeis.h"

namespace CVCLeiturasSeis {

const TTabelaCampos<CVCBaixa40::TValoresGasto>& Registro20()
{
    static const TTabelaCampos<CVCBaixa40::TValoresGasto> t =
        Com_Tamanho(Com_Tamanho(CVCBaixa40::Registro20(), "marcacaoInicial", 6), "marcacaoFinal", 6);
    return t;
}

void Selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim)
{
    Selecionar_Com(dm, inicio, fim, {});
}

// The entity's registrations of the period not sent and those sent in it,
// the requisition items of its cost centres paid in the month (from the
// lowest reading of a requisition's item to its highest), its school
// routes of the month and its write-offs of the period; the unit of each
// the registration's own, else the cost centre's (over vt and cc).
void Selecionar_Com(TModuloGerador& dm, const QDate& inicio, const QDate& fim, const TSelecao& s)
{
    const QString doRegistro = QStringLiteral("COALESCE(NULLIF(TRIM(vt.CODLO_TCE), ''), ") + s.centro
                               + QStringLiteral(")");
    CVCBaixa40::Abrir_Registros(dm, doRegistro, s.colunas10, CVCBaixa40::Do_Periodo(), inicio, fim);
    const CVCBaixa40::TGastos gastos{
        .unidade = s.centro,
        .item = QStringLiteral("i.KM, i.QUAN2, i.VATO2 "),
        .colunas = QStringLiteral("x.KM, x.QUAN2, x.VATO2, "),
        .inicio = QStringLiteral("SELECT PK_REQUI, REQUISICAO, PLACA, CODVEICULO, ORIGEM, CODUNIDADEEMPENHO, "
                                 "NROEMPENHO, DTEMPENHO, TIPOPRO_TCE, CODITEM, DISC1, KMINICIAL, CODUNIDADE, "
                                 "MIN(KM) AS KMANTERIOR, MAX(KM) AS KMATUAL, "
                                 "SUM(QUAN2) AS QUANTIDADE, SUM(VATO2) AS VALOR FROM (SELECT "),
        .fim = QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 "
                              "ORDER BY PK_REQUI, CODVEICULO, CODITEM, ORIGEM"),
        .dataEmpenho = s.dataEmpenho};
    CVCBaixa40::Abrir_Gastos(dm, s.empenho ? s.empenho(gastos) : gastos, inicio);
    CVCBaixa40::Abrir_Rotas(dm, s.centro);
    CVCBaixa40::Abrir_Baixas(dm, doRegistro, inicio, fim);
}

} // namespace CVCLeiturasSeis
