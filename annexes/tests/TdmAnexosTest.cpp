// The annexes II to V of the exercises before 2021 over small year databases:
// the lines and values they compute, the frame of their reports, the cash
// helpers and the report text as pdftotext reads it.
#include "annexes/TdmAnexos.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>

namespace TdmAnexosTest_ {

// Revenue codes by exercise: the key is 10 characters up to 2017, 11 from 2018.
struct TCodigos {
    const char* iptu;      // IPTU principal
    const char* dedOrigem; // another code that a deduction row sends to the IPTU line
    const char* fpm;       // FPM monthly quota, two allocations with equal amounts
    const char* fpmDez;    // FPM 1 % of December: education only
    const char* iss;       // a code of the ISS bucket from 2019 (and up to 2017)
    const char* irrf;      // an IRRF code with a line in 2018 only
};

TCodigos codigos(int ano)
{
    if (ano <= 2017)
        return {"1112.02.00.00", "1911.38.00.00", "1721.01.02.00", "1721.01.03.00", "1113.05.02.00",
                "1112.04.31.00"};
    return {"1118.01.1.1.00", "1118.01.1.2.00", "1718.01.2.1.00", "1718.01.3.1.00", "1118.02.4.3.00",
            "1113.03.1.2.00"};
}

QString data(int ano, const char* mmdd)
{
    return QStringLiteral("'%1-%2'").arg(ano).arg(QLatin1String(mmdd));
}

// The municipality of one exercise:
// Revenue (allocation: amount, date)
//  1 IPTU 8.000,00 on 15/03 and 2.000,00 on 10/01
//  2, 3 FPM 5.000,00 each on 10/04 (the second with share 100)
//  4 ISS code 2.000,00 on 20/05
//  5 other code 1.500,00 on 20/04, sent to the IPTU line by its deduction row
//  6 deduction of the ISS code -400,00 on 20/04
//  7 FUNDEB deduction (95..., group 001) -3.000,00 on 30/04
//  8 FPM December 1.000,00 on 10/07; 9 IRRF code 800,00 on 10/06
// Expense in April (commitment / liquidated / paid), education group 001:
//  101 12.361 programme 0010: 10.000 / 8.000 / 6.000
//  102 12.365 programme 0010: 3.000 / 3.000 / 3.000
//  103 12.361 programme 0020: 1.000 / 1.000 / 1.000
//  104 12.122 programme 0030: 500 / 0 / 0
//  105 12.367 programme 0040: nothing
//  106 12.361 programme 0010 of group 002: left out
// health group 002:
//  201 10.301 programme 0050: 4.000 / 4.000 / 2.500
//  202 10.302 programme 0050: 1.000 / 1.000 / 1.000
// Cash: education 4.000 in February less 500 in March (a later credit left
// out); health 1.000. Earlier payables still owed: education 1.500, health
// 3.000. Payments of earlier commitments: 501 700,00 in April and 111,00 in
// January, 502 300,00, 503 250,00, 504 90,00 in April.
QStringList fixtura(int ano, const QString& mostra)
{
    const TCodigos c = codigos(ano);
    const QString deducao = QStringLiteral("9111.80.00.00");
    const QString fundeb = QStringLiteral("9511.00.00.00");
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                       "TES, TESN) VALUES (1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                       "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                       "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
            .arg(ano),
        QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, -1, NULL, '%1')").arg(mostra),
    };
    const QString codigosRec[] = {QString::fromLatin1(c.iptu), QString::fromLatin1(c.fpm), QString::fromLatin1(c.fpm),
                                  QString::fromLatin1(c.iss),  QString::fromLatin1(c.dedOrigem), deducao,
                                  fundeb,                      QString::fromLatin1(c.fpmDez), QString::fromLatin1(c.irrf)};
    int pk = 1;
    for (const QString& codigo : {QString::fromLatin1(c.iptu), QString::fromLatin1(c.fpm), QString::fromLatin1(c.iss),
                                  QString::fromLatin1(c.dedOrigem), deducao, fundeb, QString::fromLatin1(c.fpmDez),
                                  QString::fromLatin1(c.irrf)})
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (%1, '%2', '%2')")
                 .arg(pk++)
                 .arg(codigo);
    for (int f = 1; f <= 9; ++f)
        s << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, CODRE, EXTRA, PERCE, VINGRUPO) "
                            "VALUES (%1, %1, -1, '%2', 'N', %3, '%4')")
                 .arg(f)
                 .arg(codigosRec[f - 1])
                 .arg(f == 3 ? QStringLiteral("100") : QStringLiteral("NULL"))
                 .arg(f == 7 ? QStringLiteral("001") : QStringLiteral("000"));
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE_REF, CODRE) VALUES (1, '%1', '%2')")
             .arg(QString::fromLatin1(c.dedOrigem), QString::fromLatin1(c.iptu))
      << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE_REF, CODRE) VALUES (2, '%1', '%2')")
             .arg(deducao, QString::fromLatin1(c.iss));
    const struct {
        int ficha;
        const char* valor;
        const char* quando;
    } receitas[] = {{1, "8000", "03-15"}, {1, "2000", "01-10"}, {2, "5000", "04-10"}, {3, "5000", "04-10"},
                    {4, "2000", "05-20"}, {5, "1500", "04-20"}, {6, "-400", "04-20"}, {7, "-3000", "04-30"},
                    {8, "1000", "07-10"}, {9, "800", "06-10"}};
    int n = 1;
    for (const auto& r : receitas)
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, VAREC, DTLAN) VALUES (%1, %2, %2, %3, %4)")
                 .arg(n++)
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), data(ano, r.quando));

    // Expense.
    s << QStringLiteral("INSERT INTO TABACAO (PK_TABACAO, PROJATIV, ACAO, NOME) VALUES (1, '2001', '0001', "
                        "'MANUTENCAO DO ENSINO')")
      << QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39', 'Outros Serviços de Terceiros')")
      << QStringLiteral("INSERT INTO TABFUNCAO (PK_TABFUNCAO, FUNCAO, NOME) VALUES (1, '12', 'Educação')")
      << QStringLiteral("INSERT INTO TABFUNCAO (PK_TABFUNCAO, FUNCAO, NOME) VALUES (2, '10', 'Saúde')");
    const struct {
        const char* codigo;
        const char* nome;
    } programas[] = {{"0010", "Ensino de Qualidade"}, {"0020", "Transporte Escolar"}, {"0030", "Gestão da Rede"},
                     {"0040", "Inclusão"},            {"0050", "Saúde da Família"}};
    pk = 1;
    for (const auto& p : programas)
        s << QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, PROGRAMA, NOME) VALUES (%1, '%2', '%3')")
                 .arg(pk++)
                 .arg(QLatin1String(p.codigo), QString::fromUtf8(p.nome));
    const struct {
        int ficha;
        const char* funcao;
        const char* sub;
        const char* programa;
        const char* grupo;
        int empenhado, liquidado, pago;
    } fichas[] = {{101, "12", "361", "0010", "001", 10000, 8000, 6000}, {102, "12", "365", "0010", "001", 3000, 3000, 3000},
                  {103, "12", "361", "0020", "001", 1000, 1000, 1000},  {104, "12", "122", "0030", "001", 500, 0, 0},
                  {105, "12", "367", "0040", "001", 0, 0, 0},           {106, "12", "361", "0010", "002", 700, 700, 700},
                  {201, "10", "301", "0050", "002", 4000, 4000, 2500},  {202, "10", "302", "0050", "002", 1000, 1000, 1000}};
    for (const auto& f : fichas) {
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, "
                            "VINGRUPO, TIPO, CFPRO, BALCO) VALUES (%1, -1, 'N', '%2', '%3', '%4', '2001', '0001', "
                            "'3.3.90.39', '%5', 'EF', '%2.%3.%4.2001', '333903900')")
                 .arg(f.ficha)
                 .arg(QLatin1String(f.funcao), QLatin1String(f.sub), QLatin1String(f.programa), QLatin1String(f.grupo));
        if (f.empenhado == 0)
            continue;
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE, NEMPG) VALUES (%1, %1, %2, %3, %1)")
                 .arg(f.ficha)
                 .arg(f.empenhado)
                 .arg(data(ano, "04-05"));
        if (f.liquidado)
            s << QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (%1, %2, %3)")
                     .arg(f.ficha)
                     .arg(f.liquidado)
                     .arg(data(ano, "04-10"));
        if (f.pago)
            s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG, NEMPG) "
                                "VALUES (1, %1, %1, %3, %2, %1)")
                     .arg(f.ficha)
                     .arg(f.pago)
                     .arg(data(ano, "04-20"));
    }

    // Cash of the two groups.
    s << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (1, 1)")
      << QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (2, 1)")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, VINGRUPO) VALUES (1, 1, '001')")
      << QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, VINGRUPO) VALUES (2, 1, '002')")
      << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 1, 1, %1, 0, 4000)")
             .arg(data(ano, "02-01"))
      << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (2, 1, 1, %1, 500, 0)")
             .arg(data(ano, "03-10"))
      << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (3, 1, 1, %1, 0, 9999)")
             .arg(data(ano + 1, "01-05"))
      << QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (4, 2, 1, %1, 0, 1000)")
             .arg(data(ano, "02-01"));

    // Earlier years' commitments on the payables allocation.
    s << QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, BALCO) VALUES (900, -1, 'S', '321100000')");
    const struct {
        int pk;
        const char* cfpro;
        const char* grupo;
        int vadem, vapag;
        bool dtpag;
    } anteriores[] = {{9001, "12.361.0010", "001", 2000, 500, false},
                      {9002, "10.301.0050", "002", 3000, 0, false},
                      {9003, "12.361.0010", "001", 1000, 1000, true}};
    for (const auto& a : anteriores)
        s << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, VAPAG, DTPAG, DATAE, CFPRO_ANT, VINGRUPO) "
                            "VALUES (%1, 900, %2, %3, %4, %5, '%6', '%7')")
                 .arg(a.pk)
                 .arg(a.vadem)
                 .arg(a.vapag)
                 .arg(a.dtpag ? data(ano - 1, "12-20") : QStringLiteral("NULL"), data(ano - 1, "11-20"),
                      QLatin1String(a.cfpro), QLatin1String(a.grupo));
    // What they had paid, by the payments view too (the year before).
    for (const auto& a : anteriores)
        if (a.vapag)
            s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, 900, %2, %3)")
                     .arg(a.pk)
                     .arg(data(ano - 1, "12-20"))
                     .arg(a.vapag);
    const struct {
        int pk, nempg, valor;
        const char* quando;
    } pagos[] = {{9501, 501, 700, "04-15"}, {9502, 501, 111, "01-15"}, {9503, 502, 300, "04-15"},
                 {9504, 503, 250, "04-15"}, {9505, 504, 90, "04-15"}};
    for (const auto& p : pagos)
        s << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG, NEMPG) "
                            "VALUES (1, %1, 900, %2, %3, %4)")
                 .arg(p.pk)
                 .arg(data(ano, p.quando))
                 .arg(p.valor)
                 .arg(p.nempg);
    return s;
}

// Last year's inscription list: 501 without cash from source 101 (twice),
// 502 with cash, 503 without cash from health's 102, 504 from a source of
// neither area, and a number that is no whole number.
QByteArray inscricaoAnterior(bool soComDisponibilidade = false)
{
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 20);
    cds.CreateDataSet();
    for (const auto& [disp, fonte, nempg] :
         {std::tuple{"N", "101", "501"}, std::tuple{"S", "101", "502"}, std::tuple{"N", "102", "503"},
          std::tuple{"N", "999", "504"}, std::tuple{"N", "201", "502) OR (1=1"}, std::tuple{"N", "201", "501"}})
        cds.AppendRecord({Variant(soComDisponibilidade ? "S" : disp), Variant(fonte), Variant(nempg)});
    cds.MergeChangeLog();
    return cds.XMLData(false);
}

enum class Anterior { Nenhuma, SemDocumento, ComDocumento, SoComDisponibilidade };

struct AnexosAte2020 : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TReport::TPreviewHandler previaAnterior;
    int previas = 0;
    std::unique_ptr<TdmAnexos> dm;

    void SetUp() override
    {
        previaAnterior = TReport::setPreviewHandler([this](const TReportDocument&, const TReportOutput&) { ++previas; });
    }
    void TearDown() override
    {
        dm.reset();
        inst.reset();
        TReport::setPreviewHandler(previaAnterior);
    }

    TdmAnexos& prepara(int ano, Anterior anterior = Anterior::ComDocumento, const QString& mostra = QStringLiteral("S"))
    {
        // One installation at a time: the last one's end undoes its settings.
        dm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::number(ano));
        inst->Executa(inst->Ano(), fixtura(ano, mostra));
        const QString ant = QString::number(ano - 1);
        if (anterior != Anterior::Nenhuma)
            inst->CriaBase(ant);
        if (anterior == Anterior::ComDocumento || anterior == Anterior::SoComDisponibilidade)
            inst->Executa(ant,
                          QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) "
                                         "VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                          {Variant(inscricaoAnterior(anterior == Anterior::SoComDisponibilidade))});
        inst->CriaDM();
        dm = std::make_unique<TdmAnexos>();
        dm->Mexer = QString::number(ano);
        dm->dataIni = QDate(ano, 1, 1);
        dm->dataFim = QDate(ano, 12, 31);
        return *dm;
    }

    // The report to a PDF/A file; its text as pdftotext -layout gives it.
    QString pdf(TReport& r, const QString& nome)
    {
        const QString arquivo = inst->Raiz() + nome + QStringLiteral(".pdf");
        r.output.device = TReportDevice::Pdf;
        r.output.fileName = arquivo;
        r.output.showPrintDialog = false;
        dm->imprimir(r);
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty()) {
            QFile::remove(QDir(dest).filePath(nome + QStringLiteral(".pdf")));
            QFile::copy(arquivo, QDir(dest).filePath(nome + QStringLiteral(".pdf")));
        }
        return pdfText(arquivo);
    }
};

using BaseAnexos::D;

// Line code (or deduction label) -> value of an annex II/IV table.
std::map<QString, Decimal> valores(TClientDataSet& ds, int* linhas = nullptr)
{
    std::map<QString, Decimal> r;
    int n = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++n)
        r[ds.FieldByName(QStringLiteral("N7")).AsString()] += ds.FieldByName(QStringLiteral("VALOR")).AsBCD();
    if (linhas)
        *linhas = n;
    return r;
}

// Annexes II and IV over the whole exercise, across the year rules: the
// line tables, the buckets, the DED key, the codes IV leaves out, A to D.
TEST_F(AnexosAte2020, RevenueAnnexesAcrossTheYearRules)
{
    struct Caso {
        int ano;
        int linhasII, linhasIV;
        const char* iptu;       // line of the IPTU principal
        const char* outraLinha; // the other code's own line (nothing reaches it)
        const char* fpm;
        const char* fpmDez;
        const char* issLinha;   // empty: no line for the ISS code
        const char* irrfLinha;  // empty: no line for the IRRF code
        const char* iss;        // ISS bucket
        const char* A2;
        const char* A4;
    };
    const Caso casos[] = {
        {2017, 33, 30, "1112.02.00", "1911.38.00", "1721.01.02", "1721.01.03", "1113.05.02", "1112.04.31", "-400",
         "24900", "23900"},
        {2018, 39, 36, "1118.01.1.1", "1118.01.1.2", "1718.01.2.1", "1718.01.3.1", "", "1113.03.1.2", "0", "23300",
         "22300"},
        {2019, 56, 53, "1118.01.1.1", "1118.01.1.2", "1718.01.2.1", "1718.01.3.1", "1118.02.4.3", "", "-400",
         "24100", "23100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        TdmAnexos& a = prepara(c.ano);
        a.preparaAnexo2();
        a.preparaAnexo4();
        int n2 = 0, n4 = 0;
        auto v2 = valores(a.cdsAnexoII, &n2);
        auto v4 = valores(a.cdsAnexoIV, &n4);
        EXPECT_EQ(n2, c.linhasII);
        EXPECT_EQ(n4, c.linhasIV);
        for (auto* v : {&v2, &v4}) {
            // 10.000 of its own and 1.500 that the deduction row sends.
            EXPECT_EQ((*v)[QLatin1String(c.iptu)], D("11500"));
            EXPECT_EQ((*v)[QLatin1String(c.outraLinha)], Decimal());
            // Two allocations of equal amounts: both count.
            EXPECT_EQ((*v)[QLatin1String(c.fpm)], D("10000"));
            EXPECT_EQ((*v)[QStringLiteral("(-) Deduções da Receita do ISS")], D(c.iss));
            if (*c.issLinha) {
                EXPECT_EQ((*v)[QLatin1String(c.issLinha)], D("2000"));
            }
            if (*c.irrfLinha) {
                EXPECT_EQ((*v)[QLatin1String(c.irrfLinha)], D("800"));
            }
        }
        EXPECT_EQ(v2[QLatin1String(c.fpmDez)], D("1000"));
        EXPECT_EQ(v4.count(QLatin1String(c.fpmDez)), 0u);

        const TdmAnexos::TResumoReceita& r2 = a.resumoAnexo2();
        EXPECT_EQ(r2.A, D(c.A2));
        EXPECT_EQ(r2.B, D(c.A2) * D("0.25"));
        // C = paid 10.000 + FUNDEB 3.000 + payables 4.500 - without cash
        // (4.500 - (3.500 - 1.500)) + paid without cash 811.
        EXPECT_EQ(r2.fundeb, D("3000"));
        EXPECT_EQ(r2.disponivel, D("2000"));
        EXPECT_EQ(r2.semDisponibilidade, D("2500"));
        EXPECT_EQ(r2.C, D("15811"));
        EXPECT_EQ(r2.D, r2.C - r2.B);
        EXPECT_EQ(r2.percB, D("25"));
        EXPECT_EQ(r2.percD, r2.percC - r2.percB);

        const TdmAnexos::TResumoReceita& r4 = a.resumoAnexo4();
        EXPECT_EQ(r4.A, D(c.A4));
        EXPECT_EQ(r4.B, D(c.A4) * D("0.15"));
        EXPECT_EQ(r4.percB, D("15"));
        // Health cash 1.000 below its earlier payables 3.000: V = 0, W = R.
        EXPECT_EQ(r4.disponivel, Decimal());
        EXPECT_EQ(r4.semDisponibilidade, r4.restos);
        EXPECT_EQ(r4.C, D("3750"));
    }
}

// Before 2016 the 2016 lines lay out without codes: only the deductions count.
TEST_F(AnexosAte2020, RevenueAnnexBefore2016)
{
    TdmAnexos& a = prepara(2015);
    a.preparaAnexo2();
    int n = 0;
    int vazias = 0;
    for (a.cdsAnexoII.First(); !a.cdsAnexoII.Eof(); a.cdsAnexoII.Next(), ++n)
        if (a.cdsAnexoII.FieldByName(QStringLiteral("N7")).AsString().isEmpty()) {
            ++vazias;
            EXPECT_TRUE(a.cdsAnexoII.FieldByName(QStringLiteral("VALOR")).AsBCD().isZero());
        }
    EXPECT_EQ(n, 33);
    EXPECT_EQ(vazias, 28);
    EXPECT_EQ(a.resumoAnexo2().A, D("-400"));
}

// A period without revenue: A = 0, B = 0, every percentage 0 and D = C.
TEST_F(AnexosAte2020, NoRevenueGivesZeroPercentages)
{
    TdmAnexos& a = prepara(2019);
    a.dataIni = QDate(2019, 11, 1);
    a.dataFim = QDate(2019, 11, 30);
    a.preparaAnexo2();
    const auto& r = a.resumoAnexo2();
    EXPECT_TRUE(r.A.isZero());
    EXPECT_TRUE(r.B.isZero());
    EXPECT_TRUE(r.percB.isZero());
    EXPECT_TRUE(r.percC.isZero());
    EXPECT_TRUE(r.percD.isZero());
    EXPECT_EQ(r.D, r.C);
}

// The period of March to May: only what lies in it, the frame's texts.
TEST_F(AnexosAte2020, PeriodAndFrame)
{
    struct Caso {
        const char* mostra;
        size_t imagens;
    };
    const Caso casos[] = {{"S", 1}, {"s", 0}, {"N", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mostra);
        TdmAnexos& a = prepara(2019, Anterior::ComDocumento, QLatin1String(c.mostra));
        // A small picture as the logo.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        inst->Executa(inst->Ano(), QStringLiteral("UPDATE LOGO SET LOGO = :L"), {Variant(png)});
        a.dataIni = QDate(2019, 3, 1);
        a.dataFim = QDate(2019, 5, 31);
        EXPECT_EQ(a.rotuloPeriodo(), QStringLiteral("PERÍODO: DE 01/03/2019 ATÉ 31/05/2019"));
        EXPECT_EQ(a.linhaData(), QStringLiteral("Vila Nova, 31 de maio de 2019"));

        TReport& r = a.preparaAnexo2();
        // 8.000 of IPTU in March and 1.500 sent to it; 700 paid without cash.
        EXPECT_EQ(valores(a.cdsAnexoII)[QStringLiteral("1118.01.1.1")], D("9500"));
        EXPECT_EQ(a.resumoAnexo2().rpPagoSemDisp, D("700"));
        const TReportDocument doc = r.layout();
        EXPECT_EQ(doc.images.size(), c.imagens);
        QString texto;
        for (int p = 0; p < doc.pageCount(); ++p)
            texto += doc.pageTexts(p).join(QLatin1Char('\n')) + QLatin1Char('\n');
        for (const char* esperado :
             {"PERÍODO: DE 01/03/2019 ATÉ 31/05/2019", "Vila Nova, 31 de maio de 2019", "Prefeito Municipal",
              "ANA PREFEITA", "Contador", "CARLOS CONTADOR", "Tesoureiro", "TEREZA TESOUREIRA", "ANEXO II"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
        const QString impresso = pdf(r, QStringLiteral("Anexo_moldura_") + QLatin1String(c.mostra));
        EXPECT_TRUE(impresso.contains(QStringLiteral("PERÍODO: DE 01/03/2019 ATÉ 31/05/2019")));
        EXPECT_TRUE(impresso.contains(QStringLiteral("31 de maio de 2019")));
        // A layout that runs again changes nothing.
        const TReportDocument outra = r.layout();
        ASSERT_EQ(outra.pageCount(), doc.pageCount());
        for (int p = 0; p < doc.pageCount(); ++p)
            EXPECT_EQ(outra.pageTexts(p), doc.pageTexts(p));
    }
}

// The payables paid without cash, with and without last year's inscription.
TEST_F(AnexosAte2020, PaidWithoutCashAvailability)
{
    struct Caso {
        const char* nome;
        Anterior anterior;
        const char* ensino; // whole exercise
        const char* saude;
    };
    // 501 once (its two rows in the document) in April and January; the
    // text that is no number stays out, and so do 502 (with cash) and 504.
    const Caso casos[] = {{"sem base anterior", Anterior::Nenhuma, "0", "0"},
                          {"sem documento", Anterior::SemDocumento, "0", "0"},
                          {"com documento", Anterior::ComDocumento, "811", "250"},
                          {"todos com disponibilidade", Anterior::SoComDisponibilidade, "0", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos& a = prepara(2019, c.anterior);
        EXPECT_EQ(a.rpPagoSemDisponibilidade(QStringLiteral("E")), D(c.ensino));
        EXPECT_EQ(a.rpPagoSemDisponibilidade(QStringLiteral("S")), D(c.saude));
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

// Commitment numbers beyond one statement's list are all counted, once.
TEST_F(AnexosAte2020, PaidWithoutCashInChunks)
{
    TdmAnexos& a = prepara(2019, Anterior::SemDocumento);
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
    cds.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
    cds.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftInteger);
    cds.CreateDataSet();
    QStringList pagamentos;
    for (int i = 1; i <= 450; ++i) {
        cds.AppendRecord({Variant("N"), Variant("201"), Variant(qint64(10000 + i))});
        pagamentos << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG, NEMPG) "
                                     "VALUES (1, %1, 900, '2019-06-01', 1, %1)")
                          .arg(10000 + i);
    }
    cds.MergeChangeLog();
    inst->Executa(QStringLiteral("2018"),
                  QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                  {Variant(cds.XMLData(false))});
    inst->Executa(inst->Ano(), pagamentos);
    EXPECT_EQ(a.rpPagoSemDisponibilidade(QStringLiteral("E")), D("450"));
}

struct TLinhaIII {
    QString sub, programa;
    Decimal total, vapag, rpN, rpP;
    bool operator==(const TLinhaIII&) const = default;
};

std::vector<TLinhaIII> linhasAplicacao(TClientDataSet& ds)
{
    std::vector<TLinhaIII> r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r.push_back({ds.FieldByName(QStringLiteral("SUBFUNCAO")).AsString(),
                     ds.FieldByName(QStringLiteral("PROGRAMA")).AsString(), ds.FieldByName(QStringLiteral("TOTAL")).AsBCD(),
                     ds.FieldByName(QStringLiteral("VAPAG")).AsBCD(), ds.FieldByName(QStringLiteral("RP_NPROC")).AsBCD(),
                     ds.FieldByName(QStringLiteral("RP_PROC")).AsBCD()});
    return r;
}

// Annex III: placeholders, a programme under two subfunctions, two
// programmes under one, and the summary of both layouts and both options.
TEST_F(AnexosAte2020, EducationApplication)
{
    struct Caso {
        int ano;
        bool liquidado;
        bool layout2018;
        const char* A;
        const char* B;
        const char* semCaixa;
    };
    const Caso casos[] = {{2019, false, true, "10000", "4500", "2500"},
                          {2019, true, true, "12000", "0", "0"},
                          {2020, false, false, "10000", "4500", "2500"},
                          {2018, true, true, "12000", "0", "0"},
                          {2017, false, false, "10000", "4500", "2500"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ano) + (c.liquidado ? " liquidado" : ""));
        TdmAnexos& a = prepara(c.ano);
        a.opcaoDespLiq = c.liquidado;
        a.preparaAnexo3();
        const auto z = Decimal();
        std::vector<TLinhaIII> esperado;
        if (c.liquidado)
            esperado = {{"122", "0030", z, z, z, z},
                        {"128", "", z, z, z, z},
                        {"271", "", z, z, z, z},
                        {"272", "", z, z, z, z},
                        {"273", "", z, z, z, z},
                        {"361", "0010", D("8000"), D("8000"), z, z},
                        {"361", "0020", D("1000"), D("1000"), z, z},
                        {"365", "0010", D("3000"), D("3000"), z, z},
                        {"366", "", z, z, z, z},
                        {"367", "0040", z, z, z, z}};
        else
            esperado = {{"122", "0030", D("500"), z, D("500"), z},
                        {"128", "", z, z, z, z},
                        {"271", "", z, z, z, z},
                        {"272", "", z, z, z, z},
                        {"273", "", z, z, z, z},
                        {"361", "0010", D("10000"), D("6000"), D("2000"), D("2000")},
                        {"361", "0020", D("1000"), D("1000"), z, z},
                        {"365", "0010", D("3000"), D("3000"), z, z},
                        {"366", "", z, z, z, z},
                        {"367", "0040", z, z, z, z}};
        EXPECT_EQ(linhasAplicacao(a.cdsAnexoIII), esperado);
        const TdmAnexos::TQuadroAplicacao& q = a.quadroAnexo3();
        EXPECT_EQ(q.layout2018, c.layout2018);
        EXPECT_EQ(q.A, D(c.A));
        EXPECT_EQ(q.fundeb, D("3000"));
        EXPECT_EQ(q.B, D(c.B));
        EXPECT_EQ(q.C, q.A + q.fundeb + q.B);
        EXPECT_EQ(q.D, D("3500"));
        EXPECT_EQ(q.E, D("1500"));
        EXPECT_EQ(q.saldo, D("2000"));
        EXPECT_EQ(q.semCaixa, D(c.semCaixa));
        EXPECT_EQ(q.rpPagos, D("811"));
        // The liquidated amount plus the FUNDEB contribution plus J.
        EXPECT_EQ(q.total, D("15811"));
    }
}

// Annex V: no FUNDEB line, C = A + B; its cash below the earlier payables
// leaves a balance of 0, so all the year's payables count as without cash.
TEST_F(AnexosAte2020, HealthApplication)
{
    TdmAnexos& a = prepara(2019);
    a.preparaAnexo5();
    const TdmAnexos::TQuadroAplicacao& q = a.quadroAnexo5();
    EXPECT_EQ(q.A, D("3500"));
    EXPECT_TRUE(q.fundeb.isZero());
    EXPECT_EQ(q.B, D("1500"));
    EXPECT_EQ(q.C, D("5000"));
    EXPECT_EQ(q.D, D("1000"));
    EXPECT_EQ(q.E, D("3000"));
    EXPECT_TRUE(q.saldo.isZero());
    EXPECT_EQ(q.semCaixa, q.B);
    EXPECT_EQ(q.rpPagos, D("250"));
    EXPECT_EQ(q.total, D("3750"));
}

// E is what the earlier payables still owed at the period's end: 9004 (800,00
// of 2018, paid whole on 01/07/2019) counts to June beside 9001's 1.500,00,
// not to December.
TEST_F(AnexosAte2020, EarlierPayablesOwedAtThePeriodsEnd)
{
    for (const auto& [fim, e] : {std::pair{QDate(2019, 6, 30), "2300"}, std::pair{QDate(2019, 12, 31), "1500"}}) {
        SCOPED_TRACE(fim.toString(Qt::ISODate).toStdString());
        TdmAnexos& a = prepara(2019);
        inst->Executa(inst->Ano(),
                      {QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, VAPAG, DTPAG, DATAE, CFPRO_ANT, VINGRUPO) "
                                      "VALUES (9004, 900, 800, 800, '2019-07-01', '2018-11-20', '12.361.0010', '001')"),
                       QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) "
                                      "VALUES (1, 9004, 900, '2019-07-01', 800)")});
        a.dataFim = fim;
        a.preparaAnexo3();
        EXPECT_EQ(a.quadroAnexo3().E, D(e));
    }
}

// Printing annex III after annex II computes the cash of group 001 anew.
TEST_F(AnexosAte2020, CashRecomputedPerAnnex)
{
    TdmAnexos& a = prepara(2019);
    a.preparaAnexo2();
    EXPECT_EQ(a.resumoAnexo2().caixa, D("3500"));
    inst->Executa(inst->Ano(), {QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) "
                                               "VALUES (9, 1, 1, '2019-06-01', 0, 1000)")});
    a.preparaAnexo3();
    EXPECT_EQ(a.quadroAnexo3().D, D("4500"));
}

// The preview is what the annex window's click opens.
TEST_F(AnexosAte2020, PrintOpensThePreview)
{
    TdmAnexos& a = prepara(2019);
    a.imprime_Anexo2();
    a.imprime_Anexo3();
    a.imprime_Anexo4();
    a.imprime_Anexo5();
    EXPECT_EQ(previas, 4);
}

// The report text of each annex, as pdftotext reads the PDF.
TEST_F(AnexosAte2020, GoldenReportText)
{
    struct Caso {
        int ano;
        const char* anexo;
        bool liquidado;
        const char* golden;
    };
    const Caso casos[] = {
        {2017, "II", false, "anexo2/2017"},          {2018, "II", false, "anexo2/2018"},
        {2019, "II", false, "anexo2/2019"},          {2017, "IV", false, "anexo4/2017"},
        {2018, "IV", false, "anexo4/2018"},          {2019, "IV", false, "anexo4/2019"},
        {2019, "III", false, "anexo3/2019"},         {2019, "III", true, "anexo3/2019_liquidado"},
        {2020, "III", false, "anexo3/2020"},         {2020, "III", true, "anexo3/2020_liquidado"},
        {2019, "V", false, "anexo5/2019"},           {2019, "V", true, "anexo5/2019_liquidado"},
        {2020, "V", false, "anexo5/2020"},           {2020, "V", true, "anexo5/2020_liquidado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TdmAnexos& a = prepara(c.ano);
        a.opcaoDespLiq = c.liquidado;
        const QString anexo = QLatin1String(c.anexo);
        TReport& r = anexo == QLatin1String("II")    ? a.preparaAnexo2()
                     : anexo == QLatin1String("III") ? a.preparaAnexo3()
                     : anexo == QLatin1String("IV")  ? a.preparaAnexo4()
                                                     : a.preparaAnexo5();
        const QString nome = QString::fromLatin1(c.golden).replace(QLatin1Char('/'), QLatin1Char('_'));
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            pdf(r, QStringLiteral("Anexo_") + nome).toUtf8(),
            ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/%1.txt").arg(QLatin1String(c.golden)))));
    }
}

// The suite's procedures as the annexes read them: revenue levels and the
// month's amount per allocation; expense per allocation with its nature and
// the liquidated amount up to the end.
TEST_F(AnexosAte2020, BudgetProcedures)
{
    prepara(2019);
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT N4, N7, ANTERIOR, MES, ATUAL FROM RECEITA_NIVEL(:I, :F) WHERE FICHA = 1"));
    q.ParamByName(QStringLiteral("I")).setValue(Variant(QDate(2019, 3, 1)));
    q.ParamByName(QStringLiteral("F")).setValue(Variant(QDate(2019, 5, 31)));
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    EXPECT_EQ(q.FieldByName(QStringLiteral("N4")).AsString(), QStringLiteral("1118.00.00.00"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("N7")).AsString(), QStringLiteral("1118.01.11.00"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ANTERIOR")).AsBCD(), D("2000"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("MES")).AsBCD(), D("8000"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ATUAL")).AsBCD(), D("10000"));

    struct Caso {
        const char* nome;
        QDate inicio, fim;
        const char* esperado; // CATEC EMPMES EMPATUAL LIQMES LIQATUAL PAGOMES
    };
    const Caso casos[] = {
        {"abril", QDate(2019, 4, 1), QDate(2019, 4, 30), "3.3.90.39 10000 10000 8000 8000 6000"},
        {"maio", QDate(2019, 5, 1), QDate(2019, 5, 31), "3.3.90.39 0 10000 0 8000 0"},
        {"marco", QDate(2019, 3, 1), QDate(2019, 3, 31), "3.3.90.39 0 0 0 0 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFDQuery d;
        d.setConnection(&DM->Conexao);
        d.setSQL(QStringLiteral("SELECT CATEC, EMPMES, EMPATUAL, LIQMES, LIQATUAL, PAGOMES "
                                "FROM DESPESA_NIVEL(:I, :F) WHERE FICHA = 101"));
        d.ParamByName(QStringLiteral("I")).setValue(Variant(c.inicio));
        d.ParamByName(QStringLiteral("F")).setValue(Variant(c.fim));
        d.Open();
        ASSERT_FALSE(d.IsEmpty());
        QStringList v{d.FieldByName(QStringLiteral("CATEC")).AsString()};
        for (const char* campo : {"EMPMES", "EMPATUAL", "LIQMES", "LIQATUAL", "PAGOMES"})
            v << QString::number(d.FieldByName(QLatin1String(campo)).AsFloat());
        EXPECT_EQ(v.join(QLatin1Char(' ')), QLatin1String(c.esperado));
    }
}

} // namespace TdmAnexosTest_
