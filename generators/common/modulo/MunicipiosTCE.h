#pragma once
// The state court's municipalities as the generator windows list them: the
// court code, " - " and the name in upper case. The first four characters of
// an item are the court's municipality code ("814 " for the one three-digit
// code, blank included); the saved choice is the item's index in this list.
#include <QStringList>

const QStringList& MunicipiosTCE();
