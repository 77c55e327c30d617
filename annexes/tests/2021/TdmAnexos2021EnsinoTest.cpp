// Annexes III and II of the 2021 module: the spending of function 12 and
// the total applied, the revenue base and the share applied, on the fixture
// year for January to October and the whole year; annex III's 2022 layout on
// a 2022 exercise.
#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/engine/MontaLeiautes.h"
#include "annexes/tests/2021/BaseAnexos2021.h"
#include "annexes/tests/2021/FixturaEnsino2021.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "platform/testkit/GoldenFile.h"

namespace TdmAnexos2021EnsinoTest_ {

using BaseAnexos::D;

// The module over the layouts of an exercise from 2022: annex III's quadros
// III and IV hold amounts.
struct TdmAnexos2021Leiaute2022 : TdmAnexos2021 {
    TdmAnexos2021Leiaute2022() : TdmAnexos2021(leiautes(), 2021) {}
    static std::vector<TLeiauteQuadro> leiautes()
    {
        std::vector<TLeiauteQuadro> l = leiautesAnexos2021();
        for (TLeiauteQuadro& q : l)
            if (q.anexo == QLatin1String("III") && (q.quadro == QLatin1String("III") || q.quadro == QLatin1String("IV")))
                q = MontaLeiautes::porLinha("III", q.quadro == QLatin1String("III") ? "III" : "IV", 200,
                                            {MontaLeiautes::soma("VALOR")});
        return l;
    }
};

using BaseAnexos::programas;

using BaseAnexos::valores;

class Base : public BaseAnexos2021::Teste {
protected:
    static Decimal D(const char* v) { return TdmAnexos2021EnsinoTest_::D(v); }
    static QStringList valores(std::initializer_list<const char*> v) { return TdmAnexos2021EnsinoTest_::valores(v); }
    static std::map<QString, QStringList> programas(TClientDataSet& t) { return TdmAnexos2021EnsinoTest_::programas(t); }
    TdmAnexos2021& prepara(int ano = 2021, QDate fim = {}, const QStringList& mais = {})
    {
        QStringList comandos = Fixtura2024::fixtura({ano, false}).mid(0, 2);
        comandos << FixturaEnsino2021::linhas(ano) << mais;
        if (ano >= 2022)
            criaModulo = [] { return std::make_unique<TdmAnexos2021EnsinoTest_::TdmAnexos2021Leiaute2022>(); };
        return instala(ano, comandos, fim);
    }
    Decimal valor(const char* anexo, const char* quadro, int linha)
    {
        const auto l = BaseAnexos::linhas(tabela(anexo, quadro));
        const auto it = l.find(linha);
        return it == l.end() ? Decimal::fromInt(-999999) : it->second;
    }
};

} // namespace TdmAnexos2021EnsinoTest_

using DmAnexos2021Ensino = TdmAnexos2021EnsinoTest_::Base;

// Quadro I by block, subfunction and programme, and quadro II line by line,
// worked out by hand from the fixture for January to October and the year.
TEST_F(DmAnexos2021Ensino, AnexoIIIQuadrosDoAno)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<QString, QStringList> quadroI;
        std::map<int, const char*> quadroII;
    };
    const Caso casos[] = {
        {"janeiro a outubro",
         QDate(2021, 10, 31),
         {{"1|0|1|0", valores({"6000.00", "2000.00", "5000.00", "13000.00"})},
          {"1|361|2|0", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"1|361|3|0012", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"1|365|2|0", valores({"0.00", "0.00", "3000.00", "3000.00"})},
          {"1|365|3|0020", valores({"0.00", "0.00", "3000.00", "3000.00"})},
          {"2|0|1|0", valores({"6000.00", "2000.00", "5000.00", "13000.00"})}},
         // A; FUNDEB; B; C; D (the credit without a debit side counts); E
         // (the never-paid payable counts); F; G; H; I = C - G + H.
         {{1, "6000"}, {2, "1600"}, {3, "7000"}, {4, "14600"}, {5, "5500"}, {6, "2700"}, {7, "2800"},
          {8, "4200"}, {9, "0"}, {10, "10400"}}},
        {"ano",
         QDate(2021, 12, 31),
         {{"1|0|1|0", valores({"7000.00", "2000.00", "4000.00", "13000.00"})},
          {"1|361|2|0", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"1|361|3|0012", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
          {"1|365|2|0", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
          {"1|365|3|0020", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
          {"2|0|1|0", valores({"7000.00", "2000.00", "4000.00", "13000.00"})}},
         {{1, "7000"}, {2, "2000"}, {3, "6000"}, {4, "15000"}, {5, "4500"}, {6, "2700"}, {7, "1800"},
          {8, "4200"}, {9, "0"}, {10, "10800"}}},
        // No spending yet: the block lines alone, at 0.
        {"janeiro",
         QDate(2021, 1, 31),
         {{"1|0|1|0", valores({"0.00", "0.00", "0.00", "0.00"})}, {"2|0|1|0", valores({"0.00", "0.00", "0.00", "0.00"})}},
         {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "5000"}, {6, "2700"}, {7, "2300"}, {8, "0"}, {9, "0"},
          {10, "0"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos2021& m = prepara(2021, c.fim);
        m.imprimir(QStringLiteral("III"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(programas(tabela("III", "I")), c.quadroI);
        const auto q2 = BaseAnexos::linhas(tabela("III", "II"));
        ASSERT_EQ(q2.size(), c.quadroII.size());
        for (const auto& [linha, esperado] : c.quadroII) {
            EXPECT_EQ(q2.at(linha), D(esperado)) << "linha " << linha;
        }
        // Quadros III and IV of the 2021 layout take no line.
        EXPECT_EQ(tabela("III", "III").RecordCount(), 0);
        EXPECT_EQ(tabela("III", "IV").RecordCount(), 0);
        for (TClientDataSet* t : m.quadros().tabelas(QStringLiteral("III"))) {
            EXPECT_TRUE(t->Filter().isEmpty()) << t->Name().toStdString();
        }
    }
}

// The liquidated option: liquidated spending as paid, no payables, so G is
// 0 (B - F negative) and the total applied is A + FUNDEB.
TEST_F(DmAnexos2021Ensino, AnexoIIILiquidado)
{
    TdmAnexos2021& m = prepara();
    m.opcaoDespLiq = true;
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_EQ(programas(tabela("III", "I")).at(QStringLiteral("1|0|1|0")),
              valores({"11000.00", "0.00", "0.00", "11000.00"}));
    EXPECT_EQ(valor("III", "II", 1), D("11000"));
    EXPECT_EQ(valor("III", "II", 3), D("0"));
    EXPECT_EQ(valor("III", "II", 8), D("0"));
    EXPECT_EQ(valor("III", "II", 10), D("13000"));
}

// The cash balance F = D - E is never negative, and G = B - F neither: cash
// below the earlier payables leaves G equal to B; cash above B leaves G at 0.
TEST_F(DmAnexos2021Ensino, AnexoIIISaldoDeCaixa)
{
    struct Caso {
        const char* nome;
        QStringList mais;
        const char *e, *f, *g, *i;
    };
    const Caso casos[] = {
        {"caixa abaixo dos restos anteriores",
         {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, VINGRUPO, CFPRO_ANT, DATAE) "
                         "VALUES (204, 201, 201, 1, 204, 5000, '001', '12.365.0020', '2020-12-10')")},
         "7700", "0", "6000", "9000"},
        {"caixa acima dos restos do exercício",
         {QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
                         "VALUES (99, 1, 10, 1, '2021-12-30', 0, 10000)")},
         "2700", "11800", "0", "15000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(2021, {}, c.mais).imprimir(QStringLiteral("III"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(valor("III", "II", 6), D(c.e));
        EXPECT_EQ(valor("III", "II", 7), D(c.f));
        EXPECT_EQ(valor("III", "II", 8), D(c.g));
        EXPECT_EQ(valor("III", "II", 10), D(c.i));
    }
}

// The earlier exercises' payables set against the cash are what they still
// owed at the period's end: to 15/01/2021 201 owes its 3.000,00 (1.000,00
// paid on 20/01), E = 3.000,00 + 202's 700,00; in the 2022 layout a payable
// of 2021 (205, 800,00) paid on 10/03/2022 still counts to 28/02: 13.1 =
// 2.000,00 + 700,00 + 800,00.
TEST_F(DmAnexos2021Ensino, RestosAnterioresDevidosNoFimDoPeriodo)
{
    prepara(2021, QDate(2021, 1, 15)).imprimir(QStringLiteral("III"), false);
    EXPECT_EQ(valor("III", "II", 6), D("3700"));
    prepara(2022, QDate(2022, 2, 28),
            {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DB, NEMPG, VADEM, VAPAG, DTPAG, VINGRUPO, "
                            "CFPRO_ANT, DATAE) VALUES (205, 201, 201, 1, 205, 800, 800, '2022-03-10', '001', "
                            "'12.361.0012', '2021-11-10')"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, 205, 201, '2022-03-10', 800)")})
        .imprimir(QStringLiteral("III"), false);
    EXPECT_EQ(valor("III", "III", 5), D("3500"));
}

// The keyed lines of quadro II take the amount as the query gives it; the
// formulas over them are in cents.
TEST_F(DmAnexos2021Ensino, AnexoIIIChavesSemArredondar)
{
    prepara(2021, {},
            {QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
                            "VALUES (99, 1, 10, 1, '2021-12-30', 0, 0.0049)")})
        .imprimir(QStringLiteral("III"), false);
    EXPECT_EQ(valor("III", "II", 5), D("4500.0049"));
    EXPECT_EQ(valor("III", "II", 7), D("1800"));
}

// Annex II: the revenue lines, the 25 % owed, the amount applied from annex
// III's line 10 and the difference, January to October and the year.
TEST_F(DmAnexos2021Ensino, AnexoIIQuadrosDoAno)
{
    struct Caso {
        const char* nome;
        QDate fim;
        std::map<int, const char*> quadroI; // the lines that are not 0
        const char *b, *c, *percentualC, *d, *percentualD;
    };
    const Caso casos[] = {
        // IPTU; ITBI 300 - 500 gives its group 0; ISS of two allocations of
        // one code, one of them 100 %, both count; the ISS deduction.
        {"janeiro a outubro",
         QDate(2021, 10, 31),
         {{2, "10000"}, {3, "10000"}, {13, "300"}, {21, "-500"}, {22, "5400"}, {23, "6000"}, {39, "-600"},
          {54, "15400"}, {56, "20000"}, {62, "8000"}, {65, "28000"}, {66, "43400"}},
         "10850", "10400", "23.96", "-450", "-1.04"},
        {"ano",
         QDate(2021, 12, 31),
         {{2, "12000"}, {3, "12000"}, {13, "300"}, {21, "-500"}, {22, "5400"}, {23, "6000"}, {39, "-600"},
          {54, "17400"}, {56, "20000"}, {62, "9000"}, {65, "29000"}, {66, "46400"}},
         "11600", "10800", "23.28", "-800", "-1.72"},
        // Nothing collected: no division, D is C and 25 % short.
        {"janeiro", QDate(2021, 1, 31), {}, "0", "0", "0", "0", "-25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara(2021, c.fim).imprimir(QStringLiteral("II"), false);
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
        const auto q1 = BaseAnexos::linhas(tabela("II", "I"));
        ASSERT_EQ(q1.size(), 66u);
        for (const auto& [linha, v] : q1) {
            const auto it = c.quadroI.find(linha);
            EXPECT_EQ(v, D(it == c.quadroI.end() ? "0" : it->second)) << "linha " << linha;
        }
        const auto valor2 = BaseAnexos::linhas(tabela("II", "II"));
        const auto percentual2 = BaseAnexos::linhas(tabela("II", "II"), "PERCENTUAL");
        EXPECT_EQ(valor2.at(1), D(c.b));
        EXPECT_EQ(percentual2.at(1), D("25"));
        EXPECT_EQ(valor2.at(2), D(c.c));
        EXPECT_EQ(valor2.at(2), valor("III", "II", 10));
        EXPECT_EQ(percentual2.at(2), D(c.percentualC));
        EXPECT_EQ(valor2.at(3), D(c.d));
        EXPECT_EQ(percentual2.at(3), D(c.percentualD));
    }
}

// The quadro rows of annexes III and II against their golden files.
TEST_F(DmAnexos2021Ensino, GoldenQuadros)
{
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"janeiro_outubro", QDate(2021, 10, 31)}, {"anual", QDate(2021, 12, 31)}};
    for (const Caso& c : casos) {
        for (const char* anexo : {"III", "II"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            TdmAnexos2021& m = prepara(2021, c.fim);
            m.imprimir(QLatin1String(anexo), false);
            EXPECT_TRUE(mensagens().isEmpty());
            const QString arquivo =
                QStringLiteral("annexes/tests/golden/2021/%1/%2_quadros.txt").arg(QLatin1String(anexo), QLatin1String(c.nome));
            EXPECT_TRUE(::GoldenFile::CompareBytes(BaseAnexos::dump(m, QLatin1String(anexo)).toUtf8(),
                                                   ::GoldenFile::SourcePath(arquivo)));
        }
    }
}

// The printed annexes as pdftotext reads them.
TEST_F(DmAnexos2021Ensino, GoldenRelatorios)
{
    prepara();
    ASSERT_TRUE(dm->relatorio(QStringLiteral("III"))) << "o relatório do Anexo III não está no programa";
    struct Caso {
        const char* nome;
        QDate fim;
    };
    const Caso casos[] = {{"janeiro_outubro", QDate(2021, 10, 31)}, {"anual", QDate(2021, 12, 31)}};
    for (const Caso& c : casos) {
        for (const char* anexo : {"III", "II"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + anexo);
            prepara(2021, c.fim);
            const QString nome = QStringLiteral("Anexo_%1_%2").arg(QLatin1String(anexo), QLatin1String(c.nome));
            const QString texto = pdf(QLatin1String(anexo), nome);
            EXPECT_TRUE(mensagens().isEmpty());
            const QString arquivo =
                QStringLiteral("annexes/tests/golden/2021/%1/%2.txt").arg(QLatin1String(anexo), QLatin1String(c.nome));
            EXPECT_TRUE(::GoldenFile::CompareBytes(texto.toUtf8(), ::GoldenFile::SourcePath(arquivo)));
        }
    }
}

// The 2022 layout over the year: the two spending blocks and their total,
// the cash cover (quadro III) and the FUNDEB transfers (quadro IV), whose
// negative net result enters quadro II line 2 and raises the total applied.
TEST_F(DmAnexos2021Ensino, AnexoIIILeiaute2022)
{
    TdmAnexos2021& m = prepara(2022);
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QStringList> quadroI = {
        {"2|0|1|0", valores({"7000.00", "2000.00", "4000.00", "13000.00"})},
        {"2|361|2|0", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
        {"2|361|3|0012", valores({"6000.00", "2000.00", "2000.00", "10000.00"})},
        {"2|365|2|0", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
        {"2|365|3|0020", valores({"1000.00", "0.00", "2000.00", "3000.00"})},
        {"3|0|1|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
        {"3|361|2|0", valores({"2000.00", "300.00", "200.00", "2500.00"})},
        {"3|361|3|0012", valores({"2000.00", "300.00", "200.00", "2500.00"})},
        {"4|0|1|0", valores({"9000.00", "2300.00", "4200.00", "15500.00"})},
    };
    EXPECT_EQ(programas(tabela("III", "I")), quadroI);

    struct Linha {
        const char* quadro;
        int linha;
        const char* valor;
    };
    const Linha esperadas[] = {
        // Quadro IV: 17 = 17.1 + 17.2, 18 = 18.1 to 18.5, 19 = 17 - 18 < 0.
        {"IV", 1, "1700"}, {"IV", 2, "1500"}, {"IV", 3, "200"}, {"IV", 4, "2000"}, {"IV", 5, "1600"},
        {"IV", 6, "400"}, {"IV", 7, "0"}, {"IV", 8, "0"}, {"IV", 9, "0"}, {"IV", 10, "-300"},
        // Quadro III: 14.2 would be -500 and is 0; 14 and 16 re-evaluated.
        {"III", 1, "5500"}, {"III", 2, "4500"}, {"III", 3, "1000"}, {"III", 4, "4200"}, {"III", 5, "2700"},
        {"III", 6, "1500"}, {"III", 7, "1800"}, {"III", 8, "1800"}, {"III", 9, "0"}, {"III", 10, "0"},
        {"III", 11, "0"}, {"III", 12, "0"}, {"III", 13, "1800"}, {"III", 14, "1800"}, {"III", 15, "0"},
        // Quadro II: 5 = 19; 6 the surplus liquidated to April; 8.1 = 7.1 -
        // 16.1, 8.2 = 7.2 - 16.2; 8 and 11 evaluated once 2, 8 and 9 hold
        // their closing values: 9000 + 800 + 6500 - (-300) - 4700.
        {"II", 1, "9000"}, {"II", 2, "-300"}, {"II", 3, "800"}, {"II", 4, "6500"}, {"II", 5, "6000"},
        {"II", 6, "500"}, {"II", 7, "4700"}, {"II", 8, "4200"}, {"II", 9, "500"}, {"II", 10, "0"},
        {"II", 11, "0"}, {"II", 12, "0"}, {"II", 13, "0"}, {"II", 14, "0"}, {"II", 15, "0"},
        {"II", 16, "11900"},
    };
    for (const Linha& l : esperadas) {
        EXPECT_EQ(valor("III", l.quadro, l.linha), D(l.valor)) << "quadro " << l.quadro << " linha " << l.linha;
    }
    EXPECT_EQ(tabela("III", "II").RecordCount(), 16);
    EXPECT_EQ(tabela("III", "III").RecordCount(), 15);
    EXPECT_EQ(tabela("III", "IV").RecordCount(), 10);
    tabela("III", "IV").Locate(QStringLiteral("LINHA"), Variant(qint64(2)));
    EXPECT_EQ(tabela("III", "IV").FieldByName(QStringLiteral("DESCRICAO")).AsString(),
              QStringLiteral("  17.1 - TRANSFERÊNCIAS DE RECURSOS DO FUNDO DE MANUTENÇÃO E DESENVOLVIMENTO DA "
                             "EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS  PROFISSIONAIS DA EDUCAÇÃO  - FUNDEB  (NR "
                             "1.7.5.1.50.0.1)"));
}

// Quadro II lines 8.1 and 8.2 never go below 0: tax cash above the year's
// tax payables leaves 8.1 at 0 and the total applied keeps them all.
TEST_F(DmAnexos2021Ensino, AnexoIIILeiaute2022CaixaAcimaDosRestos)
{
    prepara(2022, {},
            {QStringLiteral("INSERT INTO ORDCAI (REG, DB, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
                            "VALUES (99, 1, 10, 1, '2022-12-30', 0, 10000)")})
        .imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(valor("III", "III", 8), D("11800"));
    EXPECT_EQ(valor("III", "III", 14), D("11800"));
    EXPECT_EQ(valor("III", "II", 8), D("0"));
    EXPECT_EQ(valor("III", "II", 9), D("500"));
    EXPECT_EQ(valor("III", "II", 7), D("500"));
    EXPECT_EQ(valor("III", "II", 16), D("16100"));
}

// Quadro II line 3 is the FUNDEB surplus liquidated from 1 January to 30
// April whatever the period; the other lines follow the period.
TEST_F(DmAnexos2021Ensino, AnexoIIISuperavitPrimeiroQuadrimestre)
{
    struct Caso {
        QDate inicio, fim;
        const char* pago;
    };
    const Caso casos[] = {{QDate(2022, 1, 1), QDate(2022, 2, 28), "0"},
                          {QDate(2022, 1, 1), QDate(2022, 4, 30), "8000"},
                          {QDate(2022, 6, 1), QDate(2022, 12, 31), "1000"},
                          {QDate(2022, 1, 1), QDate(2022, 12, 31), "9000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        TdmAnexos2021& m = prepara(2022, c.fim);
        m.dataIni = c.inicio;
        m.imprimir(QStringLiteral("III"), false);
        EXPECT_TRUE(mensagens().isEmpty());
        EXPECT_EQ(valor("III", "II", 3), D("800"));
        EXPECT_EQ(valor("III", "II", 1), D(c.pago));
    }
}

// A failure inside annex III is shown by its own run; annex II goes on and
// takes 0 as the amount applied, the line annex III could not compute.
TEST_F(DmAnexos2021Ensino, AnexoIIComFalhaNoAnexoIII)
{
    prepara(2021, {}, {QStringLiteral("DROP TABLE DESCON")}).imprimir(QStringLiteral("II"), false);
    const QStringList m = mensagens();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("O seguinte erro ocorreu ao imprimir o anexo: \r"))) << m[0].toStdString();
    EXPECT_EQ(valor("II", "I", 66), D("46400"));
    EXPECT_EQ(valor("II", "II", 1), D("11600"));
    EXPECT_EQ(valor("II", "II", 2), D("0"));
    EXPECT_EQ(valor("II", "II", 3), D("-11600"));
    for (const char* q : {"I", "II"}) {
        EXPECT_TRUE(tabela("III", q).Filter().isEmpty());
    }
}

// Annex II of an exercise from 2022 takes the amount applied from annex
// III's line 16.
TEST_F(DmAnexos2021Ensino, AnexoIIDe2022LeLinha16)
{
    prepara(2022).imprimir(QStringLiteral("II"), false);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_EQ(valor("II", "I", 66), D("46400"));
    EXPECT_EQ(valor("II", "II", 2), D("11900"));
    EXPECT_EQ(BaseAnexos::linhas(tabela("II", "II"), "PERCENTUAL").at(2), D("25.65"));
    EXPECT_EQ(valor("II", "II", 3), D("300"));
}

// The 2022 layout with the bare quadros of 2021 tables: the total applied
// is still computed, without the quadros that cannot hold amounts.
TEST_F(DmAnexos2021Ensino, AnexoIIILeiaute2022SemQuadrosIIIeIV)
{
    QStringList comandos = Fixtura2024::fixtura({2022, false}).mid(0, 2);
    comandos << FixturaEnsino2021::linhas(2022);
    TdmAnexos2021& m = instala(2022, comandos);
    m.imprimir(QStringLiteral("III"), false);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor("III", "II", 2), D("0"));
    EXPECT_EQ(valor("III", "II", 8), D("6000"));
    EXPECT_EQ(valor("III", "II", 16), D("9800"));
}
