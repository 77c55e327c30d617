#pragma once
// A registration of the document-flow service: the anchor of the folders of
// one record of a suite table.
#include <QJsonObject>
#include <QString>

class TPelunaroFilesCadastro {
public:
    TPelunaroFilesCadastro() = default;

    QString Tabela() const { return FTabela; }
    void SetTabela(const QString& v) { FTabela = v; }
    QString Sistema() const { return FSistema; }
    void SetSistema(const QString& v) { FSistema = v; }
    QString Origem() const { return FOrigem; }
    void SetOrigem(const QString& v) { FOrigem = v; }
    // Stays local: never written to the JSON.
    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }

    // The wire object ("tabela_cad", "sistema_cad", "origem_cad").
    QJsonObject ToJson() const;

private:
    QString FTabela;
    QString FSistema = QStringLiteral("ZUJ");
    QString FOrigem;
    qint64 FId = 0;
};
