#pragma once
// Maintenance of one suite database on a private connection: the server's
// version text, the database's structure version, the database user a
// module needs, and upgrade scripts.
//
// The server administrator's account comes from the module settings
// (GAVRO.INI, section ADMINISTRADOR, keys Usuario and Senha); there is no
// built-in password, and the user check refuses to run without one.
#include "platform/db/TFDConnection.h"

#include <QString>
#include <functional>

class TdmBase;

struct TParamsConfig {
    // Server, "/", port, ":", database path; or a bare database path.
    QString Server_Port_Database;
    QString User_Name;
    QString Password;
    QString ClientLib;
    QString PageSize = QStringLiteral("8192");
    QString DefaultCharacter = QStringLiteral("WIN1252");
    QString Default_User_Name;
    QString Default_Password;
};

struct TGetParams {
    QString GetFD;
    QString GetDescFD;
    QString GetSiglaFD;
    QString GetVrsFBClientRequired;
    QString GetODS;
    QString GetDescODS;
    QString GetSiglaODS;
    QString GetPageSize;
    QString GetDescPageSize;
};

class TFDScripts {
public:
    // How a script's connection gets the database audit session; the audit
    // layer registers it (without it scripts run without one).
    struct TAuditoria {
        // Opens the session and names the suite user.
        std::function<void(TFDConnection&, const QString& usuario)> abreSessao;
        // Switches the database's own audit log off.
        std::function<void(TFDConnection&)> desligaLog;
    };
    static void DefineAuditoria(TAuditoria auditoria);

    // Sets the defaults (administrator account from the module settings)
    // and applies them. The owner is only kept.
    explicit TFDScripts(TdmBase* AOwner = nullptr);
    ~TFDScripts();
    TFDScripts(const TFDScripts&) = delete;
    TFDScripts& operator=(const TFDScripts&) = delete;

    TParamsConfig _paramsConfig;
    TGetParams _getParams;

    // Applies _paramsConfig: splits the database text, settles the client
    // library path and sets the private connection's parameters (closed).
    void setParamsConfig();

    // Reopens the private connection; on failure closes it and either
    // passes the error on (vMsgError) or returns false.
    bool testCnx(bool vMsgError);
    void closeCnx();

    // Makes sure the database user User_Name exists on the server, adding it
    // with Password when it does not. False when the server lists no users.
    // Raises without the administrator's password in the settings.
    bool verifFD_addUsrDB();

    // Runs a script on the private connection; with usaTransaction in one
    // transaction, committed at the end or rolled back when a statement fails.
    // Never raises: a failure gives false and its text in getErrorScriptExec.
    bool execScripts(const QString& _sqls, int _nroScript, bool usaTransaction, bool logLigado,
                     const QString& logUsuarioSistema);

    // The server's version text ("Firebird 3.0.11"), also classified into
    // _getParams; empty without a user name (the server is not asked).
    QString getVrsFD();
    // The description of the database's on-disk structure (fills the ODS fields).
    QString getVrsDB();

    // Classification of a server version text (see getVrsFD).
    static void ClassificaServidor(const QString& texto, TGetParams& p);

    TdmBase* getFDM() const { return FDM; }
    int getNroScriptExec() const { return FNroScriptExec; }
    const QString& getScriptExec() const { return FScriptExec; }
    const QString& getErrorScriptExec() const { return FErrorScriptExec; }

    // The parts of Server_Port_Database as the last setParamsConfig split them.
    const QString& Servidor() const { return vServer; }
    const QString& Porta() const { return vPort; }
    const QString& BaseDados() const { return vDatabase; }
    bool Dividido() const { return m_dividido; }

    TFDConnection& Conexao() { return m_cnx; }

private:
    void divideServidor(const QString& texto);
    void resolveBiblioteca();
    // The private connection's parameters: the whole database text, or the
    // split parts with the local form when the server is this machine.
    void parametrosConexao(bool separados);
    void adicionaErro(const QString& texto);

    TdmBase* FDM;
    TFDConnection m_cnx;
    QString vServer = QStringLiteral("localhost");
    QString vPort = QStringLiteral("3050");
    QString vDatabase;
    bool m_dividido = false;
    int FNroScriptExec = -1;
    QString FScriptExec;
    QString FErrorScriptExec;
};
