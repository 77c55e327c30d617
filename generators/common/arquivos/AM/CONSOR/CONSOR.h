#pragma once
// 5.03 CONSOR, the same file in every year that includes this header.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace Escritores {

// What December's balance of a consortium and source (record 40) is.
enum class TSaldoConsorcio {
    // The amount passed to the consortium less what its detail rows paid.
    RepassadoMenosPago,
    // What the detail rows of the exercise's accountability received less
    // what their budget lines paid.
    RecebidoMenosPago,
};

struct TRegrasConsorcio {
    TSaldoConsorcio saldo = TSaldoConsorcio::RepassadoMenosPago;
    // A consortium registered in the month without a contract or supplier
    // has its record 10 too, without CNPJ.
    bool cadastroSemFornecedor = false;
    // The year's own condition (" AND ...") on the budget lines (c) of the
    // contract's commitments that make the transfers' records; without one
    // every commitment makes one, 0,00 where its line is no apportionment.
    QString (*linhasDoRepasse)() = nullptr;
};

// The consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30) and, in
// December, the balances of their accounts (40), by the year's rules.
void GeraAM_CONSOR(TModuloGerador& dm, const TRegrasConsorcio& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_CONSOR(const TRegrasConsorcio& regras = {});

} // namespace Escritores
