// The 2022 value routines: the paid payables of the year's own payables
// document, the cancelled ones of the 2021 document; the FUNDEB values the
// 2021 annex stored, the application read alone.
#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/tests/2021/FixturaRestos2021.h"
#include "annexes/tests/2022/BaseAnexos2022.h"
#include "annexes/tests/2022/FixturaFundeb2022.h"
#include "annexes/tests/2024/Fixtura2024.h"

#include "core/TDM.h"

#include <gtest/gtest.h>
#include <optional>

namespace TdmAnexos2022ValoresTest_ {

using FixturaRestos2021::Inscrito;

using BaseAnexos::D;

QString ini(int usuario, const char* chave, const char* valor)
{
    return QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                          "VALUES (%1, 'GAVROPARAM.ini', 'ANEXO8', '%2', '%3')")
        .arg(usuario)
        .arg(QLatin1String(chave), QLatin1String(valor));
}

struct Valores2022 : BaseAnexos2022::Teste {
    QStringList consultas;

    void SetUp() override
    {
        BaseAnexos2022::Teste::SetUp();
        defineGravadorConsultas([this](const QString& sql, const auto&) { consultas << sql; });
    }
    void TearDown() override
    {
        defineGravadorConsultas({});
        BaseAnexos2022::Teste::TearDown();
    }

    static void documento(TestInstalacao& i, const char* ano, const std::vector<Inscrito>& linhas)
    {
        if (!linhas.empty())
            i.Executa(QLatin1String(ano),
                      QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                                     "VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                      {Variant(FixturaRestos2021::documento(linhas))});
    }

    // The 2022 database with the payments and annulments of FixturaRestos2021
    // one year on and `doc2022` as its payables document; the 2021 database
    // (unless `anterior` is empty) with `doc2021` and `anterior` run on it.
    void prepara(const std::vector<Inscrito>& doc2022, const std::optional<std::vector<Inscrito>>& doc2021,
                 const QStringList& anterior = {})
    {
        instala(2022,
                Fixtura2024::fixtura({2022, false}).mid(0, 2)
                    + FixturaFundeb2022::umAnoDepois(FixturaRestos2021::fixtura().mid(2)),
                QDate(2022, 12, 31), [&](TestInstalacao& i) {
                    documento(i, "2022", doc2022);
                    if (!doc2021)
                        return;
                    criaAnterior(i, Fixtura2024::fixtura({2021, false}).mid(0, 1) + anterior);
                    documento(i, "2021", *doc2021);
                });
        TDM::TSessao s = DM->Sessao();
        s.NumeroUsuario = QStringLiteral("5");
        DM->setSessao(s);
        consultas.clear();
    }
};

// The paid routine reads only the 2022 document, the cancellation routine
// only the 2021 one: a document in one database alone gives the other
// routine 0 without a statement.
TEST_F(Valores2022, EachRoutineReadsItsOwnYearsDocument)
{
    struct Caso {
        const char* nome;
        std::vector<Inscrito> doc2022;
        std::optional<std::vector<Inscrito>> doc2021;
        const char *pago, *cancelado;
    };
    // 501: 200,255 + 50 paid in 2022 (100 in 2021 outside); 502: 300.
    // 601: -120,125 annulled in 2022; 602: -80.
    const std::vector<Inscrito> ambos = {{"N", "218", "501"}, {"S", "101", "601"}};
    const Caso casos[] = {
        {"only in the 2021 database", {}, ambos, "0", "120.13"},
        {"only in the 2022 database", ambos, std::vector<Inscrito>{}, "250.26", "0"},
        {"only in 2022, no 2021 database", ambos, std::nullopt, "250.26", "0"},
        {"each its own",
         {{"N", "218", "501"}, {"S", "101", "602"}},
         std::vector<Inscrito>{{"N", "218", "502"}, {"S", "101", "601"}},
         "250.26",
         "120.13"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.doc2022, c.doc2021);
        EXPECT_EQ(dm->rpPagoSemDisponibilidade(QStringLiteral("F")), D(c.pago));
        const int pagos = int(consultas.size());
        EXPECT_EQ(pagos, QLatin1String(c.pago) == QLatin1String("0") ? 0 : 1);
        EXPECT_EQ(dm->rpCancelado(QStringLiteral("E")), D(c.cancelado));
        EXPECT_EQ(int(consultas.size()) - pagos, QLatin1String(c.cancelado) == QLatin1String("0") ? 0 : 1);
        for (const QString& sql : consultas) {
            EXPECT_TRUE(sql.contains(QStringLiteral("A.NEMPG IN (:N0")));
            EXPECT_FALSE(sql.contains(QStringLiteral("501")));
            EXPECT_FALSE(sql.contains(QStringLiteral("601")));
            EXPECT_TRUE(sql.contains(QStringLiteral(":INICIO AND :FIM")));
        }
        EXPECT_TRUE(mensagens().isEmpty());
    }
}

// The 2022 document's sources by kind and the sources given, only rows
// without cash; its numbers whole or skipped; the liquidated-expense option
// gives 0 with no statement.
TEST_F(Valores2022, PaidFromThe2022DocumentBySource)
{
    struct Caso {
        const char* nome;
        std::vector<Inscrito> linhas;
        const char *tipo, *fontes, *esperado;
        bool liquidada;
    };
    const Caso casos[] = {
        {"FUNDEB", {{"N", "218", "501"}, {"N", "101", "504"}}, "F", "", "250.26", false},
        {"educacao", {{"N", "218", "501"}, {"N", "101", "504"}}, "E", "", "40", false},
        {"com caixa nao conta", {{"S", "218", "501"}}, "F", "", "0", false},
        {"fonte dada", {{"N", "218", "501"}, {"N", "119", "502"}}, "E", " '119' ", "300", false},
        {"numero nao inteiro", {{"N", "218", "502 OR 1=1"}, {"N", "218", "502"}}, "F", "", "300", false},
        {"despesa liquidada", {{"N", "218", "501"}}, "F", "", "0", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.linhas, std::vector<Inscrito>{});
        dm->opcaoDespLiq = c.liquidada;
        EXPECT_EQ(dm->rpPagoSemDisponibilidade(QLatin1String(c.tipo), QLatin1String(c.fontes)), D(c.esperado));
        for (const QString& sql : consultas)
            EXPECT_FALSE(sql.contains(QStringLiteral("1=1")));
        if (c.liquidada) {
            EXPECT_TRUE(consultas.isEmpty());
        }
    }
}

// What the 2021 annex stored: the revenue with a comma or a point; the
// application alone, though 2021 left FUNDEB payables, with no statement;
// no 2021 database, 0.
TEST_F(Valores2022, StoredFundebValuesOf2021)
{
    struct Caso {
        const char* nome;
        const char *receita, *impostos, *vaat;
        const char *esperadoReceita, *esperadoImpostos, *esperadoVaat;
    };
    const Caso casos[] = {
        {"virgula", "987,65", "100,00", "50,25", "987.65", "100", "50.25"},
        {"ponto", "987.65", "100.00", "50.25", "987.65", "100", "50.25"},
        {"nao numero", "abc", "", "x", "0", "0", "0"},
    };
    // The 2021 FUNDEB expense of FixturaRestos2021 one year on: 749,50 of
    // taxes and 200,00 of VAAT left to pay, which 2022 does not add.
    const QStringList despesa2021 = FixturaFundeb2022::umAnoDepois(FixturaRestos2021::despesa2020().mid(1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara({}, std::vector<Inscrito>{},
                despesa2021
                    + QStringList{ini(5, "RECEITA_FUNDEB", c.receita), ini(5, "APLICACAO_FUNDEB_IMPOSTOS", c.impostos),
                                  ini(5, "APLICACAO_FUNDEB_VAAT", c.vaat)});
        EXPECT_EQ(dm->receitaFundebAnoAnterior(), D(c.esperadoReceita));
        EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QStringLiteral("IMPOSTOS")), D(c.esperadoImpostos));
        EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QStringLiteral("vaat")), D(c.esperadoVaat));
        EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QStringLiteral("OUTRO")), Decimal());
        EXPECT_TRUE(consultas.isEmpty()) << consultas.join(QLatin1Char('\n')).toStdString();
    }
    prepara({}, std::nullopt);
    EXPECT_EQ(dm->receitaFundebAnoAnterior(), Decimal());
    EXPECT_EQ(dm->aplicacaoFundebAnoAnterior(QStringLiteral("IMPOSTOS")), Decimal());
    EXPECT_TRUE(mensagens().isEmpty());
}

} // namespace TdmAnexos2022ValoresTest_
