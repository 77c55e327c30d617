#pragma once
// ABERLIC of the years that send the processes that came by adhesion too,
// none brought by its rectification, with the body and unit from the
// exercise of ratification however far back: the walk of the month's
// processes and their records over the datasets the year opened.
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QStringList>
#include <vector>

namespace AberturaComAdesoes {
// The batches (CdsAux1), items (CdsAux2), items per batch (CdsAux3) and
// quotes (CdsAux4) of the processes of the entity under `periodo` (SQL
// over CADLIC CL, on the values of Valores_Licitacoes_Mes).
void Abrir_Detalhes(TModuloGerador& dm, const QString& periodo);
// The records of the processes of CdsAux into the open file, with their
// details and resources (CdsAux6); the products of records 12 to 14 go into
// `itens`; "99;" without any process.
void Escrever(TModuloGerador& dm, QStringList& itens);
// Records 10 to 16.
std::vector<TTabelaRegistro> Tabelas();
} // namespace AberturaComAdesoes
