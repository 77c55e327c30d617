#include "platform/testkit/TestHttpsServer.h"

#include "platform/http/THttpClient.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QTemporaryDir>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestHttpsServer_ {

struct TArquivosCertificado {
    QTemporaryDir pasta;
    QString certificado;
    QString chave;
};

void adicionaExtensao(X509* cert, int nid, const char* valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    if (!ext)
        throw std::runtime_error("extensão do certificado de teste recusada");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// One key and self-signed certificate for 127.0.0.1 per test process.
const TArquivosCertificado& certificado()
{
    static TArquivosCertificado arquivos;
    static std::once_flag uma;
    std::call_once(uma, [] {
        EVP_PKEY* chave = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
        X509_set_pubkey(cert, chave);
        X509_NAME* nome = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, nome);
        adicionaExtensao(cert, NID_basic_constraints, "critical,CA:TRUE");
        adicionaExtensao(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
        adicionaExtensao(cert, NID_subject_alt_name, "IP:127.0.0.1");
        X509_sign(cert, chave, EVP_sha256());

        arquivos.certificado = arquivos.pasta.filePath(QStringLiteral("servidor.pem"));
        arquivos.chave = arquivos.pasta.filePath(QStringLiteral("chave.pem"));
        FILE* f = fopen(QFile::encodeName(arquivos.certificado).constData(), "wb");
        PEM_write_X509(f, cert);
        fclose(f);
        f = fopen(QFile::encodeName(arquivos.chave).constData(), "wb");
        PEM_write_PrivateKey(f, chave, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
        X509_free(cert);
        EVP_PKEY_free(chave);
    });
    return arquivos;
}

QByteArray procura(const QList<QPair<QByteArray, QByteArray>>& lista, const QByteArray& nome, bool* achou = nullptr)
{
    for (const auto& par : lista)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0) {
            if (achou)
                *achou = true;
            return par.second;
        }
    if (achou)
        *achou = false;
    return {};
}

QByteArray qb(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

struct TRota {
    QByteArray metodo;
    QRegularExpression padrao;
    TestHttpsServer::THandler handler;
};

} // namespace TestHttpsServer_

QByteArray TRequisicaoRecebida::Cabecalho(const QByteArray& nome) const
{
    return TestHttpsServer_::procura(Cabecalhos, nome);
}

bool TRequisicaoRecebida::TemCabecalho(const QByteArray& nome) const
{
    bool achou = false;
    TestHttpsServer_::procura(Cabecalhos, nome, &achou);
    return achou;
}

QByteArray TRequisicaoRecebida::Param(const QByteArray& nome) const
{
    for (const auto& par : Query)
        if (par.first == nome)
            return par.second;
    return {};
}

const TParteRecebida* TRequisicaoRecebida::Parte(const QByteArray& nome) const
{
    for (const TParteRecebida& p : Partes)
        if (p.Nome == nome)
            return &p;
    return nullptr;
}

struct TestHttpsServer::Impl {
    std::unique_ptr<httplib::Server> servidor;
    bool tls = true;
    std::thread thread;
    int porta = 0;
    mutable std::mutex mutex;
    std::vector<TestHttpsServer_::TRota> rotas;
    std::vector<TRequisicaoRecebida> recebidas;

    void atende(const httplib::Request& req, httplib::Response& res)
    {
        using namespace TestHttpsServer_;
        TRequisicaoRecebida r;
        r.Metodo = qb(req.method);
        r.Caminho = qb(req.path);
        r.Alvo = qb(req.target);
        const int q = r.Alvo.indexOf('?');
        if (q >= 0) {
            // Pairs in the order sent, decoded.
            for (const QByteArray& par : r.Alvo.mid(q + 1).split('&')) {
                if (par.isEmpty())
                    continue;
                const int igual = par.indexOf('=');
                const QByteArray nome = igual < 0 ? par : par.left(igual);
                const QByteArray valor = igual < 0 ? QByteArray() : par.mid(igual + 1);
                r.Query.append({QByteArray::fromPercentEncoding(nome), QByteArray::fromPercentEncoding(valor)});
            }
            r.Caminho = QByteArray::fromPercentEncoding(r.Alvo.left(q));
        }
        for (const auto& [nome, valor] : req.headers)
            r.Cabecalhos.append({qb(nome), qb(valor)});
        r.Corpo = qb(req.body);
        for (const auto& [nome, arquivo] : req.files)
            r.Partes.append({qb(arquivo.name), qb(arquivo.filename), qb(arquivo.content_type), qb(arquivo.content)});

        THandler handler;
        {
            std::lock_guard trava(mutex);
            for (auto it = rotas.rbegin(); it != rotas.rend(); ++it) {
                if (it->metodo != r.Metodo)
                    continue;
                const auto m = it->padrao.match(QString::fromUtf8(r.Caminho));
                if (m.hasMatch()) {
                    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                        r.Capturas.append(m.captured(i).toUtf8());
                    handler = it->handler;
                    break;
                }
            }
            recebidas.push_back(r);
        }
        const TRespostaTeste resposta = handler ? handler(r) : TRespostaTeste::Texto(404, "<html>Not Found</html>");
        res.status = resposta.Status;
        res.set_content(resposta.Corpo.toStdString(), resposta.ContentType.toStdString());
    }
};

TestHttpsServer::TestHttpsServer(TProtocolo protocolo) : d(std::make_unique<Impl>())
{
    const auto& arquivos = TestHttpsServer_::certificado();
    d->tls = protocolo == TProtocolo::Https;
    if (d->tls)
        d->servidor = std::make_unique<httplib::SSLServer>(QFile::encodeName(arquivos.certificado).constData(),
                                                           QFile::encodeName(arquivos.chave).constData());
    else
        d->servidor = std::make_unique<httplib::Server>();
    if (!d->servidor->is_valid())
        throw std::runtime_error("servidor HTTPS de teste inválido");
    auto atende = [this](const httplib::Request& req, httplib::Response& res) { d->atende(req, res); };
    d->servidor->Get(".*", atende);
    d->servidor->Post(".*", atende);
    d->servidor->Put(".*", atende);
    d->servidor->Patch(".*", atende);
    d->servidor->Delete(".*", atende);
    d->porta = d->servidor->bind_to_any_port("127.0.0.1");
    if (d->porta <= 0)
        throw std::runtime_error("servidor HTTPS de teste sem porta");
    d->thread = std::thread([this] { d->servidor->listen_after_bind(); });
    // stop() does nothing before the loop runs: a service destroyed at once
    // would otherwise never end its thread.
    while (!d->servidor->is_running())
        std::this_thread::yield();

    THttpConfiguracao cfg = THttpConfiguracao::Atual();
    cfg.ArquivoCA = arquivos.certificado;
    THttpConfiguracao::Definir(cfg);
}

TestHttpsServer::~TestHttpsServer()
{
    d->servidor->stop();
    if (d->thread.joinable())
        d->thread.join();
}

QString TestHttpsServer::UrlBase() const
{
    return (d->tls ? QStringLiteral("https://127.0.0.1:%1/") : QStringLiteral("http://127.0.0.1:%1/")).arg(d->porta);
}

int TestHttpsServer::Porta() const { return d->porta; }

void TestHttpsServer::Rota(const QByteArray& metodo, const QString& padrao, THandler handler)
{
    std::lock_guard trava(d->mutex);
    d->rotas.push_back({metodo.toUpper(), QRegularExpression(QRegularExpression::anchoredPattern(padrao)), std::move(handler)});
}

void TestHttpsServer::LimparRotas()
{
    std::lock_guard trava(d->mutex);
    d->rotas.clear();
}

std::vector<TRequisicaoRecebida> TestHttpsServer::Recebidas() const
{
    std::lock_guard trava(d->mutex);
    return d->recebidas;
}

std::vector<TRequisicaoRecebida> TestHttpsServer::Recebidas(const QByteArray& metodo, const QString& padrao) const
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(padrao));
    std::vector<TRequisicaoRecebida> saida;
    for (const auto& r : Recebidas())
        if (r.Metodo == metodo.toUpper() && re.match(QString::fromUtf8(r.Caminho)).hasMatch())
            saida.push_back(r);
    return saida;
}

void TestHttpsServer::LimparRecebidas()
{
    std::lock_guard trava(d->mutex);
    d->recebidas.clear();
}

