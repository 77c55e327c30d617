#pragma once
// Checks an individual taxpayer number (CPF); optionally guards an edit so
// that the user cannot leave it with an invalid number.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;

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
    // its own behaviour, and an edit that is destroyed is forgotten. The
    // windows' side of the checker: controls_ui (TGuardaSaida).
    QLineEdit* Associate() const;
    void setAssociate(QLineEdit* edit);
    // Called instead of the beep when the edit's text is not valid.
    std::function<void(QLineEdit*)> OnError;

private:
    QString m_cpf;
    bool m_valid = true;
    QPointer<QObject> m_guarda;        // of the associated edit
};
