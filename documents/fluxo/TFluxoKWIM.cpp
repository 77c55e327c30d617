#include "documents/fluxo/TFluxoKWIM.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "documents/filebrowser/TFileManagerUtils.h"
#include "documents/fluxo/IPelunaroContract.h"
#include "documents/fluxo/IPelunaroFilesContract.h"
#include "documents/fluxo/TGUIDUtils.h"
#include "documents/fluxo/TIntegraFluxo.h"
#include "documents/fluxo/TPelunaro.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/fluxo/TPelunaroFilesCadastro.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/IShell.h"
#include "platform/text/Regional.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <functional>

namespace TFluxoKWIM_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const QString kFluxo = QStringLiteral("FLUXO");
const QString kDbAnexos = QStringLiteral("DB_ANEXOS");
const QString kIntegrado = QStringLiteral("INTEGRADO");
const QString kAssinaDigital = QStringLiteral("ASSINADIGITAL");
const QString kUrlApi = QStringLiteral("URLAPI");
const QString kUrlBase = QStringLiteral("URLBASE");
const QString kUrlApiAnexos = QStringLiteral("URL_API");
const QString kUrlBaseAnexos = QStringLiteral("URL_BASE");
const QString kUrlCallback = QStringLiteral("URLCALLBACK");
const QString kCancelIdAnexos = QStringLiteral("CANCEL_ID_ANEXOS");
const QString kCancelIdPasta = QStringLiteral("CANCEL_ID_FX_PASTA");
const QString kSistema = QStringLiteral("KWIM");
const QString kSemCadastroCancelamento =
    QString::fromUtf8("Falha na integração com Pelunaro: cadastro log de cancelamento não foi criado");
const QString kSemPastaCancelamento =
    QString::fromUtf8("Falha na integração com Pelunaro: pasta virtual log de cancelamento não foi criada");

QString texto(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// Texts from outside go into the HTML messages as text, not as mark-up.
QString comoTexto(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    r.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    r.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return r;
}

QString textoHtml(const std::exception& e) { return comoTexto(texto(e)); }

QString itemLista(const QString& nome, const QString& valor)
{
    return QStringLiteral("<li>") + nome + QStringLiteral("=\"") + comoTexto(valor) + QStringLiteral("\"</li>");
}

qint64 idLido(const QString& valor)
{
    bool ok = false;
    const qint64 id = valor.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// The download address that a failed download names.
QString urlDownload(qint64 id)
{
    return TPelunaroConfig::GetInstance().PelunaroApiUrl() + QStringLiteral("api/files/arquivos/") + QString::number(id)
           + QStringLiteral("/download");
}

QString erroDownload(qint64 id, const QString& erro)
{
    return QStringLiteral("URL: \"%1\", %2erro: \"%3\"").arg(urlDownload(id), QStringLiteral("\r\n"), erro);
}

// The bytes `baixa` brings, none for an empty file; a failure goes to `erro`
// with the download address.
std::optional<QByteArray> download(QString& erro, qint64 id, const std::function<QByteArray()>& baixa)
{
    erro.clear();
    try {
        QByteArray conteudo = baixa();
        if (conteudo.isEmpty())
            return std::nullopt;
        return conteudo;
    } catch (const std::exception& e) {
        erro = erroDownload(id, texto(e));
        return std::nullopt;
    }
}

// The message window of a failed login, shown on the user-interface thread.
void mostraFalhaLogin(const QString& msgErro)
{
    const QString html =
        u("<span style=\"color: black; font-weight: bold;\">FALHA NO LOGIN!</span><br/><p style=\"border: 1px solid "
          "rgb(255, 201, 201); padding: 10px; background-color: rgb(255, 201, 201);\">    Falha ao fazer login na API "
          "do Pelunaro! Recursos relacionados à assinatura digital de documentos podem não funcionar "
          "corretamente.Verifique o login/CPF utilizados no KWIM e no Pelunaro.<br><br>    <b>Seção</b>: Token de "
          "acesso do usuário<br/>    <b>Mensagem de erro</b>: <em><q>")
        + msgErro + QStringLiteral("</q></em></p>");
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [html] { Mostra_Mensagem(html, mtError, {mbOK}); }, Qt::QueuedConnection);
}

} // namespace TFluxoKWIM_

TFluxoKWIM::TFluxoKWIM(const QString& StringConexao, const QString& Login, const QString& Senha,
                       const QString& AIdEmpresa)
{
    FConfIntegrado.clear();
    FAssinaDigital.clear();
    FConfIntegraAPI.clear();
    FLogInicializacao = QStringLiteral("<p>TFluxoKWIM.Create<ul>")
                        + TFluxoKWIM_::itemLista(QStringLiteral("StringConexao"), StringConexao)
                        + TFluxoKWIM_::itemLista(QStringLiteral("Login"), Login) + QStringLiteral("</ul></p>");

    bool ok = false;
    const int id = AIdEmpresa.trimmed().toInt(&ok);
    FIdEmpresa = ok ? id : -1;

    SetConexao(StringConexao);

    // The suite's internal users ("@...") have no user in the service.
    if (Login.trimmed().startsWith(QLatin1Char('@'))) {
        FLogin.clear();
        FSenha.clear();
    } else {
        FLogin = Login;
        FSenha = Senha;
    }
    if (FLogin.trimmed().isEmpty())
        FLogin = QStringLiteral("-1");
    if (FSenha.trimmed().isEmpty())
        FSenha = QStringLiteral("-1");
    if (FLogin != Login)
        FLogInicializacao += QStringLiteral("<p>TFluxoKWIM.Create<ul>")
                             + TFluxoKWIM_::itemLista(QStringLiteral("FLogin"), FLogin)
                             + QStringLiteral("</ul></p>");

    try {
        GetParametros();
    } catch (...) {
        EsqueceSenha();
        throw;
    }
    // The password served the login; it is not kept for the rest of the run.
    EsqueceSenha();
}

TFluxoKWIM::~TFluxoKWIM()
{
    EsqueceSenha();
    FecharConexao();
}

void TFluxoKWIM::EsqueceSenha()
{
    FSenha.fill(QChar(u'\0'));
    FSenha.clear();
}

void TFluxoKWIM::AnotaErro(const QString& parte)
{
    if (!FMsgErroLogin.isEmpty())
        FMsgErroLogin += QStringLiteral("<hr/>");
    FMsgErroLogin += parte;
}

void TFluxoKWIM::SetConexao(const QString& StringConexao)
{
    FLogInicializacao += QStringLiteral("<p>SetConexao()</p>");
    try {
        FDConnection = std::make_unique<TFDConnection>();
        Configura_Conexao_Suite(*FDConnection, StringConexao);
        FQuery = std::make_unique<TFDQuery>(FDConnection.get());
    } catch (const std::exception&) {
        FIntegrado = false;
        FLoginEfetuado = false;
    }
}

void TFluxoKWIM::FecharConexao()
{
    try {
        if (FQuery)
            FQuery->Close();
        if (FDConnection)
            FDConnection->Close();
    } catch (const std::exception&) {
        // The next read connects again; on the way out there is nothing left to do.
    }
}

QString TFluxoKWIM::LerConfiguracao(const QString& ACampo, const QString& ASistema)
{
    if (!FQuery)
        throw Exception(TFluxoKWIM_::u("Conexão com a base de dados não configurada."));
    struct Fecha {
        TFluxoKWIM* f;
        ~Fecha() { f->FecharConexao(); }
    } fecha{this};
    FQuery->Close();
    FQuery->setSQL(ASistema == TFluxoKWIM_::kFluxo
                       ? QStringLiteral("SELECT Valor FROM INTEGRACAO WHERE Sistema = 'FLUXO' AND Campo = :CAMPO")
                       : QStringLiteral("SELECT Valor FROM INTEGRACAO WHERE Sistema = 'DB_ANEXOS' AND Campo = :CAMPO"));
    FQuery->ParamByName(QStringLiteral("CAMPO")).setAsString(ACampo);
    FQuery->Open();
    return FQuery->IsEmpty() ? QString() : FQuery->Fields()[0].AsString().trimmed();
}

QString TFluxoKWIM::GetConfIntegrado()
{
    if (FConfIntegrado.isEmpty())
        FConfIntegrado = LerConfiguracao(TFluxoKWIM_::kIntegrado, TFluxoKWIM_::kFluxo);
    return FConfIntegrado;
}

QString TFluxoKWIM::GetConfAssinaDigital()
{
    if (FAssinaDigital.isEmpty())
        FAssinaDigital = LerConfiguracao(TFluxoKWIM_::kAssinaDigital, TFluxoKWIM_::kFluxo);
    return FAssinaDigital;
}

QString TFluxoKWIM::GetConfIntegraAPI()
{
    if (FConfIntegraAPI.isEmpty())
        FConfIntegraAPI = LerConfiguracao(TFluxoKWIM_::kIntegrado, TFluxoKWIM_::kDbAnexos);
    return FConfIntegraAPI;
}

QString TFluxoKWIM::GetConfUrlAPI()
{
    const QString url = LerConfiguracao(TFluxoKWIM_::kUrlApi, TFluxoKWIM_::kFluxo);
    return url.isEmpty() ? LerConfiguracao(TFluxoKWIM_::kUrlApiAnexos, TFluxoKWIM_::kDbAnexos) : url;
}

QString TFluxoKWIM::GetConfUrlFluxo()
{
    const QString url = LerConfiguracao(TFluxoKWIM_::kUrlBase, TFluxoKWIM_::kFluxo);
    return url.isEmpty() ? LerConfiguracao(TFluxoKWIM_::kUrlBaseAnexos, TFluxoKWIM_::kDbAnexos) : url;
}

QString TFluxoKWIM::GetConfUrlCallback() { return LerConfiguracao(TFluxoKWIM_::kUrlCallback, TFluxoKWIM_::kFluxo); }

bool TFluxoKWIM::GetIntegradoAPIArquivos()
{
    if (GetConfIntegrado() == QLatin1String("S"))
        return false;
    if (GetConfIntegraAPI() == QLatin1String("S"))
        return !GetConfUrlAPI().isEmpty();
    if (GetConfAssinaDigital() == QLatin1String("S"))
        return !GetConfUrlAPI().isEmpty();
    return false;
}

void TFluxoKWIM::SetIdEmpresa(const QString& Value)
{
    bool ok = false;
    int id = Value.trimmed().toInt(&ok);
    if (!ok)
        id = -1;
    if (id == FIdEmpresa)
        return;
    FIdEmpresa = id;
    FConfIntegrado.clear();
    FAssinaDigital.clear();
    FConfIntegraAPI.clear();
    FTokenAccess.clear();
    FTokenRefresh.clear();
    GetParametros();
}

void TFluxoKWIM::GetParametros()
{
    FLogInicializacao += QStringLiteral("<p>GetParametros()<ul><li>FLogin=") + TFluxoKWIM_::comoTexto(FLogin)
                         + QStringLiteral("</li></ul></p>");
    FPermiteProcesso = false;
    FIntegrado = false;
    FLoginEfetuado = false;
    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    try {
        if (!FQuery)
            throw Exception(TFluxoKWIM_::u("Conexão com a base de dados não configurada."));
        FQuery->Close();
        FQuery->setSQL(QStringLiteral("select est, mexer from cadcli "));
        FQuery->Open();
        FExercicio = FQuery->FieldByName(QStringLiteral("mexer")).AsString();
        FUF = FQuery->FieldByName(QStringLiteral("est")).AsString();
        FQuery->Close();

        cfg.SetPelunaroApiUrl(GetConfUrlAPI());
        cfg.SetPelunaroUrl(GetConfUrlFluxo());

        if (GetConfIntegrado() == QLatin1String("S")) {
            FIntegrado = true;
            try {
                FLoginEfetuado = GetToken();
            } catch (const std::exception&) {
                FLoginEfetuado = false;
            }
        }

        if (!(FIntegrado && FLoginEfetuado) && !GetIntegradoAPIArquivos()) {
            AnotaErro(TFluxoKWIM_::u("<b>INTEGRAÇÃO COM API DE ARQUIVOS NÃO CONFIGURADA!</b><br><br>Entre em contato "
                                     "com o suporte técnico para verificar a possibilidade de configurar a "
                                     "integração."));
            FecharConexao();
            return;
        }

        if (!FTokenAccess.isEmpty()) {
            cfg.SetAccessToken(QStringLiteral("Bearer ") + FTokenAccess);
            cfg.SetRefreshToken(QStringLiteral("Bearer ") + FTokenRefresh);
        }

        if (cfg.PelunaroApiUrl().isEmpty())
            throw Exception(TFluxoKWIM_::u("Falha na integração Pelunaro: configuração \"URL API\" não encontrada!"));
        if (cfg.PelunaroUrl().isEmpty())
            throw Exception(TFluxoKWIM_::u("Falha na integração Pelunaro: configuração \"URL BASE\" não encontrada!"));

        cfg.SetCallbackUrl(GetConfUrlCallback());

        RecordCadPasta ids = GetConfBucketCancelamento();
        if (ids.IdCad < 1 || ids.IdPasta < 1) {
            ids = CriarBucketLogCancelamento();
            if (ids.IdCad < 1)
                throw Exception(TFluxoKWIM_::kSemCadastroCancelamento);
            if (ids.IdPasta < 1)
                throw Exception(TFluxoKWIM_::kSemPastaCancelamento);
            try {
                FQuery->Close();
                FDConnection->StartTransaction();
                const QString sql = QStringLiteral(
                    "UPDATE OR INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) "
                    "VALUES ('FLUXO', :CAMPO, :VALOR, :FK_EMPRESA) MATCHING (SISTEMA, CAMPO)");
                FDConnection->ExecSQL(sql, {TFluxoKWIM_::kCancelIdAnexos, QString::number(ids.IdCad), FIdEmpresa});
                FDConnection->ExecSQL(sql, {TFluxoKWIM_::kCancelIdPasta, QString::number(ids.IdPasta), FIdEmpresa});
                FDConnection->Commit();
            } catch (const std::exception& e) {
                try {
                    if (FDConnection->InTransaction())
                        FDConnection->Rollback();
                } catch (const std::exception&) {
                    // The failure below is what the user must know about.
                }
                throw Exception(TFluxoKWIM_::u("Falha ao gravar configurações de pasta virtual do log cancelamento Pelunaro, com "
                                  "erro: \"%1\".")
                                    .arg(TFluxoKWIM_::texto(e)));
            }
        }
    } catch (const std::exception& e) {
        AnotaErro(QStringLiteral("<p>Falha ao logar na API, erro: <br/>") + TFluxoKWIM_::textoHtml(e)
                  + QStringLiteral("</p>"));
    }
    FecharConexao();
}

bool TFluxoKWIM::GetToken()
{
    FLogInicializacao += QStringLiteral("<p>GetToken()</p>");
    if (!FTokenAccess.trimmed().isEmpty()) {
        FMsgErroLogin = TFluxoKWIM_::u("Token de acesso já gerado!");
        return true;
    }
    if (FLogin.isEmpty() || FLogin == QLatin1String("-1")) {
        FLogInicializacao += TFluxoKWIM_::u("<p>GetToken()<ul><li>Login \"") + TFluxoKWIM_::comoTexto(FLogin)
                             + TFluxoKWIM_::u("\" inválido para obter token</li></ul></p>");
        FMsgErroLogin = TFluxoKWIM_::u("Login inválido!");
        return false;
    }
    if (FSenha.isEmpty()) {
        // The session's password is dropped once the start-up login has run.
        FMsgErroLogin = TFluxoKWIM_::u("Login no Pelunaro disponível somente na abertura do sistema!");
        return false;
    }
    try {
        TIntegraFluxo link(FDConnection->Params().Database(), -1);
        const QString cpf = link.identificaCPF(FLogin);
        // Without a CPF of the suite there is nobody to look for in the service.
        TPelunaroPessoa pessoa;
        if (!cpf.trimmed().isEmpty())
            pessoa = link.LPelunaro()->ConsultarDocumento(cpf);
        if (pessoa.Id() <= 0 && pessoa.Login().isEmpty()) {
            FMsgErroLogin = TFluxoKWIM_::u("Falhou ao recuperar dados do login pelo cpf do usuário!");
            return false;
        }
        link.setLPessoa(pessoa);
        FLoginFlow = pessoa.Login();
        const TPelunaroToken token = link.LPelunaro()->GerarToken(FLoginFlow, FSenha, link.vSiglaSistema());
        if (token.Access().isEmpty()) {
            FMsgErroLogin = TFluxoKWIM_::u("Falhou a gerar token para login!");
            return false;
        }
        link.setLToken(token);
        FPelunaroContract = link.LPelunaro();
        FTokenRefresh = token.Refresh();
        FTokenAccess = token.Access();
        return true;
    } catch (const std::exception& e) {
        const QString erro = TFluxoKWIM_::textoHtml(e);
        FMsgErroLogin = erro.contains(QLatin1String("401")) ? TFluxoKWIM_::u("<b>NÂO AUTORIZADO!</b>") + erro : erro;
        TFluxoKWIM_::mostraFalhaLogin(FMsgErroLogin);
        return false;
    }
}

std::shared_ptr<IPelunaroFilesContract> TFluxoKWIM::Arquivos() { return TPelunaro::New()->Files(); }

std::optional<QByteArray> TFluxoKWIM::DownloadArquivo(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    return TFluxoKWIM_::download(AMsgErroOutput, AIdArquivo, [&] { return Arquivos()->DownloadArquivo(AIdArquivo); });
}

std::optional<QByteArray> TFluxoKWIM::DownloadArquivo(qint64 AIdArquivo)
{
    QString erro;
    std::optional<QByteArray> conteudo = DownloadArquivo(erro, AIdArquivo);
    if (!erro.trimmed().isEmpty())
        throw Exception(erro);
    return conteudo;
}

std::optional<QByteArray> TFluxoKWIM::DownloadArquivoPAdES(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    return TFluxoKWIM_::download(AMsgErroOutput, AIdArquivo,
                                 [&] { return Arquivos()->DownloadArquivoPAdES(AIdArquivo); });
}

qint64 TFluxoKWIM::UploadArquivo(QString& AMsgErroOutput, std::optional<TPelunaroFilesArquivo> AArquivo)
{
    AMsgErroOutput.clear();
    if (!AArquivo)
        return -1;
    try {
        return Arquivos()->UploadArquivo(std::move(*AArquivo));
    } catch (const std::exception& e) {
        AMsgErroOutput = TFluxoKWIM_::texto(e);
        return 0;
    }
}

bool TFluxoKWIM::RemoverArquivo(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    AMsgErroOutput.clear();
    if (AIdArquivo <= 0) {
        AMsgErroOutput = TFluxoKWIM_::u("Id do arquivo inválido (%1)!").arg(AIdArquivo);
        return false;
    }
    try {
        Arquivos()->ExcluirArquivo(AIdArquivo);
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = TFluxoKWIM_::texto(e);
        return false;
    }
}

bool TFluxoKWIM::AssinarArquivoUsuarioLogado(qint64 AIdArquivo, const QString& ACaminhoCertificado,
                                             const QString& ASenha, QString& AMsgErroOutput)
{
    AMsgErroOutput.clear();
    if (AIdArquivo <= 0)
        return false;
    try {
        if (QFileInfo(ACaminhoCertificado).isFile() && !ASenha.isEmpty()) {
            QFile certificado(ACaminhoCertificado);
            if (!certificado.open(QIODevice::ReadOnly))
                throw EInOutError(TFluxoKWIM_::u("Não foi possível ler o certificado ") + ACaminhoCertificado);
            Arquivos()->AssinarArquivo(certificado.readAll(), ASenha, AIdArquivo);
        } else {
            Arquivos()->MarcarParaAssinatura(AIdArquivo);
        }
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = TFluxoKWIM_::texto(e);
        return false;
    }
}

bool TFluxoKWIM::AssinarDocumentos() { return GetConfAssinaDigital() == QLatin1String("S"); }

QString TFluxoKWIM::TokenAcessoUsuario() const { return TPelunaroConfig::GetInstance().AccessToken(); }

void TFluxoKWIM::MoverArquivoPasta(qint64 AIdArquivo, qint64 AIdPasta) { Arquivos()->MoverArquivo(AIdArquivo, AIdPasta); }

bool TFluxoKWIM::MoverArquivoLogCancelamento(QString& AMsgErroOutput, qint64 AIdArquivo)
{
    AMsgErroOutput.clear();
    try {
        const RecordCadPasta ids = GetConfBucketCancelamento();
        if (ids.IdCad < 1) {
            AMsgErroOutput = TFluxoKWIM_::kSemCadastroCancelamento;
            return false;
        }
        if (ids.IdPasta < 1) {
            AMsgErroOutput = TFluxoKWIM_::kSemPastaCancelamento;
            return false;
        }
        Arquivos()->MoverArquivo(AIdArquivo, ids.IdPasta);
        return true;
    } catch (const std::exception& e) {
        AMsgErroOutput = TFluxoKWIM_::texto(e);
        return false;
    }
}

RecordCadPasta TFluxoKWIM::GetConfBucketCancelamento()
{
    RecordCadPasta r;
    r.IdCad = TFluxoKWIM_::idLido(LerConfiguracao(TFluxoKWIM_::kCancelIdAnexos, TFluxoKWIM_::kFluxo));
    r.IdPasta = TFluxoKWIM_::idLido(LerConfiguracao(TFluxoKWIM_::kCancelIdPasta, TFluxoKWIM_::kFluxo));
    return r;
}

RecordCadPasta TFluxoKWIM::CriarBucketLogCancelamento()
{
    RecordCadPasta r;
    try {
        TPelunaroFilesPasta pasta;
        pasta.SetDescricao(QStringLiteral("Log cancelamento arquivos assinados"));
        r = CriarPastaVirtualAnexos(std::move(pasta), QStringLiteral("LOG_CANCEL_ARQ_ASSINADOS"),
                                    QStringLiteral("DG_DOCASSINADO_CANCEL"), false, QString());
    } catch (const std::exception&) {
        // The caller tests the ids.
        r = RecordCadPasta();
    }
    return r;
}

RecordCadPasta TFluxoKWIM::CriarPastaVirtualAnexos(TPelunaroFilesPasta ADadosPasta, const QString& AIdRegistro,
                                                    const QString& ATabela, bool ASubPasta, const QString& AIdPastaRaiz)
{
    RecordCadPasta r;
    try {
        if (ADadosPasta.Cadastro() > 0) {
            const std::shared_ptr<IPelunaroFilesContract> arquivos = Arquivos();
            const qint64 cadastro = ADadosPasta.Cadastro();
            const qint64 raiz =
                AIdPastaRaiz.trimmed().isEmpty() ? arquivos->ConsultarPastaRaiz(cadastro)
                                                 : TFluxoKWIM_::idLido(AIdPastaRaiz);
            r.IdPasta = ASubPasta ? arquivos->CriarSubPasta(std::move(ADadosPasta), raiz) : raiz;
            r.IdCad = cadastro;
        } else {
            CriarCadastroAnexos(AIdRegistro, ATabela, r, ADadosPasta.Descricao());
        }
    } catch (...) {
        r.IdPasta = -1;
        r.IdCad = -1;
        throw;
    }
    return r;
}

void TFluxoKWIM::CriarCadastroAnexos(const QString& AOrigem, const QString& ATabela, RecordCadPasta& Pasta,
                                     const QString& ANomePasta)
{
    FLogInicializacao += QStringLiteral("<p>TFluxoKWIM.CriarCadastroAnexos<ul><li>ID=") + TFluxoKWIM_::comoTexto(AOrigem)
                         + QStringLiteral("</li><li>Tabela=") + TFluxoKWIM_::comoTexto(ATabela) + QStringLiteral("</li><li>NomePasta=")
                         + TFluxoKWIM_::comoTexto(ANomePasta) + QStringLiteral("</li></ul></p>");
    const std::shared_ptr<IPelunaroFilesContract> arquivos = Arquivos();
    qint64 id = 0;
    try {
        TPelunaroFilesCadastro cadastro;
        cadastro.SetOrigem(AOrigem);
        cadastro.SetTabela(ATabela);
        cadastro.SetSistema(TFluxoKWIM_::kSistema);
        id = arquivos->ConsultarCadastro(std::move(cadastro));
    } catch (const std::exception& e) {
        AnotaErro(QStringLiteral("<p>Falha ao criar Cadastro (CriarCadastroAnexos), erro: <br/>") + TFluxoKWIM_::textoHtml(e)
                  + QStringLiteral("</p>"));
        throw;
    }
    if (id > 0) {
        Pasta.IdCad = id;
        Pasta.IdPasta = arquivos->ConsultarPastaRaiz(id);
        return;
    }
    const TGrCadastro criado =
        TFileManagerUtils::GetNew(5, true)->CreateRegister(TFileManagerUtils::GetNewRegister(AOrigem, ATabela, ANomePasta));
    Pasta.IdCad = criado.Id();
    Pasta.IdPasta = criado.MainFolder().Id();
}

bool TFluxoKWIM::ExcluirPastaVirtualAnexos(qint64 AId, const QString& ATpId)
{
    if (ATpId == QLatin1String("C")) {
        Arquivos()->ExcluirCadastro(AId);
        return true;
    }
    if (ATpId == QLatin1String("P")) {
        Arquivos()->ExcluirPasta(AId);
        return true;
    }
    return false;
}

bool TFluxoKWIM::RelacionarPasta(const QString& APastaPai, const QString& APastaFilha)
{
    try {
        return Arquivos()->RelacionarPasta(APastaPai, APastaFilha);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Relacionar as Pastas: ") + TFluxoKWIM_::texto(e));
    }
}

bool TFluxoKWIM::ExcluirRelacionamentoPasta(const QString& APastaPai, const QString& APastaFilha)
{
    try {
        bool okPai = false, okFilha = false;
        const qint64 pai = APastaPai.trimmed().toLongLong(&okPai);
        const qint64 filha = APastaFilha.trimmed().toLongLong(&okFilha);
        if (!okPai)
            throw EConvertError(Regional::InvalidIntegerText(APastaPai));
        if (!okFilha)
            throw EConvertError(Regional::InvalidIntegerText(APastaFilha));
        Arquivos()->ExcluirRelacionamentoPasta(pai, filha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro o Excluir o Relacionamento de Pastas: ") + TFluxoKWIM_::texto(e));
    }
}

void TFluxoKWIM::CarregarPastaVirtual(const QString& AIDCadastro, const QString& AIDPasta)
{
    TFileManagerUtils::GetNew(5, false)->Start(AIDCadastro, AIDPasta);
}

qint64 TFluxoKWIM::CriarCadastroProcesso()
{
    TPelunaroFilesCadastro cadastro;
    cadastro.SetOrigem(TGUIDUtils::GetAuthenticityCode());
    cadastro.SetTabela(QStringLiteral("doc_fluxo"));
    return FPelunaroContract->Files()->CriarCadastro(std::move(cadastro));
}

qint64 TFluxoKWIM::CriarPastaProcesso(qint64 AIdCadastro)
{
    TPelunaroFilesPasta pasta;
    pasta.SetCadastro(AIdCadastro);
    return FPelunaroContract->Files()->CriarPasta(std::move(pasta));
}

void TFluxoKWIM::AbrirUrl(const QString& ALink)
{
    if (!ALink.trimmed().isEmpty())
        Shell().Abre(ALink);
}

void TFluxoKWIM::Processo(const QString& aNomeArquivo, bool aNovoProcesso, qint64 aIdFluxo, qint64 aIdCadastro)
{
    if (aNomeArquivo.trimmed().isEmpty())
        return;
    // The link needs the logged-in user's client; without a login nothing is sent.
    if (!FPelunaroContract)
        return;
    struct Apaga {
        QString arquivo;
        ~Apaga() { QFile::remove(arquivo); }
    } apaga{aNomeArquivo};

    const qint64 cadastro = aNovoProcesso ? CriarCadastroProcesso() : aIdCadastro;
    const qint64 pasta = CriarPastaProcesso(cadastro);

    TPelunaroFilesArquivo arquivo;
    arquivo.SetArquivo(aNomeArquivo);
    arquivo.SetPasta(pasta);
    arquivo.SetDescricao(QFileInfo(aNomeArquivo).fileName());
    FPelunaroContract->Files()->UploadArquivo(std::move(arquivo));

    // The session password is gone by now: the key comes from the logged-in user's token.
    const QString chave = FPelunaroContract->GerarChaveLoginToken();
    const QString web = TPelunaroConfig::GetInstance().PelunaroUrl();
    const QString link =
        aNovoProcesso
            ? web + QStringLiteral("/credentials/login?sys=ZUJ&key=") + chave
                  + QStringLiteral("&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId%3D") + QString::number(pasta)
            : web + QStringLiteral("/credentials/login?sys=ZUJ&key=") + chave
                  + QStringLiteral("&continueTo=%2Fadmin%2Finbox%2Fsend/%2F") + QString::number(aIdFluxo)
                  + QStringLiteral("%3Fsys%3DZUJ%26type%3D1%26folderId%3D") + QString::number(pasta);
    AbrirUrl(link);
}
