#pragma once
// What every registration window does around its handlers.
#include "core/ui/TAplicacao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>

#include <functional>

// What a handler lets out goes to the application's error handler.
inline void ExecutaAcao(QWidget* janela, const std::function<void()>& acao)
{
    TAplicacao::Entrega(
        [&acao] {
            acao();
            return true;
        },
        janela);
}

template <class T> void ExecutaAcao(T* janela, void (T::*acao)())
{
    ExecutaAcao(static_cast<QWidget*>(janela), [janela, acao] { (janela->*acao)(); });
}

// Leaving an edit, not the window losing the focus to another one.
inline bool SaindoDeVerdade(QEvent* event)
{
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

// Esc with no modifier: the key that leaves the window.
inline bool EscSozinho(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

// Closes the sub-window of the main window that holds it, else the window itself.
inline void FechaJanela(QWidget* janela)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        sub->close();
    else
        janela->close();
}
