#pragma once
// SIGTERM, which the system's shutdown and service managers send, as a Qt
// signal on the main thread: the handler only writes a byte to a pipe, and a
// socket notifier on the pipe's other end emits Termino from the event loop.
// While the object lives the signal no longer ends the process by itself.
#include <QObject>

class QSocketNotifier;

class TSinalTermino : public QObject {
    Q_OBJECT
public:
    explicit TSinalTermino(QObject* parent = nullptr);
    // The signal's former handling comes back.
    ~TSinalTermino() override;

signals:
    void Termino();

private:
    void recebe();

    int m_fds[2] = {-1, -1};
    QSocketNotifier* m_notificador = nullptr;
};
