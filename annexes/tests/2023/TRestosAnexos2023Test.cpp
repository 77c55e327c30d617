// Payables cancelled in 2023: only the annulments of commitments that the
// 2022 payables document lists count, the document read from the 2022
// database; without it, or without that database, nothing is queried.
#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/tests/2023/BaseAnexos2023.h"

#include <gtest/gtest.h>
#include <optional>

namespace TRestosAnexos2023Test_ {

Decimal D(const char* v) { return *Decimal::parse(QString::fromLatin1(v)); }

// Allocations: 1 on account 3211, 2 on 3212. Annulments of 2023 (number,
// allocation, amount, date, classification, group, detail):
// 401 1 -300,25 01/03 12.361 500/1001; 402 1 -100 01/04 28.846 500/1001;
// 403 1 -50 31/12/2022 (out of the period); 405 2 -80 (account 3212);
// 406 1 -60 10.301 500/1002 (health); 408 1 -25,005 12.361 502/1001;
// 409 1 -40 12.361 718/1001.
QStringList fixtura()
{
    // The entity record names the exercise the previous one is found from.
    QStringList s = {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, MEXER) VALUES (1, 1, '2023')"),
                     QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, BALCO, FONGRUPO, FONRO, FUNCAO, EXTRA) "
                                    "VALUES (1, 101, '32110000', '500', '1001', '12', 'S')"),
                     QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, BALCO, FONGRUPO, FONRO, FUNCAO, EXTRA) "
                                    "VALUES (2, 102, '32120000', '500', '1001', '12', 'S')")};
    const struct {
        int pk, nempg, ficha;
        const char *vadem, *data, *cfpro, *frg, *fonro;
    } anulacoes[] = {{4001, 401, 1, "-300.25", "2023-03-01", "12.361.0010", "500", "1001"},
                     {4002, 402, 1, "-100", "2023-04-01", "28.846.0000", "500", "1001"},
                     {4003, 403, 1, "-50", "2022-12-31", "12.361.0010", "500", "1001"},
                     {4005, 405, 2, "-80", "2023-03-01", "12.361.0010", "500", "1001"},
                     {4006, 406, 1, "-60", "2023-03-01", "10.301.0050", "500", "1002"},
                     {4008, 408, 1, "-25.005", "2023-03-01", "12.361.0010", "502", "1001"},
                     {4009, 409, 1, "-40", "2023-05-01", "12.361.0010", "718", "1001"}};
    for (const auto& a : anulacoes)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, VADEM, DATAE, TPEM, CFPRO_ANT, FRG, FONRO) "
                            "VALUES (%1, %2, %3, %4, '%5', 'AN', '%6', '%7', '%8')")
                 .arg(a.pk)
                 .arg(a.nempg)
                 .arg(a.ficha)
                 .arg(QLatin1String(a.vadem), QLatin1String(a.data), QLatin1String(a.cfpro), QLatin1String(a.frg),
                      QLatin1String(a.fonro));
    return s;
}

struct Inscrito {
    const char *caixa, *fonte, *co, *nempg;
};

// The payables document of 2022 as the payables window writes it.
QByteArray documento(const std::vector<Inscrito>& linhas)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
    cds.FieldDefs().Add(QStringLiteral("CODCO"), TFieldType::ftString, 4);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 10);
    cds.CreateDataSet();
    for (const Inscrito& l : linhas)
        cds.AppendRecord({Variant(l.caixa), Variant(l.fonte), Variant(l.co), Variant(l.nempg)});
    cds.MergeChangeLog();
    return cds.XMLData(false);
}

struct RestosAnexos2023 : BaseAnexos2023::Teste {
    QStringList consultas;

    void SetUp() override
    {
        BaseAnexos2023::Teste::SetUp();
        defineGravadorConsultas([this](const QString& sql, const auto&) { consultas << sql; });
    }
    void TearDown() override
    {
        defineGravadorConsultas({});
        BaseAnexos2023::Teste::TearDown();
    }

    // The 2023 database with the annulments, the 2022 one with `linhas` as
    // its payables document (none: no 2022 database at all).
    void prepara(const std::optional<std::vector<Inscrito>>& linhas, bool comDocumento = true)
    {
        instala(2023, fixtura(), QDate(2023, 12, 31), [&](TestInstalacao& i) {
            if (!linhas)
                return;
            criaAnterior(i);
            if (comDocumento)
                i.Executa(QStringLiteral("2022"),
                          QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                                         "VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                          {Variant(documento(*linhas))});
        });
        consultas.clear();
    }
};

// Which annulments count, by what the 2022 document lists.
TEST_F(RestosAnexos2023, CancelledOfListedCommitmentsOnly)
{
    struct Caso {
        const char* nome;
        std::vector<Inscrito> linhas;
        const char *tipo, *area, *esperado;
    };
    const Caso casos[] = {
        // The document lists none of the period's annulments: 0 where the
        // 2024 rule gives 400,25.
        {"nenhum listado", {{"N", "1500000", "1001", "999"}, {"S", "1500000", "1001", "403"}}, "I", "EDU", "0"},
        // Education has group and detail: every row counts, with or without cash.
        {"educacao", {{"S", "1500000", "1001", "401"}, {"N", "1718000", "1070", "402"}}, "I", "EDU", "400.25"},
        {"so um", {{"N", "1500000", "1001", "402"}, {"N", "1500000", "1001", "abc"}}, "I", "EDU", "100"},
        // 405 is on an account outside 3211, 406 of health.
        {"conta e area", {{"N", "1500000", "1001", "405"}, {"N", "1500000", "1002", "406"}}, "I", "EDU", "0"},
        {"grupo 502", {{"N", "1502000", "1001", "408"}, {"N", "1500000", "1001", "401"}}, "C", "EDU", "25.01"},
        // A group and no area: only the rows inscribed with cash of that group.
        {"so grupo",
         {{"S", "1718000", "1001", "409"}, {"N", "1500000", "1001", "401"}, {"S", "1500000", "1001", "402"}},
         "I", "", "100"},
        {"so grupo 718", {{"S", "1718000", "1001", "409"}}, "A", "", "40"},
        {"grupo sem caixa", {{"N", "1718000", "1001", "409"}}, "A", "", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(c.linhas);
        EXPECT_EQ(dm->rpCancelado(QLatin1String(c.tipo), QLatin1String(c.area)), D(c.esperado));
        if (QLatin1String(c.nome) == QLatin1String("nenhum listado")) {
            EXPECT_EQ(dm->TDmAnexos2024::rpCancelado(QStringLiteral("I"), QStringLiteral("EDU")), D("400.25"));
        }
    }
}

// The commitment numbers reach the statement as bound values only, in
// chunks whose sums add up.
TEST_F(RestosAnexos2023, ManyListedCommitmentsAreBound)
{
    std::vector<QByteArray> numeros;
    std::vector<Inscrito> linhas;
    numeros.push_back("401");
    for (int n = 1000; n < 1300; ++n)
        numeros.push_back(QByteArray::number(n));
    numeros.push_back("402");
    numeros.push_back("401 or 1=1");
    for (const QByteArray& n : numeros)
        linhas.push_back({"N", "1500000", "1001", n.constData()});
    prepara(linhas);
    EXPECT_EQ(dm->rpCancelado(QStringLiteral("I"), QStringLiteral("EDU")), D("400.25"));
    ASSERT_GE(consultas.size(), 2);
    for (const QString& sql : consultas) {
        EXPECT_FALSE(sql.contains(QStringLiteral("401")));
        EXPECT_FALSE(sql.contains(QStringLiteral("1=1")));
        EXPECT_TRUE(sql.contains(QStringLiteral("A.NEMPG IN (:N0")));
    }
}

// No document in 2022, no 2022 database, or liquidated expense: 0 and no
// statement run.
TEST_F(RestosAnexos2023, WithoutTheDocumentNoQuery)
{
    struct Caso {
        const char* nome;
        bool base, documento, liquidada;
    };
    const Caso casos[] = {{"sem documento", true, false, false},
                          {"sem base de 2022", false, false, false},
                          {"documento sem linhas", true, true, false},
                          {"despesa liquidada", true, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Inscrito> linhas;
        if (c.liquidada)
            linhas.push_back({"N", "1500000", "1001", "401"});
        prepara(c.base ? std::optional(linhas) : std::nullopt, c.documento);
        dm->opcaoDespLiq = c.liquidada;
        EXPECT_EQ(dm->rpCancelado(QStringLiteral("I"), QStringLiteral("EDU")), Decimal());
        EXPECT_TRUE(consultas.isEmpty());
        EXPECT_TRUE(mensagens().isEmpty());
    }
}

} // namespace TRestosAnexos2023Test_
