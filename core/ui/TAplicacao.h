#pragma once
// The program's application object. Qt lets no exception cross its event
// loop, so every event is delivered inside a guard that hands whatever an
// event handler left uncaught to the application's exception event (the
// error handler installs itself there) and then goes on with the loop.
#include <QApplication>
#include <exception>
#include <functional>

class TAplicacao : public QApplication {
public:
    using TEventoExcecao = std::function<void(QObject* Sender, std::exception_ptr E)>;

    TAplicacao(int& argc, char** argv);

    // The application's exception event; none at first.
    static void DefineOnException(TEventoExcecao evento);
    static bool TemOnException();

    // Runs `entrega`; an exception it lets out goes to the exception event
    // (without one, its text in a message box) and the result is false.
    static bool Entrega(const std::function<bool()>& entrega, QObject* receptor);
    // What an event's uncaught error meets: the exception event, or without
    // one its text in a message box. Never raises.
    static void TrataExcecao(QObject* receptor, const std::exception_ptr& e);

    bool notify(QObject* receptor, QEvent* evento) override;
};
