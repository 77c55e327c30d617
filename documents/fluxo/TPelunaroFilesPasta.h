#pragma once
// A virtual folder of the document-flow service, as the file client sends it.
#include <QJsonObject>
#include <QString>

class TPelunaroFilesPasta {
public:
    // The description defaults to the current date and time, "dd/MM/yyyy - hh:mm:ss".
    TPelunaroFilesPasta();

    QString Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }
    qint64 Cadastro() const { return FCadastro; }
    void SetCadastro(qint64 v) { FCadastro = v; }
    // Flags, "S" or "N".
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

    // The wire object ("descr_pas" ... "upload_pas").
    QJsonObject ToJson() const;

private:
    QString FDescricao;
    qint64 FCadastro = 0;
    QString FRaiz = QStringLiteral("N");
    QString FAlterar = QStringLiteral("S");
    QString FExcluir = QStringLiteral("S");
    QString FAbrir = QStringLiteral("S");
    QString FCriar = QStringLiteral("S");
    QString FUpload = QStringLiteral("S");
};
