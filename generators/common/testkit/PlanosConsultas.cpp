#include "generators/common/testkit/PlanosConsultas.h"

#include "platform/db/FbClient.h"
#include "platform/db/FbStatus.h"
#include "platform/db/SqlText.h"
#include "platform/testkit/TestDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace PlanosConsultas {

namespace {

// The tables a month adds rows to: the movement and what hangs on it.
const QSet<QString> kMovimento = {
    QStringLiteral("DESPES"),      QStringLiteral("DESSUB"),           QStringLiteral("VIEWLIQ"),
    QStringLiteral("VIEWVAPAG"),   QStringLiteral("ORDPAG"),           QStringLiteral("SUBORD"),
    QStringLiteral("CHEQORD"),     QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("DESCSUB"),
    QStringLiteral("ORDCAI"),      QStringLiteral("RECEIT"),           QStringLiteral("RECALP"),
    QStringLiteral("DESALD"),      QStringLiteral("NOTA"),             QStringLiteral("EXTRA_LANCAMENTO"),
    QStringLiteral("CONDIA_TCE"),
};

bool Aceita(const std::vector<TAceita>& aceitas, std::vector<bool>& usadas, const QString& arquivo,
            const QString& varredura)
{
    for (size_t i = 0; i < aceitas.size(); ++i)
        if (arquivo == QLatin1String(aceitas[i].arquivo) && varredura == QString::fromUtf8(aceitas[i].varredura)) {
            usadas[i] = true;
            return true;
        }
    return false;
}

} // namespace

QString Plano(Firebird::IAttachment* att, Firebird::ITransaction* tx, const QString& sql)
{
    FbStatus st;
    const QByteArray texto = SqlText::findParams(sql).sql.toUtf8();
    Firebird::IStatement* stmt =
        att->prepare(&st, tx, 0, texto.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_DETAILED_PLAN);
    st.check();
    const char* plano = stmt->getPlan(&st, true);
    st.check();
    const QString r = QString::fromUtf8(plano ? plano : "");
    stmt->free(&st);
    return r;
}

// A full scan below a nested loop that is not the loop's first stream, and
// a full scan of a movement table in a sub-select (every select expression
// but the last, the query's own, runs per row of the query). Also a full
// scan of a movement table that feeds a hash join: the whole month is read
// and hashed to find the few rows a register's index would have led to.
QStringList Varreduras(const QString& plano)
{
    static const QRegularExpression tabela(QStringLiteral("Table \"([A-Z0-9_$]+)\"(?: as \"[^\"]*\")* Full Scan"));
    QStringList r;
    struct Laco {
        qsizetype recuo;
        int filho = -1; // the stream being read: 0 the first
    };
    const QStringList expressoes = plano.split(QStringLiteral("Select Expression"), Qt::SkipEmptyParts);
    for (qsizetype e = 0; e < expressoes.size(); ++e) {
        const bool subconsulta = e + 1 < expressoes.size();
        std::vector<Laco> lacos; // the nested loops above the current line
        std::vector<qsizetype> hashes; // the hash joins above it
        for (const QString& linha : expressoes[e].split(QLatin1Char('\n'))) {
            const qsizetype recuo = linha.indexOf(QLatin1String("->"));
            if (recuo < 0)
                continue;
            while (!lacos.empty() && recuo <= lacos.back().recuo)
                lacos.pop_back();
            while (!hashes.empty() && recuo <= hashes.back())
                hashes.pop_back();
            if (!lacos.empty() && recuo == lacos.back().recuo + 4)
                ++lacos.back().filho;
            const QRegularExpressionMatch m = tabela.match(linha);
            if (m.hasMatch()) {
                const QString nome = m.captured(1);
                if (std::any_of(lacos.begin(), lacos.end(), [](const Laco& l) { return l.filho > 0; }))
                    r << QStringLiteral("%1 lida inteira a cada linha do laço").arg(nome);
                else if (subconsulta && kMovimento.contains(nome))
                    r << QStringLiteral("%1 lida inteira a cada linha da consulta").arg(nome);
                else if (!hashes.empty() && kMovimento.contains(nome))
                    r << QStringLiteral("%1 lida inteira para um hash join").arg(nome);
            }
            if (linha.contains(QLatin1String("Nested Loop Join")))
                lacos.push_back({recuo});
            if (linha.contains(QLatin1String("Hash Join")))
                hashes.push_back(recuo);
        }
    }
    return r;
}

namespace PlanosConsultas_ {

// A read-only look at the database `caminho` of its own, for the plans.
struct TLigacao {
    Firebird::IAttachment* att = nullptr;
    Firebird::ITransaction* tx = nullptr;
    explicit TLigacao(const QString& caminho)
    {
        FbStatus st;
        Firebird::IXpbBuilder* dpb = FbClient::util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertTag(&st, isc_dpb_utf8_filename);
        dpb->insertString(&st, isc_dpb_user_name, TestDatabase::TestUser().toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
        st.check();
        const QByteArray base = caminho.toUtf8();
        att = FbClient::provider()->attachDatabase(&st, base.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        st.check();
        tx = att->startTransaction(&st, 0, nullptr);
        st.check();
    }
    ~TLigacao()
    {
        FbStatus st;
        tx->rollback(&st);
        att->detach(&st);
    }
    TLigacao(const TLigacao&) = delete;
    TLigacao& operator=(const TLigacao&) = delete;
};

} // namespace PlanosConsultas_

QStringList Planos(const QString& caminho, const QStringList& sqls)
{
    const PlanosConsultas_::TLigacao ligacao(caminho);
    QStringList r;
    for (const QString& sql : sqls)
        r << Plano(ligacao.att, ligacao.tx, sql);
    return r;
}

void Confere(const TMedidorFases& medidor, const QString& caminho, const std::vector<TAceita>& aceitas)
{
    ASSERT_FALSE(medidor.Consultas().empty());
    const PlanosConsultas_::TLigacao ligacao(caminho);
    Firebird::IAttachment* att = ligacao.att;
    Firebird::ITransaction* tx = ligacao.tx;

    const bool mostrar = qEnvironmentVariableIsSet("GAVRO_MOSTRAR_PLANOS");
    std::vector<bool> usadas(aceitas.size(), false);
    QSet<QString> vistas;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        if (c.origem != IMedidorFases::TFase::Formatacao || vistas.contains(c.sql))
            continue;
        vistas.insert(c.sql);
        const QString plano = Plano(att, tx, c.sql);
        if (mostrar)
            std::printf("==== %s\n%s\n%s\n\n", qPrintable(c.arquivo), qPrintable(c.sql), qPrintable(plano));
        QStringList erros;
        for (const QString& v : Varreduras(plano))
            if (!Aceita(aceitas, usadas, c.arquivo, v))
                erros << v;
        EXPECT_TRUE(erros.isEmpty()) << c.arquivo.toStdString() << ": "
                                     << erros.join(QStringLiteral("; ")).toStdString() << "\n" << c.sql.toStdString()
                                     << "\n" << plano.toStdString();
    }
    // A scan let pass that no query reads any more is taken out of the table.
    for (size_t i = 0; i < aceitas.size(); ++i)
        EXPECT_TRUE(usadas[i]) << aceitas[i].arquivo << ": " << aceitas[i].varredura << " no longer read";
}

} // namespace PlanosConsultas
