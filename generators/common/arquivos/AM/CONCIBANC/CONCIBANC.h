#pragma once
// 5.12 CONCIBANC, the bank reconciliation, written alike by the layout years
// that call it.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QHash>
#include <vector>

namespace Escritores {

// The year's rules: whether an item of the cash book or statement without
// cheque number is sent with its entry's number.
struct TRegrasConcibanc {
    bool numeroDoLancamento = true;
};

void GeraAM_CONCIBANC(TModuloGerador& dm, const TRegrasConcibanc& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_CONCIBANC(const TRegrasConcibanc& regras);

// The walk, for a year that checks and skips the items its own way: the
// entity's bank accounts with both balances into CdsAux (by court code) and
// their open items, in the order they are written.
struct TPendenciaConcibanc {
    QString tipo, codigo, conta, data, tipoDoc, numero, descricao;
    double valor = 0;
};
std::vector<TPendenciaConcibanc> Contas_E_Pendencias_CONCIBANC(TModuloGerador& dm, const TRegrasConcibanc& regras);
// The items by their account's court code, each account's in the walk's
// order: an account finds its own without reading every other one's.
using TPendenciasPorConta = QHash<QString, std::vector<TPendenciaConcibanc>>;
TPendenciasPorConta Por_Conta_CONCIBANC(std::vector<TPendenciaConcibanc> itens);
// Record 10 of CdsAux's current account (its court code returned, the key of
// its items) and record 11 of an item, without checks.
QString Registro10_CONCIBANC(TModuloGerador& dm);
void Registro11_CONCIBANC(TModuloGerador& dm, const QString& codigo, const TPendenciaConcibanc& p);
// The log description of an item's checks: its account in the suite.
QString Descricao_CONCIBANC(const TPendenciaConcibanc& p);
extern const char* const kConsertoConcibanc;

} // namespace Escritores
