#pragma once
// The budget-alteration decrees' file (AOC) as the layout years write it
// alike but for a few rules of their own, which each year's writer hands
// over: its decrees, how a law's number is read and when record 12 says
// the kind of alteration. Each year passes the table of record 10's fields, as its
// layout lists them.
#include "generators/common/formato/TCampo.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>
#include <vector>

class TModuloGerador;

namespace AlteracoesOrcamentarias {

// CdsAux's current row, a decree, and its number.
struct TValoresDecreto {
    TModuloGerador& dm;
    QString decreto;
};

// Record 10.
namespace Campos10 {
QString tipo(const TValoresDecreto& v);
QString orgao(const TValoresDecreto& v);
QString numero(const TValoresDecreto& v);
QString data(const TValoresDecreto& v);
QString dataPublicacao(const TValoresDecreto& v);
QString localPublicacao(const TValoresDecreto& v);
} // namespace Campos10

// The table described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TTabelaCampos<TValoresDecreto>& registro10);
// Record 10 of the layouts that send the decree's publication, its date
// and medium after the decree's date, and of those that do not.
const TTabelaCampos<TValoresDecreto>& Registro10_Com_Publicacao();
const TTabelaCampos<TValoresDecreto>& Registro10_Sem_Publicacao();

// The check of the years that write the decree's publication: its date and
// medium, each logged when missing.
void Verificar_Publicacao(const TValoresDecreto& v);

// Whether record 12 writes the kind of alteration for the originating law's
// kind (trimmed; empty when no law was found).
using TTipoAlteracao = std::function<bool(const QString& tipoLei)>;

// Record 12's line for the law of CdsAux2's current row, without its check.
void Linha_Registro12(TModuloGerador& dm, const QString& decreto, const TTipoAlteracao& comTipo);

// A year's own record 12: for each law of CdsAux2 of a decree of type
// `tipoDecreto`, its check and its line.
using TRegistro12 = std::function<void(TModuloGerador& dm, const QString& decreto, const QString& tipoDecreto)>;

struct TRegras {
    // The year's own SQL condition on the decree c that the file's decrees
    // meet besides being of kind 'D' with an alteration adding to an account
    // in the month; empty: none.
    TSqlAno decretos;
    // The year's own SQL expression over the law a of a law's number as the
    // decree's law number is compared with it; empty: Numero_Lei_Ou_Zero.
    TSqlAno numeroLei;
    TTipoAlteracao comTipo;
    TTabelaCampos<TValoresDecreto> registro10{};
    // The year's own check of a decree before its record 10.
    std::function<void(const TValoresDecreto&)> verificacao10{};
    // The incorporated entities are checked when there is a decree.
    bool incorporadas = true;
    // The year's own record 12, for every decree. Without it the layouts'
    // own: no record 12 for the types that open no credit by a law, the
    // decree named in the missing kind's check.
    TRegistro12 registro12{};
    // The year's own kinds of law (an SQL list of constants) its decree's
    // law is found among; empty: kTiposLei.
    TSqlAno tiposLei;
    // The decree's law is found among the laws with a number (AUTORCAM.lei
    // not null) only; off, a law without one is law 0.
    bool leiComNumero = false;
};

// The kinds of law a decree's law is found among, as the layouts list them.
extern const char* const kTiposLei;

// A law's number as its text's digits, 0 when it has none: an SQL
// expression over the law a, where TRegras::numeroLei is empty.
QString Numero_Lei_Ou_Zero();
// A law's number as its text's digits, none when it has none (so that a
// "S/N" is no decree's law 0): an SQL expression over the law a.
QString Numero_Lei_Dos_Digitos();
// The kind of alteration written for a LAO law and for no law found.
bool Tipo_Para_LAO_Ou_Sem_Lei(const QString& tipoLei);

// The rules `regras` binds, for the rule ledger; each query part with the
// statement it stands in.
std::vector<TRegraLida> Regras(const TRegras& regras);

// The file: its records for the city hall (Gravar_Decretos below), none for
// another entity, and "99;" when there are none; opened by the running
// writer's title and closed here.
void Gravar_Arquivo(TModuloGerador& dm, const TRegras& regras);

// The city hall's records: the duplicate-link check, the month's decrees
// (CdsAux) and their details (CdsAux1 to CdsAux5), the incorporated
// entities' check when there is a decree, then each decree with its records
// 10 to 15, counted in Contador. The details are closed after.
void Gravar_Decretos(TModuloGerador& dm, const TRegras& regras);

} // namespace AlteracoesOrcamentarias
