// A monthly run of May killed at any point, for any layout year: the runner
// starts itself again as the child that runs the year's AM 05 on a copy of the
// year's base month, and the child is killed (SIGKILL) at a point it sees on
// its screen, or by the parent at a point the parent sees (a line of the
// child, a file of the output folder). Wherever the kill lands: no lock moved
// without its complete package, no package under the package's name with part
// of the files, the database sound, and a new run on the same database and
// folder completes.
#include "generators/common/testkit/InterrupcaoAM.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDService.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/zip/TPacoteZip.h"

#include <QRegularExpression>
#include <QSet>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <atomic>
#include <mutex>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace InterrupcaoAM {

// Names the child's installation, output folder and kill point; the child
// test does nothing without it.
const char* const kVariavel = "GAVRO_TESTE_INTERRUPCAO";
const char* const kMarca = "@@ ";

// The month's files, as its package lists them.
QStringList Arquivos(const TAno& ano)
{
    QStringList r;
    for (const QString& item : ano.perfil().tipos[size_t(ano.tipoAM)].itens)
        r << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
    r.sort();
    return r;
}

// ---- the screen the engine writes to, reporting every verb

using TEvento = std::function<void(const QString&)>;

struct RotuloEspia : TelaGravador_::Rotulo {
    QString nome;
    TEvento* ev = nullptr;
    void definirTexto(const QString& t) override
    {
        Rotulo::definirTexto(t);
        (*ev)(QStringLiteral("ROTULO ") + nome + QLatin1Char(' ') + t);
    }
};

struct BarraEspia : TelaGravador_::Barra {
    QString nome;
    TEvento* ev = nullptr;
    void definirFeitas(int v) override
    {
        Barra::definirFeitas(v);
        (*ev)(QStringLiteral("BARRA ") + nome + QStringLiteral(" FEITAS ") + QString::number(v));
    }
    void definirTotal(int v) override
    {
        Barra::definirTotal(v);
        (*ev)(QStringLiteral("BARRA ") + nome + QStringLiteral(" TOTAL ") + QString::number(v));
    }
};

struct ListaEspia : TelaGravador_::Lista {
    TEvento* ev = nullptr;
    int adicionarLinha(const QString& l) override
    {
        const int i = Lista::adicionarLinha(l);
        (*ev)(QStringLiteral("LISTA LINHA ") + l);
        return i;
    }
    void definirImagem(int i, int img) override
    {
        Lista::definirImagem(i, img);
        (*ev)(QStringLiteral("LISTA IMAGEM %1 %2").arg(i).arg(img));
    }
};

struct TelaEspia {
    TelaGravador g;
    RotuloEspia lblErros, lblArqAtual, lblRegAtual;
    BarraEspia progTotal, progParcial;
    ListaEspia LstArqs;
    TEvento evento = [](const QString&) {};

    TelaEspia()
    {
        const std::pair<RotuloEspia*, const char*> rotulos[] = {
            {&lblErros, "lblErros"}, {&lblArqAtual, "lblArqAtual"}, {&lblRegAtual, "lblRegAtual"}};
        for (const auto& [r, n] : rotulos) {
            r->nome = QString::fromLatin1(n);
            r->ev = &evento;
        }
        progTotal.nome = QStringLiteral("progTotal");
        progParcial.nome = QStringLiteral("progParcial");
        progTotal.ev = progParcial.ev = LstArqs.ev = &evento;
    }
    TTela tela()
    {
        TTela t = g.tela();
        t.lblErros = &lblErros;
        t.lblArqAtual = &lblArqAtual;
        t.lblRegAtual = &lblRegAtual;
        t.progTotal = &progTotal;
        t.progParcial = &progParcial;
        t.LstArqs = &LstArqs;
        return t;
    }
};

// The outcome message of the run, as the screen shows it.
struct DialogosEspia : ScriptedDialogService {
    TEvento* ev = nullptr;
    int ShowMessageDlg(const MessageDlgRequest& r) override
    {
        (*ev)(QStringLiteral("MENSAGEM ") + r.text);
        return ScriptedDialogService::ShowMessageDlg(r);
    }
};

// The year's monthly run of May of entity 1 with every file ticked, then
// what the window does after it (package, lock). The database is DM's.
TPosExecucao::TResultado ExecutaAM(const TAno& ano, TelaEspia& t, const QString& saida, bool& confirmou)
{
    TelaGravador& g = t.g;
    const std::unique_ptr<TModuloGerador> dm = ano.cria();
    // Ended with its package as the window ends it.
    dm->EscritaDaExecucao = true;
    dm->tela = t.tela();
    dm->iniciaForm();
    if (ano.tipo.balancete)
        g.EscolhasDoMes(dm->perfil(), ano.tipoAM, saida, 1);
    else
        g.EscolhasDeMaio(dm->perfil(), ano.tipoAM, saida);
    if (ano.entidade) {
        ano.entidade(*dm);
    } else {
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
    }
    for (const QString& item : dm->perfil().tipos[size_t(ano.tipoAM)].itens)
        g.checkTXT.adicionar(item, true);
    confirmou = ano.confirmar(*dm);
    if (!confirmou)
        return {};
    TPosExecucao pos(*dm, ano.tipoAM, QStringLiteral("1"));
    return pos.Executar();
}

// ---- kill points

// Child side: the event of the child's own screen it dies at; the month
// has `arquivos` files.
bool PontoDoFilho(const QString& ponto, const QString& ev, const TelaEspia& t, int arquivos, const QString& segundo)
{
    if (ponto == QLatin1String("primeiro_arquivo")) // the first record of IDE written, the file still open
        return ev.startsWith(QLatin1String("BARRA progParcial FEITAS ")) && t.LstArqs.linhas.size() == 1
               && t.progParcial.f >= 1;
    if (ponto == QLatin1String("entre_arquivos")) // the first file closed, the second not yet opened
        return ev == QLatin1String("LISTA LINHA ") + segundo;
    if (ponto == QLatin1String("escrita_consor")) // CONSOR open (in ISO-8859-1), its query next
        return ev.startsWith(QLatin1String("ROTULO lblRegAtual ")) && !t.LstArqs.linhas.empty()
               && t.LstArqs.linhas.back().legenda == QLatin1String("CONSOR.CSV");
    if (ponto == QLatin1String("ultimo_arquivo")) // the last file closed, before the package
        return ev.startsWith(QStringLiteral("LISTA IMAGEM %1 ").arg(arquivos - 1)) && !ev.endsWith(QLatin1String(" 2"));
    if (ponto == QLatin1String("mensagem")) // package and lock done, the outcome shown
        return ev.startsWith(QLatin1String("MENSAGEM Arquivos Gerados com Sucesso!"));
    if (ponto == QLatin1String("apos_trava_compras")) // the purchases lock written, its message shown
        return ev.startsWith(QStringLiteral("MENSAGEM As movimentações retroativas do Módulo Compras"));
    return false;
}

// Parent side: a line of the child or a file event ("CRIADO name" and
// "RENOMEADO name" in the output folder, "BASE GRAVADA" for a write to the
// database file, "PRESO" for a child silent and spinning) the parent kills
// at; the kill lands wherever the child has got to by then.
class PontoDoPai {
public:
    // `parou`: the child is held inside the preparation or the lock (below).
    PontoDoPai(const QString& ponto, const QString& pacote, std::function<bool()> parou)
        : m_ponto(ponto), m_pacote(pacote), m_parou(std::move(parou))
    {
    }
    bool operator()(const QString& ev)
    {
        // The counters reset, the database preparation next.
        if (ev == QLatin1String("ROTULO lblErros ..."))
            m_preparando = true;
        // The child silent and busy inside the engine (Acompanha): held.
        const bool base = ev == QLatin1String("PRESO");
        if (m_ponto == QLatin1String("meio_da_preparacao") || m_ponto == QLatin1String("dentro_da_trava_compras"))
            return m_preparando && base && m_parou();
        if (ev == QLatin1String("RENOMEADO ") + m_pacote)
            m_pacoteNoLugar = true;
        if (m_ponto == QLatin1String("dentro_da_trava")) // the package in place, the lock's UPDATE running
            return m_pacoteNoLugar && base && m_parou();
        if (m_ponto == QLatin1String("zip_temporario")) // libzip writing the package beside its name
            return ev.startsWith(QLatin1String("CRIADO ") + m_pacote + QLatin1Char('.'));
        if (m_ponto == QLatin1String("pacote")) // the package in place, the lock next
            return ev == QLatin1String("RENOMEADO ") + m_pacote;
        return false;
    }

private:
    QString m_ponto;
    QString m_pacote;
    std::function<bool()> m_parou;
    bool m_preparando = false;
    bool m_pacoteNoLugar = false;
};

// Where the parent holds the child before it kills it: a trigger that says
// so in a transaction of its own, then never ends. Inside the preparation,
// after the first two certificate types and before the third (the insert of
// "(INSS)"); inside the movement lock's UPDATE, once the package is in place.
struct TParada {
    const char* ponto;
    QStringList cria;
    QString remove;
};
const TParada kParadas[] = {
    {"meio_da_preparacao",
     {QStringLiteral("CREATE TABLE T_PAROU (ID INTEGER)"),
      QStringLiteral("CREATE TRIGGER T_PARA FOR DESFORCRC_PADRAO BEFORE INSERT AS "
                     "DECLARE I BIGINT = 0; "
                     "BEGIN "
                     "IF (NEW.DESCR CONTAINING '(INSS)') THEN BEGIN "
                     "IN AUTONOMOUS TRANSACTION DO INSERT INTO T_PAROU VALUES (1); "
                     "WHILE (1 = 1) DO I = I + 1; "
                     "END "
                     "END")},
     QStringLiteral("DROP TRIGGER T_PARA")},
    {"dentro_da_trava_compras",
     {QStringLiteral("CREATE TABLE T_PAROU (ID INTEGER)"),
      QStringLiteral("CREATE TRIGGER T_PARA FOR CADCLI BEFORE UPDATE AS "
                     "DECLARE I BIGINT = 0; "
                     "BEGIN "
                     "IF (NEW.BLOQUEIOC IS DISTINCT FROM OLD.BLOQUEIOC) THEN BEGIN "
                     "IN AUTONOMOUS TRANSACTION DO INSERT INTO T_PAROU VALUES (1); "
                     "WHILE (1 = 1) DO I = I + 1; "
                     "END "
                     "END")},
     QStringLiteral("DROP TRIGGER T_PARA")},
    {"dentro_da_trava",
     {QStringLiteral("CREATE TABLE T_PAROU (ID INTEGER)"),
      QStringLiteral("CREATE TRIGGER T_PARA FOR CADCLI BEFORE UPDATE AS "
                     "DECLARE I BIGINT = 0; "
                     "BEGIN "
                     "IF (NEW.BLOQUEIO IS DISTINCT FROM OLD.BLOQUEIO) THEN BEGIN "
                     "IN AUTONOMOUS TRANSACTION DO INSERT INTO T_PAROU VALUES (1); "
                     "WHILE (1 = 1) DO I = I + 1; "
                     "END "
                     "END")},
     QStringLiteral("DROP TRIGGER T_PARA")},
};
// The trial balance's journal lock, on the entity's row.
const TParada kParadaDiario = {
    "dentro_da_trava",
    {QStringLiteral("CREATE TABLE T_PAROU (ID INTEGER)"),
     QStringLiteral("CREATE TRIGGER T_PARA FOR TABEMPRESA BEFORE UPDATE AS "
                    "DECLARE I BIGINT = 0; "
                    "BEGIN "
                    "IF (NEW.TRAVADIARIO IS DISTINCT FROM OLD.TRAVADIARIO) THEN BEGIN "
                    "IN AUTONOMOUS TRANSACTION DO INSERT INTO T_PAROU VALUES (1); "
                    "WHILE (1 = 1) DO I = I + 1; "
                    "END "
                    "END")},
    QStringLiteral("DROP TRIGGER T_PARA")};

const TParada* Parada(const QString& ponto, bool balancete)
{
    if (balancete && ponto == QLatin1String(kParadaDiario.ponto))
        return &kParadaDiario;
    for (const TParada& p : kParadas)
        if (ponto == QLatin1String(p.ponto))
            return &p;
    return nullptr;
}

// ---- the child

void Diz(const QString& linha)
{
    QByteArray b = kMarca + linha.toUtf8();
    b.replace('\r', ' ').replace('\n', ' ');
    b += '\n';
    for (qsizetype feito = 0; feito < b.size();) {
        const ssize_t n = ::write(STDOUT_FILENO, b.constData() + feito, size_t(b.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        feito += n;
    }
}

void ExecutaFilho(const TAno& ano)
{
    const QStringList partes = qEnvironmentVariable(kVariavel).split(QLatin1Char('\n'));
    if (partes.size() != 3)
        GTEST_SKIP() << "only run by the kill tests, in a process of its own";
    const QString programa = partes[0], saida = partes[1], ponto = partes[2];
    RelogioFixo relogio{ano.ano->agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaEspia t;
    DialogosEspia dialogos;
    DialogServiceScope escopo{dialogos};
    const int arquivos = int(Arquivos(ano).size());
    // The second file of the run's order.
    const QString segundo =
        ano.tipo.balancete
            ? TTituloLayout(ano.perfil().tipos[size_t(ano.tipoAM)].itens.at(1)).CodigoArquivo() + QStringLiteral(".CSV")
            : QStringLiteral("ORGAO.CSV");
    if (ano.tipo.noFilho)
        ano.tipo.noFilho();
    t.evento = [&](const QString& ev) {
        Diz(ev);
        if (PontoDoFilho(ponto, ev, t, arquivos, segundo)) {
            Diz(QStringLiteral("PONTO"));
            raise(SIGKILL);
        }
    };
    dialogos.ev = &t.evento;
    Define_Pasta_Programa(programa);
    DM = new TDM();
    bool confirmou = false;
    const TPosExecucao::TResultado r = ExecutaAM(ano, t, saida, confirmou);
    Diz(QStringLiteral("FIM %1 %2 %3").arg(int(confirmou)).arg(int(r.pacoteCriado)).arg(int(r.travaGravada)));
    // Waits for the parent's kill; the end of its pipe ends the wait as well.
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    delete DM;
    DM = nullptr;
    Define_Pasta_Programa(QString());
}

// ---- the parent

QStringList Nomes(const std::map<QString, QByteArray>& c)
{
    QStringList n;
    for (const auto& [nome, bytes] : c)
        n << nome;
    return n;
}

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a child ended and what it said.
struct Fim {
    bool morto = false;     // ended by SIGKILL
    bool chegou = false;    // reached its own kill point
    bool disparou = false;  // the parent's point came
    bool terminou = false;  // ran to its end
    QStringList eventos;    // its lines after the mark
    QString saidaTexto;     // everything else it wrote
};

class Filho {
public:
    Filho(const QString& variavel, const QString& pasta, const QString& base, const char* teste) : m_pasta(pasta)
    {
        int entrada[2], saida[2];
        if (pipe2(entrada, O_CLOEXEC) != 0 || pipe2(saida, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        m_inotify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_inotify < 0 || inotify_add_watch(m_inotify, QFile::encodeName(pasta).constData(),
                                               IN_CREATE | IN_MOVED_TO) < 0)
            throw std::runtime_error("inotify");
        m_base = inotify_add_watch(m_inotify, QFile::encodeName(base).constData(), IN_MODIFY);
        if (m_base < 0)
            throw std::runtime_error("inotify");
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_adddup2(&acoes, entrada[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&acoes, saida[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&acoes, saida[1], STDERR_FILENO);
        const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray filtro = QByteArray("--gtest_filter=") + teste;
        char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>(filtro.constData()), nullptr};
        std::vector<QByteArray> ambiente;
        const QByteArray prefixo = QByteArray(kVariavel) + '=';
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith(prefixo))
                ambiente.emplace_back(*e);
        ambiente.push_back(prefixo + variavel.toUtf8());
        std::vector<char*> envp;
        for (QByteArray& a : ambiente)
            envp.push_back(a.data());
        envp.push_back(nullptr);
        const int erro = posix_spawn(&m_pid, exe.constData(), &acoes, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&acoes);
        ::close(entrada[0]);
        ::close(saida[1]);
        m_escrita = entrada[1];
        m_leitura = saida[0];
        if (erro != 0)
            throw std::runtime_error("posix_spawn");
        // A guard against a parent stuck inside the engine (a query of its
        // own waiting on the child): the child is killed whatever the parent
        // is doing, which frees the parent's query, and the case fails alone.
        m_guarda = std::thread([this] {
            std::unique_lock l(m_mutex);
            if (!m_fim.wait_for(l, std::chrono::seconds(kGuarda), [this] { return m_acabou; }) && m_pid > 0) {
                m_estourou = true;
                kill(m_pid, SIGKILL);
            }
        });
    }
    ~Filho()
    {
        {
            std::lock_guard l(m_mutex);
            m_acabou = true;
        }
        m_fim.notify_all();
        if (m_guarda.joinable())
            m_guarda.join();
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            int st;
            waitpid(m_pid, &st, 0);
        }
        for (int fd : {m_escrita, m_leitura, m_inotify})
            if (fd >= 0)
                ::close(fd);
    }

    // Reads the child to its end; `mata` tells on each line or file event
    // whether the parent kills it now.
    Fim Acompanha(const std::function<bool(const QString&)>& mata)
    {
        Fim fim;
        QByteArray resto;
        bool aberto = true;
        auto sinal = [&](const QString& ev) {
            if (!fim.disparou && mata(ev)) {
                fim.disparou = true;
                kill(m_pid, SIGKILL);
            }
        };
        // A guard against a child that hangs, not a timing of the test.
        QElapsedTimer calado;
        calado.start();
        qint64 cpuAoCalar = Cpu();
        while (aberto) {
            pollfd fds[2] = {{m_inotify, POLLIN, 0}, {m_leitura, POLLIN, 0}};
            const int n = poll(fds, 2, 250);
            if (n == 0) {
                if (calado.elapsed() > 120000) {
                    ADD_FAILURE() << "the child stopped answering";
                    kill(m_pid, SIGKILL);
                    break;
                }
                // A child held in a trigger writes nothing more, to its
                // pipe or to the database, and spins. The parent never
                // attaches to the child's database while it runs: an
                // attachment of its own met the child's in the engine's lock
                // table, hung, and once the child was killed the engine shut
                // every later connection of the process.
                if (calado.elapsed() >= kCalado && Cpu() - cpuAoCalar >= kCalado / 2)
                    sinal(QStringLiteral("PRESO"));
                continue;
            }
            if (n < 0)
                continue;
            calado.restart();
            cpuAoCalar = Cpu();
            // The folder first: what the child did before its latest line.
            if (fds[0].revents & POLLIN) {
                alignas(inotify_event) char buf[4096];
                ssize_t lidos;
                while ((lidos = ::read(m_inotify, buf, sizeof buf)) > 0)
                    for (char* p = buf; p < buf + lidos;) {
                        const auto* e = reinterpret_cast<const inotify_event*>(p);
                        const QString nome = e->len ? QFile::decodeName(e->name) : QString();
                        if (e->wd == m_base)
                            sinal(QStringLiteral("BASE GRAVADA"));
                        else
                            sinal(((e->mask & IN_MOVED_TO) ? QStringLiteral("RENOMEADO ")
                                                           : QStringLiteral("CRIADO "))
                                  + nome);
                        p += sizeof(inotify_event) + e->len;
                    }
            }
            if (fds[1].revents & (POLLIN | POLLHUP)) {
                char buf[4096];
                const ssize_t lidos = ::read(m_leitura, buf, sizeof buf);
                if (lidos <= 0) {
                    aberto = false;
                } else {
                    resto.append(buf, lidos);
                    qsizetype fimLinha;
                    while ((fimLinha = resto.indexOf('\n')) >= 0) {
                        const QByteArray linha = resto.left(fimLinha);
                        resto.remove(0, fimLinha + 1);
                        if (!linha.startsWith(kMarca)) {
                            fim.saidaTexto += QString::fromUtf8(linha) + QLatin1Char('\n');
                            continue;
                        }
                        const QString ev = QString::fromUtf8(linha.mid(qsizetype(strlen(kMarca))));
                        fim.eventos << ev;
                        if (ev == QLatin1String("PONTO"))
                            fim.chegou = true;
                        if (ev.startsWith(QLatin1String("FIM "))) {
                            fim.terminou = true;
                            // Nothing more comes: the child waits for its end.
                            if (!fim.disparou)
                                kill(m_pid, SIGKILL);
                        }
                        sinal(ev);
                    }
                }
            }
        }
        // Ended but not yet reaped (its pid not free for another process)
        // while the guard is told.
        siginfo_t info{};
        while (waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        {
            std::lock_guard l(m_mutex);
            m_acabou = true;
        }
        m_fim.notify_all();
        if (m_guarda.joinable())
            m_guarda.join();
        int st = 0;
        waitpid(m_pid, &st, 0);
        m_pid = -1;
        if (m_estourou)
            ADD_FAILURE() << "the case ran over its guard of " << kGuarda << " s";
        fim.morto = WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
        fim.saidaTexto += QString::fromUtf8(resto);
        return fim;
    }

private:
    // The child's processor time in ms (user and system).
    qint64 Cpu() const
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray linha = f.readAll();
        // The fields after the command's closing parenthesis: state is the
        // first, utime the 12th, stime the 13th.
        const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
        if (campos.size() < 13)
            return 0;
        return (campos[11].toLongLong() + campos[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
    }
    static constexpr int kGuarda = 150;
    static constexpr qint64 kCalado = 1500;
    QString m_pasta;
    pid_t m_pid = -1;
    int m_escrita = -1, m_leitura = -1, m_inotify = -1, m_base = -1;
    std::mutex m_mutex;
    std::condition_variable m_fim;
    bool m_acabou = false;
    std::atomic<bool> m_estourou{false};
    std::thread m_guarda;
};

// The parent's side of one case: the installation of the year's base month,
// the output folder with or without the previous run's package, and what a
// kill may leave of them.
struct Interrupcao {
    const TAno& ano;
    const Caso caso;
    const bool kBalancete = ano.tipo.balancete;
    const QString kPacote = TPosExecucao::Definir_Arquivo_Zip(
        (kBalancete ? QStringLiteral("BALANCETE_01338_02_01_") : QStringLiteral("AM_01338_02_05_")) + ano.ano->ano
        + ano.perfil().extensaoPacote);
    // January's trial balance finds no lock; May's run finds April's.
    const QDate kTravaAntes = kBalancete ? QDate() : QDate(ano.ano->agora.date().year(), 4, 30);
    const QDate kTravaDepois = kBalancete ? QDate(ano.ano->ano.toInt(), 1, 31) : QDate(ano.ano->agora.date().year(), 5, 31);
    TestInstalacao inst{ano.ano->ano, false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{ano.ano->agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    QTemporaryDir saida;
    QByteArray pacoteAntigo;
    const QStringList kArquivos = Arquivos(ano);

    Interrupcao(const TAno& a, const Caso& c) : ano(a), caso(c) {}
    // The trial balance's preparation installs the chart's factory.
    ~Interrupcao()
    {
        if (kBalancete)
            TDM::DefineFabricaPCASP({});
    }

    QString pasta() const
    {
        return saida.path() + (kBalancete ? QStringLiteral("/BALANCETE/") : QStringLiteral("/ACOMP_MENS/"));
    }
    QString pacote() const { return pasta() + kPacote; }

    void Prepara()
    {
        if (ano.carrega) {
            ano.carrega(inst);
        } else {
            FixturaSQL::Carrega(inst, ano.ano->pasta + QStringLiteral("fixtures/AM/"), QStringLiteral("base.sql"));
            FixturaSQL::Carrega(inst, ano.ano->pasta + QStringLiteral("fixtures/AM/"), QStringLiteral("completo.sql"));
        }
        if (kBalancete)
            inst.Executa(inst.Ano(), {QStringLiteral("UPDATE CADCLI SET BLOQUEIOC = NULL"),
                                      QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL")});
        else
            inst.Executa(inst.Ano(), QStringLiteral("UPDATE CADCLI SET BLOQUEIO = :B, BLOQUEIOC = :B"),
                         {Variant(kTravaAntes)});
        if (ano.outrasBases)
            ano.outrasBases(inst);
        ASSERT_TRUE(QDir().mkpath(pasta()));
        if (!caso.pacoteAnterior)
            return;
        // The previous complete run of the month: its loose files and its package.
        for (const QString& a : kArquivos) {
            QFile f(pasta() + a);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ANTERIOR;" + a.toLatin1() + ";\r\n");
        }
        ASSERT_EQ(TPacoteZip::Criar(pacote(), pasta(), {QStringLiteral("*.CSV")}), kArquivos.size());
        pacoteAntigo = Le(pacote());
    }

    // The child may die inside the engine's lock table, whose mutex (not a
    // robust one) nobody can take again: every later attachment to that file
    // would wait forever. The checks read the bytes the child left under a
    // file of their own, whose new identity gets a lock table of its own.
    void Renova_Arquivo_Base()
    {
        const QString base = inst.CaminhoBase(inst.Ano());
        const QString copia = base + QStringLiteral(".copia");
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(base, copia)) << base.toStdString();
        ASSERT_EQ(::rename(QFile::encodeName(copia).constData(), QFile::encodeName(base).constData()), 0)
            << std::strerror(errno);
    }

    QDate trava()
    {
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        return c.ExecSQLScalar(kBalancete ? QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1")
                                          : QStringLiteral("SELECT BLOQUEIO FROM CADCLI WHERE DB = 1"))
            .toDate();
    }
    // The purchases lock, one date on every row (else invalid).
    QDate travaCompras()
    {
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(DISTINCT BLOQUEIOC) FROM CADCLI")).toInt64() != 1)
            return QDate();
        return c.ExecSQLScalar(QStringLiteral("SELECT MAX(BLOQUEIOC) FROM CADCLI")).toDate();
    }

    // The package holds the month's files as the run left them in the folder.
    ::testing::AssertionResult PacoteNovoCompleto()
    {
        const auto c = ZipLido::Conteudo(pacote());
        if (!c)
            return ::testing::AssertionFailure() << "no readable package";
        if (Nomes(*c) != kArquivos)
            return ::testing::AssertionFailure() << "entries: " << Nomes(*c).join(QLatin1Char(' ')).toStdString();
        for (const auto& [nome, bytes] : *c) {
            if (bytes.startsWith("ANTERIOR") || !bytes.endsWith("\r\n"))
                return ::testing::AssertionFailure()
                       << nome.toStdString() << " is not the run's file: " << bytes.left(60).toStdString();
            // The loose file is the package's once the run moved it into
            // place; a kill between the package and the moves leaves the
            // previous run's (the loose files' own check).
            const QByteArray solto = Le(pasta() + nome);
            if (bytes != solto && !solto.startsWith("ANTERIOR") && QFileInfo::exists(pasta() + nome))
                return ::testing::AssertionFailure() << nome.toStdString() << " differs from the file of the folder";
        }
        return ::testing::AssertionSuccess();
    }
    // The package as it was before the run: the old one, byte for byte, or none.
    bool PacoteComoAntes() const
    {
        if (!caso.pacoteAnterior)
            return !QFileInfo::exists(pacote());
        const auto c = ZipLido::Conteudo(pacote());
        return Le(pacote()) == pacoteAntigo && c && Nomes(*c) == kArquivos;
    }

    // The loose court files of the folder by name.
    std::map<QString, QByteArray> Soltos() const
    {
        std::map<QString, QByteArray> r;
        for (const QString& n : QDir(pasta()).entryList({QStringLiteral("*.CSV")}, QDir::Files))
            r[n] = Le(pasta() + n);
        return r;
    }
    // Those the previous run left (Prepara).
    std::map<QString, QByteArray> Antigos() const
    {
        std::map<QString, QByteArray> r;
        if (caso.pacoteAnterior)
            for (const QString& a : kArquivos)
                r[a] = "ANTERIOR;" + a.toLatin1() + ";\r\n";
        return r;
    }

    // What the run left beside the package under its name.
    QStringList Sobras() const
    {
        QStringList r;
        for (const QString& n : QDir(pasta()).entryList(QDir::Files | QDir::Hidden))
            if (n.startsWith(kPacote, Qt::CaseInsensitive) && n != kPacote)
                r << n;
        return r;
    }

    qint64 Tipos_Certidao()
    {
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        return c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFORCRC_PADRAO")).toInt64();
    }

    // The supplier certificate types of the preparation all there or none,
    // each once; the online validation clean.
    void BaseIntegra()
    {
        TFDConnection c;
        c.Params().SetDatabase(inst.CaminhoBase(inst.Ano()));
        c.Params().SetUserName(TestDatabase::TestUser());
        QStringList achadas;
        for (const char* m : {"(CNDT)", "(CVM)", "(INSS)", "(FGTS)"}) {
            const qint64 n = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM DESFORCRC_PADRAO WHERE DESCR "
                                                            "CONTAINING :M"),
                                             {Variant(QString::fromLatin1(m))})
                                 .toInt64();
            EXPECT_LE(n, 1) << m;
            if (n > 0)
                achadas << QString::fromLatin1(m);
        }
        EXPECT_TRUE(achadas.isEmpty() || achadas.size() == 4) << achadas.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(DISTINCT CODIGO) - COUNT(*) FROM DESFORCRC_PADRAO"))
                      .toInt64(),
                  0);
        c.Close();

        TFDService s({QString(), TestDatabase::TestUser(), QString()});
        // Under load the service hands the validation's text over in pieces
        // that need not end where a line or a word does, and each piece comes
        // trimmed: the relations are read from the whole text without its
        // blanks, so a cut anywhere reads the same.
        QString saida;
        EXPECT_NO_THROW(s.Validate(inst.CaminhoBase(inst.Ano()), [&](const QString& l) { saida += l; }));
        static const QRegularExpression branco(QStringLiteral("\\s+"));
        const QString junto = QString(saida).remove(branco);
        const std::string todas = saida.toStdString();
        EXPECT_TRUE(junto.endsWith(QLatin1String("Validationfinished"))) << todas;
        EXPECT_FALSE(junto.contains(QLatin1String("error"), Qt::CaseInsensitive)) << todas;
        // Every table it went through ends "is ok".
        static const QRegularExpression tabela(QStringLiteral("Relation(\\d+)\\(([^)]*)\\)(isok)?"));
        QSet<QString> tabelas, boas;
        for (auto it = tabela.globalMatch(junto); it.hasNext();) {
            const auto m = it.next();
            (m.hasCaptured(3) ? boas : tabelas).insert(m.captured(1));
        }
        EXPECT_FALSE(tabelas.isEmpty()) << todas;
        EXPECT_EQ(boas, tabelas) << todas;
    }

    void Verifica()
    {
        const QString ponto = QString::fromLatin1(caso.nome);
        // The locks the case expects (the year's Parts) are the profile's.
        const TTravasAno& perfil = ano.perfil().travas;
        EXPECT_EQ(perfil.comprasAntes.count(ano.tipoAM) > 0, ano.travas.comprasAntes) << "purchases lock";
        EXPECT_EQ(kBalancete ? perfil.tiposDiario.count(ano.tipoAM) > 0
                             : perfil.movimento != TTravaMovimento::Nenhuma && perfil.tiposMovimento.count(ano.tipoAM) > 0,
                  ano.travas.movimento)
            << (kBalancete ? "journal lock" : "movement lock");
        // A point of a lock the year does not write: the run goes through
        // without meeting it and leaves what a whole run leaves.
        const bool pontoCompras =
            ponto == QLatin1String("dentro_da_trava_compras") || ponto == QLatin1String("apos_trava_compras");
        const bool semPonto = (ponto == QLatin1String("dentro_da_trava") && !ano.travas.movimento)
                              || (pontoCompras && !ano.travas.comprasAntes);
        const TEsperado esperado = semPonto ? TEsperado::Depois : caso.esperado;
        const TParada* parada = semPonto ? nullptr : Parada(ponto, kBalancete);
        const bool segura = parada != nullptr;
        if (segura)
            inst.Executa(inst.Ano(), parada->cria);
        // Whether the hold was the trigger's is read once the child is dead.
        const QString base = inst.CaminhoBase(inst.Ano());
        PontoDoPai pai(ponto, kPacote, [&] { return segura; });
        Fim fim;
        {
            Filho filho(inst.PastaPrograma() + QLatin1Char('\n') + saida.path() + QLatin1Char('\n') + ponto, pasta(),
                        base, ano.tipo.filho);
            fim = filho.Acompanha([&](const QString& ev) { return caso.lado == TLado::Pai && pai(ev); });
        }
        const std::string relato = fim.eventos.join(QLatin1Char('\n')).toStdString() + "\n"
                                   + fim.saidaTexto.toStdString();
        ASSERT_NO_FATAL_FAILURE(Renova_Arquivo_Base());
        ASSERT_TRUE(fim.morto) << relato;
        if (semPonto) {
            ASSERT_TRUE(fim.terminou) << relato;
            EXPECT_FALSE(fim.chegou || fim.disparou) << relato;
            ::testing::Test::RecordProperty("ponto", "ausente: a run without this lock");
        } else if (caso.lado == TLado::Filho) {
            ASSERT_TRUE(fim.chegou) << relato;
        } else {
            ASSERT_TRUE(fim.disparou) << relato;
        }
        if (segura) {
            TFDConnection c;
            c.Params().SetDatabase(base);
            c.Params().SetUserName(TestDatabase::TestUser());
            ASSERT_GT(c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM T_PAROU")).toInt64(), 0)
                << "killed while busy, not held in the trigger\n"
                << relato;
        }

        // The purchases lock: set before the writers and kept whatever came
        // after, never set by a run killed before it.
        const bool antesDaCompra =
            ponto == QLatin1String("meio_da_preparacao") || ponto == QLatin1String("dentro_da_trava_compras");
        EXPECT_EQ(travaCompras(), ano.travas.comprasAntes && !antesDaCompra ? kTravaDepois : kTravaAntes);

        // The lock and the package.
        const QDate travaDepoisDaMorte = trava();
        const bool travou = travaDepoisDaMorte == kTravaDepois;
        EXPECT_TRUE(travou || travaDepoisDaMorte == kTravaAntes) << travaDepoisDaMorte.toString().toStdString();
        if (!ano.travas.movimento) {
            EXPECT_FALSE(travou);
        }
        const bool antes = !travou && PacoteComoAntes();
        const bool novo = bool(PacoteNovoCompleto());
        {
            // What the kill left, for the report of the run.
            const std::map<QString, QByteArray> soltos = Soltos();
            const bool soltosAntigos = soltos == Antigos();
            ::testing::Test::RecordProperty(
                "deixado", QStringLiteral("pacote %1, trava %2, compras %3, soltos %4")
                               .arg(novo ? QStringLiteral("novo") : PacoteComoAntes() ? QStringLiteral("anterior")
                                                                                    : QStringLiteral("outro"),
                                    travou ? QStringLiteral("nova") : QStringLiteral("anterior"),
                                    travaCompras() == kTravaDepois ? QStringLiteral("nova") : QStringLiteral("anterior"),
                                    soltosAntigos ? QStringLiteral("anteriores") : QStringLiteral("do pacote novo"))
                               .toStdString());
        }
        switch (esperado) {
        case TEsperado::Antes:
            EXPECT_FALSE(travou);
            EXPECT_TRUE(PacoteComoAntes());
            break;
        case TEsperado::Depois:
            EXPECT_EQ(travou, ano.travas.movimento);
            EXPECT_TRUE(PacoteNovoCompleto());
            break;
        case TEsperado::PacoteSemTrava:
            EXPECT_FALSE(travou);
            EXPECT_TRUE(PacoteNovoCompleto());
            break;
        case TEsperado::Qualquer:
            // A lock only beside its complete package; otherwise the old state
            // or a complete new package whose lock the kill stopped.
            EXPECT_TRUE(antes || novo) << relato;
            if (travou) {
                EXPECT_TRUE(PacoteNovoCompleto());
            }
            break;
        }
        // The loose files: without the new package exactly the previous run's,
        // byte for byte; none of the killed run's under a final name. With
        // it, each the previous run's or the new package's own.
        const std::map<QString, QByteArray> soltos = Soltos();
        if (!novo) {
            EXPECT_EQ(soltos, Antigos()) << relato;
        } else if (const auto c = ZipLido::Conteudo(pacote())) {
            const std::map<QString, QByteArray> antigos = Antigos();
            for (const auto& [nome, bytes] : soltos) {
                const auto a = antigos.find(nome);
                const auto n = c->find(nome);
                EXPECT_TRUE((a != antigos.end() && a->second == bytes) || (n != c->end() && n->second == bytes))
                    << nome.toStdString() << " is neither the previous run's nor the package's";
            }
        }
        // What is left under the package's name cannot be taken for a package.
        const QStringList sobras = Sobras();
        for (const QString& s : sobras)
            EXPECT_FALSE(s.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) << s.toStdString();
        if (!sobras.isEmpty())
            ::testing::Test::RecordProperty("sobras", sobras.join(QLatin1Char(' ')).toStdString());

        if (ano.confereBases)
            ano.confereBases(inst, travou, false);
        BaseIntegra();
        if (ponto == QLatin1String("meio_da_preparacao")) {
            EXPECT_EQ(Tipos_Certidao(), 0);
        }

        // A new run on the same database and folder.
        if (segura)
            inst.Executa(inst.Ano(), {parada->remove});
        inst.CriaDM();
        TelaEspia t;
        bool confirmou = false;
        const TPosExecucao::TResultado r = ExecutaAM(ano, t, saida.path(), confirmou);
        ASSERT_TRUE(confirmou);
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_EQ(r.travaGravada, ano.travas.movimento);
        if (kBalancete)
            EXPECT_TRUE(r.mensagem.startsWith(ano.travas.movimento
                                                  ? QStringLiteral("Arquivos Gerados com Sucesso!")
                                                        + QString::fromLatin1(ano.tipo.juntor)
                                                        + QStringLiteral("Trava do Diário atualizada para '31/01/")
                                                        + ano.ano->ano + QStringLiteral("!'")
                                                  : QStringLiteral("Arquivos Gerados com Sucesso!")))
                << r.mensagem.toStdString();
        else
            EXPECT_EQ(r.mensagem.section(QLatin1Char('\r'), 0, 0), QStringLiteral("Arquivos Gerados com Sucesso!"));
        delete DM;
        DM = nullptr;
        EXPECT_EQ(trava(), ano.travas.movimento ? kTravaDepois : kTravaAntes);
        EXPECT_EQ(travaCompras(), ano.travas.comprasAntes ? kTravaDepois : kTravaAntes);
        EXPECT_TRUE(PacoteNovoCompleto());
        if (ano.confereBases)
            ano.confereBases(inst, ano.travas.movimento, true);
        // It took away what the kill left beside the package, and the folder
        // the killed run was writing into.
        EXPECT_EQ(Sobras(), QStringList());
        EXPECT_EQ(QDir(pasta()).entryList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*")},
                                          QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        BaseIntegra();
    }
};

void Verifica(const TAno& ano, const Caso& caso)
{
    Interrupcao i(ano, caso);
    ASSERT_NO_FATAL_FAILURE(i.Prepara());
    i.Verifica();
}

std::string Nome(const ::testing::TestParamInfo<Caso>& info)
{
    return std::string(info.param.nome) + (info.param.pacoteAnterior ? "_com_pacote_anterior" : "_sem_pacote");
}

} // namespace InterrupcaoAM
