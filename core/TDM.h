#pragma once
// The main data module: the connections to the year's, an earlier year's and
// the chart-of-accounts database, the client record, the session values and
// the shared datasets and services that the other modules borrow. One
// instance, DM, lives from start-up to the end of the program.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class IFluxoKWIM;
class IPCASP;
class QWidget;
class TCadCli;
class TEvCheckCNPJ;
class TEvCheckCPF;
class TEvCriptografa;
class TTesteBaseAntecipado;
class TVerificacoesCadastro;

// The shared wait window, made by the program's window layer.
class IJanelaAguarde {
public:
    virtual ~IJanelaAguarde() = default;
    // Shows the window (not modal) with the title at the left of its label.
    virtual void Mostra(const QString& Titulo) = 0;
};

class TDM {
public:
    // A database of several client bases opened without the session's base.
    static constexpr const char* kSemBaseCliente =
        "Este banco de dados contém mais de uma entidade e o módulo foi aberto sem informar qual delas usar. "
        "Feche o módulo e abra-o novamente pelo sistema, a partir da entidade desejada.";

    // The session the suite's main module hands over; all texts.
    struct TSessao {
        QString Codigo;        // user code, plain
        QString Login;
        QString Senha;         // only for the document-flow facade; never shown or logged
        QString Usuario;       // user name
        QString NumeroUsuario; // SENHA.LOGIN_NUMERO
        QString Empresa;       // entity code: the suite does not hand it to this module
        QString Pk_Senha;      // user key: the suite does not hand it to this module
    };

    using TAposConectar = std::function<void(TDM&)>;
    using TFabricaAguarde = std::function<std::unique_ptr<IJanelaAguarde>()>;
    // Builds the chart-of-accounts rules of the client's state and exercise
    // for a database number (-1: none) over the module's connections.
    using TFabricaPCASP =
        std::function<std::shared_ptr<IPCASP>(TDM&, const QString& Estado, const QString& Exercicio, int DB)>;
    // Builds the registration rule checks over connections of their own.
    using TFabricaVerificacoes = std::function<std::shared_ptr<TVerificacoesCadastro>(TDM&)>;

    // Creation: opens Conexao (KWIM.INI of Pasta_Configuracao, the year's
    // database of Retorna_Caminho("B")) and reads the client record. A
    // database that cannot be opened raises, leaving no client record.
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Run after every connect of Conexao, the first one during creation
    // (the database audit session starts there). None by default.
    static void DefineAposConectar(TAposConectar f);
    // Makes the wait window of ShowCarregando. None by default: no window.
    static void DefineFabricaAguarde(TFabricaAguarde f);
    // Makes the chart-of-accounts rules at creation. None by default: PCASP_OBJ stays empty.
    static void DefineFabricaPCASP(TFabricaPCASP f);
    // The program's start: the rules (and the chart database's attach) wait
    // for CriaRegrasPendentes once the main window is on the screen; whether
    // the chart database is there is still checked at creation. Off by default.
    static void DefineRegrasAposJanela(bool adiar);
    // That check begun ahead on a thread of its own, while the main window's
    // controls are made: creation takes its answer. Null where creation does
    // not check the chart database.
    static std::unique_ptr<TTesteBaseAntecipado> AntecipaVerificacaoBasePCASP();
    // Makes the rule checks on first use. None by default: asking for them raises.
    static void DefineFabricaVerificacoes(TFabricaVerificacoes f);
    // Whether the database client library can be used; the default loads it.
    // Returns the previous test.
    static std::function<bool()> DefineTesteBibliotecaCliente(std::function<bool()> f);
    // The file name of the client library the connections need.
    static QString BibliotecaCliente();
    // Set once a check asked the program to end; the request also ends the
    // message loop as soon as it runs.
    static bool FinalizacaoSolicitada();
    static void LimpaFinalizacao();

    TFDConnection Conexao;
    TFDConnection ConexaoAnt;
    TFDConnection ConexaoPCASP;

    // The client row ("select * from cadcli").
    TFDQuery QRCliente;
    TDataSetProvider dspCliente;
    TClientDataSet CdsCliente;
    // The entities ("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC").
    TFDQuery QrEntidade;
    TDataSetProvider dspEntidade;
    TClientDataSet CdsEntidade;
    // One responsible person, by the integer parameters EMPRESA and CODIGO.
    TFDQuery QrResponsavel;
    TDataSetProvider dspResponsavel;
    TClientDataSet CdsResponsavel;
    // The suppliers ("select * from desfor").
    TFDQuery QrDesFor;
    TDataSetProvider dspDesFor;
    TClientDataSet CdsDesFor;
    // General-purpose queries: cached updates, results fetched whole.
    TFDQuery QrAtualiza;
    TFDQuery CdsAux;
    TFDQuery SQL;
    // General-purpose client datasets whose command text the caller sets;
    // their filters ignore letter case.
    TFDQuery SQLAux1, SQLAux2, SQLAux3;
    TDataSetProvider dspAux1, dspAux2, dspAux3;
    TClientDataSet CdsAux1, CdsAux2, CdsAux3;
    // General-purpose query of the chart-of-accounts database.
    TFDQuery CdsPCasp;
    // General-purpose datasets of the earlier year's database and of the
    // year's; closing them clears their filter and their order.
    TFDQuery sqlAnt;
    TDataSetProvider dspAnt;
    TClientDataSet cdsAnt;
    TFDQuery sqlAuxiliar;
    TDataSetProvider dspAuxiliar;
    TClientDataSet cdsAuxiliar;
    // The entity logo of report headers ("select * from LOGO").
    TFDQuery sqlLogo;
    TDataSetProvider dspLogo;
    TClientDataSet qrLogo;
    // The parameter reader's row of CONFIG_KWIM.
    TFDQuery SQLConfig_KWIM;
    TDataSetProvider dspConfig_KWIM;
    TClientDataSet CdsConfig_KWIM;
    // The XML-document store, by the text parameter NOME, on the year's and
    // on the earlier year's database.
    TFDQuery sqlXML_DB;
    TDataSetProvider dspXML_DB;
    TClientDataSet cdsXML_DB;
    TFDQuery sqlXML_DB_ANT;
    TDataSetProvider dspXML_DB_ANT;
    TClientDataSet cdsXML_DB_ANT;
    // The entities' lock dates (Atualiza_Trava).
    TFDQuery SqlTravaEntidade;
    TDataSetProvider dspTravaEntidade;
    TClientDataSet CdsTravaEntidade;

    std::unique_ptr<TCadCli> CadCli;
    // The chart-of-accounts rules of the client, built at creation; empty
    // when they could not be built.
    std::shared_ptr<IPCASP> PCASP_OBJ;
    // The registration rule checks, made on first use and kept to the end;
    // a failed creation is tried again on the next use.
    TVerificacoesCadastro* GetclVerificacoesCadastro();
    TVerificacoesCadastro* clVerificacoesCadastro() { return GetclVerificacoesCadastro(); }
    // Where the chart-of-accounts database of the installation is.
    static QString CaminhoBasePCASP();

    // The field separator of court files; ";" once a generator module started.
    QString Delimitador;

    // The document-flow facade: empty until the start-up task has made it,
    // and for good when that failed; an empty one counts as not integrated.
    // Read and written from any thread.
    std::shared_ptr<IFluxoKWIM> FluxoKWIM() const;
    void setFluxoKWIM(std::shared_ptr<IFluxoKWIM> fluxo);
    // Runs `fabrica` as a task of the shared thread pool without waiting for
    // it and keeps what it makes; whatever it raises is dropped and leaves the
    // facade empty. Destruction waits for a task still running.
    using TFabricaFluxoKWIM = std::function<std::shared_ptr<IFluxoKWIM>()>;
    void IniciaCriacaoFluxoKWIM(TFabricaFluxoKWIM fabrica);
    // Waits until no creation task runs.
    void AguardaCriacaoFluxoKWIM();

    void setSessao(const TSessao& s) { m_sessao = s; }
    const TSessao& Sessao() const { return m_sessao; }
    QString getKWIM_Codigo() const { return m_sessao.Codigo; }
    QString getKWIM_Login() const { return m_sessao.Login; }
    QString getKWIM_Usuario() const { return m_sessao.Usuario; }
    QString getKWIM_Empresa() const { return m_sessao.Empresa; }
    QString getKWIM_Pk_Senha() const { return m_sessao.Pk_Senha; }
    QString getKWIM_NumeroUsuario() const { return m_sessao.NumeroUsuario; }
    // The user code as column CODIGO of SENHA stores it.
    QString GET_USUARIO() const;
    static QString GET_MODULO() { return QStringLiteral("CONTAS"); }

    // The trimmed VALOR of the CONFIG_KWIM row of that module and parameter
    // (exact texts, any client base); empty when there is none.
    QString RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO);
    // The database path of year AnoANT seen from year AnoAtual.
    QString StringConexaoAnt(const QString& AnoAtual, const QString& AnoANT) const;
    // Opens KWIM<AnoANT>.FDB of the year folder PathAnoANT years back on
    // conexaoAux (else ConexaoAnt); false when it does not open.
    bool AbreConexaoAnoAnterior(const QString& AnoANT, const QString& PathAnoANT, bool MostraMSG,
                                TFDConnection* conexaoAux = nullptr);

    // The XML-document store.
    bool XML_DB_EXISTE(const QString& ARQUIVO, bool baseAnterior);
    void LOAD_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool baseAnterior);
    bool SAVE_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool mostraMsg);
    bool XML_DB_DELETE(const QString& ARQUIVO);

    // Shows (Visible) or removes the shared wait window; the three integers
    // are not used. Never fails.
    // The module's title and program version as the window's caption
    // (core_ui: core/ui/TDM_Janelas.cpp, with the windows).
    static QString TituloModulo() { return QStringLiteral("KWIM 8.0 - MÓDULO GERADOR CSV"); }
    static void CaptionForm(QWidget* NameForm);
    void ShowCarregando(bool Visible, const QString& Titulo, int Parte = 0, int Total = 0, int SizeLabel1 = 0);
    bool AguardeVisivel() const { return m_aguarde != nullptr; }
    // Makes the rules creation left for later, once; nothing when none wait.
    void CriaRegrasPendentes();
    // Copies one field from origem to destino unless that would blank a
    // filled value. Never fails.
    static void Atualiza_Campo(const QString& campo, TClientDataSet* origem, TClientDataSet* destino);

    TEvCriptografa& EvCrip() { return *m_evCrip; }
    TEvCheckCPF& cpf_verifica() { return *m_cpf; }
    TEvCheckCNPJ& cnpj_verifica() { return *m_cnpj; }

private:
    void configuraComponentes();
    void conexaoBeforeConnect();
    void conexaoPCASPBeforeConnect();
    // Tells the user and asks the program to end when the chart database is missing.
    bool verificaBasePCASP();
    // The chart-of-accounts rules and the rule checks come with their own module.
    void criaRegrasPlanoContas();

    TSessao m_sessao;
    bool m_regrasPendentes = false;
    std::unique_ptr<TEvCriptografa> m_evCrip;
    std::unique_ptr<TEvCheckCPF> m_cpf;
    std::unique_ptr<TEvCheckCNPJ> m_cnpj;
    std::unique_ptr<IJanelaAguarde> m_aguarde;
    std::shared_ptr<TVerificacoesCadastro> cVCad;

    mutable std::mutex m_fluxoMutex;
    std::condition_variable m_fluxoTarefaFim;
    int m_fluxoTarefas = 0;
    std::shared_ptr<IFluxoKWIM> m_fluxo;
};

extern TDM* DM;

// Moves an entity's lock date ("TDO" daily, "TRA" monthly) forward only;
// Data in the regional short date form (dd/mm/yyyy).
void Atualiza_Trava(const QString& Tipo, const QString& Empresa, const QString& Data);
