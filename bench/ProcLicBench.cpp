// The procurement-process page on a large exercise: a year database and the
// previous year's, 20,000 homologated processes each, last year's with every
// court column filled. Times the previous year's import (questions answered
// Yes) into blank court columns, its save, the import again once the columns
// are filled, and a search over the 20,000 rows, each against the bare fetch
// of the same rows by plain queries, as ratios in one run.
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
#include "registrations/TdmProcLic.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace ProcLicBench_ {

using namespace BaseBench;

constexpr int kProcessos = 20000;
constexpr int kRodadas = 5;
const QString kAno = QStringLiteral("2026");
const QString kAnoAnterior = QStringLiteral("2025");

// A value of the column's type that depends on the row number I.
QString expressao(int tipo, int tamanho, int escala)
{
    switch (tipo) {
    case 7:
    case 8:
    case 16:
        return escala < 0 ? QStringLiteral(":I * 1.25") : QStringLiteral("MOD(:I, 100) + 1");
    case 12: return QStringLiteral("DATEADD(MOD(:I, 300) DAY TO DATE '2025-01-02')");
    case 35: return QStringLiteral("DATEADD(MOD(:I, 300) DAY TO TIMESTAMP '2025-01-02 00:00:00')");
    default:
        return tamanho <= 1 ? QStringLiteral("'S'") : QStringLiteral("LEFT('V' || :I, %1)").arg(tamanho);
    }
}

// 20,000 homologated processes of three entities; with `preenchidos` every
// court column of the page and of the import has a value.
void processos(const QString& caminho, bool preenchidos)
{
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetDatabase(caminho);
    c.Open();
    QStringList nomes{QStringLiteral("PK_CADLIC"), QStringLiteral("NUMLIC"), QStringLiteral("EMPRESA"),
                      QStringLiteral("PROCLIC"), QStringLiteral("DTHOM")};
    QStringList valores{QStringLiteral(":I"), QStringLiteral(":I"), QStringLiteral("MOD(:I, 3) + 1"),
                        QStringLiteral("LPAD(:I, 6, '0') || '/25'"), QStringLiteral("DATE '2025-06-01'")};
    if (preenchidos) {
        QStringList colunas = TdmProcLic::ColunasImportadasCADLIC();
        colunas << QStringLiteral("CODTCE") << QStringLiteral("ORGAO_TCE") << QStringLiteral("DTENVIO_TCE");
        TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO, "
                                "COALESCE(F.RDB$CHARACTER_LENGTH, 0) AS TAMANHO, COALESCE(F.RDB$FIELD_SCALE, 0) AS ESCALA "
                                "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                "WHERE RF.RDB$RELATION_NAME = 'CADLIC'"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString();
            if (!colunas.contains(nome))
                continue;
            nomes << nome;
            valores << expressao(q.FieldByName(QStringLiteral("TIPO")).AsInteger(),
                                 q.FieldByName(QStringLiteral("TAMANHO")).AsInteger(),
                                 q.FieldByName(QStringLiteral("ESCALA")).AsInteger());
        }
    }
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CADLIC (%2) VALUES (%3); I = I + 1; END END")
                  .arg(kProcessos)
                  .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    c.Close();
}

// The plain fetch of the rows a step reads: a query opened and read whole.
qint64 busca(TFDConnection& c, const QString& sql)
{
    TFDQuery q(&c);
    q.setSQL(sql);
    q.Open();
    return q.RecordCount();
}

// The bare statements of the same save, with the values it writes (last
// year's, every column of this year being blank) and in its order: the
// imported columns of every process, then the page's, each an update by key
// through one prepared command, all in one transaction. It is rolled back
// and the undone versions are collected outside the time, so that the save
// finds the table as it was.
double gravacaoSimples(TFDConnection& anterior, TFDConnection& c)
{
    auto atualiza = [&](const QStringList& nomes) {
        TFDQuery linhas(&anterior);
        linhas.setSQL(QStringLiteral("SELECT %1, PK_CADLIC FROM CADLIC").arg(nomes.join(QStringLiteral(", "))));
        linhas.Open();
        QStringList a;
        for (const QString& n : nomes)
            a << n + QStringLiteral(" = :") + n;
        TFDCommand cmd(c);
        cmd.SetCommandText(QStringLiteral("UPDATE CADLIC SET %1 WHERE PK_CADLIC = :PK").arg(a.join(QStringLiteral(", "))));
        std::vector<Variant> v(size_t(nomes.size()) + 1);
        return ms([&] {
            for (linhas.First(); !linhas.Eof(); linhas.Next()) {
                for (size_t i = 0; i < v.size(); ++i)
                    v[i] = linhas.Fields()[int(i)].Value();
                cmd.SetParamValues(v);
                cmd.Execute();
            }
        });
    };
    c.StartTransaction();
    const double t = atualiza(TdmProcLic::ColunasImportadasCADLIC())
                     + atualiza({QStringLiteral("CODTCE"), QStringLiteral("DTENVIO_TCE"), QStringLiteral("ORGAO_TCE"),
                                 QStringLiteral("UNIDADE_TCE")});
    c.Rollback();
    c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADLIC"));
    return t;
}

} // namespace ProcLicBench_

int main(int argc, char** argv)
{
    using namespace ProcLicBench_;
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
        processos(base, false);
        processos(anterior, true);
        {
            TFDConnection c;
            c.Params().SetUserName(QStringLiteral("SYSDBA"));
            c.Params().SetDatabase(base);
            c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
                      {Variant(kAno)});
        }
        std::printf("%d processos em cada exercício, preparados em %.1f s\n", kProcessos, preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        if (!DM->AbreConexaoAnoAnterior(kAnoAnterior, QStringLiteral("1"), false))
            throw Exception(QStringLiteral("Base do exercício anterior não encontrada"));
        {
            ScriptedDialogService dialogos;
            DialogServiceScope escopo(dialogos);
            TdmProcLic dm;
            dm.iniciaForm(false);
            const double comPagina = StatusMB("VmRSS:");

            const QString sqlImportacao = QStringLiteral("select * from cadlic where DTHOM IS NOT NULL ");
            auto buscaImportacao = [&] {
                return busca(DM->ConexaoAnt, sqlImportacao) + busca(DM->Conexao, dm.sqlProclic.SQL())
                       + busca(DM->Conexao, sqlImportacao);
            };
            auto importa = [&] {
                dialogos.Clear();
                dialogos.Answer(mrYes);
                dm.Importa_Dados_CADLIC_exerc_ant();
            };
            auto cancela = [&] {
                dialogos.Clear();
                dialogos.Answer(mrYes);
                dm.cancelar(false);
            };
            buscaImportacao(); // warm the cache and the heap

            std::vector<double> bruta, emBranco, preenchida, pesquisa, brutaPesquisa;
            double picoImportacao = 0;
            for (int r = 0; r < kRodadas; ++r) {
                qint64 linhas = 0;
                bruta.push_back(ms([&] { linhas = buscaImportacao(); }));
                if (linhas != 3 * kProcessos)
                    throw Exception(QStringLiteral("linhas inesperadas: %1").arg(linhas));
                // The import's own peak, not the bare fetch's before it.
                malloc_trim(0);
                ZerarPico();
                emBranco.push_back(ms(importa));
                picoImportacao = std::max(picoImportacao, PicoMB());
                if (dm.cdsProclic.ChangeCount() != kProcessos || DM->cdsAuxiliar.ChangeCount() != kProcessos)
                    throw Exception(QStringLiteral("a importação não preencheu todos os processos"));
                if (r + 1 < kRodadas)
                    cancela();
            }
            const double antesGravacaoBruta = StatusMB("VmRSS:");
            const double salvarBruta = gravacaoSimples(DM->ConexaoAnt, DM->Conexao);
            malloc_trim(0);
            const double antesSalvar = StatusMB("VmRSS:");
            ZerarPico();
            const double salvar = ms([&] {
                dialogos.Clear();
                if (!dm.salvar(false, false))
                    throw Exception(QStringLiteral("a gravação falhou"));
            });
            const double picoSalvar = PicoMB();
            // Last year's values are in this year's rows now: the same rows weigh more.
            std::vector<double> brutaPreenchida;
            for (int r = 0; r < kRodadas; ++r) {
                brutaPreenchida.push_back(ms([&] { buscaImportacao(); }));
                preenchida.push_back(ms(importa));
                if (dm.cdsProclic.ChangeCount() != 0 || DM->cdsAuxiliar.ChangeCount() != 0)
                    throw Exception(QStringLiteral("a segunda importação alterou valores preenchidos"));
            }
            dm.iniciaForm(false);
            for (int r = 0; r < kRodadas; ++r) {
                brutaPesquisa.push_back(ms([&] { busca(DM->Conexao, dm.sqlProclic.SQL()); }));
                pesquisa.push_back(ms([&] {
                    dm.pesquisar(QStringLiteral("0001"), QString(), QString(), QString(), QString(), QStringLiteral("V1"));
                    dm.cdsProclic.Last();
                }));
            }
            const int encontrados = dm.cdsProclic.RecordCount();

            const double mb = mediana(bruta), mi = mediana(emBranco), mp = mediana(preenchida);
            const double mbf = mediana(brutaPreenchida);
            const double mbp = mediana(brutaPesquisa), mpq = mediana(pesquisa);
            std::printf("memória com a página aberta %.0f MB, com a importação pendente %.0f MB (pico %.0f MB)\n",
                        comPagina, antesGravacaoBruta, picoImportacao);
            std::printf("busca simples das linhas da importação (3 consultas): %8.1f ms\n", mb);
            std::printf("importação em colunas em branco:                    %8.1f ms  razão %.2f\n", mi, mi / mb);
            std::printf("comandos simples da mesma gravação:                 %8.1f ms\n", salvarBruta);
            std::printf("gravação da importação (%d + %d linhas):          %8.1f ms  razão %.2f (%.2f da busca); "
                        "memória %.0f MB antes, pico %.0f MB\n",
                        kProcessos, kProcessos, salvar, salvar / salvarBruta, salvar / mb, antesSalvar, picoSalvar);
            std::printf("busca simples, colunas deste ano preenchidas:       %8.1f ms\n", mbf);
            std::printf("importação em colunas preenchidas:                  %8.1f ms  razão %.2f\n", mp, mp / mbf);
            std::printf("busca simples da página:                            %8.1f ms\n", mbp);
            std::printf("pesquisa (%d encontrados):                        %8.1f ms  razão %.2f\n", encontrados, mpq,
                        mpq / mbp);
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
