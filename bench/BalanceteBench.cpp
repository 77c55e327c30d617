// The trial-balance package ("BALANCETE CONTÁBIL") of a large synthetic
// municipality whose court journal covers the whole year, run in the layout
// year of --ano the way the start button runs it (confirmar, then the
// post-run steps) on a screen without a window, with "Atualizar Saldos" from
// January for each chosen month, then the last one alone without it, --rodadas
// times. Prints per run the package time with the rebuild of the balances and
// without it, the time per month rebuilt, the bare fetch of the writer's
// queries (its baseline; the rebuild's own apart) and the ratios, the
// process's CPU, the rows of the file and of the balances, the phases and the
// peak memory; then each figure at its best over the rounds, the ratio and
// the rebuild's own time per row also as their medians.
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TAnoBench.h"
#include "bench/municipio/TBuscaPura.h"
#include "bench/municipio/TCpu.h"
#include "bench/municipio/TInstalacaoBench.h"
#include "bench/municipio/TTelaSemJanela.h"

#include "core/TDM.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TPosExecucao.h"
#include "pcasp/IPCASP.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>
#include <sys/resource.h>

namespace BalanceteBench_ {

using TFase = IMedidorFases::TFase;

// The label Atualizar_Saldos_Balancete enters the meter with.
const char* const kReconstrucao = "Atualizar_Saldos_Balancete";

double ms(qint64 ns) { return double(ns) / 1e6; }

double picoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// The meter with the CPU of the run's thread inside the rebuild, which the
// machine's other processes do not add to (the engine reads in that thread).
class TMedidorCpu : public TMedidorFases {
public:
    void Entrar(TFase fase, const char* rotulo = nullptr) override
    {
        const bool reconstrucao = rotulo && std::strcmp(rotulo, kReconstrucao) == 0;
        if (reconstrucao && m_dentro++ == 0)
            m_inicio = TCpu::Agora().linha;
        m_pilha.push_back(reconstrucao);
        TMedidorFases::Entrar(fase, rotulo);
    }
    void Sair() override
    {
        TMedidorFases::Sair();
        if (!m_pilha.empty() && m_pilha.back() && --m_dentro == 0)
            m_cpuReconstrucao += TCpu::Agora().linha - m_inicio;
        if (!m_pilha.empty())
            m_pilha.pop_back();
    }
    qint64 CpuReconstrucao() const { return m_cpuReconstrucao; }

private:
    std::vector<bool> m_pilha;
    int m_dentro = 0;
    qint64 m_inicio = 0;
    qint64 m_cpuReconstrucao = 0;
};

qint64 contagem(const QString& sql, const std::vector<Variant>& valores = {})
{
    return DM->Conexao.ExecSQLScalar(sql, valores).toInt64();
}

struct TExecucao {
    int rodada = 0; // 0 for the cold run
    int mes = 0;
    bool desdeJaneiro = false;
    bool ok = false;
    qint64 nsTotal = 0;
    qint64 nsPacote = 0; // the writers, the rebuild within them, and the zip and locks
    qint64 nsReconstrucao = 0;
    qint64 nsCpuReconstrucao = 0; // the run's thread inside the rebuild
    qint64 nsCpuBuscaSaldos = 0;  // the same thread in one bare fetch of the rebuild's queries
    qint64 nsBusca = 0;       // the bare fetch of the writer's queries, the rebuild's included (median of 3)
    qint64 nsBuscaSaldos = 0; // of those, the rebuild's
    TCpu cpu;
    qint64 linhasCsv = 0;
    qint64 linhasSaldos = 0;
    int linhasLog = 0;
    int erros = 0;
    bool pacote = false;
    bool trava = false;
    double memoria = 0;
    qint64 nsFase[IMedidorFases::kFases] = {};
    QString mensagem;
    // With --consultas: the rebuild's bare fetch per query text, month by month.
    std::vector<TBuscaPura::TPorArquivo> consultasPorMes;

    int mesesReconstruidos() const { return desdeJaneiro ? mes : 1; }
    // Per stored row of the months rebuilt, in microseconds: the rebuild's
    // own time (its clock without the bare fetch of its queries) and its
    // thread's own CPU (without that of one bare fetch of its queries).
    double usProprioPorLinha() const
    {
        return linhasSaldos ? double(nsReconstrucao - nsBuscaSaldos) / 1e3 / double(linhasSaldos) : 0.0;
    }
    double usCpuPorLinha() const
    {
        return linhasSaldos ? double(nsCpuReconstrucao - nsCpuBuscaSaldos) / 1e3 / double(linhasSaldos) : 0.0;
    }
    double razao() const { return double(nsPacote) / double(std::max<qint64>(nsBusca, 1)); }
    double razaoSemSaldos() const
    {
        return double(nsPacote - nsReconstrucao) / double(std::max<qint64>(nsBusca - nsBuscaSaldos, 1));
    }
};

// One run of the trial balance of `mes` as the start button runs it.
TExecucao Executar(TModuloGerador& dm, const TAnoBench& ano, ScriptedDialogService& dialogos, int mes,
                   bool desdeJaneiro, bool porMes)
{
    TExecucao r;
    r.mes = mes;
    r.desdeJaneiro = desdeJaneiro;
    TInstalacaoBench::EscolherMes(dm, mes);
    dm.AtualizarSaldosAntes = desdeJaneiro;
    dm.arquivo_com_erro = false;
    TMedidorCpu medidor;
    dm.medidor = &medidor;
    const size_t mensagens = dialogos.Calls().size();
    const TCpu cpu = TCpu::Agora();
    QElapsedTimer relogio;
    relogio.start();
    r.ok = ano.confirmar(dm);
    if (r.ok) {
        TPosExecucao pos(dm, TAnoBench::Tipo(QStringLiteral("BALANCETE")), QString::number(MunicipioSintetico::kEntidade));
        const TPosExecucao::TResultado resultado = pos.Executar();
        r.pacote = resultado.pacoteCriado;
        r.trava = resultado.travaGravada;
        r.mensagem = resultado.mensagem;
    } else if (dialogos.Calls().size() > mensagens) {
        r.mensagem = dialogos.Calls().back().text;
    }
    r.nsTotal = relogio.nsecsElapsed();
    r.cpu = TCpu::Agora() - cpu;
    r.nsCpuReconstrucao = medidor.CpuReconstrucao();
    dm.medidor = nullptr;
    // The rebuild enters the writers' phase inside the writers' own entry:
    // its inclusive time is already in theirs, and is counted once.
    r.nsPacote = medidor.Total(TFase::Formatacao).nsInclusivo + medidor.Total(TFase::Pacote).nsInclusivo;
    for (const auto& [rotulo, total] : medidor.Rotulos(TFase::Formatacao))
        if (std::strcmp(rotulo, kReconstrucao) == 0) {
            r.nsReconstrucao += total.nsInclusivo;
            r.nsPacote -= total.nsInclusivo;
        }
    for (int f = 0; f < IMedidorFases::kFases; ++f)
        r.nsFase[f] = medidor.Total(TFase(f)).ns;

    QFile csv(QDir(dm.PathCSV).filePath(QStringLiteral("BALANCETE.CSV")));
    if (csv.open(QIODevice::ReadOnly))
        r.linhasCsv = csv.readAll().count('\n');
    r.linhasSaldos = contagem(QStringLiteral("SELECT COUNT(*) FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA "
                                             "AND EXERCICIO = :ANO AND MES BETWEEN :DE AND :ATE"),
                              {Variant(qint64(MunicipioSintetico::kEntidade)), Variant(dm.AnoAtu.toLongLong()),
                               Variant(qint64(desdeJaneiro ? 1 : mes)), Variant(qint64(mes))});
    r.linhasLog = dm.Total_Linhas();
    r.erros = dm.ErrosGeral;
    r.memoria = picoMemoriaMB();
    const TBuscaPura::TPorArquivo busca =
        TBuscaPura::Mediana(DM->Conexao, TBuscaPura::PorEtapa(medidor.Consultas()), TFase::Formatacao);
    r.nsBusca = TBuscaPura::Soma(busca);
    if (const auto saldos = busca.find(QString::fromLatin1(kReconstrucao)); saldos != busca.end())
        r.nsBuscaSaldos = saldos->second.nsPura;
    {
        // The rebuild's queries once more, alone, for the CPU their bare fetch takes.
        std::vector<TMedidorFases::TConsulta> daReconstrucao;
        for (const TMedidorFases::TConsulta& c : medidor.Consultas())
            if (c.rotulo && std::strcmp(c.rotulo, kReconstrucao) == 0)
                daReconstrucao.push_back(c);
        const TCpu antes = TCpu::Agora();
        TBuscaPura::Buscar(DM->Conexao, TBuscaPura::PorEtapa(daReconstrucao), TFase::Formatacao, false);
        r.nsCpuBuscaSaldos = (TCpu::Agora() - antes).linha;
    }
    if (porMes) {
        // A month of the rebuild from its list of accounts on (the few
        // small queries before that list go to the month before).
        std::vector<std::vector<TMedidorFases::TConsulta>> meses;
        bool contas = false;
        for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
            if (!c.rotulo || std::strcmp(c.rotulo, kReconstrucao) != 0)
                continue;
            const bool lista = c.sql.contains(QLatin1String(" FROM CONPLA_TCE_MES M JOIN CONPLA_TCE T "));
            if (meses.empty() || (lista && contas))
                meses.emplace_back();
            contas = contas || lista;
            meses.back().push_back(c);
        }
        for (const auto& m : meses)
            r.consultasPorMes.push_back(TBuscaPura::PorConsulta(DM->Conexao, m, TFase::Formatacao));
    }
    return r;
}

const char* Nome(const TExecucao& e)
{
    return e.rodada == 0 ? "a frio" : e.desdeJaneiro ? "desde janeiro" : "só o mês";
}

void Cabecalho()
{
    std::printf("%-14s %3s %2s %6s %9s %9s %9s %5s %8s %9s %8s %6s %6s %9s %9s %9s %9s %8s %7s %7s %4s %4s %5s %7s\n", "execução",
                "rod", "mês", "saldos", "total ms", "pacote ms", "saldos ms", "meses", "ms/mês", "busca ms", "dela sld",
                "razão", "s/sld", "cpu ms", "cpu th ms", "cpu sld", "dela bsc", "csv", "saldos", "log", "err", "zip", "trava", "memória");
}

void Imprimir(const TExecucao& e)
{
    const int meses = e.mesesReconstruidos();
    std::printf("%-14s %3d %02d %6s %9.1f %9.1f %9.1f %5d %8.1f %9.1f %8.1f %6.2f %6.2f %9.1f %9.1f %9.1f %9.1f %8lld %7lld %7d "
                "%4d %4s %5s %7.1f\n",
                Nome(e), e.rodada, e.mes, e.desdeJaneiro ? "jan" : "-", ms(e.nsTotal), ms(e.nsPacote),
                ms(e.nsReconstrucao), meses, ms(e.nsReconstrucao) / meses, ms(e.nsBusca), ms(e.nsBuscaSaldos),
                e.razao(), e.razaoSemSaldos(), ms(e.cpu.processo), ms(e.cpu.linha), ms(e.nsCpuReconstrucao), ms(e.nsCpuBuscaSaldos), qlonglong(e.linhasCsv),
                qlonglong(e.linhasSaldos), e.linhasLog, e.erros, e.pacote ? "sim" : "não", e.trava ? "sim" : "não",
                e.memoria);
}

// Per month and mode, over the measured rounds: the package and the bare
// fetch each at its best (a shared machine only ever adds time), their
// ratio, and the spread of the rounds' ratios.
void ImprimirMelhores(const std::vector<TExecucao>& execucoes)
{
    std::map<std::pair<bool, int>, std::vector<const TExecucao*>> grupos;
    for (const TExecucao& e : execucoes)
        if (e.rodada > 0 && e.ok)
            grupos[{!e.desdeJaneiro, e.mes}].push_back(&e);
    std::printf("\n%-14s %2s %7s %9s %9s %9s %9s %6s %7s %13s %9s %9s %10s %10s %10s\n", "melhor de", "mês", "rodadas",
                "pacote ms", "saldos ms", "busca ms", "dela sld", "razão", "mediana", "faixa", "s/sld", "cpu ms",
                "us/lin pr", "mediana pr", "us/lin cpu");
    for (const auto& [chave, lista] : grupos) {
        std::vector<double> razoes, proprios;
        for (const TExecucao* e : lista) {
            razoes.push_back(e->razao());
            proprios.push_back(e->usProprioPorLinha());
        }
        qint64 pacote = lista.front()->nsPacote, saldos = lista.front()->nsReconstrucao;
        qint64 busca = lista.front()->nsBusca, buscaSaldos = lista.front()->nsBuscaSaldos;
        qint64 cpu = lista.front()->cpu.processo;
        double menor = lista.front()->razao(), maior = menor;
        double proprio = lista.front()->usProprioPorLinha(), cpuLinha = lista.front()->usCpuPorLinha();
        for (const TExecucao* e : lista) {
            pacote = std::min(pacote, e->nsPacote);
            saldos = std::min(saldos, e->nsReconstrucao);
            busca = std::min(busca, e->nsBusca);
            buscaSaldos = std::min(buscaSaldos, e->nsBuscaSaldos);
            cpu = std::min(cpu, e->cpu.processo);
            menor = std::min(menor, e->razao());
            maior = std::max(maior, e->razao());
            proprio = std::min(proprio, e->usProprioPorLinha());
            cpuLinha = std::min(cpuLinha, e->usCpuPorLinha());
        }
        std::printf("%-14s %02d %7zu %9.1f %9.1f %9.1f %9.1f %6.2f %7.2f %6.2f a %4.2f %9.2f %9.1f %10.2f %10.2f %10.2f\n",
                    chave.first ? "só o mês" : "desde janeiro", chave.second, lista.size(), ms(pacote), ms(saldos),
                    ms(busca), ms(buscaSaldos), double(pacote) / double(std::max<qint64>(busca, 1)),
                    TBuscaPura::MedianaDe(std::move(razoes)), menor, maior,
                    double(pacote - saldos) / double(std::max<qint64>(busca - buscaSaldos, 1)), ms(cpu), proprio,
                    TBuscaPura::MedianaDe(std::move(proprios)), cpuLinha);
    }
}

// The rebuild's queries of each month, the longest `n` of the month first.
void ImprimirConsultas(const TExecucao& e, int n)
{
    for (size_t m = 0; m < e.consultasPorMes.size(); ++m) {
        const TBuscaPura::TPorArquivo& porTexto = e.consultasPorMes[m];
        std::vector<std::pair<QString, TBuscaPura::TBusca>> lista(porTexto.begin(), porTexto.end());
        std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.second.nsPura > b.second.nsPura; });
        std::printf("\nmês %02zu da reconstrução: busca %.1f ms em %zu textos\n", m + 1,
                    ms(TBuscaPura::Soma(porTexto)), lista.size());
        for (size_t i = 0; i < lista.size() && int(i) < n; ++i)
            std::printf("  %9.1f ms %6d vezes %8lld linhas  %s\n", ms(lista[i].second.nsPura), lista[i].second.consultas,
                        qlonglong(lista[i].second.linhas),
                        qPrintable(lista[i].first.section(QLatin1Char('\t'), 1).simplified().left(400)));
    }
}

int uso()
{
    std::fprintf(stderr, "uso: balancete_bench [--ano 2018|2019|2020|2021|2022|2023|2024|2025|2026] [--semente N] [--mes MM] [--escala N] "
                         "[--meses MM,MM,...] [--rodadas N] [--consultas N] [--refazer] [--cache PASTA]\n");
    return 2;
}

} // namespace BalanceteBench_

int main(int argc, char** argv)
{
    using namespace BalanceteBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    // The same cached municipality as the monthly package's benchmark (its
    // month of movement is --mes); the journal covers the whole year.
    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    std::vector<int> meses = {1, 3, 6, 9, 12};
    int rodadas = 3;
    int consultas = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool valido = true;
        if (args[i] == QLatin1String("--meses") && i + 1 < args.size()) {
            meses.clear();
            for (const QString& m : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int n = m.toInt(&valido);
                if (!valido || n < 1 || n > 12)
                    return uso();
                meses.push_back(n);
            }
            if (meses.empty())
                return uso();
        } else if (args[i] == QLatin1String("--rodadas") && i + 1 < args.size()) {
            rodadas = args[++i].toInt(&valido);
            if (!valido || rodadas < 1)
                return uso();
        } else if (args[i] == QLatin1String("--consultas") && i + 1 < args.size()) {
            consultas = args[++i].toInt(&valido);
            if (!valido || consultas < 1)
                return uso();
        } else if (!opcoes.Ler(args, i, valido) || !valido) {
            return uso();
        }
    }

    try {
        const TInstalacaoBench inst(opcoes, true);

        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        Instala_PCASP();
        DM = new TDM();
        if (!DM->PCASP_OBJ) {
            std::fprintf(stderr, "as regras do plano de contas não foram criadas\n");
            return 1;
        }

        const TAnoBench& ano = TAnoBench::De(opcoes.municipio.ano);
        const int tipo = TAnoBench::Tipo(QStringLiteral("BALANCETE"));
        TTelaSemJanela tela;
        const std::unique_ptr<TModuloGerador> modulo = ano.criar();
        TModuloGerador& dm = *modulo;
        dm.tela = tela.tela();
        tela.edPasta.valor = inst.PastaSaida();
        tela.checkTXT.itens = ano.perfil().tipos[size_t(tipo)].itens;
        dm.iniciaForm();
        TInstalacaoBench::PrepararGeracao(dm, ano.perfil(), tipo, meses.front());
        dm.tipoDCASP = QStringLiteral("ISOLADO");

        const std::vector<Variant> entidade = {Variant(qint64(MunicipioSintetico::kEntidade))};
        std::printf("\ndiário do tribunal: %lld lançamentos no ano (%lld da entidade %d), %lld contas, "
                    "%lld saldos mensais\n",
                    qlonglong(contagem(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE"))),
                    qlonglong(contagem(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = :UG"), entidade)),
                    MunicipioSintetico::kEntidade, qlonglong(contagem(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE"))),
                    qlonglong(contagem(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE UG = :UG"), entidade)));
        std::printf("dias do diário cujos débitos não somam os créditos: %lld\n",
                    qlonglong(contagem(QStringLiteral(
                        "SELECT COUNT(*) FROM (SELECT UG, DATAE FROM CONDIA_TCE GROUP BY UG, DATAE "
                        "HAVING SUM(DEBIT) <> SUM(CREDI))"))));

        std::printf("\nbalancete contábil de %s da entidade %d (%s)\n", qPrintable(dm.AnoAtu),
                    MunicipioSintetico::kEntidade, qPrintable(ano.perfil().tipos[size_t(tipo)].nome));
        Cabecalho();
        std::vector<TExecucao> execucoes;
        const auto executa = [&](int rodada, int mes, bool desdeJaneiro) {
            execucoes.push_back(
                Executar(dm, ano, dialogos, mes, desdeJaneiro, consultas > 0 && rodada == rodadas && desdeJaneiro));
            execucoes.back().rodada = rodada;
            Imprimir(execucoes.back());
            std::fflush(stdout);
            return execucoes.back().ok;
        };
        // A first run brings the journal's pages into the engine's cache; its
        // time is what the user's first run costs.
        if (!executa(0, meses.front(), true)) {
            std::fprintf(stderr, "a execução parou: %s\n", qPrintable(execucoes.back().mensagem));
            return 1;
        }
        for (int rodada = 1; rodada <= rodadas; ++rodada) {
            for (int mes : meses)
                executa(rodada, mes, true);
            // The last month alone: its previous month's balances are those just rebuilt.
            executa(rodada, meses.back(), false);
        }
        ImprimirMelhores(execucoes);
        if (consultas > 0)
            for (const TExecucao& e : execucoes)
                if (!e.consultasPorMes.empty() && e.mes == meses.back())
                    ImprimirConsultas(e, consultas);

        std::printf("\n%-18s %3s %2s", "etapa (tempo próprio, ms)", "rod", "mês");
        for (int f = 0; f < IMedidorFases::kFases; ++f)
            std::printf(" %12.12s", qPrintable(TMedidorFases::Nome(TFase(f))));
        std::printf("\n");
        for (const TExecucao& e : execucoes) {
            std::printf("%-18s %3d %02d", Nome(e), e.rodada, e.mes);
            for (qint64 ns : e.nsFase)
                std::printf(" %12.1f", ms(ns));
            std::printf("\n");
        }
        for (const TExecucao& e : execucoes)
            if (!e.ok || e.erros)
                std::printf("\n%s %d %02d: %s\n", Nome(e), e.rodada, e.mes,
                            qPrintable(QString(e.mensagem).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        // Each account's row against the sum of its details, in the last month
        // rebuilt. The amounts are kept as doubles, whose sums over thousands
        // of details drift in the last bits: they are compared to the cent.
        {
            TFDQuery q;
            q.setConnection(&DM->Conexao);
            q.setSQL(QStringLiteral(
                "SELECT A.CONTACONTABIL, A.DEBIT, X.D, A.CREDIT, X.C, A.SALDOFINAL, X.F, X.N FROM (SELECT CONTACONTABIL, "
                "CONTACORRENTE, SUM(DEBIT) AS D, SUM(CREDIT) AS C, SUM(SALDOFINAL) AS F, COUNT(*) AS N "
                "FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND EXERCICIO = :ANO AND MES = :MES AND "
                "CONTACORRENTE <> '00' GROUP BY 1, 2) X JOIN SICOM_MG_SALDOS A ON A.CONTACONTABIL = X.CONTACONTABIL "
                "AND A.CONTACORRENTE = '00' AND A.EMPRESA = :EMPRESA2 AND A.EXERCICIO = :ANO2 AND A.MES = :MES2 "
                "WHERE ABS(A.DEBIT - X.D) >= 0.005 OR ABS(A.CREDIT - X.C) >= 0.005 OR ABS(A.SALDOFINAL - X.F) >= 0.005 "
                "ORDER BY 1"));
            for (const char* p : {"EMPRESA", "EMPRESA2"})
                q.ParamByName(QLatin1String(p)).setValue(entidade[0]);
            for (const char* p : {"ANO", "ANO2"})
                q.ParamByName(QLatin1String(p)).setValue(Variant(dm.AnoAtu.toLongLong()));
            for (const char* p : {"MES", "MES2"})
                q.ParamByName(QLatin1String(p)).setValue(Variant(qint64(meses.back())));
            q.Open();
            std::printf("\ncontas do mês %02d cujos detalhes não somam a linha da conta: %d\n", meses.back(), q.RecordCount());
            // Each one with its row's figures against its details' sums.
            for (q.First(); !q.Eof(); q.Next())
                std::printf("  %s  débito %s / %s  crédito %s / %s  saldo final %s / %s  (%s detalhes)\n",
                            qPrintable(q.Fields()[0].AsString()), qPrintable(q.Fields()[1].AsString()),
                            qPrintable(q.Fields()[2].AsString()), qPrintable(q.Fields()[3].AsString()),
                            qPrintable(q.Fields()[4].AsString()), qPrintable(q.Fields()[5].AsString()),
                            qPrintable(q.Fields()[6].AsString()), qPrintable(q.Fields()[7].AsString()));
        }
        // The stored rows of every month as the last run left them, in one
        // digest: a change to the rebuild must leave it as it was. Read a
        // month at a time, in the same order: the year whole in one dataset
        // would be the run's peak of memory, not the rebuild's.
        {
            std::vector<qint64> mesesGravados;
            {
                TFDQuery q;
                q.setConnection(&DM->Conexao);
                q.setSQL(QStringLiteral("SELECT DISTINCT MES FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND "
                                        "EXERCICIO = :ANO ORDER BY MES"));
                q.ParamByName(QStringLiteral("EMPRESA")).setValue(entidade[0]);
                q.ParamByName(QStringLiteral("ANO")).setValue(Variant(dm.AnoAtu.toLongLong()));
                q.Open();
                for (; !q.Eof(); q.Next())
                    mesesGravados.push_back(q.Fields()[0].AsLargeInt());
            }
            QCryptographicHash resumo(QCryptographicHash::Sha1);
            qint64 linhas = 0;
            for (const qint64 mesGravado : mesesGravados) {
                TFDQuery q;
                q.setConnection(&DM->Conexao);
                q.setSQL(QStringLiteral("SELECT MES, CONTACONTABIL, CONTACORRENTE, DETALHE, CODIGO, SALDOINICIAL, DEBIT, "
                                        "CREDIT, SALDOFINAL FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND "
                                        "EXERCICIO = :ANO AND MES = :MES ORDER BY CONTACONTABIL, CONTACORRENTE, DETALHE, "
                                        "CODIGO"));
                q.ParamByName(QStringLiteral("EMPRESA")).setValue(entidade[0]);
                q.ParamByName(QStringLiteral("ANO")).setValue(Variant(dm.AnoAtu.toLongLong()));
                q.ParamByName(QStringLiteral("MES")).setValue(Variant(mesGravado));
                q.Open();
                for (; !q.Eof(); q.Next(), ++linhas) {
                    QStringList campos;
                    for (int i = 0; i < q.Fields().Count(); ++i) {
                        const TField& f = q.Fields()[i];
                        campos << (f.IsNull() ? QStringLiteral("-")
                                   : i >= 5  ? QString::number(f.AsFloat(), 'g', 17)
                                             : f.AsString());
                    }
                    resumo.addData(campos.join(QLatin1Char('|')).toUtf8() + '\n');
                }
            }
            std::printf("resumo SHA-1 das %lld linhas de SICOM_MG_SALDOS da entidade: %s\n", qlonglong(linhas),
                        resumo.result().toHex().constData());
        }
        std::printf("linhas do log de erros da última execução: %d (erros %d)\n", dm.Total_Linhas(), dm.ErrosGeral);
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            std::printf("  %s | %s | %s\n", qPrintable(dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed()),
                        qPrintable(dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed().left(60)),
                        qPrintable(dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().left(80)));
        std::printf("pico de memória: %.1f MB\n", picoMemoriaMB());
        delete DM;
        DM = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
