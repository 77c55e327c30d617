#pragma once
// The one object through which the module reaches the document-flow service
// and its file API. It reads the integration settings of table INTEGRACAO of
// the year's database, logs the session user in, leaves the tokens and the
// service's addresses in TPelunaroConfig, makes sure the service holds the
// registration and folder of the signed files' cancel log, and offers the
// operations on registrations, folders, files and signatures.
//
// Made once per run by the start-up task (a pool thread); the set-up runs in
// the constructor and records its failures in MsgErroLogin instead of
// raising them. Later calls come from the main thread.
#include "core/IFluxoKWIM.h"
#include "documents/fluxo/RecordCadPasta.h"
#include "documents/fluxo/TPelunaroFilesArquivo.h"
#include "documents/fluxo/TPelunaroFilesPasta.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class IPelunaroContract;
class IPelunaroFilesContract;
class TFDConnection;
class TFDQuery;

class TFluxoKWIM : public IFluxoKWIM {
public:
    // StringConexao: server and path of the year's database; Login and Senha:
    // the session's (Senha serves the service login only and is dropped when
    // the set-up has run); AIdEmpresa: entity id, "-1" for none.
    TFluxoKWIM(const QString& StringConexao, const QString& Login, const QString& Senha, const QString& AIdEmpresa);
    ~TFluxoKWIM() override;
    TFluxoKWIM(const TFluxoKWIM&) = delete;
    TFluxoKWIM& operator=(const TFluxoKWIM&) = delete;

    // Decimal text of the entity id. A different value clears the cached
    // settings and the tokens and runs the set-up again.
    QString IdEmpresa() const { return QString::number(FIdEmpresa); }
    void SetIdEmpresa(const QString& Value);

    bool Integrado() const override { return FIntegrado; }
    bool LoginEfetuado() const override { return FLoginEfetuado; }
    bool HabilitaServidorArquivos() const override { return FLoginEfetuado; }
    bool PermiteProcesso() const { return FLoginEfetuado && FPermiteProcesso; }
    void SetPermiteProcesso(bool Value) { FPermiteProcesso = Value; }
    // The service's file API is in use without the document flow.
    bool IntegradoAPIArquivos() { return GetIntegradoAPIArquivos(); }
    // HTML of the set-up and login failures, pieces separated by "<hr/>".
    QString MsgErroLogin() const { return FMsgErroLogin; }
    QString Login() const { return FLogin; }
    // HTML trace of the set-up steps (never the password).
    QString LogInicializacao() const { return FLogInicializacao; }
    QString ConfUrlAPI() { return GetConfUrlAPI(); }
    QString ConfUrlFluxo() { return GetConfUrlFluxo(); }

    // File operations of the service's file API. Those with AMsgErroOutput
    // report a failure there and return none, 0 or false.
    std::optional<QByteArray> DownloadArquivo(QString& AMsgErroOutput, qint64 AIdArquivo) override;
    // The same; a failure raises Exception with the message.
    std::optional<QByteArray> DownloadArquivo(qint64 AIdArquivo);
    std::optional<QByteArray> DownloadArquivoPAdES(QString& AMsgErroOutput, qint64 AIdArquivo);
    // The new file's id; -1 without a file, 0 on failure.
    qint64 UploadArquivo(QString& AMsgErroOutput, std::optional<TPelunaroFilesArquivo> AArquivo);
    bool RemoverArquivo(QString& AMsgErroOutput, qint64 AIdArquivo);
    // Signs with the certificate file and its password when both are given,
    // else marks the file for signing by the logged-in user.
    bool AssinarArquivoUsuarioLogado(qint64 AIdArquivo, const QString& ACaminhoCertificado, const QString& ASenha,
                                     QString& AMsgErroOutput);
    // Setting FLUXO/ASSINADIGITAL is "S".
    bool AssinarDocumentos();
    // The access token the configuration holds, with its "Bearer " prefix.
    QString TokenAcessoUsuario() const;
    void MoverArquivoPasta(qint64 AIdArquivo, qint64 AIdPasta);
    bool MoverArquivoLogCancelamento(QString& AMsgErroOutput, qint64 AIdArquivo);

    // The folder for the attachments of a record: with a registration in
    // ADadosPasta, its root folder or (ASubPasta) a new folder under it;
    // without one, the registration of AIdRegistro/ATabela, found or created,
    // with its root folder. Raises after setting nothing.
    RecordCadPasta CriarPastaVirtualAnexos(TPelunaroFilesPasta ADadosPasta, const QString& AIdRegistro,
                                           const QString& ATabela, bool ASubPasta, const QString& AIdPastaRaiz);
    // The cancel-log ids of INTEGRACAO; a missing or non-numeric value reads as 0.
    RecordCadPasta GetConfBucketCancelamento();
    // Finds or creates the cancel-log registration; (-1, -1) on failure.
    RecordCadPasta CriarBucketLogCancelamento();
    // "C": deletes registration AId; "P": folder AId; anything else: nothing.
    bool ExcluirPastaVirtualAnexos(qint64 AId, const QString& ATpId);
    bool RelacionarPasta(const QString& APastaPai, const QString& APastaFilha);
    bool ExcluirRelacionamentoPasta(const QString& APastaPai, const QString& APastaFilha);
    // Opens the REST file browser on that registration and folder.
    void CarregarPastaVirtual(const QString& AIDCadastro, const QString& AIDPasta);
    // Sends a local file to the service (deleting it afterwards) and opens
    // the service's page that sends it on in a flow. Nothing without a file
    // name or without a logged-in service client.
    void Processo(const QString& aNomeArquivo, bool aNovoProcesso, qint64 aIdFluxo, qint64 aIdCadastro);

private:
    void SetConexao(const QString& StringConexao);
    void GetParametros();
    bool GetToken();
    void CriarCadastroAnexos(const QString& AOrigem, const QString& ATabela, RecordCadPasta& Pasta,
                             const QString& ANomePasta);
    QString LerConfiguracao(const QString& ACampo, const QString& ASistema);
    void FecharConexao();
    void AbrirUrl(const QString& ALink);
    qint64 CriarCadastroProcesso();
    qint64 CriarPastaProcesso(qint64 AIdCadastro);

    QString GetConfIntegrado();
    QString GetConfAssinaDigital();
    QString GetConfIntegraAPI();
    QString GetConfUrlAPI();
    QString GetConfUrlFluxo();
    QString GetConfUrlCallback();
    bool GetIntegradoAPIArquivos();

    // A file client of a new service client (authenticated by the tokens the
    // configuration holds, or the fallback account).
    static std::shared_ptr<IPelunaroFilesContract> Arquivos();
    void AnotaErro(const QString& parte);
    void EsqueceSenha();

    std::unique_ptr<TFDConnection> FDConnection;
    std::unique_ptr<TFDQuery> FQuery;
    QString FExercicio;
    QString FUF;
    QString FLogin;
    QString FLoginFlow;
    QString FSenha;
    QString FConfIntegrado;
    QString FAssinaDigital;
    QString FConfIntegraAPI;
    int FIdEmpresa = -1;
    bool FIntegrado = false;
    bool FLoginEfetuado = false;
    QString FTokenAccess;
    QString FTokenRefresh;
    bool FPermiteProcesso = false;
    QString FMsgErroLogin;
    QString FLogInicializacao;
    std::shared_ptr<IPelunaroContract> FPelunaroContract;
};
