#include "AppTestUtil.h"

#include "app/TFRM_PRINCIPAL.h"
#include "app/TImportaRestos.h"
#include "core/TCadCli.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace ImportaRestosTest_ {

// The document as older versions kept it: one row per commitment; the last
// row's creditor document type is `tipodoc`, the others' "1".
QByteArray documento(const QString& tipodoc = QStringLiteral("2"), int linhas = 2)
{
    TClientDataSet cds;
    auto& d = cds.FieldDefs();
    for (const char* texto : {"TIPO_REGISTRO", "DATA_EMP", "COD_UNIDADE", "COD_UNIDADE_ORIG", "NRO_EMP_SICOM",
                              "DOT_ORIG", "TIPODOC_CREDOR", "NRODOC_CREDOR"})
        d.Add(QString::fromLatin1(texto), TFieldType::ftString, 30);
    for (const char* inteiro : {"ENTIDADE", "NRO_EMP_KWIM", "EXERCICIO_EMP"})
        d.Add(QString::fromLatin1(inteiro), TFieldType::ftInteger);
    for (const char* valor : {"VL_ORIG_EMP", "SALDO_ANT_PROC", "SALDO_ANT_NPROC"})
        d.Add(QString::fromLatin1(valor), TFieldType::ftFloat);
    cds.CreateDataSet();
    for (int i = 1; i <= linhas; ++i) {
        cds.Append();
        cds.FieldByName("TIPO_REGISTRO").setAsString("10");
        cds.FieldByName("DATA_EMP").setAsString(QStringLiteral("%1/03/2024").arg(10 + i));
        cds.FieldByName("COD_UNIDADE").setAsString("02001");
        cds.FieldByName("COD_UNIDADE_ORIG").setAsString("02002");
        cds.FieldByName("NRO_EMP_SICOM").setAsString(QStringLiteral("2024/%1").arg(i));
        cds.FieldByName("DOT_ORIG").setAsString("0201.04.122");
        cds.FieldByName("TIPODOC_CREDOR").setAsString(i == linhas ? tipodoc : QStringLiteral("1"));
        cds.FieldByName("NRODOC_CREDOR").setAsString("11.222.333/0001-81");
        cds.FieldByName("ENTIDADE").setAsInteger(1);
        cds.FieldByName("NRO_EMP_KWIM").setAsInteger(100 + i);
        cds.FieldByName("EXERCICIO_EMP").setAsInteger(2024);
        cds.FieldByName("VL_ORIG_EMP").setAsFloat(1234.56 * i);
        cds.FieldByName("SALDO_ANT_PROC").setAsFloat(100.1);
        cds.FieldByName("SALDO_ANT_NPROC").setAsFloat(0.05);
        cds.Post();
    }
    return cds.XMLData(false);
}

void guardaDocumento(TFDConnection& c, const QByteArray& xml)
{
    c.ExecSQL("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_RESTOS.XML', :A, -1)", {Variant(xml)});
}

qint64 linhas(TFDConnection& c) { return c.ExecSQLScalar("SELECT COUNT(*) FROM TCE_RESTOS").toInt64(); }

// The previous year's database, on a connection of its own.
struct BaseAnterior {
    explicit BaseAnterior(AppInstalacao& app)
    {
        app.inst().CriaBase("2025");
        Configura_Conexao_Suite(c, app.inst().CaminhoBase("2025"));
        c.Open();
    }
    TFDConnection c;
};


TEST(ImportaRestos, AnEmptyTableTakesTheDocumentRows)
{
    AppInstalacao app;
    guardaDocumento(app.dm().Conexao, documento());
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TImportaRestos::Importa(app.dm(), false);
    for (const auto& c : dialogos.Calls())
        ADD_FAILURE() << c.text.toStdString();

    TFDQuery q(&app.dm().Conexao);
    q.setSQL("SELECT * FROM TCE_RESTOS ORDER BY NRO_EMP_KWIM");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_GT(q.FieldByName("ID").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("DB").AsInteger(), -1);
    EXPECT_EQ(q.FieldByName("TIPO_REGISTRO").AsString(), "10");
    EXPECT_EQ(q.FieldByName("ENTIDADE").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("NRO_EMP_KWIM").AsInteger(), 101);
    EXPECT_EQ(q.FieldByName("EXERCICIO_EMP").AsInteger(), 2024);
    EXPECT_EQ(q.FieldByName("DATA_EMP").AsDate(), QDate(2024, 3, 11));
    EXPECT_EQ(q.FieldByName("UNIDADE_TCE").AsString(), "02001");
    EXPECT_EQ(q.FieldByName("UNIDADE_ORIGEM_TCE").AsString(), "02002");
    EXPECT_EQ(q.FieldByName("NRO_EMP_TCE").AsString(), "2024/1");
    EXPECT_EQ(q.FieldByName("DOTACAO_ORIGEM").AsString(), "0201.04.122");
    EXPECT_EQ(q.FieldByName("VALOR_ORIGEM_EMP").AsBCD().toString(), "1234.56");
    EXPECT_EQ(q.FieldByName("SALDO_ANT_PROC").AsBCD().toString(), "100.10");
    EXPECT_EQ(q.FieldByName("SALDO_ANT_NPROC").AsBCD().toString(), "0.05");
    EXPECT_EQ(q.FieldByName("TIPODOC_CREDOR").AsString(), "1");
    EXPECT_EQ(q.FieldByName("NRODOC_CREDOR").AsString(), "11.222.333/0001-81");
    q.Next();
    EXPECT_EQ(q.FieldByName("VALOR_ORIGEM_EMP").AsBCD().toString(), "2469.12");

    // Once the table has rows the document is never read again.
    TImportaRestos::Importa(app.dm(), false);
    EXPECT_EQ(linhas(app.dm().Conexao), 2);
}

// On a database of several client bases the rows are written under the
// base of the session, so that the monthly package of that base finds them.
TEST(ImportaRestos, TheRowsCarryTheSessionsClientBase)
{
    AppInstalacao app;
    app.dm().Conexao.ExecSQL("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)");
    app.dm().Conexao.ExecSQL("UPDATE CADCLI SET DB = 1");
    app.dm().Conexao.ExecSQL("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER) VALUES (2, 2, 'CAMARA', '2026')");
    app.dm().CadCli->refreshConnection(2);
    ASSERT_EQ(app.dm().CadCli->DB(), 2);
    guardaDocumento(app.dm().Conexao, documento());
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TImportaRestos::Importa(app.dm(), false);
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(linhas(app.dm().Conexao), 2);
    EXPECT_EQ(app.dm().Conexao.ExecSQLScalar("SELECT COUNT(*) FROM TCE_RESTOS WHERE DB = 2").toInt64(), 2);
}

TEST(ImportaRestos, OnlyAnEmptyTableAndOnlyWithTheDocument)
{
    struct Caso {
        const char* nome;
        bool linhaExistente;
        bool comDocumento;
        qint64 linhas;
    };
    const std::vector<Caso> casos = {
        {"tabela com uma linha", true, true, 1},
        {"tabela vazia sem documento", false, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppInstalacao app;
        if (c.linhaExistente)
            app.dm().Conexao.ExecSQL("INSERT INTO TCE_RESTOS (ID, NRO_EMP_KWIM) VALUES (0, 7)");
        if (c.comDocumento)
            guardaDocumento(app.dm().Conexao, documento());
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        TImportaRestos::Importa(app.dm(), false);
        EXPECT_EQ(linhas(app.dm().Conexao), c.linhas);
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

// The window is shown without them; once it is painted both imports follow.
TEST(ImportaRestos, ShowingTheMainWindowImportsThisYearAndThePreviousYear)
{
    AppInstalacao app;
    BaseAnterior anterior(app);
    guardaDocumento(app.dm().Conexao, documento(QStringLiteral("1"), 1));
    guardaDocumento(anterior.c, documento(QStringLiteral("2"), 3));
    app.usuario("12", "MARIA", "MARIA DA SILVA", "S");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
    janela.show();
    EXPECT_EQ(linhas(app.dm().Conexao), 0);
    EXPECT_EQ(linhas(anterior.c), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return linhas(anterior.c) == 3; }, 5000));
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(linhas(app.dm().Conexao), 1);
    EXPECT_EQ(linhas(anterior.c), 3);
    EXPECT_EQ(anterior.c.ExecSQLScalar("SELECT COUNT(*) FROM TCE_RESTOS WHERE TIPODOC_CREDOR = '2'").toInt64(), 1);
}

TEST(ImportaRestos, APreviousYearWithRowsIsLeftAlone)
{
    AppInstalacao app;
    BaseAnterior anterior(app);
    anterior.c.ExecSQL("INSERT INTO TCE_RESTOS (ID, NRO_EMP_KWIM) VALUES (0, 7)");
    guardaDocumento(anterior.c, documento());
    ASSERT_TRUE(app.dm().AbreConexaoAnoAnterior("2025", "1", false));
    TImportaRestos::Importa(app.dm(), true);
    EXPECT_EQ(linhas(anterior.c), 1);
    EXPECT_EQ(linhas(app.dm().Conexao), 0);
}

TEST(ImportaRestos, FailuresAreShownAndNothingIsKept)
{
    struct Caso {
        const char* nome;
        bool anterior;
        bool semTabela;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"gravação recusada", false, false, "Erro ao gravar os dados na tabela de configurações de Restos a Pagar!\r"},
        {"tabela ausente", false, true, "Erro ao importar XML de Restos a Pagar! Verifique se o TABDEF está atualizado!"},
        {"tabela ausente na base anterior", true, true,
         "Erro ao importar XML de Restos a Pagar da Base Anterior! Verifique se o TABDEF da base anterior está "
         "atualizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppInstalacao app;
        std::unique_ptr<BaseAnterior> anterior;
        TFDConnection* alvo = &app.dm().Conexao;
        if (c.anterior) {
            anterior = std::make_unique<BaseAnterior>(app);
            alvo = &anterior->c;
        }
        guardaDocumento(*alvo, documento());
        if (c.semTabela) {
            alvo->ExecSQL("DROP TABLE TCE_RESTOS");
        } else {
            // The database refuses the second row: the first must not stay either.
            alvo->ExecSQL("CREATE EXCEPTION E_TESTE_RESTOS 'recusado'");
            alvo->ExecSQL("CREATE TRIGGER T_TESTE_RESTOS FOR TCE_RESTOS BEFORE INSERT AS BEGIN "
                          "IF (NEW.NRO_EMP_KWIM = 102) THEN EXCEPTION E_TESTE_RESTOS; END");
        }
        if (c.anterior) {
            ASSERT_TRUE(app.dm().AbreConexaoAnoAnterior("2025", "1", false));
        }
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        TImportaRestos::Importa(app.dm(), c.anterior);
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].type, mtError);
        EXPECT_TRUE(calls[0].text.startsWith(QString::fromUtf8(c.mensagem))) << calls[0].text.toStdString();
        if (c.semTabela) {
            EXPECT_EQ(calls[0].text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(calls[0].text.contains("E_TESTE_RESTOS")) << calls[0].text.toStdString();
            EXPECT_EQ(linhas(*alvo), 0);
        }
        EXPECT_FALSE(alvo->InTransaction());
    }
}

// A row the table refuses (a date that is none, a unit longer than its
// column) stops the import: the message names the row and the field, and no
// row, the earlier ones included, is written.
TEST(ImportaRestos, ARefusedRowNamesItsRowAndFieldAndNothingIsWritten)
{
    const struct {
        const char* nome;
        const char* campo;
        QString valor;
        QString motivo;
    } casos[] = {
        {"data", "DATA_EMP", QStringLiteral("32/13/2024"),
         QStringLiteral("Registro 2 do documento GAVRO_RESTOS.XML: '32/13/2024' não é uma data válida (dd/mm/aaaa) no "
                        "campo DATA_EMP")},
        {"unidade longa", "COD_UNIDADE", QStringLiteral("0123456789012345678901"),
         QStringLiteral("Registro 2 do documento GAVRO_RESTOS.XML: O campo UNIDADE_TCE aceita no máximo 8 caracteres; "
                        "o texto informado tem 22.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        AppInstalacao app;
        TClientDataSet doc;
        doc.setXMLData(documento());
        doc.Last();
        doc.Edit();
        doc.FieldByName(QString::fromLatin1(c.campo)).setAsString(c.valor);
        doc.Post();
        guardaDocumento(app.dm().Conexao, doc.XMLData(false));
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        TImportaRestos::Importa(app.dm(), false);
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].type, mtError);
        EXPECT_EQ(calls[0].text, QStringLiteral("Erro ao importar XML de Restos a Pagar para a tabela de configuração "
                                                "de Restos a Pagar!\r")
                                     + c.motivo);
        EXPECT_EQ(linhas(app.dm().Conexao), 0);
    }
}

} // namespace ImportaRestosTest_
