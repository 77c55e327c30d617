#pragma once
// A stored file of the document-flow service, as the file client sends it.
#include <QJsonObject>
#include <QString>

class TPelunaroFilesArquivo {
public:
    TPelunaroFilesArquivo() = default;

    // Rights, "S" or "N".
    QString Download() const { return FDownload; }
    void SetDownload(const QString& v) { FDownload = v; }
    QString Alterar() const { return FAlterar; }
    void SetAlterar(const QString& v) { FAlterar = v; }
    QString Excluir() const { return FExcluir; }
    void SetExcluir(const QString& v) { FExcluir = v; }
    qint16 Status() const { return FStatus; }
    void SetStatus(qint16 v) { FStatus = v; }
    QString ContentType() const { return FContentType; }
    void SetContentType(const QString& v) { FContentType = v; }
    qint64 Pasta() const { return FPasta; }
    void SetPasta(qint64 v) { FPasta = v; }
    QString Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }
    QString Ocerizar() const { return FOcerizar; }
    void SetOcerizar(const QString& v) { FOcerizar = v; }
    QString Assinar() const { return FAssinar; }
    void SetAssinar(const QString& v) { FAssinar = v; }
    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    // Path of the local file to send; never written to the JSON.
    QString Arquivo() const { return FArquivo; }
    // Also sets ContentType to the MIME type of the file's extension.
    void SetArquivo(const QString& APath);

    // The wire object ("download_arq" ... "id_arq").
    QJsonObject ToJson() const;

    // MIME type of a file name's extension ("application/octet-stream" when unknown).
    static QString TipoMime(const QString& ANomeArquivo);

private:
    QString FDownload = QStringLiteral("S");
    QString FAlterar = QStringLiteral("S");
    QString FExcluir = QStringLiteral("S");
    qint16 FStatus = 0;
    QString FContentType = QStringLiteral("application/pdf");
    qint64 FPasta = 0;
    QString FDescricao;
    QString FOcerizar = QStringLiteral("S");
    QString FAssinar = QStringLiteral("N");
    qint64 FId = 0;
    QString FArquivo;
};
