#pragma once
// SE's detail codes (FONRO): each tail of the exercise's list behind the
// leading digit of its kind of resource.
#include "checks/seed/TExecutorFontes.h"

namespace SE_ {

// The rows of `finais` (a list of [tail, name]) for the exercise `ano`:
// every tail with 1, then with 2 and, from 2022, with 9, each named by the
// kind's text and the tail's name (nameless tails stay without a text).
TListaFontes Detalhes(const TListaFontes& finais, int ano);

} // namespace SE_
