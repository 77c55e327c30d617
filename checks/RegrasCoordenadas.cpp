#include "checks/RegrasCoordenadas.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QLocale>
#include <cmath>

namespace RegrasCoordenadas {

double LeCoordenada(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || std::isnan(v) || std::isinf(v))
        throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(t));
    return v;
}

TIntervalo Intervalo(const TContextoRegras& c, double minimaGravada, double maximaGravada)
{
    if (c.UF == QLatin1String("MG"))
        return {-maximaGravada, -minimaGravada};
    return {minimaGravada, maximaGravada};
}

bool Dentro(const TContextoRegras& c, double coordenada, std::optional<double> minimaGravada,
            std::optional<double> maximaGravada)
{
    if (!minimaGravada || !maximaGravada)
        return false;
    const TIntervalo i = Intervalo(c, *minimaGravada, *maximaGravada);
    return coordenada >= i.minimo && coordenada <= i.maximo;
}

QString TextoIntervalo(const TContextoRegras& c, const QString& rotulo, std::optional<double> minimaGravada,
                       std::optional<double> maximaGravada)
{
    auto texto = [](const std::optional<double>& v, double sinal) {
        return v ? Regional::FloatToStr(*v * sinal) : QString();
    };
    const bool mg = c.UF == QLatin1String("MG");
    const QString inferior = mg ? texto(maximaGravada, -1) : texto(minimaGravada, 1);
    const QString superior = mg ? texto(minimaGravada, -1) : texto(maximaGravada, 1);
    return rotulo + QStringLiteral(" entre: ") + inferior + QStringLiteral(" e ") + superior;
}

} // namespace RegrasCoordenadas
