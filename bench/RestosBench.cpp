// The unpaid-commitments window's two heavy steps on the large synthetic
// municipality of the package benchmarks (its earlier exercises' commitments
// and the year's movement), with a copy of the year's database as last
// year's: the RSP preview of the city hall (question answered Yes, last
// year's table searched per commitment, the link update of DESPES) and the
// cash availability calculation (inscription list re-read, balances, the
// marking), each against the bare fetch of the statements it runs, as ratios.
// Prints the best of the rounds and the rows each step handled.
#include "bench/BaseBench.h"
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TInstalacaoBench.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "lrf/TdmRestos.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace RestosBench_ {

using BaseBench::ms;

qint64 melhor(const char* nome, int rodadas, const std::function<void()>& passo)
{
    return BaseBench::melhor(nome, rodadas, passo, 28);
}

// Opens `sql` with its parameters and reads every row and column, as a
// client dataset fetching it would; the rows read.
qint64 busca(const QString& sql, const std::function<void(TFDQuery&)>& parametros)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(sql);
    parametros(q);
    q.Open();
    qint64 linhas = 0;
    for (; !q.Eof(); q.Next()) {
        for (int c = 0; c < q.Fields().Count(); ++c)
            (void)q.Fields()[c].Value();
        ++linhas;
    }
    q.Close();
    return linhas;
}

int uso()
{
    std::fprintf(stderr, "uso: restos_bench [--semente N] [--mes MM] [--escala N] [--rodadas N] [--refazer] [--cache PASTA]\n");
    return 2;
}

} // namespace RestosBench_

int main(int argc, char** argv)
{
    using namespace RestosBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    int rodadas = 5;
    if (!TInstalacaoBench::LerArgumentos(app.arguments(), opcoes, rodadas))
        return uso();

    try {
        const TInstalacaoBench inst(opcoes, false);
        // Last year's database: a copy of this year's, whose TCE_RESTOS the preview searches.
        const int ano = opcoes.municipio.ano;
        const QString dados = QDir(Pasta_Programa()).filePath(QStringLiteral("../dados/"));
        const QString atual = dados + QStringLiteral("ARQ%1/KWIM%1.FDB").arg(ano);
        const QString anterior = dados + QStringLiteral("ARQ%1/KWIM%1.FDB").arg(ano - 1);
        QDir().mkpath(QFileInfo(anterior).absolutePath());
        if (!QFile::copy(atual, anterior))
            throw Exception(QStringLiteral("Não foi possível copiar %1 para %2").arg(atual, anterior));
        QFile::setPermissions(anterior, QFile::ReadOwner | QFile::WriteOwner);

        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        DM = new TDM();
        const QString entidade = QString::number(MunicipioSintetico::kEntidade);
        const qint64 empresa = MunicipioSintetico::kEntidade;

        TdmRestos dm;
        dm.ano = DM->CadCli->Exercicio();
        dm.abreCdsRestos();
        if (!dm.abreCdsRestosAnt())
            throw Exception(QStringLiteral("A base do ano anterior não abriu."));
        dm.filtraEntidade(entidade, true);
        std::printf("\nrestos a pagar da entidade %d (exercício %s), melhor de %d rodadas\n", MunicipioSintetico::kEntidade,
                    qPrintable(dm.ano), rodadas);

        // ---- the RSP preview
        qint64 grupos = 0;
        const qint64 nsBuscaPrevia = melhor("busca da prévia", rodadas, [&] {
            grupos = busca(dm.sqlPrevia(), [&](TFDQuery& q) { q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(int(empresa)); });
        });
        bool previaOk = true;
        const qint64 nsPrevia = melhor("prévia", rodadas, [&] {
            dialogos.Clear();
            dialogos.Answer(mrYes);
            previaOk = dm.geraPrevia(entidade, 6) && previaOk;
        });
        const qint64 linhasPrevia = dm.cdsRestos.RecordCount();
        const qint64 anoAnterior = dm.cdsRestosAnt.RecordCount();
        if (!previaOk)
            std::printf("a prévia falhou: %s\n", qPrintable(dm.MsgErro));

        // ---- the cash availability
        qint64 inscricao = 0, saldos = 0;
        const qint64 nsBuscaInscricao = melhor("busca da inscrição", rodadas, [&] {
            inscricao = busca(dm.sqlInscricao(), [&](TFDQuery& q) {
                q.ParamByName(QStringLiteral("DTFIM")).setAsDate(dm.fimExercicio());
                q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(int(empresa));
            });
        });
        const qint64 nsBuscaSaldos = melhor("busca dos saldos", rodadas, [&] {
            saldos = busca(dm.sqlSaldos(), [&](TFDQuery& q) {
                q.ParamByName(QStringLiteral("DTINI")).setAsDate(dm.inicioExercicio());
                q.ParamByName(QStringLiteral("DTFIM")).setAsDate(dm.fimExercicio());
            });
        });
        dm.carregaXML_IDERP(entidade);
        const qint64 nsCaixa = melhor("disponibilidade de caixa", rodadas, [&] {
            dialogos.Clear();
            dialogos.Answer(mrYes);
            dm.calculaDisponibCaixa(entidade);
        });
        const QStringList textos = [&] {
            QStringList t;
            for (const auto& c : dialogos.Calls())
                t << c.text;
            return t;
        }();
        qint64 positivos = 0;
        for (dm.cdsSaldoBancario.First(); !dm.cdsSaldoBancario.Eof(); dm.cdsSaldoBancario.Next())
            if (dm.cdsSaldoBancario.FieldByName(QStringLiteral("EMPRESA")).AsInteger() == empresa
                && dm.cdsSaldoBancario.FieldByName(QStringLiteral("SALDO")).AsFloat() > 0)
                ++positivos;
        dm.cdsInscricaoRP.setFiltered(false);
        qint64 marcadas = 0, partes = 0;
        for (dm.cdsInscricaoRP.First(); !dm.cdsInscricaoRP.Eof(); dm.cdsInscricaoRP.Next()) {
            ++partes;
            if (dm.cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")).AsString() == QLatin1String("S"))
                ++marcadas;
        }

        std::printf("\n%-34s %10s %10s %8s %10s\n", "etapa", "janela ms", "busca ms", "razão", "linhas");
        std::printf("%-34s %10.1f %10.1f %8.2f %10lld\n", "prévia do RSP (registro 10)", ms(nsPrevia), ms(nsBuscaPrevia),
                    double(nsPrevia) / double(nsBuscaPrevia), qlonglong(grupos));
        const qint64 nsBuscaCaixa = nsBuscaInscricao + nsBuscaSaldos;
        std::printf("%-34s %10.1f %10.1f %8.2f %10lld\n", "disponibilidade de caixa (IDERP)", ms(nsCaixa), ms(nsBuscaCaixa),
                    double(nsCaixa) / double(nsBuscaCaixa), qlonglong(inscricao));
        std::printf("  busca da inscrição %.1f ms (%lld linhas), dos saldos %.1f ms (%lld linhas)\n", ms(nsBuscaInscricao),
                    qlonglong(inscricao), ms(nsBuscaSaldos), qlonglong(saldos));
        std::printf("  prévia: %lld linhas na tabela deste ano, %lld na do ano anterior\n", qlonglong(linhasPrevia),
                    qlonglong(anoAnterior));
        std::printf("  inscrição: %lld partes, %lld com disponibilidade; %lld fontes da entidade com saldo restante; "
                    "mensagem: %s\n",
                    qlonglong(partes), qlonglong(marcadas), qlonglong(positivos),
                    qPrintable(textos.isEmpty() ? QString() : textos.last()));
        delete DM;
        DM = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
