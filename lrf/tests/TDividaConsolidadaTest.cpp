#include "lrf/TDividaConsolidada.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <gtest/gtest.h>

namespace TDividaConsolidadaTest_ {

// Exercise 2026. Debts (balance at 31/12/2025; January's movements):
//  1 entity 1, type 04, a contract with its court number: 80.000,00;
//    amortised 5.000,00, updated 1.234,56, cancelled 100,00.
//  2 entity 1, type 05, inscribed 15/01 with no earlier balance, external,
//    a court case number: 30.000,00 inscribed, 500,00 taken over.
//  3 entity 2, type 09, inscribed 2019, nothing left at 31/12: not listed.
//  4 entity 2, type 10, contract without court number, origin 3:
//    10.000,00; amortised 12.000,00, so it ends negative.
//  5 entity 1, type 99 (no caption): not listed.
//  6 entity -1: not listed.
//  7 entity 1, type 03, contracted through receipts on 20/01 (contract debit
//    account 711310500): 50.000,00 received, 999,00 of interest (1321...)
//    left out.
//  8 entity 1, type 21, contracted through receipts, inscribed in March: a
//    receipt in February and one in March.
const QStringList kFixture = {
    QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, ENDERE, CGC) VALUES (1, '2026', 'MG', "
                   "'PREFEITURA MUNICIPAL DE TESTE', 'RUA DAS FLORES, 10', '11.222.333/0001-44')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'INSTITUTO DE PREVIDENCIA')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (10, 'BANCO DO BRASIL SA', '00.000.000/0001-91')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF, ESTRANGEIRO_DOC) VALUES (12, 'BANCO MUNDIAL', '', 'EXT-1')"),
    QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (13, 'RECEITA FEDERAL', '00.394.460/0001-41')"),
    QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, CONTRATO_XML, BALCO_DEBITO) "
                   "VALUES (1, '15', '015/2025', NULL, '711310500')"),
    QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, CONTRATO_XML, BALCO_DEBITO) "
                   "VALUES (2, '16', '016/2020', 'CT-16/2020', '621100000')"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, CODRE, EMPRESA) VALUES (1, 1, '21140000', 1)"),
    QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, CODRE, EMPRESA) VALUES (2, 2, '13210000', 1)"),
    // the debts
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CONTRATO, CODIF, LEI, LEI_DATA) VALUES (1, 1, 1, 2020, '1', 2, '04', '2020-03-10', '16', 10, "
                   "'1234', '2020-02-01')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, PROC_JUD_NUM, LEI, LEI_DATA) VALUES (2, 1, 1, 2026, '2', 1, '05', "
                   "'2026-01-15', 12, '', 'PROC-777', '55', '2026-01-05')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, LEI, LEI_DATA) VALUES (3, 2, 3, 2019, '1', 1, '09', '2019-05-05', 13, "
                   "'ACORDO-3', '300', '2019-04-01')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CONTRATO, CODIF, LEI, LEI_DATA) VALUES (4, 2, 4, 2024, '3', 2, '10', '2024-06-01', '15', 13, "
                   "'900', '2024-05-10')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, LEI, LEI_DATA) VALUES (5, 1, 5, 2022, '1', 1, '99', '2022-01-10', 13, "
                   "'SEM-TIPO', '500', '2022-01-01')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CODIF, NATO_OUTROS, LEI, LEI_DATA) VALUES (6, -1, 6, 2022, '1', 1, '04', '2022-01-10', 13, "
                   "'OUTRA-BASE', '600', '2022-01-01')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CONTRATO, CODIF, LEI, LEI_DATA) VALUES (7, 1, 7, 2026, '1', 2, '03', '2026-01-20', '15', 10, "
                   "'77', '2026-01-05')"),
    QStringLiteral("INSERT INTO DIVIDA (PKDIV, EMPRESA, NDIV, ANODIV, ORIGEM, NATUREZA, TIPO_TCE, DATA_INSCR, "
                   "CONTRATO, CODIF, LEI, LEI_DATA) VALUES (8, 1, 8, 2026, '1', 2, '21', '2026-03-05', '15', 10, "
                   "'88', '2026-02-01')"),
    // their instalments
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (11, 1)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (21, 2)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (31, 3)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (41, 4)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (51, 5)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (61, 6)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (71, 7)"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (81, 8)"),
    // and their movements
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (1, 11, 1, 100000, '2020-03-10')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (2, 11, 4, -20000, '2025-06-30')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (3, 11, 4, -5000, '2026-01-31')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (4, 11, 2, 1234.56, '2026-01-10')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (5, 11, 3, -100, '2026-01-01')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (6, 11, 4, -1000, '2026-02-01')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (7, 21, 1, 30000, '2026-01-15')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (8, 21, 13, -500, '2026-01-20')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (9, 31, 1, 4000, '2019-05-05')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (10, 31, 4, -4000, '2025-12-31')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (11, 41, 1, 10000, '2024-06-01')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (12, 41, 7, -12000, '2026-01-25')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (13, 51, 1, 700, '2022-01-10')"),
    QStringLiteral("INSERT INTO DIVIDA_PARCELA_MOV (PKDIVPARCMOV, PKDIVPARC, TIPO_LAN, VALOR, DTLAN) "
                   "VALUES (14, 61, 1, 800, '2022-01-10')"),
    // receipts of the debts contracted through them
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, PKDIV, VAREC, DTLAN) VALUES (1, 1, 1, 7, 50000, "
                   "'2026-01-20')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, PKDIV, VAREC, DTLAN) VALUES (2, 2, 2, 7, 999, "
                   "'2026-01-25')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, PKDIV, VAREC, DTLAN) VALUES (3, 1, 1, 8, 20000, "
                   "'2026-02-10')"),
    QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, PKDIV, VAREC, DTLAN) VALUES (4, 1, 1, 8, 5000, "
                   "'2026-03-05')"),
};

// LEI | LEI_DATA | contract | caption | subtype | document | creditor | debt |
// previous, contracting, amortisation, cancellation, takeover, update, current.
QString linha(TClientDataSet& d)
{
    QStringList v;
    for (const char* c : {"LEI", "LEI_DATA", "NROCONTRATODIVIDA", "TIPO_LANCAMENTO", "SUBTIPO", "NRODOCCREDOR",
                          "CREDOR", "DIVIDA"})
        v << d.FieldByName(QLatin1String(c)).AsString();
    QStringList valores;
    for (const char* c : {"VLRSALDOANTERIOR", "VLRCONTRATACAO", "VLRAMORTIZACAO", "VLRCANCELAMENTO", "VLRENCAMPACAO",
                          "VLRATUALIZACAO", "VLRSALDOATUAL"})
        valores << d.FieldByName(QLatin1String(c)).AsBCD().toString();
    v << valores.join(QLatin1Char(' '));
    return v.join(QStringLiteral(" | "));
}

QStringList linhas(TDividaConsolidada& dc)
{
    QStringList r;
    TClientDataSet& d = dc.DadosDivida;
    for (d.First(); !d.Eof(); d.Next())
        r << linha(d);
    return r;
}

const QString k04 = QStringLiteral("04 – Dívida Contratual de Empréstimos");
const QString k06 = QStringLiteral("06 – Dívida Contratual de Antecipação de Receita pela Venda a Termo de Bens e Serviços");
const QString k03 = QStringLiteral(
    "03 – Dívida Contratual de Financiamentos, Aquisição Financiada de Bens e Arrendamento Mercantil Financeiro");
const QString k10 = QStringLiteral(
    "10 – Dívida Contratual de Parcelamento e Renegociação de Dívidas de Contribuições Previdenciárias");
const QString k21 = QStringLiteral(
    "21 – Outras Operações de Crédito não Sujeitas ao Limite Para Fins de Contratação");

struct DividaConsolidada : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15))};
    TReport::TPreviewHandler previaAnterior;
    TReport::TFileOpener abridorAnterior;
    int previas = 0;
    size_t imagens = 0; // of the last preview
    QStringList abertos;

    void SetUp() override
    {
        inst.Executa(inst.Ano(), kFixture);
        previaAnterior = TReport::setPreviewHandler([this](const TReportDocument& doc, const TReportOutput&) {
            ++previas;
            imagens = doc.images.size();
        });
        abridorAnterior = TReport::setFileOpener([this](const QString& f) { abertos << f; });
    }
    void TearDown() override
    {
        TReport::setPreviewHandler(previaAnterior);
        TReport::setFileOpener(abridorAnterior);
    }
    void paraArquivo(TDividaConsolidada& dc, TReportDevice device, const QString& nome)
    {
        dc.rel_divida.output.device = device;
        dc.rel_divida.output.fileName = inst.Raiz() + nome;
        dc.rel_divida.output.showPrintDialog = false;
    }
    static void guarda(const QString& arquivo)
    {
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (dest.isEmpty())
            return;
        const QString alvo = QDir(dest).filePath(QFileInfo(arquivo).fileName());
        QFile::remove(alvo);
        QFile::copy(arquivo, alvo);
    }
};

// The rows of a month, consolidated and for one entity: January against the
// balances of 31 December, the order by law date, law and contract, the
// captions (code 05 under 06), the magnitudes and the signed current balance.
TEST_F(DividaConsolidada, RowsOfTheMonth)
{
    const QString d1 = QStringLiteral("1234 | 01/02/2020 | CT-16/2020 | ") + k04
                       + QStringLiteral(" | Interna | 00.000.000/0001-91 | BANCO DO BRASIL SA | 1/2020 | "
                                        "80000.00 0.00 5000.00 100.00 0.00 1234.56 76134.56");
    const QString d4 = QStringLiteral("900 | 10/05/2024 | 015/2025 | ") + k10
                       + QStringLiteral(" |  | 00.394.460/0001-41 | RECEITA FEDERAL | 4/2024 | "
                                        "10000.00 0.00 12000.00 0.00 0.00 0.00 -2000.00");
    const QString d2 = QStringLiteral("55 | 05/01/2026 | PROC-777 | ") + k06
                       + QStringLiteral(" | Externa | EXT-1 | BANCO MUNDIAL | 1/2026 | "
                                        "0.00 30000.00 0.00 0.00 500.00 0.00 29500.00");
    const QString d7 = QStringLiteral("77 | 05/01/2026 | 015/2025 | ") + k03
                       + QStringLiteral(" | Interna | 00.000.000/0001-91 | BANCO DO BRASIL SA | 7/2026 | "
                                        "0.00 50000.00 0.00 0.00 0.00 0.00 50000.00");
    struct Caso {
        const char* mes;
        const char* entidade;
        QStringList esperado;
        const char* consolidado;
    };
    const Caso casos[] = {
        {"01", "", {d1, d4, d2, d7}, "CONSOLIDADO"},
        {"01", "1", {d1, d2, d7}, ""},
        {"01", " 2 ", {d4}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.entidade);
        TDividaConsolidada dc;
        ASSERT_TRUE(dc.Monta(QString::fromLatin1(c.mes), QString::fromLatin1(c.entidade)));
        EXPECT_EQ(linhas(dc), c.esperado);
        EXPECT_EQ(dc.pplblconsolidado, QString::fromLatin1(c.consolidado));
        EXPECT_EQ(dc.DataAnterior, QDate(2025, 12, 31));
        EXPECT_EQ(dc.DataFim, QDate(2026, 1, 31));
        EXPECT_EQ(dc.ppLbldtfim, QStringLiteral("Período: 31/01/2026"));
    }
}

// A later month: its balances at the end of the month before; a debt
// contracted through receipts and inscribed in the month carries the
// receipts of the months before in its previous balance and those up to the
// month as contracted; takeovers count from January.
TEST_F(DividaConsolidada, LaterMonth)
{
    TDividaConsolidada dc;
    ASSERT_TRUE(dc.Monta(QStringLiteral("03"), QStringLiteral("1")));
    EXPECT_EQ(dc.DataAnterior, QDate(2026, 2, 28));
    EXPECT_EQ(dc.DataFim, QDate(2026, 3, 31));
    EXPECT_EQ(dc.ppLbldtfim, QStringLiteral("Período: 31/03/2026"));
    const QStringList esperado = {
        QStringLiteral("1234 | 01/02/2020 | CT-16/2020 | ") + k04
            + QStringLiteral(" | Interna | 00.000.000/0001-91 | BANCO DO BRASIL SA | 1/2020 | "
                             "75134.56 0.00 0.00 0.00 0.00 0.00 75134.56"),
        QStringLiteral("55 | 05/01/2026 | PROC-777 | ") + k06
            + QStringLiteral(" | Externa | EXT-1 | BANCO MUNDIAL | 1/2026 | "
                             "29500.00 0.00 0.00 0.00 500.00 0.00 29000.00"),
        QStringLiteral("88 | 01/02/2026 | 015/2025 | ") + k21
            + QStringLiteral(" | Interna | 00.000.000/0001-91 | BANCO DO BRASIL SA | 8/2026 | "
                             "20000.00 25000.00 0.00 0.00 0.00 0.00 45000.00"),
    };
    // Debt 7 had nothing left at the end of February and was inscribed in
    // January: not listed.
    EXPECT_EQ(linhas(dc), esperado);
}

// The captions of the court types: every code of the table, 05 under the
// number 06, none for the codes the table does not have.
TEST_F(DividaConsolidada, Captions)
{
    const std::pair<const char*, const char*> casos[] = {
        {"01", "01 – Dívida Mobiliária"},
        {"02", "02 – Dívida Contratual. de PPP"},
        {"05", "06 – Dívida Contratual de Antecipação de Receita pela Venda a Termo de Bens e Serviços"},
        {"07", "07 – Dívida Contratual de Assunção, Reconhecimento e Confissão de Dívidas (LRF, art. 29, § 1º)"},
        {"17", "17 – Precatórios Posteriores a 05/05/2000 (inclusive) - Vencidos e não Pagos"},
        {"23", "23 – Precatórios Anteriores a 05/05/2000"},
        {"06", ""}, {"08", ""}, {"14", ""}, {"16", ""}, {"24", ""}, {"", ""}, {"5", ""},
    };
    for (const auto& [codigo, legenda] : casos)
        EXPECT_EQ(TDividaConsolidada::TipoLancamento(QString::fromLatin1(codigo)), QString::fromUtf8(legenda)) << codigo;
    EXPECT_EQ(TDividaConsolidada::Subtipo(QStringLiteral("1")), QStringLiteral("Interna"));
    EXPECT_EQ(TDividaConsolidada::Subtipo(QStringLiteral("2")), QStringLiteral("Externa"));
    EXPECT_EQ(TDividaConsolidada::Subtipo(QStringLiteral("3")), QString());
}

// Bad input raises before anything is read; an entity code is a bound value.
TEST_F(DividaConsolidada, BadInput)
{
    for (const char* mes : {"00", "13", "", "xx"}) {
        TDividaConsolidada dc;
        EXPECT_THROW(dc.ImprimeDivida(QString::fromLatin1(mes), QString()), EConvertError) << mes;
        EXPECT_FALSE(dc.DadosDivida.Active());
    }
    TDividaConsolidada dc;
    EXPECT_THROW(dc.ImprimeDivida(QStringLiteral("01"), QStringLiteral("1 or 1=1")), EConvertError);
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(previas, 0);
}

// No debt to list: the message, no preview.
TEST_F(DividaConsolidada, NoDebts)
{
    struct Caso {
        const char* mes;
        const char* entidade;
    };
    // Entity 3 has no debt; in February nothing of entity 2 is left.
    const Caso casos[] = {{"01", "3"}, {"02", "2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        dialogos.Clear();
        TDividaConsolidada dc;
        EXPECT_FALSE(dc.ImprimeDivida(QString::fromLatin1(c.mes), QString::fromLatin1(c.entidade)));
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QStringLiteral("Sem dados de Dívida Consolidada!!!"));
        EXPECT_EQ(calls[0].type, mtInformation);
        EXPECT_EQ(previas, 0);
        EXPECT_FALSE(dc.DadosDivida.Active());
    }
}

// The consolidated statement of January to PDF/A, as pdftotext reads it.
TEST_F(DividaConsolidada, JanuaryStatementPdf)
{
    TDividaConsolidada dc;
    paraArquivo(dc, TReportDevice::Pdf, QStringLiteral("Divida_Janeiro.pdf"));
    ASSERT_TRUE(dc.ImprimeDivida(QStringLiteral("01"), QString()));
    EXPECT_EQ(previas, 0);
    EXPECT_FALSE(dc.DadosDivida.Active());
    const QString pdf = inst.Raiz() + QStringLiteral("Divida_Janeiro.pdf");
    guarda(pdf);
    EXPECT_TRUE(::GoldenFile::CompareBytes(pdfText(pdf).toUtf8(),
                                           ::GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/divida/janeiro_consolidado.txt"))));
    const QString meta = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:part=\"1\""))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QStringLiteral("pdfaid:conformance=\"B\""))) << meta.toStdString();
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Demonstrativo da Dívida Pública"))) << info.toStdString();
}

// One entity: no "CONSOLIDADO", only its debts and their totals.
TEST_F(DividaConsolidada, OneEntityStatementPdf)
{
    TDividaConsolidada dc;
    paraArquivo(dc, TReportDevice::Pdf, QStringLiteral("Divida_Entidade.pdf"));
    ASSERT_TRUE(dc.ImprimeDivida(QStringLiteral("01"), QStringLiteral("2")));
    const QString texto = pdfText(inst.Raiz() + QStringLiteral("Divida_Entidade.pdf")).simplified();
    EXPECT_FALSE(texto.contains(QStringLiteral("CONSOLIDADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Período: 31/01/2026"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total 10.000,00 0,00 0,00 0,00 12.000,00 0,00 (2.000,00)")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("BANCO MUNDIAL")));
}

// The spreadsheet: the headings and each row's amounts as numbers.
TEST_F(DividaConsolidada, Spreadsheet)
{
    TDividaConsolidada dc;
    paraArquivo(dc, TReportDevice::Xlsx, QStringLiteral("Divida_Janeiro.xlsx"));
    ASSERT_TRUE(dc.ImprimeDivida(QStringLiteral("01"), QString()));
    const QString xlsx = inst.Raiz() + QStringLiteral("Divida_Janeiro.xlsx");
    EXPECT_EQ(abertos, QStringList{xlsx});
    guarda(xlsx);
    const auto rows = readSheet(xlsx);
    // The row of each text, and the numbers on it.
    const auto achaLinha = [&rows](const QString& texto) -> const std::map<int, SheetCell>* {
        for (const auto& r : rows)
            for (const auto& [col, cel] : r)
                if (!cel.number && cel.text == texto)
                    return &r;
        return nullptr;
    };
    // The seven amounts: the last numbers of the row (the law date is one too).
    const auto numeros = [](const std::map<int, SheetCell>& r) {
        std::vector<double> v;
        for (const auto& [col, cel] : r)
            if (cel.number)
                v.push_back(cel.value);
        if (v.size() > 7)
            v.erase(v.begin(), v.end() - 7);
        return v;
    };
    ASSERT_NE(achaLinha(QStringLiteral("Saldo Anterior")), nullptr);
    ASSERT_NE(achaLinha(QStringLiteral("Tipo de Lançamento")), nullptr);
    const auto* d1 = achaLinha(QStringLiteral("1234"));
    ASSERT_NE(d1, nullptr);
    EXPECT_EQ(numeros(*d1), (std::vector<double>{80000, 0, 0, 1234.56, 5000, 100, 76134.56}));
    const auto* d4 = achaLinha(QStringLiteral("900"));
    ASSERT_NE(d4, nullptr);
    EXPECT_EQ(numeros(*d4), (std::vector<double>{10000, 0, 0, 0, 12000, 0, -2000}));
    const auto* total = achaLinha(QStringLiteral("Total"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(numeros(*total), (std::vector<double>{90000, 80000, 500, 1234.56, 17000, 100, 153634.56}));
}

// The logo prints only when the suite says so; without a file device the
// statement goes to the preview.
TEST_F(DividaConsolidada, LogoOnlyWhenAskedFor)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    for (const char* mostra : {"S", "N", "s"}) {
        SCOPED_TRACE(mostra);
        inst.Executa(inst.Ano(), QStringLiteral("DELETE FROM LOGO"), {});
        inst.Executa(inst.Ano(), QStringLiteral("INSERT INTO LOGO (EMPRESA, LOGO, MOSTRA) VALUES (1, :L, :M)"),
                     {Variant(png), Variant(QString::fromLatin1(mostra))});
        previas = 0;
        TDividaConsolidada dc;
        ASSERT_TRUE(dc.ImprimeDivida(QStringLiteral("01"), QString()));
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(imagens, QLatin1String(mostra) == QLatin1String("S") ? 1u : 0u);
    }
}

// The stand-in of the suite's procedure: per instalment, the sum of its
// movements up to the date, 0 for one without any.
TEST_F(DividaConsolidada, InstalmentBalancesAtADate)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO DIVIDA_PARCELA (PKDIVPARC, PKDIV) VALUES (12, 1)")});
    struct Caso {
        QDate data;
        QStringList esperado; // PKDIV/PKDIVPARC=SALDO_ATUAL of debts 1 and 2
    };
    const Caso casos[] = {
        {QDate(2020, 3, 9), {"1/11=0.0000", "1/12=0.0000", "2/21=0.0000"}},
        {QDate(2020, 3, 10), {"1/11=100000.0000", "1/12=0.0000", "2/21=0.0000"}},
        {QDate(2025, 12, 31), {"1/11=80000.0000", "1/12=0.0000", "2/21=0.0000"}},
        {QDate(2026, 1, 31), {"1/11=76134.5600", "1/12=0.0000", "2/21=29500.0000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT PKDIV, PKDIVPARC, SALDO_ATUAL FROM DIVIDA_PARCELA_RESUMO(:DATA) "
                                "WHERE PKDIV IN (1, 2) ORDER BY PKDIV, PKDIVPARC"));
        q.ParamByName(QStringLiteral("DATA")).setValue(Variant(c.data));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("PKDIV")).AsString() + QLatin1Char('/')
                     + q.FieldByName(QStringLiteral("PKDIVPARC")).AsString() + QLatin1Char('=')
                     + q.FieldByName(QStringLiteral("SALDO_ATUAL")).AsBCD().toString();
        EXPECT_EQ(r, c.esperado);
    }
}

} // namespace TDividaConsolidadaTest_
