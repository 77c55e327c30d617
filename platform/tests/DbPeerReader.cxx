// A second process for the shared embedded database test: opens the database
// named on the command line and prints the value of row 1 of table PEER.
// (Named .cxx so that the test runner does not take it as one of its sources.)
#include "platform/db/TFDConnection.h"
#include "platform/os/ProcessLocale.h"

#include <cstdio>

int main(int argc, char** argv)
{
    SetProcessLocale();
    if (argc != 2) {
        std::fputs("usage: db_peer_reader DATABASE\n", stderr);
        return 2;
    }
    try {
        TFDConnection c;
        c.Params().SetUserName(QStringLiteral("SYSDBA"));
        c.Params().SetDatabase(QString::fromLocal8Bit(argv[1]));
        QString v = c.ExecSQLScalar(QStringLiteral("select v from peer where id = 1")).toString();
        std::fputs(v.toUtf8().constData(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fputs(e.what(), stderr);
        return 3;
    }
}
