/*
 * Checks two modules that bring court codes over from last year's database, one for budget units
 * and one for bank accounts. Base builds the current year, adds last year when a test asks for it,
 * and can make the database refuse one value. An import only changes the open dataset; confirmar
 * or salvar writes the edits together, or none of them if a row is refused. The tests therefore
 * look twice, at the dataset for pending values and by SQL through DM's connection for stored
 * ones.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmContaBancaria.h"
#include "registrations/TdmUnidade.h"

#include <gtest/gtest.h>
#include <memory>

namespace UnidadeContaBancariaTest_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBase = QStringLiteral("Não existe banco do exercicio anterior");

// A year's database with its client row and DM; last year's on request.
class Base {
public:
    // The client row goes in ahead of the test's own rows, and the DM is created once everything
    // is stored.
    explicit Base(const QStringList& linhas, int ano = 2026) : m_ano(ano), m_inst(QString::number(ano), false)
    {
        QStringList todas{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')")
                              .arg(ano)};
        todas << linhas;
        m_inst.Executa(QString::number(ano), todas);
        m_inst.CriaDM();
    }
    // Creates the database of the year before, 2025 for the default 2026, and introduces it to the
    // DM. The connection is then closed, so the import under test has to open it for itself.
    void anterior(const QStringList& linhas)
    {
        const QString ano = QString::number(m_ano - 1);
        m_inst.CriaBase(ano);
        m_inst.Executa(ano, linhas);
        DM->AbreConexaoAnoAnterior(ano, QStringLiteral("1"), false);
        DM->ConexaoAnt.Close();
    }
    // The database refuses the rows that would hold `valor` in `coluna`.
    void recusa(const QString& tabela, const QString& coluna, const QString& valor)
    {
        // The exception and the trigger have fixed names, so this can be called once per Base.
        // Only updates are refused; inserting such a row still works.
        m_inst.Executa(QString::number(m_ano),
                       {QStringLiteral("CREATE EXCEPTION E_RECUSA_TESTE 'recusado'"),
                        QStringLiteral("CREATE TRIGGER T_RECUSA_TESTE FOR %1 BEFORE UPDATE AS BEGIN IF (NEW.%2 = '%3') "
                                       "THEN EXCEPTION E_RECUSA_TESTE; END")
                            .arg(tabela, coluna, valor)});
        // The DM is created again here, so a data module has to be constructed after this call.
        m_inst.CriaDM();
    }
    // Reads what is stored, not what is pending in a dataset. The queries that expect no value
    // turn null into '-', which keeps it apart from an empty text.
    QString valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql).toString(); }

private:
    int m_ano;
    TestInstalacao m_inst;
};

// A free function because both fixtures of this file use it.
QStringList textos(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

// Returns false when no row matches. Callers assert on it, since an edit after a failed Locate
// would go to whatever row is current.
bool vaiPara(TClientDataSet& cds, const char* campo, const QString& valor)
{
    return cds.Locate(QString::fromLatin1(campo), Variant(valor));
}

// Unit 03.01 already has a code of this year, which the import must respect; the other two are
// empty.
const QStringList kUnidades{
    QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, PODER, ORGAO, UNIDADE) VALUES ('01.01', -1, 'SAUDE', "
                   "'01', '01', '01')"),
    QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, PODER, ORGAO, UNIDADE) VALUES ('02.01', -1, "
                   "'EDUCACAO', '01', '02', '01')"),
    QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE, PODER, ORGAO, UNIDADE) VALUES ('03.01', -1, "
                   "'OBRAS', 'NOVO', '01', '03', '01')")};

struct UnidadesOrcamentarias : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

TEST_F(UnidadesOrcamentarias, TheIdentifierIsOneOfTheList)
{
    Base base(kUnidades);
    TdmUnidade dm;
    dm.iniciaForm();
    struct Caso {
        const char* digitado;
        const char* fica; // "" : empty
        bool mensagem;
    };
    // Accepted are 99, 4, 0 and empty; 5, 98 and 100 are refused, so the check is a list and not a
    // range. A refused value is replaced by empty and explained in one message, and the record can
    // still be posted.
    for (const Caso& c : {Caso{"5", "", true}, Caso{"99", "99", false}, Caso{"4", "4", false},
                          Caso{"0", "0", false}, Caso{"", "", false}, Caso{"98", "", true}, Caso{"100", "", true}}) {
        SCOPED_TRACE(c.digitado);
        dialogos.Clear();
        // All cases edit the same row, so each one also replaces what the case before left there.
        ASSERT_TRUE(vaiPara(dm.cdsUnidade, "CODLO", "01.01"));
        dm.cdsUnidade.Edit();
        dm.cdsUnidade.FieldByName("CODAUDESP").setAsString(QString::fromLatin1(c.digitado));
        dm.cdsUnidade.Post();
        EXPECT_EQ(dm.cdsUnidade.FieldByName("CODAUDESP").AsString(), QString::fromLatin1(c.fica));
        EXPECT_EQ(textos(dialogos),
                  c.mensagem ? QStringList{"Selecione o nº correspondente da lista acima."} : QStringList{});
    }
    // The Delete key's clearing.
    dm.cdsUnidade.Edit();
    dm.cdsUnidade.FieldByName("CODAUDESP").setAsString("2");
    dm.cdsUnidade.Post();
    // A value was typed first because the last case left the field empty. The clearing works on
    // the current record and sets the field to null.
    dm.apagaIdentificador();
    EXPECT_TRUE(dm.cdsUnidade.FieldByName("CODAUDESP").IsNull());
}

TEST_F(UnidadesOrcamentarias, LastYearsCodesGoToTheSameUnitOnly)
{
    Base base(kUnidades);
    // One row for each outcome: the same name in other letter case, a renamed unit, a unit with
    // its own code this year, and a unit that no longer exists.
    base.anterior({QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE, CODAUDESP, DTENVIO_TCE) VALUES "
                                  "('01.01', -1, 'Saude', 'T01', '2', '2025-03-10')"),
                   QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE, CODAUDESP) VALUES "
                                  "('02.01', -1, 'ENSINO', 'T02', '1')"),
                   QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE, CODAUDESP) VALUES "
                                  "('03.01', -1, 'OBRAS', 'VELHO', '99')"),
                   QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODAUDESP) VALUES "
                                  "('04.01', -1, 'SEM CODIGO', '3')")});
    TdmUnidade dm;
    dm.iniciaForm();
    dm.Atualiza_TabUnidade_Ant(dm.cdsUnidade);
    // A finished import is silent, and the unit known only to last year is passed over without a
    // message.
    EXPECT_TRUE(dialogos.Calls().empty()) << textos(dialogos).join('|').toStdString();

    struct Esperado {
        const char* codlo;
        const char* codtce;
        const char* codaudesp;
        const char* envio;
    };
    // Letter case alone is the same name; a renamed unit takes nothing; a
    // code typed this year stays, the empty identifier is filled.
    for (const Esperado& e : {Esperado{"01.01", "T01", "2", "10/03/2025"}, Esperado{"02.01", "", "", ""},
                              Esperado{"03.01", "NOVO", "99", ""}}) {
        SCOPED_TRACE(e.codlo);
        ASSERT_TRUE(vaiPara(dm.cdsUnidade, "CODLO", e.codlo));
        EXPECT_EQ(dm.cdsUnidade.FieldByName("CODTCE").AsString(), e.codtce);
        EXPECT_EQ(dm.cdsUnidade.FieldByName("CODAUDESP").AsString(), e.codaudesp);
        EXPECT_EQ(dm.cdsUnidade.FieldByName("DTENVIO_TCE").AsString(), e.envio);
    }
    // Nothing is written until "&OK".
    EXPECT_EQ(base.valor("select coalesce(codtce, '-') from tabunidade where codlo = '01.01'"), "-");
    EXPECT_TRUE(dm.confirmar());
    EXPECT_EQ(textos(dialogos), QStringList{kSucesso});
    // The code and the identifier arrive together in one save.
    EXPECT_EQ(base.valor("select codtce || '/' || codaudesp from tabunidade where codlo = '01.01'"), "T01/2");
    EXPECT_EQ(base.valor("select coalesce(codtce, '-') from tabunidade where codlo = '02.01'"), "-");
}

TEST_F(UnidadesOrcamentarias, CancellingAnImportOrHavingNoLastYearChangesNothing)
{
    Base base(kUnidades);
    {
        TdmUnidade dm;
        dm.iniciaForm();
        dm.Atualiza_TabUnidade_Ant(dm.cdsUnidade);
        // Without last year's database the import says so and leaves no edit pending.
        EXPECT_EQ(textos(dialogos), QStringList{kSemBase});
        EXPECT_EQ(dm.cdsUnidade.ChangeCount(), 0);
    }
    // Last year is added only now, so both halves of the test run on the same current database.
    base.anterior({QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, NOME, CODTCE) VALUES ('01.01', -1, 'SAUDE', "
                                  "'T01')")});
    {
        TdmUnidade dm;
        dm.iniciaForm();
        dm.Atualiza_TabUnidade_Ant(dm.cdsUnidade);
        EXPECT_GT(dm.cdsUnidade.ChangeCount(), 0);
    } // closed without "&OK"
    // Destroying the module drops its pending edits without storing them.
    EXPECT_EQ(base.valor("select coalesce(codtce, '-') from tabunidade where codlo = '01.01'"), "-");
}

TEST_F(UnidadesOrcamentarias, ARefusedRowStoresNothingAndSaysNoSuccess)
{
    Base base(kUnidades);
    // Called before the data module is made, because it replaces the DM.
    base.recusa("TABUNIDADE", "CODTCE", "RUIM");
    TdmUnidade dm;
    dm.iniciaForm();
    // The acceptable code comes first and the refused one second, so that a partial save would
    // leave BOM in the table.
    for (const auto& [codlo, codtce] : {std::pair{"01.01", "BOM"}, std::pair{"02.01", "RUIM"}}) {
        ASSERT_TRUE(vaiPara(dm.cdsUnidade, "CODLO", codlo));
        dm.cdsUnidade.Edit();
        dm.cdsUnidade.FieldByName("CODTCE").setAsString(codtce);
        dm.cdsUnidade.Post();
    }
    EXPECT_FALSE(dm.confirmar());
    // Counts the refused row only; the other one is undone but is no error.
    EXPECT_EQ(dm.Erros, 1);
    EXPECT_FALSE(textos(dialogos).contains(kSucesso));
    EXPECT_FALSE(dialogos.Calls().empty()); // the refusal is explained
    EXPECT_EQ(base.valor("select coalesce(codtce, '-') from tabunidade where codlo = '01.01'"), "-");
    // The edits wait to be mended and saved again.
    EXPECT_EQ(dm.cdsUnidade.ChangeCount(), 2);
    ASSERT_TRUE(vaiPara(dm.cdsUnidade, "CODLO", "02.01"));
    dm.cdsUnidade.Edit();
    dm.cdsUnidade.FieldByName("CODTCE").setAsString("BOA");
    dm.cdsUnidade.Post();
    dialogos.Clear();
    EXPECT_TRUE(dm.confirmar());
    EXPECT_EQ(textos(dialogos), QStringList{kSucesso});
    // The inner query sorts by unit before LIST joins the codes, so the text is BOM for 01.01 and
    // then BOA for 02.01. Unit 03.01 is left out because it had a code from the start.
    EXPECT_EQ(base.valor("select list(codtce, ',') from (select codtce from tabunidade where codtce is not null "
                         "and codlo in ('01.01', '02.01') order by codlo)"),
              "BOM,BOA");
}

// Account 1 starts with a code so that replacing it can be seen; account 3 belongs to another
// entity than the first two.
const QStringList kContas{
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, BANCO, AGENCIA, CONTAC, BALCO, NOME_COMPLETO, "
                   "CODIGO_TCE) VALUES (1, 1, -1, '001', '3021', '45210-8', '111111', 'MOVIMENTO', '777')"),
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, BANCO, AGENCIA, CONTAC, BALCO, NOME_COMPLETO) VALUES "
                   "(2, 1, -1, '001', '3021', '45211-6', '111111', 'APLICACAO')"),
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, BANCO, AGENCIA, CONTAC, BALCO, NOME_COMPLETO) VALUES "
                   "(3, 2, -1, '104', '0001', '9-1', '111111', 'CAMARA')")};

struct ContasBancarias : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

TEST_F(ContasBancarias, LastYearsCodeReplacesTheCodeOfTheSameAccount)
{
    Base base(kContas);
    // Account 2 differs from this year's only in the digit after the dash, 45211-7 against
    // 45211-6, and account 3 has the same number under another EMPRESA. Bank and branch are not
    // filled in here, and account 1 is matched all the same.
    base.anterior({QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC, CODIGO_TCE) VALUES "
                                  "(1, 1, -1, '45210-8', '1001')"),
                   QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC, CODIGO_TCE) VALUES "
                                  "(2, 1, -1, '45211-7', '1002')"),
                   QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DB, CONTAC, CODIGO_TCE) VALUES "
                                  "(3, 1, -1, '9-1', '1003')")});
    TdmContaBancaria dm;
    dm.iniciaForm();
    // Unlike the import of units, this one overwrites a code that is already there.
    dm.importar(dm.cdsDesCon);
    EXPECT_TRUE(dialogos.Calls().empty()) << textos(dialogos).join('|').toStdString();
    // Replaced over the code typed this year; another complete number or
    // another entity takes nothing.
    for (const auto& [conta, codigo] : {std::pair{"1", "1001"}, std::pair{"2", ""}, std::pair{"3", ""}}) {
        SCOPED_TRACE(conta);
        ASSERT_TRUE(vaiPara(dm.cdsDesCon, "CONTA", conta));
        EXPECT_EQ(dm.cdsDesCon.FieldByName("CODIGO_TCE").AsString(), codigo);
    }
    // The table still holds this year's code: the replacement waits in the dataset until salvar.
    EXPECT_EQ(base.valor("select codigo_tce from descon where conta = 1"), "777");
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(textos(dialogos), QStringList{kSucesso});
    EXPECT_EQ(base.valor("select codigo_tce from descon where conta = 1"), "1001");
}

TEST_F(ContasBancarias, WithoutLastYearNothingChanges)
{
    Base base(kContas);
    TdmContaBancaria dm;
    dm.iniciaForm();
    dm.importar(dm.cdsDesCon);
    EXPECT_EQ(textos(dialogos), QStringList{kSemBase});
    // The message about the missing database is all that happens; no row is left in edit.
    EXPECT_EQ(dm.cdsDesCon.ChangeCount(), 0);
}

TEST_F(ContasBancarias, ARefusedRowStoresNothingAndSaysNoSuccess)
{
    Base base(kContas);
    base.recusa("DESCON", "CODIGO_TCE", "666");
    TdmContaBancaria dm;
    dm.iniciaForm();
    // Only the court code may be typed.
    EXPECT_TRUE(dm.cdsDesCon.FieldByName("CONTAC").ReadOnly());
    EXPECT_FALSE(dm.cdsDesCon.FieldByName("CODIGO_TCE").ReadOnly());
    // Account 2 gets a valid code and account 3 the refused one, in one save.
    for (const auto& [conta, codigo] : {std::pair{"2", "2002"}, std::pair{"3", "666"}}) {
        ASSERT_TRUE(vaiPara(dm.cdsDesCon, "CONTA", conta));
        dm.cdsDesCon.Edit();
        dm.cdsDesCon.FieldByName("CODIGO_TCE").setAsString(codigo);
        dm.cdsDesCon.Post();
    }
    EXPECT_FALSE(dm.salvar());
    EXPECT_FALSE(textos(dialogos).contains(kSucesso));
    EXPECT_FALSE(dialogos.Calls().empty());
    // The valid code of account 2 was undone together with the refused one.
    EXPECT_EQ(base.valor("select coalesce(codigo_tce, '-') from descon where conta = 2"), "-");
    // Both edits are still pending, ready to be corrected and saved again.
    EXPECT_EQ(dm.cdsDesCon.ChangeCount(), 2);
}

} // namespace UnidadeContaBancariaTest_
