#pragma once
// The participants query of PARTLIC, which the years share but for their
// selection and a few columns, and the values of its record 10, whose fields
// each year lists in its own table.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace ParticipantesLicitacao {

// A column beyond the common ones: its SQL and its name.
using TColuna = std::pair<QString, QString>;
// The suppliers that took part in the sessions of :EMPRESA's processes
// (PROLICS PS, CADLIC_SESSAO CS, CADLIC CL, MODLICANO MA, MODLIC ML,
// DESFOR DF), never of a dispensation or an unenforceability, with the
// year's `condicao` (SQL after AND) and `extras`; grouped rather than
// DISTINCT so that a participant of several sessions is one row while the
// order still reaches its first session and supplier. A blank year is no
// year (its conversion would end the run).
QString SQL(const QString& condicao, const std::vector<TColuna>& extras = {});

// Record 10 of the participant of a row of SQL (NOMEESTRANGEIRO where the
// year selects it), under the body and unit of its process.
struct TValores {
    QString registro, orgao, unidade, unidadeConsorcio, exercicio, processo, tipoDocumento, documento, nomeEstrangeiro;
};
TValores Valores(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r);

} // namespace ParticipantesLicitacao
