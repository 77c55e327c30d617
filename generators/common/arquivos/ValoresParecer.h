#pragma once
// The values of the opinion file's record 10, which every year that sends
// the file, in either package, takes alike from its row; each year lists
// the record's fields in its own table and selects its own opinions.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace ItensLicitacao {

// An opinion of a row (EXERCICIOLICITACAO, NROPROCESSOLICITATORIO,
// DATAPARECER, TIPOPARECER, NROCPF and, where the year selects it, DETALHE)
// under the body and unit of its process.
struct TValoresParecer {
    QString registro, orgao, unidade, unidadeConsorcio, exercicio, processo, data, tipo, descricao, cpf;
};
TValoresParecer Valores_Parecer(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);

} // namespace ItensLicitacao
