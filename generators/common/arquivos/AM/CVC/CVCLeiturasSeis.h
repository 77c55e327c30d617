#pragma once
// CVC of the layouts whose readings take six characters: an expense is the
// sum of a requisition's item for the vehicle, from its lowest reading of
// the month to its highest (January from the year's initial one); the unit
// of a registration, an expense, a route or a write-off is the
// registration's own, else the cost centre's body and unit.
#include "generators/common/arquivos/AM/CVC/CVCBaixa40.h"

#include <QDate>
#include <functional>

class TModuloGerador;

namespace CVCLeiturasSeis {

// Record 20 with the readings in six characters.
const TTabelaCampos<CVCBaixa40::TValoresGasto>& Registro20();

// Records 10 (CdsAux), 20 (CdsAux1), 30 (CdsAux2) and 40 (CdsAux3) of the
// period from `inicio` to `fim`, a cost centre without unit under unit
// "00".
void Selecionar(TModuloGerador& dm, const QDate& inicio, const QDate& fim);

// What a layout's selections take of its own: the cost centre's body and
// unit (over cc), the columns record 10 reads besides the shared ones, and
// the expense's commitment date (over d).
struct TSelecao {
    // By default a cost centre without unit is under unit "00".
    QString centro = QStringLiteral("cc.ORGAO || '0' || COALESCE(cc.UNIDADE, '00')");
    QString colunas10;
    QString dataEmpenho = CVCBaixa40::TGastos{}.dataEmpenho;
    // The expenses' commitment as the layout reads it (the order's after
    // the requisition's, by default; CVCBaixa40::Empenho_Da_Requisicao).
    std::function<CVCBaixa40::TGastos(CVCBaixa40::TGastos)> empenho{};
};
// The same records over the layout's `s`.
void Selecionar_Com(TModuloGerador& dm, const QDate& inicio, const QDate& fim, const TSelecao& s);

} // namespace CVCLeiturasSeis
