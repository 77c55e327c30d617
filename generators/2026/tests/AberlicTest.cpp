// The opening file beyond its lines: the documents it saves beside the
// package (names, contents, count, what is logged when one is missing), the
// list of annulled processes it leaves for the files after it, and a
// selection the database cannot run.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace AberlicTest_ {

const char* const kResolver = "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> "
                              "IMPRIMIR DOCUMENTOS PARA LICITAÇÃO";

struct Aberlic : ::testing::Test, FixturaPacote::Execucao {
    // The case's rows (fixtures/EDITAL/ABERLIC) and `depois` on them; then
    // the module as a run of submission 30 of production in May sets it.
    void Prepara(const char* caso, const QStringList& depois = {})
    {
        Execucao::Prepara({TdmGERA2026::tEDITAL, "ABERLIC", caso, "05", 1, nullptr, "02", "", -1,
                           +[](TdmGERA2026& d) { d.nroSeqRemessaMes = QStringLiteral("30"); }},
                          depois);
    }

    QStringList Documentos() const
    {
        QStringList r = QDir(dm->PathDOCS).entryList(QDir::Files);
        r.sort();
        return r;
    }
    QByteArray Conteudo(const QString& nome) const
    {
        QFile f(dm->PathDOCS + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
    // The log rows about documents: caption | description | where to fix.
    QStringList LogDocumentos()
    {
        QStringList r;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            const QString caption = dm->CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString();
            if (caption.startsWith(QLatin1String("(DOCUMENTO)")))
                r << caption + QStringLiteral(" | ") + dm->CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString()
                         + QStringLiteral(" | ") + dm->CdsLog.FieldByName(QStringLiteral("RESOLVER")).AsString();
        }
        return r;
    }
    QByteArray Arquivo() const
    {
        QFile f(dm->PathCSV + QStringLiteral("ABERLIC.CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

// The works documents of a process after its notice, by their name's prefix.
QStringList Obra(const QString& sufixo, bool cronograma = true, bool foto = true,
                 const QString& extFoto = QStringLiteral("PDF"))
{
    QStringList r{QStringLiteral("EDITAL_") + sufixo + QStringLiteral(".PDF"),
                  QStringLiteral("EDITAL_MINUTA_CONTRATO_") + sufixo + QStringLiteral(".PDF"),
                  QStringLiteral("EDITAL_PLANILHA_ORCAMENTARIA_") + sufixo + QStringLiteral(".PDF"),
                  QStringLiteral("EDITAL_COMPOSICAO_BDI_") + sufixo + QStringLiteral(".PDF")};
    if (cronograma)
        r << QStringLiteral("EDITAL_CRONOGRAMA_") + sufixo + QStringLiteral(".PDF");
    if (foto)
        r << QStringLiteral("EDITAL_FOTO_LOCAL_") + sufixo + QLatin1Char('.') + extFoto;
    return r;
}

TEST_F(Aberlic, SavesEachProcessesDocumentsOnceUnderTheCourtsNames)
{
    Prepara("documentos");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));

    const QString p = QStringLiteral("01338_02_02001_2026_");
    QStringList esperados{QStringLiteral("EDITAL_") + p + QStringLiteral("101.PDF"),
                          // The court number and the extension name no folder here.
                          QStringLiteral("EDITAL_") + p + QStringLiteral(".._.._106._.._PDF")};
    esperados << Obra(p + QStringLiteral("102"), false, true, QStringLiteral("JPG"))
              << Obra(p + QStringLiteral("103"), true, false) << Obra(p + QStringLiteral("107"), true, false);
    esperados.sort();
    EXPECT_EQ(Documentos(), esperados);
    // Each saved file counted once, the process of two records 10 too.
    EXPECT_EQ(dm->contadorDOCS, 17);
    // The first notice with content of the procurement models.
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_") + p + QStringLiteral("101.PDF")), QByteArray("PRIMEIRO"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_FOTO_LOCAL_") + p + QStringLiteral("102.JPG")), QByteArray("FOTO 102"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_CRONOGRAMA_") + p + QStringLiteral("107.PDF")), QByteArray("DOC4 107"));
    // Nothing lands outside the documents folder.
    QStringList fora;
    for (QDirIterator it(saida.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (!f.startsWith(dm->PathDOCS) && !f.endsWith(QLatin1String("/ABERLIC.CSV")))
            fora << f;
    }
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char(' ')).toStdString();

    // The resent process (2) neither exports nor logs; the works process
    // without site photo logs nothing; the change of the notice (5) finds no
    // notice of its rectification's date.
    EXPECT_EQ(LogDocumentos(),
              (QStringList{QStringLiteral("(DOCUMENTO) CRONOGRAMA | NÃO INFORMADO. PROCESSO: 000102/26 | ")
                               + QString::fromUtf8(kResolver),
                           QStringLiteral("(DOCUMENTO) MODIFICAÇÃO DO EDITAL DE LICITAÇÃO | NÃO INFORMADO. PROCESSO: "
                                          "000105/26 | ")
                               + QString::fromUtf8(kResolver)
                               + QStringLiteral(".\rOBS: Data do documento deve ser a mesma informada na "
                                                "retificação da licitação - 12/05/2026")}));
    EXPECT_FALSE(Documentos().join(QLatin1Char(' ')).contains(QLatin1String("104")));
    EXPECT_FALSE(Documentos().join(QLatin1Char(' ')).contains(QLatin1String("105")));
}

TEST_F(Aberlic, ConsortiumNamesCarryItsCodeWithThreeDigitsAndTheMovedUnit)
{
    Prepara("documentos");
    dm->codMunicipio = QStringLiteral("99999");
    dm->CodigoSicom = QStringLiteral("7");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));

    const QStringList docs = Documentos();
    EXPECT_TRUE(docs.contains(QStringLiteral("EDITAL_99999_007_02001_2026_101.PDF")))
        << docs.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(docs.contains(QStringLiteral("EDITAL_MINUTA_CONTRATO_99999_007_02001_2026_103.PDF")));
    EXPECT_EQ(dm->contadorDOCS, 17);
}

// Of each works kind the first document with content of the procurement
// models is saved, whatever the other kinds hold; a works process changing
// its notice takes the notice of the rectification's date and still sends
// its works documents.
TEST_F(Aberlic, WorksDocumentsAreEachKindsFirstWithContent)
{
    Prepara("documentos",
            {QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE, CONTROLE, DESCRICAO) "
                            "VALUES (3198, 2, 'CONTRATOS', 'MINUTA DE CONTRATO')"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL) "
                            "VALUES (31027, 1, 3103, 3198, 'DO CONTRATO', 'PDF')"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL) "
                            "VALUES (31028, 1, 3103, 3002, NULL, 'PDF')"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL) "
                            "VALUES (31039, 1, 3103, 3002, 'DOC2 103 SEGUNDA', 'PDF')"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL) "
                            "VALUES (31038, 1, 3103, 3005, 'DOC5 103 SEGUNDA', 'PDF')"),
             QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '1' WHERE PK_CADLIC = 3105"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                            "DATADOC) VALUES (31052, 1, 3105, 3001, 'EDITAL 105 RETIFICADO', 'PDF', '2026-05-12')"),
             QStringLiteral("INSERT INTO DOCUMENTOS_RTF (PK_DOCUMENTOS_RTF, DB, NUMLIC, TIPO, ARQDIGITAL, TPARQDIGITAL, "
                            "DATADOC) VALUES (31054, 1, 3105, 3004, 'DOC4 105', 'PDF', '2026-05-04')")});
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));

    const QString p = QStringLiteral("01338_02_02001_2026_");
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_MINUTA_CONTRATO_") + p + QStringLiteral("103.PDF")),
              QByteArray("DOC2 103"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_COMPOSICAO_BDI_") + p + QStringLiteral("103.PDF")),
              QByteArray("DOC5 103"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_CRONOGRAMA_") + p + QStringLiteral("103.PDF")), QByteArray("DOC4 103"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_") + p + QStringLiteral("105.PDF")), QByteArray("EDITAL 105 RETIFICADO"));
    EXPECT_EQ(Conteudo(QStringLiteral("EDITAL_CRONOGRAMA_") + p + QStringLiteral("105.PDF")), QByteArray("DOC4 105"));
    // The works kinds 105 lacks are logged in their order, after 102's.
    QStringList legendas;
    for (const QString& l : LogDocumentos())
        legendas << l.section(QStringLiteral(" | "), 0, 1);
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("(DOCUMENTO) CRONOGRAMA | NÃO INFORMADO. PROCESSO: 000102/26"),
                                     QStringLiteral("(DOCUMENTO) MINUTA DO CONTRATO | NÃO INFORMADO. PROCESSO: 000105/26"),
                                     QStringLiteral("(DOCUMENTO) PLANILHA ORÇAMENTÁRIA | NÃO INFORMADO. PROCESSO: "
                                                    "000105/26"),
                                     QStringLiteral("(DOCUMENTO) COMPOSIÇÃO DO BDI | NÃO INFORMADO. PROCESSO: "
                                                    "000105/26")}));
}

TEST_F(Aberlic, LogOnlyRunSavesNoDocumentButStillReportsTheMissingOnes)
{
    Prepara("documentos");
    dm->Apenas_Log = true;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));

    EXPECT_TRUE(Documentos().isEmpty());
    EXPECT_EQ(dm->contadorDOCS, 0);
    EXPECT_FALSE(QFile::exists(dm->PathCSV + QStringLiteral("ABERLIC.CSV")));
    EXPECT_EQ(LogDocumentos().size(), 2);
}

TEST_F(Aberlic, AnnulledProcessIsListedForTheFilesAfterIt)
{
    Prepara("tipos_cadastro");
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));
    EXPECT_EQ(*dm->FProcLicAnuladoLista, QStringList{QStringLiteral("3043")});
}

TEST_F(Aberlic, ForcedTypeKeepsTheAnnulledProcessListed)
{
    Prepara("tipos_cadastro");
    dm->FForcarTipoCadastroEdital = 1;
    dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC"));
    EXPECT_EQ(*dm->FProcLicAnuladoLista, QStringList{QStringLiteral("3043")});
}

// A database whose table definitions lag behind: the user is told, and the
// file is closed as an empty one instead of being read from a closed selection.
TEST_F(Aberlic, SelectionTheDatabaseCannotRunClosesTheFileEmpty)
{
    Prepara("tipos_cadastro", {QStringLiteral("ALTER TABLE CADLIC_PNCP DROP LOCATION")});
    EXPECT_NO_THROW(dm->Escrever_Arquivo(TdmGERA2026::tEDITAL, QStringLiteral("ABERLIC")));

    EXPECT_EQ(Arquivo(), QByteArray("99;\r\n"));
    const auto chamadas = dialogos.Calls();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].text, QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"));
    EXPECT_EQ(chamadas[0].type, mtInformation);
    EXPECT_TRUE(dm->FProcLicAnuladoLista->isEmpty());
}

} // namespace AberlicTest_
