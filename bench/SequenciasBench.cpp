// The basic-registration sequences of a large municipality: 50,000 items and
// 20,000 persons. Times the generation of a first sequence (every one waits),
// a generation in which nobody waits (every one is checked), and the listing
// of the 50,000 item rows, each against the bare statements that do the same
// work (a plain INSERT ... SELECT of the same rows, the plain count of the
// candidates with and without the waiting test, the plain fetch of the
// listing), as ratios in one run.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmItens.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace SequenciasBench_ {

using namespace BaseBench;

constexpr int kItens = 50000;
constexpr int kPessoas = 20000;
constexpr int kRodadas = 3;
const QString kAno = QStringLiteral("2026");

void criaBaseComDados(const QString& caminho)
{
    criaBase(caminho);
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetDatabase(caminho);
    c.Open();
    c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
              {Variant(kAno)});
    // Items: one in fifty without description; persons of every type, one
    // in twenty blocked.
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, DTAINSERE, DTAALT) VALUES (:I, "
                             "LPAD(:I / 1000, 3, '0') || '.' || LPAD(MOD(:I / 10, 100), 3, '0') || '.' || "
                             "LPAD(MOD(:I, 10), 3, '0'), IIF(MOD(:I, 50) = 0, NULL, 'ITEM ' || :I), "
                             "DATEADD(MOD(:I, 300) DAY TO TIMESTAMP '2025-01-02 08:00:00'), "
                             "IIF(MOD(:I, 3) = 0, DATEADD(MOD(:I, 100) DAY TO TIMESTAMP '2025-12-01 10:00:00'), NULL)); "
                             "I = I + 1; END END")
                  .arg(kItens));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO DESFOR (CODIF, PK_DESFOR, NOME, CODTIP, ESTRANGEIRO, BLOQ_OPCAO, DTCAD, "
                             "DT_ALTERAR) VALUES (:I, :I, 'PESSOA ' || :I, '0' || (MOD(:I, 3) + 1), "
                             "IIF(MOD(:I, 3) = 2, 'S', NULL), IIF(MOD(:I, 20) = 0, 'B', NULL), "
                             "DATEADD(MOD(:I, 300) DAY TO DATE '2025-01-02'), NULL); I = I + 1; END END")
                  .arg(kPessoas));
}

qint64 busca(TFDConnection& c, const QString& sql)
{
    TFDQuery q(&c);
    q.setSQL(sql);
    q.Open();
    return q.RecordCount();
}

const QString kCandidatosPessoas = QStringLiteral(
    "FROM DESFOR F WHERE (F.CODTIP IN ('01', '02') OR (F.CODTIP = '03' AND F.ESTRANGEIRO = 'S')) "
    "AND COALESCE(NULLIF(F.BLOQ_OPCAO, ''), 'S') <> 'B'");
const QString kCandidatosItens = QStringLiteral("FROM CADEST E WHERE E.DISC1 IS NOT NULL");

// The same rows as a first generation, without the waiting test.
qint64 insercaoBruta(TFDConnection& c)
{
    c.StartTransaction();
    const qint64 n = c.ExecSQL(
        QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTCAD, DTALT, DTTCE, "
                       "SEQUENCIA, CODIF, FK_DESFOR, CADPRO, FK_CADEST) "
                       "SELECT -1, -1, 2026, 1, F.DTCAD, F.DT_ALTERAR, CURRENT_DATE, 1, F.CODIF, F.PK_DESFOR, "
                       "CAST(NULL AS VARCHAR(20)), CAST(NULL AS INTEGER) ")
        + kCandidatosPessoas
        + QStringLiteral(" UNION ALL SELECT -1, -1, 2026, 1, CAST(E.DTAINSERE AS DATE), CAST(E.DTAALT AS DATE), "
                         "CURRENT_DATE, 1, CAST(NULL AS INTEGER), CAST(NULL AS INTEGER), E.CADPRO, E.PK_CADEST ")
        + kCandidatosItens);
    c.Rollback();
    return n;
}

qint64 contaCandidatos(TFDConnection& c)
{
    return c.ExecSQLScalar(QStringLiteral("SELECT (SELECT COUNT(*) ") + kCandidatosPessoas
                           + QStringLiteral(") + (SELECT COUNT(*) ") + kCandidatosItens
                           + QStringLiteral(") FROM RDB$DATABASE"))
        .toInt64();
}

// The same candidates with the waiting test written by hand: what a
// generation in which nobody waits must read at the least.
qint64 contaEspera(TFDConnection& c)
{
    return c.ExecSQLScalar(
                QStringLiteral("SELECT (SELECT COUNT(*) ") + kCandidatosPessoas
                + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM GAVRO_CADBASREMESSA R WHERE R.FK_DESFOR = F.PK_DESFOR "
                                 "AND R.ANO = 2026 AND R.DTTCE >= COALESCE(F.DT_ALTERAR, F.DTCAD))) + (SELECT COUNT(*) ")
                + kCandidatosItens
                + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM GAVRO_CADBASREMESSA R WHERE R.FK_CADEST = E.PK_CADEST "
                                 "AND R.ANO = 2026 AND R.DTTCE >= CAST(COALESCE(E.DTAALT, E.DTAINSERE) AS DATE))) "
                                 "FROM RDB$DATABASE"))
        .toInt64();
}

} // namespace SequenciasBench_

int main(int argc, char** argv)
{
    using namespace SequenciasBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();
    try {
        const Pastas pastas(kAno);
        const QString& programa = pastas.programa;
        const QString base = pastas.Base(kAno);
        QElapsedTimer preparo;
        preparo.start();
        criaBaseComDados(base);
        std::printf("%d itens e %d pessoas, preparados em %.1f s\n", kItens, kPessoas, preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        {
            ScriptedDialogService dialogos;
            DialogServiceScope escopo(dialogos);
            TdmItens dm;
            dm.iniciaForm();
            TFDConnection& c = DM->Conexao;
            const qint64 esperadas = contaCandidatos(c);
            insercaoBruta(c); // warm the cache

            std::vector<double> bruta, geracao, contagem, espera, semNinguem, brutaLista, lista;
            for (int r = 0; r < kRodadas; ++r) {
                c.ExecSQL(QStringLiteral("DELETE FROM GAVRO_CADBASREMESSA"));
                bruta.push_back(ms([&] {
                    if (insercaoBruta(c) != esperadas)
                        throw Exception(QStringLiteral("a inserção simples não deu as linhas esperadas"));
                }));
                geracao.push_back(ms([&] {
                    if (TdmItens::GerarSequencia(c, 2026, TdmItens::TRegraPessoas::PorAlteracao) != 1)
                        throw Exception(QStringLiteral("a geração não deu o número 1"));
                }));
                const qint64 linhas = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA")).toInt64();
                if (linhas != esperadas)
                    throw Exception(QStringLiteral("linhas geradas: %1, esperadas %2").arg(linhas).arg(esperadas));
                contagem.push_back(ms([&] { contaCandidatos(c); }));
                espera.push_back(ms([&] {
                    if (contaEspera(c) != 0)
                        throw Exception(QStringLiteral("a contagem simples achou alguém à espera"));
                }));
                semNinguem.push_back(ms([&] {
                    if (TdmItens::GerarSequencia(c, 2026, TdmItens::TRegraPessoas::PorAlteracao) != 0)
                        throw Exception(QStringLiteral("a segunda geração incluiu alguém"));
                }));
                brutaLista.push_back(ms([&] {
                    busca(c, QStringLiteral("SELECT R.*, E.DISC1, E.CADPROTCE, E.CODIGO_SINAPI, E.CODIGO_SICRO FROM "
                                            "GAVRO_CADBASREMESSA R JOIN CADEST E ON E.PK_CADEST = R.FK_CADEST "
                                            "WHERE R.SEQUENCIA = 1 ORDER BY R.SEQUENCIA DESC"));
                }));
                lista.push_back(ms([&] {
                    dm.Visualizar(QString(), QString(), QString(), QString(), QString(), QString(), QString(), 1);
                }));
            }
            const double mb = mediana(bruta), mg = mediana(geracao), mc = mediana(contagem), me = mediana(espera),
                         ms0 = mediana(semNinguem), mbl = mediana(brutaLista), ml = mediana(lista);
            std::printf("inserção simples das %lld linhas:            %8.1f ms\n", esperadas, mb);
            std::printf("geração da primeira sequência:              %8.1f ms  razão %.2f\n", mg, mg / mb);
            std::printf("contagem simples dos candidatos:            %8.1f ms\n", mc);
            std::printf("contagem simples dos que esperam:           %8.1f ms\n", me);
            std::printf("geração sem ninguém à espera:               %8.1f ms  razão %.2f / %.2f\n", ms0, ms0 / mc,
                        ms0 / me);
            std::printf("busca simples da listagem (%d linhas):   %8.1f ms\n", dm.qte_itens, mbl);
            std::printf("listagem da sequência:                      %8.1f ms  razão %.2f\n", ml, ml / mbl);
            if (!dialogos.Calls().empty())
                throw Exception(ScriptedDialogService::Describe(dialogos.Calls().front()));
        }
        delete DM;
        DM = nullptr;
        Define_Pasta_Programa(QString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        delete DM;
        DM = nullptr;
        return 1;
    }
    return 0;
}
