#pragma once
#include "documents/fluxo/TPelunaroPessoa.h"
#include "documents/fluxo/TPelunaroToken.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class IPelunaroFilesContract;
class TFilter;

// Client of the document-flow service outside its file API: login and login
// keys, persons and users, authorisation for a system, flows and their steps,
// the user's photo and the web links of the service's pages. Every call
// builds its own requests; the tokens live in TPelunaroConfig.
//
// Calls that return a value report a refused request by an empty, zero or
// false result; ConsultarDocumento, GerarToken, GerarChaveLogin, the anonymous
// login and the lookups of AutorizarUsuario/DesautorizarUsuario raise
// Exception with the service's "error" text or their own. Transport failures
// (EHttpTransporte) pass to the caller.
class IPelunaroContract {
public:
    virtual ~IPelunaroContract() = default;

    // Tax number of the first company of the service; empty when none.
    virtual QString GetCNPJPrefeitura() = 0;
    virtual int GetQtdFluxoNaoLido() = 0;
    // The logged-in user's photo into AStream (replaced); false, and AStream
    // untouched, when there is none or the service refuses.
    virtual bool DownloadFotoUsuario(QByteArray& AStream) = 0;
    virtual std::optional<QJsonObject> GetFluxo(qint64 AIdFluxo) = 0;
    virtual std::optional<QJsonObject> ListarFluxos(int ALimit, int AOffset, const QList<TFilter>& AFiltros) = 0;
    // The new flow's id; 0 when refused.
    virtual qint64 CriarFluxo(QJsonObject AFluxo) = 0;
    // A step of process AIdProcesso; the body is ATramite's JSON. No object
    // raises "Trâmite não instanciado", a process id not above 0
    // "Identificador de processo inválido".
    virtual bool CriarTramite(std::optional<QJsonObject> ATramite, qint64 AIdProcesso) = 0;
    virtual std::shared_ptr<IPelunaroFilesContract> Files() = 0;
    virtual bool AlterarSenha(const QString& ASenha, qint64 AIdUsuario) = 0;
    virtual bool DesautorizarUsuario(const QString& ASigla, qint64 AIdUsuario) = 0;
    // The person of a tax number with its internal user's id and login.
    virtual TPelunaroPessoa ConsultarDocumento(const QString& ADocumento) = 0;
    // Logs a program component in; on success the configuration holds the
    // new access and refresh tokens, on failure they are left as they were.
    virtual TPelunaroToken GerarToken(const QString& ALogin, const QString& ASenha, const QString& ASistema) = 0;
    // A new login key of the logged-in user; empty when refused.
    virtual QString GerarChaveLoginToken() = 0;
    virtual QString GerarChaveLogin(const QString& ALogin, const QString& ASenha) = 0;
    virtual bool IsUsuarioAutorizado(const QString& ASigla, qint64 AIdUsuario) = 0;
    virtual bool AutorizarUsuario(const QString& ASigla, qint64 AIdUsuario) = 0;

    // Pages of the web application. A non-empty key makes the link go
    // through the key login, which then opens the page.
    virtual QString LinkCaixaEntrada(bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkEnviarDocumento(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback) = 0;
    virtual QString LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkDashboard(int AIdDashboard, const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;

    // False also when the service's host name cannot be resolved.
    virtual bool PermiteEncaminhar(const QString& AIdFluxo) = 0;
    virtual QString LinkRecuperarSenha() = 0;
    virtual QString LinkSolicitarAcesso() = 0;
};
