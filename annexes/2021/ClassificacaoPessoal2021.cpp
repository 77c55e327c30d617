#include "annexes/2021/ClassificacaoPessoal2021.h"

#include "annexes/2024/ClassificacaoPessoal2024.h"

TExclusaoPessoal2021 classificaPessoal2021(const QString& catec)
{
    using C = TExclusaoPessoal2021;
    // The tests the later exercises share, and 2021's own list of the
    // voluntary-dismissal incentives.
    const QString cat = digitosCategoria(catec);
    if (ehInativos(cat))
        return C::Inativos;
    if (ehIndenizacao(cat))
        return C::Indenizacoes;
    for (const char* c : {"31909402", "31919402", "31959402", "31969402"})
        if (cat == QLatin1String(c))
            return C::IncentivosDemissao;
    if (ehExerciciosAnteriores(cat))
        return C::ExerciciosAnteriores;
    if (ehSentencas(cat))
        return C::Sentencas;
    return C::Nenhuma;
}
