// The security database of a Firebird server of this machine (a test's or
// the demo's), in a process of its own whose engine root is the server's: every user of standard input ("USER
// PASSWORD", one a line) made with its password. Argument: the root folder.
#include "platform/db/TFDConnection.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <raiz>\n", argv[0]);
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[1]);
    qputenv("FIREBIRD", QFile::encodeName(raiz));
    try {
        TFDConnection s;
        s.Params().SetUserName(QStringLiteral("SYSDBA"));
        s.CreateDatabase(raiz + QStringLiteral("/security3.fdb"), QStringLiteral("UTF8"));
        std::string linha;
        while (std::getline(std::cin, linha)) {
            const QStringList partes = QString::fromStdString(linha).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (partes.size() != 2)
                continue;
            // User management takes no parameters: the name is checked, the
            // password quoted.
            for (const QChar c : partes.at(0))
                if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
                    throw std::runtime_error("nome de usuário inválido");
            QString senha = partes.at(1);
            senha.replace(QLatin1Char('\''), QStringLiteral("''"));
            s.ExecSQL(QStringLiteral("CREATE OR ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp").arg(partes.at(0), senha));
        }
        s.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
