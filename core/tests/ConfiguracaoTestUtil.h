/*
 * Both guard classes change state that belongs to the whole process and undo it in their
 * destructors, so they are meant as local variables or fixture members. Only one program folder
 * can be in force at a time. Kwim writes its file through TextoIni and GravaArquivo.
 */
#pragma once
// A program folder of its own for one test, with the KWIM.INI it is given,
// and an environment variable set for the test's lifetime.
#include "core/Configuracao.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using Chaves = std::vector<std::pair<QString, QString>>;

// Replaces existing content but creates no folders. A failed ASSERT returns from this function
// only, and the calling test continues.
inline void GravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(conteudo);
}

// Writes one section in UTF-8 with CR LF line ends: Ano and 2026 give "[KWIM]\r\nAno=2026\r\n".
inline QByteArray TextoIni(const Chaves& chaves, const QByteArray& secao = "KWIM")
{
    QByteArray t = "[" + secao + "]\r\n";
    for (const auto& [k, v] : chaves)
        t += k.toUtf8() + '=' + v.toUtf8() + "\r\n";
    return t;
}

class PastaProgramaTemporaria {
public:
    // `subpasta` below the temporary folder becomes the program folder.
    explicit PastaProgramaTemporaria(const QString& subpasta = QStringLiteral("programa"))
    {
        m_programa = m_raiz.path() + QLatin1Char('/') + subpasta + QLatin1Char('/');
        QDir().mkpath(m_programa);
        Define_Pasta_Programa(m_programa);
    }
    // Clears the setting; an earlier program folder is not brought back.
    ~PastaProgramaTemporaria() { Define_Pasta_Programa(QString()); }

    QString Raiz() const { return m_raiz.path() + QLatin1Char('/'); }
    QString Programa() const { return m_programa; }
    void Kwim(const Chaves& chaves, const QString& nome = QStringLiteral("KWIM.INI")) const
    {
        GravaArquivo(m_programa + nome, TextoIni(chaves));
    }

private:
    QTemporaryDir m_raiz;
    QString m_programa;
};

class VariavelDeTeste {
public:
    // An empty optional unsets the variable.
    VariavelDeTeste(const char* nome, const std::optional<QString>& valor) : m_nome(nome)
    {
        // Asks first whether the variable exists, so that one set to an empty value is restored as
        // such and not removed.
        if (qEnvironmentVariableIsSet(nome))
            m_antes = qgetenv(nome);
        if (valor)
            qputenv(nome, valor->toLocal8Bit());
        else
            qunsetenv(nome);
    }
    ~VariavelDeTeste()
    {
        if (m_antes)
            qputenv(m_nome, *m_antes);
        else
            qunsetenv(m_nome);
    }
    VariavelDeTeste(const VariavelDeTeste&) = delete;
    VariavelDeTeste& operator=(const VariavelDeTeste&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_nome;
    std::optional<QByteArray> m_antes;
};
