#pragma once
// Client of the document-flow service's file API. Every call reads the API
// address and the tokens from TPelunaroConfig when it runs; without an access
// token it authenticates with the file server's fallback account
// (PelunaroAcesso). Holds no state; calls run on the caller's thread.
#include "documents/fluxo/IPelunaroFilesContract.h"

#include <QStringList>

#include <memory>

class IPelunaroRequestContract;
struct THttpRequisicao;
struct THttpResposta;

class TPelunaroFiles : public IPelunaroFilesContract {
public:
    TPelunaroFiles() = default;
    static std::shared_ptr<IPelunaroFilesContract> New();

    bool AtualizarArquivo(TPelunaroFilesArquivo AArquivo) override;
    bool AtualizarCadastro(TPelunaroFilesCadastro ACadastro) override;
    QByteArray DownloadArquivo(qint64 AIdArquivo) override;
    QByteArray DownloadArquivoPAdES(qint64 AIdArquivo) override;
    qint64 CriarCadastro(TPelunaroFilesCadastro ACadastro) override;
    bool RelacionarPasta(const QString& APastaPai, const QString& APastaFilha) override;
    qint64 CriarPasta(TPelunaroFilesPasta APasta) override;
    qint64 CriarSubPasta(TPelunaroFilesPasta APasta, qint64 AIdPastaPai) override;
    qint64 UploadArquivo(TPelunaroFilesArquivo AArquivo) override;
    qint64 ConsultarCadastro(TPelunaroFilesCadastro ACadastro) override;
    qint64 ConsultarPastaRaiz(qint64 AIdCadastro) override;
    qint64 ConsultarPasta(const QString& ADescricao, qint64 AIdCadastro) override;
    void AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo) override;
    void MarcarParaAssinatura(qint64 AIdArquivo) override;
    void OcultarArquivo(qint64 AIdArquivo) override;
    void MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta) override;
    void ExcluirArquivo(qint64 AIdArquivo) override;
    void ExcluirPasta(qint64 AIdPasta) override;
    void ExcluirCadastro(qint64 AIdCadastro) override;
    void ExcluirRelacionamentoPasta(qint64 AIdPastaPai, qint64 AIdPastaFilha) override;

    // The User-Agent header value of the client's own requests (it begins with "User-Agent:").
    static const QByteArray& UserAgent();

private:
    std::shared_ptr<IPelunaroRequestContract> NovoRequest() const;
    THttpRequisicao NovoClienteHTTP(const QByteArray& AMetodo, const QString& AUrl) const;
    [[noreturn]] void LevantarErroResposta(const THttpResposta& AResposta) const;
    void AtualizarArquivoCampos(const QJsonObject& AJson, qint64 AIdArquivo);
    QString MontarFiltro(const QStringList& ACondicoes) const;
    QByteArray Download(const QString& ASufixo, qint64 AIdArquivo);
};
