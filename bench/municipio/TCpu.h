#pragma once
// User and system CPU of the process (the embedded engine runs in it), of
// the thread the run is on and of the package's deflate worker (the thread
// of that name), in nanoseconds: on a shared machine the clock counts what
// other processes take, these do not. On one core the worker's CPU is in
// the run's wall time; on two or more it runs beside it.
#include "platform/zip/TCompressaoEmFluxo.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <sys/resource.h>

struct TCpu {
    qint64 processo = 0;
    qint64 linha = 0;
    qint64 compressao = 0;
    static TCpu Agora()
    {
        const auto ns = [](int quem) {
            rusage uso{};
            getrusage(quem, &uso);
            return (qint64(uso.ru_utime.tv_sec) + qint64(uso.ru_stime.tv_sec)) * 1000000000
                   + (qint64(uso.ru_utime.tv_usec) + qint64(uso.ru_stime.tv_usec)) * 1000;
        };
        return {ns(RUSAGE_SELF), ns(RUSAGE_THREAD), Compressao()};
    }
    TCpu operator-(const TCpu& o) const { return {processo - o.processo, linha - o.linha, compressao - o.compressao}; }

    // The worker's time on the CPU (the scheduler's count, in ns); 0 before
    // its first file.
    static qint64 Compressao()
    {
        const QDir tarefas(QStringLiteral("/proc/self/task"));
        for (const QString& tid : tarefas.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile nome(tarefas.filePath(tid + QStringLiteral("/comm")));
            if (!nome.open(QIODevice::ReadOnly) || nome.readAll().trimmed() != TCompressaoEmFluxo::kNomeTrabalhador)
                continue;
            QFile agenda(tarefas.filePath(tid + QStringLiteral("/schedstat")));
            return agenda.open(QIODevice::ReadOnly) ? agenda.readAll().split(' ').value(0).toLongLong() : 0;
        }
        return 0;
    }
};
