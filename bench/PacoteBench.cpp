// The monthly package of a large synthetic municipality, run the way the
// start button runs it (confirmar, then the post-run steps) on a screen
// without a window, against the bare fetch of the very queries the writers
// opened, in one run. Prints each phase, the screen updates, rows and bytes
// per file, the ratio and the peak memory. With --tipos, each generation type
// of the year (or those named) the same way, one after the other.
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TAnoBench.h"
#include "bench/municipio/TBuscaPura.h"
#include "bench/municipio/TCpu.h"
#include "bench/municipio/TInstalacaoBench.h"
#include "bench/municipio/TTelaSemJanela.h"

#include "core/TDM.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/common/ui/TControlesQt.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/os/ProcessMemory.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sched.h>
#include <sys/resource.h>

namespace PacoteBench_ {

using TFase = IMedidorFases::TFase;

// --resumos: each file's and the log's digest after the per-file figures.
bool g_resumos = false;

// --arquivos: only these files of each type ticked (all when empty), to time
// a few files without the whole package's run.
QStringList g_arquivos;

// With --janela: the same controls as widgets of a window that is shown (on
// the offscreen platform when there is no display), so that the screen
// updates cost what the window's do: a bar repaints itself when its percent
// changes, a label re-lays itself out.
struct Janela {
    QWidget janela;
    QLabel* rotulos[4];
    QComboBox* combos[5];
    QProgressBar* barras[2];
    QTreeWidget* lista;
    QListWidget* checkTXT;
    QCheckBox* checks[2];
    QLineEdit* pasta;
    QPushButton* botoes[2];
    QPlainTextEdit* memo;
    std::vector<std::unique_ptr<TControleTela>> controles;

    Janela()
    {
        auto* l = new QVBoxLayout(&janela);
        for (auto*& r : rotulos)
            l->addWidget(r = new QLabel);
        for (auto*& cb : combos)
            l->addWidget(cb = new QComboBox);
        for (auto*& b : barras)
            l->addWidget(b = new QProgressBar);
        l->addWidget(lista = new QTreeWidget);
        l->addWidget(checkTXT = new QListWidget);
        for (auto*& ch : checks)
            l->addWidget(ch = new QCheckBox);
        l->addWidget(pasta = new QLineEdit);
        for (auto*& b : botoes)
            l->addWidget(b = new QPushButton);
        l->addWidget(memo = new QPlainTextEdit);
        janela.resize(900, 700);
    }
    template <typename T, typename W>
    TControleTela* guarda(W* w)
    {
        controles.push_back(std::make_unique<T>(w));
        return controles.back().get();
    }
    TTela tela()
    {
        TTela t;
        t.lblErros = guarda<TRotuloQt>(rotulos[0]);
        t.lblAmbTeste = guarda<TRotuloQt>(rotulos[1]);
        t.lblArqAtual = guarda<TRotuloQt>(rotulos[2]);
        t.lblRegAtual = guarda<TRotuloQt>(rotulos[3]);
        t.comboXML = guarda<TComboQt>(combos[0]);
        t.comboTIPO = guarda<TComboQt>(combos[1]);
        t.comboMUN = guarda<TComboQt>(combos[2]);
        t.comboLRF = guarda<TComboQt>(combos[3]);
        t.comboMES = guarda<TComboQt>(combos[4]);
        t.progTotal = guarda<TBarraQt>(barras[0]);
        t.progParcial = guarda<TBarraQt>(barras[1]);
        t.LstArqs = guarda<TListaArquivosQt>(lista);
        t.checkTXT = guarda<TCheckListQt>(checkTXT);
        t.chkRemoverArq = guarda<TCheckBoxQt>(checks[0]);
        t.chLicitacao = guarda<TCheckBoxQt>(checks[1]);
        t.edPasta = guarda<TEditQt>(pasta);
        t.btnConfirma = guarda<TBotaoQt>(botoes[0]);
        t.btnFechar = guarda<TBotaoQt>(botoes[1]);
        t.Memo1 = guarda<TMemoQt>(memo);
        return t;
    }
};

using TBusca = TBuscaPura::TBusca;

double ms(qint64 ns) { return double(ns) / 1e6; }

// The cores the process may run on (taskset's), which decide whether the
// deflate worker's CPU is in the wall time.
unsigned NucleosDoProcesso()
{
    cpu_set_t nucleos;
    CPU_ZERO(&nucleos);
    return sched_getaffinity(0, sizeof nucleos, &nucleos) == 0 ? unsigned(CPU_COUNT(&nucleos)) : 0u;
}

// The deflate worker's CPU is in the wall time only where it shares the
// run's core: on one core. On two or more it runs beside the run's thread
// and nothing of it is to be taken out of the clock.
bool DeflateNoRelogio() { return NucleosDoProcesso() <= 1; }
qint64 SemDeflate(qint64 ns, qint64 compressao) { return DeflateNoRelogio() ? ns - compressao : ns; }

// ---- --tipos: every generation type of the year, one after the other

// "todos", or names separated by commas; false when a name is unknown.
bool LerTipos(const QString& valor, std::vector<int>& tipos)
{
    tipos.clear();
    if (valor.compare(QLatin1String("todos"), Qt::CaseInsensitive) == 0) {
        for (int t = 0; t < TAnoBench::kQuantosTipos; ++t)
            tipos.push_back(t);
        return true;
    }
    for (const QString& nome : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int tipo = TAnoBench::Tipo(nome);
        if (tipo < 0)
            return false;
        tipos.push_back(tipo);
    }
    return !tipos.empty();
}

// The peak memory of what runs next: the kernel's high-water mark reset, or
// (where it cannot be) the process's peak so far.
bool ZerarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}
// A "Vm...:" line of the process's status, in MB (0 when not there).
double StatusMB(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : f.readAll().split('\n'))
            if (linha.startsWith(campo))
                return linha.mid(int(std::strlen(campo))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
double PicoMB()
{
    if (const double hwm = StatusMB("VmHWM:"); hwm > 0)
        return hwm;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// The meter of --tipos: besides the phases, the writers' time per file, the
// time that passes inside the writers going to the file the engine has open,
// or to the labelled step inside the writers (the balances' rebuild) it
// passes in, so that the step is counted once and apart from its file.
// The time between two hooks goes to the counter in effect at the first; the
// engine's opening of a file is a hook of its own, so a file's time starts
// there.
class TMedidorPorArquivo : public TMedidorFases {
public:
    explicit TMedidorPorArquivo(const QString& arquivoAberto) : m_arquivo(arquivoAberto), m_ultimo(Ultimo()) {}
    // The base meter reads the clock; this one takes that reading, so that a
    // hook entered for every line costs one reading, not two.
    void Entrar(TFase fase, const char* rotulo = nullptr) override
    {
        TMedidorFases::Entrar(fase, rotulo);
        acumula();
        // Whether the level is inside the writers and under which step,
        // taken from the level below: no walk of the stack per hook.
        TNivel nivel = m_pilha.empty() ? TNivel{} : m_pilha.back();
        if (fase == TFase::Formatacao) {
            nivel.escritores = true;
            nivel.etapa = rotulo ? rotulo : nivel.etapa;
        }
        m_pilha.push_back(nivel);
        escolhe();
    }
    void Sair() override
    {
        TMedidorFases::Sair();
        acumula();
        if (!m_pilha.empty())
            m_pilha.pop_back();
        escolhe();
    }
    // A file's time starts at its opening: what its writer does before its
    // first query (records written from memory) is its own, not its
    // predecessor's.
    void Arquivo_Aberto(const QString& arquivo) override
    {
        TMedidorFases::Arquivo_Aberto(arquivo);
        Marcar();
        acumula();
        escolhe();
        AnotarPico(arquivo);
    }
    // Nanoseconds per file, and per labelled step under its label.
    const std::map<QString, qint64>& PorArquivo() const { return m_porArquivo; }
    // The process's peak while the file open up to now was, the high-water
    // mark reset for `proximo`'s: which file holds the memory at the peak.
    void AnotarPico(const QString& proximo)
    {
        const QString atual = m_arquivoPico.isEmpty() ? QStringLiteral("(até o 1º arquivo)") : m_arquivoPico;
        double& pico = m_picos[atual];
        pico = std::max(pico, PicoMB());
        m_arquivoPico = proximo;
        ZerarPico();
    }
    const std::map<QString, double>& Picos() const { return m_picos; }

private:
    struct TNivel {
        bool escritores = false;
        const char* etapa = nullptr;
    };
    void acumula()
    {
        const qint64 agora = Ultimo();
        if (m_contando)
            *m_contando += agora - m_ultimo;
        m_ultimo = agora;
    }
    // The counter the time up to the next hook goes to: the step's, or the
    // open file's, the last one kept, so that the hooks of one file's lines
    // find it without a search of the map; none outside the writers.
    void escolhe()
    {
        if (m_pilha.empty() || !m_pilha.back().escritores) {
            m_contando = nullptr;
            return;
        }
        const char* etapa = m_pilha.back().etapa;
        if (!m_atual || etapa != m_etapaAtual || (!etapa && m_arquivo != m_arquivoAtual)) {
            m_etapaAtual = etapa;
            m_arquivoAtual = m_arquivo;
            m_atual = &m_porArquivo[etapa ? QString::fromLatin1(etapa) : m_arquivo];
        }
        m_contando = m_atual;
    }

    const QString& m_arquivo;
    qint64 m_ultimo = 0;
    std::vector<TNivel> m_pilha;
    std::map<QString, qint64> m_porArquivo;
    std::map<QString, double> m_picos;
    QString m_arquivoPico;
    qint64* m_atual = nullptr;
    qint64* m_contando = nullptr;
    const char* m_etapaAtual = nullptr;
    QString m_arquivoAtual;
};

struct TArquivoTipo {
    QString nome;
    int consultas = 0;
    qint64 linhasBd = 0;
    qint64 nsPura = 0;
    qint64 nsPacote = 0;
    qint64 linhasCsv = 0;
    qint64 bytes = 0;
    QByteArray resumo; // SHA-1 of the file's bytes, in hexadecimal
    // Lines per record type (the line's first field).
    std::map<QByteArray, qint64> registros;
};

// A labelled step inside the writers: its own time and the bare fetch of its
// own queries, outside its file's.
struct TEtapa {
    QString nome;
    qint64 ns = 0;
    qint64 nsPura = 0;
    int consultas = 0;
};

double Razao(qint64 a, qint64 b) { return b ? double(a) / double(b) : 0.0; }

// One measured run of a type with its post-run steps, and the bare fetch of
// its queries right after it.
struct TRodada {
    qint64 nsTotal = 0;
    qint64 nsPacote = 0; // writers (each labelled step once) + zip and locks
    qint64 nsEtapas = 0; // the labelled steps within it
    qint64 nsPosExecucao = 0; // zip and locks within it
    qint64 nsSemEtapas = 0;   // the package without the labelled steps
    qint64 nsPura = 0;        // the writers' queries outside the labelled steps (median of 3)
    qint64 nsDecodificada = 0;
    // confirmar up to the first file (preparation and pre-checks), its
    // queries and their bare fetch (median of 3).
    qint64 nsPreparacao = 0;
    qint64 nsPuraPreparacao = 0;
    int consultasPreparacao = 0;
    TCpu cpu;     // the process's during the run and its post-run steps
    TCpu cpuPura; // during one bare fetch (the three of the median, a third)
    std::map<QString, TBusca> pura; // per file and per labelled step
    TBuscaPura::TPorArquivo porConsulta; // per query text, of the last round only
    std::map<QString, qint64> porArquivo;
    std::map<QString, double> picos; // MB, per file and the steps around them
    double picoMedida = 0; // MB, the bench's own work after the run (digests, bare fetch)
    std::vector<TEtapa> etapas;
    TPosExecucao::TResultado resultado;
    // SHA-1 of the round's list: each file's name and digest, then the log's.
    QByteArray resumoLista;

    // What the type's ratio compares: the package without its labelled
    // steps (writes, not a fetch) against the bare fetch of the rest.
    double razao() const { return Razao(nsSemEtapas, nsPura); }
    // The same with the deflate worker's CPU taken out of the package where
    // it shares the run's core: what the ratio would be were the worker on
    // another (on two cores or more, the ratio itself).
    double razaoSemCompressao() const { return Razao(SemDeflate(nsSemEtapas, cpu.compressao), nsPura); }
    // The whole run, what the user waits for, against the same bare fetch.
    double razaoExecucao() const { return Razao(nsTotal, nsPura); }
};

// Each figure at its best over the rounds, as a shared machine only ever
// adds time: the package's and the bare fetch's, each the least disturbed.
TRodada MelhorDe(const std::vector<TRodada>& rodadas)
{
    TRodada m = rodadas.back();
    for (const TRodada& r : rodadas) {
        for (auto [campo, valor] : {std::pair{&m.nsTotal, r.nsTotal}, {&m.nsPacote, r.nsPacote},
                                    {&m.nsEtapas, r.nsEtapas}, {&m.nsPosExecucao, r.nsPosExecucao},
                                    {&m.nsSemEtapas, r.nsSemEtapas}, {&m.nsPura, r.nsPura},
                                    {&m.nsDecodificada, r.nsDecodificada}, {&m.nsPreparacao, r.nsPreparacao},
                                    {&m.nsPuraPreparacao, r.nsPuraPreparacao}})
            *campo = std::min(*campo, valor);
        for (auto& [arquivo, b] : m.pura)
            if (const auto p = r.pura.find(arquivo); p != r.pura.end())
                b.nsPura = std::min(b.nsPura, p->second.nsPura);
        for (auto& [arquivo, ns] : m.porArquivo)
            if (const auto p = r.porArquivo.find(arquivo); p != r.porArquivo.end())
                ns = std::min(ns, p->second);
        for (TEtapa& e : m.etapas)
            for (const TEtapa& outra : r.etapas)
                if (outra.nome == e.nome) {
                    e.ns = std::min(e.ns, outra.ns);
                    e.nsPura = std::min(e.nsPura, outra.nsPura);
                }
    }
    return m;
}

struct TResultadoTipo {
    int tipo = 0;
    QString parada; // why the run stopped; empty when it went to the end
    qint64 nsFrio = 0;
    std::vector<TRodada> rodadas;
    TRodada melhor; // each figure at its best over the rounds
    std::vector<TArquivoTipo> arquivos;
    int linhasLog = 0;
    int erros = 0;
    QByteArray resumoLog; // SHA-1 of the log's rows without their date and time
    std::map<QString, std::map<QString, int>> logPorArquivo;
    double inicioMB = 0;
    double picoMB = 0;
    bool picoProprio = false;
    std::map<QString, double> picos; // the highest of the rounds, per file
    // The run's peak, what the user's process reaches (its files, the cold
    // run, before and after them), and the bench's own work's apart.
    double picoExecucao = 0;
    double picoMedida = 0;


    const TRodada& rodada() const { return melhor; }
    double mediana() const
    {
        std::vector<double> v;
        for (const TRodada& r : rodadas)
            v.push_back(r.razao());
        return TBuscaPura::MedianaDe(std::move(v));
    }
    double medianaSemCompressao() const
    {
        std::vector<double> v;
        for (const TRodada& r : rodadas)
            v.push_back(r.razaoSemCompressao());
        return TBuscaPura::MedianaDe(std::move(v));
    }
    double medianaCompressaoMs() const
    {
        std::vector<double> v;
        for (const TRodada& r : rodadas)
            v.push_back(ms(r.cpu.compressao));
        return TBuscaPura::MedianaDe(std::move(v));
    }
    std::pair<double, double> faixa() const
    {
        double menor = rodadas.front().razao(), maior = menor;
        for (const TRodada& r : rodadas) {
            menor = std::min(menor, r.razao());
            maior = std::max(maior, r.razao());
        }
        return {menor, maior};
    }
};

QString UltimaMensagem(const ScriptedDialogService& dialogos, size_t antes)
{
    const std::vector<ScriptedDialogService::Call> chamadas = dialogos.Calls();
    return chamadas.size() > antes ? chamadas.back().text : QStringLiteral("(sem mensagem)");
}

bool EhEtapa(const QString& nome, const std::vector<TMedidorFases::TConsulta>& consultas)
{
    return std::any_of(consultas.begin(), consultas.end(),
                       [&](const TMedidorFases::TConsulta& c) { return c.rotulo && nome == QLatin1String(c.rotulo); });
}

// The log's rows without their date and time, in one SHA-1.
QByteArray ResumoLog(TModuloGerador& dm)
{
    QCryptographicHash log(QCryptographicHash::Sha1);
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next()) {
        for (const char* campo : {"STATUS", "ARQUIVO", "TIPOARQUIVO", "REGISTRO", "DESCRICAO", "RESOLVER"})
            log.addData((dm.CdsLog.FieldByName(QLatin1StringView(campo)).AsString() + QChar(u'\x1f')).toUtf8());
        log.addData("\n");
    }
    return log.result().toHex();
}

// What a round wrote, as one SHA-1: every court file of the type's folder by
// name with its own digest, then the log's. Two rounds of one month must
// give the same one.
QByteArray ResumoLista(TModuloGerador& dm)
{
    QCryptographicHash lista(QCryptographicHash::Sha1);
    const QDir pasta(dm.PathCSV);
    for (const QString& nome : pasta.entryList({QStringLiteral("*.CSV")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        lista.addData(nome.toUtf8() + ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex() + '\n');
    }
    lista.addData("log " + ResumoLog(dm) + '\n');
    return lista.result().toHex();
}

// The measured run: confirmar and the post-run steps with the meter set,
// then the bare fetch of exactly the queries the writers opened.
TRodada Medir(TModuloGerador& dm, int tipo, const std::function<bool()>& executar, bool porConsulta, bool& ok)
{
    TRodada r;
    TMedidorPorArquivo medidor(dm.NomeARQ);
    // What the ratio compares needs no figure of the phases entered for every
    // line and record (the writes and the screen): their hooks would add two
    // clock readings a line to the package the user never pays.
    medidor.Medir_Somente({TFase::Preparacao, TFase::Formatacao, TFase::Busca, TFase::Pacote});
    dm.medidor = &medidor;
    QElapsedTimer relogio;
    relogio.start();
    const TCpu cpu = TCpu::Agora();
    ok = executar();
    if (!ok) {
        dm.medidor = nullptr;
        return r;
    }
    TPosExecucao pos(dm, tipo, QString::number(MunicipioSintetico::kEntidade));
    r.resultado = pos.Executar();
    r.nsTotal = relogio.nsecsElapsed();
    medidor.AnotarPico(QStringLiteral("(depois da execução)"));
    r.cpu = TCpu::Agora() - cpu;
    dm.medidor = nullptr;
    r.resumoLista = ResumoLista(dm);

    // A labelled step enters the writers' phase inside the writers' own
    // entry: its inclusive time is already in theirs.
    r.nsPosExecucao = medidor.Total(TFase::Pacote).nsInclusivo;
    r.nsPacote = medidor.Total(TFase::Formatacao).nsInclusivo + r.nsPosExecucao;
    for (const auto& [rotulo, total] : medidor.Rotulos(TFase::Formatacao)) {
        r.nsPacote -= total.nsInclusivo;
        r.nsEtapas += total.nsInclusivo;
        r.etapas.push_back({QString::fromLatin1(rotulo), total.nsInclusivo, 0, 0});
    }
    r.nsSemEtapas = r.nsPacote - r.nsEtapas;
    r.porArquivo = medidor.PorArquivo();
    r.picos = medidor.Picos();
    r.nsPreparacao = medidor.Total(TFase::Preparacao).nsInclusivo
                     - (medidor.Total(TFase::Formatacao).nsInclusivo - r.nsEtapas);

    const std::vector<TMedidorFases::TConsulta> consultas = TBuscaPura::PorEtapa(medidor.Consultas());
    const TCpu cpuPura = TCpu::Agora();
    constexpr int kVezes = 3;
    r.pura = TBuscaPura::Mediana(DM->Conexao, consultas, TFase::Formatacao, kVezes);
    r.cpuPura = TCpu::Agora() - cpuPura;
    r.cpuPura = {r.cpuPura.processo / kVezes, r.cpuPura.linha / kVezes};
    for (const auto& [arquivo, b] : r.pura) {
        const auto etapa = std::find_if(r.etapas.begin(), r.etapas.end(), [&](const TEtapa& e) { return e.nome == arquivo; });
        if (etapa != r.etapas.end()) {
            etapa->nsPura += b.nsPura;
            etapa->consultas += b.consultas;
        } else {
            r.nsPura += b.nsPura;
        }
    }
    for (const auto& [arquivo, b] : TBuscaPura::Buscar(DM->Conexao, consultas, TFase::Formatacao, true))
        if (!EhEtapa(arquivo, consultas))
            r.nsDecodificada += b.nsDecodificada;
    for (const auto& [arquivo, b] : TBuscaPura::Mediana(DM->Conexao, consultas, TFase::Preparacao, kVezes)) {
        r.nsPuraPreparacao += b.nsPura;
        r.consultasPreparacao += b.consultas;
    }
    if (porConsulta)
        r.porConsulta = TBuscaPura::PorConsulta(DM->Conexao, consultas, TFase::Formatacao, kVezes);
    r.picoMedida = PicoMB();
    ZerarPico();
    return r;
}

// The window's fields: submission 1, the basic registration's latest
// sequence, the notices' link, no box ticked.
void Campos(TModuloGerador& dm, int tipo)
{
    dm.tipoDCASP = QStringLiteral("ISOLADO");
    dm.nroSeqRemessaCadBas = tipo == TdmGERA2026::tBASICO ? dm.getSequencia_Cad_Basico() : QStringLiteral("1");
    dm.linkEdital = QStringLiteral("https://saojoao.mg.gov.br/licitacoes");
    dm.ApenasObras = false;
    dm.tamanhoEmp = 0;
    dm.tamanhoLiq = 0;
    dm.AtualizarSaldosAntes = false;
}

// One type the way the window runs it: its files ticked, the fields as the
// window proposes them, a cold run, then `rodadas` measured runs, each with
// its post-run steps and the bare fetch of its queries.
TResultadoTipo ExecutarTipo(const TInstalacaoBench& inst, ScriptedDialogService& dialogos, const TAnoBench& ano,
                            int tipo, int mes, bool janela, int rodadas)
{
    TResultadoTipo r;
    r.tipo = tipo;
    r.picoProprio = ZerarPico();
    r.inicioMB = StatusMB("VmRSS:");
    TTelaSemJanela semJanela;
    std::unique_ptr<Janela> comJanela;
    const std::unique_ptr<TModuloGerador> modulo = ano.criar();
    TModuloGerador& dm = *modulo;
    QStringList itens = ano.perfil().tipos[size_t(tipo)].itens;
    if (!g_arquivos.isEmpty())
        itens.removeIf([](const QString& item) {
            // An item is its number, the file's name and its title.
            const QStringList partes = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            return partes.size() < 2 || !g_arquivos.contains(partes[1]);
        });
    if (janela) {
        comJanela = std::make_unique<Janela>();
        dm.tela = comJanela->tela();
        comJanela->pasta->setText(inst.PastaSaida());
        for (const QString& item : itens) {
            auto* it = new QListWidgetItem(item, comJanela->checkTXT);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Checked);
        }
        comJanela->janela.show();
        QCoreApplication::processEvents();
    } else {
        dm.tela = semJanela.tela();
        semJanela.edPasta.valor = inst.PastaSaida();
        semJanela.checkTXT.itens = itens;
    }
    dm.iniciaForm();
    TInstalacaoBench::PrepararGeracao(dm, ano.perfil(), tipo, mes);
    Campos(dm, tipo);
    const auto executar = [&] { return ano.confirmar(dm); };

    QElapsedTimer relogio;
    relogio.start();
    size_t antes = dialogos.Calls().size();
    if (!executar()) {
        r.parada = UltimaMensagem(dialogos, antes);
        r.picoMB = PicoMB();
        return r;
    }
    r.nsFrio = relogio.nsecsElapsed();
    // The cold run's peak apart: the measured rounds' are per file.
    r.picos[QStringLiteral("(1ª execução, a frio)")] = PicoMB();
    ZerarPico();
    for (int i = 0; i < rodadas; ++i) {
        antes = dialogos.Calls().size();
        bool ok = false;
        TRodada rodada = Medir(dm, tipo, executar, i + 1 == rodadas, ok);
        if (!ok) {
            r.parada = UltimaMensagem(dialogos, antes);
            r.picoMB = PicoMB();
            return r;
        }
        r.rodadas.push_back(std::move(rodada));
    }

    r.melhor = MelhorDe(r.rodadas);
    const TRodada& melhor = r.melhor;
    // The files the writers wrote, and those the run measured: the post-run
    // steps take the loose files away once they are in the package.
    const QDir pasta(dm.PathCSV);
    std::map<QString, QString> nomes;
    for (const QString& nome : pasta.entryList({QStringLiteral("*.CSV")}, QDir::Files, QDir::Name))
        nomes[QFileInfo(nome).completeBaseName()] = nome;
    for (const auto& [arquivo, ns] : melhor.porArquivo)
        if (std::none_of(melhor.etapas.begin(), melhor.etapas.end(), [&](const TEtapa& e) { return e.nome == arquivo; }))
            nomes.try_emplace(arquivo, arquivo + QStringLiteral(".CSV"));
    for (const auto& [arquivo, nome] : nomes) {
        TArquivoTipo a;
        a.nome = arquivo;
        QFile f(pasta.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray tudo = f.readAll();
            a.linhasCsv = tudo.count('\n');
            a.bytes = tudo.size();
            a.resumo = QCryptographicHash::hash(tudo, QCryptographicHash::Sha1).toHex();
            for (const QByteArray& linha : tudo.split('\n'))
                if (!linha.isEmpty())
                    ++a.registros[linha.left(linha.indexOf(';'))];
        }
        if (const auto p = melhor.pura.find(a.nome); p != melhor.pura.end()) {
            a.consultas = p->second.consultas;
            a.linhasBd = p->second.linhas;
            a.nsPura = p->second.nsPura;
        }
        if (const auto p = melhor.porArquivo.find(a.nome); p != melhor.porArquivo.end())
            a.nsPacote = p->second;
        r.arquivos.push_back(a);
    }
    r.linhasLog = dm.Total_Linhas();
    r.erros = dm.ErrosGeral;
    r.resumoLog = ResumoLog(dm);
    // The meter resets the high-water mark at each file: the type's peak is
    // the highest of its files' and what came after the last.
    for (const TRodada& d : r.rodadas)
        for (const auto& [arquivo, pico] : d.picos) {
            double& p = r.picos[arquivo];
            p = std::max(p, pico);
        }
    for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
        ++r.logPorArquivo[dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString()]
                         [dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().left(60)];
    for (const TRodada& d : r.rodadas)
        r.picoMedida = std::max(r.picoMedida, d.picoMedida);
    r.picoMedida = std::max(r.picoMedida, PicoMB());
    for (const auto& [arquivo, pico] : r.picos)
        r.picoExecucao = std::max(r.picoExecucao, pico);
    r.picoMB = std::max(r.picoExecucao, r.picoMedida);
    return r;
}

QString UmaLinha(QString texto)
{
    return texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The queries the bare fetch spends most in, each under a digest of its text
// (the same query in two runs has the same one) and its text's start.
void ImprimirConsultas(const TBuscaPura::TPorArquivo& porConsulta)
{
    constexpr size_t kMostradas = 25;
    std::vector<std::pair<QString, TBusca>> ordem(porConsulta.begin(), porConsulta.end());
    std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.second.nsPura > b.second.nsPura; });
    std::printf("consultas de maior busca pura (mediana de 3; %zu textos):\n", ordem.size());
    std::printf("  %-8s %-10s %7s %10s %10s  %s\n", "resumo", "arquivo", "vezes", "linhas bd", "busca ms", "início do texto");
    for (size_t i = 0; i < ordem.size() && i < kMostradas; ++i) {
        const QString& chave = ordem[i].first;
        const qsizetype tab = chave.indexOf(QLatin1Char('\t'));
        const QString sql = chave.mid(tab + 1).simplified();
        const QByteArray resumo = QCryptographicHash::hash(sql.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        const TBusca& b = ordem[i].second;
        std::printf("  %-8s %-10s %7d %10lld %10.1f  %s\n", resumo.constData(), qPrintable(chave.left(tab)), b.consultas,
                    qlonglong(b.linhas), ms(b.nsPura), qPrintable(sql.left(110)));
    }
}

void ImprimirTipo(const TResultadoTipo& r, const TPerfilAno& perfil)
{
    std::printf("\n==== %s – %s\n", TAnoBench::kTipos[r.tipo], qPrintable(perfil.tipos[size_t(r.tipo)].nome));
    if (!r.parada.isEmpty()) {
        std::printf("a execução parou: %s\n", qPrintable(UmaLinha(r.parada)));
        std::printf("pico de memória: %.1f MB\n", r.picoMB);
        return;
    }
    const TRodada& m = r.rodada();
    std::printf("%s; mensagem: %s\n", m.resultado.pacoteCriado ? "zip criado" : "sem zip",
                qPrintable(UmaLinha(m.resultado.mensagem)));
    std::printf("confirmar na 1ª execução, a frio:             %10.1f ms\n", ms(r.nsFrio));
    std::printf("rodadas medidas: %zu; de cada número, o melhor delas:\n", r.rodadas.size());
    std::printf("confirmar + pós-execução (relógio):           %10.1f ms (%.2f da busca pura)\n", ms(m.nsTotal),
                m.razaoExecucao());
    std::printf("  dele, preparação e verificações (até o 1º arquivo): %.1f ms (%d consultas, busca pura %.1f ms)\n",
                ms(m.nsPreparacao), m.consultasPreparacao, ms(m.nsPuraPreparacao));
    std::printf("pacote (escritores + zip e travas):           %10.1f ms\n", ms(m.nsPacote));
    for (const TEtapa& e : m.etapas)
        std::printf("  dentro dele, %-28s %10.1f ms (busca pura das suas %d consultas %.1f ms)\n", qPrintable(e.nome),
                    ms(e.ns), e.consultas, ms(e.nsPura));
    if (!m.etapas.empty())
        std::printf("pacote sem essas etapas:                      %10.1f ms\n", ms(m.nsSemEtapas));
    std::printf("  dele, zip e travas:                         %10.1f ms\n", ms(m.nsPosExecucao));
    std::printf("busca pura das mesmas consultas (mediana de 3): %8.1f ms\n", ms(m.nsPura));
    std::printf("busca com decodificação dos valores:          %10.1f ms\n", ms(m.nsDecodificada));
    const auto [menor, maior] = r.faixa();
    std::printf("razão pacote / busca pura:                    %10.2f (rodadas de %.2f a %.2f)\n", m.razao(), menor,
                maior);
    std::printf("razão mediana das rodadas:                    %10.2f\n", r.mediana());
    // On one core the worker's deflate falls into the wall time (and into
    // the file being written when the writer waits for it); on two or more
    // it runs beside the run's thread and the two ratios meet.
    std::printf("cpu do deflate, mediana das rodadas:          %10.1f ms (%u núcleos para o processo)\n",
                r.medianaCompressaoMs(), NucleosDoProcesso());
    if (DeflateNoRelogio())
        std::printf("razão mediana sem o cpu do deflate:           %10.2f\n", r.medianaSemCompressao());
    else
        std::printf("razão mediana sem o cpu do deflate:           %10.2f (o deflate correu em outro núcleo: "
                    "nada dele no relógio)\n", r.medianaSemCompressao());
    // Each round on its own, with the CPU the process spent (the engine's
    // included), which other processes on the machine do not add to.
    // The run's thread (the engine reads in it) apart from the process's
    // other threads (the engine's own among them).
    std::printf("%-7s %12s %12s %7s %14s %14s %12s %9s %14s %14s  %s\n", "rodada", "pacote ms", "busca ms", "razão",
                "cpu execução ms", "dela, linha ms", "deflate ms", "sem ele", "cpu busca ms", "dela, linha ms",
                "resumo da lista");
    bool mesmaLista = true;
    for (size_t i = 0; i < r.rodadas.size(); ++i) {
        const TRodada& d = r.rodadas[i];
        std::printf("%-7zu %12.1f %12.1f %7.2f %14.1f %14.1f %12.1f %9.2f %14.1f %14.1f  %s\n", i + 1, ms(d.nsSemEtapas),
                    ms(d.nsPura), d.razao(), ms(d.cpu.processo), ms(d.cpu.linha), ms(d.cpu.compressao),
                    d.razaoSemCompressao(), ms(d.cpuPura.processo), ms(d.cpuPura.linha), d.resumoLista.constData());
        mesmaLista = mesmaLista && d.resumoLista == r.rodadas.front().resumoLista;
    }
    std::printf("lista de arquivos e log: %s nas %zu rodadas\n", mesmaLista ? "a mesma" : "DIFERENTE", r.rodadas.size());
    std::printf("%-10s %9s %10s %10s %10s %7s %12s %9s\n", "arquivo", "consultas", "linhas bd", "busca ms", "pacote ms",
                "razão", "linhas csv", "bytes");
    for (const TArquivoTipo& a : r.arquivos)
        std::printf("%-10s %9d %10lld %10.1f %10.1f %7.2f %12lld %9lld\n", qPrintable(a.nome), a.consultas,
                    qlonglong(a.linhasBd), ms(a.nsPura), ms(a.nsPacote), Razao(a.nsPacote, a.nsPura),
                    qlonglong(a.linhasCsv), qlonglong(a.bytes));
    if (g_resumos) {
        // What the run wrote, to compare two builds' output on the same month.
        std::printf("resumos SHA-1 do que a última rodada gravou:\n");
        for (const TArquivoTipo& a : r.arquivos)
            std::printf("  %-10s %s\n", qPrintable(a.nome), a.resumo.isEmpty() ? "(sem arquivo)" : a.resumo.constData());
        std::printf("  %-10s %s\n", "log", r.resumoLog.constData());
        std::printf("linhas por registro:\n");
        for (const TArquivoTipo& a : r.arquivos) {
            std::printf("  %-10s", qPrintable(a.nome));
            for (const auto& [registro, linhas] : a.registros)
                std::printf(" %s:%lld", registro.constData(), qlonglong(linhas));
            std::printf("\n");
        }
    }
    ImprimirConsultas(m.porConsulta);
    std::printf("linhas do log de erros: %d (erros %d)\n", r.linhasLog, r.erros);
    // Per file, its rows and its three most frequent kinds.
    for (const auto& [arquivo, tipos] : r.logPorArquivo) {
        std::vector<std::pair<int, QString>> ordem;
        int total = 0;
        for (const auto& [tipo, n] : tipos) {
            ordem.emplace_back(-n, tipo);
            total += n;
        }
        std::sort(ordem.begin(), ordem.end());
        std::printf("  %5d  %s\n", total, qPrintable(arquivo));
        for (size_t i = 0; i < ordem.size() && i < 3; ++i)
            std::printf("         %5d  %s\n", -ordem[i].first, qPrintable(ordem[i].second));
        if (ordem.size() > 3)
            std::printf("         (mais %zu tipos)\n", ordem.size() - 3);
    }
    // Where the memory is held at the peak: the files of the highest peaks.
    std::vector<std::pair<double, QString>> picos;
    for (const auto& [arquivo, pico] : r.picos)
        picos.emplace_back(-pico, arquivo);
    std::sort(picos.begin(), picos.end());
    std::printf("picos de memória por arquivo (o maior das rodadas medidas):");
    for (size_t i = 0; i < picos.size() && i < 8; ++i)
        std::printf(" %s %.1f MB%s", qPrintable(picos[i].second), -picos[i].first, i + 1 < picos.size() && i < 7 ? ";" : "");
    std::printf("\n");
    std::printf("pico de memória da execução (a frio e as rodadas, o que o processo do usuário alcança): %.1f MB; "
                "das medidas do bench depois de cada rodada (resumos, busca pura): %.1f MB\n",
                r.picoExecucao, r.picoMedida);
    if (r.picoProprio)
        std::printf("pico de memória do tipo: %.1f MB (%.1f MB ao começar)\n", r.picoMB, r.inicioMB);
    else
        std::printf("pico de memória do processo até aqui: %.1f MB\n", r.picoMB);
}

void ImprimirResumo(const std::vector<TResultadoTipo>& resultados)
{
    std::printf("\n%-10s %10s %10s %10s %10s %10s %7s %7s %13s %10s %9s %8s %11s %10s %6s %9s %8s %9s %6s\n", "tipo",
                "frio ms", "execução ms", "preparo ms", "pacote ms", "busca ms", "razão", "mediana", "faixa",
                "deflate ms", "sem ele", "arquivos", "linhas csv", "bytes", "log", "início MB", "pico MB", "medida MB", "lista");
    for (const TResultadoTipo& r : resultados) {
        if (!r.parada.isEmpty()) {
            std::printf("%-10s parou: %s\n", TAnoBench::kTipos[r.tipo], qPrintable(UmaLinha(r.parada).left(90)));
            continue;
        }
        qint64 linhas = 0, bytes = 0;
        for (const TArquivoTipo& a : r.arquivos) {
            linhas += a.linhasCsv;
            bytes += a.bytes;
        }
        const TRodada& m = r.rodada();
        const auto [menor, maior] = r.faixa();
        // The same list of digests in every round, or not.
        const bool mesma = std::all_of(r.rodadas.begin(), r.rodadas.end(), [&](const TRodada& d) {
            return d.resumoLista == r.rodadas.front().resumoLista;
        });
        std::printf("%-10s %10.1f %10.1f %10.1f %10.1f %10.1f %7.2f %7.2f %6.2f a %4.2f %10.1f %9.2f %8zu %11lld %10lld "
                    "%6d %9.1f %8.1f %9.1f %6s\n",
                    TAnoBench::kTipos[r.tipo], ms(r.nsFrio), ms(m.nsTotal), ms(m.nsPreparacao), ms(m.nsSemEtapas),
                    ms(m.nsPura), m.razao(), r.mediana(),
                    menor, maior, r.medianaCompressaoMs(), r.medianaSemCompressao(), r.arquivos.size(), qlonglong(linhas), qlonglong(bytes), r.linhasLog, r.inicioMB,
                    r.picoExecucao, r.picoMedida, mesma ? "igual" : "muda");
        // A labelled step on a line of its own, outside its type's figures.
        for (const TEtapa& e : m.etapas)
            std::printf("  %-28s %10.1f %10.1f\n", qPrintable(e.nome), ms(e.ns), ms(e.nsPura));
    }
}

// The chart of accounts installed (the trial balance and the statements
// read it), then each type in turn on the same installation.
int ExecutarTipos(const TInstalacaoBench::TOpcoes& opcoes, const std::vector<int>& tipos, bool janela, int rodadas)
{
    const TInstalacaoBench inst(opcoes, true);
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    Instala_PCASP();
    DM = new TDM();
    TInstalacaoBench::AtualizarEstatisticas(DM->Conexao);
    std::vector<TResultadoTipo> resultados;
    const TAnoBench& ano = TAnoBench::De(opcoes.municipio.ano);
    for (const int tipo : tipos) {
        if (tipo >= ano.quantosTipos) {
            std::printf("\n==== %s: o exercício %d não tem esse tipo\n", TAnoBench::kTipos[tipo], opcoes.municipio.ano);
            continue;
        }
        resultados.push_back(ExecutarTipo(inst, dialogos, ano, tipo, opcoes.municipio.mes, janela, rodadas));
        ImprimirTipo(resultados.back(), ano.perfil());
        std::fflush(stdout);
    }
    ImprimirResumo(resultados);
    delete DM;
    DM = nullptr;
    return 0;
}

int uso()
{
    std::fprintf(stderr, "uso: pacote_bench [--semente N] [--mes MM] [--escala N] [--com-erros] [--ano-inteiro] [--refazer] "
                         "[--cache PASTA] [--janela] "
                         "[--tipos todos|IP,AIP,AM,BALANCETE,DCASP,EDITAL,OBRA,BASICO [--rodadas N] [--ano 2018|2019|2020|2021|2022|2023|2024|2025|2026] [--resumos] [--arquivos A,B]]\n");
    return 2;
}

} // namespace PacoteBench_

int main(int argc, char** argv)
{
    using namespace PacoteBench_;
    // As the program's start sets it.
    SetProcessMemory();
    bool janela = false;
    for (int i = 1; i < argc; ++i)
        janela = janela || std::strcmp(argv[i], "--janela") == 0;
    // The program always has its application of widgets: December's bank
    // statements are printed as reports, which read its fonts.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    const QStringList args = app.arguments();
    std::vector<int> tipos;
    int rodadas = 0;
    for (int i = 1; i < args.size(); ++i) {
        bool valido = true;
        if (args[i] == QLatin1String("--janela"))
            continue;
        if (args[i] == QLatin1String("--resumos")) {
            g_resumos = true;
            continue;
        }
        if (args[i] == QLatin1String("--arquivos")) {
            if (i + 1 >= args.size())
                return uso();
            g_arquivos = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
            continue;
        }
        if (args[i] == QLatin1String("--tipos")) {
            if (i + 1 >= args.size() || !LerTipos(args[++i], tipos))
                return uso();
            continue;
        }
        if (args[i] == QLatin1String("--rodadas")) {
            if (i + 1 >= args.size() || (rodadas = args[++i].toInt()) < 1)
                return uso();
            continue;
        }
        if (!opcoes.Ler(args, i, valido) || !valido)
            return uso();
    }
    // The single package of the first mode is the 2026 one.
    if ((rodadas > 0 || opcoes.municipio.ano != 2026) && tipos.empty())
        return uso();
    if (!tipos.empty()) {
        try {
            return ExecutarTipos(opcoes, tipos, janela, rodadas > 0 ? rodadas : 3);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }

    try {
        const TInstalacaoBench inst(opcoes, false);

        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        DM = new TDM();
        TInstalacaoBench::AtualizarEstatisticas(DM->Conexao);

        // The window: shown, the entity typed, every file of the monthly package ticked.
        TTelaSemJanela semJanela;
        std::unique_ptr<Janela> comJanela;
        TdmGERA2026 dm;
        TMedidorFases medidor;
        if (janela) {
            comJanela = std::make_unique<Janela>();
            dm.tela = comJanela->tela();
            comJanela->pasta->setText(inst.PastaSaida());
            for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens) {
                auto* it = new QListWidgetItem(item, comJanela->checkTXT);
                it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                it->setCheckState(Qt::Checked);
            }
            comJanela->janela.show();
            QCoreApplication::processEvents();
        } else {
            dm.tela = semJanela.tela();
            semJanela.edPasta.valor = inst.PastaSaida();
            semJanela.checkTXT.itens = Perfil2026().tipos[TdmGERA2026::tAM].itens;
        }
        dm.iniciaForm();
        TInstalacaoBench::PrepararGeracao(dm, Perfil2026(), TdmGERA2026::tAM, opcoes.municipio.mes);
        Campos(dm, TdmGERA2026::tAM);

        // A first run, untimed in its phases, brings the database's pages into
        // the engine's cache: the measured run and the bare fetch after it then
        // read in the same state. Its time is what the user's first run costs.
        QElapsedTimer relogio;
        relogio.start();
        if (!dm.confirmar(MunicipioSintetico::kEntidade, false, 0, QString(), QStringLiteral("PRODUCAO"))) {
            std::fprintf(stderr, "a execução parou: %s\n",
                         dialogos.Calls().empty() ? "" : qPrintable(dialogos.Calls().back().text));
            return 1;
        }
        const qint64 nsFrio = relogio.nsecsElapsed();
        dm.medidor = &medidor;
        relogio.restart();
        const TCpu cpu = TCpu::Agora();
        const bool ok = dm.confirmar(MunicipioSintetico::kEntidade, false, 0, QString(), QStringLiteral("PRODUCAO"));
        const qint64 nsConfirmar = relogio.nsecsElapsed();
        if (!ok) {
            std::fprintf(stderr, "a execução parou: %s\n",
                         dialogos.Calls().empty() ? "" : qPrintable(dialogos.Calls().back().text));
            return 1;
        }
        TPosExecucao pos(dm, TdmGERA2026::tAM, QString::number(MunicipioSintetico::kEntidade));
        const TPosExecucao::TResultado resultado = pos.Executar();
        const qint64 nsTotal = relogio.nsecsElapsed();
        const TCpu cpuExecucao = TCpu::Agora() - cpu;
        dm.medidor = nullptr;

        // The bare fetch three times, the middle one kept: on a shared machine
        // one fetch alone can be off by a tenth.
        const auto pura = TBuscaPura::Mediana(DM->Conexao, medidor.Consultas(), TFase::Formatacao);
        const auto decodificada = TBuscaPura::Buscar(DM->Conexao, medidor.Consultas(), TFase::Formatacao, true);
        const auto puraPreparacao = TBuscaPura::Buscar(DM->Conexao, medidor.Consultas(), TFase::Preparacao, false);

        // ---- the figures
        const qint64 nsPreparacao = medidor.Total(TFase::Preparacao).nsInclusivo - medidor.Total(TFase::Formatacao).nsInclusivo;
        const qint64 nsEscritores = medidor.Total(TFase::Formatacao).nsInclusivo;
        const qint64 nsPosExecucao = medidor.Total(TFase::Pacote).nsInclusivo;
        const qint64 nsPacote = nsEscritores + nsPosExecucao;
        qint64 nsPura = 0, nsDecodificada = 0, nsPuraPreparacao = 0;
        for (const auto& [a, b] : pura)
            nsPura += b.nsPura;
        for (const auto& [a, b] : decodificada)
            nsDecodificada += b.nsDecodificada;
        for (const auto& [a, b] : puraPreparacao)
            nsPuraPreparacao += b.nsPura;

        std::printf("\npacote %s (%s), entidade %d, %s\n", qPrintable(dm.ArqZIP),
                    resultado.pacoteCriado ? "zip criado" : "sem zip", MunicipioSintetico::kEntidade,
                    janela ? "janela de widgets" : "tela sem janela");
        std::printf("mensagem: %s\n", qPrintable(QString(resultado.mensagem).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        std::printf("\n%-34s %10s\n", "etapa (tempo próprio)", "ms");
        for (int f = 0; f < IMedidorFases::kFases; ++f) {
            const auto fase = TFase(f);
            std::printf("%-34s %10.1f\n", qPrintable(TMedidorFases::Nome(fase)), ms(medidor.Total(fase).ns));
        }
        std::printf("%-34s %10.1f\n", "confirmar + pós-execução (relógio)", ms(nsTotal));
        std::printf("%-34s %10.1f\n", "confirmar na 1ª execução, a frio", ms(nsFrio));
        std::printf("\npreparação e verificações (até o 1º arquivo): %10.1f ms\n", ms(nsPreparacao));
        std::printf("escritores:                                   %10.1f ms\n", ms(nsEscritores));
        std::printf("zip e travas:                                 %10.1f ms\n", ms(nsPosExecucao));
        std::printf("pacote (escritores + zip e travas):           %10.1f ms\n", ms(nsPacote));
        std::printf("busca pura das mesmas consultas (mediana de 3): %8.1f ms\n", ms(nsPura));
        std::printf("busca com decodificação dos valores:          %10.1f ms\n", ms(nsDecodificada));
        int consultasPreparacao = 0;
        for (const auto& [a, b] : puraPreparacao)
            consultasPreparacao += b.consultas;
        std::printf("busca pura das consultas da preparação:       %10.1f ms (%d consultas)\n", ms(nsPuraPreparacao),
                    consultasPreparacao);
        std::printf("execução inteira / busca pura:                %10.2f\n", Razao(nsTotal, nsPura));
        std::printf("pacote além da sua própria busca:             %10.1f ms\n",
                    ms(nsPacote - medidor.Total(TFase::Busca).ns));
        std::printf("razão pacote / busca pura:                    %10.2f\n", nsPura ? double(nsPacote) / double(nsPura) : 0.0);
        std::printf("razão pacote / busca decodificada:            %10.2f\n",
                    nsDecodificada ? double(nsPacote) / double(nsDecodificada) : 0.0);
        std::printf("cpu do deflate na execução:                   %10.1f ms (%u núcleos para o processo)\n",
                    ms(cpuExecucao.compressao), NucleosDoProcesso());
        std::printf("razão pacote sem o cpu do deflate / busca pura: %8.2f%s\n",
                    Razao(SemDeflate(nsPacote, cpuExecucao.compressao), nsPura),
                    DeflateNoRelogio() ? "" : " (o deflate correu em outro núcleo: nada dele no relógio)");

        std::printf("\natualizações de tela: %lld chamadas, %.1f ms (%.1f%% do pacote)\n",
                    qlonglong(medidor.Total(TFase::Tela).entradas), ms(medidor.Total(TFase::Tela).ns),
                    nsPacote ? 100.0 * double(medidor.Total(TFase::Tela).ns) / double(nsPacote) : 0.0);
        for (const auto& [rotulo, total] : medidor.Rotulos(TFase::Tela))
            std::printf("  %-22s %9lld  %9.1f ms\n", rotulo, qlonglong(total.entradas), ms(total.ns));

        std::printf("\n%-10s %9s %10s %10s %9s %12s %9s\n", "arquivo", "consultas", "linhas bd", "busca ms", "decod ms",
                    "linhas csv", "bytes");
        const QDir pasta(dm.PathCSV);
        for (const QString& nome : pasta.entryList({QStringLiteral("*.CSV")}, QDir::Files, QDir::Name)) {
            QFile f(pasta.filePath(nome));
            qint64 linhas = 0, bytes = 0;
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray tudo = f.readAll();
                linhas = tudo.count('\n');
                bytes = tudo.size();
            }
            const QString arquivo = QFileInfo(nome).completeBaseName();
            const auto p = pura.find(arquivo);
            const auto d = decodificada.find(arquivo);
            std::printf("%-10s %9d %10lld %10.1f %9.1f %12lld %9lld\n", qPrintable(arquivo),
                        p == pura.end() ? 0 : p->second.consultas, qlonglong(p == pura.end() ? 0 : p->second.linhas),
                        p == pura.end() ? 0.0 : ms(p->second.nsPura), d == decodificada.end() ? 0.0 : ms(d->second.nsDecodificada),
                        qlonglong(linhas), qlonglong(bytes));
        }
        std::printf("linhas do log de erros: %d (erros %d)\n", dm.Total_Linhas(), dm.ErrosGeral);
        std::map<QString, int> porArquivo;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            ++porArquivo[dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(": ")
                         + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().left(60)];
        for (const auto& [chave, n] : porArquivo)
            std::printf("  %5d  %s\n", n, qPrintable(chave));

        // Each consistency check once on the same data, filed under a file of
        // its own as a writer would: what the checks will cost the writers
        // that call them.
        {
            const QString mes = QStringLiteral("%1").arg(opcoes.municipio.mes, 2, 10, QLatin1Char('0'));
            const QString ini = QStringLiteral("01.") + mes + QStringLiteral(".2026");
            const QString fim = QString::number(TdmGERA2026::Ultimo_Dia_Mes(ini)) + QLatin1Char('.') + mes
                                + QStringLiteral(".2026");
            const QString entidade = QString::number(MunicipioSintetico::kEntidade);
            const std::pair<const char*, std::function<void()>> verificacoes[] = {
                {"Verificar_Boletim_Caixa",
                 [&] {
                     dm.Verificar_Boletim_Caixa(QString(ini).replace(QLatin1Char('.'), QLatin1Char('/')),
                                                QString(fim).replace(QLatin1Char('.'), QLatin1Char('/')), entidade);
                 }},
                {"Verificar_Vinculo_Grupo", [&] { dm.Verificar_Vinculo_Grupo(); }},
                {"Verificar_Decreto_Duplicado", [&] { dm.Verificar_Decreto_Duplicado(); }},
                {"Verificar_Rateio_Pagamento", [&] { dm.Verificar_Rateio_Pagamento(); }},
                {"Verificar_Funcional_Programatica", [&] { dm.Verificar_Funcional_Programatica(); }},
                {"Verificar_Codigo_Receita", [&] { dm.Verificar_Codigo_Receita(); }},
                {"Verificar_Duodecimo", [&] { dm.Verificar_Duodecimo(QString()); }},
                {"Verificar_Duodecimo BALANCETE", [&] { dm.Verificar_Duodecimo(QStringLiteral("BALANCETE")); }},
                {"Verificar_Movimento_Caixa", [&] { dm.Verificar_Movimento_Caixa(); }},
                {"Verificar_Transferencia_Fontes", [&] { dm.Verificar_Transferencia_Fontes(); }},
                {"Verificar_Data_Abertura_Conta", [&] { dm.Verificar_Data_Abertura_Conta(entidade, ini, fim); }},
                {"Verificar_Processo_Licitatorio", [&] { dm.Verificar_Processo_Licitatorio(); }},
                {"Verificar_Cota_Reservada", [&] { dm.Verificar_Cota_Reservada(); }},
                {"Verificar_Solicitacao", [&] { dm.Verificar_Solicitacao(); }},
                {"Verificar_Codigo_Produto", [&] { dm.Verificar_Codigo_Produto(); }},
                {"Verificar_Codigo_Contrato", [&] { dm.Verificar_Codigo_Contrato(); }},
                {"Verificar_Termo_Convenio", [&] { dm.Verificar_Termo_Convenio(); }},
                {"Verificar_Ano_Modalidade", [&] { dm.Verificar_Ano_Modalidade(); }},
                {"Verificar_Codigo_Requisicao", [&] { dm.Verificar_Codigo_Requisicao(); }},
            };
            dm.Iniciar_Log_Execucao();
            dm.Fechar = false;
            std::printf("\n%-34s %10s %8s\n", "verificação", "ms", "linhas");
            qint64 nsTodas = 0;
            for (const auto& [nome, verifica] : verificacoes) {
                const int antes = dm.Total_Linhas();
                QElapsedTimer t;
                t.start();
                verifica();
                const qint64 ns = t.nsecsElapsed();
                nsTodas += ns;
                std::printf("%-34s %10.1f %8d\n", nome, ms(ns), dm.Total_Linhas() - antes);
            }
            std::printf("%-34s %10.1f\n", "todas", ms(nsTodas));
        }

        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("pico de memória: %.1f MB\n", double(uso.ru_maxrss) / 1024.0);
        (void)nsConfirmar;
        delete DM;
        DM = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
