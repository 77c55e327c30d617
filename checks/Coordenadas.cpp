// Whether a work's coordinate lies inside its municipality's range, and that
// range as a text for the generators' error rows.
#include "checks/RegrasCoordenadas.h"
#include "checks/TVerificacoesCadastro.h"

#include "core/FuncoesMensagens.h"
#include "platform/base/Exception.h"

#include <optional>

namespace Coordenadas_ {

// Both statements give their columns the same aliases, MINIMA and MAXIMA, so one reading loop
// serves latitude and longitude.
const QString kSqlLatitude = QStringLiteral(
    "SELECT LATITUDE_MINIMA AS MINIMA, LATITUDE_MAXIMA AS MAXIMA FROM TABMUNICIPIO WHERE CODIGO = :CODIGO");
const QString kSqlLongitude = QStringLiteral(
    "SELECT LONGITUDE_MINIMA AS MINIMA, LONGITUDE_MAXIMA AS MAXIMA FROM TABMUNICIPIO WHERE CODIGO = :CODIGO");

// Keeps a missing limit apart from 0, which is a real coordinate; the rules receive the absence as
// such and decide on it.
std::optional<double> Limite(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

} // namespace Coordenadas_

// Returns one pair of limits per row found, and an empty vector for an unknown code. While
// m_mantidas is above zero the answer is remembered, empty ones included, so a changed table row
// is not noticed for an entry already kept.
std::vector<TVerificacoesCadastro::TLimitesCoordenada> TVerificacoesCadastro::LimitesCoordenada(const QString& codigo,
                                                                                           bool latitude)
{
    // The axis is part of the key, because the same municipality has separate limits for latitude
    // and longitude.
    const auto chave = std::make_pair(codigo, latitude);
    const auto lembrado = m_limitesMantidos.find(chave);
    if (lembrado != m_limitesMantidos.end())
        return lembrado->second;
    // The shared query is closed before its connection and text are replaced, so a result left by
    // an earlier use does not get in the way.
    Qrx.Close();
    Qrx.setConnection(&Conexao);
    Qrx.setSQL(latitude ? Coordenadas_::kSqlLatitude : Coordenadas_::kSqlLongitude);
    Qrx.ParamByName(QStringLiteral("CODIGO")).setValue(Variant(codigo));
    Qrx.Open();
    std::vector<TLimitesCoordenada> limites;
    for (; !Qrx.Eof(); Qrx.Next())
        limites.push_back({Coordenadas_::Limite(Qrx.FieldByName(QStringLiteral("MINIMA"))),
                           Coordenadas_::Limite(Qrx.FieldByName(QStringLiteral("MAXIMA")))});
    // Only a kept scope remembers: a single check reads again each time.
    if (m_mantidas > 0)
        m_limitesMantidos[chave] = limites;
    return limites;
}

// Describes only the first row of limits, whereas the check below accepts a match in any row. A
// blank or unknown code gives an empty text, as does a failure, which is also shown in a message.
QString TVerificacoesCadastro::IntervaloCoordenada(const QString& CodCidade_IBGE, bool latitude)
{
    const QString codigo = CodCidade_IBGE.trimmed();
    if (codigo.isEmpty())
        return QString();
    FechaAoFim encerra(*this);
    QString r;
    try {
        const auto limites = LimitesCoordenada(codigo, latitude);
        if (!limites.empty())
            r = RegrasCoordenadas::TextoIntervalo(Contexto(),
                                                  latitude ? QStringLiteral("Latitude") : QStringLiteral("Longitude"),
                                                  limites.front().minima, limites.front().maxima);
    } catch (const Exception& e) {
        Mensagem_OK((latitude ? QStringLiteral("Erro ao buscar intervalo de latitude! ")
                              : QStringLiteral("Erro ao buscar intervalo de longitude! "))
                        + Quebra_Linha() + e.Message(),
                    mtError);
        r.clear();
    }
    return r;
}

// With a blank code or coordinate there is nothing to compare, so the answer is true. A
// municipality without rows gives false, since no range can contain the value.
bool TVerificacoesCadastro::CoordenadaPermitida(const QString& CodCidade_IBGE, const QString& coordenada, bool latitude)
{
    const QString codigo = CodCidade_IBGE.trimmed();
    const QString texto = coordenada.trimmed();
    if (codigo.isEmpty() || texto.isEmpty())
        return true;
    FechaAoFim encerra(*this);
    // A kept scope answers a coordinate it has checked again as it did:
    // a works file checks the same few on every line.
    const bool manter = m_mantidas > 0;
    // The range test depends on the context, which carries the state, so answers kept under
    // another state are discarded before any lookup.
    if (manter && m_ufCoordenadasMantidas != UF) {
        m_coordenadasMantidas.clear();
        m_ufCoordenadasMantidas = UF;
    }
    // Built from the trimmed texts: " -23.5" and "-23.5" share an entry, while "-23.50" gets its
    // own.
    const TCoordenadaMantida chave{codigo, texto, latitude};
    if (manter) {
        const auto lembrada = m_coordenadasMantidas.find(chave);
        if (lembrada != m_coordenadasMantidas.end())
            return lembrada->second;
    }
    try {
        const double valor = RegrasCoordenadas::LeCoordenada(texto);
        bool dentro = false;
        // One matching row is enough, so the search stops there.
        for (const TLimitesCoordenada& l : LimitesCoordenada(codigo, latitude))
            if (RegrasCoordenadas::Dentro(Contexto(), valor, l.minima, l.maxima)) {
                dentro = true;
                break;
            }
        // Reached only when the check ran to its end. A failed one is not remembered, so the same
        // coordinate is tried again and its message shown again.
        if (manter)
            m_coordenadasMantidas.emplace(chave, dentro);
        return dentro;
    } catch (const Exception& e) {
        // A test that failed is reported as failed, for the longitude too:
        // a coordinate nobody could check must not pass as inside.
        Mensagem_OK((latitude ? QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! ")
                              : QStringLiteral("Erro ao verificar se a longitude esta dentro do intervalo permitido! "))
                        + Quebra_Linha() + e.Message(),
                    mtError);
        return false;
    }
}

// The four public entries differ only in the flag they pass: true selects latitude, false
// longitude.
QString TVerificacoesCadastro::GetIntervaloLatitude(const QString& CodCidade_IBGE)
{
    return IntervaloCoordenada(CodCidade_IBGE, true);
}

QString TVerificacoesCadastro::GetIntervaloLongitude(const QString& CodCidade_IBGE)
{
    return IntervaloCoordenada(CodCidade_IBGE, false);
}

bool TVerificacoesCadastro::LatitudePermitida(const QString& CodCidade_IBGE, const QString& Latitude)
{
    return CoordenadaPermitida(CodCidade_IBGE, Latitude, true);
}

bool TVerificacoesCadastro::LongitudePermitida(const QString& CodCidade_IBGE, const QString& Longitude)
{
    return CoordenadaPermitida(CodCidade_IBGE, Longitude, false);
}
