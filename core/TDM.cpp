/*
 * Builds and runs the shared data module: it wires the queries, providers and client datasets to
 * three connections, opens the year's database and makes the client record and the
 * chart-of-accounts rules. The program plugs in its own factories and hooks through static
 * setters, kept in function-local statics, so those the constructor reads must be set before it
 * runs. Connecting passes through handlers that test the client library and fill in the database
 * path. A missing library or chart database does not raise here: it shows a message and sets a
 * flag that asks the program to end. The document-flow facade is made on a pool thread and is
 * guarded, with its task counter, by one mutex.
 */
#include "core/TDM.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"
#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/IFluxoKWIM.h"
#include "core/TCadCli.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDBatchTransaction.h"
#include "platform/text/Regional.h"
#include "platform/ui/IDialogService.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThreadPool>
#include <utility>

// The constructor does not set this pointer, so the hooks it runs must use the TDM reference they
// are given. Atualiza_Trava raises while it is null.
TDM* DM = nullptr;

namespace TDM_ {

const QString kTituloErroBase = QStringLiteral("Erro na Base de Dados");
// The early check, the check at creation and the path all use this one name, so they speak of the
// same file.
const QString kBasePCASP = QStringLiteral("TCE_PCASP.FDB");

// A function-local static is built on the first call, so a setter may run even during static
// initialisation. An empty function tests false, which is how the callers recognise that no hook
// was given.
TDM::TAposConectar& aposConectar()
{
    static TDM::TAposConectar f;
    return f;
}

TDM::TFabricaAguarde& fabricaAguarde()
{
    static TDM::TFabricaAguarde f;
    return f;
}

TDM::TFabricaPCASP& fabricaPCASP()
{
    static TDM::TFabricaPCASP f;
    return f;
}

TDM::TFabricaVerificacoes& fabricaVerificacoes()
{
    static TDM::TFabricaVerificacoes f;
    return f;
}

// The QLibrary object ends with the function, but its destructor does not unload the library, so a
// successful test leaves it in memory.
bool carregaBibliotecaCliente()
{
#ifdef Q_OS_WIN
    QLibrary lib(QStringLiteral("fbclient"));
#else
    // Major version 2 makes Qt look for libfbclient.so.2, the name BibliotecaCliente reports to
    // the user.
    QLibrary lib(QStringLiteral("fbclient"), 2);
#endif
    // Asking for the entry point as well turns down a library that loads but does not offer this
    // interface.
    return lib.load() && lib.resolve("fb_get_master_interface") != nullptr;
}

std::function<bool()>& testeBibliotecaCliente()
{
    static std::function<bool()> f = carregaBibliotecaCliente;
    return f;
}

bool& regrasAposJanela()
{
    static bool adiar = false;
    return adiar;
}

bool& finalizacaoSolicitada()
{
    static bool pedida = false;
    return pedida;
}

// Like the platform's terminate request: the message loop ends as soon as it
// runs (or at its next turn when it already does); what is under way goes on.
void solicitaFinalizacao()
{
    // Set before the quit is queued and even without an application object, so start-up code can
    // ask FinalizacaoSolicitada before the message loop runs.
    finalizacaoSolicitada() = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

void verificaBibliotecaCliente()
{
    // A failed test does not raise: after the message the function returns and the connect handler
    // that called it carries on. The test runs again at the next connect, so the message can
    // appear more than once.
    if (testeBibliotecaCliente() && testeBibliotecaCliente()())
        return;
    DialogService().MessageBox(
        QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (")
            + TDM::BibliotecaCliente() + QStringLiteral(") !!! ") + QStringLiteral("\r\r") + QStringLiteral("SOLUÇÃO:")
            + QStringLiteral("\r")
            + QStringLiteral("Faça atualização do sistema utilizando o atualizador automático e marque a opção ")
            + QStringLiteral("\"Biblioteca para Conexão Nova\"") + QStringLiteral(" .") + QStringLiteral("\r\r")
            + QStringLiteral("O Sistema será finalizado."),
        kTituloErroBase, MessageBoxIcon::Error);
    solicitaFinalizacao();
}

// Closing a shared dataset leaves no filter or order for its next user.
void limpaAoFechar(TDataSet& ds)
{
    ds.setFilter(QString());
    ds.setIndexFieldNames(QString());
}

// Chains query, provider and client dataset, so that opening the client dataset fetches through
// the other two. The query's connection is set apart from this, in configuraComponentes.
void ligaCds(TClientDataSet& cds, TDataSetProvider& dsp, TFDQuery& query, const QString& nome)
{
    dsp.setDataSet(&query);
    cds.setProvider(&dsp);
    cds.setName(nome);
}

} // namespace TDM_
// This hook, the chart rules factory and the postponing flag are read during construction; set
// later, they miss the first connect or the first build. The wait window and registration check
// factories are read when first needed.
void TDM::DefineAposConectar(TAposConectar f) { TDM_::aposConectar() = std::move(f); }
void TDM::DefineFabricaAguarde(TFabricaAguarde f) { TDM_::fabricaAguarde() = std::move(f); }
void TDM::DefineFabricaPCASP(TFabricaPCASP f) { TDM_::fabricaPCASP() = std::move(f); }
void TDM::DefineRegrasAposJanela(bool adiar) { TDM_::regrasAposJanela() = adiar; }
void TDM::DefineFabricaVerificacoes(TFabricaVerificacoes f) { TDM_::fabricaVerificacoes() = std::move(f); }

std::unique_ptr<TTesteBaseAntecipado> TDM::AntecipaVerificacaoBasePCASP()
{
    // These are the constructor's conditions for checking the chart database, apart from the
    // client record, which does not exist yet. File name and "TD" match verificaBasePCASP, so that
    // the answer fits its question.
    if (!TDM_::regrasAposJanela() || !TDM_::fabricaPCASP())
        return nullptr;
    return std::make_unique<TTesteBaseAntecipado>(TDM_::kBasePCASP, QStringLiteral("TD"));
}

TVerificacoesCadastro* TDM::GetclVerificacoesCadastro()
{
    if (!cVCad) {
        if (!TDM_::fabricaVerificacoes())
            throw Exception(QStringLiteral("As verificações de cadastro não estão disponíveis neste programa."));
        // If the factory raises, cVCad stays empty and the next call tries again. The pointer
        // returned belongs to the module, so callers must not delete it or keep it past the
        // module's end.
        cVCad = TDM_::fabricaVerificacoes()(*this);
    }
    return cVCad.get();
}

QString TDM::CaminhoBasePCASP() { return Retorna_Caminho(QStringLiteral("TB")) + TDM_::kBasePCASP; }

std::function<bool()> TDM::DefineTesteBibliotecaCliente(std::function<bool()> f)
{
    // An empty f puts the default loader back, so a caller can install a test and later restore
    // either the one returned here or the default.
    return std::exchange(TDM_::testeBibliotecaCliente(), f ? std::move(f) : std::function<bool()>(TDM_::carregaBibliotecaCliente));
}

QString TDM::BibliotecaCliente()
{
#ifdef Q_OS_WIN
    return QStringLiteral("fbclient.dll");
#else
    return QStringLiteral("libfbclient.so.2");
#endif
}

bool TDM::FinalizacaoSolicitada() { return TDM_::finalizacaoSolicitada(); }

void TDM::LimpaFinalizacao()
{
    TDM_::finalizacaoSolicitada() = false;
    // A quit already queued would end the next message loop although the flag is cleared. It is
    // posted as a MetaCall event, so this removes it together with any other queued call waiting
    // on the application object.
    if (QCoreApplication* app = QCoreApplication::instance())
        QCoreApplication::removePostedEvents(app, QEvent::MetaCall);
}

TDM::TDM()
    : m_evCrip(std::make_unique<TEvCriptografa>(Le_Configuracao_Modulo().ChaveCripto)),
      m_cpf(std::make_unique<TEvCheckCPF>()), m_cnpj(std::make_unique<TEvCheckCNPJ>())
{
    // The wiring must come before Open, because opening runs the BeforeConnect handler installed
    // there, and that handler supplies the database path.
    configuraComponentes();
    Conexao.Open();
    // The after-connect hook has already run inside Open with access to this module, so a client
    // record it may have made is kept.
    if (!CadCli)
        CadCli = std::make_unique<TCadCli>(&Conexao, -1);
    if (TDM_::regrasAposJanela() && TDM_::fabricaPCASP() && CadCli) {
        // The attach of the chart database waits; its absence ends the program now.
        m_regrasPendentes = verificaBasePCASP();
    } else {
        criaRegrasPlanoContas();
    }
    // Client datasets fill their DB parameter and new rows' DB from the client record.
    TClientDataSet::setClientDbSource([this] { return CadCli ? CadCli->DB() : -1; });
}

// Takes the module apart while the connections still exist, since they are members and go only
// after this body.
TDM::~TDM()
{
    // The creation task writes into this module: it must end first.
    AguardaCriacaoFluxoKWIM();
    setFluxoKWIM(nullptr);
    // The source installed by the constructor captures this module, so it is cleared before CadCli
    // goes and before a dataset could call into a module that has ended.
    TClientDataSet::setClientDbSource({});
    cVCad.reset();
    // A reset drops only the module's share: the rules end here unless someone else still holds a
    // copy of the pointer.
    PCASP_OBJ.reset();
    m_aguarde.reset();
    CadCli.reset();
}

std::shared_ptr<IFluxoKWIM> TDM::FluxoKWIM() const
{
    std::lock_guard<std::mutex> lock(m_fluxoMutex);
    // The copy is made under the lock and gives the caller a share of its own, so the facade stays
    // alive for that caller even if setFluxoKWIM replaces it meanwhile.
    return m_fluxo;
}

void TDM::setFluxoKWIM(std::shared_ptr<IFluxoKWIM> fluxo)
{
    std::shared_ptr<IFluxoKWIM> anterior;
    {
        std::lock_guard<std::mutex> lock(m_fluxoMutex);
        anterior = std::exchange(m_fluxo, std::move(fluxo));
    }
    // The facade that goes is freed outside the lock: its destructor talks to the database.
}

void TDM::IniciaCriacaoFluxoKWIM(TFabricaFluxoKWIM fabrica)
{
    if (!fabrica)
        return;
    {
        std::lock_guard<std::mutex> lock(m_fluxoMutex);
        // Counted before the task is queued; otherwise a wait started right afterwards could see
        // zero and return before the task had begun.
        ++m_fluxoTarefas;
    }
    // The task holds a bare pointer to this module, which the destructor's wait keeps valid until
    // the task has finished with it.
    QThreadPool::globalInstance()->start([this, fabrica = std::move(fabrica)] {
        std::shared_ptr<IFluxoKWIM> fluxo;
        try {
            fluxo = fabrica();
        } catch (...) {
            // Without a facade the module works without the document flow.
            fluxo.reset();
        }
        // setFluxoKWIM takes the same mutex, which is not recursive, so this call must stay ahead
        // of the lock below. When nothing was made, the facade already in place is left alone.
        if (fluxo)
            setFluxoKWIM(std::move(fluxo));
        std::lock_guard<std::mutex> lock(m_fluxoMutex);
        --m_fluxoTarefas;
        // Notified with the lock still held: the waiter may be the destructor, and it must not get
        // to free the condition variable before this call is done.
        m_fluxoTarefaFim.notify_all();
    });
}

void TDM::AguardaCriacaoFluxoKWIM()
{
    std::unique_lock<std::mutex> lock(m_fluxoMutex);
    // With no task the wait returns at once, and with two it lasts until both have counted down. A
    // factory must not call this itself, as its own task would still be counted.
    m_fluxoTarefaFim.wait(lock, [this] { return m_fluxoTarefas == 0; });
}

void TDM::CriaRegrasPendentes()
{
    // The flag is cleared before the build, so a second call, or one made after a failed build,
    // does nothing. It is also false when creation found the chart database missing.
    if (!std::exchange(m_regrasPendentes, false))
        return;
    criaRegrasPlanoContas();
}

void TDM::criaRegrasPlanoContas()
{
    if (!TDM_::fabricaPCASP() || !CadCli)
        return;
    // A database of several client bases refuses rules without a number: the
    // module is still made, without them, and the user is told why.
    try {
        // Its reads of the client row share one transaction.
        TFDBatchTransaction lote(Conexao);
        // The session's base; several bases and none named: the rules
        // cannot say whose chart they follow.
        const int db = CadCli->DB();
        // The count is asked only when no base is known: with db at -1, three client rows raise,
        // while a single row goes on and the rules are built with -1. COUNT(CGC) leaves out rows
        // whose CGC is null.
        if (db < 0 && Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(CGC) FROM CADCLI")).toInt64() > 1)
            throw Exception(QString::fromUtf8(kSemBaseCliente));
        PCASP_OBJ = TDM_::fabricaPCASP()(*this, CadCli->Estado(), CadCli->Exercicio(), db);
        lote.Commit();
    } catch (const Exception& e) {
        // The refusal raised above also ends here, so the module goes on without rules. Exceptions
        // outside the platform's Exception family are not caught and reach the constructor or
        // CriaRegrasPendentes.
        PCASP_OBJ.reset();
        // A missing chart database has already been told and ends the program.
        if (!FinalizacaoSolicitada())
            Mostra_Mensagem(e.Message(), mtError, {mbOK});
    }
}

// Only wires the components and opens none of them. The handlers capture this module, whose
// address must therefore stay fixed; the deleted copy operations see to that.
void TDM::configuraComponentes()
{
    Conexao.SetBeforeConnect([this](TFDConnection&) { conexaoBeforeConnect(); });
    Conexao.SetAfterConnect([this](TFDConnection&) {
        // The hook is looked up at each connect rather than stored, so one defined later takes
        // effect from the next connect on.
        if (TDM_::aposConectar())
            TDM_::aposConectar()(*this);
    });
    ConexaoPCASP.SetBeforeConnect([this](TFDConnection&) { conexaoPCASPBeforeConnect(); });

    for (TFDQuery* q : {&QRCliente, &QrEntidade, &QrResponsavel, &QrDesFor, &QrAtualiza, &CdsAux, &SQL, &SQLAux1,
                        &SQLAux2, &SQLAux3, &sqlAuxiliar, &sqlLogo, &SQLConfig_KWIM, &sqlXML_DB, &SqlTravaEntidade})
        q->setConnection(&Conexao);
    for (TFDQuery* q : {&sqlAnt, &sqlXML_DB_ANT})
        q->setConnection(&ConexaoAnt);
    CdsPCasp.setConnection(&ConexaoPCASP);
    for (TFDQuery* q : {&QrAtualiza, &CdsAux, &SQL, &CdsPCasp})
        q->setCachedUpdates(true);

    QRCliente.setSQL(QStringLiteral("select * from cadcli"));
    TDM_::ligaCds(CdsCliente, dspCliente, QRCliente, QStringLiteral("CdsCliente"));

    QrEntidade.setSQL(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    TDM_::ligaCds(CdsEntidade, dspEntidade, QrEntidade, QStringLiteral("CdsEntidade"));
    CdsEntidade.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction&) {
        Trata_Erro_BD(erro.Message());
    };

    QrResponsavel.setSQL(QStringLiteral("SELECT * FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA AND CODIGO = :CODIGO"));
    TDM_::ligaCds(CdsResponsavel, dspResponsavel, QrResponsavel, QStringLiteral("CdsResponsavel"));
    // Updates find the row by its key alone, so a change another user made to other columns does
    // not make them miss it.
    dspResponsavel.UpdateMode = TUpdateMode::upWhereKeyOnly;
    // The names must match the :EMPRESA and :CODIGO markers of the query, and callers give both a
    // value before opening.
    CdsResponsavel.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("EMPRESA"));
    CdsResponsavel.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("CODIGO"));
    CdsResponsavel.OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("CODIGO")).setAsInteger(0); };
    CdsResponsavel.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind tipo,
                                         TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        // A refused delete is cancelled, while a refused insert or edit takes raCorrect.
        // CdsEntidade's handler, by contrast, shows the error and leaves the action as it came.
        acao = tipo == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raCorrect;
    };

    QrDesFor.setSQL(QStringLiteral("select * from desfor"));
    TDM_::ligaCds(CdsDesFor, dspDesFor, QrDesFor, QStringLiteral("CdsDesFor"));

    TFDQuery* aux[] = {&SQLAux1, &SQLAux2, &SQLAux3};
    TDataSetProvider* dspAux[] = {&dspAux1, &dspAux2, &dspAux3};
    TClientDataSet* cdsAux[] = {&CdsAux1, &CdsAux2, &CdsAux3};
    for (int i = 0; i < 3; ++i) {
        // The three chains are alike and the index only makes the name: i = 0 gives "CdsAux1".
        TDM_::ligaCds(*cdsAux[i], *dspAux[i], *aux[i], QStringLiteral("CdsAux%1").arg(i + 1));
        // Lets the text set on the client dataset replace the query's own SQL. These queries get
        // none here, so the caller has to supply it before opening.
        dspAux[i]->AllowCommandText = true;
        cdsAux[i]->setFilterOptions(TFilterOption::foCaseInsensitive);
    }

    TDM_::ligaCds(cdsAnt, dspAnt, sqlAnt, QStringLiteral("cdsAnt"));
    dspAnt.AllowCommandText = true;
    cdsAnt.AfterClose = TDM_::limpaAoFechar;
    TDM_::ligaCds(cdsAuxiliar, dspAuxiliar, sqlAuxiliar, QStringLiteral("cdsAuxiliar"));
    dspAuxiliar.AllowCommandText = true;
    cdsAuxiliar.AfterClose = TDM_::limpaAoFechar;

    sqlLogo.setSQL(QStringLiteral("select * from LOGO"));
    TDM_::ligaCds(qrLogo, dspLogo, sqlLogo, QStringLiteral("qrLogo"));

    SQLConfig_KWIM.setSQL(QStringLiteral("SELECT * FROM CONFIG_KWIM WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO"));
    TDM_::ligaCds(CdsConfig_KWIM, dspConfig_KWIM, SQLConfig_KWIM, QStringLiteral("CdsConfig_KWIM"));
    CdsConfig_KWIM.Params().CreateParam(TFieldType::ftString, QStringLiteral("MODULO"));
    CdsConfig_KWIM.Params().CreateParam(TFieldType::ftString, QStringLiteral("PARAMETRO"));

    // Both databases share one query text and one parameter, so code can work with either dataset
    // by choosing between them.
    const QString xml = QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO = :NOME");
    sqlXML_DB.setSQL(xml);
    TDM_::ligaCds(cdsXML_DB, dspXML_DB, sqlXML_DB, QStringLiteral("cdsXML_DB"));
    sqlXML_DB_ANT.setSQL(xml);
    TDM_::ligaCds(cdsXML_DB_ANT, dspXML_DB_ANT, sqlXML_DB_ANT, QStringLiteral("cdsXML_DB_ANT"));
    for (TDataSetProvider* d : {&dspXML_DB, &dspXML_DB_ANT})
        d->UpdateMode = TUpdateMode::upWhereKeyOnly;
    for (TClientDataSet* c : {&cdsXML_DB, &cdsXML_DB_ANT})
        c->Params().CreateParam(TFieldType::ftString, QStringLiteral("NOME"));

    // DB travels with the rows so that a lock date is moved on the client's own base.
    SqlTravaEntidade.setSQL(
        QStringLiteral("SELECT EMPRESA, DB, NOME, TRAVA, TRAVADIARIO, TIPO, INCORPORADO FROM TABEMPRESA"));
    TDM_::ligaCds(CdsTravaEntidade, dspTravaEntidade, SqlTravaEntidade, QStringLiteral("CdsTravaEntidade"));
    CdsTravaEntidade.setIndexFieldNames(QStringLiteral("EMPRESA"));
}

void TDM::conexaoBeforeConnect()
{
    TDM_::verificaBibliotecaCliente();
    // The path is worked out again at each connect, so a reopened connection follows the year's
    // path as it stands then.
    Configura_Conexao_Suite(Conexao, Caminho_Base_Ano());
}

void TDM::conexaoPCASPBeforeConnect()
{
    TDM_::verificaBibliotecaCliente();
    // When the chart database is missing the connection is left with the settings it had; the
    // check has by then told the user and asked the program to end.
    if (verificaBasePCASP())
        Configura_Conexao_Suite(ConexaoPCASP, CaminhoBasePCASP());
}

bool TDM::verificaBasePCASP()
{
    if (Testa_Base_Dados(TDM_::kBasePCASP, QStringLiteral("TD")))
        return true;
    DialogService().MessageBox(QStringLiteral("Base de Dados do sistema não encontrada ") + TDM_::kBasePCASP
                                   + QStringLiteral("!!! O Sistema será finalizado."),
                               TDM_::kTituloErroBase, MessageBoxIcon::Error);
    TDM_::solicitaFinalizacao();
    return false;
}

QString TDM::GET_USUARIO() const { return m_evCrip->TextToCriptoBin(m_sessao.Codigo); }

QString TDM::RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO)
{
    // The dataset is shared and may still be open from an earlier read, and the new parameter
    // values count only when it is opened again.
    CdsConfig_KWIM.Close();
    CdsConfig_KWIM.Params().ParamByName(QStringLiteral("MODULO")).setAsString(MODULO);
    CdsConfig_KWIM.Params().ParamByName(QStringLiteral("PARAMETRO")).setAsString(PARAMETRO);
    CdsConfig_KWIM.Open();
    // The text is taken out before the dataset closes. A missing row and a blank VALOR both give
    // an empty text, so the caller cannot tell them apart.
    const QString valor =
        CdsConfig_KWIM.IsEmpty() ? QString() : CdsConfig_KWIM.FieldByName(QStringLiteral("VALOR")).AsString().trimmed();
    CdsConfig_KWIM.Close();
    return valor;
}

QString TDM::StringConexaoAnt(const QString& AnoAtual, const QString& AnoANT) const
{
    // The distance in years picks the folder: "2024" and "2022" give 2, so the path is
    // Retorna_Caminho("BA2") followed by "KWIM2022.FDB".
    const int distancia = Regional::StrToInt(AnoAtual) - Regional::StrToInt(AnoANT);
    return Retorna_Caminho(QStringLiteral("BA") + QString::number(distancia)) + QStringLiteral("KWIM") + AnoANT
           + QStringLiteral(".FDB");
}

bool TDM::AbreConexaoAnoAnterior(const QString& AnoANT, const QString& PathAnoANT, bool MostraMSG,
                                 TFDConnection* conexaoAux)
{
    const QString arquivo = QStringLiteral("KWIM") + AnoANT + QStringLiteral(".FDB");
    // The file is looked for before the connection is touched, so a false result leaves it open on
    // whatever it had. Only this test gives false; an exception raised while opening goes to the
    // caller.
    if (!Testa_Base_Dados(arquivo, QStringLiteral("DA") + PathAnoANT)) {
        if (!MostraMSG)
            return false;
        if (!PathAnoANT.isEmpty())
            Mostra_Mensagem(QStringLiteral("Não foi encontrada a Base de Dados referente ao Ano ") + AnoANT
                                + QStringLiteral(" não foi encontrado!") + Quebra_Linha()
                                + QStringLiteral("DIGITE MANUALMENTE!"),
                            mtWarning, {mbOK});
        else
            Mostra_Mensagem(QStringLiteral("Não foi encontrada a Base de Dados do ano Anterior ! ") + Quebra_Linha()
                                + QStringLiteral("Alguns relatórios ficarão incompletos sem essas informações!"),
                            mtWarning, {mbOK});
        return false;
    }
    TFDConnection& c = conexaoAux ? *conexaoAux : ConexaoAnt;
    // Closed first because the connection may still be open on another year, and the new path
    // applies from the next Open.
    c.Close();
    Configura_Conexao_Suite(c, Retorna_Caminho(QStringLiteral("BA") + PathAnoANT) + arquivo);
    c.Open();
    return true;
}

void TDM::ShowCarregando(bool Visible, const QString& Titulo, int, int, int)
{
    try {
        if (Visible) {
            // The window is made on the first call and reused, so later calls just change its
            // title. Hiding destroys it, and the next show makes a new one.
            if (!m_aguarde && TDM_::fabricaAguarde())
                m_aguarde = TDM_::fabricaAguarde()();
            if (m_aguarde)
                m_aguarde->Mostra(Titulo);
        } else {
            m_aguarde.reset();
        }
        // Lets the window paint while the caller keeps the thread busy. Other waiting events run
        // too, user input among them, so callers must be ready for other handlers to run during
        // this call.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    } catch (const std::exception&) {
        // A wait window is never worth stopping the work it waits for.
    }
}

void TDM::Atualiza_Campo(const QString& campo, TClientDataSet* origem, TClientDataSet* destino)
{
    const QString nome = campo.trimmed();
    if (nome.isEmpty() || !origem || !destino)
        return;
    try {
        const TField& de = origem->FieldByName(nome);
        TField& para = destino->FieldByName(nome);
        // A filled source is copied, and a blank one only over a blank target: "A" over "B" gives
        // "A", while blank over "B" keeps "B". Texts of spaces alone count as blank.
        if (!de.AsString().trimmed().isEmpty() || para.AsString().trimmed().isEmpty())
            para.setValue(de.Value());
    } catch (const std::exception&) {
        // A missing field or a dataset not in edit state: the copy is skipped.
    }
}

// Works on the shared CdsTravaEntidade and moves its current row. An entity number that does not
// parse, an unknown entity, another Tipo or a blank Data ends it silently with nothing written.
void Atualiza_Trava(const QString& Tipo, const QString& Empresa, const QString& Data)
{
    if (!DM)
        throw Exception(QStringLiteral("Módulo de dados não criado"));
    TClientDataSet& cds = DM->CdsTravaEntidade;
    if (!cds.Active())
        cds.Open();
    // Set again although the wiring already did so, because another user of this shared dataset
    // may have changed the order.
    cds.setIndexFieldNames(QStringLiteral("EMPRESA"));
    bool numero = false;
    const int empresa = Empresa.trimmed().toInt(&numero);
    if (!numero)
        return;
    // On a database of several client bases, only the client's own entity.
    const int db = DM->CadCli ? DM->CadCli->DB() : -1;
    // With a known base the row must match both entity and DB, since the same entity number may
    // occur in several bases.
    const bool achou = db >= 0 ? cds.Locate(QStringLiteral("EMPRESA;DB"), {Variant(empresa), Variant(db)})
                               : cds.Locate(QStringLiteral("EMPRESA"), Variant(empresa));
    if (!achou)
        return;
    QString coluna;
    if (Tipo == QLatin1String("TDO"))
        coluna = QStringLiteral("TRAVADIARIO");
    else if (Tipo == QLatin1String("TRA"))
        coluna = QStringLiteral("TRAVA");
    else
        return;
    if (Data.trimmed().isEmpty())
        return;
    const QDate nova = Regional::StrToDate(Data);
    TField& campo = cds.FieldByName(coluna);
    const QDate atual = campo.AsDate();
    // With 10/05 stored, 03/05 is ignored and 20/05 is written; an equal date is written again. An
    // empty field gives an invalid date and accepts any new one.
    if (atual.isValid() && atual > nova)
        return;
    cds.Edit();
    campo.setAsDate(nova);
    cds.Post();
    // -1 sets no limit on errors, and the result is the number of rows refused, so anything above
    // zero means the date was not stored.
    if (cds.ApplyUpdates(-1) > 0) {
        // The database refused it: nothing is kept as if it had been written.
        const auto pendentes = cds.PendingChanges();
        // Text and exception are taken before CancelUpdates, which discards the pending change
        // they are read from.
        const QString erro = pendentes.empty() ? QString() : cds.ChangeError(pendentes.front());
        const std::exception_ptr causa = pendentes.empty() ? nullptr : cds.ChangeException(pendentes.front());
        cds.CancelUpdates();
        // A row another user holds: the engine's own error, for a caller
        // that waits for it and tries again.
        if (causa) {
            try {
                std::rethrow_exception(causa);
            } catch (const EFDDBEngineException& e) {
                // A deadlock leaves this function with its own type, as the catch-all beside this
                // handler does not apply to what the handler throws. Other causes end here and are
                // reported below as EDatabaseError with the saved text.
                if (e.isDeadlock())
                    throw;
            } catch (...) {
            }
        }
        throw EDatabaseError(erro);
    }
    // Reopening reads the rows from the database again, so dates moved by other users show up too.
    // The row found above is no longer the current one by arrangement, so callers must locate
    // theirs again.
    cds.Close();
    cds.Open();
}

