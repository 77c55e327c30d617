#include "checks/RegrasCoordenadas.h"

#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace RegrasCoordenadas_ {

// A plain decimal ("-19.50000"), as the registers keep coordinates, read
// without the locale's parser, which costs about a microsecond: the
// procurement files read two coordinates for every line. Both conversions
// round correctly, so they give the same double; anything else (a sign,
// an exponent, a value out of range) is left to the locale's.
std::optional<double> decimalSimples(const QString& t)
{
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    char bytes[64];
    bool digito = false, ponto = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            digito = true;
        else if (c == u'.' && !ponto)
            ponto = true;
        else if (!(c == u'-' && i == 0))
            return std::nullopt;
        bytes[i] = char(c);
    }
    if (!digito)
        return std::nullopt;
    double v = 0;
    const auto [fim, erro] = std::from_chars(bytes, bytes + t.size(), v, std::chars_format::fixed);
    if (erro != std::errc() || fim != bytes + t.size())
        return std::nullopt;
    return v;
}

} // namespace RegrasCoordenadas_

namespace RegrasCoordenadas {

double LeCoordenada(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (const std::optional<double> v = RegrasCoordenadas_::decimalSimples(t))
        return *v;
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
