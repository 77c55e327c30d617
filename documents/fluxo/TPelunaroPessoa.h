#pragma once
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// A person of the document-flow service with its internal user. The user's
// id and login are not part of the person's JSON: the service client fills
// them from the user record it finds for the person.
class TPelunaroPessoa {
public:
    TPelunaroPessoa() = default;

    // Members id_pes, tipo_pes, documento_pes, nome_pes and status_pes;
    // a member that is missing or null keeps its empty value.
    static TPelunaroPessoa FromJson(const QJsonObject& AJson);

    qint64 Id() const { return FId; }
    void SetId(qint64 AValue) { FId = AValue; }
    qint16 Tipo() const { return FTipo; }
    void SetTipo(qint16 AValue) { FTipo = AValue; }
    QString Documento() const { return FDocumento; }
    void SetDocumento(const QString& AValue) { FDocumento = AValue; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& AValue) { FNome = AValue; }
    qint16 Status() const { return FStatus; }
    void SetStatus(qint16 AValue) { FStatus = AValue; }
    qint64 IdUsuario() const { return FIdUsuario; }
    void SetIdUsuario(qint64 AValue) { FIdUsuario = AValue; }
    QString Login() const { return FLogin; }
    void SetLogin(const QString& AValue) { FLogin = AValue; }

private:
    qint64 FId = 0;
    qint16 FTipo = 0;
    QString FDocumento;
    QString FNome;
    qint16 FStatus = 0;
    qint64 FIdUsuario = 0;
    QString FLogin;
};
