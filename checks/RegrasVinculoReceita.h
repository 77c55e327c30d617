#pragma once
// The parts of the revenue-source link that read no table: the MG
// translations of a link group into the use indicator and the group of a
// source composition (exercises up to 2022), the entity-specific test, the
// revenue prefix looked up per state, the columns the link table may be
// asked for, and what is made of the sources found.
#include "checks/ContextoRegras.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace RegrasVinculoReceita {

// Use indicator of a link group ("0" to "4"), or empty. The link group is
// read as handed in: a text that is no whole number (blanks around it too)
// raises EConvertError; a blank one, an exercise after 2022 or a value
// outside 0 to 93 gives empty.
QString RetornaFoniduso_SICOMMG(const TContextoRegras& Ctx, const QString& VINGRUPO);
// Two-digit group of a link group ("00" to "40"), or empty, on the same terms.
QString RetornaFongrupo_SICOMMG(const TContextoRegras& Ctx, const QString& VINGRUPO);

// The client base's tax number equals the configured one exactly (an empty
// setting names no entity) and the exercise is 2017 or earlier.
bool Verifica_EntidadeEspecial(const TContextoRegras& Ctx, const QString& CGC, const QString& CnpjConfigurado);

// The revenue-source link applies: MG before 2023 (not for the entity of
// the entity-specific test), GO before 2024.
bool UtilizaVinculoReceitaFonte(const TContextoRegras& Ctx, bool EntidadeEspecial);

// The leading digits of the revenue code by which the link table is read;
// empty for the states that keep no link (and for MG's special entity).
QString PrefixoReceita(const TContextoRegras& Ctx, const QString& Codre, bool EntidadeEspecial);

// GO's extra conditions: the (column, value) of every Filtros entry named
// exactly FRG or FRC whose value is not blank, in the list's order. Other
// states take none.
std::vector<std::pair<QString, QString>> FiltrosExtras(const TContextoRegras& Ctx, const QStringList* Filtros);

// A column list of the link table (names separated by commas), trimmed; a
// name (letter case ignored) outside CODRE, EXERCICIO, UF, FONTE_ORIGEM, FRG, FRC and
// VINGRUPO raises Exception with a Portuguese text.
QString ColunasPermitidas(const QString& Campos);

// The source matches one of the sources found (L, joined by ","): the
// trimmed source begins with the digits of a trimmed piece; an empty piece
// matches anything.
bool FonteConfere(const QString& L, const QString& Fonte);

// " AND ((COL LIKE '1500%') OR (COL LIKE '1501%')) " over the pieces of L
// that hold digits; empty when none does. CampoSQL must be one of the
// link table's columns (ColunasPermitidas); the values are digits only.
QString CondicaoFontes(const QString& CampoSQL, const QString& L);

} // namespace RegrasVinculoReceita
