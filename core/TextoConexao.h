#pragma once
// What the application's error handler says of a lost connection, for the
// places that tell a failure in a message of their own (a lock after a
// run): the same Portuguese words, never the engine's English text.
#include <QString>
#include <exception>
#include <vector>

// The words for an engine code that says the server or the connection is
// gone (`t` the error text); the connection-failure text for another code.
QString Texto_Conexao(long codigo, const QString& t);
// The handler's words when `e` is a lost connection or the engine's own
// text of a row held or changed by another transaction, else its own text.
QString Texto_Falha_Banco(const std::exception& e);
// The words for a row another transaction holds or changed meanwhile (lock
// conflict, deadlock, update conflict, concurrent transaction, lock time-out),
// by the most telling of `codigos`; empty when none is such a code.
QString Texto_Conflito(const std::vector<long>& codigos);
// The connection-failure words, the engine's text `t` on a line of its own.
QString Texto_Falha_Conexao(const QString& t);
