// The monthly writers' main queries as the engine plans them: none may read a
// movement table whole (its rows grow with every month of the year), nor
// read any table whole once per row of another stream (a nested loop over a
// register without the index of its join), since both cost time in
// proportion to the month's size. Read from the engine's plan of each query
// the writers opened on a real run, not from the clock.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/MunicipiosTCE.h"
#include "generators/common/TMedidorFases.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbStatus.h"
#include "platform/db/SqlText.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace AMPlanosTest_ {

using FixturaAM::Carrega;

// The tables a month adds rows to: the movement and what hangs on it.
const QSet<QString> kMovimento = {
    QStringLiteral("DESPES"),      QStringLiteral("DESSUB"),           QStringLiteral("VIEWLIQ"),
    QStringLiteral("VIEWVAPAG"),   QStringLiteral("ORDPAG"),           QStringLiteral("SUBORD"),
    QStringLiteral("CHEQORD"),     QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("DESCSUB"),
    QStringLiteral("ORDCAI"),      QStringLiteral("RECEIT"),           QStringLiteral("RECALP"),
    QStringLiteral("DESALD"),      QStringLiteral("NOTA"),             QStringLiteral("EXTRA_LANCAMENTO"),
    QStringLiteral("CONDIA_TCE"),
};

// Whole reads of a movement table that the writer's query asks for as it
// stands: the month is chosen on another stream of its join (or not at all),
// so the engine starts from this table; only a change of the query avoids it.
const struct {
    const char* arquivo;
    const char* tabela;
} kPorConsulta[] = {
    {"ALQ", "VIEWLIQ"},   // by the advance's return day
    {"AOP", "RATEIO_PAGAMENTO"}, // by the advance's return day
    {"CONSOR", "DESPES"}, // the consortium's commitments of the year
    {"CTB", "RECEIT"},    // the revenue of the cash book's month, by its posting
    {"EMP", "DESPES"},    // the agreements' commitments, by their signing
    {"EXT", "ORDPAG"},    // by the apportionment's month, up to the month
    {"EXT", "RECEIT"},    // the extra-budget movement's union over the year
    {"EXT", "DESPES"},
    {"NTF", "NOTA"},      // by the liquidation's day
    {"RSP", "DESPES"},    // the unpaid commitments of earlier exercises, by their account
};

bool PorConsulta(const QString& arquivo, const QString& tabela)
{
    return std::any_of(std::begin(kPorConsulta), std::end(kPorConsulta), [&](const auto& e) {
        return arquivo == QLatin1String(e.arquivo) && tabela == QLatin1String(e.tabela);
    });
}

// The engine's detailed plan of `sql` (its :NAME parameters as markers).
QString Plano(Firebird::IAttachment* att, Firebird::ITransaction* tx, const QString& sql)
{
    FbStatus st;
    const QByteArray texto = SqlText::findParams(sql).sql.toUtf8();
    Firebird::IStatement* stmt = att->prepare(&st, tx, 0, texto.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_DETAILED_PLAN);
    st.check();
    const char* plano = stmt->getPlan(&st, true);
    st.check();
    const QString r = QString::fromUtf8(plano ? plano : "");
    stmt->free(&st);
    return r;
}

// What is wrong with a detailed plan: each full scan of a movement table, and
// each full scan below a nested loop that is not the loop's first stream.
QStringList Varreduras(const QString& arquivo, const QString& plano)
{
    static const QRegularExpression tabela(QStringLiteral("Table \"([A-Z0-9_$]+)\"(?: as \"[^\"]*\")* Full Scan"));
    QStringList r;
    struct Laco {
        qsizetype recuo;
        int filho = -1; // the stream being read: 0 the first
    };
    std::vector<Laco> lacos; // the nested loops above the current line
    for (const QString& linha : plano.split(QLatin1Char('\n'))) {
        const qsizetype recuo = linha.indexOf(QLatin1String("->"));
        if (recuo < 0)
            continue;
        while (!lacos.empty() && recuo <= lacos.back().recuo)
            lacos.pop_back();
        if (!lacos.empty() && recuo == lacos.back().recuo + 4)
            ++lacos.back().filho;
        const QRegularExpressionMatch m = tabela.match(linha);
        if (m.hasMatch()) {
            const QString nome = m.captured(1);
            if (kMovimento.contains(nome)) {
                if (!PorConsulta(arquivo, nome))
                    r << QStringLiteral("%1 lida inteira").arg(nome);
            }
            else if (std::any_of(lacos.begin(), lacos.end(), [](const Laco& l) { return l.filho > 0; }))
                r << QStringLiteral("%1 lida inteira a cada linha do laço").arg(nome);
        }
        if (linha.contains(QLatin1String("Nested Loop Join")))
            lacos.push_back({recuo});
    }
    return r;
}

struct Planos : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;
    TMedidorFases medidor;

    void SetUp() override
    {
        Carrega(inst, QStringLiteral("base.sql"));
        inst.CriaDM();
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->medidor = &medidor;
        dm->iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboMUN.itens = MunicipiosTCE();
        for (int m = 1; m <= 12; ++m)
            g.comboMES.inserirItem(QStringLiteral("%1 - MÊS").arg(m, 2, 10, QLatin1Char('0')));
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        g.comboTIPO.selecionar(TdmGERA2026::tAM);
        g.comboMUN.selecionar(0);
        g.comboMES.selecionar(4);
        for (const QString& item : Perfil2026().tipos[TdmGERA2026::tAM].itens)
            g.checkTXT.adicionar(item, true);
    }
};

} // namespace AMPlanosTest_

using AMPlanosTest_::Planos;

TEST_F(Planos, NoMonthlyWriterQueryReadsATableWholeThatTheMonthGrows)
{
    dm->confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
    ASSERT_FALSE(medidor.Consultas().empty());

    FbStatus st;
    Firebird::IXpbBuilder* dpb = FbClient::util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    dpb->insertString(&st, isc_dpb_user_name, TestDatabase::TestUser().toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    st.check();
    const QByteArray base = inst.CaminhoBase(inst.Ano()).toUtf8();
    Firebird::IAttachment* att = FbClient::provider()->attachDatabase(&st, base.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    st.check();
    Firebird::ITransaction* tx = att->startTransaction(&st, 0, nullptr);
    st.check();

    const bool mostrar = qEnvironmentVariableIsSet("GAVRO_MOSTRAR_PLANOS");
    QSet<QString> vistas;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        if (c.origem != IMedidorFases::TFase::Formatacao || vistas.contains(c.sql))
            continue;
        vistas.insert(c.sql);
        const QString plano = AMPlanosTest_::Plano(att, tx, c.sql);
        if (mostrar)
            std::printf("==== %s\n%s\n%s\n\n", qPrintable(c.arquivo), qPrintable(c.sql), qPrintable(plano));
        const QStringList erros = AMPlanosTest_::Varreduras(c.arquivo, plano);
        EXPECT_TRUE(erros.isEmpty()) << c.arquivo.toStdString() << ": " << erros.join(QStringLiteral("; ")).toStdString()
                                     << "\n" << c.sql.toStdString() << "\n" << plano.toStdString();
    }
    tx->rollback(&st);
    att->detach(&st);
}
