#pragma once
// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability, by the funding sources of three digits;
// the commitments' years are the profile's. The court's unit of origin and
// number of each commitment come from where the year keeps them.
#include "generators/common/formato/TCampo.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace EscritorRPSDTresDigitos {

// The court's unit of origin and number of a commitment carried over.
struct TRestoTribunal {
    QString unidadeOrigem, empenho;
};
// By the commitment's key (Chave), the first row of each.
using TRestosTribunal = std::map<QString, TRestoTribunal>;
// The key of the commitment of the row's entity, number and date columns;
// empty when the row's values are no entity, number or date.
QString Chave(TClientDataSet& cds, const char* empresa, const char* numero, const char* data);

// The file, the court's numbers read by `restos` once the previous
// exercise's inscription is found (the year logs a store it misses).
void Gerar(TModuloGerador& dm, const std::function<TRestosTribunal(TModuloGerador&)>& restos);

} // namespace EscritorRPSDTresDigitos

namespace Escritores {
// The court's numbers of table TCE_RESTOS.
void GeraDCASP_RPSD_Fonte_Tres_Digitos(TModuloGerador& dm);
std::vector<TTabelaRegistro> Tabelas_RPSD_Fonte_Tres_Digitos();
}
