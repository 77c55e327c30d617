#pragma once
// Checks an individual taxpayer number (CPF); optionally guards an edit so
// that the user cannot leave it with an invalid number.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class TEvCheckCPF : public QObject {
    Q_OBJECT
public:
    explicit TEvCheckCPF(QObject* parent = nullptr);

    // An empty or punctuation-only value counts as not filled in: valid.
    static bool IsValid(const QString& CPF);

    const QString& CPF() const { return m_cpf; }
    void setCPF(const QString& cpf);
    bool Valid() const { return m_valid; }
    void setValid(bool);               // recomputes from CPF
    // The edit checked when the user leaves it; the previous edit goes back to
    // its own behaviour, and an edit that is destroyed is forgotten.
    QLineEdit* Associate() const { return m_associate; }
    void setAssociate(QLineEdit* edit);
    // Called instead of the beep when the edit's text is not valid.
    std::function<void(QLineEdit*)> OnError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_cpf;
    bool m_valid = true;
    QPointer<QLineEdit> m_associate;
    bool m_dentro = false;             // the edit holds the focus we watch
};

namespace EvCheck {
// The exit guard of an edit, shared by the tax-number checkers. Returns true
// when `event` was the edit losing the focus with an invalid text: OnError or
// the beep, the whole text selected and the focus put back, and the edit's own
// handling of the exit withheld. `dentro` follows the edit's focus.
bool RecusaSaida(QLineEdit* edit, QEvent* event, bool& dentro, bool (*valido)(const QString&),
                 const std::function<void(QLineEdit*)>& onError);
// Moves the guard from the checker's current edit to `novo`.
void TrocaAssociado(QObject* verificador, QPointer<QLineEdit>& atual, QLineEdit* novo, bool& dentro);
} // namespace EvCheck
