#pragma once
// The municipal coordinate rules: how a coordinate text reads, the real range
// of a municipality's stored bounds and whether a coordinate lies inside it.
// MG's municipality table keeps the bounds with their sign inverted.
#include "checks/ContextoRegras.h"

#include <QString>
#include <optional>

namespace RegrasCoordenadas {

struct TIntervalo {
    double minimo = 0;
    double maximo = 0;
};

// Trimmed, a decimal comma or point; raises EConvertError when it is no number.
double LeCoordenada(const QString& texto);
// The real range of the stored bounds: for MG -maxima to -minima.
TIntervalo Intervalo(const TContextoRegras& c, double minimaGravada, double maximaGravada);
// Inside the stored bounds, both ends included; a missing bound never holds it.
bool Dentro(const TContextoRegras& c, double coordenada, std::optional<double> minimaGravada,
            std::optional<double> maximaGravada);
// "Latitude entre: -19.6 e -19.4" (rotulo "Latitude" or "Longitude") from
// the stored bounds; a bound left empty shows as nothing.
QString TextoIntervalo(const TContextoRegras& c, const QString& rotulo, std::optional<double> minimaGravada,
                       std::optional<double> maximaGravada);

} // namespace RegrasCoordenadas
