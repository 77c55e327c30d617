#pragma once
// The session the suite's main module hands over when it starts the module:
// the options --codigo, --login, --usuario and --db on the command line and
// the password in the environment variable KWIM_SENHA (never on the command
// line, where any user of the machine could read it).
#include <QString>

class QCommandLineParser;
class TDM;

struct TSessaoInformada {
    QString Codigo;  // user code, plain
    QString Login;
    QString Senha;
    QString Usuario; // user name
    QString DB;      // database number; empty: none given
};

inline constexpr const char* kVariavelSenha = "KWIM_SENHA";

void AdicionaOpcoesSessao(QCommandLineParser& parser);
// Reads the options and the password; the variable is then removed from the
// environment, so that no program the module starts inherits it.
TSessaoInformada LeSessaoInformada(const QCommandLineParser& parser);

// The permission rules trust the session's user, so it is checked before
// anything uses it: the user must be in SENHA under the enciphered code, with
// the same login and the same name (blanks and letter case aside), so that
// the audit log and the permission rules never carry another name (MASTER,
// which is never filtered, included); the database number, when given, a
// number. Raises Exception with the Portuguese explanation otherwise.
void VerificaSessao(TDM& dm, const TSessaoInformada& sessao);

// What the main window does with the session when it is created: the client
// record without a database number, the session values in DM, the user's
// number (SENHA.LOGIN_NUMERO), then the client record of the number handed in.
void AssumeSessao(TDM& dm, const TSessaoInformada& sessao);
