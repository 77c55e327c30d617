/*
 * Removes the dots from a revenue code and cuts it to the length that a table gives for the state
 * and the period of the exercise. The result is the key with which TPCASP::RetornaReceita
 * searches.
 */
#include "pcasp/TCodre.h"

#include "pcasp/TPCASP.h"
#include "platform/text/Regional.h"

#include <map>

namespace TCodre_ {

// Characters of a revenue code: before 2018, 2018, 2019 and 2020, from 2021.
struct TTamanhos {
    int antes2018, em2018, em2019e2020, desde2021;
};

const std::map<QString, TTamanhos>& tamanhos()
{
    static const std::map<QString, TTamanhos> t = {
        {QStringLiteral("AC"), {8, 10, 10, 10}},  {QStringLiteral("AL"), {16, 14, 14, 14}},
        {QStringLiteral("BA"), {8, 12, 12, 12}},  {QStringLiteral("CE"), {8, 10, 10, 10}},
        {QStringLiteral("MA"), {8, 8, 8, 10}},    {QStringLiteral("MS"), {8, 8, 8, 12}},
        {QStringLiteral("MT"), {10, 14, 14, 14}}, {QStringLiteral("PA"), {10, 10, 10, 10}},
        {QStringLiteral("PR"), {12, 14, 14, 14}}, {QStringLiteral("RJ"), {8, 8, 10, 10}},
        {QStringLiteral("RN"), {8, 10, 10, 10}},  {QStringLiteral("RO"), {14, 14, 14, 14}},
        {QStringLiteral("RS"), {14, 14, 14, 14}}, {QStringLiteral("SP"), {8, 8, 10, 10}},
        {QStringLiteral("TO"), {16, 16, 16, 16}},
    };
    return t;
}

} // namespace TCodre_

int TCodre::Tamanho(int Uf, int Exercicio)
{
    const QString uf = Uf >= 0 && Uf < TPCASP::Estados().size() ? TPCASP::Estados().at(Uf) : QString();
    const auto it = TCodre_::tamanhos().find(uf);
    // States without an entry, and positions outside the list, use 8 characters in all periods.
    const TCodre_::TTamanhos t = it == TCodre_::tamanhos().end() ? TCodre_::TTamanhos{8, 8, 8, 8} : it->second;
    if (Exercicio >= 2021)
        return t.desde2021;
    if (Exercicio >= 2019)
        return t.em2019e2020;
    if (Exercicio == 2018)
        return t.em2018;
    return t.antes2018;
}

QString TCodre::ToString(int Uf, const QString& Exercicio) const
{
    QString codigo = Codre;
    codigo.remove(QLatin1Char('.'));
    // The cut only shortens: a code with fewer characters stays as it is. For SP,
    // "1.1.1.8.01.1.1.00" gives "1118011100" in 2019 (10 characters) but "11180111" in 2018 (8).
    return codigo.left(Tamanho(Uf, Regional::StrToInt(Exercicio)));
}
