// The trial-balance package ("BALANCETE CONTÁBIL") of a large synthetic
// municipality whose court journal covers the whole year, run the way the
// start button runs it (confirmar, then the post-run steps) on a screen
// without a window, with "Atualizar Saldos" from January for each chosen
// month, then the last one alone without it. Prints per run the package time,
// the rebuild of the balances, the time per month rebuilt, the package without
// the rebuild beside the bare fetch of the writer's queries (its baseline) and
// their ratio, the rows of the file and of the balances, the phases and the
// peak memory.
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TInstalacaoBench.h"
#include "bench/municipio/TTelaSemJanela.h"

#include "core/TDM.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/TMedidorFases.h"
#include "generators/common/TPosExecucao.h"
#include "pcasp/IPCASP.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDCommand.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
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

qint64 contagem(const QString& sql, const std::vector<Variant>& valores = {})
{
    return DM->Conexao.ExecSQLScalar(sql, valores).toInt64();
}

struct TExecucao {
    int mes = 0;
    bool desdeJaneiro = false;
    bool ok = false;
    qint64 nsTotal = 0;
    qint64 nsReconstrucao = 0;
    qint64 linhasCsv = 0;
    qint64 linhasSaldos = 0;
    int linhasLog = 0;
    int erros = 0;
    bool pacote = false;
    bool trava = false;
    double memoria = 0;
    qint64 nsFase[IMedidorFases::kFases] = {};
    qint64 nsBusca = 0; // the bare fetch of the writer's queries
    QString mensagem;

    int mesesReconstruidos() const { return desdeJaneiro ? mes : 1; }
};

// The writer's queries again, in one snapshot as the package reads, each
// read to its end and its rows let go: their bare cost.
qint64 BuscaPura(const std::vector<TMedidorFases::TConsulta>& consultas)
{
    TFDConnection& c = DM->Conexao;
    QElapsedTimer t;
    t.start();
    c.StartTransaction(TFDConnection::TIsolation::Snapshot);
    for (const TMedidorFases::TConsulta& q : consultas) {
        if (q.origem != TFase::Formatacao)
            continue;
        TFDCommand cmd(c);
        cmd.SetCommandText(q.sql);
        for (const auto& [nome, valor] : q.valores)
            cmd.Params().ParamByName(nome).SetValue(valor);
        cmd.Execute();
    }
    c.Commit();
    return t.nsecsElapsed();
}

// One run of the trial balance of `mes` as the start button runs it.
TExecucao Executar(TdmGERA2026& dm, ScriptedDialogService& dialogos, int mes, bool desdeJaneiro)
{
    TExecucao r;
    r.mes = mes;
    r.desdeJaneiro = desdeJaneiro;
    TInstalacaoBench::EscolherMes(dm, mes);
    dm.AtualizarSaldosAntes = desdeJaneiro;
    dm.arquivo_com_erro = false;
    TMedidorFases medidor;
    dm.medidor = &medidor;
    const size_t mensagens = dialogos.Calls().size();
    QElapsedTimer relogio;
    relogio.start();
    r.ok = dm.confirmar(MunicipioSintetico::kEntidade, false, 0, QString(), QStringLiteral("PRODUCAO"));
    if (r.ok) {
        TPosExecucao pos(dm, TdmGERA2026::tBALANCETE, QString::number(MunicipioSintetico::kEntidade));
        const TPosExecucao::TResultado resultado = pos.Executar();
        r.pacote = resultado.pacoteCriado;
        r.trava = resultado.travaGravada;
        r.mensagem = resultado.mensagem;
    } else if (dialogos.Calls().size() > mensagens) {
        r.mensagem = dialogos.Calls().back().text;
    }
    r.nsTotal = relogio.nsecsElapsed();
    dm.medidor = nullptr;
    for (const auto& [rotulo, total] : medidor.Rotulos(TFase::Formatacao))
        if (std::strcmp(rotulo, kReconstrucao) == 0)
            r.nsReconstrucao += total.nsInclusivo;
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
    r.nsBusca = BuscaPura(medidor.Consultas());
    return r;
}

void Imprimir(const TExecucao& e, const char* nome)
{
    const int meses = e.mesesReconstruidos();
    const qint64 semSaldos = e.nsTotal - e.nsReconstrucao;
    std::printf("%-18s %02d %7s %10.1f %10.1f %8d %9.1f %10.1f %10.1f %6.2f %10lld %10lld %6d %5d %4s %5s %8.1f\n", nome,
                e.mes, e.desdeJaneiro ? "jan" : "-", ms(e.nsTotal), ms(e.nsReconstrucao), meses,
                ms(e.nsReconstrucao) / meses, ms(semSaldos), ms(e.nsBusca),
                double(semSaldos) / double(std::max<qint64>(e.nsBusca, 1)), qlonglong(e.linhasCsv),
                qlonglong(e.linhasSaldos), e.linhasLog, e.erros, e.pacote ? "sim" : "não", e.trava ? "sim" : "não",
                e.memoria);
}

int uso()
{
    std::fprintf(stderr, "uso: balancete_bench [--semente N] [--mes MM] [--escala N] [--meses MM,MM,...] [--refazer] [--cache PASTA]\n");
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

        TTelaSemJanela tela;
        TdmGERA2026 dm;
        dm.tela = tela.tela();
        tela.edPasta.valor = inst.PastaSaida();
        tela.checkTXT.itens = Perfil2026().tipos[TdmGERA2026::tBALANCETE].itens;
        dm.iniciaForm();
        TInstalacaoBench::PrepararGeracao(dm, Perfil2026(), TdmGERA2026::tBALANCETE, meses.front());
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

        std::printf("\nbalancete contábil da entidade %d\n", MunicipioSintetico::kEntidade);
        std::printf("%-18s %2s %7s %10s %10s %8s %9s %10s %10s %6s %10s %10s %6s %5s %4s %5s %8s\n", "execução", "mês",
                    "saldos", "total ms", "saldos ms", "meses", "ms/mês", "pacote ms", "busca ms", "razão",
                    "linhas csv", "saldos", "log", "erros", "zip", "trava", "memória");
        std::vector<std::pair<TExecucao, const char*>> execucoes;
        const auto executa = [&](int mes, bool desdeJaneiro, const char* nome) {
            execucoes.emplace_back(Executar(dm, dialogos, mes, desdeJaneiro), nome);
            Imprimir(execucoes.back().first, nome);
            std::fflush(stdout);
            return execucoes.back().first.ok;
        };
        // A first run brings the journal's pages into the engine's cache; its
        // time is what the user's first run costs.
        if (!executa(meses.front(), true, "a frio")) {
            std::fprintf(stderr, "a execução parou: %s\n", qPrintable(execucoes.back().first.mensagem));
            return 1;
        }
        for (int mes : meses)
            executa(mes, true, "desde janeiro");
        // The last month alone: its previous month's balances are those just rebuilt.
        executa(meses.back(), false, "só o mês");

        std::printf("\n%-18s %2s", "etapa (tempo próprio, ms)", "mês");
        for (int f = 0; f < IMedidorFases::kFases; ++f)
            std::printf(" %12.12s", qPrintable(TMedidorFases::Nome(TFase(f))));
        std::printf("\n");
        for (const auto& [e, nome] : execucoes) {
            std::printf("%-18s %02d", nome, e.mes);
            for (qint64 ns : e.nsFase)
                std::printf(" %12.1f", ms(ns));
            std::printf("\n");
        }
        for (const auto& [e, nome] : execucoes)
            if (!e.ok || e.erros)
                std::printf("\n%s %02d: %s\n", nome, e.mes,
                            qPrintable(QString(e.mensagem).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        // Each account's row against the sum of its details, in the last month rebuilt.
        std::printf("\ncontas do mês %02d cujos detalhes não somam a linha da conta: %lld\n", meses.back(),
                    qlonglong(contagem(
                        QStringLiteral(
                            "SELECT COUNT(*) FROM (SELECT CONTACONTABIL, CONTACORRENTE, SUM(DEBIT) AS D, SUM(CREDIT) AS C, "
                            "SUM(SALDOFINAL) AS F FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND EXERCICIO = :ANO "
                            "AND MES = :MES AND CONTACORRENTE <> '00' GROUP BY 1, 2) X JOIN SICOM_MG_SALDOS A "
                            "ON A.CONTACONTABIL = X.CONTACONTABIL AND A.CONTACORRENTE = '00' AND A.EMPRESA = :EMPRESA2 "
                            "AND A.EXERCICIO = :ANO2 AND A.MES = :MES2 WHERE A.DEBIT <> X.D OR A.CREDIT <> X.C "
                            "OR A.SALDOFINAL <> X.F"),
                        {entidade[0], Variant(dm.AnoAtu.toLongLong()), Variant(qint64(meses.back())), entidade[0],
                         Variant(dm.AnoAtu.toLongLong()), Variant(qint64(meses.back()))})));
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
