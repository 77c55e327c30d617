#pragma once
// The ancestor of the data modules: auxiliary queries that always run on the
// module's connection, the connection itself (every dataset the module
// registers follows it), the message and focus texts the window shows after
// a call, the window's edit state, the session values, a one-transaction save
// of named client datasets, keys from GEN_PK and number formatting.
//
// Descendants own their queries and client datasets and register them with
// registra(), so that setConexao() reaches them as it reaches the auxiliary
// queries.
#include "platform/base/Variant.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TFDConnection;
class TdmNewLog;

enum tCondicao { tIndefinida, tConsultando, tIncluindo, tAlterando, tExcluindo };

// What a descendant keeps of a transaction it drives by hand.
struct TTransactionDesc {
    quint32 TransactionID = 0;
};

class TdmBase {
public:
    // Takes DM's connection when DM exists.
    TdmBase();
    virtual ~TdmBase();
    TdmBase(const TdmBase&) = delete;
    TdmBase& operator=(const TdmBase&) = delete;

    // Cached updates; before each opens it is pointed at Conexao again.
    TFDQuery sqlAux;
    TFDQuery sqlValida;
    TFDQuery sqlBusca;
    TFDQuery sqlAtualiza;
    TFDQuery sqlPGE;

    TFDConnection* Conexao() const { return m_conexao; }
    // Points the auxiliary queries and every registered dataset at `c`; the
    // logo datasets ("SQLLOGO", "QRLOGO", "CDSLOGO") take DM's logo SQL.
    void setConexao(TFDConnection* c);

    // Texts the window shows (or acts on) after a call.
    QString MsgSucesso;
    QString MsgErro;
    QString MsgPergunta;
    QString ComponenteFocus;
    QString ComponenteClick;
    QString TabFocus;
    QString TabFocus2;
    void LimparMsgs();
    // Adds an error text to MsgErro once; "Operation aborted" reads
    // "Operação Cancelada".
    void Tratar_Erro_Base(const QString& vErro);

    tCondicao Condicao = tIndefinida;
    bool Incluindo() const { return Condicao == tIncluindo; }
    bool Alterando() const { return Condicao == tAlterando; }

    // The session values, from DM (empty without DM).
    QString Kwim_Empresa() const;
    QString Kwim_Usuario() const;
    QString Kwim_Pk_Senha() const;
    QString Kwim_Codigo() const;
    QString Kwim_Login() const;

    TTransactionDesc TD;
    int Erros = 0;

    // The module's own audit logger, made by the factory the audit layer
    // registers; null without one (the module then logs nothing).
    TdmNewLog* _Log = nullptr;
    using TFabricaLog = std::function<std::shared_ptr<TdmNewLog>()>;
    using TConectaLog = std::function<void(TdmNewLog&, TFDConnection*)>;
    // `cria` makes a module's logger, `conecta` hands it the module's connection.
    static void DefineFabricaLog(TFabricaLog cria, TConectaLog conecta);

    // FormatFloat with "#," + mask + ";-#," + mask; null or empty is 0.
    QString FormataComMascara(const QString& vMascara, const Variant& vValor) const;
    // A new key for the table from GEN_PK; -1 on any error.
    Variant Gerar_PGE(const QString& vTabela);
    // Gives each named client dataset its packet of Dados and applies them all
    // in one transaction of Conexao. True when everything was stored; then
    // Retorno is the first dataset's data. Never raises: on any error the
    // transaction is rolled back, the datasets are closed and Retorno is empty.
    bool _Salvar(const QStringList& ClientDataSets, const std::vector<DataPacket>& Dados, DataPacket& Retorno);

protected:
    // The module's own datasets, by name (unique, any letter case); they are
    // pointed at Conexao at once and whenever it changes.
    void registra(TFDQuery& query, const QString& nome);
    void registra(TClientDataSet& cds, const QString& nome);
    TClientDataSet* clientDataSet(const QString& nome) const;

private:
    struct Registro {
        TFDQuery* query;
        TClientDataSet* cds;
    };

    void criaLog();
    void aponta(const Registro& r) const;
    void apontaAux(TFDQuery& q) const;

    TFDConnection* m_conexao = nullptr;
    std::vector<Registro> m_registros;
    std::shared_ptr<TdmNewLog> m_log;
};
