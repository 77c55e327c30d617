// The generators' error log printed from LOG_ERROS.XML, with the status
// filter of the generator windows.
#include "core/TDM.h"
#include "log/tests/LogErrosFixture.h"
#include "log/TdmLogErros.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace LogErrosTest_ {

using namespace LogErrosFixture_;

TEST_F(LogErros, FilterTextsOfTheChoices)
{
    EXPECT_EQ(TdmLogErros::OpcoesStatus(),
              QStringList({QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências")}));
    EXPECT_EQ(TdmLogErros::FiltroStatus(0), "(STATUS = 'ERRO') ");
    EXPECT_EQ(TdmLogErros::FiltroStatus(1), "(STATUS = 'ADVERTENCIA') ");
    EXPECT_EQ(TdmLogErros::FiltroStatus(2), "");
    EXPECT_EQ(TdmLogErros::FiltroStatus(-1), "");
}

TEST_F(LogErros, ReportLayoutOfTheLog)
{
    gravaLog();
    TdmLogErros log;
    log.imprimirLog();
    ASSERT_EQ(m_previews.size(), 1u);
    const TReportDocument& doc = m_previews[0];
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList t = doc.pageTexts(0);
    const QString tudo = t.join(QLatin1Char(' '));
    for (const char* s : {"PREFEITURA MUNICIPAL DE SÃO TOMÉ", "Praça da Matriz, 10 - Centro", "CNPJ:", "12.345.678/0001-90",
                          "Página:", "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS", "DATA/HORA DA GERAÇÃO:", "09/03/2026",
                          "16:42:07", "Linha:", "Campo:", "nroEmpenho", "Problema:", "Como Resolver:", "Data:", "Hora:"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // One group per file, in the order of the file's rows.
    EXPECT_EQ(t.filter(QStringLiteral("Arquivo:")).size(), 2);
    EXPECT_LT(t.indexOf(QStringLiteral("LQD")), t.indexOf(QStringLiteral("EMP")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Cadastre o empenho nº 123")));
    // Memos are 10 pt italic; the settings of the preview and the file output.
    for (const TReportOp& op : doc.pages[0].ops)
        if (op.kind == TReportOp::Kind::Text && op.text.startsWith(QStringLiteral("Cadastre"))) {
            EXPECT_TRUE(op.font.italic && op.font.size == 10);
        }
    ASSERT_EQ(m_outputs.size(), 1u);
    EXPECT_EQ(m_outputs[0].zoomPercent, 80);
    EXPECT_TRUE(m_outputs[0].maximized);
    EXPECT_EQ(m_outputs[0].defaultFileDevice, TReportDevice::Pdf);
    EXPECT_EQ(m_outputs[0].defaultFileName, "Log_Erros.pdf");
    EXPECT_EQ(log.RelLogErros.page.paper, QPageSize::A4);
    EXPECT_EQ(log.RelLogErros.page.orientation, QPageLayout::Portrait);
}

// A log without rows for the status chosen prints its header and says that
// there is nothing, instead of a blank page; a log with rows does not say it.
TEST_F(LogErros, ALogWithoutRowsPrintsItsHeaderAndSaysSo)
{
    const std::vector<Linha> advertencia = {kLog[1]};
    const struct {
        const char* nome;
        std::vector<Linha> linhas;
        int status;
        const char* texto;
    } casos[] = {
        {"clean log", {}, 2, "Nenhum erro ou advertência"},
        {"clean log, errors chosen", {}, 0, "Nenhum erro"},
        {"warnings only, errors chosen", advertencia, 0, "Nenhum erro"},
        {"warnings only, warnings chosen", advertencia, 1, nullptr},
        {"errors only, warnings chosen", {kLog[0]}, 1, "Nenhuma advertência"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        m_previews.clear();
        gravaLog(c.linhas);
        TdmLogErros log;
        log.filtra_log = TdmLogErros::FiltroStatus(c.status);
        log.imprimirLog();
        ASSERT_EQ(m_previews.size(), 1u);
        const TReportDocument& doc = m_previews[0];
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList t = doc.pageTexts(0);
        for (const char* s : {"PREFEITURA MUNICIPAL DE SÃO TOMÉ", "CNPJ:", "Página:", "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS",
                              "DATA/HORA DA GERAÇÃO:", "Data:", "Hora:"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
        const QString tudo = t.join(QLatin1Char(' '));
        for (const char* s : {"Nenhum erro ou advertência", "Nenhum erro", "Nenhuma advertência"})
            EXPECT_EQ(t.contains(QString::fromUtf8(s)), c.texto && QString::fromUtf8(s) == QString::fromUtf8(c.texto))
                << s;
        EXPECT_EQ(tudo.contains(QStringLiteral("Problema:")), c.texto == nullptr);
    }
}

TEST_F(LogErros, HeaderShowsTheEntityLogo)
{
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO LOGO (EMPRESA, DB, LOGO, MOSTRA) VALUES (1, -1, :LOGO, 'S')"),
                        {Variant(png)});
    gravaLog();
    TdmLogErros log;
    log.imprimirLog();
    ASSERT_EQ(m_previews.size(), 1u);
    const TReportDocument& doc = m_previews[0];
    ASSERT_EQ(doc.images.size(), 1u);
    EXPECT_EQ(doc.images[0].pixelColor(5, 5), QColor(0, 90, 160));
    const auto& ops = doc.pages[0].ops;
    const auto img = std::find_if(ops.begin(), ops.end(), [](const TReportOp& op) { return op.kind == TReportOp::Kind::Image; });
    ASSERT_NE(img, ops.end());
    // 2:1 in a 24 x 18 mm box: 24 x 12 mm, at the top left of the page.
    EXPECT_NEAR(img->rect.width(), 24, 0.01);
    EXPECT_NEAR(img->rect.height(), 12, 0.01);
    EXPECT_LT(img->rect.top(), 20);
}

TEST_F(LogErros, LongExplanationsGrowAndPushTheNextTextDown)
{
    const std::string longa = QStringLiteral("texto explicativo ").repeated(40).toStdString();
    gravaLog({{"ERRO", "campo", "EMP", 1, longa.c_str(), "Resolver depois."},
              {"ERRO", "campo", "EMP", 2, "Curto.", "Também curto."}});
    TdmLogErros log;
    log.imprimirLog();
    ASSERT_EQ(m_previews.size(), 1u);
    const auto& ops = m_previews[0].pages[0].ops;
    double fimProblema = 0, como = -1, depois = -1;
    for (const TReportOp& op : ops) {
        if (op.kind != TReportOp::Kind::Text)
            continue;
        if (op.text == "explicativo")
            fimProblema = std::max(fimProblema, op.rect.bottom());
        if (op.text == "Como Resolver:" && como < 0)
            como = op.rect.top();
        if (op.text == "Curto.")
            depois = op.rect.top();
    }
    EXPECT_GE(como, fimProblema - 0.01);
    EXPECT_GT(depois, como);
}

TEST_F(LogErros, ClosingTheLogDropsTheFilterForTheNextPrint)
{
    gravaLog();
    TdmLogErros log;
    log.filtra_log = TdmLogErros::FiltroStatus(0);
    log.imprimirLog();
    EXPECT_TRUE(log.CdsLogErros.Filtered());
    EXPECT_EQ(log.CdsLogErros.RecordCount(), 2);
    log.CdsLogErros.Close();
    EXPECT_FALSE(log.CdsLogErros.Filtered());
    EXPECT_EQ(log.CdsLogErros.Filter(), "");
    // The main window's print: load and print, no filter of its own.
    ASSERT_TRUE(log.carregaLog());
    EXPECT_EQ(log.CdsLogErros.RecordCount(), 4);
    log.RelLogErros.print();
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_TRUE(textos(m_previews[1]).join(' ').contains(QStringLiteral("Verifique se o valor está correto.")));
}

TEST_F(LogErros, MissingLogWarnsAndPrintsNothing)
{
    QFile::remove(TdmLogErros::ArquivoLog());
    ScriptedDialogService dialogs;
    DialogServiceScope scope(dialogs);
    TdmLogErros log;
    log.imprimirLog();
    const auto calls = dialogs.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Arquivo de Log não Econtrado!");
    EXPECT_EQ(calls[0].type, mtWarning);
    EXPECT_EQ(calls[0].buttons, TMsgDlgButtons({mbOK}));
    EXPECT_TRUE(m_previews.empty());
    EXPECT_FALSE(log.carregaLog());
}

TEST_F(LogErros, PdfOfTheLog)
{
    gravaLog();
    TdmLogErros log;
    const QString pdf = m_inst->Raiz() + QStringLiteral("Log_Erros.pdf");
    log.RelLogErros.output.device = TReportDevice::Pdf;
    log.RelLogErros.output.fileName = pdf;
    log.filtra_log = TdmLogErros::FiltroStatus(1);
    log.imprimirLog();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Data da liquidação posterior ao período da remessa.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor liquidado acima de R$ 1.000.000,00.")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Órgão")));
    const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
    if (!dest.isEmpty()) {
        QFile::remove(QDir(dest).filePath(QStringLiteral("Log_Erros.pdf")));
        QFile::copy(pdf, QDir(dest).filePath(QStringLiteral("Log_Erros.pdf")));
    }
}

} // namespace LogErrosTest_
