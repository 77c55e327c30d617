#pragma once
// OPS of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources and the lines' number restarting
// with each order: the month's payment orders of the budget expense and of
// the unpaid commitments of earlier exercises (10), what each paid per
// commitment and liquidation (11), the documents that settled it (12) and
// the amounts withheld (13); "99;" in a month without payments. An order
// paid on several days of the month has one record 10 with the lines of
// every day under it. What the years write their own way is the type of a
// withholding and record 13.
#include "generators/common/arquivos/AM/PagamentosPorSequencia.h"
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <vector>

class TModuloGerador;
class TListasRemessa;

namespace OPSPorSequencia {

struct TRetencoes {
    // SQL: the type of a withholding on budget revenue, over the revenue's
    // name (rectab "f"), and on extra-budget revenue, over its type
    // (tipo_extra "tx").
    QString porNome, porTipo;
    // Record 13: CdsAux3's current withholding under the record 11 `linha`.
    void (*registro13)(TModuloGerador& dm, const QString& linha);
};

void Gerar(TModuloGerador& dm, TListasRemessa& listas, const TRetencoes& retencoes);

// Record 11's fields, for the layouts' comparison.
std::vector<TTabelaRegistro> Tabelas();

} // namespace OPSPorSequencia
