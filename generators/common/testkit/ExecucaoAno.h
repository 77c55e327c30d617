#pragma once
// A writer run through a year's module on a year's fixture month, and what
// it left: the file's bytes and its log rows as text.
#include "generators/common/testkit/TAnoTeste.h"

#include <QByteArray>
#include <QString>

namespace ExecucaoAno {

struct TSaida {
    // Whether the writer left its file (the bytes are empty otherwise).
    bool existe = false;
    QByteArray arquivo;
    QByteArray log;
};

// The case's writer of `modulo`'s year on the fixture month of `fixtura`'s
// year (its installation, base.sql and the case's rows, its clock), with a
// fixed program version and the software supplier's tax number in GAVRO.INI.
TSaida Executa(const TAnoTeste& modulo, const TAnoTeste& fixtura, const TCasoMes& caso);
// A year's case on its own fixtures.
inline TSaida Executa(const TAnoTeste& ano, const TCasoMes& caso) { return Executa(ano, ano, caso); }

// The case's golden files of the year, under the source tree, without extension.
QString Golden(const TAnoTeste& ano, const TCasoMes& caso);

// The log rows of a run, one a line: status, file, line, caption,
// description, advice.
QByteArray Texto_Log(TMotorGerador& motor);

} // namespace ExecucaoAno
