// "Listagem dos Registros da DIPR" of both layouts to PDF, as pdftotext
// reads it: a group per DIPR code, the four blocks of each header's rows
// grouped by their month of sending, the listing texts of the codes, the
// amounts with "#,0.00;-#,0.00".
#include "lrf/TdmRPPS_DIPR.h"
#include "lrf/TdmRPPS_DIPR_2023.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/report/TReportDocument.h"
#include "platform/tests/ReportTestUtil.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace TdmDIPRListagemTest_ {

using Linha = std::vector<std::pair<const char*, Variant>>;

// Widens to qint64 so that an int literal reaches the integer fields as one fixed Variant type.
Variant n(int v)
{
    return Variant(qint64(v));
}
// Takes the amount as text, so "152340.5" becomes a Decimal without passing through a double. The
// parse result is dereferenced directly, so the literal must be a valid number.
Variant vl(const char* v)
{
    return Variant(*Decimal::parse(QString::fromLatin1(v)));
}

// Drives the listing from rows typed into the sets. A test calls abre(), loads a module, fills it
// with cabecalho() and linha(), then prints it with pdf().
struct ListagemDIPR : ::testing::Test {
    std::unique_ptr<TestInstalacao> inst;
    ScriptedDialogService dialogos;
    // Declared after dialogos because it is built from it; destruction runs in reverse, so the
    // scope ends while the service still exists.
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 6, 3), QTime(8, 15, 30))};
    // Holds the handler that abre() replaced, for TearDown to put back.
    TReport::TPreviewHandler previaAnterior;

    // Must run before anything else in a test: inst is null until here, and pdf() takes its output
    // folder from it. The year chosen here names the database.
    void abre(const char* ano)
    {
        inst = std::make_unique<TestInstalacao>(QString::fromLatin1(ano));
        inst->Executa(inst->Ano(),
                      {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, MEXER, EST, CLNT1, ENDERE, CGC) VALUES (1, '%1', "
                                      "'MG', 'INSTITUTO DE PREVIDÊNCIA DE ABADIA', 'RUA DAS FLORES, 10', "
                                      "'11.222.555/0001-10')")
                           .arg(QString::fromLatin1(ano))});
        previaAnterior = TReport::setPreviewHandler([](const TReportDocument&, const TReportOutput&) {});
    }
    // The handler is set through a static call and outlives the fixture, so the earlier one has to
    // be restored for later tests.
    void TearDown() override { TReport::setPreviewHandler(previaAnterior); }

    // Appends and posts straight on the set, without incluirDetalhe() and salvarDetalhe(), so
    // incomplete rows can be listed without their warnings. Field names must exist in the set of
    // that record type.
    void linha(TdmDIPR& dm, int tipo, const Linha& valores)
    {
        TClientDataSet& cds = dm.conjunto(tipo);
        cds.Append();
        for (const auto& [campo, valor] : valores)
            cds.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        cds.Post();
    }
    // Posts the header without salvar(), so no question is asked and no document is written.
    // filtrarDetalhes() comes after the post so that the detail sets follow the new header before
    // rows are added.
    void cabecalho(TdmDIPR& dm, int codigo, int entidade)
    {
        dm.incluir();
        dm.cabecalho().FieldByName("codDIPR").setAsInteger(codigo);
        dm.cabecalho().FieldByName("entidade").setAsInteger(entidade);
        dm.cabecalho().FieldByName("mesEnvioTCE").setAsInteger(5);
        dm.cabecalho().Post();
        dm.filtrarDetalhes();
    }
    // The listing to a PDF file; its text.
    QString pdf(TdmDIPR& dm, const QString& nome)
    {
        dm.Relatorio.output.device = TReportDevice::Pdf;
        dm.Relatorio.output.fileName = inst->Raiz() + nome;
        // With the dialog on, the print would wait for a user.
        dm.Relatorio.output.showPrintDialog = false;
        dm.imprimir();
        const QString arquivo = inst->Raiz() + nome;
        const QString dest = qEnvironmentVariable("REPORT_TEST_OUTPUT");
        if (!dest.isEmpty()) {
            // QFile::copy does not overwrite an existing file, so the copy from an earlier run has
            // to go first.
            QFile::remove(QDir(dest).filePath(nome));
            QFile::copy(arquivo, QDir(dest).filePath(nome));
        }
        // The font's typographic ligatures come out as one character each.
        QString texto = pdfText(arquivo);
        texto.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
        return texto;
    }
};

TEST_F(ListagemDIPR, From2023ByCodeBlockAndMonthOfSending)
{
    abre("2023");
    TdmRPPS_DIPR_2023 dm;
    dm.carregarXMLs();
    // Rows typed straight into the sets: the listing reads what they hold.
    dialogos.Clear();
    cabecalho(dm, 11, 3);
    linha(dm, 20, {{"entidade", n(3)}, {"mesEnvioTCE", n(5)}, {"tipoBaseCalculo", n(1)}, {"mesCompetencia", n(4)},
                   {"exercicioCompetencia", n(2023)}, {"tipoFundo", n(2)}, {"remuneraBrutaFolhaPag", vl("152340.5")},
                   {"tipoBaseCalculoContrPrevidencia", n(2)}, {"valorBaseCalculoContr", vl("148000")},
                   {"tipoContribuicao", n(2)}, {"aliquota", vl("14.3")}, {"valorContribDevida", vl("21119.6")}});
    // Sending month 4 stands between two rows of month 5, so the listing has to gather the months
    // itself. The -10 uses the negative half of the amount pattern.
    linha(dm, 20, {{"entidade", n(3)}, {"mesEnvioTCE", n(4)}, {"tipoBaseCalculo", n(2)}, {"mesCompetencia", n(13)},
                   {"exercicioCompetencia", n(2022)}, {"tipoFundo", n(9)}, {"remuneraBrutaFolhaPag", vl("-10")},
                   {"tipoBaseCalculoContrSeg", n(3)}, {"tipoContribuicao", n(1)}});
    // 1234567.891 needs two thousands separators and has one decimal more than the pattern prints.
    linha(dm, 20, {{"entidade", n(3)}, {"mesEnvioTCE", n(5)}, {"tipoBaseCalculo", n(2)}, {"mesCompetencia", n(3)},
                   {"exercicioCompetencia", n(2023)}, {"tipoFundo", n(1)}, {"valorContribDevida", vl("1234567.891")}});
    linha(dm, 30, {{"entidade", n(3)}, {"mesEnvioTCE", n(5)}, {"mescompetencia", n(4)}, {"exercicioCompetencia", n(2023)},
                   {"tipoFundo", n(1)}, {"tipoRepasse", n(1)}, {"tipoContriPatronal", n(3)}, {"tipoContribuicao", n(2)},
                   {"dataRepasse", Variant(QDate(2023, 5, 8))}, {"dataVenciRepasse", Variant(QDate(2023, 5, 20))},
                   {"valorOriginal", vl("1000")}, {"valorJuros", vl("10")}, {"valorMulta", vl("5")},
                   {"valorAtuMonetaria", vl("2.5")}, {"valorDeducoes", vl("100")}});
    linha(dm, 31, {{"entidade", n(3)}, {"mesEnvioTCE", n(5)}, {"mesCompetenciaDeducao", n(4)},
                   {"exercicioCompetenciaDeducao", n(2023)}, {"tipoFundo", n(2)}, {"tipoRepasse", n(2)},
                   {"tipoContriSegurado", n(2)}, {"tipoContribuicao", n(1)}, {"tipoDeducao", n(2)},
                   {"dscTiposDeducoes", Variant("SALÁRIO-FAMÍLIA")}, {"valorDeducao", vl("350.75")}});
    linha(dm, 40, {{"entidade", n(3)}, {"mesEnvioTCE", n(5)}, {"mesCompetencia", n(4)}, {"exercicioCompetencia", n(2023)},
                   {"tipoFundo", n(1)}, {"tipoAporteTransf", n(4)}, {"valorAporteTransf", vl("50000")}});
    // The second code has rows in one block alone, and its type 5 transfer carries a typed
    // description.
    cabecalho(dm, 12, 4);
    linha(dm, 40, {{"entidade", n(4)}, {"mesEnvioTCE", n(5)}, {"mesCompetencia", n(5)}, {"exercicioCompetencia", n(2023)},
                   {"tipoFundo", n(2)}, {"tipoAporteTransf", n(5)}, {"dscOutrosAportesTransf", Variant("OUTRO APORTE")},
                   {"valorAporteTransf", vl("1500.5")}});
    // The second header is current after typing. Going back to code 11 matters for the last check,
    // since its three rows of record 20 are counted through the header's filter.
    dm.cabecalho().First();
    const QString texto = pdf(dm, QStringLiteral("Listagem_DIPR_2023.pdf"));
    EXPECT_TRUE(GoldenFile::CompareBytes(texto.toUtf8(),
                                         GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/dipr/listagem_2023.txt"))));
    // "beneficios" contains "fi", so this match also depends on the ligature replacement in pdf().
    EXPECT_TRUE(texto.contains(QStringLiteral("Transferência para pagamento de beneficios de responsabilidade do tesouro")));
    // The rows come back in the order they were stored, filtered to the current header.
    EXPECT_EQ(dm.cdsDIPR_20.IndexFieldNames(), QString());
    // Printing must leave the set unsorted and still filtered to code 11, which owns all three
    // rows.
    EXPECT_EQ(dm.cdsDIPR_20.RecordCount(), 3);
}

TEST_F(ListagemDIPR, Before2023TheTransfersPrintTheAct)
{
    abre("2022");
    TdmRPPS_DIPR dm;
    dm.carregarXMLs();
    cabecalho(dm, 7, 3);
    // In this layout record 40 is the deduction and record 50 the transfer; from 2023 they are 31
    // and 40. The rows are sent in month 2 while the header says 5.
    linha(dm, 40, {{"entidade", n(3)}, {"mesEnvioTCE", n(2)}, {"mesCompetenciaDeducao", n(1)},
                   {"exercicioCompetenciaDeducao", n(2022)}, {"tipoFundo", n(3)}, {"tipoRepasse", n(1)},
                   {"tipoContriPatronal", n(1)}, {"tipoContribuicao", n(2)}, {"tipoDeducao", n(1)},
                   {"valorDeducao", vl("12.5")}});
    linha(dm, 50, {{"entidade", n(3)}, {"mesEnvioTCE", n(2)}, {"mesCompetencia", n(1)}, {"exercicioCompetencia", n(2022)},
                   {"tipoFundo", n(3)}, {"tipoAporteTransf", n(1)}, {"atoNormativo", n(77)}, {"exercicioAto", n(2021)},
                   {"valorAporteTransf", vl("5000")}});
    const QString texto = pdf(dm, QStringLiteral("Listagem_DIPR_2022.pdf"));
    EXPECT_TRUE(GoldenFile::CompareBytes(texto.toUtf8(),
                                         GoldenFile::SourcePath(QStringLiteral("lrf/tests/golden/dipr/listagem_2022.txt"))));
}

} // namespace TdmDIPRListagemTest_
