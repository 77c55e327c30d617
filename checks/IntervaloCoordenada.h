#pragma once
// A coordinate of a works against the range of the client's municipality,
// on the registration rule checks the session keeps.
#include <QString>
#include <memory>
#include <optional>

namespace IntervaloCoordenada {

// The range text when `valor` lies outside the range of the municipality of
// IBGE code `ibge`, none inside it (or without the session's checks). The
// checks' connections stay open in `mantidas` from the first test on.
std::optional<QString> Fora(const QString& ibge, const QString& valor, bool latitude,
                            std::shared_ptr<void>& mantidas);

} // namespace IntervaloCoordenada
