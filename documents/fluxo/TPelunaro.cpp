/*
 * Turns each operation into calls on the service's REST API and builds the addresses of its web
 * pages. Requests are made either with the user's token or, where no user login is needed, through
 * TAcessoAnonimo, which passes the anonymous login first. GerarToken trades login and password for
 * a key and the key for tokens, which it leaves in the shared TPelunaroConfig; the service's
 * addresses are read from there at each call and must be set beforehand. Refusals come back as 0,
 * false, none or an empty text, except in the login steps and ConsultarDocumento, which raise with
 * the service's own message when it gives one.
 */
#include "documents/fluxo/TPelunaro.h"

#include "documents/fluxo/PelunaroJson.h"
#include "documents/fluxo/TFilter.h"
#include "documents/fluxo/TPelunaroConfig.h"
#include "documents/fluxo/TPelunaroFiles.h"
#include "documents/fluxo/TPelunaroRequest.h"

#include "platform/base/Exception.h"
#include "platform/http/THttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <initializer_list>
#include <utility>

namespace TPelunaro_ {

using PelunaroJson::Array;
using PelunaroJson::Int64;
using PelunaroJson::Texto;

// Each operation gets a new request, so parameters and bodies do not carry over between
// operations, and a changed API address applies from the next one on.
std::shared_ptr<IPelunaroRequestContract> novaRequisicao(bool AUseToken)
{
    auto r = TPelunaroRequest::New(AUseToken);
    r->BaseURL(TPelunaroConfig::GetInstance().PelunaroApiUrl());
    return r;
}

// The "error" text of the service's answer, else the caller's own.
QString erroDoServico(const IPelunaroRequestContract& r, const QString& padrao)
{
    const QString erro = Texto(r.JSONValue(), QStringLiteral("error"), QString());
    // An "error" that is present but empty also gives way to the caller's text.
    return erro.isEmpty() ? padrao : erro;
}

// The object a GET answers; none when it is refused or answers no object.
std::optional<QJsonObject> objetoLido(IPelunaroRequestContract& r)
{
    if (!r.Get())
        return std::nullopt;
    const QJsonValue v = r.JSONValue();
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

// The records of a list answer: the array "data".
bool registros(const IPelunaroRequestContract& r, QJsonArray& data)
{
    return Array(r.JSONValue(), QStringLiteral("data"), data);
}

// A request without the token that has passed the service's anonymous login;
// the calls that follow are sent on it. On a plain-http address the service
// is told so on every one of them.
class TAcessoAnonimo {
public:
    // A refused login raises here, so an existing object has passed it. The later calls must go
    // through this object's own request and not through a new one.
    explicit TAcessoAnonimo(const QString& textoFalha) : FReq(novaRequisicao(false))
    {
        // Must be set before LimparParametros runs, since that reads it to decide whether the
        // login request itself carries "unsecure".
        FInseguro = TPelunaroConfig::GetInstance().PelunaroApiUrl().startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
        LimparParametros();
        FReq->Resource(QStringLiteral("api/auth/anonymous"));
        if (!FReq->Get())
            throw Exception(erroDoServico(*FReq, textoFalha));
    }

    IPelunaroRequestContract& Req() { return *FReq; }

    // Clears the query parameters, keeping the anonymous access's own.
    IPelunaroRequestContract& LimparParametros()
    {
        // ClearParams takes "unsecure" away with the rest, so it is added again. Code that clears
        // between two anonymous calls must come through here and not call ClearParams itself.
        FReq->ClearParams();
        if (FInseguro)
            FReq->AddParam(QStringLiteral("unsecure"), QStringLiteral("S"));
        return *FReq;
    }

private:
    std::shared_ptr<IPelunaroRequestContract> FReq;
    bool FInseguro = false;
};

using TLimpar = std::function<void()>;

// The first group of the system ASigla. None when a lookup is refused or its
// answer holds no list; raises when the list is empty.
std::optional<qint64> primeiroGrupoDoSistema(IPelunaroRequestContract& r, const TLimpar& limpar, const QString& ASigla)
{
    // Suffix and parameters are reset because the caller passes in its own request, which may hold
    // those of an earlier call.
    r.Resource(QStringLiteral("api/auth/systems")).ResourceSuffix(QString());
    limpar();
    // A filter is written as field, operator and value: sigla "ABC" gives "sigla_sis,eq,ABC".
    r.AddParam(QStringLiteral("fields"), QStringLiteral("sigla_sis,eq,") + ASigla);
    QJsonArray data;
    if (!r.Get() || !registros(r, data))
        return std::nullopt;
    if (data.isEmpty())
        throw Exception(QStringLiteral("Nenhum sistema cadastrado com a sigla ") + ASigla);
    // The id found here is what the group lookup below filters on; when several records come, the
    // first counts.
    const qint64 idSistema = Int64(data.at(0), QStringLiteral("id_sis"));

    r.Resource(QStringLiteral("api/auth/groups")).ResourceSuffix(QString());
    // Without this the filter on sigla_sis would go along with the group lookup.
    limpar();
    r.AddParam(QStringLiteral("fields"), QStringLiteral("id_sis_grp,eq,") + QString::number(idSistema));
    if (!r.Get() || !registros(r, data))
        return std::nullopt;
    if (data.isEmpty())
        throw Exception(QStringLiteral("Nenhum grupo de usuário cadastrado para o sistema ") + ASigla);
    return Int64(data.at(0), QStringLiteral("id_grp"));
}

// The membership change that is sent with a user's PUT. With "id_gru", "40" and "DELETED" it gives
// {"grupos":[{"id_gru":"40","object_state":"DELETED"}]}; the id goes as text.
QJsonObject corpoGrupos(const QString& campo, const QString& id, const QString& estado)
{
    QJsonObject membro;
    membro.insert(campo, id);
    membro.insert(QStringLiteral("object_state"), estado);
    QJsonObject corpo;
    corpo.insert(QStringLiteral("grupos"), QJsonArray{membro});
    return corpo;
}

// The file id of the user's photo, read from the payload of the access token
// ("Bearer header.payload.signature"); 0 when the token carries none.
qint64 idFotoDoToken(const QString& token)
{
    // The payload is the piece between the first two dots, so the "Bearer " prefix stays with the
    // header piece and need not be removed.
    const QStringList partes = token.split(QLatin1Char('.'));
    if (partes.size() < 2)
        return 0;
    // The payload may come in the URL-safe alphabet, without padding.
    QByteArray b64 = partes.at(1).trimmed().toLatin1();
    // Maps the two characters in which the URL-safe alphabet differs from the standard one that
    // the decoder expects by default.
    b64.replace('-', '+').replace('_', '/');
    const auto decodificado = QByteArray::fromBase64Encoding(b64);
    if (!decodificado)
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(*decodificado);
    if (!doc.isObject())
        return 0;
    return Int64(QJsonValue(doc.object()), QStringLiteral("id_photo"), 0);
}

// Fills the placeholders of a fixed link path in one pass, so that a value
// that itself holds a placeholder's text is left as it is.
QString preencher(const QString& modelo, std::initializer_list<std::pair<QLatin1String, QString>> valores)
{
    // At each position the first mark that matches is replaced and the scan goes on behind it in
    // the template. For "key=:KEY&sys=:SYS" with the key ":SYS" and the system "ABC" the result is
    // "key=:SYS&sys=ABC". Marks must not be empty, or the position would not advance; values go in
    // as they are, without percent-encoding.
    QString saida;
    qsizetype i = 0;
    while (i < modelo.size()) {
        bool trocou = false;
        for (const auto& [marca, valor] : valores) {
            if (QStringView(modelo).mid(i).startsWith(marca)) {
                saida += valor;
                i += marca.size();
                trocou = true;
                break;
            }
        }
        if (!trocou)
            saida += modelo.at(i++);
    }
    return saida;
}

// Paths such as "admin/inbox" are joined to it directly, so the configured address has to end with
// a slash.
QString urlWeb() { return TPelunaroConfig::GetInstance().PelunaroUrl(); }

QString embed(bool AEmbed) { return AEmbed ? QStringLiteral("&embed=true") : QString(); }

// Pages that are always reached through the key login of system ASistema.
QString linkComChave(const QString& destino, const QString& ASistema, const QString& AKey, bool AEmbed)
{
    // destino is the value of continueTo and must come percent-encoded, as in
    // "%2Fadmin%2Fusuarios". The embed mark is added outside that value, as a parameter of the
    // login page.
    return urlWeb()
        + preencher(QStringLiteral("credentials/login?key=:KEY&sys=:SYS&continueTo=") + destino,
                    {{QLatin1String(":KEY"), AKey}, {QLatin1String(":SYS"), ASistema}})
        + embed(AEmbed);
}

QString linkEnviarFluxo(const QString& tipo, const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed,
                        const QString& AKey)
{
    // With a key the send page travels inside continueTo, so the & before folderId is written %26:
    // a bare one would end continueTo and hand folderId to the login page instead.
    const QString modelo = AKey.isEmpty()
        ? QStringLiteral("admin/inbox/send/:id_fluxo?type=") + tipo + QStringLiteral("&folderId=:id_folder")
        : QStringLiteral("credentials/login?key=:KEY&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend/%2F:id_fluxo%3Ftype=")
            + tipo + QStringLiteral("%26folderId=:id_folder");
    return urlWeb()
        + preencher(modelo, {{QLatin1String(":KEY"), AKey},
                             {QLatin1String(":id_fluxo"), AIdFluxo},
                             {QLatin1String(":id_folder"), AIdPasta}})
        + embed(AEmbed);
}

} // namespace TPelunaro_


std::shared_ptr<IPelunaroContract> TPelunaro::New() { return std::make_shared<TPelunaro>(); }

TPelunaro::TPelunaro() : FPelunaroFiles(TPelunaroFiles::New()) {}

TPelunaro::~TPelunaro() = default;

QString TPelunaro::GetCNPJPrefeitura()
{
    using namespace TPelunaro_;
    // The anonymous access lets this run before any user has logged in. Its refusal raises,
    // whereas a failed or empty company list gives an empty text.
    TAcessoAnonimo anonimo(QStringLiteral("Erro ao fazer login anonymous [GetCNPJPrefeitura]."));
    IPelunaroRequestContract& r = anonimo.Req();
    r.Resource(QStringLiteral("api/fluxo/empresas"));
    QJsonArray data;
    if (!r.Get() || !registros(r, data) || data.isEmpty())
        return QString();
    // With several companies registered, the first in the service's order counts.
    return Texto(data.at(0), QStringLiteral("documento_pes"), QString());
}

int TPelunaro::GetQtdFluxoNaoLido()
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/fluxo/inbox/unread"));
    // A refused call reads as 0, the same as an inbox with nothing unread.
    if (!r->Get())
        return 0;
    return int(Int64(r->JSONValue(), QStringLiteral("count"), 0));
}

bool TPelunaro::DownloadFotoUsuario(QByteArray& AStream)
{
    using namespace TPelunaro_;
    // The photo's id comes from the token already held, so a user without a photo costs no
    // request.
    const qint64 idFoto = idFotoDoToken(TPelunaroConfig::GetInstance().AccessToken());
    if (idFoto <= 0)
        return false;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/files/arquivos/%1/download").arg(idFoto));
    if (!r->Get())
        return false;
    const QByteArray bytes = r->RawBytes();
    // AStream is assigned only once there are bytes, so on false the caller's content is
    // unchanged.
    if (bytes.isEmpty())
        return false;
    AStream = bytes;
    return true;
}

std::optional<QJsonObject> TPelunaro::GetFluxo(qint64 AIdFluxo)
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/fluxo/fluxos")).ResourceSuffix(QString::number(AIdFluxo));
    return objetoLido(*r);
}

std::optional<QJsonObject> TPelunaro::ListarFluxos(int ALimit, int AOffset, const QList<TFilter>& AFiltros)
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/fluxo/me/fluxos"))
        .AddParam(QStringLiteral("limit"), QString::number(ALimit))
        .AddParam(QStringLiteral("all-my-folders"), QStringLiteral("S"))
        .AddParam(QStringLiteral("offset"), QString::number(AOffset));
    // The caller's filters become query parameters of the same request, next to the paging ones.
    const QMap<QString, QString> parametros = TFilter::FiltrosParaParametros(AFiltros);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        r->AddParam(it.key(), it.value());
    return objetoLido(*r);
}

qint64 TPelunaro::CriarFluxo(QJsonObject AFluxo)
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    // The body is taken by value and moved into the request, so a caller that no longer needs its
    // object can move it in and spare a copy.
    r->Resource(QStringLiteral("api/fluxo/fluxos")).AddBody(std::move(AFluxo));
    if (!r->Post())
        return 0;
    return Int64(r->JSONValue(), QStringLiteral("id_fxo"), 0);
}

bool TPelunaro::CriarTramite(std::optional<QJsonObject> ATramite, qint64 AIdProcesso)
{
    using namespace TPelunaro_;
    // Missing data and an id of 0 or below raise before anything is sent; false is left for a
    // refusal by the service.
    if (!ATramite)
        throw Exception(QStringLiteral("Trâmite não instanciado"));
    if (AIdProcesso <= 0)
        throw Exception(QStringLiteral("Identificador de processo inválido"));
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/fluxo/inbox/fluxos/%1/tramites").arg(AIdProcesso)).AddBody(std::move(*ATramite));
    return r->Post();
}

// Hands out the same client at each call; the shared pointer keeps it alive even after this object
// is gone.
std::shared_ptr<IPelunaroFilesContract> TPelunaro::Files() { return FPelunaroFiles; }

bool TPelunaro::AlterarSenha(const QString& ASenha, qint64 AIdUsuario)
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/auth/users"))
        .ResourceSuffix(QString::number(AIdUsuario))
        .AddBody(QJsonObject{{QStringLiteral("senha_usr"), ASenha}});
    // Only 204 confirms the change; a PUT accepted with another status counts as failed.
    return r->Put() && r->StatusCode() == 204;
}

bool TPelunaro::DesautorizarUsuario(const QString& ASigla, qint64 AIdUsuario)
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    // A request with the token has no "unsecure" parameter to keep, so a plain clearing is enough
    // here, unlike in AutorizarUsuario.
    const TLimpar limpar = [&r] { r->ClearParams(); };
    const std::optional<qint64> idGrupo = primeiroGrupoDoSistema(*r, limpar, ASigla);
    if (!idGrupo)
        return false;

    // The service removes a membership by its own id and not by the group's, so the user is read
    // first to find it.
    r->Resource(QStringLiteral("api/auth/users")).ResourceSuffix(QString::number(AIdUsuario));
    limpar();
    QJsonArray grupos;
    if (!r->Get() || !Array(r->JSONValue(), QStringLiteral("grupos"), grupos))
        return false;
    QString idMembro;
    // In a membership id_grp_gru is the group and id_gru the membership itself. For group 12 the
    // entry {id_gru: 40, id_grp_gru: 12} matches, and 40 is what gets deleted.
    for (const QJsonValue& membro : grupos)
        if (Texto(membro, QStringLiteral("id_grp_gru"), QString()) == QString::number(*idGrupo)) {
            idMembro = Texto(membro, QStringLiteral("id_gru"), QString());
            break;
        }
    // The user is not in the system's first group: nothing is sent, and the answer is false.
    if (idMembro.isEmpty())
        return false;

    // Resource and suffix still point to the user just read, so only the body has to be set before
    // the PUT.
    r->ClearBody().AddBody(corpoGrupos(QStringLiteral("id_gru"), idMembro, QStringLiteral("DELETED")));
    return r->Put();
}

TPelunaroPessoa TPelunaro::ConsultarDocumento(const QString& ADocumento)
{
    using namespace TPelunaro_;
    TAcessoAnonimo anonimo(QStringLiteral("Erro ao fazer login anonymous [ConsultarDocumento] ") + ADocumento);
    IPelunaroRequestContract& r = anonimo.Req();
    // Raises at each call, and the checks below rely on that: the code after them uses data
    // without testing it again. The service's error text takes precedence over the one given here.
    const auto falha = [&](const QString& texto) { throw Exception(erroDoServico(r, texto + ADocumento)); };

    r.Resource(QStringLiteral("api/fluxo/pessoas"));
    r.AddParam(QStringLiteral("fields"), QStringLiteral("documento_pes,eq,") + ADocumento);
    QJsonArray data;
    if (!r.Get())
        falha(QStringLiteral("Erro ao localizar pessoa pelo documento [ConsultarDocumento] "));
    if (!registros(r, data))
        falha(QStringLiteral("Erro ao extrair pessoas [ConsultarDocumento] "));
    if (data.isEmpty())
        falha(QStringLiteral("Nenhuma pessoa localizada com o documento informado [ConsultarDocumento] "));
    TPelunaroPessoa pessoa = TPelunaroPessoa::FromJson(data.at(0).toObject());

    r.Resource(QStringLiteral("api/auth/users"));
    // Drops the filter on documento_pes, which would otherwise be sent with the user lookup.
    anonimo.LimparParametros();
    // The semicolon joins two conditions. For person 15 the filter reads
    // "id_pes_usr,eq,15;tipo_usr,eq,0", which leaves only internal users.
    r.AddParam(QStringLiteral("fields"),
               QStringLiteral("id_pes_usr,eq,") + QString::number(pessoa.Id()) + QStringLiteral(";tipo_usr,eq,0"));
    if (!r.Get())
        falha(QStringLiteral("Erro ao localizar usuário pela pessoa [ConsultarDocumento] "));
    if (!registros(r, data))
        falha(QStringLiteral("Erro ao extrair usuários [ConsultarDocumento] "));
    if (data.isEmpty())
        falha(QStringLiteral("Nenhum usuário interno localizado para a pessoa informada [ConsultarDocumento] "));
    // The person record lacks the login data, so they are added from the first user found; a
    // missing id reads as 0.
    pessoa.SetIdUsuario(Int64(data.at(0), QStringLiteral("id_usr"), 0));
    pessoa.SetLogin(Texto(data.at(0), QStringLiteral("login_usr"), QString()));
    return pessoa;
}

TPelunaroToken TPelunaro::GerarToken(const QString& ALogin, const QString& ASenha, const QString& ASistema)
{
    using namespace TPelunaro_;
    // First of two steps: the credentials give a key, and that key goes as the Authorization
    // header of the GET that answers the tokens. A failure here raises before the stored tokens
    // are touched.
    const QString chave = GerarChaveLogin(ALogin, ASenha);

    const QString falhou = QStringLiteral("Não foi possível fazer o login pelo componente do Pelunaro!");
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/auth/login"))
        .AddHeader(QStringLiteral("x-system"), ASistema)
        .AddHeader(QStringLiteral("Authorization"), chave);
    if (!r->Get())
        throw Exception(erroDoServico(*r, falhou));
    const TPelunaroToken token = TPelunaroToken::FromJson(r->JSONValue().toObject());
    // An answer without an access token is no login: the tokens held stay.
    if (token.Access().isEmpty())
        throw Exception(erroDoServico(*r, falhou));

    TPelunaroConfig& cfg = TPelunaroConfig::GetInstance();
    // The service answers bare tokens, while the configuration keeps them with the prefix, ready
    // to be used as a header value.
    cfg.SetAccessToken(QStringLiteral("Bearer ") + token.Access());
    cfg.SetRefreshToken(QStringLiteral("Bearer ") + token.Refresh());
    return token;
}

QString TPelunaro::GerarChaveLoginToken()
{
    using namespace TPelunaro_;
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/auth/login/keys/new"));
    if (!r->Get())
        return QString();
    return Texto(r->JSONValue(), QStringLiteral("bearer"), QString());
}

QString TPelunaro::GerarChaveLogin(const QString& ALogin, const QString& ASenha)
{
    using namespace TPelunaro_;
    const QString falhou = QStringLiteral("Erro ao gerar a chave com usuário e senha.");
    auto r = novaRequisicao(true);
    r->Resource(QStringLiteral("api/auth/login"))
        .AddBody(QJsonObject{{QStringLiteral("username"), ALogin}, {QStringLiteral("password"), ASenha}});
    if (!r->Post())
        throw Exception(erroDoServico(*r, falhou));
    // A successful answer without a key is treated like a refusal, so callers of this method
    // always receive a key that is not empty.
    const QString chave = Texto(r->JSONValue(), QStringLiteral("bearer"), QString());
    if (chave.isEmpty())
        throw Exception(erroDoServico(*r, falhou));
    return chave;
}

bool TPelunaro::IsUsuarioAutorizado(const QString& ASigla, qint64 AIdUsuario)
{
    using namespace TPelunaro_;
    TAcessoAnonimo anonimo(QStringLiteral("Erro ao fazer login anonymous [IsUsuarioAutorizado]."));
    IPelunaroRequestContract& r = anonimo.Req();
    // The filter narrows the user's systems to the one asked for, so a single entry in the answer
    // is enough for true.
    r.Resource(QStringLiteral("api/auth/users/%1/authorized-systems").arg(AIdUsuario));
    r.AddParam(QStringLiteral("fields"), QStringLiteral("sigla_sis,eq,") + ASigla);
    if (!r.Get())
        return false;
    // The systems come as the answer itself or as its list "data".
    QJsonArray sistemas;
    if (!Array(r.JSONValue(), QString(), sistemas) && !registros(r, sistemas))
        return false;
    return !sistemas.isEmpty();
}

bool TPelunaro::AutorizarUsuario(const QString& ASigla, qint64 AIdUsuario)
{
    using namespace TPelunaro_;
    TAcessoAnonimo anonimo(QStringLiteral("Erro ao fazer login anonymous [AutorizarUsuario]."));
    IPelunaroRequestContract& r = anonimo.Req();
    // The lookups must clear through the anonymous access, or "unsecure" would be lost on a
    // plain-http address after the first of them.
    const TLimpar limpar = [&anonimo] { anonimo.LimparParametros(); };
    const std::optional<qint64> idGrupo = primeiroGrupoDoSistema(r, limpar, ASigla);
    if (!idGrupo)
        return false;

    r.Resource(QStringLiteral("api/auth/users")).ResourceSuffix(QString::number(AIdUsuario));
    // Removes the group filter, so that the PUT carries only the anonymous access's own parameter.
    limpar();
    // A new membership is named by the group's id, whereas DesautorizarUsuario names an existing
    // one by its own. Whether the user already belongs to the group is not looked up here;
    // IsUsuarioAutorizado answers that.
    r.AddBody(corpoGrupos(QStringLiteral("id_grp_gru"), QString::number(*idGrupo), QStringLiteral("INSERTED")));
    return r.Put();
}

QString TPelunaro::LinkCaixaEntrada(bool AEmbed, const QString& AKey)
{
    using namespace TPelunaro_;
    // With the key K the path becomes
    // "credentials/login?key=K&sys=ZUJ&continueTo=%2Fadmin%2Finbox".
    const QString caminho = AKey.isEmpty()
        ? QStringLiteral("admin/inbox")
        : preencher(QStringLiteral("credentials/login?key=:KEY&sys=ZUJ&continueTo=%2Fadmin%2Finbox"),
                    {{QLatin1String(":KEY"), AKey}});
    return urlWeb() + caminho + embed(AEmbed);
}

QString TPelunaro::LinkEnviarDocumento(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback)
{
    using namespace TPelunaro_;
    // Both forms end with the question mark of the send page, written %3F inside continueTo, so
    // folderId can follow directly. Key K and folder 5 give
    // "credentials/login?key=K&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId=5".
    QString link = urlWeb()
        + (AKey.isEmpty()
               ? QStringLiteral("admin/inbox/send?")
               : preencher(QStringLiteral("credentials/login?key=:KEY&sys=ZUJ&continueTo=%2Fadmin%2Finbox%2Fsend%3F"),
                           {{QLatin1String(":KEY"), AKey}}));
    if (!AIdPasta.isEmpty())
        link += QStringLiteral("folderId=") + AIdPasta;
    link += embed(AEmbed);
    const QString callback = TPelunaroConfig::GetInstance().CallbackUrl();
    // The callback needs both the caller's wish and a configured address; with either missing the
    // link simply goes without it.
    if (ACallback && !callback.isEmpty())
        link += QStringLiteral("&callback=") + callback;
    return link;
}

QString TPelunaro::LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey)
{
    using namespace TPelunaro_;
    // The text without a key holds no :KEY mark, so the same list of values serves both forms.
    const QString modelo = AKey.isEmpty()
        ? QStringLiteral("admin/inbox?openFlux=:id_fluxo")
        : QStringLiteral("credentials/login?key=:KEY&sys=ZUJ&continueTo=%2Fadmin%2Finbox%3FopenFlux%3D:id_fluxo");
    return urlWeb() + preencher(modelo, {{QLatin1String(":KEY"), AKey}, {QLatin1String(":id_fluxo"), AIdFluxo}})
        + embed(AEmbed);
}

QString TPelunaro::LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
{
    using namespace TPelunaro_;
    return linkEnviarFluxo(QStringLiteral("1"), AIdFluxo, AIdPasta, AEmbed, AKey);
}

QString TPelunaro::LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
{
    using namespace TPelunaro_;
    return linkEnviarFluxo(QStringLiteral("0"), AIdFluxo, AIdPasta, AEmbed, AKey);
}

// A dashboard id of 0 or below adds nothing to the path, which leads to the dashboard page without
// naming one.
QString TPelunaro::LinkDashboard(int AIdDashboard, const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    QString link = urlWeb()
        + (AKey.isEmpty() ? QStringLiteral("admin/dashboard")
                          : preencher(QStringLiteral("credentials/login?key=:KEY&sys=:SYS&continueTo=%2Fadmin%2Fdashboard"),
                                      {{QLatin1String(":KEY"), AKey}, {QLatin1String(":SYS"), ASistema}}));
    if (AIdDashboard > 0)
        link += QStringLiteral("%2F") + QString::number(AIdDashboard);
    return link + embed(AEmbed);
}

QString TPelunaro::LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    return linkComChave(QStringLiteral("%2Fadmin%2Fdashboard-manager"), ASistema, AKey, AEmbed);
}

QString TPelunaro::LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    return linkComChave(QStringLiteral("%2Fadmin%2Fgrupos-usuario"), ASistema, AKey, AEmbed);
}

QString TPelunaro::LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    return linkComChave(QStringLiteral("%2Fadmin%2Fusuarios"), ASistema, AKey, AEmbed);
}

QString TPelunaro::LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    return linkComChave(QStringLiteral("%2Fadmin%2Fgraficos"), ASistema, AKey, AEmbed);
}

QString TPelunaro::LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    using namespace TPelunaro_;
    return linkComChave(QStringLiteral("%2Fadmin%2Femail"), ASistema, AKey, AEmbed);
}

bool TPelunaro::PermiteEncaminhar(const QString& AIdFluxo)
{
    using namespace TPelunaro_;
    try {
        auto r = novaRequisicao(true);
        r->Resource(QStringLiteral("api/fluxo/inbox/0/fluxos/") + AIdFluxo + QStringLiteral("/permissoes"));
        // A refusal by the service and an answer without the field both read as no permission.
        if (!r->Get())
            return false;
        return PelunaroJson::Valor(r->JSONValue(), QStringLiteral("permite_encaminhar"), false).toBool();
    } catch (const EHttpTransporte& e) {
        // The service's host name cannot be resolved: no permission, no error.
        if (e.Tipo() == EHttpTransporte::TTipo::Resolucao)
            return false;
        // Other transport failures go on to the caller, who can then tell a broken connection from
        // a missing permission.
        throw;
    }
}

// Takes no key, since a user who has lost the password cannot obtain one.
QString TPelunaro::LinkRecuperarSenha() { return TPelunaro_::urlWeb() + QStringLiteral("credentials/recover"); }

QString TPelunaro::LinkSolicitarAcesso() { return TPelunaro_::urlWeb() + QStringLiteral("credentials/solicitar-acesso?internal=S"); }
