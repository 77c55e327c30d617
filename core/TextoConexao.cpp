#include "core/TextoConexao.h"

#include "platform/db/EFDDBEngineException.h"

#include <algorithm>

namespace TextoConexao_ {
const QString CR = QStringLiteral("\r");
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// The engine's own text of a lock or update conflict starts so; a text of
// the program's own, already in Portuguese, does not.
bool textoDoMotor(const QString& t)
{
    static const char* const inicios[] = {"lock conflict", "deadlock", "update conflicts", "lock time-out",
                                          "concurrent transaction"};
    const QString primeira = t.section(QLatin1Char('\n'), 0, 0).trimmed().toLower();
    for (const char* i : inicios)
        if (primeira.startsWith(QLatin1String(i)))
            return true;
    return false;
}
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
    case 335544421: // connection rejected: the server took it and did not answer in time
        return QStringLiteral("O servidor do banco de dados não respondeu ao pedido de conexão.") + CR
               + QStringLiteral("Verifique se o servidor está ligado e acessível pela rede e tente novamente.");
    case 335544971: // server shut down
        return QStringLiteral("O Servidor do Banco de Dados foi desligado. Favor entrar") + CR
               + QStringLiteral("em contato com o responsável pela rede ou tente mais tarde.");
    default: return Texto_Falha_Conexao(t);
    }
}

QString Texto_Falha_Conexao(const QString& t)
{
    using TextoConexao_::CR;
    const QString detalhe = t.trimmed();
    return detalhe.isEmpty() ? TextoConexao_::kFalhaConexao
                             : TextoConexao_::kFalhaConexao + CR + CR + QStringLiteral("Mensagem do banco de dados: ") + detalhe;
}

QString Texto_Conflito(const std::vector<long>& codigos)
{
    using TextoConexao_::CR;
    const auto tem = [&](long c) { return std::find(codigos.begin(), codigos.end(), c) != codigos.end(); };
    const QString peca = CR + QStringLiteral("Peça a quem o altera que salve ou cancele a alteração e tente novamente.");
    if (tem(335544510)) // lock time-out on wait transaction
        return QStringLiteral("O registro continuou em uso por outro usuário durante toda a espera: a alteração dele "
                              "ainda não foi salva.")
               + peca;
    if (tem(335544345)) // lock conflict on no wait transaction
        return QStringLiteral("O registro está em uso por outro usuário: a alteração dele ainda não foi salva.") + peca;
    // The engine says the same of a row being edited and of one saved since
    // this transaction began.
    if (tem(335544336) || tem(335544451) || tem(335544878)) // deadlock, update conflict, concurrent transaction
        return QStringLiteral("O registro está sendo alterado por outro usuário, ou foi alterado e salvo por ele "
                              "enquanto esta operação estava em curso.")
               + CR + QStringLiteral("Se alguém o estiver alterando, peça que salve ou cancele a alteração; depois tente "
                                     "novamente.");
    return QString();
}

QString Texto_Falha_Banco(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e))
        if (const long codigo = banco->connectionLostCode(); codigo != 0)
            return Texto_Conexao(codigo, banco->Message());
    if (const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e); banco && banco->isDeadlock()
        && TextoConexao_::textoDoMotor(banco->Message())) {
        const QString texto = Texto_Conflito(banco->gdsCodes());
        if (!texto.isEmpty())
            return texto + TextoConexao_::CR + TextoConexao_::CR + QStringLiteral("Mensagem do banco de dados: ")
                   + banco->Message().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("; "));
    }
    return QString::fromUtf8(e.what());
}
