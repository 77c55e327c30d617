#pragma once
// 5.20 EXT as the years write it: the court codes of the extra-budget
// classifications registered in the month (10), the month's balance of each
// code and funding source (20), and the payments of the month booked on them
// (30) with their payment documents (31). The years differ in the fields of
// a record 30 that follow the creditor's document number.
#include "generators/common/motor/TTextoAno.h"
#include "generators/common/arquivos/TCredorAno.h"

#include <QString>
#include <functional>

class TModuloGerador;

class TClientDataSet;

namespace EscritorEXT {

// What a year writes differently around the same records: some texts of
// the checks, and what it does with a payment and a document.
struct TRegras {
    // The record 30's fields after the creditor's document number, from the
    // payment's row.
    TCredorAno::TCampos aposCredor;
    // The warning of an account without classification names the account.
    bool semTipoComFicha = true;
    // The court codes shared by classifications of this entity's accounts
    // only, or of any entity's.
    bool duplicadosDaEntidade = true;
    // With no balance row the empty-file record follows the new codes.
    bool vazioAposCodigos = false;
    TTextoAno legendaSemCodigo = QStringLiteral("(30) - TIPO DA EXTRA");
    TTextoAno semPagador = QStringLiteral("Não informado para o cod. extra: ");
    // The missing unit's message names the code.
    bool unidadeComCodigo = true;
    // Called with each payment's creditor code before its record 30.
    std::function<void(const QString& codif)> credor;
    // Called with the payment (CdsAux3) and its document (CdsAux4) rows
    // before each record 31.
    std::function<void(TClientDataSet& pagamento, TClientDataSet& documento)> conferirDocumento;
};

// `aposCredor`: the record 30's fields after the creditor's document number,
// from the payment's row.
void Gerar(TModuloGerador& dm, const TCredorAno::TCampos& aposCredor);
void Gerar(TModuloGerador& dm, const TRegras& regras);

} // namespace EscritorEXT
