#pragma once
// The exit guard of an edit, the windows' side of the tax-number checkers
// (TEvCheckCPF, TEvCheckCNPJ): when the edit loses the focus with a text the
// checker refuses, OnError or the beep, the whole text selected and the
// focus put back, and the edit's own handling of the exit withheld. A child
// of its checker; destroying it gives the edit its own behaviour back.
#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;

class TGuardaSaida : public QObject {
public:
    using TValido = bool (*)(const QString&);
    using TErro = std::function<void(QLineEdit*)>;

    // Moves the checker's guard (held in `guarda`) to `novo`; null frees the edit.
    static void Troca(QObject* verificador, QPointer<QObject>& guarda, QLineEdit* novo, TValido valido,
                      const TErro& onError);
    // The edit under the guard; null without one or once the edit is destroyed.
    static QLineEdit* Edicao(const QObject* guarda);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGuardaSaida(QObject* verificador, QLineEdit* edit, TValido valido, const TErro& onError);

    QPointer<QLineEdit> m_edit;
    TValido m_valido;
    const TErro& m_onError;            // the checker's
    bool m_dentro = false;             // the edit holds the focus we watch
};
