#pragma once
// The steps of the bank-accounts file (CTB) that the layouts of
// three-character sources take alike (each year's writer walks its balances
// and movements its own way between them): the accounts opened in the month
// with their investment kind and, for an entity of type 8, the account's
// code as the investment's sequence (10), the Fundeb sources left out
// without balance, and record 50 of the accounts closed in the month.
#include "generators/common/arquivos/AM/CTB/ContasBancarias.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ContasBancarias {

// The Fundeb sources (148 to 152, 248 to 252), left out when they hold
// nothing.
bool Fonte_Fundeb_Tres(const QString& fonte);
// The accounts opened in the month at their registered agency, read and
// checked before any line is written: CodCtb, Banco, Agencia, AgenciaDV,
// ContaBancaria, ContaBancariaDV, TipoConta, TipoAplicacao, nroSeqAplicacao,
// DescContaBancaria, ContaConvenio, NroConvenio, DtAssinaturaConvenio.
std::vector<QStringList> Contas_Abertas_Tres(TModuloGerador& dm, const Periodo& p);
void Registro10_Tres(TModuloGerador& dm, const QStringList& f);
// Record 50 of each account closed in the month ("E"); each line counted.
void Gravar_Encerradas_Tres(TModuloGerador& dm, const Periodo& p);

} // namespace ContasBancarias
