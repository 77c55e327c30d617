#pragma once
// The budget-alteration decrees' file (AOC) of the layouts whose sources
// have three characters: the month's decrees (10) with their types (11),
// the laws behind them (12), the origins of their resources (13) and the
// credits added (14) and reduced (15), the city hall's only. A reopened
// credit's origin is the surplus in record 13 as in its credits added, so
// that they are listed under it. Each year passes the tables of records 11
// and 14, as its layout lists them (a field's check goes with it: the
// justification's, the credit operation's contract), and how the decree's
// law is found.
#include "generators/common/motor/TCampo.h"

#include <QString>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace AOCFonteTresDigitos {

// A row of one of the file's datasets, of the decree `decreto` and, for the
// credits, of the origin `origem`.
struct TValores {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString decreto;
    QString origem;
};

// The tables of the layouts that send the justification and the credit
// operation's contract.
const TTabelaCampos<TValores>& Registro11();
const TTabelaCampos<TValores>& Registro14();

// Whether `tabela` has the field `nome`; `tabela` without it.
bool Tem_Campo(const TTabelaCampos<TValores>& tabela, const char* nome);
using ::Sem_Campo;

// The tables of the layouts that send neither.
const TTabelaCampos<TValores>& Registro11_Sem_Justificativa();
const TTabelaCampos<TValores>& Registro14_Sem_Contrato();

// The law a of the decree c registered under the decree's law number as
// text and its date.
QString Lei_Pelo_Numero_E_Data();

// Record 10 of the decree `numero`, the current row of CdsAux: its line
// alone, and the layouts' record, which asks for the decree's PDF first.
void Linha_Registro10(TModuloGerador& dm, const QString& numero);
void Registro10_Com_PDF(TModuloGerador& dm, const QString& numero);

// The origin of an alteration's resources, an SQL CASE over the decree c,
// the account dd and the alteration ds: of a credit added (records 13 and
// 14) or reduced (15), tested in the court's order.
QString Origem_Recursos(bool acrescimo);

struct TAno {
    const TTabelaCampos<TValores>* registro11 = &Registro11();
    const TTabelaCampos<TValores>* registro14 = &Registro14();
    // The law a of the decree c: the SQL condition of the join.
    QString leiDoDecreto;
    // The year's record 10, where its checks are its own.
    void (*registro10)(TModuloGerador& dm, const QString& numero) = &Registro10_Com_PDF;
    // The register kinds of decree whose alterations the decrees' records
    // (10 to 12) report: an SQL condition on the decree c; empty, every
    // decree register.
    QString decretos = QStringLiteral("c.decretotipo = 'D'");
    // The year's origin of the resources, where its rule is its own.
    QString (*origem)(bool acrescimo) = &Origem_Recursos;
};

// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TAno& ano);

// The file: the city hall's decrees with their records, none for another
// entity, "99;" when there are none; opened by the running writer's title
// and closed here.
void Gravar_Arquivo(TModuloGerador& dm, const TAno& ano);

} // namespace AOCFonteTresDigitos
