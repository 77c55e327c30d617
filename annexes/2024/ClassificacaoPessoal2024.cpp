/*
 * Sorts a personnel spending row into one exclusion class by plain text tests. The category is
 * first reduced to its digits, and the eh... tests then compare fixed positions of that string.
 * classificaPessoal2024 runs them in class order and stops at the first that holds, so moving a
 * test changes the result of rows that meet two.
 */
#include "annexes/2024/ClassificacaoPessoal2024.h"

#include <initializer_list>

namespace ClassificacaoPessoal2024_ {

// Dots and anything else outside 0 to 9 are dropped, so 3.1.90.94.02 becomes 31909402.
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

// A source group occurs in a list when its text is found in it; an empty
// group occurs nowhere.
bool ocorre(const QString& grupo, const char* lista)
{
    return !grupo.isEmpty() && QLatin1String(lista).contains(grupo);
}

} // namespace ClassificacaoPessoal2024_

QString digitosCategoria(const QString& catec)
{
    return ClassificacaoPessoal2024_::digitos(catec);
}

bool ehInativos(const QString& d)
{
    return ClassificacaoPessoal2024_::umDe(d, {"31900101", "31900301", "31900501", "31900502"});
}

bool ehIndenizacao(const QString& d)
{
    return (d.left(6) == QLatin1String("319094") && d != QLatin1String("31909402"))
           || ClassificacaoPessoal2024_::umDe(d, {"31919401", "31959401", "31969401"});
}

bool ehExerciciosAnteriores(const QString& d)
{
    return ClassificacaoPessoal2024_::umDe(d.left(6), {"319092", "319192", "319592", "319692"});
}

bool ehSentencas(const QString& d)
{
    return ClassificacaoPessoal2024_::umDe(d.left(6), {"319091", "319191", "319591", "319691"});
}

bool ehPessoalOuTerceirizacao(const QString& d)
{
    // The element is the fifth and sixth digit: 33903401 gives 34 and passes, 33909134 gives 91
    // and does not.
    return d.left(2) == QLatin1String("31") || (d.left(2) == QLatin1String("33") && d.mid(4, 2) == QLatin1String("34"));
}

TExclusaoPessoal classificaPessoal2024(const QString& catec, const QString& fonteGrupo)
{
    namespace C = ClassificacaoPessoal2024_;
    const QString d = digitosCategoria(catec);
    const QString f = fonteGrupo.trimmed();
    // d[i..j], counted from 1.
    const auto p = [&d](int i, int j) { return d.mid(i - 1, j - i + 1); };

    if (ehInativos(d))
        return TExclusaoPessoal::Inativos;
    // 31909498 passes ehIndenizacao too, so the ending 9498 is held back here for the incentives
    // test below.
    if (ehIndenizacao(d) && p(5, 8) != QLatin1String("9498"))
        return TExclusaoPessoal::Indenizacoes;
    // An empty source group occurs in no list and so passes. With group 604, 31909498 goes on to
    // AgentesSaude; with 800 it ends as Nenhuma.
    if (!C::ocorre(f, "604, 605, 800, 801, 803") && p(1, 2) == QLatin1String("31") && p(5, 8) == QLatin1String("9498"))
        return TExclusaoPessoal::IncentivosDemissao;
    if (ehExerciciosAnteriores(d))
        return TExclusaoPessoal::ExerciciosAnteriores;
    if (ehSentencas(d))
        return TExclusaoPessoal::Sentencas;
    // The two codes are named because ehPessoalOuTerceirizacao refuses them: their element is 91
    // or 92, not 34.
    if (C::ocorre(f, "604") && (C::umDe(d, {"33909134", "33909234"}) || ehPessoalOuTerceirizacao(d)))
        return TExclusaoPessoal::AgentesSaude;
    if (C::ocorre(f, "605") && ehPessoalOuTerceirizacao(d))
        return TExclusaoPessoal::PisoEnfermagem;
    return TExclusaoPessoal::Nenhuma;
}

std::optional<Decimal> fatorPisoEnfermagem(int exercicio)
{
    if (exercicio == 2024)
        return Decimal(9, 1);
    if (exercicio == 2025)
        return Decimal(8, 1);
    return std::nullopt;
}
