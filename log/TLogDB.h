#pragma once
// The program's side of the suite database's own audit log: the session
// context of one connection (program, version, computer, operating-system
// user, suite user, CPF, connection type and the session token) set through
// the procedure SET_CONTEXTO, the log switch, the tables the log skips and
// free texts through ADDLOG.
//
// Used as a chain on a fresh object per call:
//     NewLogDB(&conexao)->iniciaLog().logNomeUsuarioKWIM(usuario);
//
// The token key is a setting of the module (GAVRO.INI, section AUDITORIA,
// key ChaveSessao, 32 characters); without it no token is sent.
#include <QString>
#include <memory>

class TFDConnection;

// Kinds of audit entry, as the database's procedures name them.
enum class TAcaoLogDB {
    INCLUIU,
    ALTEROU,
    EXCLUIU,
    EXECUTOU,
    ENTROU,
    SAIU,
    SQL,
    ERRO,
    MSG,
    BACKUP,
    IMPLANTA,
    REIMPL,
    ACESSO,
    TERMO,
    AUTORIZA,
    LAYOUT,
    INCORPDE,
    DESINCDE,
    DESINCLE,
    TABDEF,
};
// The member's name ("INCLUIU" ...).
QString NomeAcaoLogDB(TAcaoLogDB acao);

class ILogDB {
public:
    virtual ~ILogDB() = default;
    // Fills the whole session context.
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    virtual ILogDB& logNomeUsuarioKWIM(const QString& ANomeUsuarioKWIM) = 0;
    virtual ILogDB& logCpfUsuarioKWIM(const QString& ACpfUsuarioKWIM) = 0;
    virtual ILogDB& logAddHeaderLog(const QString& ATexto) = 0;
    // An empty name clears the list.
    virtual ILogDB& addTabelaIgnoraLog(const QString& ATabela) = 0;
    virtual ILogDB& removeTabelaIgnoraLog(const QString& ATabela) = 0;
    // ADB: the database number the entry belongs to (-1 in this module).
    virtual ILogDB& addTextoLog(const QString& ATexto, int ADB) = 0;
    virtual ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB) = 0;
    virtual ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB) = 0;
};

// Raises "Obrigado informar a conexão!!!" without a connection.
std::shared_ptr<ILogDB> NewLogDB(TFDConnection* Conexao);

class TLogDB : public ILogDB {
public:
    // The same refusal as NewLogDB. A closed connection with a database
    // named is connected and gets the session context; an open one is left
    // as it is. The connection is borrowed.
    explicit TLogDB(TFDConnection* Conexao);

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& logNomeUsuarioKWIM(const QString& ANomeUsuarioKWIM) override;
    ILogDB& logCpfUsuarioKWIM(const QString& ACpfUsuarioKWIM) override;
    ILogDB& logAddHeaderLog(const QString& ATexto) override;
    ILogDB& addTabelaIgnoraLog(const QString& ATabela) override;
    ILogDB& removeTabelaIgnoraLog(const QString& ATabela) override;
    ILogDB& addTextoLog(const QString& ATexto, int ADB) override;
    ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, int ADB) override;
    ILogDB& addTextoLog(const QString& ATexto, TAcaoLogDB AAcao, const QString& ATabela, int ADB) override;

private:
    bool conectada() const;
    void setContexto(const QString& chave, const QString& valor);
    void exceptTables(const QString& valor);
    void addLog(const QString& texto, const QString& acao, const QString& tabela, int db);

    TFDConnection* FConexaoFD;
};

// Facts of the running program shared by the audit session and the
// application log.
namespace LogPrograma {
// Full path, file name and "a.b.c.d" version of the running program.
QString Caminho();
QString Nome();
QString Versao();
// "NAME (address)", one of them, or empty.
QString Computador();
// The operating-system user; "Unknown" when it cannot be read.
QString UsuarioSO();
} // namespace LogPrograma
