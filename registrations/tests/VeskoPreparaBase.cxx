// Prepares the personnel product's stand-in for the tests, in a process of
// its own whose engine root is the test server's: the server's security
// database with the integration user, and VESKO.FDB with TRABALHADOR.
// Arguments: the server's root folder, the user, the database file; the
// password comes on standard input.
#include "platform/db/TFDConnection.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s <raiz> <usuario> <base>\n", argv[0]);
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[1]);
    const QString usuario = QString::fromLocal8Bit(argv[2]);
    const QString base = QString::fromLocal8Bit(argv[3]);
    std::string linha;
    std::getline(std::cin, linha);
    const QString senha = QString::fromStdString(linha).trimmed();
    qputenv("FIREBIRD", QFile::encodeName(raiz));
    try {
        {
            TFDConnection s;
            s.Params().SetUserName(QStringLiteral("SYSDBA"));
            s.CreateDatabase(raiz + QStringLiteral("/security3.fdb"), QStringLiteral("UTF8"));
            s.ExecSQL(QStringLiteral("CREATE USER %1 PASSWORD '%2' USING PLUGIN Srp").arg(usuario, senha));
            s.Close();
        }
        TFDConnection v;
        v.Params().SetUserName(QStringLiteral("SYSDBA"));
        v.CreateDatabase(base);
        v.ExecSQL(QStringLiteral(
            "CREATE TABLE TRABALHADOR (ID INTEGER NOT NULL PRIMARY KEY, CPF VARCHAR(14), NOME VARCHAR(300), "
            "ENDERECO VARCHAR(120), NUMERO VARCHAR(20), COMPL VARCHAR(60), BAIRRO VARCHAR(80), CEP VARCHAR(9), "
            "CIDADE VARCHAR(60), UF VARCHAR(4), TELEFONE VARCHAR(30), CELULAR VARCHAR(30), EMAIL VARCHAR(100), "
            "PIS VARCHAR(20), DTADMISSAO DATE)"));
        v.ExecSQL(QStringLiteral("GRANT ALL ON TRABALHADOR TO PUBLIC"));
        v.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
