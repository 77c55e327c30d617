/*
 * Keeps an ini file as a list of lines, each holding its raw bytes beside the name and value
 * parsed from them. Queries call refresh(), which rereads the file and reparses it only when the
 * bytes changed, and then look up line indexes with findSection() and findKey(). Writers check the
 * state through requireWritable(), edit a copy of the lines and hand it to save(), which writes
 * the whole file and then makes the copy the new cache. An index is good only until the next
 * refresh() or save().
 */
#include "platform/ini/TIniFile.h"

#include "platform/text/Codec.h"
#include "platform/text/Regional.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace TIniFile_ {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

QStringView unquote(QStringView v)
{
    // The size test keeps a lone quote character as it is. Only one pair goes: ""a"" gives "a"
    // with its inner quotes, and "" gives an empty text.
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')))
        return v.mid(1, v.size() - 2);
    return v;
}

// The text to store so that a read gives `value` back: blanks at either end
// or a pair of enclosing quotes would otherwise be lost.
QString storedValue(const QString& value)
{
    // front() and back() below need at least one character.
    if (value.isEmpty())
        return value;
    bool blanks = value.front().isSpace() || value.back().isSpace();
    // unquote() returns a shorter view exactly when it would strip a pair. A value "a" with its
    // quotes is therefore stored as ""a"", and the read takes off just the outer pair.
    if (blanks || unquote(value).size() != value.size())
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// Fills the parsed fields and leaves raw alone. A line of kind Other keeps its name and value
// empty, so the caller must pass a fresh Line.
void classify(const QString& text, TIniFile::Line& line)
{
    QStringView s = QStringView(text).trimmed();
    line.kind = TIniFile::Line::Other;
    if (s.isEmpty() || s.front() == QLatin1Char(';') || s.front() == QLatin1Char('#'))
        return;
    if (s.front() == QLatin1Char('[')) {
        qsizetype close = s.indexOf(QLatin1Char(']'));
        // Text after the first "]" is ignored: "[ Geral ] x" names the section "Geral". Without a
        // "]" the line stays Other, even when it contains "=".
        if (close > 0) {
            line.kind = TIniFile::Line::Section;
            line.name = s.mid(1, close - 1).trimmed().toString();
        }
        return;
    }
    qsizetype eq = s.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (-1) and a line that starts with it (0).
    if (eq <= 0)
        return;
    QStringView key = s.left(eq).trimmed();
    if (key.isEmpty())
        return;
    line.kind = TIniFile::Line::Key;
    line.name = key.toString();
    // Only the first "=" separates, so "a=b=c" gives the value "b=c". Trimming comes before
    // unquoting, so blanks inside the quotes survive.
    line.value = unquote(s.mid(eq + 1).trimmed()).toString();
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

[[noreturn]] void refuse(const QString& what)
{
    throw EIniFileException(what);
}

} // namespace TIniFile_

TIniFile::TIniFile(QString fileName) : m_fileName(std::move(fileName)) {}

// Drops the cached content and returns to the encoding and line break that a new file gets. It can
// run from const reads because the fields it sets are mutable.
void TIniFile::reset(FileState state, const QString& error) const
{
    m_state = state;
    m_error = error;
    m_data.clear();
    m_lines.clear();
    m_encoding = Encoding::Cp1252;
    m_newline = QByteArrayLiteral("\r\n");
}

// Reads the file on every call, so that a change by anyone counts at once;
// the lines are parsed again only when the bytes differ.
void TIniFile::refresh() const
{
    struct stat st;
    QByteArray path = QFile::encodeName(m_fileName);
    // stat() tells a file that is not there from one that is there but out of reach. ENOTDIR means
    // that a parent in the path is no folder, so the file cannot exist. Any other error, such as
    // EACCES, counts as Unreadable, which keeps writers from treating the file as empty and
    // replacing it.
    int err = ::stat(path.constData(), &st) == 0 ? 0 : errno;
    if (err == ENOENT || err == ENOTDIR)
        return reset(FileState::Missing, QString());
    if (err != 0)
        return reset(FileState::Unreadable, QString::fromLocal8Bit(std::strerror(err)));
    if (S_ISDIR(st.st_mode))
        return reset(FileState::Unreadable, QStringLiteral("o caminho é uma pasta, não um arquivo"));
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly))
        return reset(FileState::Unreadable, f.errorString());
    QByteArray data = f.readAll();
    // A read that broke off midway must not be parsed: the next write would save the shortened
    // content over the whole file.
    if (f.error() != QFileDevice::NoError)
        return reset(FileState::Unreadable, f.errorString());
    // The state is compared too because m_data is also empty after Missing or Unreadable. Without
    // that test, an empty file that has just appeared would still be reported as missing.
    if (m_state == FileState::Readable && data == m_data)
        return;

    reset(FileState::Readable, QString());
    qsizetype pos = 0;
    if (data.startsWith(TIniFile_::kUtf8Bom)) {
        m_encoding = Encoding::Utf8Bom;
        // The mark is kept out of the first line, where it would become part of a section or key
        // name; save() puts it back.
        pos = TIniFile_::kUtf8Bom.size();
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        // Rewriting it as single bytes would ruin it.
        return reset(FileState::Unreadable, QStringLiteral("arquivo em UTF-16, codificação não suportada"));
    }

    qsizetype firstBreak = data.indexOf('\n', pos);
    // The first line break decides what new lines get; existing lines keep their own. The test
    // against pos avoids looking before the start when the content opens with a line break. A file
    // without any break keeps the CR LF set by reset().
    if (firstBreak >= 0 && !(firstBreak > pos && data[firstBreak - 1] == '\r'))
        m_newline = QByteArrayLiteral("\n");
    while (pos < data.size()) {
        qsizetype nl = data.indexOf('\n', pos);
        Line line;
        // A last line without a break gets an empty eol. Data that ends in a break produces no
        // extra empty line, since pos then equals the size and the loop stops.
        if (nl < 0) {
            line.raw = data.mid(pos);
            pos = data.size();
        } else {
            qsizetype end = nl;
            if (end > pos && data[end - 1] == '\r')
                --end;
            // For "a=1\r\n", nl is 4 and end is 3: raw becomes "a=1" and eol "\r\n". Joining raw
            // and eol of all the lines gives the content back byte for byte.
            line.raw = data.mid(pos, end - pos);
            line.eol = data.mid(end, nl + 1 - end);
            pos = nl + 1;
        }
        // The decoded text serves the parse alone. The raw bytes are what save() writes, so
        // decoding cannot alter an untouched line.
        QString text = m_encoding == Encoding::Utf8Bom ? QString::fromUtf8(line.raw) : Codec::fromCp1252(line.raw);
        TIniFile_::classify(text, line);
        m_lines.push_back(std::move(line));
    }
    m_data = std::move(data);
}

TIniFile::FileState TIniFile::State() const
{
    refresh();
    return m_state;
}

QString TIniFile::ErrorText() const
{
    refresh();
    return m_error;
}

// A missing file passes without an exception, as does a readable one.
void TIniFile::Load() const
{
    refresh();
    if (m_state == FileState::Unreadable)
        TIniFile_::refuse(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(m_fileName, m_error));
}

// Refreshes first, so that the edit that follows starts from the file's present bytes. A missing
// file passes, which lets a write create it.
void TIniFile::requireWritable() const
{
    refresh();
    if (m_state == FileState::Unreadable)
        TIniFile_::refuse(QStringLiteral("Não foi possível ler o arquivo \"%1\" para alterá-lo: %2").arg(m_fileName, m_error));
}

// Searches the cached lines without refreshing them, so the caller must have done that. Returns
// the index of the header line, or -1.
qsizetype TIniFile::findSection(const QString& section) const
{
    const QString name = section.trimmed();
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i)
        if (m_lines[i].kind == Line::Section && TIniFile_::same(m_lines[i].name, name))
            return i;
    return -1;
}

// One past the section's last line: the index of the next header, or the number of lines. Comments
// and blank lines before the next header belong to this section.
qsizetype TIniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < qsizetype(m_lines.size()) && m_lines[i].kind != Line::Section)
        ++i;
    return i;
}

qsizetype TIniFile::findKey(qsizetype header, const QString& key) const
{
    // Lets callers pass the result of findSection() straight on: a missing section becomes a
    // missing key.
    if (header < 0)
        return -1;
    const QString name = key.trimmed();
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i)
        if (m_lines[i].kind == Line::Key && TIniFile_::same(m_lines[i].name, name))
            return i;
    return -1;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    refresh();
    qsizetype at = findKey(findSection(section), key);
    // The default is for a key that is not found; a key present with nothing after "=" gives an
    // empty string.
    return at < 0 ? defaultValue : m_lines[at].value;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    QString s = ReadString(section, key, QString()).trimmed();
    // Turns "0x1F" into "$1F", so that both hexadecimal spellings take the same path.
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        s = QLatin1Char('$') + s.mid(2);
    auto v = Regional::TryStrToInt64(s);
    // The range is checked in 64 bits before narrowing: 3000000000 gives the default and not a
    // wrapped negative number.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return defaultValue;
    return int(*v);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // The default travels as 1 or 0, so it comes back unchanged when ReadInteger() falls back on
    // it.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    auto v = Regional::TryStrToFloat(ReadString(section, key, QString()));
    return v ? *v : defaultValue;
}

// Encodes the text as the file is encoded and sets the parsed fields directly, since save() does
// not parse again. It throws for text that does not fit CP1252, which happens before save() and so
// leaves file and cache alone.
TIniFile::Line TIniFile::makeLine(const QString& text, Line::Kind kind, const QString& name,
                                  const QString& value) const
{
    Line line;
    if (m_encoding == Encoding::Utf8Bom) {
        line.raw = text.toUtf8();
    } else {
        qsizetype bad = -1;
        auto bytes = Codec::tryToCp1252(text, &bad);
        if (!bytes)
            throw EEncodingError(Codec::unmappableMessage(text, bad, QStringLiteral("WIN1252")) +
                                 QStringLiteral(" Arquivo: %1").arg(m_fileName));
        line.raw = std::move(*bytes);
    }
    line.eol = m_newline;
    line.kind = kind;
    line.name = name;
    line.value = value;
    return line;
}

// Moves from the vector passed in, but only after the file is written. If it throws, the cached
// lines still describe the old file.
void TIniFile::save(std::vector<Line>& lines)
{
    qsizetype total = m_encoding == Encoding::Utf8Bom ? TIniFile_::kUtf8Bom.size() : 0;
    for (const Line& l : lines)
        total += l.raw.size() + l.eol.size();
    QByteArray out;
    out.reserve(total);
    if (m_encoding == Encoding::Utf8Bom)
        out += TIniFile_::kUtf8Bom;
    for (const Line& l : lines) {
        out += l.raw;
        out += l.eol;
    }
    QSaveFile f(m_fileName);
    // The steps run in order and stop at the first failure, so commit() is reached only after
    // every byte was accepted. Without a commit, QSaveFile discards its temporary file and the old
    // one stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        TIniFile_::refuse(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(m_fileName, f.errorString()));
    m_lines = std::move(lines);
    // With the written bytes as m_data, the next refresh() finds no difference and skips the
    // parse.
    m_data = std::move(out);
    m_state = FileState::Readable;
    m_error.clear();
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString sec = section.trimmed();
    const QString name = key.trimmed();
    // A "]" inside the name would end it early: "a]b" would be read back as "a", and the next
    // write would not find the section.
    if (sec.isEmpty() || sec.contains(QLatin1Char(']')) || TIniFile_::hasLineBreak(sec))
        TIniFile_::refuse(QStringLiteral("Nome de seção inválido para o arquivo \"%1\": \"%2\"").arg(m_fileName, section));
    // Each of these names would be classified differently on the next read: "a=b" as key "a", a
    // leading "[" as a possible header, and ";" or "#" as a comment.
    if (name.isEmpty() || name.contains(QLatin1Char('=')) || TIniFile_::hasLineBreak(name) || name.front() == QLatin1Char('[') ||
        name.front() == QLatin1Char(';') || name.front() == QLatin1Char('#'))
        TIniFile_::refuse(QStringLiteral("Nome de chave inválido para o arquivo \"%1\": \"%2\"").arg(m_fileName, key));
    if (TIniFile_::hasLineBreak(value))
        TIniFile_::refuse(QStringLiteral("O valor da chave %1 do arquivo \"%2\" não pode ter quebra de linha")
                   .arg(name, m_fileName));
    requireWritable();

    // Edits go to a copy, so an exception leaves the cache matching the file. Indexes found in
    // m_lines hold for the copy until a line is inserted.
    std::vector<Line> lines = m_lines;
    auto ensureBreak = [&](qsizetype i) {
        // Without this, adding "b=2" after a last line "a=1" would give "a=1b=2". The index is -1
        // when the file has no lines.
        if (i >= 0 && lines[i].eol.isEmpty())
            lines[i].eol = m_newline;
    };
    const qsizetype header = findSection(sec);
    if (header < 0) {
        ensureBreak(qsizetype(lines.size()) - 1);
        lines.push_back(makeLine(QLatin1Char('[') + sec + QLatin1Char(']'), Line::Section, sec, QString()));
        lines.push_back(makeLine(name + QLatin1Char('=') + TIniFile_::storedValue(value), Line::Key, name, value));
    } else if (qsizetype at = findKey(header, name); at >= 0) {
        if (lines[at].value == value)
            return; // the file already says so
        // The key keeps the spelling it has in the file, but blanks around "=" go: "Key = 1"
        // becomes "Key=2".
        Line line = makeLine(lines[at].name + QLatin1Char('=') + TIniFile_::storedValue(value), Line::Key, lines[at].name, value);
        // Keeps this line's own break, which may differ from m_newline or be empty on the last
        // line.
        line.eol = lines[at].eol;
        lines[at] = std::move(line);
    } else {
        // A section without keys gets the new one right after its header. With the header at 0,
        // keys at 1 and 3 and a blank line at 4, pos ends as 4, ahead of the blank line.
        qsizetype pos = header + 1;
        for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i)
            if (lines[i].kind == Line::Key)
                pos = i + 1;
        Line line = makeLine(name + QLatin1Char('=') + TIniFile_::storedValue(value), Line::Key, name, value);
        ensureBreak(pos - 1);
        lines.insert(lines.begin() + pos, std::move(line));
    }
    save(lines);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, Regional::FloatToStr(value));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return !ReadSection(section).isEmpty();
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    refresh();
    return findKey(findSection(section), key) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    refresh();
    QStringList keys;
    qsizetype header = findSection(section);
    if (header < 0)
        return keys;
    // Names are compared case-folded, so "Key" and "KEY" are listed once, in the spelling of the
    // first, which is also the one findKey() finds.
    QSet<QString> seen;
    for (qsizetype i = header + 1, end = sectionEnd(header); i < end; ++i) {
        const Line& l = m_lines[i];
        if (l.kind == Line::Key && !seen.contains(l.name.toCaseFolded())) {
            seen.insert(l.name.toCaseFolded());
            keys.append(l.name);
        }
    }
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    refresh();
    QStringList names;
    QSet<QString> seen;
    for (const Line& l : m_lines) {
        if (l.kind == Line::Section && !seen.contains(l.name.toCaseFolded())) {
            seen.insert(l.name.toCaseFolded());
            names.append(l.name);
        }
    }
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList out;
    const QStringList keys = ReadSection(section);
    // ReadSection() has just refreshed the lines, and no refresh follows, so each listed key is
    // still there to be found. For a missing section the list is empty and the -1 is never used.
    qsizetype header = findSection(section);
    for (const QString& k : keys)
        out.append(k + QLatin1Char('=') + m_lines[findKey(header, k)].value);
    return out;
}

void TIniFile::EraseSection(const QString& section)
{
    requireWritable();
    const QString name = section.trimmed();
    std::vector<Line> lines;
    lines.reserve(m_lines.size());
    bool inErased = false, erased = false;
    for (const Line& l : m_lines) {
        // Decided anew at every header, so repeated sections of the name all go. Lines before the
        // first header are kept.
        if (l.kind == Line::Section)
            inErased = TIniFile_::same(l.name, name);
        if (inErased)
            erased = true;
        else
            lines.push_back(l);
    }
    // With no match nothing is written, so erasing from a missing file does not create it.
    if (erased)
        save(lines);
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    requireWritable();
    qsizetype header = findSection(section);
    if (header < 0)
        return;
    const QString name = key.trimmed();
    const qsizetype end = sectionEnd(header);
    std::vector<Line> lines;
    lines.reserve(m_lines.size());
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line& l = m_lines[i];
        // Drops every duplicate, since a later one left behind would become the key's value. Only
        // the first section of the name is touched, the one that reads use.
        if (i > header && i < end && l.kind == Line::Key && TIniFile_::same(l.name, name))
            continue;
        lines.push_back(l);
    }
    if (lines.size() != m_lines.size())
        save(lines);
}
