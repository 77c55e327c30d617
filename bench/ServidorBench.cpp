// The monthly package of the large synthetic municipality as an office runs
// it: through a Firebird server on 127.0.0.1 (KWIM.INI in server mode), with
// no other user and then with other workstations booking commitments at a
// steady rate, against the same run on the embedded engine and against the
// bare fetch of its queries through the server, in one run. Prints the times,
// the ratios and the other clients' latency per statement (median and
// worst) and the errors they met.
//
// Options: those of the package benchmarks (--semente, --mes, --escala ...),
// --clientes N (the other workstations of the loaded round, 4), --ritmo MS
// (each one's pause between two bookings, 50).
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TBuscaPura.h"
#include "bench/municipio/TInstalacaoBench.h"
#include "bench/municipio/TTelaSemJanela.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TPosExecucao.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/ini/TIniFile.h"
#include "platform/os/ProcessLocale.h"
#include "platform/servidor/ServidorFirebird.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QGuiApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace ServidorBench_ {

using TFase = IMedidorFases::TFase;

double ms(qint64 ns) { return double(ns) / 1e6; }

struct TMedida {
    qint64 nsPacote = 0; // confirmar and the post-run steps, the second run
    qint64 nsPura = 0;   // the bare fetch of the run's queries (median of three)
    bool ok = false;
    QString banco;       // the database as the session's connection names it
};

// The package run as the start button runs it: a first run that warms the
// caches, then the measured one and the bare fetch of its queries, on the
// connection KWIM.INI names now.
TMedida Medir(const TInstalacaoBench& inst, int mes)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    delete DM;
    DM = new TDM();
    TMedida r;
    r.banco = DM->Conexao.Params().Database();
    {
        TTelaSemJanela semJanela;
        TdmGERA2026 dm;
        TMedidorFases medidor;
        dm.tela = semJanela.tela();
        semJanela.edPasta.valor = inst.PastaSaida();
        semJanela.checkTXT.itens = Perfil2026().tipos[TdmGERA2026::tAM].itens;
        dm.iniciaForm();
        TInstalacaoBench::PrepararGeracao(dm, Perfil2026(), TdmGERA2026::tAM, mes);
        dm.nroSeqRemessaCadBas = QStringLiteral("1");
        const auto roda = [&] {
            if (!dm.confirmar(MunicipioSintetico::kEntidade, false, 0, QString(), QStringLiteral("PRODUCAO")))
                return false;
            TPosExecucao(dm, TdmGERA2026::tAM, QString::number(MunicipioSintetico::kEntidade)).Executar();
            return true;
        };
        if (!roda()) {
            std::fprintf(stderr, "a execução parou: %s\n",
                         dialogos.Calls().empty() ? "" : qPrintable(dialogos.Calls().back().text));
            return r;
        }
        dm.medidor = &medidor;
        QElapsedTimer relogio;
        relogio.start();
        r.ok = roda();
        r.nsPacote = relogio.nsecsElapsed();
        dm.medidor = nullptr;
        r.nsPura = TBuscaPura::Soma(TBuscaPura::Mediana(DM->Conexao, medidor.Consultas(), TFase::Formatacao));
    }
    delete DM;
    DM = nullptr;
    return r;
}

// Other workstations, each booking a commitment (one statement and its
// commit) and pausing, on a connection of its own through the server. Their
// commitments fall in the month after the package's, so that the package
// reads the same rows in every round.
class TClientes {
public:
    TClientes(const ServidorFirebird& s, const QString& base, const QString& senha, int quantos, int ritmoMs, int mes)
    {
        for (int i = 0; i < quantos; ++i)
            m_threads.emplace_back([=, this, &s] { cliente(s, base, senha, i, ritmoMs, mes); });
    }
    ~TClientes() { Parar(); }
    void Parar()
    {
        m_parar = true;
        for (std::thread& t : m_threads)
            if (t.joinable())
                t.join();
    }
    std::vector<double> Latencias() const
    {
        std::lock_guard l(m_mutex);
        return m_latencias;
    }
    int Erros() const { return m_erros; }
    QString PrimeiroErro() const
    {
        std::lock_guard l(m_mutex);
        return m_primeiroErro;
    }

private:
    void cliente(const ServidorFirebird& s, const QString& base, const QString& senha, int n, int ritmoMs, int mes)
    {
        try {
            TFDConnection c;
            Configura_Conexao_Suite(c, s.Caminho(base));
            c.Params().SetPassword(senha);
            c.Open();
            const Variant ficha = c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 FICHA FROM DESDIS ORDER BY FICHA"));
            const Variant db = c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM DESDIS ORDER BY FICHA"));
            const QDate data = mes < 12 ? QDate(2026, mes + 1, 1) : QDate(2026, mes - 1, 1);
            const QString sql = QStringLiteral(
                "INSERT INTO DESPES (PKEMP, DB, FICHA, NEMPG, TPEM, VADEM, DATAE, PRODU) "
                "VALUES (:PKEMP, :DB, :FICHA, :NEMPG, 'OR', 100, :DATAE, 'EMPENHO DE OUTRA ESTACAO')");
            for (qint64 i = 0; !m_parar; ++i) {
                const qint64 id = 900000000LL + qint64(n) * 1000000LL + i;
                QElapsedTimer relogio;
                relogio.start();
                try {
                    c.StartTransaction();
                    c.ExecSQL(sql, {Variant(id), db, ficha, Variant(int(800000 + n * 10000 + i % 10000)), Variant(data)});
                    c.Commit();
                    const double t = ms(relogio.nsecsElapsed());
                    std::lock_guard l(m_mutex);
                    m_latencias.push_back(t);
                } catch (const std::exception& e) {
                    try {
                        c.Rollback();
                    } catch (const std::exception&) {
                    }
                    erro(QString::fromUtf8(e.what()));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(ritmoMs));
            }
            c.Close();
        } catch (const std::exception& e) {
            erro(QString::fromUtf8(e.what()));
        }
    }
    void erro(const QString& texto)
    {
        ++m_erros;
        std::lock_guard l(m_mutex);
        if (m_primeiroErro.isEmpty())
            m_primeiroErro = texto.simplified();
    }

    std::atomic<bool> m_parar{false};
    std::atomic<int> m_erros{0};
    mutable std::mutex m_mutex;
    std::vector<double> m_latencias;
    QString m_primeiroErro;
    std::vector<std::thread> m_threads;
};

int uso()
{
    std::fprintf(stderr, "uso: servidor_bench [opções do município] [--clientes N] [--ritmo MS]\n");
    return 2;
}

} // namespace ServidorBench_

int main(int argc, char** argv)
{
    using namespace ServidorBench_;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    int clientes = 4;
    int ritmo = 50;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool valido = true;
        if (args[i] == QLatin1String("--clientes") && i + 1 < args.size()) {
            clientes = std::max(1, args[++i].toInt());
            continue;
        }
        if (args[i] == QLatin1String("--ritmo") && i + 1 < args.size()) {
            ritmo = std::max(0, args[++i].toInt());
            continue;
        }
        if (!opcoes.Ler(args, i, valido) || !valido)
            return uso();
    }
    if (opcoes.municipio.ano != 2026)
        return uso();
    const QString impedimento = ServidorFirebird::Impedimento(QStringLiteral("sem medida pelo servidor"));
    if (!impedimento.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(impedimento));
        return 1;
    }
    try {
        const TInstalacaoBench inst(opcoes, false);
        const QString base = Caminho_Base_Ano();
        const int mes = opcoes.municipio.mes;

        // Planned as on a user's database, as the package's benchmark does:
        // the statistics stay in the database for the server's runs too.
        DM = new TDM();
        TInstalacaoBench::AtualizarEstatisticas(DM->Conexao);
        const TMedida embutido = Medir(inst, mes);

        // The same installation in server mode: the suite's user with a
        // password of this run, the server on a free port.
        const QString senha = QString::number(QRandomGenerator::system()->generate64(), 36);
        TIniFile(Arquivo_Configuracao(QStringLiteral("GAVRO.INI"))).WriteString(QStringLiteral("BANCO"), QStringLiteral("Senha"), senha);
        ServidorFirebird servidor(ServidorFirebird::Usuarios({{QStringLiteral("SYSDBA"), senha}}));
        TIniFile kwim(Arquivo_Configuracao(QStringLiteral("KWIM.INI")));
        kwim.WriteString(QStringLiteral("KWIM"), QStringLiteral("Servidor"), servidor.Host());
        kwim.WriteString(QStringLiteral("KWIM"), QStringLiteral("ServidorTABDEF"), servidor.Host());

        const TMedida sozinho = Medir(inst, mes);
        TClientes outros(servidor, base, senha, clientes, ritmo, mes);
        const TMedida carregado = Medir(inst, mes);
        outros.Parar();

        std::vector<double> lat = outros.Latencias();
        std::sort(lat.begin(), lat.end());
        const double mediana = TBuscaPura::MedianaDe(lat);
        const double pior = lat.empty() ? 0.0 : lat.back();

        std::printf("\npacote mensal de 2026 (%s), mês %02d\n", qPrintable(base), mes);
        std::printf("%-34s %12s %12s %10s %12s\n", "", "pacote ms", "busca ms", "razão", "vs embutido");
        const auto linha = [&](const char* nome, const TMedida& m) {
            std::printf("%-34s %12.1f %12.1f %10.2f %12.2f%s\n", nome, ms(m.nsPacote), ms(m.nsPura),
                        m.nsPura ? double(m.nsPacote) / double(m.nsPura) : 0.0,
                        embutido.nsPacote ? double(m.nsPacote) / double(embutido.nsPacote) : 0.0,
                        m.ok ? "" : "  (a execução falhou)");
        };
        std::printf("conexões: embutido %s; servidor %s\n", qPrintable(embutido.banco), qPrintable(sozinho.banco));
        linha("embutido (modo local)", embutido);
        linha("servidor, 0 outros clientes", sozinho);
        const QByteArray rotulo = QStringLiteral("servidor, %1 outros clientes").arg(clientes).toUtf8();
        linha(rotulo.constData(), carregado);
        std::printf("\noutros clientes (%d, pausa de %d ms): %lld lançamentos, latência por instrução "
                    "mediana %.2f ms, pior %.2f ms, %d erros%s%s\n",
                    clientes, ritmo, qlonglong(lat.size()), mediana, pior, outros.Erros(),
                    outros.Erros() ? ": " : "", qPrintable(outros.PrimeiroErro()));
        return embutido.ok && sozinho.ok && carregado.ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
