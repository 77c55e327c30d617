#pragma once
// A registration of the file API (the attachments of one suite record) with
// its root folder.
#include "documents/filebrowser/TGrPasta.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class TGrCadastro {
public:
    TGrCadastro() = default;

    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    QString Origem() const { return FOrigem; }
    void SetOrigem(const QString& v) { FOrigem = v; }
    QString Tabela() const { return FTabela; }
    void SetTabela(const QString& v) { FTabela = v; }
    QString Sistema() const { return FSistema; }
    void SetSistema(const QString& v) { FSistema = v; }
    // The root folder (created with the folder defaults).
    const TGrPasta& MainFolder() const { return FMainFolder; }
    TGrPasta& MainFolder() { return FMainFolder; }
    // Ids of the parent registrations.
    QStringList FatherRegisters() const { return FFatherRegisters; }
    TGrCadastro& AddFatherId(const QString& AValue);
    QString DescricaoPasta() const { return FDescricaoPasta; }
    void SetDescricaoPasta(const QString& v) { FDescricaoPasta = v; }

    // The registration object: empty texts and an empty parent list left out;
    // the root folder as the nested object "mainFolder", the parents as the
    // array "fatherRegisters".
    QJsonObject ToJson() const;
    // A reply object; "cod_pas" is the root folder's id, "descr_pas" the root
    // folder's name.
    static TGrCadastro FromJson(const QJsonObject& AJson);

private:
    qint64 FId = 0;
    QString FOrigem;
    QString FTabela;
    QString FSistema;
    TGrPasta FMainFolder;
    QStringList FFatherRegisters;
    QString FDescricaoPasta;
};
