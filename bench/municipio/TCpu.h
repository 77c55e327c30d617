#pragma once
// User and system CPU of the process (the embedded engine runs in it) and
// of the thread the run is on, in nanoseconds: on a shared machine the
// clock counts what other processes take, these do not.
#include <QtGlobal>
#include <sys/resource.h>

struct TCpu {
    qint64 processo = 0;
    qint64 linha = 0;
    static TCpu Agora()
    {
        const auto ns = [](int quem) {
            rusage uso{};
            getrusage(quem, &uso);
            return (qint64(uso.ru_utime.tv_sec) + qint64(uso.ru_stime.tv_sec)) * 1000000000
                   + (qint64(uso.ru_utime.tv_usec) + qint64(uso.ru_stime.tv_usec)) * 1000;
        };
        return {ns(RUSAGE_SELF), ns(RUSAGE_THREAD)};
    }
    TCpu operator-(const TCpu& o) const { return {processo - o.processo, linha - o.linha}; }
};
