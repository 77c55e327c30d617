#pragma once
// A small HTTPS service on 127.0.0.1 for tests: a fresh self-signed
// certificate that the process's HTTP client is told to trust, routes by
// method and path pattern, and a record of every request it received.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct TParteRecebida {
    QByteArray Nome;
    QByteArray NomeArquivo;
    QByteArray ContentType;
    QByteArray Conteudo;
};

struct TRequisicaoRecebida {
    QByteArray Metodo;
    QByteArray Caminho;   // path as sent, without the query ("/api/files/arquivos/7")
    QByteArray Alvo;      // path and query exactly as sent
    QList<QPair<QByteArray, QByteArray>> Query;   // decoded query pairs, in order
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    QList<TParteRecebida> Partes; // multipart/form-data parts
    QList<QByteArray> Capturas;   // groups of the route's pattern

    QByteArray Cabecalho(const QByteArray& nome) const;
    bool TemCabecalho(const QByteArray& nome) const;
    QByteArray Param(const QByteArray& nome) const;
    const TParteRecebida* Parte(const QByteArray& nome) const;
};

struct TRespostaTeste {
    int Status = 200;
    QByteArray ContentType = "application/json";
    QByteArray Corpo;

    static TRespostaTeste Json(int status, const QByteArray& json) { return {status, "application/json", json}; }
    static TRespostaTeste Texto(int status, const QByteArray& texto, const QByteArray& tipo = "text/html")
    {
        return {status, tipo, texto};
    }
};

class TestHttpsServer {
public:
    using THandler = std::function<TRespostaTeste(const TRequisicaoRecebida&)>;

    // Http: plain http:// on the same address, for the clients that treat a
    // plain address differently (the HTTP client must be allowed plain http).
    enum class TProtocolo { Https, Http };

    explicit TestHttpsServer(TProtocolo protocolo = TProtocolo::Https);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // "https://127.0.0.1:<port>/" ("http://..." for TProtocolo::Http)
    QString UrlBase() const;
    int Porta() const;

    // `padrao` must match the whole path (no query); the route added last wins
    // over earlier ones for the same request. Unmatched requests get 404.
    void Rota(const QByteArray& metodo, const QString& padrao, THandler handler);
    void LimparRotas();

    std::vector<TRequisicaoRecebida> Recebidas() const;
    // The received requests of one method and path pattern.
    std::vector<TRequisicaoRecebida> Recebidas(const QByteArray& metodo, const QString& padrao) const;
    void LimparRecebidas();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
