#include "log/TLogDB.h"

#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TFDScripts.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDBatchTransaction.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Regional.h"

#include <QFileInfo>

namespace TLogDB_ {

const char* const kNomesAcao[] = {
    "INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL", "ERRO", "MSG", "BACKUP",
    "IMPLANTA", "REIMPL", "ACESSO", "TERMO", "AUTORIZA", "LAYOUT", "INCORPDE", "DESINCDE", "DESINCLE", "TABDEF",
};

const QString kSemConexao = QStringLiteral("Obrigado informar a conexão!!!");

QString semBrancos(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

// The server's version text through the maintenance class, on the bound
// connection's database and account.
QString versaoServidor(const TFDConnection& c)
{
    const auto& p = c.Params();
    if (p.UserName().trimmed().isEmpty())
        return QString();
    TFDScripts scripts;
    const QString servidor = p.Value(u"Server").trimmed();
    scripts._paramsConfig.Server_Port_Database =
        servidor.isEmpty() ? p.Database()
                           : servidor + QLatin1Char('/') + p.Value(u"Port").trimmed() + QLatin1Char(':') + p.Database();
    scripts._paramsConfig.User_Name = p.UserName();
    scripts._paramsConfig.Password = p.Password();
    scripts.setParamsConfig();
    return scripts.getVrsFD();
}

QString chaveSessao()
{
    return TIniFile(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")))
        .ReadString(QStringLiteral("AUDITORIA"), QStringLiteral("ChaveSessao"), QString());
}

} // namespace TLogDB_

QString NomeAcaoLogDB(TAcaoLogDB acao) { return QLatin1String(TLogDB_::kNomesAcao[int(acao)]); }

namespace LogPrograma {

QString Caminho() { return SystemInfo().CaminhoPrograma(); }

QString Nome()
{
    return Nome_Arquivo(Caminho());
}

QString Versao() { return Versao_Sistema(); }

QString Computador()
{
    const QString nome = SystemInfo().NomeComputador().trimmed();
    const QString ip = SystemInfo().EnderecoIPv4().trimmed();
    if (!nome.isEmpty() && !ip.isEmpty())
        return nome + QStringLiteral(" (") + ip + QLatin1Char(')');
    return nome.isEmpty() ? ip : nome;
}

QString UsuarioSO()
{
    // Long names are kept whole: a cut or "Unknown" would hide who acted.
    const QString u = SystemInfo().UsuarioSO().trimmed();
    return u.isEmpty() ? QStringLiteral("Unknown") : u;
}

} // namespace LogPrograma

std::shared_ptr<ILogDB> NewLogDB(TFDConnection* Conexao)
{
    if (!Conexao)
        throw Exception(TLogDB_::kSemConexao);
    return std::make_shared<TLogDB>(Conexao);
}

TLogDB::TLogDB(TFDConnection* Conexao) : FConexaoFD(Conexao)
{
    if (!FConexaoFD)
        throw Exception(TLogDB_::kSemConexao);
    if (!FConexaoFD->Connected() && !FConexaoFD->Params().Database().trimmed().isEmpty()) {
        FConexaoFD->Open();
        iniciaLog();
    }
}

bool TLogDB::conectada() const { return FConexaoFD && FConexaoFD->Connected(); }

void TLogDB::setContexto(const QString& chave, const QString& valor)
{
    if (!conectada())
        return;
    FConexaoFD->ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(:CHAVE, :VALOR)"), {chave, valor.trimmed()});
}

void TLogDB::exceptTables(const QString& valor)
{
    if (!conectada())
        return;
    try {
        FConexaoFD->ExecSQL(QStringLiteral("EXECUTE PROCEDURE EXEC_SESSION_EXCEPT_TABLES(:TABELA)"), {valor});
    } catch (...) {
        // Databases without the list keep logging every table.
    }
}

void TLogDB::addLog(const QString& texto, const QString& acao, const QString& tabela, int db)
{
    if (!FConexaoFD)
        return;
    FConexaoFD->ExecSQL(QStringLiteral("EXECUTE PROCEDURE ADDLOG(:TEXTOLOG, :ACAO, :TABELA, :DB)"),
                        {texto, acao, tabela.isEmpty() ? Variant() : Variant(tabela), Variant(qint64(db))});
}

ILogDB& TLogDB::iniciaLog()
{
    if (!conectada())
        return *this;

    // Everything is gathered before the first statement, so that a failure
    // here leaves the session untouched.
    const QString caminho = LogPrograma::Caminho();
    const QString nome = LogPrograma::Nome();
    const bool web = nome.toUpper().contains(QLatin1String(".DLL")) || caminho.contains(QLatin1String("\\\\"));
    const QString tipo = TIniFile(Arquivo_Configuracao(QStringLiteral("KWIM.INI")))
                             .ReadString(QStringLiteral("KWIM"), QStringLiteral("Tipo"), QStringLiteral("TERMINAL"));
    const QString so = SystemInfo().DescricaoSO().trimmed();
    const std::pair<QString, QString> fatos[] = {
        {QStringLiteral("SESSION_WEB"), web ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("SESSION_PROCESSO_CAM"), caminho},
        {QStringLiteral("SESSION_PROCESSO_NOME"), nome},
        {QStringLiteral("SESSION_PROCESSO_VRS"), LogPrograma::Versao()},
        {QStringLiteral("SESSION_COMPUTADOR"), LogPrograma::Computador()},
        {QStringLiteral("SESSION_TIPOCNX"), tipo},
        {QStringLiteral("SESSION_USER_SO"), LogPrograma::UsuarioSO()},
        {QStringLiteral("SESSION_CONECTADO_FB"), TLogDB_::versaoServidor(*FConexaoFD)},
    };
    TFDBatchTransaction lote(*FConexaoFD);
    for (const auto& [chave, valor] : fatos)
        setContexto(chave, valor);
    if (!so.isEmpty())
        setContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), (QStringLiteral("Versão SO: ") + so).left(255));

    // The token: the attachment's id woven through the client row and the
    // server's time, enciphered.
    QString id = QStringLiteral("-1");
    QString claro;
    TFDQuery q(FConexaoFD);
    q.setSQL(QStringLiteral("SELECT FIRST 1 CURRENT_CONNECTION AS ID_CONEXAO, CURRENT_TIMESTAMP AS MOMENTO, "
                            "PK_CADCLI, CGC, CLNT1, CID, EST, MEXER FROM CADCLI"));
    q.Open();
    if (!q.IsEmpty()) {
        auto valor = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString().trimmed(); };
        id = valor("ID_CONEXAO");
        const QString momento = Regional::DateTimeToStr(q.FieldByName(QStringLiteral("MOMENTO")).AsDateTime()).trimmed();
        claro = TLogDB_::semBrancos(id + valor("PK_CADCLI") + id + valor("CGC") + id + valor("CLNT1") + id + valor("CID") + id
                           + valor("EST") + id + valor("MEXER") + id + momento + id);
    }
    q.Close();
    const QString chave = TLogDB_::chaveSessao();
    QString ch1, ch2;
    if (!chave.isEmpty()) {
        const QString hex = TEvCriptografa(chave).TextToCriptoHex(claro);
        ch1 = hex.left(200);
        ch2 = (hex.left(25) + ch1 + id + ch1).left(255);
    }
    setContexto(QStringLiteral("CH1"), ch1);
    setContexto(QStringLiteral("CH2"), ch2);
    lote.Commit();
    return *this;
}

ILogDB& TLogDB::logLigado()
{
    setContexto(QStringLiteral("SESSION_LOG"), QStringLiteral("S"));
    return *this;
}

ILogDB& TLogDB::logDesligado()
{
    setContexto(QStringLiteral("SESSION_LOG"), QStringLiteral("N"));
    return *this;
}

ILogDB& TLogDB::logNomeUsuarioKWIM(const QString& ANomeUsuarioKWIM)
{
    setContexto(QStringLiteral("SESSION_USER"), ANomeUsuarioKWIM);
    return *this;
}

ILogDB& TLogDB::logCpfUsuarioKWIM(const QString& ACpfUsuarioKWIM)
{
    setContexto(QStringLiteral("SESSION_CPF"), ACpfUsuarioKWIM);
    return *this;
}

ILogDB& TLogDB::logAddHeaderLog(const QString& ATexto)
{
    setContexto(QStringLiteral("SESSION_ADD_HEADER_LOG"), ATexto);
    return *this;
}

ILogDB& TLogDB::addTabelaIgnoraLog(const QString& ATabela)
{
    exceptTables(ATabela.trimmed());
    return *this;
}

ILogDB& TLogDB::removeTabelaIgnoraLog(const QString& ATabela)
{
    const QString tabela = ATabela.trimmed();
    if (tabela.isEmpty())
        exceptTables(QString());
    else if (!tabela.startsWith(QLatin1Char('-')))
        exceptTables(QLatin1Char('-') + tabela);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const QString& ATexto, int ADB)
{
    const QString texto = ATexto.trimmed();
    if (!texto.isEmpty())
        addLog(texto, QStringLiteral("MSG"), QString(), ADB);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB)
{
    const QString texto = ATexto.trimmed();
    if (!texto.isEmpty())
        addLog(texto, NomeAcaoLogDB(AAcao), QString(), ADB);
    return *this;
}

ILogDB& TLogDB::addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB)
{
    const QString texto = ATexto.trimmed();
    if (!texto.isEmpty())
        addLog(texto, NomeAcaoLogDB(AAcao), ATabela.trimmed().toUpper(), ADB);
    return *this;
}
