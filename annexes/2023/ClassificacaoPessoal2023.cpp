/*
 * Sorts a personnel expense into at most one exclusion class by a chain of tests on the category's
 * digits, where the first match returns. The order matters when an expense fits two classes.
 */
#include "annexes/2023/ClassificacaoPessoal2023.h"

#include <initializer_list>

namespace ClassificacaoPessoal2023_ {

// Whole-string comparison: a longer code that merely begins with a listed one does not match.
bool umDe(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (v == QLatin1String(c))
            return true;
    return false;
}

} // namespace ClassificacaoPessoal2023_

TExclusaoPessoal classificaPessoal2023(const QString& catec, const QString& fonteGrupo)
{
    namespace C = ClassificacaoPessoal2023_;
    const QString d = digitosCategoria(catec);
    // The group is compared whole here, not looked for in a list.
    const QString f = fonteGrupo.trimmed();

    if (ehInativos(d))
        return TExclusaoPessoal::Inativos;
    if (ehIndenizacao(d))
        return TExclusaoPessoal::Indenizacoes;
    // Group 605 is tested before earlier years and court rulings, so a personnel expense of that
    // group lands here even if it would also fit one of those.
    if (C::umDe(d, {"31909402", "31919402", "31959402", "31969402"})
        || (f == QLatin1String("605") && ehPessoalOuTerceirizacao(d)))
        return TExclusaoPessoal::IncentivosDemissao;
    if (ehExerciciosAnteriores(d))
        return TExclusaoPessoal::ExerciciosAnteriores;
    if (ehSentencas(d))
        return TExclusaoPessoal::Sentencas;
    return TExclusaoPessoal::Nenhuma;
}
