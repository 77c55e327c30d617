// A program that dies in the middle of a contracts save: it switches the
// entity-lock trigger off (committed, as the save does), starts the save's
// transaction, changes every contract and says so on standard output, then
// waits to be killed. Arguments: the database file and the user; the
// password comes on standard input.
#include "platform/db/TFDConnection.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <base> <usuario>\n", argv[0]);
        return 2;
    }
    std::string senha;
    std::getline(std::cin, senha);
    try {
        TFDConnection c;
        c.Params().SetDatabase(QString::fromLocal8Bit(argv[1]));
        c.Params().SetUserName(QString::fromLocal8Bit(argv[2]));
        c.Params().SetPassword(QString::fromStdString(senha));
        c.Params().SetValue(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
        c.Open();
        c.ExecSQL(QStringLiteral("ALTER TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE INACTIVE"));
        c.StartTransaction();
        c.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CONTRATONUM = 'SALVAMENTO INTERROMPIDO', "
                                 "DTENVIO_TCE = DATE '2026-01-31'"));
        std::printf("salvando\n");
        std::fflush(stdout);
        // Killed here, with the trigger off and the transaction open (the
        // connection's end would commit it).
        std::string resto;
        while (std::getline(std::cin, resto)) {
        }
        std::_Exit(3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
