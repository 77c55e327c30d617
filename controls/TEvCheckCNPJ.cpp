#include "controls/TEvCheckCNPJ.h"

#include "platform/base/Exception.h"

#include <QRegularExpression>

namespace TEvCheckCNPJ_ {

QString Limpa(const QString& s)
{
    static const QRegularExpression separadores(QStringLiteral("[./-]"));
    return s.trimmed().remove(separadores);
}

bool SoZeros(const QString& s)
{
    static const QRegularExpression zeros(QStringLiteral("^[0]+$"));
    return zeros.match(s).hasMatch();
}

// Weights aligned to the end of the text: the last character gets 2.
int DigitoVerificador(const QString& s)
{
    static constexpr int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    constexpr qsizetype n = sizeof(pesos) / sizeof(pesos[0]);
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        soma += (s.at(i).unicode() - 48) * pesos[n - s.size() + i];
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace TEvCheckCNPJ_

TEvCheckCNPJ::TEvCheckCNPJ(QObject* parent) : QObject(parent) {}

QString TEvCheckCNPJ::CalculaDV(const QString& BaseCNPJ)
{
    static const QRegularExpression base(QStringLiteral("^[A-Z0-9]{12}$"));
    const QString limpo = TEvCheckCNPJ_::Limpa(BaseCNPJ);
    if (BaseCNPJ.isEmpty() || !base.match(limpo).hasMatch() || TEvCheckCNPJ_::SoZeros(limpo))
        throw Exception(QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(BaseCNPJ));
    const int dv1 = TEvCheckCNPJ_::DigitoVerificador(limpo);
    const int dv2 = TEvCheckCNPJ_::DigitoVerificador(limpo + QString::number(dv1));
    return QString::number(dv1) + QString::number(dv2);
}

bool TEvCheckCNPJ::IsValid(const QString& CNPJ)
{
    static const QRegularExpression completo(QStringLiteral("^[A-Z0-9]{12}[0-9]{2}$"));
    if (CNPJ.isEmpty())
        return false;
    const QString limpo = TEvCheckCNPJ_::Limpa(CNPJ);
    if (!completo.match(limpo).hasMatch() || TEvCheckCNPJ_::SoZeros(limpo))
        return false;
    try {
        return limpo.mid(12, 2) == CalculaDV(limpo.left(12));
    } catch (const Exception&) {
        // A base of zeros only has no check digits to compare.
        return false;
    }
}

void TEvCheckCNPJ::setCNPJ(const QString& cnpj)
{
    if (cnpj == m_cnpj)
        return;
    m_cnpj = cnpj;
    m_valid = IsValid(m_cnpj);
}

void TEvCheckCNPJ::setValid(bool)
{
    m_valid = IsValid(m_cnpj);
}
