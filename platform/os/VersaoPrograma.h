#pragma once
// The program version, from the build's project version. Everything that
// shows or records the version asks here, so golden files and log rows of
// tests do not change with a version bump: tests fix it with VersaoFixa.
#include <QString>

QString VersaoPrograma();

// Fixes the version for the lifetime of the scope, then restores the previous one.
class VersaoFixa {
public:
    explicit VersaoFixa(const QString& versao);
    ~VersaoFixa();

    VersaoFixa(const VersaoFixa&) = delete;
    VersaoFixa& operator=(const VersaoFixa&) = delete;

private:
    bool m_tinhaAnterior;
    QString m_anterior;
};
