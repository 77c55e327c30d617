#pragma once
// What the trial-balance tests of every year read back: the balance rows of
// SICOM_MG_SALDOS and the run's log rows, as text to compare with tables of
// cases.
#include "generators/common/TModuloGerador.h"

#include <QString>
#include <QStringList>
#include <functional>

class TestInstalacao;

namespace SaldosBalancete {

// Account | type | key | opening | debits | credits | final ("-" for an
// opening never set), of one month of one entity and exercise, in the
// order of account, type and key.
QStringList Linhas(int empresa, int mes, int exercicio);

// Status | caption | description | advice of the module's log rows.
QStringList Log(TModuloGerador& dm);

// Every current-account type's detail query, as the year's chart rules give
// its column lists, runs on the suite's tables, in January and with the
// previous months' union: an account of the type (1119tt000, with zero
// balances in both months) gets its account row. `reconstroi` rebuilds the
// month given.
void Confere_Consultas_Dos_Tipos(TestInstalacao& inst, int exercicio,
                                 const std::function<void(const char* mes)>& reconstroi);

} // namespace SaldosBalancete
