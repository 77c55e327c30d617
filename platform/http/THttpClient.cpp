#include "platform/http/THttpClient.h"

#include "platform/os/BibliotecaTardia.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>

#include <memory>
#include <mutex>

namespace THttpClient_ {

std::mutex g_mutexConfig;
THttpConfiguracao g_config;

// libcurl is loaded at the first request: it and its twenty-odd libraries
// (TLS, Kerberos, LDAP, SSH) would otherwise load with every start.
struct TCurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_mime_init) mime_init = nullptr;
    decltype(&::curl_mime_addpart) mime_addpart = nullptr;
    decltype(&::curl_mime_name) mime_name = nullptr;
    decltype(&::curl_mime_data) mime_data = nullptr;
    decltype(&::curl_mime_filename) mime_filename = nullptr;
    decltype(&::curl_mime_type) mime_type = nullptr;
    decltype(&::curl_mime_free) mime_free = nullptr;
};

const TCurlApi& curl()
{
    static const TCurlApi* const carregada = []() -> const TCurlApi* {
        static TBibliotecaTardia lib(GAVRO_CURL_SONAME);
        static TCurlApi a;
        const bool todas = lib.Resolve(a.global_init, "curl_global_init") && lib.Resolve(a.easy_init, "curl_easy_init")
                           && lib.Resolve(a.easy_setopt, "curl_easy_setopt")
                           && lib.Resolve(a.easy_perform, "curl_easy_perform")
                           && lib.Resolve(a.easy_getinfo, "curl_easy_getinfo")
                           && lib.Resolve(a.easy_strerror, "curl_easy_strerror")
                           && lib.Resolve(a.easy_cleanup, "curl_easy_cleanup")
                           && lib.Resolve(a.slist_append, "curl_slist_append")
                           && lib.Resolve(a.slist_free_all, "curl_slist_free_all")
                           && lib.Resolve(a.mime_init, "curl_mime_init")
                           && lib.Resolve(a.mime_addpart, "curl_mime_addpart")
                           && lib.Resolve(a.mime_name, "curl_mime_name") && lib.Resolve(a.mime_data, "curl_mime_data")
                           && lib.Resolve(a.mime_filename, "curl_mime_filename")
                           && lib.Resolve(a.mime_type, "curl_mime_type") && lib.Resolve(a.mime_free, "curl_mime_free");
        if (!todas)
            throw EHttpTransporte(QStringLiteral("Não foi possível carregar a biblioteca de HTTP %1: %2")
                                      .arg(lib.Nome(), lib.Erro()));
        a.global_init(CURL_GLOBAL_DEFAULT);
        return &a;
    }();
    return *carregada;
}

size_t recebeCorpo(char* dados, size_t tamanho, size_t n, void* destino)
{
    static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

size_t recebeCabecalho(char* dados, size_t tamanho, size_t n, void* destino)
{
    auto* resp = static_cast<THttpResposta*>(destino);
    const QByteArray linha = QByteArray(dados, qsizetype(tamanho * n)).trimmed();
    if (linha.startsWith("HTTP/")) {
        // A new status line (after a redirect or a 100 Continue) starts a new header block.
        resp->Cabecalhos.clear();
        const int p1 = linha.indexOf(' ');
        const int p2 = p1 < 0 ? -1 : linha.indexOf(' ', p1 + 1);
        resp->TextoStatus = p2 < 0 ? QByteArray() : linha.mid(p2 + 1);
    } else if (const int dp = linha.indexOf(':'); dp > 0) {
        resp->Cabecalhos.append({linha.left(dp).trimmed(), linha.mid(dp + 1).trimmed()});
    }
    return tamanho * n;
}

QByteArray procura(const QList<QPair<QByteArray, QByteArray>>& lista, const QByteArray& nome)
{
    for (const auto& par : lista)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0)
            return par.second;
    return {};
}

// The address rule of every request: https, or http only where the settings
// allow it, also for the addresses a redirect leads to.
void verificaEndereco(const QString& url, const THttpConfiguracao& cfg)
{
    const QString esquema = QUrl(url).scheme().toLower();
    if (esquema == QLatin1String("http") && !cfg.PermiteHttp)
        throw EHttpTransporte(QStringLiteral("Endereço sem criptografia recusado: \"%1\". Use https ou permita http nas configurações.").arg(url),
                              EHttpTransporte::TTipo::Endereco);
    if (esquema != QLatin1String("https") && esquema != QLatin1String("http"))
        throw EHttpTransporte(QStringLiteral("Endereço inválido: \"%1\".").arg(url), EHttpTransporte::TTipo::Endereco);
}

// A transfer to an address that passed the rule, with the settings' trusted
// authorities and the connection time-out.
struct TCurl {
    CURL* c = nullptr;
    curl_slist* cabecalhos = nullptr;
    curl_mime* mime = nullptr;
    TCurl(const QString& endereco, const THttpConfiguracao& cfg, int timeoutConexaoMs)
    {
        verificaEndereco(endereco, cfg);
        const TCurlApi& api = curl();
        c = api.easy_init();
        if (!c)
            throw EHttpTransporte(QStringLiteral("Não foi possível iniciar a requisição HTTP."));
        api.easy_setopt(c, CURLOPT_URL, endereco.toUtf8().constData()); // curl keeps a copy of each text
        const char* protocolos = cfg.PermiteHttp ? "https,http" : "https";
        api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocolos);
        api.easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocolos);
        api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutConexaoMs));
        if (!cfg.ArquivoCA.isEmpty())
            api.easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(cfg.ArquivoCA).constData());
    }
    TCurl(const TCurl&) = delete;
    TCurl& operator=(const TCurl&) = delete;
    ~TCurl()
    {
        const TCurlApi& api = curl();
        if (mime)
            api.mime_free(mime);
        api.slist_free_all(cabecalhos);
        api.easy_cleanup(c);
    }
};

} // namespace THttpClient_

void THttpRequisicao::DefinirCabecalho(const QByteArray& nome, const QByteArray& valor)
{
    for (qsizetype i = Cabecalhos.size() - 1; i >= 0; --i)
        if (Cabecalhos[i].first.compare(nome, Qt::CaseInsensitive) == 0)
            Cabecalhos.removeAt(i);
    if (!valor.isNull())
        Cabecalhos.append({nome, valor});
}

QByteArray THttpRequisicao::Cabecalho(const QByteArray& nome) const
{
    return THttpClient_::procura(Cabecalhos, nome);
}

QByteArray THttpResposta::Cabecalho(const QByteArray& nome) const
{
    return THttpClient_::procura(Cabecalhos, nome);
}

QByteArray THttpResposta::TipoMidia() const
{
    QByteArray t = ContentType;
    if (const int p = t.indexOf(';'); p >= 0)
        t.truncate(p);
    return t.trimmed().toLower();
}

THttpConfiguracao THttpConfiguracao::Atual()
{
    std::lock_guard trava(THttpClient_::g_mutexConfig);
    return THttpClient_::g_config;
}

void THttpConfiguracao::Definir(const THttpConfiguracao& cfg)
{
    std::lock_guard trava(THttpClient_::g_mutexConfig);
    THttpClient_::g_config = cfg;
}

QString Http_CodificarUrl(const QString& url)
{
    const QByteArray bytes = url.toUtf8();
    QByteArray saida;
    saida.reserve(bytes.size());
    static const char hex[] = "0123456789ABCDEF";
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b <= 0x20 || b >= 0x7F || b == '"' || b == '<' || b == '>' || b == '\\' || b == '^' || b == '`'
            || b == '{' || b == '|' || b == '}') {
            saida.append('%');
            saida.append(hex[b >> 4]);
            saida.append(hex[b & 0xF]);
        } else {
            saida.append(ch);
        }
    }
    return QString::fromLatin1(saida);
}

THttpResposta Http_Enviar(const THttpRequisicao& req)
{
    using namespace THttpClient_;
    const THttpConfiguracao cfg = THttpConfiguracao::Atual();

    const QString url = req.Url.trimmed();
    TCurl h(url, cfg, req.TimeoutConexaoMs);
    const TCurlApi& api = curl();
    api.easy_setopt(h.c, CURLOPT_FOLLOWLOCATION, req.SeguirRedirecionamentos ? 1L : 0L);
    api.easy_setopt(h.c, CURLOPT_MAXREDIRS, 10L);
    api.easy_setopt(h.c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api.easy_setopt(h.c, CURLOPT_LOW_SPEED_TIME, long(qMax(1, (req.TimeoutLeituraMs + 999) / 1000)));

    const QByteArray metodo = req.Metodo.toUpper();
    if (metodo == "GET")
        api.easy_setopt(h.c, CURLOPT_HTTPGET, 1L);
    else
        api.easy_setopt(h.c, CURLOPT_CUSTOMREQUEST, metodo.constData());

    QList<QByteArray> guardados; // the texts curl points to live until the end
    bool temContentType = false;
    for (const auto& [nome, valor] : req.Cabecalhos) {
        if (nome.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            temContentType = true;
            if (!req.Partes.isEmpty())
                continue; // curl writes the multipart type with its boundary
        }
        guardados.append(nome + ": " + valor);
        h.cabecalhos = api.slist_append(h.cabecalhos, guardados.last().constData());
    }
    // No "Expect: 100-continue" round trip for bodies.
    h.cabecalhos = api.slist_append(h.cabecalhos, "Expect:");

    QList<QByteArray> conteudos;
    if (!req.Partes.isEmpty()) {
        h.mime = api.mime_init(h.c);
        for (const THttpParte& p : req.Partes) {
            curl_mimepart* parte = api.mime_addpart(h.mime);
            api.mime_name(parte, p.Nome.constData());
            QByteArray dados = p.Conteudo;
            if (!p.Caminho.isEmpty()) {
                QFile f(p.Caminho);
                if (!f.open(QIODevice::ReadOnly))
                    throw EHttpTransporte(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(p.Caminho));
                dados = f.readAll();
            }
            conteudos.append(dados);
            api.mime_data(parte, conteudos.last().constData(), size_t(conteudos.last().size()));
            if (p.EhArquivo)
                api.mime_filename(parte, p.NomeArquivo.isEmpty() ? p.Nome.constData() : p.NomeArquivo.constData());
            if (!p.ContentType.isEmpty())
                api.mime_type(parte, p.ContentType.constData());
        }
        api.easy_setopt(h.c, CURLOPT_MIMEPOST, h.mime);
        if (metodo != "POST")
            api.easy_setopt(h.c, CURLOPT_CUSTOMREQUEST, metodo.constData());
    } else if (!req.Corpo.isNull() || metodo == "POST" || metodo == "PUT" || metodo == "PATCH") {
        api.easy_setopt(h.c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.Corpo.size()));
        api.easy_setopt(h.c, CURLOPT_POSTFIELDS, req.Corpo.constData());
        if (!temContentType)
            h.cabecalhos = api.slist_append(h.cabecalhos, "Content-Type:");
    }
    api.easy_setopt(h.c, CURLOPT_HTTPHEADER, h.cabecalhos);

    QByteArray usuario, senha;
    if (!req.UsuarioBasic.isEmpty()) {
        usuario = req.UsuarioBasic.toUtf8();
        senha = req.SenhaBasic.toUtf8();
        api.easy_setopt(h.c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        api.easy_setopt(h.c, CURLOPT_USERNAME, usuario.constData());
        api.easy_setopt(h.c, CURLOPT_PASSWORD, senha.constData());
    }

    THttpResposta resp;
    api.easy_setopt(h.c, CURLOPT_WRITEFUNCTION, &recebeCorpo);
    api.easy_setopt(h.c, CURLOPT_WRITEDATA, &resp.Corpo);
    api.easy_setopt(h.c, CURLOPT_HEADERFUNCTION, &recebeCabecalho);
    api.easy_setopt(h.c, CURLOPT_HEADERDATA, &resp);
    char erro[CURL_ERROR_SIZE] = {0};
    api.easy_setopt(h.c, CURLOPT_ERRORBUFFER, erro);

    const CURLcode rc = api.easy_perform(h.c);
    if (rc != CURLE_OK) {
        const QString detalhe = erro[0] ? QString::fromUtf8(erro) : QString::fromUtf8(api.easy_strerror(rc));
        EHttpTransporte::TTipo tipo = EHttpTransporte::TTipo::Outro;
        switch (rc) {
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            tipo = EHttpTransporte::TTipo::Endereco;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            tipo = EHttpTransporte::TTipo::Resolucao;
            break;
        case CURLE_COULDNT_CONNECT:
            tipo = EHttpTransporte::TTipo::Conexao;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            tipo = EHttpTransporte::TTipo::Tempo;
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            tipo = EHttpTransporte::TTipo::Certificado;
            break;
        default:
            break;
        }
        throw EHttpTransporte(QStringLiteral("Falha na requisição a \"%1\": %2").arg(url, detalhe), tipo);
    }
    long status = 0;
    api.easy_getinfo(h.c, CURLINFO_RESPONSE_CODE, &status);
    resp.Status = int(status);
    resp.ContentType = resp.Cabecalho("Content-Type");
    return resp;
}

bool Http_Alcancavel(const QString& url, int timeoutConexaoMs)
{
    THttpClient_::TCurl h(url.trimmed(), THttpConfiguracao::Atual(), timeoutConexaoMs);
    const THttpClient_::TCurlApi& api = THttpClient_::curl();
    api.easy_setopt(h.c, CURLOPT_CONNECT_ONLY, 1L);
    return api.easy_perform(h.c) == CURLE_OK;
}
