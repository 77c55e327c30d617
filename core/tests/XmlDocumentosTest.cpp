#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <gtest/gtest.h>

namespace XmlDocumentosTest_ {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A list of the kind the registrations keep: several field types, two rows.
void criaLista(TClientDataSet& cds)
{
    cds.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftInteger);
    cds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 60);
    cds.FieldDefs().Add(QStringLiteral("VALOR"), TFieldType::ftCurrency);
    cds.FieldDefs().Add(QStringLiteral("DATA"), TFieldType::ftDate);
    cds.FieldDefs().Add(QStringLiteral("MOMENTO"), TFieldType::ftDateTime);
    cds.FieldDefs().Add(QStringLiteral("ATIVO"), TFieldType::ftBoolean);
    cds.FieldDefs().Add(QStringLiteral("TAXA"), TFieldType::ftFloat);
    cds.FieldDefs().Add(QStringLiteral("OBS"), TFieldType::ftMemo);
    cds.CreateDataSet();
    cds.AppendRecord({1, u("Publicação & \"LRF\" <1º>"), *Decimal::parse(u"1234.5678"),
                      QDate(2026, 2, 28), QDateTime(QDate(2026, 3, 1), QTime(10, 15, 30), Qt::UTC), true,
                      0.125, u("linha 1\r\nlinha 2")});
    cds.AppendRecord({2, u("Operação de crédito"), Variant(), Variant(), Variant(), false, Variant(), Variant()});
}

QStringList nomes(TClientDataSet& cds)
{
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r << cds.FieldByName(QStringLiteral("NOME")).AsString();
    return r;
}

class XmlDocumentos : public ::testing::Test {
protected:
    XmlDocumentos() : inst(QStringLiteral("2026"), false)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(QStringLiteral("2026")));
        c.ExecSQL(QStringLiteral("insert into CADCLI (PK_CADCLI, DB, MEXER) values (-1, -1, '2026')"));
        c.Close();
        inst.CriaDM();
    }

    QString pastaDados() const { return inst.PastaDados() + QStringLiteral("ARQ2026/"); }

    int linhas(const QString& nome)
    {
        return int(DM->Conexao
                       .ExecSQLScalar(QStringLiteral("select count(*) from XMLFORFILES where NOMEARQUIVO = :N"), {nome})
                       .toInt64());
    }

    // A document written straight into a year's database.
    void gravaDireto(const QString& ano, const QString& nome, const QByteArray& documento)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(ano));
        c.ExecSQL(QStringLiteral("insert into XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) "
                                 "values (-1, :N, :A, -1)"),
                  {nome, documento});
    }

    void escreve(const QString& caminho, const QByteArray& conteudo)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    TestInstalacao inst;
    ScriptedDialogService dialogs;
    DialogServiceScope scope{dialogs};
};


TEST_F(XmlDocumentos, TheDocumentIsNamedByTheUpperCasedFileNameWithoutFolder)
{
    TClientDataSet lista;
    criaLista(lista);
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("C:\\DADOS\\ARQ2024\\consid.xml"), false));
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 1);

    struct Caso {
        const char* caminho;
        bool existe;
    } casos[] = {
        {"D:\\OUTRO\\CONSID.XML", true},
        {"/dados/ARQ2026/Consid.Xml", true},
        {"consid.xml", true},
        {"C:\\DADOS\\ARQ2024\\consid.xml.bak", false},
        {"C:\\DADOS\\CONSID\\", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        EXPECT_EQ(DM->XML_DB_EXISTE(QString::fromUtf8(c.caminho), false), c.existe);
    }

    // Saving under another folder and case replaces the same document.
    lista.Delete();
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("D:\\OUTRO\\CONSID.XML"), false));
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 1);
    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, QStringLiteral("consid.xml"), false);
    EXPECT_EQ(lida.RecordCount(), 1);
}

TEST_F(XmlDocumentos, SaveAndLoadKeepEveryFieldAndLeaveNoChangeLog)
{
    TClientDataSet lista;
    criaLista(lista);
    ASSERT_GT(lista.ChangeCount(), 0);
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, pastaDados() + QStringLiteral("OPCRED.XML"), false));
    EXPECT_EQ(lista.ChangeCount(), 0);
    EXPECT_EQ(lista.RecordCount(), 2);

    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, pastaDados() + QStringLiteral("OPCRED.XML"), false);
    ASSERT_TRUE(lida.Active());
    EXPECT_EQ(lida.ChangeCount(), 0);
    EXPECT_EQ(lida.XMLData(false), lista.XMLData(false));
    ASSERT_EQ(lida.RecordCount(), 2);
    lida.First();
    EXPECT_EQ(lida.FieldByName(QStringLiteral("NOME")).AsString(), u("Publicação & \"LRF\" <1º>"));
    EXPECT_EQ(lida.FieldByName(QStringLiteral("VALOR")).AsCurrency(), *Decimal::parse(u"1234.5678"));
    EXPECT_EQ(lida.FieldByName(QStringLiteral("DATA")).AsDate(), QDate(2026, 2, 28));
    EXPECT_EQ(lida.FieldByName(QStringLiteral("MOMENTO")).AsDateTime().time(), QTime(10, 15, 30));
    EXPECT_TRUE(lida.FieldByName(QStringLiteral("ATIVO")).AsBoolean());
    EXPECT_EQ(lida.FieldByName(QStringLiteral("OBS")).AsString(), u("linha 1\r\nlinha 2"));
    lida.Next();
    EXPECT_TRUE(lida.FieldByName(QStringLiteral("VALOR")).IsNull());
    EXPECT_TRUE(lida.FieldByName(QStringLiteral("DATA")).IsNull());
}

TEST_F(XmlDocumentos, AListWhoseLastRowWasDeletedStaysEmpty)
{
    TClientDataSet lista;
    criaLista(lista);
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("DIPR.XML"), false));
    lista.First();
    while (!lista.IsEmpty())
        lista.Delete();
    EXPECT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("DIPR.XML"), true));
    EXPECT_EQ(lista.ChangeCount(), 0);

    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, QStringLiteral("DIPR.XML"), false);
    ASSERT_TRUE(lida.Active());
    EXPECT_EQ(lida.RecordCount(), 0);
    EXPECT_NE(lida.FindField(QStringLiteral("VALOR")), nullptr);
    EXPECT_EQ(linhas(QStringLiteral("DIPR.XML")), 1);

    // A closed dataset holds no list: nothing is stored.
    TClientDataSet fechado;
    EXPECT_FALSE(DM->SAVE_XML_DB(fechado, QStringLiteral("OUTRO.XML"), false));
    EXPECT_EQ(linhas(QStringLiteral("OUTRO.XML")), 0);

    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Dados Salvos com Sucesso!");
    EXPECT_EQ(dialogs.Calls()[0].type, mtInformation);
}

TEST_F(XmlDocumentos, AFailedSaveSaysSoAndReturnsFalse)
{
    DM->Conexao.ExecSQL(QStringLiteral("create exception E_RECUSA 'recusado'"));
    DM->Conexao.ExecSQL(QStringLiteral("create trigger XML_RECUSA for XMLFORFILES before insert as "
                                       "begin exception E_RECUSA; end"));
    TClientDataSet lista;
    criaLista(lista);
    EXPECT_FALSE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), false));
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_FALSE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), true));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 0);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Erro ao salvar os dados!");
    EXPECT_EQ(dialogs.Calls()[0].type, mtError);
    EXPECT_EQ(dialogs.Calls()[0].buttons, TMsgDlgButtons{mbOK});
}

TEST_F(XmlDocumentos, ACallersTransactionStaysTheCallers)
{
    TClientDataSet lista;
    criaLista(lista);

    DM->Conexao.StartTransaction();
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), false));
    EXPECT_TRUE(DM->Conexao.InTransaction());
    DM->Conexao.Rollback();
    EXPECT_FALSE(DM->XML_DB_EXISTE(QStringLiteral("CONSID.XML"), false));

    // Without one, the store commits its own: another connection sees the document.
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), false));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    TFDConnection outra;
    Configura_Conexao_Suite(outra, inst.CaminhoBase(QStringLiteral("2026")));
    EXPECT_EQ(outra.ExecSQLScalar(QStringLiteral("select count(*) from XMLFORFILES where NOMEARQUIVO = 'CONSID.XML'"))
                  .toInt64(),
              1);
}

TEST_F(XmlDocumentos, ALegacyFileIsTakenOverOnceAndRenamed)
{
    TClientDataSet legado;
    criaLista(legado);
    const QByteArray conteudo = legado.XMLData(false);
    escreve(pastaDados() + QStringLiteral("Consid.xml"), conteudo);

    // The path as the data folder is written on the workstation.
    QString caminho = pastaDados() + QStringLiteral("Consid.xml");
    caminho.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_TRUE(DM->XML_DB_EXISTE(caminho, false));
    EXPECT_FALSE(QFile::exists(pastaDados() + QStringLiteral("Consid.xml")));
    QFile renomeado(pastaDados() + QStringLiteral("_IMPORTADO_Consid.xml"));
    ASSERT_TRUE(renomeado.open(QIODevice::ReadOnly));
    EXPECT_EQ(renomeado.readAll(), conteudo);
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 1);

    // The renamed file is not read again: what is saved afterwards stays.
    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, caminho, false);
    EXPECT_EQ(nomes(lida).size(), 2);
    lida.Last();
    lida.Delete();
    ASSERT_TRUE(DM->SAVE_XML_DB(lida, caminho, false));
    TClientDataSet outra;
    DM->LOAD_XML_DB(outra, caminho, false);
    EXPECT_EQ(outra.RecordCount(), 1);
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 1);
}

TEST_F(XmlDocumentos, ALegacyFileWhoseRenameIsBlockedIsTakenOverAgain)
{
    escreve(pastaDados() + QStringLiteral("_IMPORTADO_DIPR.XML"), "antigo");
    TClientDataSet legado;
    criaLista(legado);
    escreve(pastaDados() + QStringLiteral("DIPR.XML"), legado.XMLData(false));

    EXPECT_TRUE(DM->XML_DB_EXISTE(pastaDados() + QStringLiteral("DIPR.XML"), false));
    EXPECT_TRUE(QFile::exists(pastaDados() + QStringLiteral("DIPR.XML")));

    // The next lookup reads the file again and replaces what was saved since.
    legado.Delete();
    ASSERT_TRUE(DM->SAVE_XML_DB(legado, QStringLiteral("DIPR.XML"), false));
    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, pastaDados() + QStringLiteral("DIPR.XML"), false);
    EXPECT_EQ(lida.RecordCount(), 2);
    EXPECT_EQ(linhas(QStringLiteral("DIPR.XML")), 1);
}

TEST_F(XmlDocumentos, ALegacyFileTheTableRefusesIsStillRenamedAndKept)
{
    DM->Conexao.ExecSQL(QStringLiteral("create exception E_RECUSA 'recusado'"));
    DM->Conexao.ExecSQL(QStringLiteral("create trigger XML_RECUSA for XMLFORFILES before insert as "
                                       "begin exception E_RECUSA; end"));
    escreve(pastaDados() + QStringLiteral("consid.xml"), "<conteudo/>");

    EXPECT_FALSE(DM->XML_DB_EXISTE(pastaDados() + QStringLiteral("consid.xml"), false));
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_FALSE(QFile::exists(pastaDados() + QStringLiteral("consid.xml")));
    QFile renomeado(pastaDados() + QStringLiteral("_IMPORTADO_consid.xml"));
    ASSERT_TRUE(renomeado.open(QIODevice::ReadOnly));
    EXPECT_EQ(renomeado.readAll(), "<conteudo/>");
}

TEST_F(XmlDocumentos, ThePreviousYearsDocumentIsReadFromItsDatabase)
{
    inst.CriaBase(QStringLiteral("2025"));
    TClientDataSet anterior;
    criaLista(anterior);
    anterior.MergeChangeLog();
    gravaDireto(QStringLiteral("2025"), QStringLiteral("CONSID.XML"), anterior.XMLData(false));

    EXPECT_TRUE(DM->XML_DB_EXISTE(QStringLiteral("consid.xml"), true));
    EXPECT_FALSE(DM->XML_DB_EXISTE(QStringLiteral("consid.xml"), false));
    TClientDataSet lida;
    DM->LOAD_XML_DB(lida, pastaDados() + QStringLiteral("consid.xml"), true);
    EXPECT_EQ(nomes(lida), nomes(anterior));
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(XmlDocumentos, WithoutThePreviousYearsDatabaseThereIsNoDocumentAndNoMessage)
{
    TClientDataSet lista;
    criaLista(lista);
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), false));
    const QByteArray antes = lista.XMLData();

    EXPECT_FALSE(DM->XML_DB_EXISTE(QStringLiteral("CONSID.XML"), true));
    DM->LOAD_XML_DB(lista, QStringLiteral("CONSID.XML"), true);
    EXPECT_EQ(lista.XMLData(), antes);
    // Nor is a document that does not exist this year loaded.
    DM->LOAD_XML_DB(lista, QStringLiteral("NENHUM.XML"), false);
    EXPECT_EQ(lista.XMLData(), antes);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(XmlDocumentos, DeleteRemovesTheDocumentAndAMissingOneIsNoError)
{
    TClientDataSet lista;
    criaLista(lista);
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("CRED'OP.XML"), false));
    ASSERT_TRUE(DM->SAVE_XML_DB(lista, QStringLiteral("CONSID.XML"), false));

    EXPECT_TRUE(DM->XML_DB_DELETE(QStringLiteral("C:\\DADOS\\cred'op.xml")));
    EXPECT_EQ(linhas(QStringLiteral("CRED'OP.XML")), 0);
    EXPECT_EQ(linhas(QStringLiteral("CONSID.XML")), 1);
    EXPECT_TRUE(DM->XML_DB_DELETE(QStringLiteral("NENHUM.XML")));
}

} // namespace XmlDocumentosTest_
