#pragma once
// The one clock of the program for everything that ends up in data: log rows,
// file contents, dates the user sees. Elapsed-time measurements use a
// monotonic timer instead. Tests fix it with RelogioFixo.
#include <QDate>
#include <QDateTime>
#include <QTime>

class Relogio {
public:
    // Local date and time now (or the fixed moment).
    static QDateTime agora();
    static QDate hoje();
    static QTime hora();
};

// Fixes the clock for the lifetime of the scope and restores what was there
// before, also when a test leaves early through a failed assertion.
class RelogioFixo {
public:
    explicit RelogioFixo(const QDateTime& momento);
    ~RelogioFixo();
    // Moves the fixed clock (a later step of the same test).
    void Ajustar(const QDateTime& momento);

    RelogioFixo(const RelogioFixo&) = delete;
    RelogioFixo& operator=(const RelogioFixo&) = delete;

private:
    bool m_tinhaAnterior;
    QDateTime m_anterior;
};
