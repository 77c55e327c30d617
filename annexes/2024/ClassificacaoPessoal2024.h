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

// The tests every exercise from 2021 shares, on the category's digits.
QString digitosCategoria(const QString& catec);
bool ehInativos(const QString& d);             // 31900101, 31900301, 31900501, 31900502
bool ehIndenizacao(const QString& d);          // 319094 but 31909402; 94.01 of 91, 95, 96
bool ehExerciciosAnteriores(const QString& d); // element 92 of 90, 91, 95, 96
bool ehSentencas(const QString& d);            // element 91 of 90, 91, 95, 96
bool ehPessoalOuTerceirizacao(const QString& d); // group 31, or 33 with element 34

// The first class whose test holds, in class order; Nenhuma when none does.
// `catec` may carry its dots; `fonteGrupo` is the row's source group.
TExclusaoPessoal classificaPessoal2024(const QString& catec, const QString& fonteGrupo);

// The share of the nursing floor that quadro II deducts: 0.9 in 2024, 0.8 in
// 2025; no share for any other exercise.
std::optional<Decimal> fatorPisoEnfermagem(int exercicio);
