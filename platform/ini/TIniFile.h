#pragma once
// A Windows profile (ini) file read and written in place, as the platform's
// file-backed ini class does: every write reaches the file at once, every
// read sees the file as it is now (another program's change included).
//
// Sections and keys are found case-insensitively; the first section of a
// name and the first key of a name in it win. Keys and values are trimmed
// and a value enclosed in a pair of matching quotes loses them. Every other
// line (comments, blank lines, lines without "=") stays byte for byte and in
// its place; a new key goes after the last key of its section, a new section
// at the end of the file. The file keeps its line breaks (CR LF for a new
// file) and its encoding: CP1252, or UTF-8 when it starts with a BOM (kept).
// Writes go to a temporary file that then replaces the old one.
//
// A missing file reads as empty (defaults) and is created by the first
// write. A file that exists but cannot be read also gives the defaults, but
// State() says so, Load() raises, and no write touches it.
// One object serves one thread at a time.
#include "platform/base/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The file cannot be read or written, or a name or value cannot be stored.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    enum class FileState { Missing, Readable, Unreadable };

    explicit TIniFile(QString fileName);

    const QString& FileName() const { return m_fileName; }
    FileState State() const;
    // Why the file could not be read (empty unless State() is Unreadable).
    QString ErrorText() const;
    // Raises EIniFileException when the file exists but cannot be read.
    void Load() const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer other than 0 is true; a value that is no integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Regional notation (decimal comma).
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    // Raise EIniFileException for an unreadable file, a failed write or a
    // name or value the file format cannot hold (line breaks, "=" in a key,
    // "]" in a section); EEncodingError for text a CP1252 file cannot hold.
    // The file is left as it was in every case.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value); // "1" / "0"
    void WriteFloat(const QString& section, const QString& key, double value);

    // True when the section holds at least one key, as the platform counts it.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const;       // key names
    QStringList ReadSections() const;                            // section names
    QStringList ReadSectionValues(const QString& section) const; // "key=value"

    // Removes every section of that name with all its lines.
    void EraseSection(const QString& section);
    // Removes the key (every line of that name in the section).
    void DeleteKey(const QString& section, const QString& key);
    // Nothing is held back: every write has already reached the file.
    void UpdateFile() {}

    struct Line {
        enum Kind : quint8 { Other, Section, Key };
        QByteArray raw; // as in the file, without the line break
        QByteArray eol; // "\r\n", "\n" or empty on a last line without one
        Kind kind = Other;
        QString name;   // section or key, trimmed
        QString value;  // trimmed, quotes removed
    };

private:
    enum class Encoding : quint8 { Cp1252, Utf8Bom };

    void reset(FileState state, const QString& error) const;
    void refresh() const;
    void requireWritable() const;
    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, const QString& key) const;
    Line makeLine(const QString& text, Line::Kind kind, const QString& name, const QString& value) const;
    void save(std::vector<Line>& lines);

    QString m_fileName;
    mutable QByteArray m_data; // the bytes m_lines were parsed from
    mutable FileState m_state = FileState::Missing;
    mutable QString m_error;
    mutable std::vector<Line> m_lines;
    mutable Encoding m_encoding = Encoding::Cp1252;
    mutable QByteArray m_newline = QByteArrayLiteral("\r\n");
};
