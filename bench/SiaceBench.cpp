// The SIACE/LRF text files of a bimester of the large synthetic municipality
// through the run's own code path, without the window: the time of each file,
// the time spent processing window messages between its lines, and the ratio
// to the bare fetch of the statements (and procedures) each file reads, or of
// the document it reads.
// Prints the best of the rounds.
#include "bench/municipio/MunicipioSintetico.h"
#include "bench/municipio/TInstalacaoBench.h"

#include "core/TDM.h"
#include "lrf/ITelaSIACE.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/TDmSIACE.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

namespace SiaceBench_ {

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The screen of a run without a window: every file checked, the time of each
// file from its label to its step of the total bar, and the time spent
// processing messages.
class TelaMedida : public ITelaSIACE {
public:
    std::map<QString, qint64> arquivo, mensagens;

    int posicao(Barra b) const override { return b == Barra::Parcial ? m_parcial : m_total; }
    int total(Barra) const override { return 0; }
    void definePosicao(Barra b, int v) override
    {
        if (b == Barra::Total && v > m_total && !m_atual.isEmpty()) {
            arquivo[m_atual] = m_relogio.nsecsElapsed() - m_inicio;
            m_atual.clear();
        }
        (b == Barra::Parcial ? m_parcial : m_total) = v;
    }
    void defineTotal(Barra, int) override {}
    void exibeBarra(Barra, bool) override {}
    void exibeTexto(const QString& t) override
    {
        m_atual = t.section(QLatin1Char('"'), 1, 1);
        m_inicio = m_relogio.nsecsElapsed();
    }
    int itens() const override { return int(TDmSIACE::Arquivos().size()); }
    QString item(int i) const override { return TDmSIACE::Arquivos().at(i).chopped(4); }
    bool marcado(int) const override { return true; }
    void processaMensagens() override
    {
        const qint64 a = m_relogio.nsecsElapsed();
        QCoreApplication::processEvents();
        if (!m_atual.isEmpty())
            mensagens[m_atual] += m_relogio.nsecsElapsed() - a;
    }
    void inicia()
    {
        m_relogio.start();
        m_parcial = m_total = 0;
        m_atual.clear();
        arquivo.clear();
        mensagens.clear();
    }

private:
    QElapsedTimer m_relogio;
    QString m_atual;
    qint64 m_inicio = 0;
    int m_parcial = 0, m_total = 0;
};

// Opens `sql` with the dates of one month it names and reads every row and column.
void busca(const QString& sql, const QDate& inicio, const QDate& fim)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(sql);
    if (sql.contains(QLatin1String(":DTINI")))
        q.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    if (sql.contains(QLatin1String(":DTFIM")))
        q.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    q.Open();
    for (; !q.Eof(); q.Next())
        for (int c = 0; c < q.Fields().Count(); ++c)
            (void)q.Fields()[c].Value();
}

int uso()
{
    std::fprintf(stderr, "uso: siace_bench [--semente N] [--mes MM] [--escala N] [--rodadas N] [--refazer] [--cache PASTA]\n");
    return 2;
}

} // namespace SiaceBench_

int main(int argc, char** argv)
{
    using namespace SiaceBench_;
    QCoreApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();

    TInstalacaoBench::TOpcoes opcoes(QStringLiteral(GAVRO_SCHEMA_DIR));
    int rodadas = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool valido = true;
        if (args[i] == QLatin1String("--rodadas") && i + 1 < args.size()) {
            rodadas = args[++i].toInt(&valido);
            if (!valido || rodadas < 1)
                return uso();
        } else if (!opcoes.Ler(args, i, valido) || !valido) {
            return uso();
        }
    }

    try {
        const TInstalacaoBench inst(opcoes, false);
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        DM = new TDM();
        QTemporaryDir saida;
        TelaMedida tela;
        TDmSIACE dm;
        dm.iniciaForm();
        dm.atualizaBimestre((opcoes.municipio.mes - 1) / 2);
        dm.componentes.tela = &tela;
        dm.componentes.caminhoDestino = saida.path();

        std::map<QString, qint64> melhorArquivo, melhorMensagens;
        for (int r = 0; r < rodadas; ++r) {
            tela.inicia();
            dm.gerarArquivos();
            for (const auto& [a, ns] : tela.arquivo)
                if (!melhorArquivo.count(a) || ns < melhorArquivo[a]) {
                    melhorArquivo[a] = ns;
                    melhorMensagens[a] = tela.mensagens[a];
                }
        }

        // The bare fetch of the revenue statements of both months.
        qint64 nsPrev = -1, nsRec = -1, nsDed = -1;
        for (int r = 0; r < rodadas; ++r) {
            QElapsedTimer t;
            t.start();
            dm.previsao(dm.MES1), dm.previsao(dm.MES2);
            const qint64 a = t.nsecsElapsed();
            dm.receitaNivel(dm.DTINI1, dm.DTFIM1), dm.receitaNivel(dm.DTINI2, dm.DTFIM2);
            const qint64 b = t.nsecsElapsed();
            dm.deducoesNivel(dm.DTINI1, dm.DTFIM1), dm.deducoesNivel(dm.DTINI2, dm.DTFIM2);
            const qint64 c = t.nsecsElapsed();
            nsPrev = nsPrev < 0 ? a : std::min(nsPrev, a);
            nsRec = nsRec < 0 ? b - a : std::min(nsRec, b - a);
            nsDed = nsDed < 0 ? c - b : std::min(nsDed, c - b);
        }
        // The expense procedures of both months.
        qint64 nsNivel = -1, nsSituacao = -1;
        for (int r = 0; r < rodadas; ++r) {
            QElapsedTimer t;
            t.start();
            for (const auto& [i, f] : {std::pair(dm.DTINI1, dm.DTFIM1), std::pair(dm.DTINI2, dm.DTFIM2)})
                busca(QStringLiteral("SELECT * FROM DESPESA_NIVEL(:DTINI, :DTFIM)"), i, f);
            const qint64 a = t.nsecsElapsed();
            for (const auto& [i, f] : {std::pair(dm.DTINI1, dm.DTFIM1), std::pair(dm.DTINI2, dm.DTFIM2)})
                busca(QStringLiteral("SELECT * FROM CALCULA_SITUACAO_COM_ANULACAO(:DTFIM)"), i, f);
            const qint64 b = t.nsecsElapsed();
            nsNivel = nsNivel < 0 ? a : std::min(nsNivel, a);
            nsSituacao = nsSituacao < 0 ? b - a : std::min(nsSituacao, b - a);
        }
        // The statements of the personnel, pension-fund and target files, and
        // the read of the actuarial document.
        qint64 nsPessoal = -1, nsEspecif = -1, nsMeta = -1, nsProjecao = -1;
        for (int r = 0; r < rodadas; ++r) {
            QElapsedTimer t;
            t.start();
            for (const auto& [i, f] : {std::pair(dm.DTINI1, dm.DTFIM1), std::pair(dm.DTINI2, dm.DTFIM2)})
                busca(QStringLiteral("SELECT E.CATEC, L.VADEM FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                     "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
                                     "LEFT JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
                                     "WHERE L.DATAE BETWEEN :DTINI AND :DTFIM AND COALESCE(T.TIPO, 0) <> 2"),
                      i, f);
            const qint64 a = t.nsecsElapsed();
            for (const auto& [i, f] : {std::pair(dm.DTINI1, dm.DTFIM1), std::pair(dm.DTINI2, dm.DTFIM2)})
                busca(QStringLiteral("SELECT C.EMPRESA, D.BALCO_TCE, O.CREDI, O.DEBIT FROM ORDCAI O "
                                     "INNER JOIN DESCON_DETALHE D ON D.CONTA = O.CONTA AND D.CONTAD = O.CONTAD "
                                     "INNER JOIN DESCON C ON C.CONTA = O.CONTA "
                                     "WHERE O.DTLAN BETWEEN :DTINI AND :DTFIM "
                                     "AND (D.BALCO_TCE STARTING WITH '114' OR D.BALCO_TCE STARTING WITH '111')"),
                      i, f);
            const qint64 b = t.nsecsElapsed();
            busca(QStringLiteral("SELECT COUNT(*) AS LINHAS, "
                                 "SUM(COALESCE(VJANEIRO, 0) + COALESCE(VFEVEREIRO, 0)) AS B1, "
                                 "SUM(COALESCE(VMARCO, 0) + COALESCE(VABRIL, 0)) AS B2, "
                                 "SUM(COALESCE(VMAIO, 0) + COALESCE(VJUNHO, 0)) AS B3, "
                                 "SUM(COALESCE(VJULHO, 0) + COALESCE(VAGOSTO, 0)) AS B4, "
                                 "SUM(COALESCE(VSETEMBRO, 0) + COALESCE(VOUTUBRO, 0)) AS B5, "
                                 "SUM(COALESCE(VNOVEMBRO, 0) + COALESCE(VDEZEMBRO, 0)) AS B6 FROM PREREC"),
                  {}, {});
            const qint64 c = t.nsecsElapsed();
            const QString documento = QStringLiteral("RREO_ANEXO10.XML");
            if (DocumentoLRF::Existe(documento)) {
                TClientDataSet xml;
                DM->LOAD_XML_DB(xml, DocumentoLRF::Caminho(documento), false);
            }
            const qint64 d = t.nsecsElapsed();
            auto melhor = [](qint64& m, qint64 ns) { m = m < 0 ? ns : std::min(m, ns); };
            melhor(nsPessoal, a);
            melhor(nsEspecif, b - a);
            melhor(nsMeta, c - b);
            melhor(nsProjecao, d - c);
        }
        const std::map<QString, qint64> tempos = {
            {QStringLiteral("DESPESATOTALPESSOALPE.TXT"), nsPessoal},
            {QStringLiteral("ESPECIFPREV.TXT"), nsEspecif},
            {QStringLiteral("METAARRECADACAO.TXT"), nsMeta},
            {QStringLiteral("PROJECAOATUARIAL.TXT"), nsProjecao},
            {QStringLiteral("DESPESACORRENTE.TXT"), nsNivel + nsSituacao},
            {QStringLiteral("DESPESACAPITAL.TXT"), nsNivel + nsSituacao},
            {QStringLiteral("DESPFUNCAOSUBFUNCAO.TXT"), nsNivel},
            {QStringLiteral("RECEITACORRENTE.TXT"), nsPrev + nsRec + nsDed},
            {QStringLiteral("RECEITACAPITAL.TXT"), nsPrev + nsRec + nsDed},
            {QStringLiteral("RECEITAINTRA.TXT"), nsRec},
            {QStringLiteral("DEDUCAORECEITA.TXT"), nsPrev + nsDed},
        };

        std::printf("\nSIACE/LRF, meses %s e %s de %s, melhor de %d rodadas\n", qPrintable(dm.MES1), qPrintable(dm.MES2),
                    qPrintable(dm.EXERCICIO), rodadas);
        std::printf("  %-28s %10s %12s %10s %8s\n", "arquivo", "ms", "mensagens ms", "busca ms", "razão");
        for (const QString& a : TDmSIACE::Arquivos()) {
            if (!melhorArquivo.count(a)) {
                std::printf("  %-28s %10s\n", qPrintable(a), "não gerado");
                continue;
            }
            const qint64 ns = melhorArquivo[a];
            if (tempos.count(a))
                std::printf("  %-28s %10.1f %12.2f %10.1f %8.2f\n", qPrintable(a), ms(ns), ms(melhorMensagens[a]),
                            ms(tempos.at(a)), double(ns) / double(std::max<qint64>(tempos.at(a), 1)));
            else
                std::printf("  %-28s %10.1f %12.2f %10s %8s\n", qPrintable(a), ms(ns), ms(melhorMensagens[a]), "-", "-");
        }
        delete DM;
        DM = nullptr;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
