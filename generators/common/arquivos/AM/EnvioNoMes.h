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
};

// The listed codes (blank ones ignored) that were never sent and whose
// registration month comes after the run's get the period's first day as
// their send date, all in one transaction.
void Trazer_Para_O_Mes(TModuloGerador& dm, const QStringList& codigos, const TCadastro& cadastro);
// Every listed code (blank ones ignored) never sent, whatever its
// registration month, gets the period's first day as its send date.
void Marcar_Nunca_Enviados(TModuloGerador& dm, const QStringList& codigos, const TCadastro& cadastro);

// The period's first and last day as :INICIO and :FIM.
TModuloGerador::TValores Valores_Periodo(const TModuloGerador& dm);

} // namespace EnvioNoMes
