/*
 * Drives TdmContratos over two databases, this year's through f.Base() and last year's through
 * f.Anterior(), and checks both its datasets and the stored rows. insere seeds the tables,
 * iniciaForm loads cdsContratos and cdsAditivos, and pesquisar, importar or direct edits change
 * what those hold in memory. Nothing reaches the database until salvar, which asks first, so a
 * test queues its answer in dialogos before the call. Around its writes salvar switches the
 * entity-lock trigger off and on again, and several tests check that the trigger ends up active
 * whatever the outcome.
 */
#include "FixturaProcLic.h"

#include "core/TCadCli.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmContratos.h"

#include <gtest/gtest.h>

namespace ContratosTest_ {

// A contract row; empty texts and invalid dates are nulls.
struct Contrato {
    int pk;
    const char* codigo;
    // From here on the members are optional, so {4, "0012/24"} is a contract with every other
    // column null except the entity. The order matters, as the tests initialise by position.
    const char* numero = nullptr;
    QDate assinatura = {};
    QDate envio = {};
    const char* gestor = nullptr;
    const char* anterior = nullptr;
    int empresa = 1;
};

// An amendment points to its contract by the code text, not by the contract's key. Contract, term
// and dtlan together are what the import matches on.
struct Aditivo {
    int pk;
    const char* contrato;
    const char* termo;
    QDate dtlan;
    QDate envio = {};
};

// Only a null pointer becomes a null Variant; "" is passed on as a text.
Variant texto(const char* s) { return s ? Variant(QString::fromUtf8(s)) : Variant(); }
// A date left as {} is an invalid QDate and is stored as null.
Variant data(const QDate& d) { return d.isValid() ? Variant(d) : Variant(); }

// Values are bound, so a text such as CT 7'A needs no escaping. The connection decides the year,
// so the same helper seeds both databases.
void insere(TFDConnection& c, const std::vector<Contrato>& contratos, const std::vector<Aditivo>& aditivos = {})
{
    for (const Contrato& k : contratos)
        c.ExecSQL(QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATONUM, DTASSI, "
                                 "DTENVIO_TCE, CODLO_GESTOR, UNIDADE_TCE_ANT) VALUES (:P, :E, :C, :N, :A, :D, :G, :U)"),
                  {Variant(qint64(k.pk)), Variant(qint64(k.empresa)), texto(k.codigo), texto(k.numero),
                   data(k.assinatura), data(k.envio), texto(k.gestor), texto(k.anterior)});
    for (const Aditivo& a : aditivos)
        c.ExecSQL(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (PK_CONTRATOSADITAMENTO, CONTRATO, TERMO, DTLAN, "
                                 "DTENVIO_TCE) VALUES (:P, :C, :T, :L, :D)"),
                  {Variant(qint64(a.pk)), texto(a.contrato), texto(a.termo), data(a.dtlan), data(a.envio)});
}

// The court fields of a contract as text ("<null>" for null).
QStringList campos(TFDConnection& c, const char* codigo)
{
    // Queries the table itself, so edits pending in a dataset do not show. The result keeps the
    // SELECT's order, number first, and callers index it by position. Only the first row with the
    // code is read, so the helper does not suit a code shared by two entities.
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT CONTRATONUM, DTENVIO_TCE, CODLO_GESTOR, UNIDADE_TCE_ANT FROM CONTRATOS "
                            "WHERE CODIGO = :C"));
    q.ParamByName(QStringLiteral("C")).setValue(texto(codigo));
    q.Open();
    QStringList r;
    for (int i = 0; i < q.Fields().Count(); ++i)
        r << (q.Fields()[i].IsNull() ? QStringLiteral("<null>") : q.Fields()[i].AsString());
    return r;
}

// Dates come out in ISO form here but as dd/mm/yyyy from campos(): 5 March 2025 is "2025-03-05"
// here and would be "05/03/2025" there.
QString envioAditivo(TFDConnection& c, int pk)
{
    const Variant v = c.ExecSQLScalar(
        QStringLiteral("SELECT DTENVIO_TCE FROM CONTRATOSADITAMENTO WHERE PK_CONTRATOSADITAMENTO = :P"),
        {Variant(qint64(pk))});
    return v.isNull() ? QStringLiteral("<null>") : v.toDate().toString(Qt::ISODate);
}

// Sees only the rows that the current filter or master link lets through. It leaves the dataset at
// its end, so the tests call Locate before they rely on a current row.
QStringList visiveis(TClientDataSet& cds, const QString& campo)
{
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r << cds.FieldByName(campo).AsString();
    return r;
}

// The texts come in the order the dialogs appeared, questions and messages alike.
QStringList textos(const ScriptedDialogService& d)
{
    QStringList r;
    for (const auto& c : d.Calls())
        r << c.text;
    return r;
}

// Firebird keeps 0 in RDB$TRIGGER_INACTIVE for an active trigger. The name is in capitals because
// unquoted identifiers are stored that way.
bool triggerAtivo(TFDConnection& c)
{
    return c.ExecSQLScalar(QStringLiteral("SELECT RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                          "WHERE RDB$TRIGGER_NAME = 'TU_CONTRATOS_BLOQUEIO_ENTIDADE'"))
               .toInt64()
           == 0;
}

// The scope follows the service it refers to and so is destroyed before it. Tests create
// TdmContratos as a local variable, which ends before any of these members.
struct ContratosBase : ::testing::Test {
    FixturaProcLic f{2026};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
};

TEST(ContratosCodigo, NumberOfFourDigitsAndTheYearOfTwo)
{
    struct Caso {
        const char* digitado;
        const char* esperado;
    };
    // Blanks are dropped, then the number is padded to four digits and the year to two: "7   /5 "
    // becomes "0007/05". Without a year the slash stays, as in "0007/", which the search uses as a
    // prefix. A code with no digits at all, such as the empty mask, comes back unchanged.
    const Caso casos[] = {
        {"7   /5 ", "0007/05"}, {"7/5", "0007/05"},   {"12/24", "0012/24"}, {"  12/24", "0012/24"},
        {"5/", "0005/"},      {"7   /  ", "0007/"}, {"1234/26", "1234/26"}, {"", ""},
        {"    /  ", "    /  "}, {"/", "/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(TdmContratos::NormalizaCodigo(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.esperado));
    }
    // A year without a number, or letters in either part, raises an error instead of being padded
    // into a code that looks valid.
    for (const char* semDigito : {"ab/25", "/25", "    /25", "12/x"}) {
        SCOPED_TRACE(semDigito);
        EXPECT_THROW(TdmContratos::NormalizaCodigo(QString::fromUtf8(semDigito)), EConvertError);
    }
}

TEST_F(ContratosBase, TheColumnCheckAddsThePreviousUnitToBothYearsWhereMissing)
{
    // Only last year's table loses the column, so one run covers both the missing and the present
    // case.
    f.Anterior().ExecSQL("ALTER TABLE CONTRATOS DROP UNIDADE_TCE_ANT");
    // The column's length in characters tells who created it: the module adds it with 8, while the
    // schema's own has 10.
    const QString sqlTamanho = QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'CONTRATOS' AND RF.RDB$FIELD_NAME = 'UNIDADE_TCE_ANT'");
    {
        // Constructing the module is enough to run the column check; iniciaForm is not needed.
        TdmContratos dm;
    }
    // Last year's got the column; this year's, which had it, kept its own.
    EXPECT_EQ(DM->ConexaoAnt.ExecSQLScalar(sqlTamanho).toInt64(), 8);
    // Still 10, so the check neither recreated nor resized a column that was there.
    EXPECT_EQ(f.Base().ExecSQLScalar(sqlTamanho).toInt64(), 10);
}

TEST_F(ContratosBase, SearchFiltersTheListAndAmendmentsFollowTheContract)
{
    // The values are picked to tell prefix from contents and text from wildcard: "02011" begins
    // with "0201" but "1020" does not, and "CT%8" holds a real percent sign that "CT 7'A" lacks.
    insere(f.Base(),
           {{1, "0007/05", "CT 7'A", QDate(2026, 2, 1), QDate(2026, 3, 1), "0201"},
            {2, "0007/06", "CT%8", QDate(2026, 2, 2), {}, "02011"},
            {3, "0070/25", "OUTRO", QDate(2026, 2, 1), QDate(2026, 3, 1), "1020"},
            {4, "0012/24"}},
           {{1, "0007/05", "1", QDate(2026, 4, 1)}, {2, "0007/05", "2", QDate(2026, 5, 1)},
            {3, "0070/25", "1", QDate(2026, 4, 2)}});
    TdmContratos dm;
    dm.iniciaForm();
    // 0012/24 was inserted last but is listed third, so the list is sorted by code and not by
    // order of entry.
    EXPECT_EQ(visiveis(dm.cdsContratos, "CODIGO"), (QStringList{"0007/05", "0007/06", "0012/24", "0070/25"}));

    struct Caso {
        const char* nome;
        const char* codigo;
        const char* numero;
        const char* envio;
        const char* assinatura;
        const char* unidade;
        QStringList esperados;
    };
    const QStringList todos{"0007/05", "0007/06", "0012/24", "0070/25"};
    // An empty field may arrive as "" or as its bare mask, "    /  " for the code and "  /  /    "
    // for dates; both mean no condition. Filled fields are combined: "0007/" alone finds two
    // contracts, and the sending date of 1 March leaves only 0007/05.
    const std::vector<Caso> casos = {
        {"nada informado", "    /  ", "", "  /  /    ", "  /  /    ", "", todos},
        {"código sem ano", "0007/  ", "", "", "", "", {"0007/05", "0007/06"}},
        {"código completo", "0007/05", "", "", "", "", {"0007/05"}},
        {"número por prefixo, apóstrofo é caractere", "/", "CT 7'", "", "", "", {"0007/05"}},
        {"porcentagem é caractere", "/", "CT%", "", "", "", {"0007/06"}},
        {"unidade por prefixo", "/", "", "", "", "0201", {"0007/05", "0007/06"}},
        {"data de assinatura", "/", "", "", "01/02/2026", "", {"0007/05", "0070/25"}},
        {"data de envio", "/", "", "01/03/2026", "", "", {"0007/05", "0070/25"}},
        {"combinados", "0007/", "", "01/03/2026", "", "", {"0007/05"}},
    };
    // The same module runs every case, so each search must replace the filter of the one before
    // it, not narrow it further.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dm.pesquisar(QString::fromUtf8(c.codigo), QString::fromUtf8(c.numero), QString::fromUtf8(c.envio),
                     QString::fromUtf8(c.assinatura), QString::fromUtf8(c.unidade));
        EXPECT_EQ(visiveis(dm.cdsContratos, "CODIGO"), c.esperados);
    }

    // The last case left only 0007/05 in the list; without this reset the later Locate calls would
    // not find the other contracts.
    dm.pesquisar("/", "", "", "", "");
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QStringLiteral("0007/05"))));
    EXPECT_EQ(visiveis(dm.cdsAditivos, "TERMO"), (QStringList{"1", "2"}));
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QStringLiteral("0007/06"))));
    // A contract without amendments must show an empty list, not the rows of the contract visited
    // before.
    EXPECT_TRUE(dm.cdsAditivos.IsEmpty());
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QStringLiteral("0070/25"))));
    EXPECT_EQ(visiveis(dm.cdsAditivos, "DTLAN"), (QStringList{"02/04/2026"}));
}

TEST_F(ContratosBase, ABlankNumberOrUnitStoresNullAndOtherTextsAsTyped)
{
    insere(f.Base(), {{1, "0001/26", "CT-1", {}, {}, "0201"}});
    TdmContratos dm;
    dm.iniciaForm();
    dm.cdsContratos.Edit();
    // Three blanks become null, while " 02 " below keeps its outer blanks: the text is tested for
    // being blank but not trimmed.
    TdmContratos::CampoTextoSetText(dm.cdsContratos.FieldByName("CONTRATONUM"), "   ");
    TdmContratos::CampoTextoSetText(dm.cdsContratos.FieldByName("CODLO_GESTOR"), " 02 ");
    dm.cdsContratos.Post();
    // The answer has to be queued before salvar, which asks its question during the call.
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar());
    EXPECT_EQ(campos(f.Base(), "0001/26"), (QStringList{"<null>", "<null>", " 02 ", "<null>"}));
    // The same rule applied to a value already stored: emptying the unit makes the field null in
    // the dataset, here without a save.
    dm.cdsContratos.Edit();
    TdmContratos::CampoTextoSetText(dm.cdsContratos.FieldByName("CODLO_GESTOR"), "");
    dm.cdsContratos.Post();
    EXPECT_TRUE(dm.cdsContratos.FieldByName("CODLO_GESTOR").IsNull());
}

TEST_F(ContratosBase, ASaveChangesOnlyItsRowWhenTwoEntitiesHoldTheSameContract)
{
    insere(f.Base(), {{1, "0001/26", "CT-1", QDate(2026, 8, 1), {}, "0201", nullptr, 1},
                      {2, "0001/26", "CT-1", QDate(2026, 8, 1), {}, "0201", nullptr, 2}});
    TdmContratos dm;
    dm.iniciaForm();
    // Both rows share the code, so only the key picks the second entity's contract.
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("PK_CONTRATOS"), Variant(qint64(2))));
    dm.cdsContratos.Edit();
    dm.cdsContratos.FieldByName("CONTRATONUM").setAsString("CT-1 CAMARA");
    dm.cdsContratos.Post();
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar());
    // An update that looked the row up by code or by its old values would have changed this one
    // too, since both rows were seeded alike apart from key and entity.
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT CONTRATONUM FROM CONTRATOS WHERE PK_CONTRATOS = 1").toString(), "CT-1");
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT CONTRATONUM FROM CONTRATOS WHERE PK_CONTRATOS = 2").toString(),
              "CT-1 CAMARA");
}

// The keys differ between the years, 11 last year against 1 this year for the same contract, so
// the import can succeed only by matching codes, not keys.
struct ContratosImportacao : ContratosBase {
    void SetUp() override
    {
        // Last year: contract 1 complete, 2 without number and sending date,
        // 9 only there; amendments of 1 with a repeated key.
        insere(f.Anterior(),
               {{11, "0001/25", "CT-1/2025", QDate(2025, 1, 10), QDate(2025, 2, 1), "02.01", "01.01"},
                {12, "0002/25", nullptr, QDate(2025, 1, 11), {}, "03.01", nullptr},
                {19, "0009/25", "CT-9", {}, QDate(2025, 2, 9), "09", "09"}},
               {{11, "0001/25", "1", QDate(2025, 3, 1), QDate(2025, 3, 5)},
                {12, "0001/25", "2", QDate(2025, 4, 1), QDate(2025, 4, 5)},
                {13, "0001/25", "2", QDate(2025, 4, 1), {}},
                {14, "0001/25", "3", QDate(2025, 5, 1), QDate(2025, 5, 5)},
                {15, "0001/25", "3", QDate(2025, 5, 1), QDate(2025, 5, 6)},
                {16, "0001/25", "4", QDate(2025, 6, 1), QDate(2025, 6, 5)},
                {17, "0002/25", "1", QDate(2025, 3, 2), QDate(2025, 3, 9)}});
        // This year: 1 with values of its own, 2 filled, 3 new; amendment 4
        // of contract 1 with another date than last year's.
        insere(f.Base(),
               {{1, "0001/25", "PROPRIO", QDate(2025, 1, 10), QDate(2026, 1, 2), "99", "98"},
                {2, "0002/25", "CT-2 ATUAL", QDate(2025, 1, 11), QDate(2026, 1, 3), nullptr, "77"},
                {3, "0003/26", "NOVO", QDate(2026, 1, 5), {}, "05", nullptr}},
               {{1, "0001/25", "1", QDate(2025, 3, 1)},
                {2, "0001/25", "2", QDate(2025, 4, 1), QDate(2026, 1, 1)},
                {3, "0001/25", "3", QDate(2025, 5, 1)},
                {4, "0001/25", "4", QDate(2025, 6, 2)},
                {5, "0002/25", "1", QDate(2025, 3, 2)},
                {6, "0003/26", "1", QDate(2026, 2, 1)}});
    }
};

TEST_F(ContratosImportacao, LastYearsValuesReplaceThisYearsUnlessNullAndTwiceEqualsOnce)
{
    TdmContratos dm;
    dm.iniciaForm();
    // Changes go into the two datasets passed in and stay pending there.
    dm.importar(dm.cdsContratos, dm.cdsAditivos);
    // Nothing is written before the save.
    EXPECT_EQ(campos(f.Base(), "0001/25"), (QStringList{"PROPRIO", "02/01/2026", "99", "98"}));
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar());

    // Kept as a lambda so that exactly the same state is demanded after the first save and after
    // the second import.
    auto confere = [&] {
        EXPECT_EQ(campos(f.Base(), "0001/25"), (QStringList{"CT-1/2025", "01/02/2025", "02.01", "01.01"}));
        // Last year's nulls leave this year's number and date.
        EXPECT_EQ(campos(f.Base(), "0002/25"), (QStringList{"CT-2 ATUAL", "03/01/2026", "03.01", "77"}));
        // 0003/26 does not exist last year and keeps its values; 0009/25, which exists only there,
        // has no row here to receive any.
        EXPECT_EQ(campos(f.Base(), "0003/26"), (QStringList{"NOVO", "<null>", "05", "<null>"}));
        EXPECT_EQ(envioAditivo(f.Base(), 1), "2025-03-05");
        // The repeated key: the last date that is not null.
        EXPECT_EQ(envioAditivo(f.Base(), 2), "2025-04-05");
        // Term 3 appears twice last year, sent on 5 and 6 May; the later row wins.
        EXPECT_EQ(envioAditivo(f.Base(), 3), "2025-05-06");
        // Another signing date is another amendment.
        EXPECT_EQ(envioAditivo(f.Base(), 4), "<null>");
        EXPECT_EQ(envioAditivo(f.Base(), 5), "2025-03-09");
        EXPECT_EQ(envioAditivo(f.Base(), 6), "<null>");
    };
    confere();

    dm.importar(dm.cdsContratos, dm.cdsAditivos);
    // Every value now equals last year's, and setting an equal value must not count as a change,
    // or each repeated import would rewrite the rows.
    EXPECT_EQ(dm.cdsContratos.ChangeCount(), 0);
    EXPECT_EQ(dm.cdsAditivos.ChangeCount(), 0);
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.salvar());
    confere();
}

TEST_F(ContratosImportacao, CancelDiscardsTheImportAndTheAmendmentsListFollowsItsContract)
{
    TdmContratos dm;
    dm.iniciaForm();
    // Starts away from the first row, so the check after the import shows that the position is
    // restored once the rows have been walked through.
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QStringLiteral("0002/25"))));
    dm.importar(dm.cdsContratos, dm.cdsAditivos);
    EXPECT_EQ(dm.cdsContratos.FieldByName("CODIGO").AsString(), "0002/25");
    // The amendments shown are those of the current contract alone, already with the imported
    // date, although nothing has been saved.
    EXPECT_EQ(visiveis(dm.cdsAditivos, "DTENVIO_TCE"), (QStringList{"09/03/2025"}));
    // cancelar also asks for confirmation, and the Yes here lets it discard the changes.
    dialogos.Answer(mrYes);
    dm.cancelar();
    EXPECT_EQ(dm.cdsContratos.ChangeCount() + dm.cdsAditivos.ChangeCount(), 0);
    EXPECT_EQ(dm.cdsContratos.FieldByName("CONTRATONUM").AsString(), "CT-2 ATUAL");
    EXPECT_EQ(campos(f.Base(), "0001/25"), (QStringList{"PROPRIO", "02/01/2026", "99", "98"}));
}

TEST_F(ContratosBase, WithoutLastYearsDatabaseTheImportSaysSoAndChangesNothing)
{
    insere(f.Base(), {{1, "0001/26", "CT-1"}});
    TdmContratos dm;
    dm.iniciaForm();
    // This test never calls f.Anterior(), and importar finds no database of last year. It answers
    // with a message rather than an exception.
    dm.importar(dm.cdsContratos, dm.cdsAditivos);
    EXPECT_EQ(textos(dialogos), (QStringList{"Não existe banco do exercicio anterior"}));
    EXPECT_EQ(dm.cdsContratos.ChangeCount(), 0);
}

// A contract signed before the entity's lock date.
struct ContratosTrigger : ContratosBase {
    void SetUp() override
    {
        // With the lock at 30 June 2026, contract 1, signed on 11 May, is locked, while contract
        // 2, signed on 1 July, can still be changed by plain SQL.
        f.Base().ExecSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVA) VALUES (1, 'PREFEITURA', DATE '2026-06-30')");
        insere(f.Base(), {{1, "0001/26", "CT-1", QDate(2026, 5, 11)}, {2, "0002/26", "CT-2", QDate(2026, 7, 1)}});
    }
};

TEST_F(ContratosTrigger, TheLockRefusesOtherChangesAndIsOffOnlyForTheSave)
{
    // Shows first that the lock really bites outside the module; otherwise the successful save
    // below would prove nothing.
    EXPECT_THROW(f.Base().ExecSQL("UPDATE CONTRATOS SET CONTRATONUM = 'X' WHERE PK_CONTRATOS = 1"), EDatabaseError);
    TdmContratos dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QStringLiteral("0001/26"))));
    dm.cdsContratos.Edit();
    dm.cdsContratos.FieldByName("CONTRATONUM").setAsString("CT-1 TCE");
    dm.cdsContratos.Post();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(textos(dialogos), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    EXPECT_EQ(campos(f.Base(), "0001/26")[0], "CT-1 TCE");
    EXPECT_TRUE(triggerAtivo(f.Base()));
    // Repeats the refused update, so the lock is shown to work again and not just to be marked
    // active.
    EXPECT_THROW(f.Base().ExecSQL("UPDATE CONTRATOS SET CONTRATONUM = 'X' WHERE PK_CONTRATOS = 1"), EDatabaseError);
}

TEST_F(ContratosTrigger, NothingChangedStillAsksSwitchesAndReportsSuccess)
{
    TdmContratos dm;
    dm.iniciaForm();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(textos(dialogos), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    EXPECT_TRUE(triggerAtivo(f.Base()));

    // Clears the recorded calls so that the second list holds only the new question. After a No,
    // salvar returns false and reports nothing.
    dialogos.Clear();
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(dialogos), (QStringList{"Deseja realmente salvar as alterações?"}));
}

TEST_F(ContratosTrigger, ARefusedRowStoresNothingKeepsTheEditsAndSwitchesTheLockOn)
{
    TdmContratos dm;
    dm.iniciaForm();
    for (const char* codigo : {"0001/26", "0002/26"}) {
        ASSERT_TRUE(dm.cdsContratos.Locate(QStringLiteral("CODIGO"), Variant(QString::fromLatin1(codigo))));
        dm.cdsContratos.Edit();
        dm.cdsContratos.FieldByName("CONTRATONUM").setAsString("NOVO");
        dm.cdsContratos.Post();
    }
    // Another user changed contract 2 since it was read.
    f.Base().ExecSQL("UPDATE CONTRATOS SET CONTRATONUM = 'OUTRO USUARIO' WHERE PK_CONTRATOS = 2");
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(dm.Erros, 1);
    const auto chamadas = dialogos.Calls();
    // The confirmation, then the failure shown twice with the same text, once as information and
    // once as an error.
    ASSERT_EQ(chamadas.size(), 3u);
    EXPECT_EQ(chamadas[1].type, mtInformation);
    EXPECT_EQ(chamadas[2].type, mtError);
    EXPECT_EQ(chamadas[2].text, chamadas[1].text);
    EXPECT_NE(chamadas[2].text, "Alteração Salva Com Sucesso!");
    // Contract 1's change went back with the other, still pending.
    EXPECT_EQ(campos(f.Base(), "0001/26")[0], "CT-1");
    // Both edits remain pending, including contract 1's, so the user loses nothing and can try
    // again.
    EXPECT_EQ(dm.cdsContratos.ChangeCount(), 2);
    EXPECT_TRUE(triggerAtivo(f.Base()));
}

TEST_F(ContratosTrigger, ALockLeftOffIsSwitchedOnAgain)
{
    TdmContratos dm;
    // The result tells whether there was something to repair: false with the lock already on, true
    // when it had to be switched on.
    EXPECT_FALSE(dm.ReativaTriggerBloqueio());
    // The state left behind when a process is killed during a save, since the switch-off is
    // committed before the save's transaction begins.
    f.Base().ExecSQL("ALTER TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE INACTIVE");
    EXPECT_FALSE(triggerAtivo(f.Base()));
    EXPECT_TRUE(dm.ReativaTriggerBloqueio());
    EXPECT_TRUE(triggerAtivo(f.Base()));
}

TEST_F(ContratosBase, ADatabaseWithoutTheLockSavesWithoutSwitching)
{
    insere(f.Base(), {{1, "0001/26", "CT-1"}});
    f.Base().ExecSQL("DROP TRIGGER TU_CONTRATOS_BLOQUEIO_ENTIDADE");
    TdmContratos dm;
    dm.iniciaForm();
    // A missing trigger counts as nothing to switch on, not as an error, and the save below must
    // not fail for lack of it.
    EXPECT_FALSE(dm.ReativaTriggerBloqueio());
    dm.cdsContratos.Edit();
    dm.cdsContratos.FieldByName("CONTRATONUM").setAsString("CT-1 TCE");
    dm.cdsContratos.Post();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(campos(f.Base(), "0001/26")[0], "CT-1 TCE");
}

TEST_F(ContratosBase, ThePurchasesLockIsClearedOnlyForTheOpenClientBaseAndAudited)
{
    f.Base().ExecSQL("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)");
    // There is no WHERE because the table holds just the installation's own row at this point; the
    // second client base is inserted afterwards so that it keeps its own date.
    f.Base().ExecSQL("UPDATE CADCLI SET DB = 1, BLOQUEIOC = DATE '2026-04-30'");
    f.Base().ExecSQL("INSERT INTO CADCLI (PK_CADCLI, DB, CLNT1, MEXER, BLOQUEIOC) "
                     "VALUES (2, 2, 'CAMARA', '2026', DATE '2026-03-31')");
    // Makes client base 1 the open one, which decides whose lock is cleared.
    DM->CadCli->refreshConnection(1);
    ASSERT_TRUE(DM->CadCli->EstruturaDB());
    TdmContratos dm;
    dm.LimpaBloqueioCompras();
    EXPECT_TRUE(f.Base().ExecSQLScalar("SELECT BLOQUEIOC FROM CADCLI WHERE DB = 1").isNull());
    // The other client base in the same table keeps its lock.
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT BLOQUEIOC FROM CADCLI WHERE DB = 2").toDate(), QDate(2026, 3, 31));
    // The clearing ends its own transaction, so nothing stays open on the connection the other
    // tests' steps would share.
    EXPECT_FALSE(f.Base().InTransaction());
    ASSERT_EQ(f.Base().ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADCLI'").toInt64(), 1);
    // The audit entry records the date that was removed, in dd/mm/yyyy form.
    EXPECT_TRUE(f.Base().ExecSQLScalar("SELECT LOG FROM LOG_DB WHERE TABELA = 'CADCLI'").toString().contains("30/04/2026"));
    // Already clear: nothing more to write or to audit.
    dm.LimpaBloqueioCompras();
    EXPECT_EQ(f.Base().ExecSQLScalar("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'CADCLI'").toInt64(), 1);
}

TEST_F(ContratosBase, OnADatabaseOfOneClientBaseItsLockIsCleared)
{
    // No client base number is set and none is chosen here, so the only row must be found without
    // one.
    f.Base().ExecSQL("UPDATE CADCLI SET BLOQUEIOC = DATE '2026-04-30'");
    TdmContratos dm;
    dm.LimpaBloqueioCompras();
    EXPECT_TRUE(f.Base().ExecSQLScalar("SELECT BLOQUEIOC FROM CADCLI").isNull());
}

} // namespace ContratosTest_
