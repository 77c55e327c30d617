#pragma once
// The module's window class: every window of the module derives from it (or,
// for a main window that cannot, calls PassoExibicao from its show event).
// Each time a window is shown it is reported to the usage analytics as one
// page view named after its class, unless its class is one of the excluded
// windows, and the edit of the four-character application code gets its
// maximum length.
//
// The class name is the one of Q_OBJECT: each window class declares its own.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Where page views go: (page, title). None by default: nothing is sent.
    // Returns the previous receiver.
    using TPaginaVista = std::function<void(const QString& pagina, const QString& titulo)>;
    static TPaginaVista DefinePaginaVista(TPaginaVista receptor);

    // The windows that are never reported: wait, progress and background
    // windows, pickers, the password, update and folder windows, the other
    // modules' main windows and the plain form class.
    static const QStringList& ClassesExcluidas();

    // The show step: the page view and the application-code edit rule.
    static void PassoExibicao(QWidget& janela);

    // Shows the window modally; the modal result.
    int ShowModal() { return exec(); }

    // A window busy with a run that must finish before it may close or be freed.
    virtual bool Ocupada() const { return false; }
    // The program is ending: a run in progress stops as its cancel stops it,
    // without asking anything.
    virtual void Interromper() {}

protected:
    void showEvent(QShowEvent* event) override;
    // Esc closes a window only when it is shown modally; an MDI child stays.
    void keyPressEvent(QKeyEvent* event) override;
};
