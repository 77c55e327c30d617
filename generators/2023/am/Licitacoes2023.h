#pragma once
// What the 2023 procurement files of the monthly package share: the
// processes the month brings, the modalities by the process's own modality
// text and the body and unit of a process by its year of ratification.
// Unlike 2024: the modality is the text CADLIC.LICIT, not the modality
// tables.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace Licitacoes_2023_ {

// SQL over CADLIC `alias`: ratified, no adhesion, and ratified in :MES of
// the client's exercise, sent to the court or rectified from :INICIO to
// :FIM.
QString Mes(const QString& alias = QStringLiteral("CL"));
// The bound values of Mes and of :EMPRESA.
TModuloGerador::TValores Valores(const TModuloGerador& dm);
// SQL over CADLIC `alias`: the competitive modalities by the start of the
// modality text, never a dispensation.
QString Modalidades(const QString& alias = QStringLiteral("CL"));
// The process's own body and unit, else the entity's of the year of
// ratification `exercicio` (an earlier exercise's database, this year's
// module); without a year, or with none found, empty.
TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, const QString& orgao,
                                               const QString& unidade, const QString& exercicio);

} // namespace Licitacoes_2023_
