#include "controls/TEvCheckCPF.h"

#include <QApplication>
#include <QFocusEvent>

#include <algorithm>

TEvCheckCPF::TEvCheckCPF(QObject* parent) : QObject(parent) {}

bool TEvCheckCPF::IsValid(const QString& CPF)
{
    int d[11];
    int n = 0;
    for (QChar c : CPF) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (n < 11)
                d[n] = u - u'0';
            ++n;
        } else if (u != u' ' && u != u'-' && u != u'.' && u != u'/' && u != u'_') {
            return false;
        }
    }
    if (n == 0)
        return true;
    if (n != 11)
        return false;
    if (std::all_of(d + 1, d + 11, [&](int x) { return x == d[0]; }))
        return false;

    int soma = 0;
    for (int i = 0; i < 9; ++i)
        soma += (i + 1) * d[i];
    const int dv1 = (soma % 11) % 10;
    soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += (i + 1) * d[i + 1];
    soma += 9 * dv1;
    const int dv2 = (soma % 11) % 10;
    return dv1 == d[9] && dv2 == d[10];
}

void TEvCheckCPF::setCPF(const QString& cpf)
{
    if (cpf == m_cpf)
        return;
    m_cpf = cpf;
    m_valid = IsValid(m_cpf);
}

void TEvCheckCPF::setValid(bool)
{
    m_valid = IsValid(m_cpf);
}

void TEvCheckCPF::setAssociate(QLineEdit* edit)
{
    EvCheck::TrocaAssociado(this, m_associate, edit, m_dentro);
}

bool TEvCheckCPF::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_associate && EvCheck::RecusaSaida(m_associate, event, m_dentro, &IsValid, OnError))
        return true;
    return QObject::eventFilter(watched, event);
}

namespace EvCheck {

void TrocaAssociado(QObject* verificador, QPointer<QLineEdit>& atual, QLineEdit* novo, bool& dentro)
{
    if (atual == novo)
        return;
    if (atual)
        atual->removeEventFilter(verificador);
    atual = novo;
    dentro = novo && novo->hasFocus();
    if (novo)
        novo->installEventFilter(verificador);
}

bool RecusaSaida(QLineEdit* edit, QEvent* event, bool& dentro, bool (*valido)(const QString&),
                 const std::function<void(QLineEdit*)>& onError)
{
    // While one guard takes the focus back (or its OnError shows a message),
    // the focus moves that this causes are not exits of the user.
    static bool ocupado = false;

    if (event->type() == QEvent::FocusIn) {
        dentro = true;
        return false;
    }
    if (event->type() != QEvent::FocusOut)
        return false;
    // Another window or a popup taking the focus is not leaving the edit.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || motivo == Qt::MenuBarFocusReason)
        return false;
    if (!dentro || ocupado)
        return false;
    dentro = false;
    if (valido(edit->text()))
        return false;

    struct Ocupado {
        Ocupado() { ocupado = true; }
        ~Ocupado() { ocupado = false; }
    } marca;
    QPointer<QLineEdit> alvo(edit);
    if (onError)
        onError(edit);
    else
        QApplication::beep();
    if (alvo) {
        alvo->selectAll();
        alvo->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

} // namespace EvCheck
