#pragma once
// The procurement notices' documents as a year's tests read them: a
// documents folder of the test's own, kept after a run, and a writer's file,
// log and saved documents of a case.
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <utility>
#include <gtest/gtest.h>

namespace DocumentosEditalTeste {

// The runs' documents folder, inside a folder of its own for the test
// binary's life.
inline QString Pasta()
{
    static QTemporaryDir raiz;
    return raiz.filePath(QStringLiteral("DOCUMENTOS_EDITAL"));
}

// The documents a run of case `c` under `ano` (whose module saves into
// Pasta()) saved, by name, with their bytes; a folder shows as "<pasta>".
inline std::map<QString, QByteArray> Salvos(const TAnoTeste& ano, const TCasoMes& c)
{
    QDir(Pasta()).removeRecursively();
    QDir().mkpath(Pasta());
    EXPECT_TRUE(ExecucaoAno::Executa(ano, c).existe);
    std::map<QString, QByteArray> r;
    const QDir dir(Pasta());
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(nome));
        r[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<pasta>");
    }
    return r;
}

// The file of case `c` that module `m` writes and its log; the names in its
// documents' folder in `documentos`. Empty when it writes none.
inline std::pair<QByteArray, QByteArray> Arquivo_E_Documentos(const std::unique_ptr<TModuloTeste>& m,
                                                              const TCasoMes& c, QStringList& documentos)
{
    if (!m || !m->Escreve(c))
        return {};
    documentos = QDir(m->Motor().PathDOCS).entryList(QDir::Files, QDir::Name);
    QFile f(m->Motor().PathCSV + QLatin1String(c.arquivo) + QStringLiteral(".CSV"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return {f.readAll(), ExecucaoAno::Texto_Log(m->Motor())};
}

} // namespace DocumentosEditalTeste
