#include "annexes/2021/ClassificacaoPessoal2021.h"

#include <initializer_list>

namespace ClassificacaoPessoal2021_ {

QString digitos(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

bool umDe(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (v == QLatin1String(c))
            return true;
    return false;
}

} // namespace ClassificacaoPessoal2021_

TExclusaoPessoal2021 classificaPessoal2021(const QString& catec)
{
    using namespace ClassificacaoPessoal2021_;
    using C = TExclusaoPessoal2021;
    const QString cat = digitos(catec);
    // The lists compare the whole digit string; the prefixes only six digits.
    const QString c6 = cat.left(6);
    if (umDe(cat, {"31900101", "31900301", "31900501", "31900502"}))
        return C::Inativos;
    if ((c6 == QLatin1String("319094") && cat != QLatin1String("31909402"))
        || umDe(cat, {"31919401", "31959401", "31969401"}))
        return C::Indenizacoes;
    if (umDe(cat, {"31909402", "31919402", "31959402", "31969402"}))
        return C::IncentivosDemissao;
    if (umDe(c6, {"319092", "319192", "319592", "319692"}))
        return C::ExerciciosAnteriores;
    if (umDe(c6, {"319091", "319191", "319591", "319691"}))
        return C::Sentencas;
    return C::Nenhuma;
}
