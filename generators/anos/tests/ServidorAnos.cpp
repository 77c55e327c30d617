/*
 * Runs one exercise's generator over the demo base, by local paths or through a Firebird server,
 * and gathers what the run left behind so that tests can compare it. Executa builds a TDemo, which
 * loads the bases, writes the INI keys and only then opens the session; Corre then fills the
 * screen's choices, confirms, executes the post-run step and collects messages, log, lock dates
 * and files. The ComServidor fixture keeps one server for its suite, and the runs share the global
 * DM, so the session must exist before anything queries it.
 */
#include "generators/anos/tests/ServidorAnos.h"

#include "generators/2018/Perfil2018.h"
#include "generators/2018/tests/Ano2018.h"
#include "generators/2019/Perfil2019.h"
#include "generators/2019/tests/Ano2019.h"
#include "generators/2022/Perfil2022.h"
#include "generators/2022/tests/Ano2022.h"
#include "generators/2023/Perfil2023.h"
#include "generators/2023/tests/Ano2023.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/tests/AnexosDemo.h"
#include "generators/2026/tests/Ano2026.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/EscolhasDemo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "documents/CriaKXFileManager.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>

namespace ServidorAnos {

namespace ServidorAnos_ {

// Null until SetUpTestSuite starts it and again after TearDownTestSuite. It stays null when
// g_impedimento has text, which SetUp then gives as the reason for skipping.
std::unique_ptr<ServidorFirebird> g_servidor;
QString g_impedimento;

// The attachment base of the installation, and its folder as KWIM.INI names it.
QString pastaAnexos(const TestInstalacao& inst) { return inst.PastaDados(); }
QString baseAnexos(const TestInstalacao& inst) { return inst.PastaDados() + QStringLiteral("FILESERVER/FILESERVER.FDB"); }
QString basePCASP(const TestInstalacao& inst) { return inst.PastaDados() + QStringLiteral("TABDEF/TCE_PCASP.FDB"); }

// Any year not tested for falls through to 2026, here and in modulo. A new exercise therefore
// needs its own branch in both, and a look at Carrega_Demo, or it would quietly run as 2026.
const TAnoTeste& anoTeste(const QString& ano)
{
    if (ano == QLatin1String("2022"))
        return Ano2022::kAno;
    if (ano == QLatin1String("2019"))
        return Ano2019::kAno;
    if (ano == QLatin1String("2018"))
        return Ano2018::kAno;
    if (ano == QLatin1String("2023"))
        return Ano2023::kAno;
    return Ano2026::kAno;
}

// Joins a year's module, its profile and its confirmation. The lambda hides that confirmar takes
// different arguments by year; its static_cast holds only because the same branch of modulo
// creates that very class, so the three must be changed together.
struct TModulo {
    std::unique_ptr<TModuloGerador> dm;
    const TPerfilAno& (*perfil)();
    std::function<bool(TModuloGerador&)> confirmar;
};

TModulo modulo(const QString& ano)
{
    if (ano == QLatin1String("2022"))
        return {std::make_unique<TdmGera2022>(), &Perfil2022,
                [](TModuloGerador& d) { return static_cast<TdmGera2022&>(d).confirmar(1); }};
    if (ano == QLatin1String("2019"))
        return {std::make_unique<TdmGera2019>(), &Perfil2019,
                [](TModuloGerador& d) { return static_cast<TdmGera2019&>(d).confirmar(1); }};
    if (ano == QLatin1String("2018"))
        return {std::make_unique<TdmGera2018>(), &Perfil2018,
                [](TModuloGerador& d) { return static_cast<TdmGera2018&>(d).confirmar(1); }};
    if (ano == QLatin1String("2023"))
        return {std::make_unique<TdmGera2023>(), &Perfil2023,
                [](TModuloGerador& d) { return static_cast<TdmGera2023&>(d).confirmar(1); }};
    return {std::make_unique<TdmGERA2026>(), &Perfil2026, [](TModuloGerador& d) {
                return static_cast<TdmGERA2026&>(d).confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
            }};
}

// Flattens the outcome into one line of text for comparison. The package path is made relative to
// the output folder, so /tmp/a/X.zip under /tmp/a prints as X.zip and the text doesn't change with
// the temporary folder; of the earlier ones only the number is shown.
QString resultado(const TPosExecucao::TResultado& r, const QString& pasta)
{
    return QStringLiteral("pacote=%1 %2 documentos=%3 trava=%4 mantidos=%5 anteriores=%6 log=%7/%8 mensagem=%9")
        .arg(r.pacoteCriado)
        .arg(QDir(pasta).relativeFilePath(r.pacote))
        .arg(r.documentosCriados)
        .arg(r.travaGravada)
        .arg(r.mantidos.join(QLatin1Char(',')))
        .arg(r.anteriores.size())
        .arg(r.mostrarLog)
        .arg(r.selecionarLog)
        .arg(r.mensagem);
}

// One line per CADCLI row, ordered by DB so that two readings compare equal whatever order the
// rows are stored in. It reads through the DM's connection and lets a failure out to Corre, which
// turns it into text.
QString travas()
{
    QStringList r;
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT DB, BLOQUEIO, BLOQUEIOC FROM CADCLI ORDER BY DB"));
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("DB")).AsString() + QLatin1Char(' ')
                 + q.FieldByName(QStringLiteral("BLOQUEIO")).AsString() + QLatin1Char(' ')
                 + q.FieldByName(QStringLiteral("BLOQUEIOC")).AsString();
    return r.join(QLatin1Char('\n'));
}

// Firebird leaves MON$REMOTE_PROTOCOL null for an embedded attachment, so a value there shows that
// the DM's own connection goes through a server.
bool remota()
{
    return !DM->Conexao
                .ExecSQLScalar(QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                                              "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
                .isNull();
}

} // namespace ServidorAnos_

void ComServidor::SetUpTestSuite()
{
    // A server already running is kept. Otherwise the impediment is asked for afresh, and the
    // server is created only when that text comes back empty.
    if (ServidorAnos_::g_servidor)
        return;
    ServidorAnos_::g_impedimento = ServidorFirebird::Impedimento(QStringLiteral("testes pelo servidor ignorados"));
    if (ServidorAnos_::g_impedimento.isEmpty())
        ServidorAnos_::g_servidor =
            std::make_unique<ServidorFirebird>(ServidorFirebird::Usuarios({{TestDatabase::TestUser(), kSenha}}));
}

void ComServidor::TearDownTestSuite() { ServidorAnos_::g_servidor.reset(); }

void ComServidor::SetUp()
{
    // GTEST_SKIP returns from SetUp, so the server pointer below is not touched when no server was
    // created.
    if (!ServidorAnos_::g_impedimento.isEmpty())
        GTEST_SKIP() << ServidorAnos_::g_impedimento.toStdString();
    // A test that stopped the server leaves it running again for the next.
    if (!ServidorAnos_::g_servidor->Pid())
        ServidorAnos_::g_servidor->Iniciar();
}

// The suite keeps ownership; the pointer is good only until TearDownTestSuite.
ServidorFirebird* ComServidor::Servidor() { return ServidorAnos_::g_servidor.get(); }

void Modo_Servidor(TestInstalacao& inst, const ServidorFirebird& s)
{
    inst.DefineChave(QStringLiteral("Servidor"), s.Host());
    inst.DefineChave(QStringLiteral("ServidorTABDEF"), s.Host());
    inst.DefineChave(QStringLiteral("ServidorAnexos"), s.Host());
    inst.DefineChave(QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
}

void Carrega_Demo(TestInstalacao& inst, const QString& ano)
{
    if (ano == QLatin1String("2019") || ano == QLatin1String("2018") || ano == QLatin1String("2023")) {
        // Each the next exercise's rows a year earlier, then its own.
        FixturaDemo::CarregaDoAnoUmAnoAntes(inst, ano);
    } else if (ano == QLatin1String("2022")) {
        // The exercise's own rows go in before the earlier year's are set beside them.
        FixturaDemo::CarregaDoAno(inst, ano);
        // The earlier exercise beside it, as scripts/demo --ano 2022 keeps it.
        FixturaDemo::CarregaAnoAnterior(inst, QStringLiteral("2021"));
    } else {
        FixturaDemo::Carrega(inst);
    }
    inst.CriaBasePCASP();
    QDir().mkpath(inst.PastaDados() + QStringLiteral("FILESERVER"));
    TestDatabase::CopyTemplate(TestDatabase::FileServerTemplatePath(), ServidorAnos_::baseAnexos(inst));
    inst.DefineChave(QStringLiteral("Caminho_Base_Dados_Anexos"), ServidorAnos_::pastaAnexos(inst));
    // The attachment store's user, the tests' one.
    QFile g(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
    // Append keeps the keys already in the file, and the line break written first puts the section
    // header on a line of its own even if the last line had no ending.
    if (!g.open(QIODevice::Append))
        throw std::runtime_error("GAVRO.INI");
    g.write(("\r\n[ANEXOS]\r\nUsuario=" + TestDatabase::TestUser() + "\r\nSenha=" + kSenha + "\r\n").toUtf8());
}

void Conta_Travas(TFDConnection& c)
{
    // The table comes first because the trigger's body refers to it. IS DISTINCT FROM compares
    // nulls as values: a lock going from null to a date adds a row, while null to null, or the
    // same date written again, adds none. A second call on the same base would fail, as the table
    // already exists.
    c.ExecSQL(QStringLiteral("CREATE TABLE TESTE_TRAVAS (DB INTEGER, BLOQUEIO DATE, BLOQUEIOC DATE)"));
    c.ExecSQL(QStringLiteral(
        "CREATE TRIGGER TESTE_TRAVAS_AU FOR CADCLI AFTER UPDATE AS BEGIN "
        "IF (NEW.BLOQUEIO IS DISTINCT FROM OLD.BLOQUEIO OR NEW.BLOQUEIOC IS DISTINCT FROM OLD.BLOQUEIOC) THEN "
        "INSERT INTO TESTE_TRAVAS (DB, BLOQUEIO, BLOQUEIOC) VALUES (NEW.DB, NEW.BLOQUEIO, NEW.BLOQUEIOC); END"));
}

std::unique_ptr<TFDConnection> Conecta(const ServidorFirebird& s, const QString& base)
{
    auto c = std::make_unique<TFDConnection>();
    // The general settings go first and the password after them, so kSenha is the one in force
    // when the connection opens. The caller owns the open connection and holds the base for as
    // long as it keeps it.
    Configura_Conexao_Suite(*c, s.Caminho(base));
    c->Params().SetPassword(kSenha);
    c->Open();
    return c;
}

std::map<QString, QByteArray> Arquivos(const QString& pasta)
{
    // Keys are paths relative to the folder, and a zip is replaced by its entries: A.zip holding
    // B.csv gives the key A.zip!B.csv. The container's own bytes are thus left out of the
    // comparison, and the map's ordering makes the directory's listing order irrelevant.
    std::map<QString, QByteArray> r;
    const QDir raiz(pasta);
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString nome = raiz.relativeFilePath(caminho);
        if (caminho.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
            const auto conteudo = ZipLido::Conteudo(caminho);
            // An unreadable package still gets a key, so it shows up as a difference instead of
            // vanishing from the result.
            if (!conteudo) {
                r[nome] = QByteArrayLiteral("(pacote ilegível)");
                continue;
            }
            for (const auto& [entrada, bytes] : *conteudo)
                r[nome + QLatin1Char('!') + entrada] = bytes;
            continue;
        }
        QFile f(caminho);
        r[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("(ilegível)");
    }
    return r;
}

namespace ServidorAnos_ {

// The screen's list of files, telling the test of each file the run starts.
struct ListaEspia : TelaGravador_::Lista {
    std::function<void(const QString&)> aoListar;
    int adicionarLinha(const QString& l) override
    {
        // The line goes into the list before the test is told, so the callback already finds it
        // there.
        const int i = Lista::adicionarLinha(l);
        if (aoListar)
            aoListar(l);
        return i;
    }
};

// The user's answers, telling the test of each message as it is shown.
struct DialogosEspia : ScriptedDialogService {
    std::function<void(const QString&)> aoMostrar;
    int ShowMessageDlg(const MessageDlgRequest& request) override
    {
        // The test is told before the scripted answer is given, so it can act while the run is
        // still waiting on the message.
        if (aoMostrar)
            aoMostrar(request.text);
        return ScriptedDialogService::ShowMessageDlg(request);
    }
};

} // namespace ServidorAnos_

// Member order matters: escopo refers to dialogos, and pastaSaida is taken from saida. Destruction
// runs backwards, so the two held connections close before inst goes.
struct TDemo::TDados {
    QString ano;
    TestInstalacao inst;
    ServidorAnos_::DialogosEspia dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio;
    QTemporaryDir saida;
    QString pastaSaida;
    // The chart and the attachment base held open by another workstation:
    // the server then keeps them to itself, and a run that opened them by
    // their local paths would fail.
    std::unique_ptr<TFDConnection> pcasp, anexos;

    TDados(const QString& a) : ano(a), inst(a, false), relogio(ServidorAnos_::anoTeste(a).agora), pastaSaida(saida.path()) {}

    // The suite's session as scripts/demo hands it over, and what the
    // store and the trial balance need.
    void Sessao()
    {
        Instala_PCASP();
        inst.CriaDM();
        AnexosDemo::Sessao_Demo();
    }
};

TDemo::TDemo(const QString& ano, TModo modo, ServidorFirebird* s) : d(std::make_unique<TDados>(ano))
{
    // The server is dereferenced only in server mode, so the pointer may be null otherwise. The
    // keys are set and the two bases held before Sessao, so the session starts with them already
    // taken by someone else.
    TestInstalacao& inst = d->inst;
    Carrega_Demo(inst, ano);
    if (modo == TModo::Servidor) {
        Modo_Servidor(inst, *s);
        d->pcasp = Conecta(*s, ServidorAnos_::basePCASP(inst));
        d->anexos = Conecta(*s, ServidorAnos_::baseAnexos(inst));
    }
    d->Sessao();
    if (ano == QLatin1String("2026")) {
        const QString pasta = GoldenFile::SourcePath(QStringLiteral("schema/demo/anexos/"));
        AnexosDemo::Anexa_Medicao(2121, pasta + QStringLiteral("FOTOS_MEDICAO_OBRA_1_1.pdf"),
                                  pasta + QStringLiteral("BOLETIM_MEDICAO_OBRA_1_1.xlsx"));
    }
}

TDemo::TDemo(const QString& ano, const QString& host, const QString& dados, const QString& saida)
    : d(std::make_unique<TDados>(ano))
{
    TestInstalacao& inst = d->inst;
    // Works on bases already present at the host: no rows are loaded, no base is copied and no
    // second connection is held. The output folder is the caller's and is not removed with this
    // object.
    FixturaDemo::IniDemo(inst);
    QFile g(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
    if (!g.open(QIODevice::Append))
        throw std::runtime_error("GAVRO.INI");
    g.write(("\r\n[ANEXOS]\r\nUsuario=" + TestDatabase::TestUser() + "\r\nSenha=" + kSenha + "\r\n").toUtf8());
    // Closed here so that the buffered section is on disk before the keys and the session that
    // follow in this same scope.
    g.close();
    for (const char* chave : {"Servidor", "ServidorTABDEF", "ServidorAnexos"})
        inst.DefineChave(QString::fromLatin1(chave), host);
    for (const char* chave : {"Caminho_Base_Dados", "Diretorio_Servidor", "Caminho_Base_Dados_Anexos"})
        inst.DefineChave(QString::fromLatin1(chave), dados);
    d->pastaSaida = saida;
    d->Sessao();
}

// Runs while d is still alive, and keeps the chart factory from outliving this demo into the next
// test.
TDemo::~TDemo() { TDM::DefineFabricaPCASP({}); }

TestInstalacao& TDemo::Inst() { return d->inst; }
QString TDemo::Saida() const { return d->pastaSaida; }
QString TDemo::Base() const { return d->inst.CaminhoBase(d->ano); }

TExecucao TDemo::Corre(int tipo, const TOpcoes& opcoes)
{
    TExecucao r;
    TelaGravador g;
    ServidorAnos_::ListaEspia lista;
    lista.aoListar = opcoes.aoListar;
    // The dialogs outlive a single run, so each run reports only its own messages: with 2 recorded
    // before and 5 after, it takes indexes 2, 3 and 4.
    const qsizetype antes = d->dialogos.Calls().size();
    // Reopens a connection that an earlier run may have lost. A failure here is dropped on
    // purpose: the fields not yet filled keep their defaults, and the run goes on to meet the
    // error itself.
    try {
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        r.baseAno = Caminho_Base_Ano();
        r.conexaoRemota = ServidorAnos_::remota();
    } catch (const std::exception&) {
    }
    {
        // The module lives only inside this block, so it is gone before the lock dates and the
        // files are read below.
        ServidorAnos_::TModulo m = ServidorAnos_::modulo(d->ano);
        TModuloGerador& dm = *m.dm;
        dm.EscritaDaExecucao = true;
        EscolhasDemo::DeMaio(g, dm, m.perfil(), tipo, Saida());
        // Set after DeMaio has filled the screen, so that the spy is the list the run writes to.
        dm.tela.LstArqs = &lista;
        g.chkRemoverArq.estado = opcoes.removerArquivos;
        d->dialogos.aoMostrar = opcoes.aoMostrar;
        // The dialogs outlive this call, but the callback may refer to the test's locals; the
        // guard clears it however the block is left.
        const auto semEspia = qScopeGuard([this] { d->dialogos.aoMostrar = nullptr; });
        // The window's other choices: the fiscal reports' period, the
        // statements' kind, the month's submission and the basic
        // registration's sequences.
        g.comboLRF.inserirItem(QStringLiteral("SEMESTRAL"));
        g.comboLRF.inserirItem(QStringLiteral("BIMESTRAL"));
        g.comboLRF.selecionar(0);
        dm.tipoDCASP = QStringLiteral("CONSOLIDADO");
        dm.nroSeqRemessaMes = QStringLiteral("1");
        dm.nroSeqRemessaCadBas = QStringLiteral("1");
        // Comes last so that the test can override any choice made above. It stands outside the
        // try, so an exception from it goes to the test and not into r.falha.
        if (opcoes.antes)
            opcoes.antes(dm);
        try {
            // If Prefeitura refuses, confirmar is not called; without confirmation the post-run
            // step is skipped and resultado stays empty, with no falha recorded.
            r.confirmou = EscolhasDemo::Prefeitura(dm, m.perfil()) && m.confirmar(dm);
            if (r.confirmou)
                r.resultado =
                    ServidorAnos_::resultado(TPosExecucao(dm, tipo, QStringLiteral("1")).Executar(), Saida());
        } catch (const std::exception& e) {
            // What the window does with a run that fails: the open file
            // closed, none of the run's files kept; the failure goes on to
            // the application's handler, which shows it.
            r.falha = QString::fromUtf8(e.what());
            // Only database failures carry codes. The first of the list is kept, so codes {a, b}
            // give a, and an empty list gives 0.
            if (const auto* banco = dynamic_cast<const EFDDBEngineException*>(&e)) {
                r.conexaoPerdida = banco->isConnectionLost();
                r.codigoFalha = banco->gdsCodes().empty() ? 0 : long(banco->gdsCodes().front());
            }
            // Closing may fail as well, for instance with the connection gone. That second error
            // is swallowed so that the first stays in r.falha and the files are still discarded
            // afterwards.
            try {
                dm.Fechar_Arquivo_Interrompido();
            } catch (const std::exception&) {
            }
            dm.Descartar_Arquivos_Execucao();
        }
        // Taken after success and failure alike, while the module that holds the log still exists.
        r.log = ExecucaoAno::Texto_Log(dm);
    }
    const auto chamadas = d->dialogos.Calls();
    for (qsizetype i = antes; i < qsizetype(chamadas.size()); ++i)
        r.dialogos << chamadas[size_t(i)].text;
    // With the server stopped this query fails; the error's text takes the place of the dates so
    // that the rest of the result still reaches the test.
    try {
        r.travas = ServidorAnos_::travas();
    } catch (const std::exception& e) {
        r.travas = QStringLiteral("(sem leitura: %1)").arg(QString::fromUtf8(e.what()));
    }
    r.arquivos = Arquivos(Saida());
    return r;
}

TExecucao Executa(const QString& ano, int tipo, TModo modo, ServidorFirebird* s, const TOpcoes& opcoes)
{
    // A fresh demo for each call, so runs don't see each other's data. The result holds the files'
    // contents, not their paths, and stays usable after the temporary folder is removed.
    TDemo demo(ano, modo, s);
    TExecucao r = demo.Corre(tipo, opcoes);
    // The messages shown usually tell why no package came out, so each becomes a test failure. A
    // run that showed none adds no failure here; the caller has to look at resultado or falha.
    if (r.resultado.isEmpty())
        for (const QString& t : r.dialogos)
            ADD_FAILURE() << "sem pacote: " << t.toStdString();
    return r;
}

} // namespace ServidorAnos
