#pragma once
// Reading SQL text the way the engine does: '...' literals (with '' inside),
// q'x...x' literals, "..." identifiers, -- and /* */ comments. Used to find
// named parameters and to split scripts into statements.
#include <QString>
#include <QStringView>
#include <vector>

namespace SqlText {

struct ParamMarkers {
    QString sql;                // the text with every :NAME replaced by ?
    std::vector<QString> names; // one per ?, in order, as written
};

// Finds :NAME parameters outside literals, identifiers and comments. A name
// starts with a letter or "_" and goes on with letters, digits, "_" and "$".
// In statements that carry PSQL code the colons are variable references:
// procedures, triggers, functions and packages are left alone, and an
// EXECUTE BLOCK takes parameters only in its header (before AS).
ParamMarkers findParams(QStringView sql);

// True for a statement that carries PSQL code (EXECUTE BLOCK included).
bool hasPsqlBody(QStringView sql);

struct ScriptStatement {
    QString text; // without its terminator and surrounding blanks
    int line;     // 1-based line of its first character in the script
};

// Splits a script on its terminator (";" until a SET TERM changes it).
// SET TERM statements themselves are consumed; comments before a statement
// are dropped; empty statements are skipped.
std::vector<ScriptStatement> splitScript(QStringView script);

} // namespace SqlText
