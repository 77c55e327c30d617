/*
 * Answers each query from a public field, so a value assigned by the test is returned from the
 * next call on.
 */
#pragma once
// A system-information source whose answers the test sets.
#include "platform/os/SystemInfo.h"

class FakeSystemInfo : public ISystemInfo {
public:
    // The fields are independent of one another, and each keeps its initial value until the test
    // assigns another.
    QString Computador = QStringLiteral("ESTACAO01");
    QString Endereco = QStringLiteral("192.168.0.10");
    QString Usuario = QStringLiteral("operador");
    QString SO = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    QString Programa = QStringLiteral("/opt/kwim/GAVRO");

    QString NomeComputador() const override { return Computador; }
    QString EnderecoIPv4() const override { return Endereco; }
    QString UsuarioSO() const override { return Usuario; }
    QString DescricaoSO() const override { return SO; }
    QString CaminhoPrograma() const override { return Programa; }
};
