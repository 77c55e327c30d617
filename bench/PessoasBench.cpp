// Last year's basic-registration sequences carried into a new exercise:
// 100,000 rows of 2025 (30,000 persons in two sequences, 40,000 items once)
// copied into the empty 2026 table and linked again to this year's 30,000
// persons and 40,000 items. Times the import of the items window against the
// bare statements doing the same work (last year's rows read, one prepared
// insert per row with bound values, the two link updates, one transaction),
// as a ratio in one run.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDCommand.h"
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
#include <memory>
#include <vector>

namespace PessoasBench_ {

using namespace BaseBench;

constexpr int kPessoas = 30000;
constexpr int kItens = 40000;
constexpr int kLinhas = 2 * kPessoas + kItens;
constexpr int kRodadas = 3;
const QString kAno = QStringLiteral("2026");
const QString kAnoAnterior = QStringLiteral("2025");

std::unique_ptr<TFDConnection> conecta(const QString& caminho)
{
    auto c = std::make_unique<TFDConnection>();
    c->Params().SetUserName(QStringLiteral("SYSDBA"));
    c->Params().SetDatabase(caminho);
    c->Open();
    return c;
}

// The persons and items of a year (the same codes both years, other keys).
void cadastros(TFDConnection& c, int deslocamento)
{
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO DESFOR (CODIF, DB, PK_DESFOR, CODTIP, INSMF, NOME, DTCAD) VALUES (:I, 1, :I + %2, "
                             "'02', LPAD(:I, 11, '0'), 'PESSOA ' || :I, DATE '2025-01-02'); I = I + 1; END END")
                  .arg(kPessoas)
                  .arg(deslocamento));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CADEST (CADPRO, DB, PK_CADEST, DISC1, DTAINSERE) VALUES ("
                             "LPAD(:I / 1000000, 3, '0') || '.' || LPAD(MOD(:I / 1000, 1000), 3, '0') || '.' || "
                             "LPAD(MOD(:I, 1000), 3, '0'), 1, :I + %2, 'ITEM ' || :I, TIMESTAMP '2025-01-02 08:00:00'); "
                             "I = I + 1; END END")
                  .arg(kItens)
                  .arg(deslocamento));
}

// Last year's rows: every person in sequences 1 and 2, every item in 1.
void remessasAnteriores(TFDConnection& c)
{
    c.ExecSQL(QStringLiteral(
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                  "INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTCAD, DTTCE, SEQUENCIA, "
                  "CODIF, FK_DESFOR, OBS) VALUES (:I, 1, 2025, 3, DATE '2025-01-02', DATE '2025-03-10', 1 + (:I - 1) / %2, "
                  "1 + MOD(:I - 1, %2), 1 + MOD(:I - 1, %2), 'conferido'); I = I + 1; END "
                  "I = 1; WHILE (I <= %3) DO BEGIN "
                  "INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTCAD, DTTCE, SEQUENCIA, "
                  "CADPRO, FK_CADEST) VALUES (%1 + :I, 1, 2025, 3, DATE '2025-01-02', DATE '2025-03-10', 1, "
                  "LPAD(:I / 1000000, 3, '0') || '.' || LPAD(MOD(:I / 1000, 1000), 3, '0') || '.' || "
                  "LPAD(MOD(:I, 1000), 3, '0'), :I); I = I + 1; END END")
                  .arg(2 * kPessoas)
                  .arg(kPessoas)
                  .arg(kItens));
}

const char* const kColunas[] = {"DB", "ANO", "MES", "DTCAD", "DTALT", "DTTCE", "SEQUENCIA", "CODIF", "CADPRO", "OBS"};

// The same copy by plain statements: read, one prepared insert per row, relink.
qint64 copiaSimples(TFDConnection& anterior, TFDConnection& atual)
{
    TFDQuery origem(&anterior);
    origem.setSQL(QStringLiteral("select * from GAVRO_CADBASREMESSA"));
    origem.Open();
    QStringList nomes, marcas;
    for (const char* c : kColunas) {
        nomes << QString::fromLatin1(c);
        marcas << QLatin1Char(':') + QString::fromLatin1(c);
    }
    atual.StartTransaction();
    TFDCommand insere(atual);
    insere.SetCommandText(QStringLiteral("INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, %1) VALUES (:PK, %2)")
                              .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    insere.Prepare();
    qint64 n = 0;
    std::vector<Variant> valores(std::size(kColunas) + 1);
    for (origem.First(); !origem.Eof(); origem.Next()) {
        valores[0] = Variant(qint64(-(++n)));
        for (size_t i = 0; i < std::size(kColunas); ++i)
            valores[i + 1] = origem.FieldByName(QString::fromLatin1(kColunas[i])).Value();
        insere.SetParamValues(valores);
        insere.Execute();
    }
    atual.ExecSQL(QStringLiteral("update GAVRO_CADBASREMESSA REM    set FK_DESFOR = (select PK_DESFOR from DESFOR F "
                                 "where F.CODIF = REM.CODIF AND F.DB = REM.DB)  where REM.CODIF IS NOT NULL and "
                                 "REM.FK_DESFOR IS NULL"));
    atual.ExecSQL(QStringLiteral("update GAVRO_CADBASREMESSA REM    set FK_CADEST = (select PK_CADEST from CADEST C "
                                 "where C.CADPRO = REM.CADPRO AND C.DB = REM.DB)  where REM.CADPRO IS NOT NULL and "
                                 "REM.FK_CADEST IS NULL"));
    atual.Commit();
    return n;
}

void esvazia(TFDConnection& c)
{
    c.ExecSQL(QStringLiteral("DELETE FROM GAVRO_CADBASREMESSA"));
    // The deleted versions are collected now, not inside the next timing.
    c.ExecSQL(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA"));
}

void confere(TFDConnection& c)
{
    const qint64 linhas = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA")).toInt64();
    const qint64 soltas = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CADBASREMESSA WHERE "
                                                         "FK_DESFOR IS NULL AND FK_CADEST IS NULL"))
                              .toInt64();
    if (linhas != kLinhas || soltas != 0)
        throw Exception(QStringLiteral("cópia inesperada: %1 linhas, %2 sem vínculo").arg(linhas).arg(soltas));
}

} // namespace PessoasBench_

int main(int argc, char** argv)
{
    using namespace PessoasBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();
    try {
        const Pastas pastas(kAno);
        const QString& programa = pastas.programa;
        const QString base = pastas.Base(kAno);
        const QString anterior = pastas.Base(kAnoAnterior);
        QElapsedTimer preparo;
        preparo.start();
        criaBase(base);
        copiaBase(base, anterior);
        {
            auto c = conecta(anterior);
            cadastros(*c, 0);
            remessasAnteriores(*c);
        }
        {
            auto c = conecta(base);
            cadastros(*c, 500000);
            c->ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
                      {Variant(kAno)});
            // The structure version every suite database carries: without it the
            // client record asks the database for it again at every new row.
            c->ExecSQL(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
        }
        std::printf("%d linhas de %s (%d pessoas, %d itens), preparadas em %.1f s\n", kLinhas,
                    qPrintable(kAnoAnterior), kPessoas, kItens, preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        if (!DM->AbreConexaoAnoAnterior(kAnoAnterior, QStringLiteral("1"), false))
            throw Exception(QStringLiteral("Base do exercício anterior não encontrada"));
        auto anteriorSimples = conecta(anterior);
        TFDConnection& atual = DM->Conexao;
        {
            ScriptedDialogService dialogos;
            DialogServiceScope escopo(dialogos);
            TdmItens dm;
            dm.Ano = kAno.toInt();
            std::vector<double> simples;
            for (int r = 0; r < kRodadas; ++r) {
                simples.push_back(ms([&] {
                    if (copiaSimples(*anteriorSimples, atual) != kLinhas)
                        throw Exception(QStringLiteral("a cópia simples não leu todas as linhas"));
                }));
                confere(atual);
                esvazia(atual);
            }

            // One run of the import (it is the slow side), split by its progress
            // reports: rows copied into the list (up to 66 %), written and
            // committed (+1, +5, +1), persons linked (+5), items linked (100).
            std::vector<std::pair<int, double>> marcos;
            QElapsedTimer relogio;
            QString erro;
            int ultima = 0;
            relogio.start();
            const int copiadas = dm.ImportarControleRemessaExercicioAnterior(
                kAnoAnterior.toInt(),
                [&](int p) {
                    if (marcos.empty() || marcos.back().first != p)
                        marcos.emplace_back(p, relogio.nsecsElapsed() / 1e6);
                },
                erro, ultima);
            const double importacao = relogio.nsecsElapsed() / 1e6;
            if (!erro.trimmed().isEmpty() || copiadas != kLinhas || ultima != 2)
                throw Exception(QStringLiteral("importação: %1 linhas, sequência %2, erro \"%3\"")
                                    .arg(copiadas)
                                    .arg(ultima)
                                    .arg(erro));
            confere(atual);

            const double mi = mediana(simples);
            std::printf("instruções simples (leitura, %d inserções preparadas, 2 vínculos): %8.1f ms (mediana de %d)\n",
                        kLinhas, mi, kRodadas);
            std::printf("importação do exercício anterior:                               %8.1f ms  razão %.2f\n",
                        importacao, importacao / mi);
            double lacoAte = 0;
            for (const auto& [p, t] : marcos)
                if (p <= 66)
                    lacoAte = t;
            std::printf("  linhas na lista (até 66 %%): %8.1f ms\n", lacoAte);
            // The step that ends at each report after the row loop.
            for (size_t i = 0; i < marcos.size(); ++i)
                if (marcos[i].first > 66)
                    std::printf("  até %3d %%: %8.1f ms\n", marcos[i].first,
                                marcos[i].second - (i > 0 ? marcos[i - 1].second : 0.0));
            std::printf("  depois do último informe: %8.1f ms\n", importacao - (marcos.empty() ? 0 : marcos.back().second));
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
