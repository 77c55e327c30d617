// Annexes II and III of the exercises before 2021 over a year of the large
// synthetic municipality, laid out by the 2019 rules, then the annexes of the
// 2024, 2023, 2022 and 2021 modules over the same year: the computation of
// each annex (every value before the report lays out, annex II with its
// annex III), its layout, and
// the bare fetch of the statements it runs, as ratios. Its copy of the database
// is first shaped so that the annexes find something: a fifth of the
// expense allocations become education (binding group 001) and a fifth
// health (002) under the annexes' subfunctions, half of the revenue types
// take origin codes of the annexes' lines, a tenth of the bank accounts are
// education's and the deduction allocations FUNDEB's.
#include "bench/BaseBench.h"
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TInstalacaoBench.h"

#include "annexes/2021/TdmAnexos2021.h"
#include "annexes/2022/TdmAnexos2022.h"
#include "annexes/2023/TDmAnexos2023_oficial.h"
#include "annexes/2024/TDmAnexos2024.h"
#include "annexes/TdmAnexos.h"
#include "annexes/engine/ConsultaPeriodo.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace AnnexBench_ {

using BaseBench::ms;

using BaseBench::melhor;

// Opens each statement with the annex's parameters and reads every row and
// column, as a client dataset fetching it would; the rows read.
qint64 busca(const QStringList& sqls, const TdmAnexos& dm, const QString& funcao, const QString& grupo)
{
    qint64 linhas = 0;
    for (const QString& sql : sqls) {
        TFDQuery q(&DM->Conexao);
        q.setSQL(sql);
        if (q.Params().FindParam(QStringLiteral("INICIO")))
            q.ParamByName(QStringLiteral("INICIO")).setValue(Variant(dm.dataIni));
        if (q.Params().FindParam(QStringLiteral("FIM")))
            q.ParamByName(QStringLiteral("FIM")).setValue(Variant(dm.dataFim));
        if (q.Params().FindParam(QStringLiteral("FUNCAO")))
            q.ParamByName(QStringLiteral("FUNCAO")).setValue(Variant(funcao));
        if (q.Params().FindParam(QStringLiteral("GRUPO")))
            q.ParamByName(QStringLiteral("GRUPO")).setValue(Variant(grupo));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            for (int c = 0; c < q.Fields().Count(); ++c)
                (void)q.Fields()[c].Value();
            ++linhas;
        }
        q.Close();
    }
    return linhas;
}

const char* const kMoldagem[] = {
    "INSERT INTO TABACAO (PK_TABACAO, DB, PROJATIV, ACAO, NOME) VALUES (900001, -1, '2901', '0001', "
    "'MANUTENCAO DAS ACOES DE ENSINO E SAUDE')",
    "UPDATE DESDIS SET PROJATIV = '2901', ACAO = '0001', FUNCAO = '12', VINGRUPO = '001', "
    "PROGRAMA = LPAD(MOD(FICHA, 7) + 1, 4, '0'), "
    "SUBFUNCAO = DECODE(MOD(FICHA / 5, 9), 0, '122', 1, '128', 2, '271', 3, '272', 4, '273', 5, '361', 6, '365', "
    "7, '366', '367') WHERE MOD(FICHA, 5) = 0",
    "UPDATE DESDIS SET PROJATIV = '2901', ACAO = '0001', FUNCAO = '10', VINGRUPO = '002', "
    "PROGRAMA = LPAD(MOD(FICHA, 7) + 1, 4, '0'), "
    "SUBFUNCAO = DECODE(MOD(FICHA / 5, 13), 0, '122', 1, '128', 2, '271', 3, '272', 4, '273', 5, '301', 6, '302', "
    "7, '303', 8, '304', 9, '305', 10, '306', 11, '511', '512') WHERE MOD(FICHA, 5) = 1",
    "UPDATE RECTAB SET CODRE_ORIGEM = DECODE(MOD(PK_RECTAB / 2, 8), 0, '1118.01.1.1.00', 1, '1118.01.4.1.00', "
    "2, '1118.02.3.1.00', 3, '1113.03.1.1.00', 4, '1112.01.1.1.00', 5, '1718.01.2.1.00', 6, '1728.01.1.1.00', "
    "'1718.06.1.1.00') WHERE MOD(PK_RECTAB, 2) = 0 AND CODRE NOT STARTING WITH '9'",
    "UPDATE RECDIS SET VINGRUPO = '001' WHERE CODRE STARTING WITH '95'",
    "UPDATE DESCON_DETALHE SET VINGRUPO = '001' WHERE MOD(CONTA, 10) = 0",
};

// The 2024 codes and sources the annexes read: the education allocations
// of the shaping above take the groups 500, 718 and 502 with detail 1001,
// and the revenue types of the lines' codes, each its own origin.
const char* const kMoldagem2024[] = {
    "UPDATE DESDIS SET FONGRUPO = DECODE(MOD(FICHA / 5, 3), 0, '500', 1, '718', '502'), FONRO = '1001' "
    "WHERE FUNCAO = '12'",
    "UPDATE RECTAB SET CODRE_ORIGEM = CODRE, CODRENUMERO = DECODE(MOD(PK_RECTAB, 8), 0, '1112500100', "
    "1, '1112530100', 2, '1114511100', 3, '1113031100', 4, '1711511100', 5, '1721500100', 6, '1721510100', "
    "'1711520100') WHERE CODRE NOT STARTING WITH '9'",
};

// Every statement a computation opens, with its bound values.
struct TConsulta {
    QString sql;
    std::vector<std::pair<QString, Variant>> valores;
};

// Opens each statement and reads it to the end as a client dataset fetching
// it would; each one's time goes into `tempos` when it is its best so far.
// The rows read.
qint64 buscaGravadas(const std::vector<TConsulta>& consultas, std::vector<qint64>& tempos)
{
    tempos.resize(consultas.size(), -1);
    qint64 linhas = 0;
    for (size_t k = 0; k < consultas.size(); ++k) {
        QElapsedTimer t;
        t.start();
        TFDQuery q(&DM->Conexao);
        q.setSQL(consultas[k].sql);
        for (const auto& [nome, v] : consultas[k].valores)
            q.ParamByName(nome).setValue(v);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < q.Fields().Count(); ++i)
                (void)q.Fields()[i].Value();
            ++linhas;
        }
        q.Close();
        const qint64 ns = t.nsecsElapsed();
        if (tempos[k] < 0 || ns < tempos[k])
            tempos[k] = ns;
    }
    return linhas;
}

int uso()
{
    std::fprintf(stderr, "uso: annex_bench [--semente N] [--mes MM] [--escala N] [--rodadas N] [--refazer] [--cache PASTA]\n");
    return 2;
}

} // namespace AnnexBench_

int main(int argc, char** argv)
{
    using namespace AnnexBench_;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    int rodadas = 3;
    if (!TInstalacaoBench::LerArgumentos(app.arguments(), opcoes, rodadas))
        return uso();

    try {
        const TInstalacaoBench inst(opcoes, false);
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        DM = new TDM();
        for (const char* sql : kMoldagem)
            DM->Conexao.ExecSQL(QString::fromUtf8(sql));

        TdmAnexos dm;
        dm.Mexer = QStringLiteral("2019");
        const int ano = opcoes.municipio.ano;
        dm.dataIni = QDate(ano, 1, 1);
        dm.dataFim = QDate(ano, 12, 31);
        std::printf("\nanexos II e III do exercício %d pelas regras de 2019, melhor de %d rodadas\n", ano, rodadas);

        struct TPasso {
            const char* nome;
            std::function<TReport&()> calcula;
            std::function<QStringList()> consultas;
            const char* funcao;
            const char* grupo;
        };
        const TPasso passos[] = {
            {"anexo II", [&]() -> TReport& { return dm.preparaAnexo2(); }, [&] { return dm.consultasAnexo2(); }, "12",
             "001"},
            {"anexo III", [&]() -> TReport& { return dm.preparaAnexo3(); }, [&] { return dm.consultasAnexo3(); }, "12",
             "001"},
        };
        struct TResultado {
            qint64 calculo, layout, busca, linhas;
            int paginas;
        };
        std::vector<TResultado> resultados;
        for (const TPasso& p : passos) {
            std::printf("%s\n", p.nome);
            TReport* rel = nullptr;
            TResultado r{};
            r.calculo = melhor("cálculo", rodadas, [&] { rel = &p.calcula(); });
            r.layout = melhor("layout", rodadas, [&] { r.paginas = rel->layout().pageCount(); });
            const QStringList sqls = p.consultas();
            r.busca = melhor("busca das consultas", rodadas, [&] {
                r.linhas = busca(sqls, dm, QLatin1String(p.funcao), QLatin1String(p.grupo));
            });
            resultados.push_back(r);
        }

        std::printf("\n%-10s %12s %10s %10s %8s %8s %8s\n", "anexo", "cálculo ms", "layout ms", "busca ms", "razão",
                    "linhas", "páginas");
        for (size_t i = 0; i < resultados.size(); ++i) {
            const TResultado& r = resultados[i];
            std::printf("%-10s %12.1f %10.1f %10.1f %8.2f %8lld %8d\n", passos[i].nome, ms(r.calculo), ms(r.layout),
                        ms(r.busca), double(r.calculo + r.layout) / double(r.busca), qlonglong(r.linhas), r.paginas);
        }
        const auto& r2 = dm.resumoAnexo2();
        std::printf("  anexo II: A %s, C %s; anexo III: total aplicado %s\n", qPrintable(r2.A.toString()),
                    qPrintable(r2.C.toString()), qPrintable(dm.quadroAnexo3().total.toString()));

        for (const char* sql : kMoldagem2024)
            DM->Conexao.ExecSQL(QString::fromUtf8(sql));
        // The modules of 2024, 2023, 2022 and 2021 over the same year, side by side.
        const auto medeModulo = [&](TModuloAnexos& m, int anoModulo) {
            m.dataIni = QDate(ano, 1, 1);
            m.dataFim = QDate(ano, 12, 31);
            std::printf("\nanexos do módulo de %d sobre o exercício %d, melhor de %d rodadas\n", anoModulo, ano, rodadas);
            const char* const anexos[] = {"II", "IV", "VII", "VIII"};
            std::vector<TResultado> rs;
            for (const char* anexo : anexos) {
                const QString a = QString::fromLatin1(anexo);
                std::printf("anexo %s\n", anexo);
                TResultado r{};
                dialogos.Clear();
                // The first computation records the statements it opens.
                std::vector<TConsulta> consultas;
                defineGravadorConsultas([&](const QString& sql, const std::vector<std::pair<QString, Variant>>& v) {
                    consultas.push_back({sql, v});
                });
                r.calculo = melhor("cálculo", rodadas, [&] {
                    m.imprimir(a, false);
                    defineGravadorConsultas({});
                });
                for (const auto& c : dialogos.Calls())
                    std::printf("  mensagem: %s\n", qPrintable(c.text));
                TReport* rel = m.relatorio(a);
                r.layout = melhor("layout", rodadas, [&] { r.paginas = rel->layout().pageCount(); });
                std::vector<qint64> tempos;
                r.busca = melhor("busca das consultas", rodadas, [&] { r.linhas = buscaGravadas(consultas, tempos); });
                // The slowest statements (each its best round), to see where the time goes.
                std::vector<size_t> ordem(consultas.size());
                for (size_t i = 0; i < ordem.size(); ++i)
                    ordem[i] = i;
                std::sort(ordem.begin(), ordem.end(), [&](size_t x, size_t y) { return tempos[x] > tempos[y]; });
                for (size_t i = 0; i < std::min<size_t>(3, ordem.size()); ++i)
                    std::printf("    %8.1f ms  %s\n", ms(tempos[ordem[i]]),
                                qPrintable(consultas[ordem[i]].sql.simplified().left(90)));
                rs.push_back(r);
            }
            std::printf("\n%-10s %12s %10s %10s %8s %8s %8s\n", "anexo", "cálculo ms", "layout ms", "busca ms",
                        "razão", "linhas", "páginas");
            for (size_t i = 0; i < rs.size(); ++i) {
                const TResultado& r = rs[i];
                std::printf("%-10s %12.1f %10.1f %10.1f %8.2f %8lld %8d\n", anexos[i], ms(r.calculo), ms(r.layout),
                            ms(r.busca), double(r.calculo + r.layout) / double(r.busca), qlonglong(r.linhas),
                            r.paginas);
            }
            m.imprimir(QStringLiteral("II"), false);
            if (TClientDataSet* q2 = m.quadros().tabela(QStringLiteral("II"), QStringLiteral("II")))
                std::printf("  anexo II de %d: B %s, C %s\n", anoModulo,
                            qPrintable(TQuadrosAnexo::valorLinha(*q2, QStringLiteral("1"), QStringLiteral("VALOR")).toString()),
                            qPrintable(TQuadrosAnexo::valorLinha(*q2, QStringLiteral("2"), QStringLiteral("VALOR")).toString()));
        };
        {
            TDmAnexos2024 m24;
            medeModulo(m24, 2024);
        }
        {
            TDmAnexos2023_oficial m23;
            medeModulo(m23, 2023);
        }
        {
            TdmAnexos2022 m22;
            medeModulo(m22, 2022);
        }
        {
            TdmAnexos2021 m21;
            medeModulo(m21, 2021);
        }
        delete DM;
        DM = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
