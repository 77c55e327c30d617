#pragma once
// The exclusions of the personnel spending of the exercises from 2024: which
// one a spending row falls into, by the digits of its category and its source
// group, and the share of the nursing salary floor that is deducted.
#include "platform/decimal/Decimal.h"

#include <QString>
#include <optional>

enum class TExclusaoPessoal {
    Nenhuma = 0,
    Inativos = 1,             // inactive staff and pensioners
    Indenizacoes = 2,         // indemnities for dismissal
    IncentivosDemissao = 3,   // voluntary-dismissal incentives
    ExerciciosAnteriores = 4, // spending of earlier exercises
    Sentencas = 5,            // court sentences
    AgentesSaude = 6,         // community health and endemic-disease agents
    PisoEnfermagem = 7,       // nursing salary floor
};

// The first class whose test holds, in class order; Nenhuma when none does.
// `catec` may carry its dots; `fonteGrupo` is the row's source group.
TExclusaoPessoal classificaPessoal2024(const QString& catec, const QString& fonteGrupo);

// The share of the nursing floor that quadro II deducts: 0.9 in 2024, 0.8 in
// 2025; no share for any other exercise.
std::optional<Decimal> fatorPisoEnfermagem(int exercicio);
