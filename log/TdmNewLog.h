#pragma once
// The application's audit log: who changed what in the suite database.
//
// A database that logs by itself (it has the trigger TLOG_CADCLI) gets no
// rows from here: before each audited operation the connection's audit
// session is renewed and its log switched on (off with IgnoraLog), and the
// entries that are not row changes go to the database as free texts.
// Otherwise each entry is a row of LOG_DB written here: a changed record of
// a client dataset with its old and new values, an SQL text, a login,
// failed login or logout.
#include "log/TLogDB.h"
#include "platform/base/Variant.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/FieldTypes.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <vector>

class TFDConnection;
class TFDParams;

// Kinds of entry of the application log.
enum class TAcao {
    acIncluiu,
    acAlterou,
    acExcluiu,
    acExecutou,
    acEntrou,
    acSaiu,
    acSQL,
    acErro,
    acMsg,
    acLayout,
    acImplanta,
    acTermo,
    acAutoriza,
    acBackup,
};
// The name without "ac", upper case ("INCLUIU" ...).
QString NomeAcao(TAcao acao);
// The database log's kind of the same name.
TAcaoLogDB AcaoLogDB(TAcao acao);

// One record of a provider's delta: per field its type, the value the
// database held and, when the change gives one, the new value.
struct TDeltaRegistro {
    struct TCampo {
        QString Nome;
        TFieldType Tipo = TFieldType::ftString;
        Variant Antigo;
        bool NovoAtribuido = false;
        Variant Novo;
    };
    std::vector<TCampo> Campos;

    // The change of a client dataset's log: an insert gives every field's
    // new value, a modify those of the changed fields, a delete none.
    static TDeltaRegistro DaAlteracao(const TClientDataSet& ds, const TClientDataSet::TPendingChange& change);
    // Null when the delta has no such field (names compare without case).
    const TCampo* Campo(const QString& nome) const;
};

class TdmNewLog {
public:
    TdmNewLog();
    ~TdmNewLog();
    TdmNewLog(const TdmNewLog&) = delete;
    TdmNewLog& operator=(const TdmNewLog&) = delete;

    // Borrowed; the four queries follow it. Without one nothing is written.
    TFDConnection* ConexaoProjeto() const { return FCnxProjeto; }
    void setConexaoProjeto(TFDConnection* c);

    // Nothing is written; a database that logs by itself has its log
    // switched off instead of on.
    bool IgnoraLog() const { return FIgnoraLog; }
    void setIgnoraLog(bool v) { FIgnoraLog = v; }

    // One record of a delta, after the provider applied it.
    void Log(const QString& _Usuario, const QString& _Tabela, const TDeltaRegistro& _DataSet, TUpdateKind _UpdateKind);
    void Log(const QString& _Usuario, const QString& _CPF, const QString& _Tabela, const TDeltaRegistro& _DataSet,
             TUpdateKind _UpdateKind);
    void Log_SQL(const QString& _Usuario, const QString& _Log, TAcao _Acao);
    void Log_SQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, TAcao _Acao);
    void Log_Msg(const QString& _Usuario, const QString& _Log);
    void Log_Msg(const QString& _Usuario, const QString& _CPF, const QString& _Log);
    void Log_Implanta(const QString& _Usuario, const QString& _Log);
    void Log_Implanta(const QString& _Usuario, const QString& _CPF, const QString& _Log);
    void Log_ExecSQL(const QString& _Usuario, const QString& _Log, const TFDParams& _Params);
    void Log_ExecSQL(const QString& _Usuario, const QString& _CPF, const QString& _Log, const TFDParams& _Params);
    void Log_Login(const QString& _Usuario);
    void Log_Login(const QString& _Usuario, const QString& _CPF);
    void Log_Login_Erro(const QString& _Usuario);
    void Log_Login_Erro(const QString& _Usuario, const QString& _CPF);
    // Never raises.
    void Log_Logout(const QString& _Usuario);
    void Log_Logout(const QString& _Usuario, const QString& _CPF);
    void Log_Login_Completo(const QString& _Usuario, const QString& _Computador, const QString& _UserWindows,
                            const QString& _Ip);
    void Log_Login_Completo(const QString& _Usuario, const QString& _CPF, const QString& _Computador,
                            const QString& _UserWindows, const QString& _Ip);

    // The CPF to write: text of at most 18 characters, or null.
    Variant getUsuarioCPF(const QString& _Usuario, const QString& _CPF);
    // Fills the CPF cache from a login, a name and a CPF (SENHA lookups).
    void setUsuarioCPF(const QString& _vKWIM_Login, const QString& _vKWIM_Usuario, const QString& _vKWIM_UsuarioCPF);
    // Whether the database logs by itself (cached per database); when it
    // does, the connection's audit session is renewed at once.
    bool logPorTriggers();
    // Rebuilds the insert of sqlLog for the current database structure.
    void logEstruturaDB();
    static QString GetEnvVarValue(const QString& VarName);

    // The text of a value in the entries (blank values read "Em branco").
    static QString TextoValor(TFieldType tipo, const Variant& valor);

    TFDQuery qrPK;
    TFDQuery qrUnqIXU;
    TFDQuery sqlLog;
    TFDQuery sqlAux;

private:
    // Trigger mode: renews nothing more, switches the log and hands the text
    // over; true when the database logs by itself (the caller stops).
    bool porTriggers(const QString& texto, TAcaoLogDB acao, bool comTexto);
    void grava(const QString& usuario, const QString& cpf, const QString& acao, const Variant& tabela,
               const QString& log);
    QString linhaChave(TFDQuery& q, const QString& tabela, const QString& antes, const QString& depois,
                       const TDeltaRegistro& delta, TUpdateKind kind, bool& temCampos);
    QString linhasLogin(const QString& computador, const QString& usuarioSO) const;
    // The first SENHA row (CPF descending) for the condition, or false.
    bool buscaSenha(const QString& condicao, const std::vector<Variant>& valores, QString& nome, QString& cpf);
    bool conectada() const;

    TFDConnection* FCnxProjeto = nullptr;
    bool FIgnoraLog = false;
    QString vUsuarioAtivo;
    QString vUsuarioCPF;
    QString vCamCnxDataBase;
    bool vLogPorTriggers = false;
};

// The instance made at program start (it never gets a connection).
extern TdmNewLog* dmNewLog;
