/*
 * Tests the entity module against an installation built anew for each fixture test: the CPF check,
 * saving and cancelling, and the document kept in the row of DOCUMENTOS_RTF with TIPO 888. The
 * tests drive TdmCadEntidade as a window would and then read the tables through DM->Conexao to see
 * what was stored. Dialogs go to a scripted service, and the files to attach are written to a
 * temporary folder. The last test needs no installation, since it calls a static method.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmCadEntidade.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CadEntidadeTest_ {

// A scanned-looking page: a noisy photograph at 600 dpi, which the 80 dpi
// compression makes much smaller.
void pdfDigitalizado(const QString& caminho)
{
    QPdfWriter w(caminho);
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    // Declared after the writer, the painter is destroyed before it, so the PDF is complete when
    // the function returns.
    QPainter p(&w);
    // The fixed seed gives the same noise, and so the same picture, on every run.
    QRandomGenerator gerador(20250101);
    const int lado = 1200;
    QImage img(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < lado; ++x) {
            // Noise from 0 to 47 on top of the gradients keeps lossless packing from shrinking the
            // picture much. The mask wraps what passes 255: 254 + 47 = 301 becomes 45.
            const int r = int(gerador.bounded(48));
            linha[x] = qRgb((x * 255 / lado + r) & 0xFF, (y * 255 / lado + r) & 0xFF, ((x + y) * 127 / lado + r) & 0xFF);
        }
    }
    // The rectangle is in the writer's 300 dpi units: 600 units are 2 inches, and 1200 pixels
    // across 2 inches make the 600 dpi.
    p.drawImage(QRect(150, 300, lado / 2, lado / 2), img);
}

// A minimal hand-written PDF: whatever the compressor writes is larger.
QByteArray pdfMinimo()
{
    // Each call returns the same bytes, so a test can compare the stored document with a fresh
    // call.
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                             "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                             "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\n"
                             "trailer<</Root 1 0 R>>\n%%EOF\n");
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened reads as empty, which makes a comparison with expected content
    // fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    // A failed ASSERT leaves only this function; the calling test is marked as failed but runs on.
    // The macro also requires the function to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The order of the members matters. The dialog service is in place before the installation is
// built, and destruction runs backwards: the module goes first, then the folder, the installation
// and the dialogs.
class CadEntidade : public ::testing::Test {
protected:
    CadEntidade() : inst(QStringLiteral("2025"), false)
    {
        // The rows go in before CriaDM and iniciaForm, so the data modules find them when they
        // load. The 12000 inhabitants are the starting value the save tests return to.
        inst.Executa(inst.Ano(),
                     {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER, HABITANTES) "
                                     "VALUES (1, 'PREFEITURA MUNICIPAL', '2025', 12000)"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP) "
                                     "VALUES (1, 'PREFEITURA MUNICIPAL', '18.000.000/0001-00', '01338')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL')")});
        inst.CriaDM();
        dm = std::make_unique<TdmCadEntidade>();
        dm->iniciaForm();
    }

    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }
    // Reads through the connection the module itself uses, so it also sees changes not yet
    // committed there. The tests therefore end the transaction before checking what a confirmation
    // stored.
    static Variant valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }
    static qint64 linhas888() { return valor(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toInt64(); }
    static QByteArray armazenado()
    {
        const Variant v = valor(QStringLiteral("SELECT ARQDIGITAL FROM DOCUMENTOS_RTF WHERE TIPO = 888"));
        // Anything that is not a byte value, such as null, comes back as an empty array.
        return v.type() == Variant::Type::Bytes ? v.bytesValue() : QByteArray();
    }

    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TestInstalacao inst;
    QTemporaryDir pasta;
    std::unique_ptr<TdmCadEntidade> dm;
};

TEST_F(CadEntidade, TheCpfOfARoleIsEmptyOrValid)
{
    struct Caso {
        const char* valor;
        bool valido;
    };
    // The check digits of 529.982.247 are 2 and 5, so -25 passes with or without punctuation and
    // -24 fails. 111.111.111-11 satisfies the same arithmetic, yet must be refused for its
    // repeated digit. The last case lacks the check digits.
    const Caso casos[] = {{"", true},
                          {"   ", true},
                          {"529.982.247-25", true},
                          {"52998224725", true},
                          {"111.111.111-11", false},
                          {"529.982.247-24", false},
                          {"529.982.247", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // Accepted cases expect both texts to be empty, so nothing may remain from the case
        // before.
        dm->LimparMsgs();
        EXPECT_EQ(dm->cpfValido(QStringLiteral("CONTADOR"), QString::fromLatin1(c.valor), QStringLiteral("edCpfCont")),
                  c.valido);
        EXPECT_EQ(dm->MsgErro, c.valido ? QString() : QStringLiteral("CONTADOR: Campo CPF Inválido!"));
        EXPECT_EQ(dm->ComponenteFocus, c.valido ? QString() : QStringLiteral("edCpfCont"));
    }
}

TEST_F(CadEntidade, ConfirmingStoresTheEntityAndTheInhabitantsCancellingRestoresBoth)
{
    // The edits below go to the current row, so the cursor must be on entity 1 first.
    ASSERT_TRUE(DM->CdsEntidade.Locate(QStringLiteral("EMPRESA"), Variant(qint64(1))));
    dm->alterar();
    DM->CdsEntidade.FieldByName(QStringLiteral("NOME_CONT")).setAsString(QStringLiteral("HELENA MARQUES"));
    DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).setAsInteger(15000);
    // Leaving without confirming must undo both lists, the entity and the client, although the
    // edits were made in two data sets.
    dm->fechar();
    EXPECT_EQ(DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).AsInteger(), 12000);
    EXPECT_TRUE(DM->CdsEntidade.FieldByName(QStringLiteral("NOME_CONT")).IsNull());

    dm->alterar();
    DM->CdsEntidade.FieldByName(QStringLiteral("NOME_CONT")).setAsString(QStringLiteral("HELENA MARQUES"));
    DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).setAsInteger(15000);
    dm->confirmar();
    EXPECT_EQ(dm->Erros, 0);
    // The test ends the transaction itself: a commit after an accepted confirmation, a rollback
    // after a refused one.
    DM->Conexao.Commit();
    EXPECT_EQ(valor(QStringLiteral("SELECT HABITANTES FROM CADCLI")).toInt64(), 15000);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME_CONT FROM TABEMPRESA WHERE EMPRESA = 1")).toString(),
              QStringLiteral("HELENA MARQUES"));
}

TEST_F(CadEntidade, ARefusedEntityRollsBackAndALaterConfirmationWithoutChangesPasses)
{
    ASSERT_TRUE(DM->CdsEntidade.Locate(QStringLiteral("EMPRESA"), Variant(qint64(2))));
    dm->alterar();
    DM->CdsEntidade.FieldByName(QStringLiteral("EMAIL_EMPRESA")).setAsString(QStringLiteral("camara@x.mg.gov.br"));
    DM->CdsCliente.FieldByName(QStringLiteral("HABITANTES")).setAsInteger(13000);
    // Another workstation changed the same entity meanwhile.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET NOME = 'CÂMARA' WHERE EMPRESA = 2")});
    // The edit touches only EMAIL_EMPRESA, but NOME in the table no longer matches the value
    // loaded. One refusal is expected, so the update has to notice a change in a column the user
    // did not edit.
    dm->confirmar();
    EXPECT_EQ(dm->Erros, 1);
    DM->Conexao.Rollback();
    // The inhabitants were a valid change, yet 13000 must not survive the refusal of the entity.
    EXPECT_EQ(valor(QStringLiteral("SELECT HABITANTES FROM CADCLI")).toInt64(), 12000);
    EXPECT_GT(DM->CdsEntidade.ChangeCount(), 0) << "the edits stay for another try";

    // fechar discards the refused edits, so this confirmation has nothing to write. Erros must be
    // back at 0 and not carry the 1 from before.
    dm->fechar();
    dm->alterar();
    dm->confirmar();
    EXPECT_EQ(dm->Erros, 0);
    DM->Conexao.Commit();
}

TEST_F(CadEntidade, AMissingFileIsRefusedWithItsMessage)
{
    // The path was never created. Besides the message and the field to focus, no row may appear in
    // the table.
    EXPECT_FALSE(dm->IncluirDocumento(arquivo(QStringLiteral("nao_existe.pdf")), true));
    EXPECT_EQ(dm->MsgErro, QStringLiteral("Arquivo Não Encontrado no Caminho Especificado!"));
    EXPECT_EQ(dm->ComponenteFocus, QStringLiteral("edArqDigital"));
    EXPECT_EQ(linhas888(), 0);
}

TEST_F(CadEntidade, TheFirstAttachmentCreatesTheRowLaterOnesReplaceItsFile)
{
    const QString primeiro = arquivo(QStringLiteral("regulamento.pdf"));
    grava(primeiro, pdfMinimo());
    // The second argument asks for compression; with false the stored bytes must equal the file.
    ASSERT_TRUE(dm->IncluirDocumento(primeiro, false)) << dm->MsgErro.toStdString();
    EXPECT_EQ(dm->MsgSucesso, QStringLiteral("Operação Concluída com Sucesso!"));
    EXPECT_EQ(linhas888(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT CHAVE FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
              QStringLiteral("ART_20"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toInt64(), 8);
    EXPECT_GT(valor(QStringLiteral("SELECT ID_DOC FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toInt64(), 0);
    // Lower case in the name, upper case in the row.
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
              QStringLiteral("PDF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO_URI FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(), primeiro);
    EXPECT_EQ(armazenado(), pdfMinimo());

    const QString segundo = arquivo(QStringLiteral("lei.docx"));
    // The space after \x04 ends the escape. Without it the d of "documento" would be read as
    // another hexadecimal digit.
    grava(segundo, QByteArrayLiteral("PK\x03\x04 documento"));
    ASSERT_TRUE(dm->IncluirDocumento(segundo, true));
    // Still one row: the second file replaced the bytes and the type of the first.
    EXPECT_EQ(linhas888(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
              QStringLiteral("DOCX"));
    EXPECT_EQ(armazenado(), QByteArrayLiteral("PK\x03\x04 documento"));
}

TEST_F(CadEntidade, APdfIsStoredCompressedOnlyWhenSmallerANonPdfNeverCompressed)
{
    QStringList comprimidos;
    // The real compressor is kept and called from the replacement, so the test records the calls
    // while the true compression still runs. The lambda holds references to these locals and must
    // not be used after the test body ends.
    const TdmCadEntidade::TCompressor real = dm->Compressor;
    dm->Compressor = [&](const QString& entrada, const QString& saida, int resolucao) {
        comprimidos << QFileInfo(entrada).fileName();
        EXPECT_EQ(resolucao, 80);
        // Never beside the chosen file.
        EXPECT_NE(QFileInfo(saida).absolutePath(), QFileInfo(entrada).absolutePath());
        return real(entrada, saida, resolucao);
    };

    // The upper-case extension also shows that a PDF is recognised whatever the letter case of its
    // name.
    const QString grande = arquivo(QStringLiteral("Digitalizado.PDF"));
    pdfDigitalizado(grande);
    const QByteArray original = le(grande);
    ASSERT_TRUE(dm->IncluirDocumento(grande, true)) << dm->MsgErro.toStdString();
    const QByteArray menor = armazenado();
    EXPECT_TRUE(menor.startsWith("%PDF"));
    // Less than half the size proves that the compressed version was stored, not just a slightly
    // different one.
    EXPECT_LT(menor.size(), original.size() / 2);

    const QString pequeno = arquivo(QStringLiteral("minimo.pdf"));
    grava(pequeno, pdfMinimo());
    ASSERT_TRUE(dm->IncluirDocumento(pequeno, true));
    EXPECT_EQ(armazenado(), pdfMinimo()) << "a compression that grows the file is dropped";

    const QString texto = arquivo(QStringLiteral("norma.txt"));
    grava(texto, QByteArrayLiteral("Decreto 12/2025"));
    // Compression is asked for here too, but the extension rules it out, and the list checked at
    // the end must not contain this file.
    ASSERT_TRUE(dm->IncluirDocumento(texto, true));
    EXPECT_EQ(armazenado(), QByteArrayLiteral("Decreto 12/2025"));

    // Unticked, a PDF goes as it is.
    ASSERT_TRUE(dm->IncluirDocumento(grande, false));
    EXPECT_EQ(armazenado(), original);

    // Two calls for four attachments: neither the text file nor the PDF attached with false
    // reached the compressor.
    EXPECT_EQ(comprimidos, (QStringList{QStringLiteral("Digitalizado.PDF"), QStringLiteral("minimo.pdf")}));
    // Nothing was left in the chosen files' folder.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Digitalizado.PDF"), QStringLiteral("minimo.pdf"), QStringLiteral("norma.txt")}));
}

TEST_F(CadEntidade, AFailedCompressionStoresTheFileAsItIs)
{
    // The body only throws, so the return type must be written out; it would otherwise be deduced
    // as void and not fit the compressor's bool.
    dm->Compressor = [](const QString&, const QString&, int) -> bool {
        throw Exception(QStringLiteral("Erro converter. Código:-100"));
    };
    const QString pdf = arquivo(QStringLiteral("regulamento.pdf"));
    grava(pdf, pdfMinimo());
    // The exception must stay inside the module: the attachment succeeds with the file as chosen.
    ASSERT_TRUE(dm->IncluirDocumento(pdf, true));
    EXPECT_EQ(armazenado(), pdfMinimo());
}

TEST_F(CadEntidade, TheFileIsStoredOnlyWithItsTypeAndPath)
{
    const QString pdf = arquivo(QStringLiteral("regulamento.pdf"));
    grava(pdf, pdfMinimo());
    // Puts a PDF in place first, so the refused attempt has an earlier document to preserve.
    ASSERT_TRUE(dm->IncluirDocumento(pdf, false));
    // The database refuses the row's new type: the new file must not stay either.
    DM->Conexao.ExecSQL(QStringLiteral("CREATE EXCEPTION TESTE_TIPO 'tipo recusado'"));
    // The trigger refuses only an update that sets the type to ZIP, so the failure is tied to the
    // type and not to the file's bytes.
    DM->Conexao.ExecSQL(QStringLiteral("CREATE TRIGGER TESTE_DOC_BU FOR DOCUMENTOS_RTF ACTIVE BEFORE UPDATE POSITION 5 "
                                       "AS BEGIN IF (NEW.TPARQDIGITAL = 'ZIP') THEN EXCEPTION TESTE_TIPO; END"));
    const QString zip = arquivo(QStringLiteral("anexos.zip"));
    grava(zip, QByteArrayLiteral("PK\x05\x06 vazio"));
    EXPECT_FALSE(dm->IncluirDocumento(zip, false));
    EXPECT_EQ(dm->MsgErro, QStringLiteral("Operação Cancelada!"));
    // The refusal must leave no transaction open, and the checks after it expect both the bytes
    // and the type of the PDF.
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(armazenado(), pdfMinimo());
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM DOCUMENTOS_RTF WHERE TIPO = 888")).toString(),
              QStringLiteral("PDF"));
}

TEST_F(CadEntidade, ViewingWritesTheDocumentIntoTheModulesOwnFolder)
{
    // Starts with a text so that the check below proves the path is emptied when there is no
    // document.
    QString caminho = QStringLiteral("x");
    dm->VisualizarDocumento(dm->PastaPrivada(), caminho);
    EXPECT_TRUE(caminho.isEmpty());
    EXPECT_EQ(dm->MsgErro, QStringLiteral("Nenhum arquivo encontrado para ser visualizado!"));

    const QString pdf = arquivo(QStringLiteral("regulamento.pdf"));
    grava(pdf, pdfMinimo());
    ASSERT_TRUE(dm->IncluirDocumento(pdf, false));
    dm->VisualizarDocumento(dm->PastaPrivada(), caminho);
    // The extension comes from the type stored in the row, which is in upper case, not from the
    // name of the attached file.
    EXPECT_EQ(caminho, dm->PastaPrivada() + QStringLiteral("/GAVRO_SICOM_ARQDIGITAL_TEMP.PDF"));
    EXPECT_EQ(le(caminho), pdfMinimo());
    // Group and others have no read permission on the folder.
    EXPECT_EQ(QFile::permissions(dm->PastaPrivada()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // A type that names a path stays a plain extension inside the folder.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = '../../x' WHERE TIPO = 888")});
    dm->VisualizarDocumento(dm->PastaPrivada(), caminho);
    // Dots and slashes are dropped from "../../x", so the x remains as extension and the path
    // stays in the folder.
    EXPECT_EQ(caminho, dm->PastaPrivada() + QStringLiteral("/GAVRO_SICOM_ARQDIGITAL_TEMP.x"));
    const std::string modulo = dm->PastaPrivada().toStdString();
    // Copied before the reset because the module can no longer be asked for its folder afterwards.
    const QString pastaModulo = dm->PastaPrivada();
    dm.reset();
    EXPECT_FALSE(QFileInfo::exists(pastaModulo)) << modulo << " goes with the module";
}

TEST(CadEntidadeNome, TheViewingNameKeepsOnlyLettersAndDigitsOfTheType)
{
    // Spaces, dots, slashes and semicolons disappear while letter case is kept. When nothing
    // remains, as with "./", the name ends without a dot.
    const std::pair<const char*, const char*> casos[] = {
        {"PDF", "GAVRO_SICOM_ARQDIGITAL_TEMP.PDF"},
        {" docx ", "GAVRO_SICOM_ARQDIGITAL_TEMP.docx"},
        {"../../etc/passwd", "GAVRO_SICOM_ARQDIGITAL_TEMP.etcpasswd"},
        {"PDF;rm", "GAVRO_SICOM_ARQDIGITAL_TEMP.PDFrm"},
        {"", "GAVRO_SICOM_ARQDIGITAL_TEMP"},
        {"./", "GAVRO_SICOM_ARQDIGITAL_TEMP"},
    };
    for (const auto& [tipo, nome] : casos)
        EXPECT_EQ(TdmCadEntidade::NomeArquivoVisualizacao(QString::fromLatin1(tipo)), QString::fromLatin1(nome)) << tipo;
}

} // namespace CadEntidadeTest_
