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

    static bool IsValid(const QString& CPF);

    const QString& CPF() const { return m_cpf; }
    void setCPF(const QString& cpf);
    bool Valid() const { return m_valid; }
    void setValid(bool);               // recomputes from CPF
    QLineEdit* Associate() const { return m_associate; }
    void setAssociate(QLineEdit* edit);
    std::function<void(QLineEdit*)> OnError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_cpf;
    bool m_valid = true;
    QPointer<QLineEdit> m_associate;
};
