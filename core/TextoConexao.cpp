#include "core/TextoConexao.h"

#include "platform/db/EFDDBEngineException.h"

namespace TextoConexao_ {
const QString CR = QStringLiteral("\r");
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");
} // namespace TextoConexao_

QString Texto_Conexao(long codigo, const QString& t)
{
    using TextoConexao_::CR;
    using TextoConexao_::kFalhaConexao;
    switch (codigo) {
    case 335544375: // unavailable database
        return QStringLiteral("O Serviço do Interbase está desligado.") + CR + QStringLiteral("Causas prováveis:") + CR
               + QStringLiteral("(*) O Interbase Server não foi instalado") + CR
               + QStringLiteral("(*) O Interbase Server foi desinstalado do Servidor") + CR
               + QStringLiteral("(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows")
               + CR + QStringLiteral("digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo");
    case 335544721: // network request to the host not completed
        return QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + t;
    case 335544722: // connection not established
    case 335544723: // secondary connection not established
        return QStringLiteral("Erro na Conexão de Rede Local ") + t;
    case 335544726: // reading from the connection
        return QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede");
    case 335544727: // writing to the connection
        return QStringLiteral("Erro Enviando dados pela Conexão. Contate o Administrador da Rede");
    case 335544741: // connection lost to the database
    case 335544648: // connection lost to the server
    case 335544528: // database shut down
        return QStringLiteral("Base de Dados está fora do ar. Favor entrar") + CR
               + QStringLiteral("em contato com o responsável pela rede na ") + CR
               + QStringLiteral("localidade selecionada ou tente mais tarde.");
    case 335544856: // the attachment was ended (by an administrator, or the database shutting down)
        return QStringLiteral("A Conexão com o Banco de Dados foi encerrada pelo servidor.") + CR
               + QStringLiteral("Tente novamente. Se o problema continuar, entre em contato com o responsável pela "
                                "rede.");
    case 335544971: // server shut down
        return QStringLiteral("O Servidor do Banco de Dados foi desligado. Favor entrar") + CR
               + QStringLiteral("em contato com o responsável pela rede ou tente mais tarde.");
    default: return kFalhaConexao + t;
    }
}

QString Texto_Falha_Banco(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e))
        if (const long codigo = banco->connectionLostCode(); codigo != 0)
            return Texto_Conexao(codigo, banco->Message());
    return QString::fromUtf8(e.what());
}
