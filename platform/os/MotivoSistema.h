#pragma once
// The system's reason for a failed file or folder call, in Portuguese
// whatever the machine's language: the users read every reason the program
// gives in Portuguese, and the C library's own texts follow the locale
// (English on a machine without the Brazilian one).
#include <QString>

// The reason of the error number `erro` (errno).
QString Motivo_Sistema(int erro);
// A reason the platform gave as the C library's text (Qt's errorString()
// takes it from there), in Portuguese; a text of no known error number stays
// as it is.
QString Motivo_Sistema(const QString& motivo);
