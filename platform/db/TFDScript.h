#pragma once
// Runs DDL scripts: statements separated by ";" (or the terminator of the
// last SET TERM), each in its own automatic transaction. Script-tool lines
// that are not SQL (COMMIT, SET AUTODDL, SET SQL DIALECT, SET NAMES ...) are
// skipped. The text goes as written: colons are never parameters. The first
// failing statement stops the run with EFDScriptError.
#include <QString>

class TFDConnection;

class TFDScript {
public:
    explicit TFDScript(TFDConnection& connection) : m_conn(connection) {}

    // `source` names the script in errors ("schema/cadcli.sql").
    void ExecuteText(const QString& script, const QString& source = QStringLiteral("script"));
    // Reads a UTF-8 file; a file that cannot be read raises EFDException.
    void ExecuteFile(const QString& path);

    // Statements run by the last call.
    int Executed() const { return m_executed; }

private:
    TFDConnection& m_conn;
    int m_executed = 0;
};
