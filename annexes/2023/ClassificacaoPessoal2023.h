#pragma once
// The exclusions of the personnel spending of the exercise 2023: five
// classes, the first five of the later years, decided by the category's
// digits, and the source group 605 only for the voluntary-dismissal class.
#include "annexes/2024/ClassificacaoPessoal2024.h"

#include <QString>

// The first class whose test holds, in class order; Nenhuma when none does.
// Never AgentesSaude nor PisoEnfermagem.
TExclusaoPessoal classificaPessoal2023(const QString& catec, const QString& fonteGrupo);
