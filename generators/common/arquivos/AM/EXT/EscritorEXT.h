#pragma once
// 5.20 EXT as the years write it: the court codes of the extra-budget
// classifications registered in the month (10), the month's balance of each
// code and funding source (20), and the payments of the month booked on them
// (30) with their payment documents (31). The years differ in the fields of
// a record 30 that follow the creditor's document number.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/arquivos/TCredorAno.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <functional>


class TClientDataSet;

namespace EscritorEXT {

// What the newer layouts word and check alike, each a step a year may write
// itself.
// The description of the accounts without classification (`extra` at the
// account): the account named.
QString Sem_Tipo_Com_Ficha(TClientDataSet& extra);
// The description of a payment without its unit: the code named.
QString Sem_Unidade_Com_Codigo(const QString& codExt);
// One court code on classifications that differ, among the classifications
// of the entity's accounts: an error each. `condicao` closes the subquery of
// the accounts that carry a classification; `valores` binds it.
void Verificar_Duplicados(TModuloGerador& dm, const QString& condicao, const TModuloGerador::TValores& valores);
void Duplicados_Da_Entidade(TModuloGerador& dm);
// A month without balance rows: the empty-file record where nothing was
// written (`linhas` the new codes' records).
void Sem_Saldos(TModuloGerador& dm, int linhas);

// What a year writes differently around the same records: some texts of
// the checks, and what it does with a payment and a document.
struct TRegras {
    // The record 30's fields after the creditor's document number, from the
    // payment's row.
    TCredorAno::TCampos aposCredor;
    QString (*descricaoSemTipo)(TClientDataSet& extra) = &Sem_Tipo_Com_Ficha;
    void (*duplicados)(TModuloGerador& dm) = &Duplicados_Da_Entidade;
    void (*semSaldos)(TModuloGerador& dm, int linhas) = &Sem_Saldos;
    TTextoAno legendaSemCodigo = QStringLiteral("(30) - TIPO DA EXTRA");
    TTextoAno semPagador = QStringLiteral("Não informado para o cod. extra: ");
    QString (*descricaoSemUnidade)(const QString& codExt) = &Sem_Unidade_Com_Codigo;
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
// The rules `regras` binds, for the rule ledger (its fields after the
// creditor and its hooks are none).
std::vector<TRegraLida> Regras(const TRegras& regras = {});

} // namespace EscritorEXT
