#pragma once
// What the registration benches share: a year database built from the
// schema scripts (forced writes off), files of the test installation, and
// the timing of a round.
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace BaseBench {

inline void escreve(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(caminho));
    f.write(texto);
}

// The suite's and the module's configuration of a test installation whose
// year folders are under `dados`.
inline void instalacao(const QString& programa, const QString& dados, const QString& ano)
{
    escreve(programa + QStringLiteral("KWIM.INI"),
            "[KWIM]\r\nAno=" + ano.toUtf8() + "\r\nCaminho_Base_Dados=" + dados.toUtf8()
                + "\r\nDiretorio_Servidor=" + dados.toUtf8() + "\r\nSO_Servidor=LINUX\r\n");
    escreve(programa + QStringLiteral("GAVRO.INI"), "[BANCO]\r\nUsuario=SYSDBA\r\n");
}

// A test installation in a temporary folder, removed with it.
struct Pastas {
    QTemporaryDir dir;
    QString programa = dir.filePath(QStringLiteral("programa/"));
    QString dados = dir.filePath(QStringLiteral("dados/"));

    explicit Pastas(const QString& ano)
    {
        QDir().mkpath(programa);
        instalacao(programa, dados, ano);
    }
    QString Base(const QString& ano) const
    {
        return dados + QStringLiteral("ARQ") + ano + QStringLiteral("/KWIM") + ano + QStringLiteral(".FDB");
    }
};

inline void copiaBase(const QString& de, const QString& para)
{
    QDir().mkpath(QFileInfo(para).absolutePath());
    if (!QFile::copy(de, para))
        throw Exception(QStringLiteral("Não foi possível copiar %1").arg(de));
}

// GAVRO_SCHEMA_DIR is the bench target's schema folder.
inline void criaBase(const QString& caminho)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetValue(QStringLiteral("ForcedWrites"), QStringLiteral("False"));
    c.CreateDatabase(caminho);
    const QDir dir(QStringLiteral(GAVRO_SCHEMA_DIR));
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        TFDScript script(c);
        script.ExecuteFile(dir.filePath(f));
    }
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The best time of `rodadas` runs of `passo`, in nanoseconds; each run's
// time goes to standard output as it ends.
inline qint64 melhor(const char* nome, int rodadas, const std::function<void()>& passo, int largura = 24)
{
    qint64 m = -1;
    std::printf("  %-*s", largura, nome);
    for (int r = 0; r < rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        passo();
        const qint64 ns = t.nsecsElapsed();
        m = m < 0 ? ns : std::min(m, ns);
        std::printf(" %10.1f", ms(ns));
        std::fflush(stdout);
    }
    std::printf(" ms\n");
    return m;
}

// The peak memory of what runs next: the kernel's high-water mark is reset
// (where it cannot be, PicoMB gives the process's peak so far).
inline void ZerarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A "Vm...:" line of the process's status, in MB (0 when not there).
inline double StatusMB(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith(campo))
                return linha.mid(qsizetype(std::strlen(campo))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

inline double PicoMB() { return StatusMB("VmHWM:"); }

inline double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

} // namespace BaseBench
