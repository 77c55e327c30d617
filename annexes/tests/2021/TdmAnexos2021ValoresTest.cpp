// The 2021 value routines: payables of the 2020 payables document paid or
// cancelled in the period, bound and filtered by kind; and the FUNDEB values
// the 2020 annex VIII stored, read with a comma or a point.
#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaRestos2021.h"

#include "core/FuncoesBD.h"

#include <gtest/gtest.h>
#include <optional>

namespace TdmAnexos2021ValoresTest_ {

using FixturaRestos2021::Inscrito;

Decimal D(const char* v) { return *Decimal::parse(QString::fromLatin1(v)); }

struct Valores2021 : BaseAnexos2021::Teste {
    QStringList consultas;

    void SetUp() override
    {
        BaseAnexos2021::Teste::SetUp();
        defineGravadorConsultas([this](const QString& sql, const auto&) { consultas << sql; });
    }
    void TearDown() override
    {
        defineGravadorConsultas({});
        BaseAnexos2021::Teste::TearDown();
    }

    // The 2021 database; the 2020 one with `linhas` as its payables
    // document and `anterior` run on it (no lines: no 2020 database).
    void prepara(const std::optional<std::vector<Inscrito>>& linhas, const QStringList& anterior = {},
                 const QString& usuario = QStringLiteral("5"))
    {
        instala(2021, FixturaRestos2021::fixtura(), QDate(2021, 12, 31), [&](TestInstalacao& i) {
            if (!linhas)
                return;
            criaAnterior(i, anterior);
            if (!linhas->empty())
                i.Executa(QStringLiteral("2020"),
                          QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                                         "VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                          {Variant(FixturaRestos2021::documento(*linhas))});
        });
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = usuario;
        DM->setSessao(s);
        consultas.clear();
    }

    static QString ini(int usuario, const char* chave, const char* valor)
    {
        return QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                              "VALUES (%1, 'GAVROPARAM.ini', 'ANEXO8', '%2', '%3')")
            .arg(usuario)
            .arg(QLatin1String(chave), QLatin1String(valor));
    }
};

// Paid without cash: only rows without cash of the kind's sources (or of the
// sources given), on account 3211, paid within the period, limits included.
TEST_F(Valores2021, PaidWithoutCashByKindAndPeriod)
{
    struct Caso {
        const char* nome;
        std::vector<Inscrito> linhas;
        const char *tipo, *fontes;
        QDate inicio, fim;
        const char* esperado;
    };
    const QDate ini(2021, 1, 1), fim(2021, 12, 31);
    const std::vector<Inscrito> tres = {{"N", "218", "501"}, {"N", "101", "504"}, {"N", "102", "505"}};
    const Caso casos[] = {
        // 200,255 + 50 summed, then to cents; the 2020 payment is outside.
        {"F so as suas fontes", tres, "F", "", ini, fim, "250.26"},
        {"E so as suas fontes", tres, "E", "", ini, fim, "40"},
        {"S so as suas fontes", tres, "S", "", ini, fim, "25"},
        {"com caixa nao conta", {{"S", "218", "501"}, {"S", "101", "504"}}, "F", "", ini, fim, "0"},
        {"conta 3212 fora", {{"N", "119", "503"}}, "F", "", ini, fim, "0"},
        {"limites incluidos", {{"N", "201", "507"}}, "E", "", ini, fim, "10"},
        {"parte no periodo", {{"N", "201", "507"}}, "E", "", QDate(2021, 1, 2), fim, "7"},
        {"ate fevereiro", {{"N", "118", "501"}}, "F", "", ini, QDate(2021, 2, 28), "200.26"},
        {"numeros nao inteiros pulados",
         {{"N", "218", "abc"}, {"N", "218", ""}, {"N", "218", "502 OR 1=1"}, {"N", "218", "502"}, {"N", "218", "502"}},
         "F", "", ini, fim, "300"},
        // A list given replaces the kind's.
        {"fonte dada", {{"N", "218", "501"}, {"N", "119", "502"}}, "E", " '119' ", ini, fim, "300"},
        {"fontes dadas", {{"N", "218", "501"}, {"N", "119", "502"}}, "F", " '118', '119' ", ini, fim, "300"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.linhas);
        dm->dataIni = c.inicio;
        dm->dataFim = c.fim;
        EXPECT_EQ(dm->rpPagoSemDisponibilidade(QLatin1String(c.tipo), QLatin1String(c.fontes)), D(c.esperado));
        for (const QString& sql : consultas) {
            EXPECT_TRUE(sql.contains(QStringLiteral("A.NEMPG IN (:N0")));
            EXPECT_FALSE(sql.contains(QStringLiteral("501")));
            EXPECT_FALSE(sql.contains(QStringLiteral("1=1")));
            EXPECT_TRUE(sql.contains(QStringLiteral(":INICIO AND :FIM")));
        }
    }
}

// Rows only of source 218: FUNDEB finds them, education runs no query.
TEST_F(Valores2021, ASourceOfAnotherKindRunsNoQuery)
{
    prepara(std::vector<Inscrito>{{"N", "218", "502"}});
    EXPECT_EQ(dm->rpPagoSemDisponibilidade(QStringLiteral("E")), Decimal());
    EXPECT_TRUE(consultas.isEmpty());
    EXPECT_EQ(dm->rpPagoSemDisponibilidade(QStringLiteral("F")), D("300"));
    EXPECT_EQ(consultas.size(), 1);
}

// More numbers than one statement takes: bound in chunks whose sums add up.
TEST_F(Valores2021, ManyCommitmentsAreBoundInChunks)
{
    std::vector<QByteArray> numeros;
    for (int n = 1000; n < 1450; ++n)
        numeros.push_back(QByteArray::number(n));
    numeros.push_back("501");
    numeros.push_back("502");
    std::vector<Inscrito> linhas;
    for (const QByteArray& n : numeros)
        linhas.push_back({"N", "119", n.constData()});
    prepara(linhas);
    EXPECT_EQ(dm->rpPagoSemDisponibilidade(QStringLiteral("F")), D("550.26"));
    EXPECT_GE(consultas.size(), 2);
}

// Cancelled with cash: annulments (AN, negative) of the listed rows with
// cash, on 3211, within the period, made positive.
TEST_F(Valores2021, CancelledWithCash)
{
    struct Caso {
        const char* nome;
        std::vector<Inscrito> linhas;
        const char *tipo, *esperado;
    };
    const std::vector<Inscrito> todos = {{"S", "101", "601"}, {"S", "201", "602"}, {"S", "101", "603"},
                                         {"S", "101", "604"}, {"S", "101", "605"}, {"S", "101", "606"}};
    const Caso casos[] = {
        // 120,125 + 80; 603 on 3212, 604 in 2020, 605 no annulment, 606 positive.
        {"educacao", todos, "E", "200.13"},
        {"sem caixa nao conta", {{"N", "101", "601"}}, "E", "0"},
        {"fundeb", {{"S", "219", "602"}, {"S", "101", "601"}}, "F", "80"},
        {"saude", {{"S", "202", "601"}}, "S", "120.13"},
        {"numero nao inteiro", {{"S", "101", "x601"}, {"S", "101", "602"}}, "E", "80"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.linhas);
        EXPECT_EQ(dm->rpCancelado(QLatin1String(c.tipo)), D(c.esperado));
    }
}

// The option of liquidated expense, no document, no 2020 database: 0, no
// statement, no message.
TEST_F(Valores2021, WithoutTheDocumentNothingIsQueried)
{
    struct Caso {
        const char* nome;
        bool base, documento, liquidada;
    };
    const Caso casos[] = {{"despesa liquidada", true, true, true},
                          {"sem documento", true, false, false},
                          {"sem base de 2020", false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Inscrito> linhas;
        if (c.documento)
            linhas = {{"N", "101", "504"}, {"S", "101", "601"}};
        prepara(c.base ? std::optional(linhas) : std::nullopt);
        dm->opcaoDespLiq = c.liquidada;
        EXPECT_EQ(dm->rpPagoSemDisponibilidade(QStringLiteral("E")), Decimal());
        EXPECT_EQ(dm->rpCancelado(QStringLiteral("E")), Decimal());
        EXPECT_TRUE(consultas.isEmpty());
        EXPECT_TRUE(mensagens().isEmpty());
    }
}

// The 2020 FUNDEB revenue as stored: a comma or a point, the user's row or
// the lowest other user's; not a number or nothing stored: 0.
TEST_F(Valores2021, PreviousFundebRevenueAsStored)
{
    struct Caso {
        const char* nome;
        QStringList linhas;
        const char* esperado;
    };
    const Caso casos[] = {
        {"virgula", {ini(5, "RECEITA_FUNDEB", "987,65")}, "987.65"},
        {"ponto", {ini(5, "RECEITA_FUNDEB", "987.65")}, "987.65"},
        {"centavos arredondados", {ini(5, "RECEITA_FUNDEB", "10,005")}, "10.01"},
        {"nao numero", {ini(5, "RECEITA_FUNDEB", "abc")}, "0"},
        {"vazio", {ini(5, "RECEITA_FUNDEB", "")}, "0"},
        {"nada gravado", {}, "0"},
        {"do proprio usuario", {ini(2, "RECEITA_FUNDEB", "1,00"), ini(5, "RECEITA_FUNDEB", "5,00")}, "5"},
        {"de outro usuario, o menor",
         {ini(9, "RECEITA_FUNDEB", "9,00"), ini(3, "RECEITA_FUNDEB", "3,00"), ini(4, "RECEITA_FUNDEB", "4,00")},
         "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(std::vector<Inscrito>{}, c.linhas);
        EXPECT_EQ(dm->receitaFundebAnoAnterior(), D(c.esperado));
    }
    prepara(std::nullopt);
    EXPECT_EQ(dm->receitaFundebAnoAnterior(), Decimal());
    EXPECT_TRUE(mensagens().isEmpty());
}

// The 2020 application: the stored value plus what 2020 left to pay of its
// FUNDEB education expense (the year bound, not pasted); a kind in lower
// case as in upper; another kind 0.
TEST_F(Valores2021, PreviousFundebApplicationWithPayables)
{
    struct Caso {
        const char* nome;
        bool despesa;
        const char *tipo, *esperado;
    };
    const Caso casos[] = {
        {"impostos", true, "IMPOSTOS", "849.50"}, // 100,00 + 400 + 349,50
        {"vaat minusculo", true, "vaat", "250.25"}, // 50,25 + 0 + 200
        {"outro tipo", true, "OUTRO", "0"},
        {"sem restos", false, "IMPOSTOS", "100"},
        {"sem restos vaat", false, "Vaat", "50.25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList anterior = {ini(5, "APLICACAO_FUNDEB_IMPOSTOS", "100,00"), ini(5, "APLICACAO_FUNDEB_VAAT", "50.25")};
        if (c.despesa)
            anterior += FixturaRestos2021::despesa2020();
        prepara(std::vector<Inscrito>{}, anterior);
        EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QLatin1String(c.tipo)), D(c.esperado));
        for (const QString& sql : consultas) {
            EXPECT_TRUE(sql.contains(QStringLiteral("DESPESA_NIVEL(:INICIO, :FIM)")));
            EXPECT_FALSE(sql.contains(QStringLiteral("2020")));
            EXPECT_FALSE(sql.contains(QStringLiteral("DOUBLE PRECISION")));
        }
        EXPECT_EQ(consultas.size(), QLatin1String(c.tipo) == QLatin1String("OUTRO") ? 0 : 1);
    }
    prepara(std::nullopt);
    EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QStringLiteral("IMPOSTOS")), Decimal());
}

} // namespace TdmAnexos2021ValoresTest_
