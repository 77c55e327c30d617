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
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"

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
// text and its date: the condition of the join where TAno::leiDoDecreto is
// empty.
QString Lei_Pelo_Numero_E_Data();

// Record 10 of the decree `numero`, the current row of CdsAux: its line
// alone, and the layouts' record, which asks for the decree's PDF first.
void Linha_Registro10(TModuloGerador& dm, const QString& numero);
void Registro10_Com_PDF(TModuloGerador& dm, const QString& numero);

// The origin of an alteration's resources, an SQL CASE over the decree c,
// the account dd and the alteration ds: of a credit added (records 13 and
// 14) or reduced (15), tested in the court's order.
QString Origem_Recursos(bool acrescimo);
// The same where a reopened credit's decree (types 06 and 07) has no
// origin of its own (98) and the types 14 and 15 have one; a credit reduced
// takes its kind of resource as well (98 also for type 14), from an account
// with an allocation, or with none when it is no extraordinary credit.
QString Origem_Recursos_Reabertos_98(bool acrescimo);

// Record 12's check of the law's kind and its line for the law of CdsAux2's
// current row, the kind of alteration `tipoAlteracao` as given.
void Verificar_Tipo_Lei(TModuloGerador& dm);
void Linha_Registro12(TModuloGerador& dm, const QString& numero, const QString& tipoAlteracao);
// The layouts' record 12: only a LAO law says the kind of alteration.
void Registro12_Tipo_Para_LAO(TModuloGerador& dm, const QString& numero);

struct TAno {
    const TTabelaCampos<TValores>* registro11 = &Registro11();
    const TTabelaCampos<TValores>* registro14 = &Registro14();
    // The year's own SQL condition of the join of the law a of the decree c;
    // empty: Lei_Pelo_Numero_E_Data.
    TSqlAno leiDoDecreto;
    // The year's record 10, where its checks are its own.
    void (*registro10)(TModuloGerador& dm, const QString& numero) = &Registro10_Com_PDF;
    // The register kinds of decree whose alterations the decrees' records
    // (10 to 12) report: an SQL condition on the decree c; empty, every
    // decree register.
    QString decretos = QStringLiteral("c.decretotipo = 'D'");
    // The year's origin of the resources, where its rule is its own.
    QString (*origem)(bool acrescimo) = &Origem_Recursos;
    // The year's record 12, where it is its own.
    void (*registro12)(TModuloGerador& dm, const QString& numero) = &Registro12_Tipo_Para_LAO;
    // The year's own records below a record 13, where they are its own: the
    // statement of their rows (into CdsAux4, on :MES and :ANO, each row of a
    // DECRETONUM and an ORIGEM) and the record of a row, counted. Without
    // them the credits added (14), each followed by the credits reduced (15)
    // of its origin code.
    QString (*sqlCreditos)(const TModuloGerador& dm, const TAno& ano) = nullptr;
    void (*registroCredito)(TModuloGerador& dm, const QString& numero, const QString& origem) = nullptr;
};

// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TAno& ano);

// The rules `ano` binds, for the rule ledger; the law's join with the
// statement it stands in.
std::vector<TRegraLida> Regras(const TAno& ano);

// The file: the city hall's decrees with their records, none for another
// entity, "99;" when there are none; opened by the running writer's title
// and closed here.
void Gravar_Arquivo(TModuloGerador& dm, const TAno& ano);

} // namespace AOCFonteTresDigitos
