#include "documents/CriaKXFileManager.h"

#include "documents/TKXFileManager.h"
#include "documents/TKXFileManagerConfiguracao.h"
#include "documents/TKXFileManagerEventos.h"
#include "documents/TProvedorArquivosDireto.h"
#include "core/TFDScripts.h"

std::shared_ptr<IKXFileManager> Cria_KXFileManager(const QString& NomeTabela, const QString& NomeCampoLigacao,
                                                   const QString& NomePastaRaiz, bool criaCadastroSeNaoExistir,
                                                   const QStringList& ChavePrimaria)
{
    return std::make_shared<TKXFileManager>(NomeTabela, NomeCampoLigacao, NomePastaRaiz, ChavePrimaria,
                                            TKXFileManagerConexao::Direta, criaCadastroSeNaoExistir);
}

void Registra_Classes_KXFileManager()
{
    TKXFileManager::ClasseConfiguracao = TClasseKX::De<TKXFileManagerConfiguracao>(QStringLiteral("TKXFileManagerConfiguracao"));
    TKXFileManager::ClasseEventos = TClasseKX::De<TKXFileManagerEventos>(QStringLiteral("TKXFileManagerEventos"));
}

QString Cria_Usuario_Anexos()
{
    TKXFileManagerConfiguracao cfg;
    TFDScripts manutencao;
    manutencao._paramsConfig.Server_Port_Database =
        TProvedorArquivosDireto::TextoConexao(cfg.GetServidor(), QString::number(cfg.GetPorta()), cfg.GetBaseDados());
    manutencao._paramsConfig.User_Name = cfg.GetUsuarioBanco();
    manutencao._paramsConfig.Password = cfg.GetSenhaBanco();
    manutencao.setParamsConfig();
    if (!manutencao.verifFD_addUsrDB())
        return QStringLiteral("O servidor não informou seus usuários; nada foi alterado.");
    return QStringLiteral("O usuário %1 do banco de anexos está cadastrado no servidor.").arg(cfg.GetUsuarioBanco());
}
