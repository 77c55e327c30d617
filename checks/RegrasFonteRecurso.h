#pragma once
// What the funding-source part rules share: code sets written in the court
// tables' own notation, and the readers of a code text. The readers follow
// the checks' convention: the text is read exactly as handed in, so a blank
// around the digits, letters or a value outside the range raise the
// platform's conversion error instead of answering false.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <vector>

namespace RegrasFonteRecurso {

// A set of whole-number codes. The text form is the court tables' own:
// entries separated by ";", each a comma list of codes and ranges "a-b"
// (both ends included), or prefixes times suffixes "P1, P2-P3 x {S1, S2-S3}",
// where each suffix keeps all the digits it is written with:
// "1500, 2500 x {0000, 1001}" is 15000000, 15001001, 25000000, 25001001.
class Conjunto {
public:
    Conjunto() = default;
    explicit Conjunto(QStringView codigos);

    explicit Conjunto(const char* codigos) : Conjunto(QString::fromLatin1(codigos)) {}

    Conjunto mais(QStringView codigos) const;
    Conjunto mais(const char* codigos) const { return mais(QString::fromLatin1(codigos)); }
    Conjunto mais(const Conjunto& outro) const;
    Conjunto menos(QStringView codigos) const;
    Conjunto menos(const char* codigos) const { return menos(QString::fromLatin1(codigos)); }
    bool contem(qint64 codigo) const;
    std::size_t tamanho() const { return m_codigos.size(); }

private:
    std::vector<qint64> m_codigos; // sorted, unique
};

// The client base's exercise read from the trimmed exercise text.
int ExercicioAparado(const QString& mexer);

} // namespace RegrasFonteRecurso
