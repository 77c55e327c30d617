#include "documents/fluxo/TPelunaroFiles.h"

#include "documents/fluxo/PelunaroAcesso.h"
#include "documents/fluxo/PelunaroJson.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/fluxo/TPelunaroRequest.h"
#include "platform/http/THttpClient.h"

#include <QFileInfo>
#include <QJsonArray>

namespace TPelunaroFiles_ {

constexpr int kTimeoutMs = 900000;
const QString kSemConexao = QStringLiteral(
    "Não foi possível fazer requisições para o servidor de arquivo. Verifique a URL base da API externa.");
const QString kMaisDeUmCadastro = QStringLiteral("A consulta retornou mais de 1 cadastro!");

QString apiUrl()
{
    return TPelunaroConfig::GetInstance().PelunaroApiUrl();
}

QString id(qint64 valor)
{
    return QString::number(valor);
}

// The status line's text; HTTP/2 has none, so the code stands in for it.
QString textoStatus(const THttpResposta& r)
{
    const QString t = QString::fromUtf8(r.TextoStatus).trimmed();
    return t.isEmpty() ? QStringLiteral("HTTP %1").arg(r.Status) : t;
}

// The "error" value when present and not empty.
QString erroDe(const QJsonValue& v)
{
    return PelunaroJson::Texto(v, QStringLiteral("error"), QString());
}

// Refusal text of a layer call: the reply's "error", else the reply itself.
QString erroCamada(const IPelunaroRequestContract& r)
{
    QString msg = erroDe(r.JSONValue());
    if (msg.trimmed().isEmpty())
        msg = r.Content();
    if (msg.trimmed().isEmpty())
        msg = QStringLiteral("HTTP %1").arg(r.StatusCode());
    return msg;
}

void exigirSucesso(IPelunaroRequestContract& r, bool sucesso)
{
    if (!sucesso)
        throw Exception(erroCamada(r));
}

// "file": the local file under its own name, typed by its extension;
// "json": the record.
void partesArquivo(THttpRequisicao& req, const TPelunaroFilesArquivo& a)
{
    THttpParte arquivo;
    arquivo.Nome = "file";
    arquivo.Caminho = a.Arquivo();
    arquivo.NomeArquivo = QFileInfo(a.Arquivo()).fileName().toUtf8();
    arquivo.ContentType = TPelunaroFilesArquivo::TipoMime(a.Arquivo()).toUtf8();
    arquivo.EhArquivo = true;
    req.Partes.append(arquivo);

    THttpParte json;
    json.Nome = "json";
    json.Conteudo = PelunaroJson::ParaTexto(a.ToJson());
    json.ContentType = "application/json; charset=utf-8";
    req.Partes.append(json);
}

qint64 primeiroCodPas(IPelunaroRequestContract& r, bool sucesso)
{
    if (!sucesso)
        return 0;
    const QJsonValue v = r.JSONValue();
    if (!v.isArray() || v.toArray().isEmpty())
        return 0;
    return PelunaroJson::Int64(v.toArray().at(0), QStringLiteral("cod_pas"), 0);
}

} // namespace TPelunaroFiles_

std::shared_ptr<IPelunaroFilesContract> TPelunaroFiles::New()
{
    return std::make_shared<TPelunaroFiles>();
}

const QByteArray& TPelunaroFiles::UserAgent()
{
    static const QByteArray valor = QByteArrayLiteral(
        "User-Agent:Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/58.0.3029.96 Safari/537.36");
    return valor;
}

std::shared_ptr<IPelunaroRequestContract> TPelunaroFiles::NovoRequest() const
{
    const bool comToken = !TPelunaroConfig::GetInstance().AccessToken().trimmed().isEmpty();
    auto r = TPelunaroRequest::New(comToken);
    if (!comToken) {
        const PelunaroAcesso acesso = PelunaroAcesso::Ler();
        // Without a password no Basic authentication is sent; the service's refusal is reported as usual.
        if (!acesso.SenhaArquivos.isEmpty())
            r->BasicAuthentication(acesso.UsuarioArquivos, acesso.SenhaArquivos);
    }
    r->BaseURL(TPelunaroFiles_::apiUrl());
    return r;
}

THttpRequisicao TPelunaroFiles::NovoClienteHTTP(const QByteArray& AMetodo, const QString& AUrl) const
{
    THttpRequisicao req;
    req.Metodo = AMetodo;
    req.Url = Http_CodificarUrl(AUrl);
    req.TimeoutConexaoMs = TPelunaroFiles_::kTimeoutMs;
    req.TimeoutLeituraMs = TPelunaroFiles_::kTimeoutMs;
    req.SeguirRedirecionamentos = true;
    req.DefinirCabecalho("Connection", "Keep-Alive");
    req.DefinirCabecalho("User-Agent", UserAgent());
    req.DefinirCabecalho("Accept-Charset", "utf-8");
    req.DefinirCabecalho("Content-Type", "application/json; charset=utf-8");
    const QString token = TPelunaroConfig::GetInstance().AccessToken();
    if (!token.trimmed().isEmpty()) {
        req.DefinirCabecalho("Authorization", token.toUtf8());
    } else {
        const PelunaroAcesso acesso = PelunaroAcesso::Ler();
        if (!acesso.SenhaArquivos.isEmpty()) {
            req.UsuarioBasic = acesso.UsuarioArquivos;
            req.SenhaBasic = acesso.SenhaArquivos;
        }
    }
    return req;
}

void TPelunaroFiles::LevantarErroResposta(const THttpResposta& AResposta) const
{
    using namespace TPelunaroFiles_;
    QString msg;
    if (AResposta.TipoMidia() != "application/json") {
        msg = textoStatus(AResposta);
    } else if (AResposta.Corpo.trimmed().startsWith("[{")) {
        const QJsonValue v = PelunaroJson::Parse(AResposta.Corpo);
        QStringList erros;
        for (const QJsonValue& e : v.toArray())
            erros.append(erroDe(e));
        msg = erros.join(QStringLiteral("\r\n"));
    } else {
        msg = erroDe(PelunaroJson::Parse(AResposta.Corpo));
    }
    // A reply without an error text still fails with something to show.
    if (msg.trimmed().isEmpty())
        msg = textoStatus(AResposta);
    throw Exception(msg);
}

QString TPelunaroFiles::MontarFiltro(const QStringList& ACondicoes) const
{
    QString filtro;
    for (const QString& c : ACondicoes) {
        if (!filtro.isEmpty())
            filtro += QLatin1Char(';');
        filtro += c;
    }
    return filtro;
}

bool TPelunaroFiles::AtualizarArquivo(TPelunaroFilesArquivo AArquivo)
{
    // An update without its file would replace the stored content with nothing.
    if (AArquivo.Arquivo().trimmed().isEmpty())
        throw Exception(QStringLiteral("Arquivo local não informado para atualizar o arquivo %1.").arg(AArquivo.Id()));
    THttpRequisicao req = NovoClienteHTTP(
        "PATCH", TPelunaroFiles_::apiUrl() + QStringLiteral("api/files/arquivos/") + TPelunaroFiles_::id(AArquivo.Id()));
    TPelunaroFiles_::partesArquivo(req, AArquivo);
    const THttpResposta resp = Http_Enviar(req);
    return resp.Status == 200 || resp.Status == 204;
}

bool TPelunaroFiles::AtualizarCadastro(TPelunaroFilesCadastro ACadastro)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros/") + TPelunaroFiles_::id(ACadastro.Id())).AddBody(ACadastro.ToJson());
    return r->Put();
}

QByteArray TPelunaroFiles::Download(const QString& ASufixo, qint64 AIdArquivo)
{
    THttpRequisicao req = NovoClienteHTTP(
        "GET", TPelunaroFiles_::apiUrl() + QStringLiteral("api/files/arquivos/") + TPelunaroFiles_::id(AIdArquivo) + ASufixo);
    // Spelled as the service expects it.
    req.DefinirCabecalho("Content-Type", "application/octed-stream");
    const THttpResposta resp = Http_Enviar(req);
    if (resp.Status != 200)
        LevantarErroResposta(resp);
    return resp.Corpo;
}

QByteArray TPelunaroFiles::DownloadArquivo(qint64 AIdArquivo)
{
    return Download(QStringLiteral("/download"), AIdArquivo);
}

QByteArray TPelunaroFiles::DownloadArquivoPAdES(qint64 AIdArquivo)
{
    return Download(QStringLiteral("/download/pades"), AIdArquivo);
}

qint64 TPelunaroFiles::CriarCadastro(TPelunaroFilesCadastro ACadastro)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros")).AddBody(ACadastro.ToJson());
    if (!r->Post())
        return 0;
    return PelunaroJson::Int64(r->JSONValue(), QStringLiteral("cod_cad"), 0);
}

bool TPelunaroFiles::RelacionarPasta(const QString& APastaPai, const QString& APastaFilha)
{
    QJsonObject corpo;
    corpo.insert(QStringLiteral("pai_pas_rep"), APastaPai);
    corpo.insert(QStringLiteral("filho_pas_rep"), APastaFilha);
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/relacionamentopastas")).AddBody(corpo);
    return r->Post();
}

qint64 TPelunaroFiles::CriarPasta(TPelunaroFilesPasta APasta)
{
    // Without a root folder there is nothing to create the folder under.
    const qint64 raiz = ConsultarPastaRaiz(APasta.Cadastro());
    if (raiz <= 0)
        return 0;
    return CriarSubPasta(std::move(APasta), raiz);
}

qint64 TPelunaroFiles::CriarSubPasta(TPelunaroFilesPasta APasta, qint64 AIdPastaPai)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/pastas")).ResourceSuffix(TPelunaroFiles_::id(AIdPastaPai)).AddBody(APasta.ToJson());
    if (!r->Post())
        return 0;
    return PelunaroJson::Int64(r->JSONValue(), QStringLiteral("cod_pas"), 0);
}

qint64 TPelunaroFiles::UploadArquivo(TPelunaroFilesArquivo AArquivo)
{
    THttpResposta resp;
    try {
        if (AArquivo.Arquivo().trimmed().isEmpty())
            throw Exception(QStringLiteral("Arquivo local não informado."));
        THttpRequisicao req = NovoClienteHTTP("POST", TPelunaroFiles_::apiUrl() + QStringLiteral("api/files/arquivos"));
        TPelunaroFiles_::partesArquivo(req, AArquivo);
        resp = Http_Enviar(req);
    } catch (const std::exception&) {
        throw Exception(TPelunaroFiles_::kSemConexao);
    }
    if (resp.Status == 200 || resp.Status == 201 || resp.Status == 204)
        return PelunaroJson::Int64(PelunaroJson::ParseObjeto(resp.Corpo), QStringLiteral("cod_arq"));
    LevantarErroResposta(resp);
}

qint64 TPelunaroFiles::ConsultarCadastro(TPelunaroFilesCadastro ACadastro)
{
    QStringList condicoes;
    if (!ACadastro.Origem().trimmed().isEmpty())
        condicoes.append(QStringLiteral("origem_cad,eq,") + ACadastro.Origem());
    if (!ACadastro.Tabela().trimmed().isEmpty())
        condicoes.append(QStringLiteral("tabela_cad,eq,") + ACadastro.Tabela());
    if (!ACadastro.Sistema().trimmed().isEmpty())
        condicoes.append(QStringLiteral("sistema_cad,eq,") + ACadastro.Sistema());
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros"));
    const QString filtro = MontarFiltro(condicoes);
    if (!filtro.trimmed().isEmpty())
        r->AddParam(QStringLiteral("fields"), filtro);
    if (!r->Get())
        return 0;
    const QJsonValue v = r->JSONValue();
    if (!v.isArray() || v.toArray().isEmpty())
        return 0;
    if (v.toArray().size() > 1)
        throw Exception(TPelunaroFiles_::kMaisDeUmCadastro);
    return PelunaroJson::Int64(v.toArray().at(0), QStringLiteral("cod_cad"), 0);
}

qint64 TPelunaroFiles::ConsultarPastaRaiz(qint64 AIdCadastro)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros/") + TPelunaroFiles_::id(AIdCadastro) + QStringLiteral("/pastas"))
        .AddParam(QStringLiteral("fields"), QStringLiteral("raiz_pas,eq,S"));
    const bool ok = r->Get();
    return TPelunaroFiles_::primeiroCodPas(*r, ok);
}

qint64 TPelunaroFiles::ConsultarPasta(const QString& ADescricao, qint64 AIdCadastro)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros/") + TPelunaroFiles_::id(AIdCadastro) + QStringLiteral("/pastas"))
        .AddParam(QStringLiteral("fields"), QStringLiteral("descr_pas,eq,") + ADescricao);
    const bool ok = r->Get();
    return TPelunaroFiles_::primeiroCodPas(*r, ok);
}

void TPelunaroFiles::AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo)
{
    QJsonObject corpo;
    corpo.insert(QStringLiteral("senha"), ASenha);
    corpo.insert(QStringLiteral("certificado"), QString::fromLatin1(ACertificado.toBase64()));
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/arquivos/") + TPelunaroFiles_::id(AIdArquivo) + QStringLiteral("/assinar"))
        .AddBody(corpo);
    if (!r->Post()) {
        QString msg = r->Content();
        if (msg.trimmed().isEmpty())
            msg = QStringLiteral("HTTP %1").arg(r->StatusCode());
        throw Exception(msg);
    }
}

void TPelunaroFiles::AtualizarArquivoCampos(const QJsonObject& AJson, qint64 AIdArquivo)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/arquivos/") + TPelunaroFiles_::id(AIdArquivo)).AddBody(AJson);
    TPelunaroFiles_::exigirSucesso(*r, r->Patch());
}

void TPelunaroFiles::MarcarParaAssinatura(qint64 AIdArquivo)
{
    AtualizarArquivoCampos(QJsonObject{{QStringLiteral("assinar_arq"), QStringLiteral("S")}}, AIdArquivo);
}

void TPelunaroFiles::OcultarArquivo(qint64 AIdArquivo)
{
    AtualizarArquivoCampos(QJsonObject{{QStringLiteral("oculto_arq"), QStringLiteral("S")}}, AIdArquivo);
}

void TPelunaroFiles::MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta)
{
    AtualizarArquivoCampos(QJsonObject{{QStringLiteral("cod_pas_arq"), AIdPasta}}, AIdArquivo);
}

void TPelunaroFiles::ExcluirArquivo(qint64 AIdArquivo)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/arquivos/") + TPelunaroFiles_::id(AIdArquivo));
    TPelunaroFiles_::exigirSucesso(*r, r->Delete());
}

void TPelunaroFiles::ExcluirPasta(qint64 AIdPasta)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/pastas/") + TPelunaroFiles_::id(AIdPasta));
    TPelunaroFiles_::exigirSucesso(*r, r->Delete());
}

void TPelunaroFiles::ExcluirCadastro(qint64 AIdCadastro)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/cadastros/") + TPelunaroFiles_::id(AIdCadastro));
    TPelunaroFiles_::exigirSucesso(*r, r->Delete());
}

void TPelunaroFiles::ExcluirRelacionamentoPasta(qint64 AIdPastaPai, qint64 AIdPastaFilha)
{
    auto r = NovoRequest();
    r->Resource(QStringLiteral("api/files/relacionamentopastas/pastas/") + TPelunaroFiles_::id(AIdPastaPai)
                + QLatin1Char('/') + TPelunaroFiles_::id(AIdPastaFilha));
    TPelunaroFiles_::exigirSucesso(*r, r->Delete());
}
