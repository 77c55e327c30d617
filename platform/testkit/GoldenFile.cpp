#include "platform/testkit/GoldenFile.h"

#include "platform/text/Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>

#ifndef GAVRO_SOURCE_ROOT
#error "GAVRO_SOURCE_ROOT (the source tree) must be defined by the build"
#endif

namespace GoldenFile_ {

struct Linha {
    QByteArray corpo; // without its line end
    QByteArray fim;   // "\r\n", "\n", "\r" or empty at the end of the file
};

QList<Linha> linhas(const QByteArray& b)
{
    QList<Linha> r;
    qsizetype i = 0;
    const qsizetype n = b.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && b[j] != '\n' && b[j] != '\r')
            ++j;
        Linha l{b.mid(i, j - i), {}};
        if (j < n) {
            const qsizetype k = (b[j] == '\r' && j + 1 < n && b[j + 1] == '\n') ? j + 2 : j + 1;
            l.fim = b.mid(j, k - j);
            j = k;
        }
        r.append(l);
        i = j;
    }
    return r;
}

QString nomeFim(const QByteArray& fim)
{
    if (fim == "\r\n")
        return QStringLiteral("CR LF");
    if (fim == "\n")
        return QStringLiteral("LF");
    if (fim == "\r")
        return QStringLiteral("CR");
    return QStringLiteral("none (end of file)");
}

// The line ends a file uses, named.
QString fimDoArquivo(const QList<Linha>& ls)
{
    QStringList nomes;
    for (const Linha& l : ls)
        if (!l.fim.isEmpty() && !nomes.contains(nomeFim(l.fim)))
            nomes.append(nomeFim(l.fim));
    return nomes.isEmpty() ? QStringLiteral("no line end") : nomes.join(QStringLiteral(" and "));
}

QString codificacao(const QByteArray& b)
{
    if (std::none_of(b.cbegin(), b.cend(), [](char c) { return uchar(c) >= 0x80; }))
        return QStringLiteral("ASCII");
    return Codec::isValidUtf8(b) ? QStringLiteral("UTF-8") : QStringLiteral("ISO-8859-1");
}

QList<QByteArray> campos(const Linha& l)
{
    // Each field keeps its ";"; what follows the last one is the final field.
    QList<QByteArray> r;
    qsizetype i = 0;
    const QByteArray& c = l.corpo;
    while (true) {
        const qsizetype j = c.indexOf(';', i);
        if (j < 0) {
            r.append(c.mid(i) + l.fim);
            break;
        }
        r.append(c.mid(i, j + 1 - i));
        i = j + 1;
    }
    return r;
}

QString mostraLinha(const QList<Linha>& ls, qsizetype i)
{
    return i < ls.size() ? GoldenFile::Visible(ls[i].corpo + ls[i].fim) : QStringLiteral("(no such line)");
}

bool regravar()
{
    return qEnvironmentVariable("GAVRO_REGRAVAR_GOLDEN") == QLatin1String("1");
}

} // namespace GoldenFile_

namespace GoldenFile {

QString Visible(const QByteArray& bytes)
{
    QString r;
    for (char ch : bytes) {
        const uchar c = uchar(ch);
        if (c == '\r')
            r += QStringLiteral("\\r");
        else if (c == '\n')
            r += QStringLiteral("\\n");
        else if (c == '\\')
            r += QStringLiteral("\\\\");
        else if (c < 0x20 || c >= 0x7F)
            r += QStringLiteral("\\x") + QString::number(uint(c), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            r += QLatin1Char(char(c));
    }
    return r;
}

QString Differences(const QByteArray& esperado, const QByteArray& produzido)
{
    if (esperado == produzido)
        return {};
    const QList<GoldenFile_::Linha> g = GoldenFile_::linhas(esperado);
    const QList<GoldenFile_::Linha> p = GoldenFile_::linhas(produzido);
    qsizetype i = 0;
    while (i < g.size() && i < p.size() && g[i].corpo == p[i].corpo && g[i].fim == p[i].fim)
        ++i;
    QString m = QStringLiteral("first difference at line %1 (golden: %2 lines, %3 bytes; produced: %4 lines, %5 bytes)\n")
                    .arg(i + 1)
                    .arg(g.size())
                    .arg(esperado.size())
                    .arg(p.size())
                    .arg(produzido.size());
    const QString fimG = GoldenFile_::fimDoArquivo(g), fimP = GoldenFile_::fimDoArquivo(p);
    if (fimG != fimP)
        m += QStringLiteral("line ends differ: golden %1, produced %2\n").arg(fimG, fimP);
    else if (i < g.size() && i < p.size() && g[i].fim != p[i].fim)
        m += QStringLiteral("line end of line %1 differs: golden %2, produced %3\n")
                 .arg(i + 1)
                 .arg(GoldenFile_::nomeFim(g[i].fim), GoldenFile_::nomeFim(p[i].fim));
    const QString codG = GoldenFile_::codificacao(esperado), codP = GoldenFile_::codificacao(produzido);
    if (codG != codP && codG != QLatin1String("ASCII") && codP != QLatin1String("ASCII"))
        m += QStringLiteral("encoding differs: golden %1, produced %2\n").arg(codG, codP);
    else if (codG != codP)
        m += QStringLiteral("encoding: golden %1, produced %2\n").arg(codG, codP);
    m += QStringLiteral("golden:   %1\nproduced: %2\n").arg(GoldenFile_::mostraLinha(g, i), GoldenFile_::mostraLinha(p, i));
    const QList<QByteArray> cg = i < g.size() ? GoldenFile_::campos(g[i]) : QList<QByteArray>();
    const QList<QByteArray> cp = i < p.size() ? GoldenFile_::campos(p[i]) : QList<QByteArray>();
    m += QStringLiteral("field  golden | produced\n");
    for (qsizetype k = 0; k < std::max(cg.size(), cp.size()); ++k) {
        const bool temG = k < cg.size(), temP = k < cp.size();
        const bool difere = !temG || !temP || cg[k] != cp[k];
        m += QStringLiteral("%1%2  %3 | %4\n")
                 .arg(difere ? QLatin1Char('*') : QLatin1Char(' '))
                 .arg(k + 1, 4)
                 .arg(temG ? Visible(cg[k]) : QStringLiteral("(none)"), temP ? Visible(cp[k]) : QStringLiteral("(none)"));
    }
    return m;
}

::testing::AssertionResult CompareBytes(const QByteArray& produzido, const QString& golden)
{
    if (GoldenFile_::regravar()) {
        QDir().mkpath(QFileInfo(golden).absolutePath());
        QFile f(golden);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(produzido) != produzido.size() ||
            !f.flush())
            return ::testing::AssertionFailure() << "cannot rewrite golden file " << golden.toStdString() << ": "
                                                 << f.errorString().toStdString();
        f.close();
        return ::testing::AssertionFailure()
               << "golden file rewritten: " << golden.toStdString()
               << " (GAVRO_REGRAVAR_GOLDEN=1; run again without it to compare)";
    }
    QFile f(golden);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "golden file " << golden.toStdString() << " cannot be read ("
                                             << f.errorString().toStdString()
                                             << "); GAVRO_REGRAVAR_GOLDEN=1 writes it from the produced file";
    const QByteArray esperado = f.readAll();
    const QString d = Differences(esperado, produzido);
    if (d.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "produced bytes differ from golden file " << golden.toStdString() << "\n"
                                         << d.toStdString();
}

::testing::AssertionResult Compare(const QString& produzido, const QString& golden)
{
    QFile f(produzido);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "produced file " << produzido.toStdString() << " cannot be read: "
                                             << f.errorString().toStdString();
    return CompareBytes(f.readAll(), golden);
}

QString SourcePath(const QString& relativo)
{
    return QDir(QStringLiteral(GAVRO_SOURCE_ROOT)).filePath(relativo);
}

} // namespace GoldenFile
