// The payables of the 2024 annexes over a small 2024 year database: paid on
// payables inscribed without cash (from the stored payables document), paid
// and inscribed beyond the source's cash, and cancelled in the period.
#include "annexes/2024/TRestosAnexos2024.h"

#include "annexes/IModuloAnexosAno.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace TRestosAnexos2024Test_ {

Decimal D(const char* v) { return *Decimal::parse(QString::fromLatin1(v)); }

struct Modulo : IModuloAnexosAno {
    void imprimir(const QString&, bool) override {}
};

// Allocations (FICHA, PK_DESDIS, BALCO, group, detail, function, extra):
//  1 restos of education, 3211; 2 the same group 540 but 3212; 3 group 540 3211;
//  10 500/1001 f.12, 11 718/1001 f.28, 12 502/1001 f.12, 13 502/1001 f.10,
//  14 502/1001 f.12 of restos (extra S).
// Payables document (no cash "N" unless said): 101 and 102 of group 540
// (CO 1070 and 1001), 103 with cash, 104 group 541, "abc", 105 paid out of
// the period, 106 paid on allocation 2, 101 again, 107 group 500 CO 1001.
// Payments: 101 1.000,00 + 250,125; 102 300,00; 103 5.000,00; 104 700,00;
// 105 10,00 on 31/12/2023 and 20,00 on 01/07/2024; 106 400,00; 107 90,00.
// Earlier payables carried into 2024 (dated 01/01, classification of the
// year they came from): 2001 500/1001 f.12 3.000,00 paid 1.200 + 600 (and 100
// after June); 2002 500/1001 f.10 800,00; 2003 502/1001 f.28 2.500,00 paid
// 1.500; 2004 718/1001 f.12 2.000,00 paid 300; 2005 500/1002 f.12 900,00;
// 2006 500/1002 f.10 1.500,00 paid 200.
// Cash by source up to 01/01: 500/1001 1.000 (and 700 in February), 500/1002
// 1.000, 718/1001 5.000, 502/1001 2.000.
// Commitments of 2024: 3001 allocation 10 4.000,00 paid 1.000; 3002
// allocation 11 600,00; 3003 allocation 12 2.600,50; 3004 allocation 13
// 500,00; 3005 allocation 14 700,00.
// Cancellations (AN, negative): 4001 500 f.12 -300,25, 4002 500 f.28 -100,
// 4003 out of the period, 4004 no classification, 4005 on allocation 2, 4006
// f.10 CO 1002 -60, 4007 not AN, 4008 502 f.12 -25,005.
QStringList fixtura()
{
    QStringList s;
    const struct {
        int ficha, pk;
        const char *balco, *grupo, *detalhe, *funcao, *extra;
    } fichas[] = {{1, 101, "32110000", "500", "1001", "12", "S"}, {2, 102, "32120000", "540", "1070", "12", "S"},
                  {3, 103, "32110000", "540", "1070", "12", "S"}, {10, 110, "33900000", "500", "1001", "12", "N"},
                  {11, 111, "33900000", "718", "1001", "28", "N"}, {12, 112, "33900000", "502", "1001", "12", "N"},
                  {13, 113, "33900000", "502", "1001", "10", "N"}, {14, 114, "33900000", "502", "1001", "12", "S"}};
    for (const auto& f : fichas)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, BALCO, FONGRUPO, FONRO, FUNCAO, EXTRA) "
                            "VALUES (%1, %2, '%3', '%4', '%5', '%6', '%7')")
                 .arg(f.ficha)
                 .arg(f.pk)
                 .arg(QLatin1String(f.balco), QLatin1String(f.grupo), QLatin1String(f.detalhe),
                      QLatin1String(f.funcao), QLatin1String(f.extra));

    // Commitments: PKEMP, NEMPG, FICHA, FK_DESDIS, VADEM, DATAE, TPEM, CFPRO_ANT, FRG, FONRO.
    const struct {
        int pk, nempg, ficha;
        const char *fk, *vadem, *data, *tpem, *cfpro, *frg, *fonro;
    } empenhos[] = {
        {1101, 101, 3, "NULL", "2000", "2024-01-01", "NO", "NULL", "'540'", "'1070'"},
        {1102, 102, 3, "NULL", "2000", "2024-01-01", "NO", "NULL", "'540'", "'1001'"},
        {1103, 103, 3, "NULL", "9000", "2024-01-01", "NO", "NULL", "'540'", "'1070'"},
        {1104, 104, 3, "NULL", "2000", "2024-01-01", "NO", "NULL", "'541'", "'1070'"},
        {1105, 105, 3, "NULL", "2000", "2024-01-01", "NO", "NULL", "'540'", "'1070'"},
        {1106, 106, 2, "NULL", "2000", "2024-01-01", "NO", "NULL", "'540'", "'1070'"},
        {1107, 107, 1, "NULL", "2000", "2024-01-01", "NO", "NULL", "'500'", "'1001'"},
        {2001, 201, 1, "NULL", "3000", "2024-01-01", "NO", "'12.361.0010'", "'500'", "'1001'"},
        {2002, 202, 1, "NULL", "800", "2024-01-01", "NO", "'10.301.0050'", "'500'", "'1001'"},
        {2003, 203, 1, "NULL", "2500", "2024-01-01", "NO", "'28.846.0000'", "'502'", "'1001'"},
        {2004, 204, 1, "NULL", "2000", "2024-01-01", "NO", "'12.365.0010'", "'718'", "'1001'"},
        {2005, 205, 1, "NULL", "900", "2024-01-01", "NO", "'12.361.0010'", "'500'", "'1002'"},
        {2006, 206, 1, "NULL", "1500", "2024-01-01", "NO", "'10.301.0050'", "'500'", "'1002'"},
        {3001, 301, 10, "110", "4000", "2024-02-10", "NO", "NULL", "NULL", "NULL"},
        {3002, 302, 11, "111", "600", "2024-02-10", "NO", "NULL", "NULL", "NULL"},
        {3003, 303, 12, "112", "2600.50", "2024-02-10", "NO", "NULL", "NULL", "NULL"},
        {3004, 304, 13, "113", "500", "2024-02-10", "NO", "NULL", "NULL", "NULL"},
        {3005, 305, 14, "114", "700", "2024-02-10", "NO", "NULL", "NULL", "NULL"},
        {4001, 401, 1, "NULL", "-300.25", "2024-03-01", "AN", "'12.361.0010'", "'500'", "'1001'"},
        {4002, 402, 1, "NULL", "-100", "2024-04-01", "AN", "'28.846.0000'", "'500'", "'1001'"},
        {4003, 403, 1, "NULL", "-50", "2023-12-31", "AN", "'12.361.0010'", "'500'", "'1001'"},
        {4004, 404, 1, "NULL", "-70", "2024-03-01", "AN", "''", "'500'", "'1001'"},
        {4005, 405, 2, "NULL", "-80", "2024-03-01", "AN", "'12.361.0010'", "'500'", "'1001'"},
        {4006, 406, 1, "NULL", "-60", "2024-03-01", "AN", "'10.301.0050'", "'500'", "'1002'"},
        {4007, 407, 1, "NULL", "-90", "2024-03-01", "NO", "'12.361.0010'", "'500'", "'1001'"},
        {4008, 408, 1, "NULL", "-25.005", "2024-03-01", "AN", "'12.361.0010'", "'502'", "'1001'"},
    };
    for (const auto& e : empenhos)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, FK_DESDIS, VADEM, DATAE, TPEM, CFPRO_ANT, FRG, "
                            "FONRO) VALUES (%1, %2, %3, %4, %5, '%6', '%7', %8, %9, %10)")
                 .arg(e.pk)
                 .arg(e.nempg)
                 .arg(e.ficha)
                 .arg(QLatin1String(e.fk), QLatin1String(e.vadem), QLatin1String(e.data), QLatin1String(e.tpem),
                      QLatin1String(e.cfpro), QLatin1String(e.frg), QLatin1String(e.fonro));

    // PKEMP, NEMPG, FICHA, date, amount.
    const struct {
        int pkemp, nempg, ficha;
        const char *data, *valor;
    } pagamentos[] = {{1101, 101, 3, "2024-03-10", "1000"}, {1101, 101, 3, "2024-05-10", "250.125"},
                      {1102, 102, 3, "2024-04-01", "300"},  {1103, 103, 3, "2024-04-01", "5000"},
                      {1104, 104, 3, "2024-04-01", "700"},  {1105, 105, 3, "2023-12-31", "10"},
                      {1105, 105, 3, "2024-07-01", "20"},   {1106, 106, 2, "2024-04-01", "400"},
                      {1107, 107, 1, "2024-04-01", "90"},   {2001, 201, 1, "2024-03-01", "1200"},
                      {2001, 201, 1, "2024-05-01", "600"},  {2001, 201, 1, "2024-07-15", "100"},
                      {2003, 203, 1, "2024-03-01", "1500"}, {2004, 204, 1, "2024-03-01", "300"},
                      {2006, 206, 1, "2024-04-01", "200"},
                      {3001, 301, 10, "2024-03-01", "1000"}};
    for (const auto& p : pagamentos)
        s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, NEMPG, FICHA, DTPAG, VAPAG) "
                            "VALUES (1, %1, %2, %3, '%4', %5)")
                 .arg(p.pkemp)
                 .arg(p.nempg)
                 .arg(p.ficha)
                 .arg(QLatin1String(p.data), QLatin1String(p.valor));

    const struct {
        int conta, pk;
        const char *grupo, *detalhe;
    } contas[] = {{1, 501, "500", "1001"}, {2, 502, "500", "1002"}, {3, 503, "718", "1001"}, {4, 504, "502", "1001"}};
    for (const auto& c : contas)
        s << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, PK_DESCON_DETALHE, FONGRUPO, FONRO) "
                            "VALUES (%1, 1, %2, '%3', '%4')")
                 .arg(c.conta)
                 .arg(c.pk)
                 .arg(QLatin1String(c.grupo), QLatin1String(c.detalhe));
    const struct {
        int pk;
        const char *data, *credito, *debito;
    } caixa[] = {{501, "2023-12-20", "1500", "NULL"}, {501, "2024-01-01", "NULL", "500"},
                 {501, "2024-02-01", "700", "0"},     {502, "2023-12-20", "1000", "0"},
                 {503, "2023-12-20", "5000", "0"},    {504, "2023-12-20", "2000", "0"}};
    int reg = 1;
    for (const auto& c : caixa)
        s << QStringLiteral("INSERT INTO ORDCAI (REG, FK_DESCON_DETALHE, DTLAN, CREDI, DEBIT) VALUES (%1, %2, '%3', %4, %5)")
                 .arg(reg++)
                 .arg(c.pk)
                 .arg(QLatin1String(c.data), QLatin1String(c.credito), QLatin1String(c.debito));
    return s;
}

// The payables document as the payables window writes it.
QByteArray documento()
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
    cds.FieldDefs().Add(QStringLiteral("CODCO"), TFieldType::ftString, 4);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 10);
    cds.CreateDataSet();
    const char* const linhas[][4] = {{"N", "1540000", "1070", "101"}, {"N", "1540000", "1001", "102"},
                                     {"S", "1540000", "1070", "103"}, {"N", "1541000", "1070", "104"},
                                     {"N", "1540000", "1070", "abc"}, {"N", "1540000", "1070", "105"},
                                     {"N", "1540000", "1070", "106"}, {"N", "1540000", "1070", "101"},
                                     {"N", "1500000", "1001", "107"}};
    for (const auto& l : linhas)
        cds.AppendRecord({Variant(l[0]), Variant(l[1]), Variant(l[2]), Variant(l[3])});
    cds.MergeChangeLog();
    return cds.XMLData(false);
}

struct RestosAnexos2024 : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    Modulo modulo;

    void SetUp() override
    {
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2024"), false);
        inst->Executa(inst->Ano(), fixtura());
        modulo.dataIni = QDate(2024, 1, 1);
        modulo.dataFim = QDate(2024, 6, 30);
    }
    void TearDown() override { inst.reset(); }

    void gravaDocumento()
    {
        inst->Executa(inst->Ano(),
                      QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                      {Variant(documento())});
    }
    TRestosAnexos2024 restos() { return TRestosAnexos2024(modulo, &inst->dm().Conexao); }
    QString pastaDados() const { return Caminho_Local(Retorna_Caminho(QStringLiteral("D"))); }
};

// Which document rows and payments count, by kind and group.
TEST_F(RestosAnexos2024, PaidWithoutCashFromTheDocument)
{
    gravaDocumento();
    inst->CriaDM();
    struct Caso {
        const char* tipo;
        const char* grupo;
        const char* esperado;
    };
    // 540: 101 once (its two rows) and 102 whatever its CO; 103 has cash,
    // 105 was paid outside the period, 106 on an account outside 3211.
    const Caso casos[] = {{"E", "540", "1550.13"},        {"S", "540", "1550.13"}, {"E", "541", "700"},
                          {"E", "543", "0"},              {"I", "", "90"},         {"A", "", "0"},
                          {"PROF_ED_540", "", "1250.13"}, {"E", "", "0"},          {"X", "", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.grupo);
        EXPECT_EQ(restos().rpPagoSemDisponibilidade(QLatin1String(c.tipo), QLatin1String(c.grupo)), D(c.esperado));
    }
}

// Other periods move the payments of 105 in and out.
TEST_F(RestosAnexos2024, PaidWithoutCashWithinThePeriodOnly)
{
    gravaDocumento();
    inst->CriaDM();
    struct Caso {
        QDate ini, fim;
        const char* esperado;
    };
    const Caso casos[] = {{QDate(2023, 12, 31), QDate(2024, 6, 30), "1560.13"},
                          {QDate(2024, 1, 1), QDate(2024, 7, 1), "1570.13"},
                          {QDate(2024, 4, 1), QDate(2024, 4, 30), "300"},
                          {QDate(2024, 8, 1), QDate(2024, 12, 31), "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ini.toString().toStdString());
        modulo.dataIni = c.ini;
        modulo.dataFim = c.fim;
        EXPECT_EQ(restos().rpPagoSemDisponibilidade(QStringLiteral("E"), QStringLiteral("540")), D(c.esperado));
    }
}

TEST_F(RestosAnexos2024, PaidWithoutCashWithoutDocumentIsZero)
{
    inst->CriaDM();
    EXPECT_EQ(restos().rpPagoSemDisponibilidade(QStringLiteral("E"), QStringLiteral("540")), Decimal());
    EXPECT_EQ(restos().rpPagoSemDisponibilidade(QStringLiteral("I"), QString()), Decimal());
}

// A document file where the program runs is not the data folder's: it is
// neither taken over nor renamed; the data folder's is.
TEST_F(RestosAnexos2024, DocumentFileOnlyFromTheDataFolder)
{
    inst->CriaDM();
    QTemporaryDir trabalho;
    ASSERT_TRUE(trabalho.isValid());
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
    const QString solto = trabalho.filePath(QStringLiteral("GAVRO_IDERP.XML"));
    {
        QFile f(solto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(documento());
    }
    const Decimal semDados = restos().rpPagoSemDisponibilidade(QStringLiteral("E"), QStringLiteral("540"));
    QDir::setCurrent(antes);
    EXPECT_EQ(semDados, Decimal());
    EXPECT_TRUE(QFile::exists(solto));
    EXPECT_FALSE(QFile::exists(trabalho.filePath(QStringLiteral("_IMPORTADO_GAVRO_IDERP.XML"))));
    EXPECT_FALSE(inst->dm().XML_DB_EXISTE(QStringLiteral("GAVRO_IDERP.XML"), false));

    const QString dados = pastaDados() + QStringLiteral("GAVRO_IDERP.XML");
    ASSERT_TRUE(QFile::copy(solto, dados));
    EXPECT_EQ(restos().rpPagoSemDisponibilidade(QStringLiteral("E"), QStringLiteral("540")), D("1550.13"));
    EXPECT_FALSE(QFile::exists(dados));
    EXPECT_TRUE(QFile::exists(pastaDados() + QStringLiteral("_IMPORTADO_GAVRO_IDERP.XML")));
}

// Printing liquidated expense: every routine gives 0 and nothing is read,
// neither the document file nor the database (a connection that cannot
// open would fail the first statement).
TEST_F(RestosAnexos2024, LiquidatedExpenseRunsNoQuery)
{
    inst->CriaDM();
    const QString dados = pastaDados() + QStringLiteral("GAVRO_IDERP.XML");
    {
        QFile f(dados);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(documento());
    }
    TFDConnection semBase;
    modulo.opcaoDespLiq = true;
    TRestosAnexos2024 r(modulo, &semBase);
    EXPECT_EQ(r.rpPagoSemDisponibilidade(QStringLiteral("E"), QStringLiteral("540")), Decimal());
    EXPECT_EQ(r.rpPagoSemDisponibilidadeFonte(QStringLiteral("I"), QStringLiteral("EDU"), QString()), Decimal());
    EXPECT_EQ(r.rpCancelado(QStringLiteral("I"), QStringLiteral("EDU")), Decimal());
    EXPECT_EQ(r.rpInscritoSemDisponibilidade(QStringLiteral("I"), QStringLiteral("EDU")), Decimal());
    EXPECT_TRUE(QFile::exists(dados));
    EXPECT_FALSE(semBase.Connected());

    // The same connection does fail a statement when one is run.
    modulo.opcaoDespLiq = false;
    EXPECT_ANY_THROW(r.rpCancelado(QStringLiteral("I"), QStringLiteral("EDU")));
}

// Paid in the period on earlier payables against the cash at the start.
TEST_F(RestosAnexos2024, PaidBeyondTheSourceCash)
{
    inst->CriaDM();
    struct Caso {
        const char* tipo;
        const char* area;
        const char* esperado;
    };
    // 500: inscribed 3.000 above the cash 1.000 (February's 700 comes later),
    // paid 1.800 up to June: 800. 718: cash 5.000 above 2.000 inscribed: 0.
    // 502: inscribed 2.500 above 2.000, paid 1.500: -500. Health, by the
    // commitment's function 10 and CO 1002: 1.500 above 1.000, paid 200.
    const Caso casos[] = {{"I", "EDU", "800"}, {"A", "EDU", "0"}, {"C", "EDU", "-500"}, {"I", "SAUDE", "-800"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(restos().rpPagoSemDisponibilidadeFonte(QLatin1String(c.tipo), QLatin1String(c.area), QString()),
                  D(c.esperado));
    }
}

// Inscribed at the end of the period beyond the source's cash at that date.
TEST_F(RestosAnexos2024, InscribedBeyondTheSourceCash)
{
    inst->CriaDM();
    struct Caso {
        const char* tipo;
        const char* esperado;
    };
    // 500: 3.000 left of 3001 against 1.700: 1.300. 718: 600 against 5.000.
    // 502: 2.600,50 of 3003 (3004 is health, 3005 of a restos allocation)
    // against 2.000.
    const Caso casos[] = {{"I", "1300"}, {"A", "0"}, {"C", "600.50"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(restos().rpInscritoSemDisponibilidade(QLatin1String(c.tipo), QStringLiteral("EDU")), D(c.esperado));
    }
}

// Cancellations of the period, made positive.
TEST_F(RestosAnexos2024, CancelledInThePeriod)
{
    inst->CriaDM();
    struct Caso {
        const char* tipo;
        const char* area;
        const char* esperado;
    };
    const Caso casos[] = {{"I", "EDU", "400.25"}, {"A", "EDU", "0"}, {"C", "EDU", "25.01"}, {"I", "SAUDE", "60"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.area);
        EXPECT_EQ(restos().rpCancelado(QLatin1String(c.tipo), QLatin1String(c.area)), D(c.esperado));
    }
}

} // namespace TRestosAnexos2024Test_
