#pragma once
// How the main window opens its work windows inside its MDI area: at most
// one child at a time (opening one closes and frees the current one), except
// for the windows that open over the current child.
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

class TRegraMDI {
public:
    explicit TRegraMDI(QMdiArea& area, QWidget& principal) : m_area(area), m_principal(principal) {}

    using TFabrica = std::function<QWidget*()>;

    // Closes the current child (its close handlers run) and frees it, then
    // creates the window (a null window opens nothing) and shows it
    // maximised. Drawing of the main window is frozen meanwhile. Nothing
    // opens while the current child is busy with a run.
    QMdiSubWindow* Abre(const TFabrica& cria) { return abre(cria, true); }
    // The same, leaving the current child open below the new one.
    QMdiSubWindow* AbreSobre(const TFabrica& cria) { return abre(cria, false); }

    // Closes and frees the current child; false when none was open and visible.
    // A child busy with a run is left as it is (false): freeing it would pull
    // its data from under the run.
    bool FechaAtual();
    // Closes and frees every child, unless one is busy (false, nothing closed).
    bool FechaTodas();
    QMdiSubWindow* Atual() const;
    // A child whose window is busy with a run.
    static bool Ocupada(const QMdiSubWindow* sub);

private:
    QMdiSubWindow* abre(const TFabrica& cria, bool fechaAtual);
    static bool fecha(QMdiSubWindow* sub);

    QMdiArea& m_area;
    QWidget& m_principal;
};
