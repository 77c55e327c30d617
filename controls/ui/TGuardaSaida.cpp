#include "controls/ui/TGuardaSaida.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

TGuardaSaida::TGuardaSaida(QObject* verificador, QLineEdit* edit, TValido valido, const TErro& onError)
    : QObject(verificador), m_edit(edit), m_valido(valido), m_onError(onError), m_dentro(edit->hasFocus())
{
    edit->installEventFilter(this);
}

void TGuardaSaida::Troca(QObject* verificador, QPointer<QObject>& guarda, QLineEdit* novo, TValido valido,
                         const TErro& onError)
{
    if (novo && Edicao(guarda) == novo)
        return;
    delete guarda.data();
    guarda = novo ? new TGuardaSaida(verificador, novo, valido, onError) : nullptr;
}

QLineEdit* TGuardaSaida::Edicao(const QObject* guarda)
{
    return guarda ? static_cast<const TGuardaSaida*>(guarda)->m_edit.data() : nullptr;
}

bool TGuardaSaida::eventFilter(QObject* watched, QEvent* event)
{
    // While one guard takes the focus back (or its OnError shows a message),
    // the focus moves that this causes are not exits of the user.
    static bool ocupado = false;

    if (watched != m_edit)
        return false;
    if (event->type() == QEvent::FocusIn) {
        m_dentro = true;
        return false;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    // Another window or a popup taking the focus is not leaving the edit.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || motivo == Qt::MenuBarFocusReason)
        return false;
    if (!m_dentro || ocupado)
        return false;
    m_dentro = false;
    if (m_valido(m_edit->text()))
        return false;

    struct Ocupado {
        Ocupado() { ocupado = true; }
        ~Ocupado() { ocupado = false; }
    } marca;
    QPointer<QLineEdit> alvo(m_edit);
    if (m_onError)
        m_onError(m_edit);
    else
        QApplication::beep();
    if (alvo) {
        alvo->selectAll();
        alvo->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// The checkers' edit, defined here with the guard: the checkers themselves
// are logic and link no widgets.

QLineEdit* TEvCheckCPF::Associate() const
{
    return TGuardaSaida::Edicao(m_guarda);
}

void TEvCheckCPF::setAssociate(QLineEdit* edit)
{
    TGuardaSaida::Troca(this, m_guarda, edit, &IsValid, OnError);
}

QLineEdit* TEvCheckCNPJ::Associate() const
{
    return TGuardaSaida::Edicao(m_guarda);
}

void TEvCheckCNPJ::setAssociate(QLineEdit* edit)
{
    TGuardaSaida::Troca(this, m_guarda, edit, &IsValid, OnError);
}
