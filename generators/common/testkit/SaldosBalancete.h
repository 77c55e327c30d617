#pragma once
// What the trial-balance tests of every year read back: the balance rows of
// SICOM_MG_SALDOS and the run's log rows, as text to compare with tables of
// cases.
#include "generators/common/modulo/TModuloGerador.h"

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

// A February whose January has no stored balances of the entity (an
// account of type 15, 111190100, of its own with January's opening entry):
// rebuilt without the update from January, its detail opens with nothing
// while its account opens with the chart's balance, as the rebuild does, and
// the one warning tells the user to update; with the update, or with January
// stored, nothing is logged and the detail adds up to its account.
// `reconstroi(mes, desdeJaneiro)` rebuilds the month with a fresh log and
// gives its rows (Log).
void Confere_Mes_Sem_Saldos_Anteriores(TestInstalacao& inst, int exercicio,
                                       const std::function<QStringList(const char* mes, bool desdeJaneiro)>& reconstroi);

} // namespace SaldosBalancete
