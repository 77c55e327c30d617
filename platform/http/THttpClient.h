#pragma once
// Blocking HTTP(S) requests over libcurl, for worker threads and short calls
// of the user-interface thread. Errors of transport (no connection, refused
// address, time-out) raise EHttpTransporte; an answer with an error status is
// an ordinary answer.
#include "platform/base/Exception.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class EHttpTransporte : public Exception {
public:
    enum class TTipo { Endereco, Resolucao, Conexao, Tempo, Certificado, Outro };
    explicit EHttpTransporte(QString message, TTipo tipo = TTipo::Outro) : Exception(std::move(message)), m_tipo(tipo) {}
    // What failed: the address itself, the host name lookup, the connection,
    // a time-out, the server's certificate or anything else.
    TTipo Tipo() const { return m_tipo; }

private:
    TTipo m_tipo;
};

// One part of a multipart/form-data body. A file part carries a file name
// (the Content-Disposition filename); its content comes from the bytes given
// or, when Caminho is set, from that local file at the moment of sending.
struct THttpParte {
    QByteArray Nome;
    QByteArray Conteudo;
    QString Caminho;
    QByteArray NomeArquivo;
    QByteArray ContentType;
    bool EhArquivo = false;
};

struct THttpRequisicao {
    QByteArray Metodo = "GET"; // GET, POST, PUT, PATCH, DELETE
    QString Url;                // already encoded (Http_CodificarUrl)
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    QByteArray Corpo;
    QList<THttpParte> Partes;   // not empty: the body is multipart/form-data
    QString UsuarioBasic;       // not empty: HTTP Basic authentication
    QString SenhaBasic;
    int TimeoutConexaoMs = 120000;
    // No byte received for this long ends the transfer (a read time-out, not
    // a limit on the whole transfer).
    int TimeoutLeituraMs = 120000;
    bool SeguirRedirecionamentos = true;

    // Replaces a header of the same name (case-insensitive); a null value removes it.
    void DefinirCabecalho(const QByteArray& nome, const QByteArray& valor);
    QByteArray Cabecalho(const QByteArray& nome) const;
};

struct THttpResposta {
    int Status = 0;
    QByteArray TextoStatus;  // reason phrase of the status line ("Not Found")
    QByteArray ContentType;  // as sent, e.g. "application/json; charset=utf-8"
    QByteArray Corpo;
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;

    QByteArray Cabecalho(const QByteArray& nome) const;
    // The media type without parameters, in lower case ("application/json").
    QByteArray TipoMidia() const;
};

// Process-wide transport settings, safe to read and change from any thread.
struct THttpConfiguracao {
    // Plain http:// addresses are refused unless this is set (a setting, off by default).
    bool PermiteHttp = false;
    // Certificate authorities (PEM file) trusted in place of the system's;
    // empty: the system's.
    QString ArquivoCA;

    static THttpConfiguracao Atual();
    static void Definir(const THttpConfiguracao& cfg);
};

// Sends the request and waits for the answer.
THttpResposta Http_Enviar(const THttpRequisicao& req);

// Whether the host of the address takes a connection now (the TLS handshake
// included for https); nothing is sent. An address that Http_Enviar would
// refuse is refused the same way.
bool Http_Alcancavel(const QString& url, int timeoutConexaoMs);

// Percent-encodes blanks, control and non-ASCII characters of a whole address
// (UTF-8 bytes), leaving reserved characters and existing escapes as they are.
QString Http_CodificarUrl(const QString& url);
