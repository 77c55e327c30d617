#pragma once
// Checks a company number (CNPJ), numeric or alphanumeric; optionally guards
// an edit so that the user cannot leave it with an invalid number.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>



class TEvCheckCNPJ : public QObject {
    Q_OBJECT
public:
    explicit TEvCheckCNPJ(QObject* parent = nullptr);

    static bool IsValid(const QString& CNPJ);
    // The two check digits of a 12-character base; raises Exception for a
    // base that cannot be used.
    static QString CalculaDV(const QString& BaseCNPJ);

    const QString& CNPJ() const { return m_cnpj; }
    void setCNPJ(const QString& cnpj);
    bool Valid() const { return m_valid; }
    void setValid(bool);               // recomputes from CNPJ
    QLineEdit* Associate() const { return m_associate; }
    void setAssociate(QLineEdit* edit);
    std::function<void(QLineEdit*)> OnError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_cnpj;
    bool m_valid = false;
    QPointer<QLineEdit> m_associate;
};
