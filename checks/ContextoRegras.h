#pragma once
// The two keys of every registration rule: the client base's state and its
// exercise, as read from CADCLI. The exercise stays a text and is converted
// at each test, so a client row without a numeric exercise fails every year
// test with the platform's conversion error.
#include "platform/text/Regional.h"

#include <QString>

struct TContextoRegras {
    QString UF;    // upper case: "SP", "MG" ...
    QString Mexer; // CADCLI.MEXER as text

    int Exercicio() const { return Regional::StrToInt(Mexer); }
};
