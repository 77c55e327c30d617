// The pending-process list of a large entity: 5,000 procurement processes of
// exercise 2026, each with two edital publications and a session of two
// bidders, 4,000 of them already sent in 20,000 saved packages over 500
// submissions of both environments. Times the list of a new submission
// (every step, the locks and the order) against the bare fetch of the same
// step statements, as a ratio in one run.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/os/ProcessLocale.h"
#include "registrations/TdmProcLic.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace PendentesBench_ {

using namespace BaseBench;

// The fixture relies on kEnviados not exceeding kProcessos, because the sent packages are
// generated for processes 1 to kEnviados and repeat the keys of those rows.
constexpr int kProcessos = 5000;
constexpr int kEnviados = 4000;
// Count per environment, so the table holds twice as many rows. The package formula reaches at
// most 99 * 5 + 3 = 498, and a smaller value here must still cover that number.
constexpr int kRemessas = 500;
// An odd count gives the median a real middle measurement, the third of five.
constexpr int kRodadas = 5;
// The SQL blocks below spell 2026 and its dates out as literals, so changing this constant alone
// would leave the client row and the processes in different exercises.
const QString kAno = QStringLiteral("2026");

// Processes in every situation: a tenth are waivers, a seventh rectified on
// their publication date; the first 4,000 sent in packages 1 to 3 in
// production and 1 and 2 in the test environment.
void preenche(const QString& caminho)
{
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetDatabase(caminho);
    c.Open();
    c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
              {Variant(kAno)});
    // The two keys are reused in MODLICANO, and FK_MODLICANO of each process picks between them: 2
    // for the waivers, 1 for the rest.
    c.ExecSQL(QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO')"));
    c.ExecSQL(QStringLiteral("INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (2, 'DISPENSA DE LICITAÇÃO')"));
    c.ExecSQL(QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC) VALUES (1, 1, 1)"));
    c.ExecSQL(QStringLiteral("INSERT INTO MODLICANO (PK_MODLICANO, EMPRESA, FK_MODLIC) VALUES (2, 1, 2)"));
    // Every variation comes from the remainder of I, so each run builds the same data. Process 70
    // is a waiver (70 mod 10 = 0), is rectified (70 mod 7 = 0) and has DTJULGAMENTO_TCE but no
    // DTHOM (70 mod 4 = 2). A CASE without ELSE leaves the column null. The child keys I * 2 and I
    // * 2 + 1 never collide: process 1 takes 2 and 3, process 2 takes 4 and 5. DTRETIF equals the
    // date of the second publication.
    c.ExecSQL(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, DB, EMPRESA, PROCLIC, ANO, DATAE, DTREAL, FK_MODLICANO, COMP, "
        "  DTJULGAMENTO_TCE, DTHOM, HOUVE_RETIF, DTRETIF, TIPOCADASTRO_TCE) "
        "VALUES (:I, :I, -1, 1, LPAD(:I, 6, '0') || '/26', '2026', DATE '2026-01-10', DATE '2026-01-10', "
        "  CASE WHEN MOD(:I, 10) = 0 THEN 2 ELSE 1 END, MOD(:I, 4), "
        "  CASE WHEN MOD(:I, 4) >= 2 THEN DATE '2026-02-20' END, CASE WHEN MOD(:I, 4) = 3 THEN DATE '2026-03-01' END, "
        "  CASE WHEN MOD(:I, 7) = 0 THEN 'S' END, CASE WHEN MOD(:I, 7) = 0 THEN DATE '2026-02-09' END, "
        "  CASE WHEN MOD(:I, 7) = 0 THEN '2 - Retificação' END); "
        "INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (:I, :I); "
        "INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, DTPUB, EDITAL) "
        "  VALUES (:I * 2, :I, :I, 1, '1/2026', DATE '2026-02-02', 'S'); "
        "INSERT INTO PUBLICLIC (PK_PUBLICLIC, NUMLIC, FK_CADLIC, CODPUBL, NROPUBL, DTPUB, EDITAL) "
        "  VALUES (:I * 2 + 1, :I, :I, 2, '2/2026', DATE '2026-02-09', 'S'); "
        "INSERT INTO CADLIC_SESSAO (PK_CADLIC_SESSAO, FK_CADLIC, SESSAO) VALUES (:I, :I, 1); "
        "INSERT INTO PROLICS (PK_PROLICS, FK_CADLIC_SESSAO, SESSAO, DTCREDE) VALUES (:I * 2, :I, 1, DATE '2026-02-18'); "
        "INSERT INTO PROLICS (PK_PROLICS, FK_CADLIC_SESSAO, SESSAO, DTCREDE) VALUES (:I * 2 + 1, :I, 1, DATE '2026-02-18'); "
        "I = I + 1; END END")
                  .arg(kProcessos));
    // Production submissions take keys 1 to 500 and test ones 501 to 1000, while NUMERO restarts
    // at 1 in each environment. The package block below depends on this offset of kRemessas to
    // reach the test rows.
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                             "SITUACAO, PACOTE) VALUES (:I, 1, -1, 'PRODUCAO', :I, 'Enviada', 'MISC'); "
                             "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                             "SITUACAO, PACOTE) VALUES (:I + %1, 1, -1, 'TESTE', :I, 'Enviada', 'MISC'); "
                             "I = I + 1; END END")
                  .arg(kRemessas));
    // Package P of process I goes out in submission MOD(I, 100) * 5 + P.
    c.ExecSQL(QStringLiteral(
                  "EXECUTE BLOCK (F1 VARCHAR(80) = :F1, F2 VARCHAR(80) = :F2, F3 VARCHAR(80) = :F3, SEQ VARCHAR(60) = :SEQ) AS "
                  "DECLARE I INTEGER = 1; DECLARE P INTEGER; DECLARE K INTEGER = 0; BEGIN "
                  "WHILE (I <= %1) DO BEGIN P = 1; WHILE (P <= 5) DO BEGIN K = K + 1; "
                  "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, ARQUIVO, PACOTE, "
                  "  FASE_PACOTE, REABERTURA_FASE, DATA_PACOTE, CADLIC_NUMLIC, CADLIC_PROCLIC, CADLIC_ANO, "
                  "  CADLIC_SEQUENCIAFASES_TCE, CADLIC_COMP, PUBLICLIC_CODPUBL, PUBLICLIC_DTPUB) "
                  "VALUES (:K, MOD(:I, 100) * 5 + CASE WHEN :P > 3 THEN :P - 3 ELSE :P END + "
                  "  CASE WHEN :P > 3 THEN %2 ELSE 0 END, -1, 'EDITAL', CASE WHEN :P > 3 THEN :P - 3 ELSE :P END, "
                  "  CASE WHEN :P IN (1, 4) THEN :F1 WHEN :P IN (2, 5) THEN :F2 ELSE :F3 END, 'N', "
                  "  DATE '2026-02-02', :I, LPAD(:I, 6, '0') || '/26', 2026, :SEQ, MOD(:I, 4), 1, DATE '2026-02-02'); "
                  "P = P + 1; END I = I + 1; END END")
                  .arg(kEnviados)
                  .arg(kRemessas),
              {Variant(TdmProcLic::FasePacote1()), Variant(TdmProcLic::FasePacote2()),
               Variant(TdmProcLic::FasePacote3()), Variant(TdmProcLic::SequenciaFasesPadrao())});
    // Firebird does not refresh the stored selectivity of an index as rows are inserted. Without
    // this step the optimizer could plan the timed queries from a figure that predates the 20,000
    // rows.
    c.ExecSQL(QStringLiteral("SET STATISTICS INDEX IX_GAVRO_CTRL_PROCESSO_PROCLIC"));
    c.Close();
}

} // namespace PendentesBench_

// Returns 0 after printing the figures, or 1 with the message on stderr when a standard exception
// escapes the preparation or the measurement.
int main(int argc, char** argv)
{
    using namespace PendentesBench_;
    using P = TdmProcLic::TPassoPendente;
    QCoreApplication app(argc, argv);
    // Comes after the application object because on Unix the QCoreApplication constructor applies
    // the system locale, which would override one set earlier.
    SetProcessLocale();
    FirebirdEnv::Ensure();
    try {
        const Pastas pastas(kAno);
        const QString& programa = pastas.programa;
        const QString base = pastas.Base(kAno);
        QElapsedTimer preparo;
        preparo.start();
        criaBase(base);
        preenche(base);
        // Preparation time covers both the creation and the filling of the database, and stays out
        // of the ratio.
        std::printf("%d processos, %d pacotes salvos em %d remessas, preparados em %.1f s\n", kProcessos,
                    kEnviados * 5, 2 * kRemessas, preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        {
            // The inner block destroys dm and the measuring lambdas before DM, whose connection
            // they use, is deleted.
            TdmProcLic dm;
            TdmProcLic::TParametrosPasso parametros;
            // These three values must match the arguments given to GetCdsDigitacaoProcesso below,
            // or the ratio would compare different selections.
            parametros.Empresa = 1;
            parametros.Db = -1;
            parametros.Ambiente = QStringLiteral("PRODUCAO");
            // The steps of a new submission in exercise 2026.
            const std::vector<P> passos{P::EvicExercicioAnterior, P::Pacote1Inicial,     P::EventoImprevisivel,
                                        P::Pacote1Retificacao,    P::Pacote1Reabertura,  P::Pacote2Inicial,
                                        P::Pacote2Retificacao,    P::Pacote2Reabertura,  P::Pacote3Inicial,
                                        P::Pacote3Retificacao,    P::OutrasModalidades,  P::EvicDispensa};
            qint64 linhasPassos = 0;
            // Runs the twelve step statements one after another on the shared connection. The
            // total restarts at zero on each call, so the printed count belongs to one pass, and a
            // process returned by two steps counts twice.
            auto buscaPassos = [&] {
                linhasPassos = 0;
                TFDQuery q(&DM->Conexao);
                for (P p : passos) {
                    TdmProcLic::PrepararConsultaPasso(p, q, parametros);
                    q.Open();
                    linhasPassos += q.RecordCount();
                    q.Close();
                }
            };
            int alterados = 0, adicionados = 0, linhas = 0;
            auto lista = [&] {
                auto res = dm.GetCdsDigitacaoProcesso(alterados, adicionados, 1, -1, QStringLiteral("PRODUCAO"), true,
                                                      -1, QString(), -1, false);
                linhas = res->RecordCount();
            };
            buscaPassos(); // warm the cache and the heap
            std::vector<double> bruta, completa;
            // Alternating the two measurements spreads any drift in machine load over both, so it
            // weighs less on their ratio.
            for (int r = 0; r < kRodadas; ++r) {
                bruta.push_back(ms(buscaPassos));
                completa.push_back(ms(lista));
            }
            // Medians keep one slow round from deciding the result. With 80 ms for the fetch and
            // 120 ms for the list, the printed ratio is 1.50.
            const double mb = mediana(bruta), ml = mediana(completa);
            std::printf("busca simples das consultas dos passos (%lld linhas): %8.1f ms\n",
                        static_cast<long long>(linhasPassos), mb);
            std::printf("lista de pendentes de uma remessa nova (%d linhas):    %8.1f ms  razão %.2f\n", linhas, ml,
                        ml / mb);
        }
        delete DM;
        DM = nullptr;
        Define_Pasta_Programa(QString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // Deleting a null pointer does nothing, so this also holds when DM was already released
        // above.
        delete DM;
        DM = nullptr;
        return 1;
    }
    return 0;
}
