// The contracts window on a large exercise: a year database and the previous
// year's, 5,000 contracts with 20,000 amendments each, last year's with every
// court field filled. Times opening the module (column check, both lists),
// a search over the list, the previous year's import and its save, each
// against the bare fetch of the same rows by plain queries, as ratios in one
// run.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmContratos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace ContratosBench_ {

using namespace BaseBench;

constexpr int kContratos = 5000;
constexpr int kAditivosPorContrato = 4;
constexpr int kRodadas = 5;
const QString kAno = QStringLiteral("2026");
const QString kAnoAnterior = QStringLiteral("2025");

// Contracts I = 1 .. 5,000 of three entities, four amendments each; with
// `preenchidos` every court field has a value.
void contratos(const QString& caminho, bool preenchidos)
{
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetDatabase(caminho);
    c.Open();
    const QString numero = preenchidos ? QStringLiteral("'CT-' || :I") : QStringLiteral("NULL");
    const QString data = preenchidos ? QStringLiteral("DATEADD(MOD(:I, 300) DAY TO DATE '2025-01-02')")
                                     : QStringLiteral("NULL");
    const QString unidade = preenchidos ? QStringLiteral("LPAD(MOD(:I, 97), 4, '0')") : QStringLiteral("NULL");
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T INTEGER; BEGIN "
                             "WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, DTASSI, CONTRATONUM, DTENVIO_TCE, "
                             "CODLO_GESTOR, UNIDADE_TCE_ANT) VALUES (:I, MOD(:I, 3) + 1, LPAD(:I, 4, '0') || '/25', "
                             "DATE '2025-01-02', %3, %4, %5, %5); "
                             "T = 1; WHILE (T <= %2) DO BEGIN "
                             "INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN, "
                             "DTENVIO_TCE) VALUES (:I * 10 + :T, LPAD(:I, 4, '0') || '/25', :T, "
                             "DATEADD(:T MONTH TO DATE '2025-01-02'), %4); T = T + 1; END "
                             "I = I + 1; END END")
                  .arg(kContratos)
                  .arg(kAditivosPorContrato)
                  .arg(numero, data, unidade));
    c.Close();
}

qint64 busca(TFDConnection& c, const QString& sql, const QString& prefixo = QString())
{
    TFDQuery q(&c);
    q.setSQL(sql);
    if (!prefixo.isEmpty())
        q.ParamByName(QStringLiteral("C")).setValue(Variant(prefixo));
    q.Open();
    return q.RecordCount();
}

} // namespace ContratosBench_

int main(int argc, char** argv)
{
    using namespace ContratosBench_;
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
        contratos(base, false);
        contratos(anterior, true);
        {
            TFDConnection c;
            c.Params().SetUserName(QStringLiteral("SYSDBA"));
            c.Params().SetDatabase(base);
            c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
                      {Variant(kAno)});
        }
        const int aditivos = kContratos * kAditivosPorContrato;
        std::printf("%d contratos e %d aditivos em cada exercício, preparados em %.1f s\n", kContratos, aditivos,
                    preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        if (!DM->AbreConexaoAnoAnterior(kAnoAnterior, QStringLiteral("1"), false))
            throw Exception(QStringLiteral("Base do exercício anterior não encontrada"));
        {
            ScriptedDialogService dialogos;
            DialogServiceScope escopo(dialogos);
            const QString sqlContratos = QStringLiteral(
                "SELECT CODIGO, CONTRATONUM, DTASSI, DTENVIO_TCE, CODLO_GESTOR, UNIDADE_TCE_ANT, PK_CONTRATOS, DB "
                "FROM CONTRATOS ORDER BY CODIGO");
            const QString sqlAditivos = QStringLiteral("SELECT CONTRATO, TERMO, DTLAN, DTENVIO_TCE, DB, "
                                                       "PK_CONTRATOSADITAMENTO FROM CONTRATOSADITAMENTO "
                                                       "ORDER BY CONTRATO, TERMO");
            auto buscaAbertura = [&] { return busca(DM->Conexao, sqlContratos) + busca(DM->Conexao, sqlAditivos); };
            buscaAbertura(); // warm the cache and the heap

            std::vector<double> bruta, abertura;
            std::unique_ptr<TdmContratos> dm;
            for (int r = 0; r < kRodadas; ++r) {
                qint64 linhas = 0;
                bruta.push_back(ms([&] { linhas = buscaAbertura(); }));
                if (linhas != kContratos + aditivos)
                    throw Exception(QStringLiteral("linhas inesperadas: %1").arg(linhas));
                dm.reset();
                abertura.push_back(ms([&] {
                    dm = std::make_unique<TdmContratos>();
                    dm->ReativaTriggerBloqueio();
                    dm->iniciaForm();
                    dm->LimpaBloqueioCompras();
                }));
            }

            std::vector<double> brutaPesquisa, pesquisa;
            for (int r = 0; r < kRodadas; ++r) {
                brutaPesquisa.push_back(ms([&] {
                    busca(DM->Conexao,
                          QStringLiteral("SELECT CODIGO, CONTRATONUM, DTASSI, DTENVIO_TCE, CODLO_GESTOR, "
                                         "UNIDADE_TCE_ANT, PK_CONTRATOS, DB FROM CONTRATOS WHERE CODIGO STARTING "
                                         "WITH :C ORDER BY CODIGO"),
                          QStringLiteral("00"));
                }));
                pesquisa.push_back(ms([&] {
                    dm->pesquisar(QStringLiteral("00"), QString(), QString(), QString(), QString());
                    dm->cdsContratos.Last();
                }));
            }
            const int encontrados = dm->cdsContratos.RecordCount();
            dm->pesquisar(QStringLiteral("/"), QString(), QString(), QString(), QString());

            const QString antContratos = QStringLiteral(
                "SELECT A.CODIGO, A.CONTRATONUM, A.DTASSI, A.DTENVIO_TCE, A.CODLO_GESTOR,a.db,a.UNIDADE_TCE_ANT "
                "FROM CONTRATOS A ORDER BY 1");
            const QString antAditivos =
                QStringLiteral("SELECT A.CONTRATO, A.TERMO, A.DTLAN, A.DTENVIO_TCE,a.db FROM CONTRATOSADITAMENTO A "
                               "ORDER BY 1,2 ");
            auto buscaImportacao = [&] {
                return busca(DM->ConexaoAnt, antContratos) + busca(DM->ConexaoAnt, antAditivos);
            };
            std::vector<double> brutaImportacao, importacao;
            for (int r = 0; r < kRodadas; ++r) {
                brutaImportacao.push_back(ms([&] { buscaImportacao(); }));
                importacao.push_back(ms([&] { dm->importar(dm->cdsContratos, dm->cdsAditivos); }));
                if (dm->cdsContratos.ChangeCount() != kContratos || dm->cdsAditivos.ChangeCount() != aditivos)
                    throw Exception(QStringLiteral("a importação não preencheu todas as linhas"));
                if (r + 1 < kRodadas) {
                    dialogos.Clear();
                    dialogos.Answer(mrYes);
                    dm->cancelar();
                }
            }
            const double salvar = ms([&] {
                dialogos.Clear();
                if (!dm->salvar(false))
                    throw Exception(QStringLiteral("a gravação falhou"));
            });

            // The bare statements of the same save: one update per row by key,
            // in one transaction (rolled back: the rows are already written).
            const double salvarBruta = ms([&] {
                TFDConnection& c = DM->Conexao;
                c.StartTransaction();
                for (int i = 1; i <= kContratos; ++i) {
                    c.ExecSQL(QStringLiteral("UPDATE CONTRATOS SET CONTRATONUM = :N, DTENVIO_TCE = :D, "
                                             "CODLO_GESTOR = :G, UNIDADE_TCE_ANT = :U WHERE PK_CONTRATOS = :P"),
                              {Variant(QStringLiteral("CT-%1").arg(i)), Variant(QDate(2025, 3, 1)),
                               Variant(QStringLiteral("0001")), Variant(QStringLiteral("0001")), Variant(qint64(i))});
                    for (int t = 1; t <= kAditivosPorContrato; ++t)
                        c.ExecSQL(QStringLiteral("UPDATE CONTRATOSADITAMENTO SET DTENVIO_TCE = :D "
                                                 "WHERE PK_CONTRATOSADITAMENTO = :P"),
                                  {Variant(QDate(2025, 3, 1)), Variant(qint64(i * 10 + t))});
                }
                c.Rollback();
            });
            const double mb = mediana(bruta), ma = mediana(abertura);
            const double mbp = mediana(brutaPesquisa), mp = mediana(pesquisa);
            const double mbi = mediana(brutaImportacao), mi = mediana(importacao);
            std::printf("busca simples das duas listas:                 %8.1f ms\n", mb);
            std::printf("abertura (verificação, gatilho, listas, trava): %8.1f ms  razão %.2f\n", ma, ma / mb);
            std::printf("busca simples por prefixo do código:           %8.1f ms\n", mbp);
            std::printf("pesquisa (%d encontrados):                   %8.1f ms  razão %.2f\n", encontrados, mp,
                        mp / mbp);
            std::printf("busca simples do exercício anterior:           %8.1f ms\n", mbi);
            std::printf("importação (%d + %d linhas):              %8.1f ms  razão %.2f\n", kContratos, aditivos, mi,
                        mi / mbi);
            std::printf("comandos simples da mesma gravação:            %8.1f ms\n", salvarBruta);
            std::printf("gravação da importação:                        %8.1f ms  razão %.2f\n", salvar,
                        salvar / salvarBruta);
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
