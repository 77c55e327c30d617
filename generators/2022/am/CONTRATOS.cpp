// 5.20 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), allocations (12) and the
// contractor's signatories (13), then the amendments with their changed
// items (20, 21), the apostilles (30) and the terminations (40), as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2023: record 10 has 30 fields (no readjustment; the instrument
// type as TF 1; origin 1 only for the legal ground "DISPENSA (ART. 24)",
// no small-purchase list; the process by the contract's PROCLIC, its kind
// only for origin 3); the items and the amended items have no lot and reach
// the process by its number; record 12 closes with the amount, its source
// of three characters; record 20 has 15 fields (term ST 2, no value for
// kind 3, published by the amendment's own code); records 30 and 40 have no
// readjustment, record 30's apostille number is the digits of its term's
// part before "/"; record 40 sends what is left of the contract (its value
// with the amendments, less what was liquidated).
#include "generators/2022/Registros2022.h"

#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"

namespace CONTRATOS_2022_ {

using T10 = Escritores::TContrato10SemReajuste;

// The layouts' record 10 as it stands.
const TTabelaCampos<T10>& Registro10()
{
    return Escritores::Campos10_CONTRATOS_Sem_Reajuste();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10());
}

// Record 30's apostille number: the digits of the term's part before "/".
bool Numero_Apostila(const QString& termo, QString& numero)
{
    return Contratos::Numero_Termo(termo, numero, true);
}

void GeraAM_CONTRATOS(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, Registro10(), {.numeroApostila = Numero_Apostila});
}

} // namespace CONTRATOS_2022_
