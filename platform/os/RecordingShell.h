#pragma once
// Test double of the shell: records every address it is asked to open and
// opens nothing.
#include "platform/os/IShell.h"

#include <QStringList>

class RecordingShell : public IShell {
public:
    bool Abre(const QString& endereco) override
    {
        m_abertos << endereco;
        return m_resultado;
    }
    const QStringList& Abertos() const { return m_abertos; }
    // What Abre answers (true unless told otherwise).
    void DefineResultado(bool ok) { m_resultado = ok; }

private:
    QStringList m_abertos;
    bool m_resultado = true;
};
