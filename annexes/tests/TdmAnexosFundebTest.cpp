// Annex VIII (FUNDEB) of the exercises before 2021 over small year databases:
// the lines by exercise, the totals A, B and A - B with the base of the legal
// minimum, the settings it leaves for the next exercise and its report text.
#include "annexes/TdmAnexos.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDQuery.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace TdmAnexosFundebTest_ {

using BaseAnexos::D;

QString data(int ano, const char* mmdd)
{
    return QStringLiteral("'%1-%2'").arg(ano).arg(QLatin1String(mmdd));
}

// The FUNDEB of one exercise.
// Revenue (allocation: code, group, source, amount):
//  1 principal           018 "1"  50.000,00 (a source stored without its zero)
//  2 complementation A   019 "01"  5.000,00 (the code of 2018; of 2016/2017 before)
//  3 complementation B   019 "01"    700,00 (the code from 2019; none before 2018)
//  4 bank interest       018 "01"    300,00
//  5 another code        018 "01"  1.200,00, its deduction row sends it to the principal
//  6 a "95" account      018 "01"    -50,00, origin interest, deduction row to the
//                        principal: no deduction key on "95" levels, so interest
//  7 principal           001 "01"  9.999,00 (other group: out)
//  8 principal           018 "02"  7.777,00 (other source: out)
//  9 principal           018 "01"    123,00 next January (out of the period)
// Expense paid (allocation: group, source, amount):
//  301 018 "01" 30.000; 302 019 "01" 8.000; 303 018 "2" 2.500; 304 019 "02" 500;
//  305 001 "02" 4.444 (out); 306 018 "01" 6.666 next January (out).
// So: earlier years' money 3.000, basic education 41.000, teaching staff 32.500.
QStringList fixtura(int ano)
{
    const bool ate2017 = ano <= 2017;
    const QString principal = ate2017 ? QStringLiteral("1724.01.00.00") : QStringLiteral("1758.01.1.1.00");
    const QString compA = ate2017 ? QStringLiteral("1724.02.00.00") : QStringLiteral("1758.01.2.1.00");
    const QString compB = QStringLiteral("1718.09.1.1.00");
    const QString juros = ate2017 ? QStringLiteral("1325.01.02.00") : QStringLiteral("1321.00.1.1.00");
    const QString outra = ate2017 ? QStringLiteral("1325.01.99.00") : QStringLiteral("1321.00.9.1.00");
    const QString conta95 = QStringLiteral("9517.58.01.1.1");
    QStringList s = {
        QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, CID, ENDERE, CGC, PRE, PREN, CON, CONN, "
                       "TES, TESN) VALUES (1, '%1', 'MG', 'PREFEITURA MUNICIPAL DE TESTE', 'Vila Nova', "
                       "'RUA DAS FLORES, 10', '11.222.333/0001-44', 'Prefeito Municipal', 'ANA PREFEITA', "
                       "'Contador', 'CARLOS CONTADOR', 'Tesoureiro', 'TEREZA TESOUREIRA')")
            .arg(ano),
        QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, -1, NULL, 'N')"),
    };
    const std::pair<QString, QString> tipos[] = {{principal, principal}, {compA, compA}, {compB, compB},
                                                 {juros, juros},         {outra, outra}, {conta95, juros}};
    int pk = 1;
    for (const auto& [codre, origem] : tipos)
        s << QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (%1, '%2', '%3')")
                 .arg(pk++)
                 .arg(codre, origem);
    s << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE_REF, CODRE) VALUES (1, '%1', '%2')")
             .arg(outra, principal)
      << QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE_REF, CODRE) VALUES (2, '%1', '%2')")
             .arg(conta95, principal);
    const struct {
        int ficha;
        QString codre;
        const char* grupo;
        const char* fonte;
        const char* valor;
        bool proximoAno;
    } receitas[] = {{1, principal, "018", "1", "50000", false}, {2, compA, "019", "01", "5000", false},
                    {3, compB, "019", "01", "700", false},      {4, juros, "018", "01", "300", false},
                    {5, outra, "018", "01", "1200", false},     {6, conta95, "018", "01", "-50", false},
                    {7, principal, "001", "01", "9999", false}, {8, principal, "018", "02", "7777", false},
                    {9, principal, "018", "01", "123", true}};
    for (const auto& r : receitas) {
        if (r.ficha == 3 && ate2017)
            continue;
        s << QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, DB, CODRE, EXTRA, VINGRUPO, FONCODIGO) "
                            "VALUES (%1, %1, -1, '%2', 'N', '%3', '%4')")
                 .arg(r.ficha)
                 .arg(r.codre, QLatin1String(r.grupo), QLatin1String(r.fonte))
          << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, VAREC, DTLAN) VALUES (%1, %1, %1, %2, %3)")
                 .arg(r.ficha)
                 .arg(QLatin1String(r.valor), r.proximoAno ? data(ano + 1, "01-05") : data(ano, "04-15"));
    }
    const struct {
        int ficha;
        const char* grupo;
        const char* fonte;
        int pago;
        bool proximoAno;
    } despesas[] = {{301, "018", "01", 30000, false}, {302, "019", "01", 8000, false},
                    {303, "018", "2", 2500, false},   {304, "019", "02", 500, false},
                    {305, "001", "02", 4444, false},  {306, "018", "01", 6666, true}};
    for (const auto& d : despesas)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, DB, EXTRA, VINGRUPO, FONCODIGO) VALUES (%1, -1, 'N', '%2', "
                            "'%3')")
                 .arg(d.ficha)
                 .arg(QLatin1String(d.grupo), QLatin1String(d.fonte))
          << QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, %1, %1, %2, %3)")
                 .arg(d.ficha)
                 .arg(d.proximoAno ? data(ano + 1, "01-10") : data(ano, "05-20"))
                 .arg(d.pago);
    return s;
}

struct AnexoFundebAte2020 : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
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

    void entra(const QString& usuario)
    {
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = usuario;
        DM->setSessao(s);
    }

    TdmAnexos& prepara(int ano)
    {
        dm.reset();
        inst.reset();
        inst = std::make_unique<TestInstalacao>(QString::number(ano));
        inst->Executa(inst->Ano(), fixtura(ano));
        inst->CriaDM();
        entra(QStringLiteral("7"));
        dm = std::make_unique<TdmAnexos>();
        dm->Mexer = QString::number(ano);
        dm->dataIni = QDate(ano, 1, 1);
        dm->dataFim = QDate(ano, 12, 31);
        dm->devolucaoRecursosFUNDEB = D("1450.25");
        dm->gestor = {QStringLiteral("MARIA GESTORA"), QStringLiteral("123.456.789-09"),
                      QStringLiteral("SECRETÁRIA DE EDUCAÇÃO"), QStringLiteral("RUA DA ESCOLA, 100"),
                      QStringLiteral("(31)3333-4444")};
        return *dm;
    }

    // The user's rows of section ANEXO8: key -> text.
    std::map<QString, QString> anexo8(int usuario)
    {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT CHAVE, VALOR FROM TAB_INIDB WHERE CODIGO_USER = :U "
                                "AND ARQUIVO = 'GAVROPARAM.ini' AND SECAO = 'ANEXO8'"));
        q.ParamByName(QStringLiteral("U")).setValue(Variant(qint64(usuario)));
        q.Open();
        std::map<QString, QString> r;
        for (q.First(); !q.Eof(); q.Next())
            r[q.FieldByName(QStringLiteral("CHAVE")).AsString()] = q.FieldByName(QStringLiteral("VALOR")).AsString();
        return r;
    }

    static QString texto(const TReportDocument& doc)
    {
        QString t;
        for (int p = 0; p < doc.pageCount(); ++p)
            t += doc.pageTexts(p).join(QLatin1Char('\n')) + QLatin1Char('\n');
        return t;
    }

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

std::vector<std::pair<QString, Decimal>> linhas(TClientDataSet& ds)
{
    std::vector<std::pair<QString, Decimal>> r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r.emplace_back(ds.FieldByName(QStringLiteral("codre")).AsString(),
                       ds.FieldByName(QStringLiteral("receita")).AsBCD());
    return r;
}

// The lines and totals across the year rules: lines and code filter per
// exercise, the deduction key, the groups and sources, the devolution from
// 2020, the base R (A, then A - B) and the minimum (60 %, 70 % from 2021).
TEST_F(AnexoFundebAte2020, LinesAndTotalsAcrossTheYearRules)
{
    struct Caso {
        int ano;
        std::vector<std::pair<QString, Decimal>> linhas;
        const char* A;
        bool devolucao;
        const char* R;
        const char* minimo;
        const char* percMinimo;
        const char* percAplicado;
        const char* recTotalGravado;
    };
    const Decimal z;
    const Caso casos[] = {
        {2017,
         {{"1724.01.00", D("51200")}, {"1724.02.00", D("5000")}, {"1325.01.02", D("250")}},
         "59450", false, "59450", "35670", "60", "54.6678", "57999,75"},
        {2018,
         {{"1758.01.1.1", D("51200")}, {"1758.01.2.1", D("5000")}, {"1321.00.1.1", D("250")}, {"1321.00.5.1", z}},
         "59450", false, "59450", "35670", "60", "54.6678", "57999,75"},
        {2019,
         {{"1758.01.1.1", D("51200")}, {"1718.09.1.1", D("700")}, {"1321.00.1.1", D("250")}, {"1321.00.5.1", z}},
         "55150", false, "55150", "33090", "60", "58.9302", "53699,75"},
        {2020,
         {{"1758.01.1.1", D("51200")}, {"1718.09.1.1", D("700")}, {"1321.00.1.1", D("250")}, {"1321.00.5.1", z}},
         "55150", true, "53699.75", "32219.85", "60", "60.5217", "53699,75"},
        {2021,
         {{"1758.01.1.1", D("51200")}, {"1718.09.1.1", D("700")}, {"1321.00.1.1", D("250")}, {"1321.00.5.1", z}},
         "55150", true, "53699.75", "37589.825", "70", "60.5217", "53699,75"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        TdmAnexos& a = prepara(c.ano);
        TReport& r = a.preparaAnexo8();
        EXPECT_EQ(linhas(a.cdsAnexoVIII), c.linhas);
        const TdmAnexos::TTotaisFundeb& t = a.totaisAnexo8();
        EXPECT_EQ(t.recNAplFundeb, D("3000"));
        EXPECT_EQ(t.somaFinal, D(c.A));
        EXPECT_EQ(t.devolucaoFUNDEB, D("1450.25"));
        EXPECT_EQ(t.recTotal, D(c.A) - D("1450.25"));
        EXPECT_EQ(t.comDevolucao, c.devolucao);
        EXPECT_EQ(t.recBase, D(c.R));
        EXPECT_EQ(t.vlrLegalMin, D(c.minimo));
        EXPECT_EQ(t.aplicBasica, D("41000"));
        EXPECT_EQ(t.totalAplic, D("32500"));
        EXPECT_EQ(t.percRecTotal, D("100"));
        EXPECT_EQ(t.percVlrLegalMin, D(c.percMinimo));
        EXPECT_EQ(t.percTotalAplic, D(c.percAplicado));

        // A - B is stored in every exercise, 2019 included.
        const auto gravado = anexo8(7);
        EXPECT_EQ(gravado.at(QStringLiteral("RECEITA_FUNDEB")), QLatin1String(c.recTotalGravado));
        EXPECT_EQ(gravado.at(QStringLiteral("APLICACAO_FUNDEB_IMPOSTOS")), QStringLiteral("41000"));

        const QString impresso = texto(r.layout());
        EXPECT_EQ(impresso.contains(QStringLiteral("Receita Total (A - B)")), c.devolucao);
        EXPECT_EQ(impresso.contains(QStringLiteral("Devolução de recursos do FUNDEB")), c.devolucao);
        // A non-breaking space before "(B)".
        EXPECT_EQ(impresso.contains(QStringLiteral("1.047.710)") + QChar(0x00A0) + QStringLiteral("(B)")),
                  c.devolucao);
    }
}

// A base of 0 prints the three percentages as 0: a period without movement,
// and a devolution that takes all of A.
TEST_F(AnexoFundebAte2020, ZeroBaseGivesZeroPercentages)
{
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        const char* devolucao;
        const char* A;
        const char* aplicado;
    };
    const Caso casos[] = {
        {"sem movimento", QDate(2020, 11, 1), QDate(2020, 11, 30), "0", "0", "0"},
        {"devolucao igual a A", QDate(2020, 1, 1), QDate(2020, 12, 31), "55150", "55150", "32500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdmAnexos& a = prepara(2020);
        a.dataIni = c.inicio;
        a.dataFim = c.fim;
        a.devolucaoRecursosFUNDEB = D(c.devolucao);
        a.preparaAnexo8();
        const TdmAnexos::TTotaisFundeb& t = a.totaisAnexo8();
        EXPECT_EQ(t.somaFinal, D(c.A));
        EXPECT_TRUE(t.recBase.isZero());
        EXPECT_TRUE(t.vlrLegalMin.isZero());
        EXPECT_EQ(t.totalAplic, D(c.aplicado));
        EXPECT_TRUE(t.percRecTotal.isZero());
        EXPECT_TRUE(t.percVlrLegalMin.isZero());
        EXPECT_TRUE(t.percTotalAplic.isZero());
        EXPECT_EQ(anexo8(7).at(QStringLiteral("RECEITA_FUNDEB")), QStringLiteral("0"));
    }
}

// The settings are written once per computation, under the user who prints:
// laying the report out (preview, file, a second pass) writes nothing.
TEST_F(AnexoFundebAte2020, SettingsWrittenOncePerComputation)
{
    TdmAnexos& a = prepara(2019);
    TReport& r = a.preparaAnexo8();
    const std::map<QString, QString> esperado = {{QStringLiteral("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("41000")},
                                                 {QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("53699,75")}};
    EXPECT_EQ(anexo8(7), esperado);

    // Marks that only a new computation may overwrite.
    inst->Executa(inst->Ano(), {QStringLiteral("UPDATE TAB_INIDB SET VALOR = 'marca' WHERE SECAO = 'ANEXO8'")});
    r.layout();
    r.layout();
    pdf(r, QStringLiteral("Anexo_VIII_duas_vezes"));
    const std::map<QString, QString> marcado = {{QStringLiteral("APLICACAO_FUNDEB_IMPOSTOS"), QStringLiteral("marca")},
                                                {QStringLiteral("RECEITA_FUNDEB"), QStringLiteral("marca")}};
    EXPECT_EQ(anexo8(7), marcado);

    // A click computes again and opens the preview: the same values return.
    a.imprime_Anexo8();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(anexo8(7), esperado);

    // Another user printing gets rows of his own; the first user's stay.
    inst->Executa(inst->Ano(), {QStringLiteral("UPDATE TAB_INIDB SET VALOR = 'marca' WHERE SECAO = 'ANEXO8'")});
    entra(QStringLiteral("8"));
    a.preparaAnexo8();
    EXPECT_EQ(anexo8(8), esperado);
    EXPECT_EQ(anexo8(7), marcado);

    // Without a logged user's number nothing is written (no rows of user 0
    // that every other user would then read).
    entra(QString());
    a.preparaAnexo8();
    EXPECT_TRUE(anexo8(0).empty());
    EXPECT_EQ(anexo8(7), marcado);
}

// The report text of 2019 (no devolution, R = A) and 2020 (devolution, R =
// A - B) as pdftotext reads the PDF.
TEST_F(AnexoFundebAte2020, GoldenReportText)
{
    for (const int ano : {2019, 2020}) {
        SCOPED_TRACE(ano);
        TdmAnexos& a = prepara(ano);
        TReport& r = a.preparaAnexo8();
        EXPECT_TRUE(::GoldenFile::CompareBytes(
            pdf(r, QStringLiteral("Anexo_VIII_%1").arg(ano)).toUtf8(),
            ::GoldenFile::SourcePath(QStringLiteral("annexes/tests/golden/anexo8/%1.txt").arg(ano))));
    }
}

} // namespace TdmAnexosFundebTest_
