#pragma once
// The state court's municipalities as the generator windows list them: the
// court code, " - " and the name in upper case. The code before " - ",
// padded to five digits, is the municipality code the files and packages
// carry ("00814" for the one three-digit code); the saved choice is the
// item's index in this list.
#include <QStringList>

const QStringList& MunicipiosTCE();
