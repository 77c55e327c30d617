#pragma once
// Maintenance of one suite database on a private connection: the server's
// version text, the database's structure version, the database user a
// module needs, upgrade scripts, and through the server's service manager
// backup, restore, sweep and validation.
//
// A database text split into server, port and path reaches the service
// manager of that server ("server/port"); a bare path, or a split that leaves
// the server empty, the engine of this process, the one that opens a bare
// path.
//
// The server administrator's account comes from the module settings
// (GAVRO.INI, section ADMINISTRADOR, keys Usuario and Senha); there is no
// built-in password, and the user check refuses to run without one.
#include "platform/db/TFDConnection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TdmBase;
class TFDService;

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

    // The server's installation folder (administrator's account).
    QString getCaminhoFD();
    // Other processes attached to the database, one "address process" line
    // each ended by CR, at most 20 (then "..."); the current connection and
    // this machine's own suite programs are left out.
    QString getListaProcessosConectados();

    // Service runs. Progress lines go to vMemoLines when given, with the
    // connection's and the administrator's user names shown as "*****"
    // unless showUserNameMsgProgress. A blank file gives false; a failure
    // is added to the service's error text and passed on.
    bool execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress = false,
                    QStringList* vMemoLines = nullptr);
    // Replaces the database with the backup's content (page size PageSize).
    bool execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress = false,
                     QStringList* vMemoLines = nullptr);
    bool execSweep(bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);
    // Online validation of the database (read only).
    bool execAnalyze(bool showUserNameMsgProgress = false, QStringList* vMemoLines = nullptr);

    // Classification of a server version text (see getVrsFD).
    static void ClassificaServidor(const QString& texto, TGetParams& p);
    // `linha` with each non-blank name replaced by "*****" (letter case aside).
    static QString OcultaNomes(QString linha, const QStringList& nomes);
    // Suite programs whose attachments from this machine are not listed as
    // other processes (names without folder and extension, letter case aside).
    static QStringList ProgramasDaSuite();

    // One attachment of the database as the monitoring tables show it.
    struct TAnexo {
        QString Endereco; // client address; empty for this machine's engine
        QString Processo; // the client program's path
        bool Atual = false;
    };
    // The text of getListaProcessosConectados for these attachments.
    static QString ListaProcessos(const std::vector<TAnexo>& anexos, const QStringList& programas);

    TdmBase* getFDM() const { return FDM; }
    int getNroScriptExec() const { return FNroScriptExec; }
    const QString& getScriptExec() const { return FScriptExec; }
    const QString& getErrorScriptExec() const { return FErrorScriptExec; }
    const QString& getErrorValidateExec() const { return FErrorValidateExec; }
    const QString& getErrorBackupExec() const { return FErrorBackupExec; }
    const QString& getErrorRestoreExec() const { return FErrorRestoreExec; }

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
    // The service manager that serves the database text, with the given account.
    QString hostServico() const;
    // Runs one service action with its progress and error handling.
    bool executaServico(QString& erros, bool mostraNomes, QStringList* linhas,
                        const std::function<void(TFDService&, const std::function<void(const QString&)>&)>& acao);

    TdmBase* FDM;
    TFDConnection m_cnx;
    QString vServer = QStringLiteral("localhost");
    QString vPort = QStringLiteral("3050");
    QString vDatabase;
    bool m_dividido = false;
    int FNroScriptExec = -1;
    QString FScriptExec;
    QString FErrorScriptExec;
    QString FErrorValidateExec;
    QString FErrorBackupExec;
    QString FErrorRestoreExec;
};
