#pragma once
// A folder of the file API as the browser keeps it.
#include <QDateTime>
#include <QJsonObject>
#include <QString>

class TGrPasta {
public:
    // Every right "S", not hidden, not a root.
    TGrPasta();

    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    QString Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }
    qint64 IdCadastro() const { return FIdCadastro; }
    void SetIdCadastro(qint64 v) { FIdCadastro = v; }
    QString Raiz() const { return FRaiz; }
    void SetRaiz(const QString& v) { FRaiz = v; }
    QString Alterar() const { return FAlterar; }
    void SetAlterar(const QString& v) { FAlterar = v; }
    QString Excluir() const { return FExcluir; }
    void SetExcluir(const QString& v) { FExcluir = v; }
    QString Abrir() const { return FAbrir; }
    void SetAbrir(const QString& v) { FAbrir = v; }
    QString Criar() const { return FCriar; }
    void SetCriar(const QString& v) { FCriar = v; }
    QString Upload() const { return FUpload; }
    void SetUpload(const QString& v) { FUpload = v; }
    QString Oculto() const { return FOculto; }
    void SetOculto(const QString& v) { FOculto = v; }
    // Largest file accepted, in MB.
    int MaxFileSize() const { return FMaxFileSize; }
    void SetMaxFileSize(int v) { FMaxFileSize = v; }
    QDateTime DataInclusao() const { return FDataInclusao; }
    void SetDataInclusao(const QDateTime& v) { FDataInclusao = v; }

    // The folder object of the API: empty texts left out, dates in ISO 8601 UTC.
    QJsonObject ToJson() const;
    static TGrPasta FromJson(const QJsonObject& AJson);

private:
    qint64 FId = 0;
    QString FDescricao;
    qint64 FIdCadastro = 0;
    QString FRaiz;
    QString FAlterar;
    QString FExcluir;
    QString FAbrir;
    QString FCriar;
    QString FUpload;
    QString FOculto;
    int FMaxFileSize = 0;
    QDateTime FDataInclusao;
};
