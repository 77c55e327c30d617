#pragma once
// What the application's error handler says of a lost connection, for the
// places that tell a failure in a message of their own (a lock after a
// run): the same Portuguese words, never the engine's English text.
#include <QString>
#include <exception>

// The words for an engine code that says the server or the connection is
// gone (`t` the error text); the connection-failure text for another code.
QString Texto_Conexao(long codigo, const QString& t);
// The handler's words when `e` is a lost connection, else its own text.
QString Texto_Falha_Banco(const std::exception& e);
