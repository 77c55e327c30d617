#pragma once
// The persons and products the month's files cite but whose registration
// lies in a later month: the persons and items files send them in this month.
#include "generators/common/modulo/TModuloGerador.h"

#include <QStringList>

namespace EnvioNoMes {

// A register whose rows the court receives once: its table, key column,
// registration date and send date; `chaveNumerica` binds the key as a number.
struct TCadastro {
    const char* tabela;
    const char* chave;
    const char* cadastro;
    const char* envio;
    bool chaveNumerica;
    // The send date keeps its time of day (a TIMESTAMP, else a DATE).
    bool envioComHora = false;
};

// The listed codes (blank ones ignored) that were never sent and whose
// registration month comes after the run's get the period's first day as
// their send date, all in one transaction of their own, and are kept in
// memory (Guardar_Envios); a run of the log alone only keeps them.
void Trazer_Para_O_Mes(TModuloGerador& dm, const QStringList& codigos, const TCadastro& cadastro);
// Every listed code (blank ones ignored) never sent, whatever its
// registration month, gets the period's first day as its send date; alike
// in memory in a run of the log alone.
void Marcar_Nunca_Enviados(TModuloGerador& dm, const QStringList& codigos, const TCadastro& cadastro);

// The codes of the register that the run stamps as sent on the period's
// first day, added to those kept so far: a run of the log alone writes
// nothing to the base, and a real run stamps them outside its reading's
// view; its later selections read them from memory (Com_Envios).
void Guardar_Envios(TModuloGerador& dm, const TCadastro& cadastro, const QStringList& codigos);
// The selection `sql` over the register's rows as `alias`, reading the
// send date of each code kept by Guardar_Envios as the stamp would have
// left it: the period's first day (bound in `valores`, as the codes are).
// Unchanged when none is kept.
QString Com_Envios(const TModuloGerador& dm, const QString& sql, const QString& alias, const TCadastro& cadastro,
                   TModuloGerador::TValores& valores);

// The period's first and last day as :INICIO and :FIM.
TModuloGerador::TValores Valores_Periodo(const TModuloGerador& dm);

} // namespace EnvioNoMes
