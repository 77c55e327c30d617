#include "controls/TEvCheckCPF.h"

#include <algorithm>

TEvCheckCPF::TEvCheckCPF(QObject* parent) : QObject(parent) {}

bool TEvCheckCPF::IsValid(const QString& CPF)
{
    int d[11];
    int n = 0;
    for (QChar c : CPF) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (n < 11)
                d[n] = u - u'0';
            ++n;
        } else if (u != u' ' && u != u'-' && u != u'.' && u != u'/' && u != u'_') {
            return false;
        }
    }
    if (n == 0)
        return true;
    if (n != 11)
        return false;
    if (std::all_of(d + 1, d + 11, [&](int x) { return x == d[0]; }))
        return false;

    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += (i + 1) * d[i];
    const int dv1 = (soma % 11) % 10;
    soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += (i + 1) * d[i + 1];
    soma += 9 * dv1;
    const int dv2 = (soma % 11) % 10;
    return dv1 == d[9] && dv2 == d[10];
}

void TEvCheckCPF::setCPF(const QString& cpf)
{
    if (cpf == m_cpf)
        return;
    m_cpf = cpf;
    m_valid = IsValid(m_cpf);
}

void TEvCheckCPF::setValid(bool)
{
    m_valid = IsValid(m_cpf);
}
