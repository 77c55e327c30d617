/*
 * Scans SQL text without parsing it fully, to find named parameters and to cut a script into
 * statements. Both jobs walk the text by position and ask skipAt() first, so that a colon or
 * terminator inside a literal, quoted name or comment is passed over. The statement's first words
 * tell whether it carries procedural code, whose colons belong to its own variables. Text that is
 * never closed runs to the end of the input and raises no error.
 */
#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace SqlText_ {

enum class Region { None, Literal, Comment };

// `end` is the position just after the region; when the region is None it is the position asked
// about.
struct Skip {
    qsizetype end;
    Region region;
};

// A digit cannot start a name, so the colon in "12:30" is not taken for a parameter.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// The dollar sign is allowed after the first character, as in RDB$DATABASE.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// For literals of the form q'[...]': a bracket is closed by its partner, any other character by
// itself, as in q'!it's!'.
QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

// The literal, quoted identifier or comment that starts at i, if any.
Skip skipAt(QStringView s, qsizetype i)
{
    // The position must lie inside the text, as s[i] is read without a test.
    const qsizetype n = s.size();
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (s[j] != c)
                continue;
            // In 'it''s' the quotes at 3 and 4 are taken as a pair, and the one at 6 closes the
            // literal, giving end 7.
            if (j + 1 < n && s[j + 1] == c) { // doubled quote inside
                ++j;
                continue;
            }
            return {j + 1, Region::Literal};
        }
        return {n, Region::Literal};
    }
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        // The line break is left outside the comment, so it still separates words.
        qsizetype j = s.indexOf(QLatin1Char('\n'), i);
        return {j < 0 ? n : j, Region::Comment};
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
        return {j < 0 ? n : j + 2, Region::Comment};
    }
    // The q must not be the tail of a longer name. This matters to splitScript(), which moves
    // through names one character at a time.
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && next == QLatin1Char('\'') && i + 2 < n
        && (i == 0 || !isNameChar(s[i - 1]))) {
        const QChar close = closingOf(s[i + 2]);
        for (qsizetype j = i + 3; j + 1 < n; ++j)
            if (s[j] == close && s[j + 1] == QLatin1Char('\''))
                return {j + 2, Region::Literal};
        return {n, Region::Literal};
    }
    return {i, Region::None};
}

// The first `count` words of the statement, upper-cased, comments skipped.
QStringList leadingWords(QStringView s, int count)
{
    // Stops early at a literal or any character that cannot be part of a word, so the list may be
    // shorter than asked: "EXECUTE BLOCK (" gives two words.
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && words.size() < count) {
        Skip sk = skipAt(s, i);
        if (sk.region == Region::Comment) {
            i = sk.end;
        } else if (sk.region == Region::Literal) {
            break;
        } else if (isNameStart(s[i])) {
            qsizetype j = i;
            while (j < n && isNameChar(s[j]))
                ++j;
            words << s.mid(i, j - i).toString().toUpper();
            i = j;
        } else if (s[i].isSpace()) {
            ++i;
        } else {
            break;
        }
    }
    return words;
}

enum class Psql { None, Block, Body };

// Four words are enough for the longest form, CREATE OR ALTER PROCEDURE, where the object's kind
// is at index 3; after a plain CREATE it is at index 1. value() gives an empty string for a
// missing word, so short statements end up as None.
Psql psqlKind(QStringView sql)
{
    QStringList w = leadingWords(sql, 4);
    if (w.value(0) == QLatin1String("EXECUTE") && w.value(1) == QLatin1String("BLOCK"))
        return Psql::Block;
    int k = 0;
    if (w.value(0) == QLatin1String("CREATE") && w.value(1) == QLatin1String("OR") && w.value(2) == QLatin1String("ALTER"))
        k = 3;
    else if (w.value(0) == QLatin1String("CREATE") || w.value(0) == QLatin1String("ALTER") || w.value(0) == QLatin1String("RECREATE"))
        k = 1;
    else
        return Psql::None;
    static const QStringList bodies = {QStringLiteral("PROCEDURE"), QStringLiteral("TRIGGER"), QStringLiteral("FUNCTION"),
                                       QStringLiteral("PACKAGE")};
    return bodies.contains(w.value(k)) ? Psql::Body : Psql::None;
}

} // namespace SqlText_

namespace SqlText {

// True for EXECUTE BLOCK as well as for statements that define a procedure, trigger, function or
// package.
bool hasPsqlBody(QStringView sql)
{
    return SqlText_::psqlKind(sql) != SqlText_::Psql::None;
}

// Replaces each :name with ? and lists the names in the order of their markers. A name used twice
// is listed twice: "a = :x or b = :x" gives "a = ? or b = ?" with x, x. A ? already in the text is
// copied and adds no name.
ParamMarkers findParams(QStringView sql)
{
    ParamMarkers out;
    const SqlText_::Psql psql = SqlText_::psqlKind(sql);
    // The colons in such a definition belong to its own variables, so the text goes out unchanged
    // and without names.
    if (psql == SqlText_::Psql::Body) {
        out.sql = sql.toString();
        return out;
    }
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    int depth = 0; // parentheses, to find the AS that ends the header of EXECUTE BLOCK
    while (i < n) {
        SqlText_::Skip sk = SqlText_::skipAt(sql, i);
        if (sk.region != SqlText_::Region::None) {
            out.sql += sql.mid(i, sk.end - i);
            i = sk.end;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char(':') && i + 1 < n && SqlText_::isNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && SqlText_::isNameChar(sql[j]))
                ++j;
            out.names.push_back(sql.mid(i + 1, j - i - 1).toString());
            out.sql += QLatin1Char('?');
            i = j;
            continue;
        }
        // Words are taken whole, so that AS is matched as a word of its own and not as the end of
        // a longer name such as ALIAS.
        if (SqlText_::isNameStart(c) && (i == 0 || !SqlText_::isNameChar(sql[i - 1]))) {
            qsizetype j = i;
            while (j < n && SqlText_::isNameChar(sql[j]))
                ++j;
            QStringView word = sql.mid(i, j - i);
            // Only an AS outside parentheses ends the header; one in CAST(1 AS INTEGER) within the
            // parameter list does not. In "EXECUTE BLOCK (a INTEGER = :p) AS ... :a ..." only p
            // becomes a parameter.
            if (psql == SqlText_::Psql::Block && depth == 0 && word.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                out.sql += sql.mid(i); // the block's body: its colons are its own variables
                break;
            }
            out.sql += word;
            i = j;
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        out.sql += c;
        ++i;
    }
    return out;
}

// Returns the statements without their terminators, each with the line, counted from 1, where its
// first character stands. Comments before a statement are left out, those inside it are kept.
std::vector<ScriptStatement> splitScript(QStringView script)
{
    // Matched against a whole statement whose terminator is already cut off: "SET TERM ^ ;"
    // arrives as "SET TERM ^" and makes ^ the new terminator. These commands are not returned as
    // statements.
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<ScriptStatement> out;
    QString term = QStringLiteral(";");
    const qsizetype n = script.size();
    qsizetype start = -1; // first character of the current statement
    int startLine = 0;
    int line = 1;
    qsizetype counted = 0; // line holds the line number of position `counted`
    // Counts on from where the last call stopped, so the script is gone through only once.
    // Positions must therefore not go backwards between calls.
    auto lineOf = [&](qsizetype pos) {
        for (; counted < pos; ++counted)
            if (script[counted] == QLatin1Char('\n'))
                ++line;
        return line;
    };
    // Does nothing when a statement is already open, so the main loop can call it for each
    // character.
    auto begin = [&](qsizetype pos) {
        if (start < 0) {
            start = pos;
            startLine = lineOf(pos);
        }
    };
    // Closes the open statement just before `end`. With none open, as between two terminators in a
    // row, it does nothing.
    auto finish = [&](qsizetype end) {
        if (start < 0)
            return;
        QString text = script.mid(start, end - start).trimmed().toString();
        start = -1;
        auto m = setTerm.match(text);
        if (m.hasMatch())
            term = m.captured(1);
        else if (!text.isEmpty())
            out.push_back({std::move(text), startLine});
    };
    qsizetype i = 0;
    while (i < n) {
        SqlText_::Skip sk = SqlText_::skipAt(script, i);
        // A literal is skipped in one step, so a statement that begins with one must be opened
        // here.
        if (sk.region == SqlText_::Region::Literal)
            begin(i);
        if (sk.region != SqlText_::Region::None) {
            i = sk.end;
        } else if (script.mid(i).startsWith(term, Qt::CaseInsensitive)) {
            finish(i);
            i += term.size();
        } else {
            if (!script[i].isSpace())
                begin(i);
            ++i;
        }
    }
    // The last statement needs no terminator.
    finish(n);
    return out;
}

} // namespace SqlText
