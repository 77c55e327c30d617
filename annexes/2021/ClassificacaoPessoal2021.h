#pragma once
// Which exclusion of the personnel expense of 2021 a category falls into, by
// its digits alone; the value is the line of annex VII's quadro II.
#include <QString>

enum class TExclusaoPessoal2021 {
    Nenhuma = 0,
    Inativos = 1,             // inactive staff and pensioners
    Indenizacoes = 2,         // indemnities for dismissal
    IncentivosDemissao = 3,   // voluntary-dismissal incentives
    ExerciciosAnteriores = 4, // expenses of earlier exercises
    Sentencas = 5,            // court sentences
};

// The first class whose rule holds, in class order; `catec` may carry its
// dots or any other non-digit.
TExclusaoPessoal2021 classificaPessoal2021(const QString& catec);
