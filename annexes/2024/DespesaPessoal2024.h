#pragma once
// One select of the personnel spending statement of the period: category
// (its origin code), description and source group with the amount columns
// `valores`, for the entities D that `condicao` keeps. Both texts come from
// the code, never from outside.
#include <QString>

QString selectDespesaPessoal(const char* condicao, const QString& valores);
