#pragma once
// A file of the file API as the browser keeps it.
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

class TGrArquivo {
public:
    // The defaults of a new file: rights "S", flags "N", duplicates checked.
    TGrArquivo();
    // Only the id and the raw name (no defaults, no normalisation).
    TGrArquivo(const QString& ANome, qint64 AId);

    // The stored name of a file: lower case, accents removed, blanks and
    // "\ / : , % + -" turned into "_".
    static QString FormatFileName(const QString& AFileName);

    qint64 Id() const { return FId; }
    void SetId(qint64 v) { FId = v; }
    qint64 IdPasta() const { return FIdPasta; }
    void SetIdPasta(qint64 v) { FIdPasta = v; }
    QString ContentType() const { return FContentType; }
    void SetContentType(const QString& v) { FContentType = v; }
    QString Nome() const { return FNome; }
    // Normalises the name and keeps the extension of the value (see Extension).
    void SetNome(const QString& AValue);
    QString Descricao() const { return FDescricao; }
    void SetDescricao(const QString& v) { FDescricao = v; }
    int Tamanho() const { return FTamanho; }
    void SetTamanho(int v) { FTamanho = v; }
    QString Download() const { return FDownload; }
    void SetDownload(const QString& v) { FDownload = v; }
    QString Alterar() const { return FAlterar; }
    void SetAlterar(const QString& v) { FAlterar = v; }
    QString Excluir() const { return FExcluir; }
    void SetExcluir(const QString& v) { FExcluir = v; }
    QDateTime DataInclusao() const { return FDataInclusao; }
    void SetDataInclusao(const QDateTime& v) { FDataInclusao = v; }
    // The local file (never sent as a field; it is the multipart "file").
    QString Path() const { return FPath; }
    void SetPath(const QString& v) { FPath = v; }
    const QByteArray& Content() const { return FContent; }
    QByteArray& Content() { return FContent; }
    // With the dot, in the case of the name it came from (".PDF").
    QString Extension() const { return FExtension; }
    void SetExtension(const QString& v) { FExtension = v; }
    int Status() const { return FStatus; }
    void SetStatus(int v) { FStatus = v; }
    QString Ocerizar() const { return FOcerizar; }
    void SetOcerizar(const QString& v) { FOcerizar = v; }
    QString Ocerizado() const { return FOcerizado; }
    void SetOcerizado(const QString& v) { FOcerizado = v; }
    QString Assinar() const { return FAssinar; }
    void SetAssinar(const QString& v) { FAssinar = v; }
    QString Oculto() const { return FOculto; }
    void SetOculto(const QString& v) { FOculto = v; }
    bool ValidarDuplicado() const { return FValidarDuplicado; }
    void SetValidarDuplicado(bool v) { FValidarDuplicado = v; }
    qint64 Processo() const { return FProcesso; }
    void SetProcesso(qint64 v) { FProcesso = v; }
    int Ordem() const { return FOrdem; }
    void SetOrdem(int v) { FOrdem = v; }
    QString Temporario() const { return FTemporario; }
    void SetTemporario(const QString& v) { FTemporario = v; }
    QDateTime DataExpiracao() const { return FDataExpiracao; }
    void SetDataExpiracao(const QDateTime& v) { FDataExpiracao = v; }
    QString AssinarVertical() const { return FAssinarVertical; }
    void SetAssinarVertical(const QString& v) { FAssinarVertical = v; }
    QString EhPades() const { return FEhPades; }
    void SetEhPades(const QString& v) { FEhPades = v; }

    // The file object of the API: empty texts left out, dates in ISO 8601 UTC.
    QJsonObject ToJson() const;
    // A reply object read into a model (missing keys keep their zero value;
    // the name is taken as stored).
    static TGrArquivo FromJson(const QJsonObject& AJson);

private:
    qint64 FId = 0;
    qint64 FIdPasta = 0;
    QString FContentType;
    QString FNome;
    QString FDescricao;
    int FTamanho = 0;
    QString FDownload;
    QString FAlterar;
    QString FExcluir;
    QDateTime FDataInclusao;
    QString FPath;
    QByteArray FContent;
    QString FExtension;
    int FStatus = 0;
    QString FOcerizar;
    QString FOcerizado;
    QString FAssinar;
    QString FOculto;
    bool FValidarDuplicado = false;
    qint64 FProcesso = 0;
    int FOrdem = 0;
    QString FTemporario;
    QDateTime FDataExpiracao;
    QString FAssinarVertical;
    QString FEhPades;
};
