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

// A row of Linhas: account | type | key | the amounts ("opening | debits |
// credits | final"); an account's own row (type 00, key account;fund;).
QString Linha(const char* conta, const char* tipo, const QString& detalhe, const char* valores);
QString Conta(const char* conta, const char* valores);

// The allocation 522110101's keys of type 11 on the unit 01005 and on the
// unit TABUNIDADE lacks ("0"), body 02.
extern const char* const kUnidade01005;
extern const char* const kUnidadeZero;

// The accounts that the trial-balance tests of the layouts of types 11 to
// 28 add to the exercise `exercicio`: a budget account of type 11
// (522110101) moving in January on the unit 020105 (no court code: 01005)
// and on the unit 990101, which TABUNIDADE lacks, in March on 020105, with
// December's stored finals, its closing months 13 and 14 and December's
// closing entries; a type-16 liability (218910000) moving in January with
// attribute "P" and no source, only carried in March; another one
// (218920000) whose only movement, in March, has neither attribute nor
// source and no amount; March's movement of 111110100.
QStringList Contas_Do_Ano(int exercicio);
// Their rows (Linhas) and those of the exercise's fixture, worked out by
// hand: March rebuilt from January, the closing month.
QStringList Marco_Das_Contas_Do_Ano();
QStringList Encerramento_Das_Contas_Do_Ano();

// GAVRO_RESTOS.XML with one earlier commitment: the suite's number 12 of
// `exercicioEmpenho`, units 02003 and 02001, the court's number 12.
QString Documento_Restos(int exercicioEmpenho);

} // namespace SaldosBalancete
