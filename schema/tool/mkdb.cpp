// Builds a database of the suite from the scripts of schema/: the structure
// (schema/*.sql in name order) and, with --demo, the demo data
// (schema/demo/*.sql). Used for the test template and for the demo; the
// tests' templates are made with --no-forced-writes, the demo's are not.
#include "platform/base/Exception.h"
#include "platform/db/EFDScriptError.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/os/ProcessLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace mkdb_ {

void runScripts(TFDConnection& conn, const QString& dir)
{
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        TFDScript script(conn);
        script.ExecuteFile(QDir(dir).filePath(f));
    }
}

int usage()
{
    std::fprintf(stderr, "uso: gavro_mkdb --out ARQUIVO.FDB [--schema PASTA] [--demo] [--user USUARIO] [--no-forced-writes]\n");
    return 2;
}

} // namespace mkdb_

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    QString out, schemaDir = QStringLiteral(GAVRO_SCHEMA_DIR), user = QStringLiteral("SYSDBA");
    bool demo = false, forcedWrites = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == QLatin1String("--schema") && i + 1 < args.size())
            schemaDir = args[++i];
        else if (args[i] == QLatin1String("--user") && i + 1 < args.size())
            user = args[++i];
        else if (args[i] == QLatin1String("--demo"))
            demo = true;
        else if (args[i] == QLatin1String("--no-forced-writes"))
            forcedWrites = false;
        else
            return mkdb_::usage();
    }
    if (out.isEmpty())
        return mkdb_::usage();

    // Built beside the target and renamed at the end, so that a failed run
    // never leaves a half-built database under the final name.
    QFileInfo target(out);
    QDir().mkpath(target.absolutePath());
    const QString partial = target.absoluteFilePath() + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        TFDConnection conn;
        conn.Params().SetUserName(user);
        if (!forcedWrites)
            conn.Params().SetValue(QStringLiteral("ForcedWrites"), QStringLiteral("False"));
        conn.CreateDatabase(partial);
        mkdb_::runScripts(conn, schemaDir);
        if (demo)
            mkdb_::runScripts(conn, QDir(schemaDir).filePath(QStringLiteral("demo")));
        conn.Close();
    } catch (const EFDScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(partial);
        return 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "Erro ao criar a base de dados %s: %s\n", qPrintable(out), e.what());
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(target.absoluteFilePath());
    if (!QFile::rename(partial, target.absoluteFilePath())) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
