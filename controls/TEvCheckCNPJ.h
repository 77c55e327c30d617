#pragma once
// Checks a company number (CNPJ), numeric or alphanumeric; optionally guards
// an edit so that the user cannot leave it with an invalid number.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;

class TEvCheckCNPJ : public QObject {
    Q_OBJECT
public:
    explicit TEvCheckCNPJ(QObject* parent = nullptr);

    // Twelve capital letters or digits and two check digits, after ".", "/"
    // and "-" are removed; nothing more, nothing less. Never raises.
    static bool IsValid(const QString& CNPJ);
    // The two check digits of a 12-character base; raises Exception for a
    // base that cannot be used.
    static QString CalculaDV(const QString& BaseCNPJ);

    const QString& CNPJ() const { return m_cnpj; }
    void setCNPJ(const QString& cnpj);
    bool Valid() const { return m_valid; }
    void setValid(bool);               // recomputes from CNPJ
    // The edit checked when the user leaves it; the previous edit goes back to
    // its own behaviour, and an edit that is destroyed is forgotten. The
    // windows' side of the checker: controls_ui (TGuardaSaida).
    QLineEdit* Associate() const;
    void setAssociate(QLineEdit* edit);
    // Called instead of the beep when the edit's text is not valid.
    std::function<void(QLineEdit*)> OnError;

private:
    QString m_cnpj;
    bool m_valid = false;
    QPointer<QObject> m_guarda;        // of the associated edit
};
