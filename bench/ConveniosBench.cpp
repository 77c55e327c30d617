// The agreements window's forecast lines on a large municipality: 20,000
// revenue forecast lines of 2026 over 2,000 origin revenue codes, 30,000
// deductions, 5,000 agreements with 20,000 amendments and 20,000 shares.
// Times the window's opening (the four datasets, the forecast lines with
// their deductions summed) against the bare statements fetched by a plain
// query, as a ratio in one run, and a walk over 1,000 forecast lines (each
// step shows that line's shares) against the same search of each line's
// shares among the shares held in memory, done on plain values.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmConvenios.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace ConveniosBench_ {

using namespace BaseBench;

constexpr int kLinhas = 20000;
constexpr int kOrigens = 2000;
constexpr int kDeducoes = 30000;
constexpr int kConvenios = 5000;
constexpr int kAditivos = 20000;
constexpr int kPartes = 20000;
constexpr int kRodadas = 5;
constexpr int kPassos = 1000;
const QString kAno = QStringLiteral("2026");

std::unique_ptr<TFDConnection> conecta(const QString& caminho)
{
    auto c = std::make_unique<TFDConnection>();
    c->Params().SetUserName(QStringLiteral("SYSDBA"));
    c->Params().SetDatabase(caminho);
    c->Open();
    return c;
}

void popula(TFDConnection& c)
{
    c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"), {Variant(kAno)});
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 4) DO BEGIN "
                             "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:I, 'ENTIDADE ' || :I); I = I + 1; END END"));
    c.ExecSQL(QStringLiteral(
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                  "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (:I, 'O' || :I, '17' || LPAD(:I, 9, '0')); "
                  "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (%1 + :I, 'R' || :I, 'O' || :I); "
                  "I = I + 1; END END")
                  .arg(kOrigens));
    // Nine lines in ten have an agreement source.
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONINDUSO, FONGRUPO, FONCODIGO) VALUES "
                             "(:I, 1 + MOD(:I, 4), 'R' || (1 + MOD(:I, %2)), 1000 + :I, '1', "
                             "IIF(MOD(:I, 10) = 0, '500', IIF(MOD(:I, 2) = 0, '631', '700')), '000'); I = I + 1; END END")
                  .arg(kLinhas)
                  .arg(kOrigens));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR) VALUES "
                             "(:I, 1 + MOD(:I * 7, %2), 10); I = I + 1; END END")
                  .arg(kDeducoes)
                  .arg(kLinhas));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, ANO, NOME, DTASSI, TIPO) VALUES "
                             "(:I, 1 + MOD(:I, 4), :I, :I || '/2026', 2026, 'CONVENIO ' || :I, DATE '2026-01-02', 5); "
                             "I = I + 1; END END")
                  .arg(kConvenios));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, CONVENIO, TERMO, DTLAN) VALUES "
                             "(:I, 1 + MOD(:I, %2), LPAD(:I, 5, '0') || '/26', DATE '2026-02-03'); I = I + 1; END END")
                  .arg(kAditivos)
                  .arg(kConvenios));
    c.ExecSQL(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                             "INSERT INTO RECORC_CONVENIO (PK_RECORC_CONVENIO, FICHA, CONVENIO, VALORPREV) VALUES "
                             "(:I, 1 + MOD(:I, %2), 1 + MOD(:I, %3), 100); I = I + 1; END END")
                  .arg(kPartes)
                  .arg(kLinhas)
                  .arg(kConvenios));
}

// The same four statements, fetched to the end by a plain query.
int simples(TFDConnection& c)
{
    const QString comandos[] = {
        QStringLiteral("SELECT PK_CADCONV, DB, CONVENIO, NUMCONV, NUMCONV_PADRAOTCE, ANO, NOME, DTASSI, DTENVIO_TCE "
                       "FROM CADCONV ORDER BY PK_CADCONV"),
        QStringLiteral("SELECT PK_CADCONVADITAMENTO, DB, CONVENIO, TERMO, DTLAN, DTENVIO_TCE FROM CADCONVADITAMENTO "
                       "ORDER BY PK_CADCONVADITAMENTO"),
        TdmConvenios::SqlReceitasConvenio(kAno.toInt()),
        QStringLiteral("SELECT PK_RECORC_CONVENIO, DB, FICHA, CONVENIO, VALORPREV FROM RECORC_CONVENIO "
                       "ORDER BY PK_RECORC_CONVENIO")};
    int linhasPrevisao = 0;
    for (const QString& sql : comandos) {
        TFDQuery q(&c);
        q.setSQL(sql);
        q.Open();
        int n = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++n;
        if (sql.contains(QLatin1String("RECORC R")))
            linhasPrevisao = n;
        q.Close();
    }
    return linhasPrevisao;
}

} // namespace ConveniosBench_

int main(int argc, char** argv)
{
    using namespace ConveniosBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();
    try {
        const Pastas pastas(kAno);
        const QString& programa = pastas.programa;
        const QString base = pastas.Base(kAno);
        QElapsedTimer preparo;
        preparo.start();
        criaBase(base);
        {
            auto c = conecta(base);
            popula(*c);
        }
        std::printf("%d linhas de previsão, %d deduções, %d convênios, %d aditivos, %d partes; preparadas em %.1f s\n",
                    kLinhas, kDeducoes, kConvenios, kAditivos, kPartes, preparo.nsecsElapsed() / 1e9);

        Define_Pasta_Programa(programa);
        DM = new TDM();
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        std::vector<double> tSimples, tJanela, tPassos, tPassosSimples;
        int esperadas = 0;
        for (int r = 0; r < kRodadas; ++r) {
            tSimples.push_back(ms([&] { esperadas = simples(DM->Conexao); }));
            TdmConvenios dm;
            tJanela.push_back(ms([&] { dm.iniciaForm(); }));
            if (dm.cdsRecorc.RecordCount() != esperadas || esperadas != kLinhas - kLinhas / 10)
                throw Exception(QStringLiteral("linhas de previsão inesperadas: %1 de %2")
                                    .arg(dm.cdsRecorc.RecordCount())
                                    .arg(esperadas));
            // The first lines one by one, each showing its shares.
            int partes = 0;
            tPassos.push_back(ms([&] {
                int n = 0;
                for (dm.cdsRecorc.First(); !dm.cdsRecorc.Eof() && n < kPassos; dm.cdsRecorc.Next(), ++n)
                    partes += dm.cdsRecorcConvenio.RecordCount();
            }));
            if (partes == 0)
                throw Exception(QStringLiteral("nenhuma parte mostrada"));
            // The same steps on plain values: the shares of each line found
            // among all the shares held in memory.
            std::vector<Variant> fichasPartes, fichasLinhas;
            for (TClientDataSet* ds : {&dm.cdsRecorcConvenio, &dm.cdsRecorc}) {
                ds->setFiltered(false);
                for (ds->First(); !ds->Eof(); ds->Next())
                    (ds == &dm.cdsRecorc ? fichasLinhas : fichasPartes).push_back(ds->FieldByName(QStringLiteral("FICHA")).Value());
            }
            fichasLinhas.resize(std::min<size_t>(fichasLinhas.size(), kPassos));
            int partesSimples = 0;
            tPassosSimples.push_back(ms([&] {
                for (const Variant& linha : fichasLinhas)
                    partesSimples += int(std::count_if(fichasPartes.begin(), fichasPartes.end(), [&](const Variant& v) {
                        return !v.isNull() && Variant::compare(v, linha) == 0;
                    }));
            }));
            if (partesSimples != partes)
                throw Exception(QStringLiteral("partes inesperadas: %1 de %2").arg(partes).arg(partesSimples));
        }
        const double s = mediana(tSimples), j = mediana(tJanela), p = mediana(tPassos), ps = mediana(tPassosSimples);
        std::printf("abertura: comandos simples %.1f ms, janela %.1f ms, razão %.2f\n", s, j, j / s);
        std::printf("percurso de %d linhas: as partes de cada linha entre as da memória %.1f ms, janela %.1f ms (%.3f ms "
                    "por linha), razão %.2f\n",
                    kPassos, ps, p, p / kPassos, p / ps);
        delete DM;
        DM = nullptr;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
