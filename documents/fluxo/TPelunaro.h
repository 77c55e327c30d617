#pragma once
#include "documents/fluxo/IPelunaroContract.h"

#include <memory>

class IPelunaroRequestContract;

// The document-flow service client. It holds the file API client it hands
// out and no login state of its own.
class TPelunaro : public IPelunaroContract {
public:
    static std::shared_ptr<IPelunaroContract> New();
    TPelunaro();
    ~TPelunaro() override;

    QString GetCNPJPrefeitura() override;
    int GetQtdFluxoNaoLido() override;
    bool DownloadFotoUsuario(QByteArray& AStream) override;
    std::optional<QJsonObject> GetFluxo(qint64 AIdFluxo) override;
    std::optional<QJsonObject> ListarFluxos(int ALimit, int AOffset, const QList<TFilter>& AFiltros) override;
    qint64 CriarFluxo(QJsonObject AFluxo) override;
    bool CriarTramite(std::optional<QJsonObject> ATramite, qint64 AIdProcesso) override;
    std::shared_ptr<IPelunaroFilesContract> Files() override;
    bool AlterarSenha(const QString& ASenha, qint64 AIdUsuario) override;
    bool DesautorizarUsuario(const QString& ASigla, qint64 AIdUsuario) override;
    TPelunaroPessoa ConsultarDocumento(const QString& ADocumento) override;
    TPelunaroToken GerarToken(const QString& ALogin, const QString& ASenha, const QString& ASistema) override;
    QString GerarChaveLoginToken() override;
    QString GerarChaveLogin(const QString& ALogin, const QString& ASenha) override;
    bool IsUsuarioAutorizado(const QString& ASigla, qint64 AIdUsuario) override;
    bool AutorizarUsuario(const QString& ASigla, qint64 AIdUsuario) override;

    QString LinkCaixaEntrada(bool AEmbed, const QString& AKey) override;
    QString LinkEnviarDocumento(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback) override;
    QString LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey) override;
    QString LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) override;
    QString LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) override;
    QString LinkDashboard(int AIdDashboard, const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed) override;

    bool PermiteEncaminhar(const QString& AIdFluxo) override;
    QString LinkRecuperarSenha() override;
    QString LinkSolicitarAcesso() override;

private:
    std::shared_ptr<IPelunaroFilesContract> FPelunaroFiles;
};
