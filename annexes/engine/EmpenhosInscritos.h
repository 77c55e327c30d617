#pragma once
// The commitments of the payables document "GAVRO_IDERP.XML" (year-end
// inscriptions) that a routine counts, read from the year's database or the
// previous exercise's. No document, no such database or an unreadable one
// gives an empty list; only whole numbers are taken (ListaEmpenhos).
#include "annexes/engine/ListaEmpenhos.h"

#include <QString>
#include <functional>

class TDataSet;

// `aceita` sees each row of the document in its order.
ListaEmpenhos empenhosInscritos(bool anoAnterior, const std::function<bool(const TDataSet&)>& aceita);

// The column's text of the current row; empty when the document lacks it.
QString textoInscrito(const TDataSet& ds, const char* campo);
