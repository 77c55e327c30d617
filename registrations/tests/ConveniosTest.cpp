/*
 * Exercises the agreements module, TdmConvenios, against a database seeded anew for each exercise.
 * Instalacao fills the tables and creates the global DM, and only then is a TdmConvenios built and
 * loaded by iniciaForm. The tests move the current row of cdsConvenio or cdsRecorc, because the
 * amendments and shares follow it, then edit and call salvar or cancelar. Results are read from
 * the datasets through coluna, or from the database through Instalacao::valor. The fixture answers
 * and records the dialogs, so questions and messages are checked as well.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmConvenios.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace ConveniosTest_ {

// The year's database: two entities, agreements with amendments, revenue
// forecast lines of several codes and sources, deductions and shares.
class Instalacao {
public:
    explicit Instalacao(int exercicio) : m_inst(QString::number(exercicio), false)
    {
        const QString ano = QString::number(exercicio);
        // The rows are linked by text codes, not by keys. Ficha 1 has CODRE R1, whose CODRE_ORIGEM
        // O1 leads to the RECTAB row with 17181131100, and that number decides whether the line is
        // an agreement revenue.
        m_inst.Executa(
            ano,
            {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '%1')").arg(ano),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA')"),
             QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, ANO, NOME, DTASSI, TIPO) "
                            "VALUES (1, 1, '10', 'AB-15/2026', 2026, 'OBRAS DA PRACA', '2026-03-02', 5)"),
             QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, ANO, NOME, DTASSI, TIPO) "
                            "VALUES (2, 1, '11', 'CD-16/2026', 2026, 'Obras do posto', '2026-04-10', 4)"),
             QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, NUMCONV, NUMCONV_PADRAOTCE, ANO, NOME, "
                            "DTASSI, TIPO) VALUES (3, 2, '12', 'O''B-1', '000001/2025', 2025, 'MERENDA', '2025-01-05', 4)"),
             QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, CONVENIO, TERMO, DTLAN) "
                            "VALUES (1, '10', '00001/26', '2026-05-01')"),
             QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, CONVENIO, TERMO, DTLAN) "
                            "VALUES (2, '10', '00002/26', '2026-06-01')"),
             QStringLiteral("INSERT INTO CADCONVADITAMENTO (PK_CADCONVADITAMENTO, CONVENIO, TERMO, DTLAN) "
                            "VALUES (3, '11', '00001/26', '2026-07-01')"),
             // Revenue codes and their origins.
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (1, 'O1', '17181131100')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (2, 'O2', '13210011100')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (3, 'O3', '17180800000')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRENUMERO) VALUES (4, 'O4', '17135001000')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (11, 'R1', 'O1')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (12, 'R2', 'O2')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (13, 'R3', 'O3')"),
             QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (14, 'R4', 'O4')"),
             // 1718113 from source 163; 1321001 from 122; 171808 from 142;
             // a 2023 source 1.631.000, one of 1.500.000 and one of an entity
             // that TABEMPRESA does not hold.
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONCODIGO, VINGRUPO) "
                            "VALUES (1, 1, 'R1', 500, '010', '163')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONCODIGO, VINGRUPO) "
                            "VALUES (2, 1, 'R2', 1000, '010', '122')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONCODIGO, VINGRUPO) "
                            "VALUES (3, 2, 'R3', 300, '010', '142')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (4, 1, 'R4', 700, '1', '631', '000')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONINDUSO, FONGRUPO, FONCODIGO) "
                            "VALUES (5, 1, 'R4', 800, '1', '500', '000')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, CODRE, TOTOR, FONCODIGO, VINGRUPO) "
                            "VALUES (6, 9, 'R2', 900, '010', '122')"),
             QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR) VALUES (1, 2, 150)"),
             QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR) VALUES (2, 2, 50)"),
             QStringLiteral("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, FICHA, VALOR) VALUES (3, 4, 25.5)"),
             QStringLiteral("INSERT INTO RECORC_CONVENIO (PK_RECORC_CONVENIO, FICHA, CONVENIO, VALORPREV) "
                            "VALUES (1, 1, '10', 100)"),
             QStringLiteral("INSERT INTO RECORC_CONVENIO (PK_RECORC_CONVENIO, FICHA, CONVENIO, VALORPREV) "
                            "VALUES (2, 2, '11', 200)"),
             QStringLiteral("INSERT INTO RECORC_CONVENIO (PK_RECORC_CONVENIO, FICHA, CONVENIO, VALORPREV) "
                            "VALUES (3, 2, '10', 300)")});
        // Comes after the seeding and creates the DM that valor and the tests use.
        m_inst.CriaDM();
    }

    // Reads the database through the shared connection and not through the module's datasets, so
    // it shows what was really stored. It needs a living Instalacao, whose constructor creates DM.
    static Variant valor(const QString& sql) { return DM->Conexao.ExecSQLScalar(sql); }

private:
    TestInstalacao m_inst;
};

// Returns one column in the dataset's own order, which the expectations rely on. It leaves the
// cursor at the end: called on cdsConvenio or cdsRecorc it changes the current row, so Locate
// again before using their details.
QStringList coluna(TClientDataSet& c, const char* campo)
{
    QStringList r;
    for (c.First(); !c.Eof(); c.Next())
        r << c.FieldByName(QLatin1String(campo)).AsString();
    return r;
}

struct Convenios : ::testing::Test {
    // Must stay above escopo: members are built in order of declaration, and the scope takes this
    // service in its initializer. Destruction runs the other way, so the scope ends first.
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    // Lists the texts of questions and messages together, in the order in which they were shown
    // during the whole test.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

TEST_F(Convenios, TheForecastLinesOfAgreementRevenuesPerYear)
{
    struct Caso {
        int exercicio;
        QStringList fichas;
    };
    // 1718113 with source 163 only in 2021 and 2022; 171808 only up to
    // 2019; from 2023 the source decides; the unknown entity never.
    const Caso casos[] = {{2018, {}},
                          {2019, {"2", "3"}},
                          {2020, {"2"}},
                          {2021, {"2", "1"}},
                          {2022, {"2", "1"}},
                          {2023, {"4"}},
                          {2026, {"4"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exercicio);
        // Each exercise gets an installation of its own. The module is declared after it and is
        // therefore destroyed first.
        Instalacao inst(c.exercicio);
        TdmConvenios dm;
        dm.iniciaForm();
        EXPECT_EQ(dm.Exercicio(), c.exercicio);
        EXPECT_EQ(coluna(dm.cdsRecorc, "FICHA"), c.fichas);
        // For 2018 there is no query at all, not one that finds nothing: the SQL text itself is
        // empty.
        EXPECT_EQ(dm.SqlReceitasConvenio(c.exercicio).isEmpty(), c.exercicio <= 2018);
    }
}

TEST_F(Convenios, ALineShowsItsForecastWithItsDeductionsAddedAndItsSource)
{
    struct Caso {
        int exercicio;
        int ficha;
        const char* natureza;
        const char* fonte;
        const char* valor;
    };
    // Ficha 2 shows 1000 + 150 + 50 = 1200.00 and ficha 4 shows 700 + 25.5 = 725.50, while ficha 1
    // has no deductions and keeps 500.00. The nature is the first eight digits of the code. The
    // source is VINGRUPO in 2021, and in 2024 the joined parts 1, 631 and 000.
    const Caso casos[] = {{2021, 2, "13210011", "122", "1200.00"},
                          {2021, 1, "17181131", "163", "500.00"},
                          {2024, 4, "17135001", "1631000", "725.50"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha);
        Instalacao inst(c.exercicio);
        TdmConvenios dm;
        dm.iniciaForm();
        ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(c.ficha))));
        EXPECT_EQ(dm.cdsRecorc.FieldByName(QStringLiteral("NATUREZARECEITA")).AsString(), QLatin1String(c.natureza));
        EXPECT_EQ(dm.cdsRecorc.FieldByName(QStringLiteral("CODFONTRECURSOS")).AsString(), QLatin1String(c.fonte));
        // The parsed value is dereferenced at once, so the texts in the table must be valid
        // numbers.
        EXPECT_EQ(dm.cdsRecorc.FieldByName(QStringLiteral("VLPREVISAO")).AsDecimal(), *Decimal::parse(QString::fromLatin1(c.valor)));
    }
}

TEST_F(Convenios, AmendmentsAndSharesFollowTheCurrentRow)
{
    Instalacao inst(2021);
    TdmConvenios dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsConvenio.Locate(QStringLiteral("CONVENIO"), Variant(QStringLiteral("10"))));
    EXPECT_EQ(coluna(dm.cdsAditivo, "TERMO"), (QStringList{"00001/26", "00002/26"}));
    // Agreement 12 has no amendments, so the two rows of agreement 10 must be gone after the move
    // and not linger.
    ASSERT_TRUE(dm.cdsConvenio.Locate(QStringLiteral("CONVENIO"), Variant(QStringLiteral("12"))));
    EXPECT_TRUE(dm.cdsAditivo.IsEmpty());

    ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(2))));
    // Ficha 2 has two shares, listed in the order of their keys: 2 for agreement 11, then 3 for
    // agreement 10.
    EXPECT_EQ(coluna(dm.cdsRecorcConvenio, "CONVENIO"), (QStringList{"11", "10"}));
    ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(1))));
    EXPECT_EQ(coluna(dm.cdsRecorcConvenio, "CONVENIO"), (QStringList{"10"}));
}

TEST_F(Convenios, TheSearchFiltersWhatWasReadComparingTheTextsAsValues)
{
    struct Caso {
        // Names the case in the trace; the fields below are the search boxes in the order in which
        // pesquisar takes them.
        const char* quem;
        QString codigo, numero, numeroTce, ano, nome, dtAssi;
        QStringList esperado;
    };
    // An untouched date mask, with only its slashes, counts as no criterion. The suite number
    // matches from its beginning and in any case, so "ab-" finds AB-15/2026 but "15/" does not,
    // whereas the court number matches anywhere. The quote in "o'b" has to reach the comparison as
    // a plain character.
    const Caso casos[] = {
        {"nothing", "", "", "", "", "", "  /  /    ", {"10", "11", "12"}},
        {"the code", "11", "", "", "", "", "", {"11"}},
        {"a name in lower case", "", "", "", "", "obras", "", {"10", "11"}},
        {"the suite number's beginning", "", "ab-", "", "", "", "", {"10"}},
        {"not its middle", "", "15/", "", "", "", "", {}},
        {"a quote", "", "o'b", "", "", "", "", {"12"}},
        {"the court number anywhere", "", "", "0001/", "", "", "", {"12"}},
        {"the year", "", "", "", "2025", "", "", {"12"}},
        {"the signing date", "", "", "", "", "", "10/04/2026", {"11"}},
    };
    Instalacao inst(2026);
    TdmConvenios dm;
    dm.iniciaForm();
    // One module serves all the cases, so each search must start from everything that was read:
    // after "11" left a single row, "obras" finds two again.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        dm.pesquisar(c.codigo, c.numero, c.numeroTce, c.ano, c.nome, c.dtAssi, QString());
        EXPECT_EQ(coluna(dm.cdsConvenio, "CONVENIO"), c.esperado);
    }
}

TEST_F(Convenios, SavingWritesTheCourtFieldsAndSharesInOneTransaction)
{
    Instalacao inst(2026);
    TdmConvenios dm;
    dm.iniciaForm();
    // Choosing agreement 10 also decides the amendments: First on cdsAditivo then stands on its
    // term 00001/26, the row with key 1 that is checked below.
    ASSERT_TRUE(dm.cdsConvenio.Locate(QStringLiteral("CONVENIO"), Variant(QStringLiteral("10"))));
    dm.cdsConvenio.Edit();
    dm.cdsConvenio.FieldByName(QStringLiteral("NUMCONV_PADRAOTCE")).setAsString(QStringLiteral("000015/2026"));
    dm.cdsConvenio.FieldByName(QStringLiteral("DTENVIO_TCE")).setAsDate(QDate(2026, 5, 10));
    dm.cdsConvenio.Post();
    dm.cdsAditivo.First();
    dm.cdsAditivo.Edit();
    dm.cdsAditivo.FieldByName(QStringLiteral("DTENVIO_TCE")).setAsDate(QDate(2026, 5, 11));
    dm.cdsAditivo.Post();
    // The share is attached to the current forecast line, so this Locate determines the FICHA that
    // gets stored. Ficha 4 had no share before.
    ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(4))));
    dm.adicionaConvenio(QStringLiteral("11"), Decimal(12345, 2));

    // One answer is enough: it serves the confirmation, and the success message that follows needs
    // none.
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.salvar());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    EXPECT_EQ(Instalacao::valor("SELECT NUMCONV_PADRAOTCE FROM CADCONV WHERE PK_CADCONV = 1").toString(),
              QStringLiteral("000015/2026"));
    EXPECT_EQ(Instalacao::valor("SELECT DTENVIO_TCE FROM CADCONVADITAMENTO WHERE PK_CADCONVADITAMENTO = 1").toDate(),
              QDate(2026, 5, 11));
    EXPECT_EQ(Instalacao::valor("SELECT VALORPREV FROM RECORC_CONVENIO WHERE FICHA = 4 AND CONVENIO = '11'").toDecimal(),
              Decimal(12345, 2));
    // The test supplies no key for the new share, so a positive one shows that it was assigned
    // along the way.
    EXPECT_GT(Instalacao::valor("SELECT PK_RECORC_CONVENIO FROM RECORC_CONVENIO WHERE FICHA = 4").toInt64(), 0);
    EXPECT_FALSE(dm.Pendente());
}

TEST_F(Convenios, ARefusedRowStoresNothingKeepsTheEditsAndReportsNoSuccess)
{
    Instalacao inst(2026);
    TdmConvenios dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsConvenio.Locate(QStringLiteral("CONVENIO"), Variant(QStringLiteral("10"))));
    // This change could be stored by itself, since nobody else touched the agreement. That makes
    // it the witness for the transaction: it must vanish when the amendment is refused.
    dm.cdsConvenio.Edit();
    dm.cdsConvenio.FieldByName(QStringLiteral("NUMCONV_PADRAOTCE")).setAsString(QStringLiteral("000015/2026"));
    dm.cdsConvenio.Post();
    dm.cdsAditivo.First();
    dm.cdsAditivo.Edit();
    dm.cdsAditivo.FieldByName(QStringLiteral("DTENVIO_TCE")).setAsDate(QDate(2026, 5, 11));
    dm.cdsAditivo.Post();
    // Another workstation changed the amendment since it was read.
    {
        // A connection of its own changes the row behind the module's back. It alters TERMO while
        // the module alters DTENVIO_TCE, so the save is refused even though the two changes
        // concern different columns.
        TFDConnection outra;
        outra.Params() = DM->Conexao.Params();
        outra.Open();
        outra.ExecSQL(QStringLiteral("UPDATE CADCONVADITAMENTO SET TERMO = '00009/26' WHERE PK_CADCONVADITAMENTO = 1"));
        outra.Close();
    }
    // The user confirms, so the false result comes from the refused row and not from a declined
    // question.
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.salvar());
    EXPECT_FALSE(textos().contains(QStringLiteral("Alteração Salva Com Sucesso!")));
    // Still null: the agreement's change was not stored without the amendment's.
    EXPECT_TRUE(Instalacao::valor("SELECT NUMCONV_PADRAOTCE FROM CADCONV WHERE PK_CADCONV = 1").isNull());
    EXPECT_TRUE(dm.Pendente());
    // The change to the agreement remains in the dataset's log, so the user can try again without
    // typing it anew.
    EXPECT_EQ(dm.cdsConvenio.ChangeCount(), 1);
}

TEST_F(Convenios, CancellingDropsAShareNotSaved)
{
    Instalacao inst(2021);
    TdmConvenios dm;
    dm.iniciaForm();
    ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(1))));
    // Ficha 1 starts with a share of agreement 10 only; the new one is shown after it and exists
    // only in memory.
    dm.adicionaConvenio(QStringLiteral("11"), Decimal(5, 0));
    EXPECT_EQ(coluna(dm.cdsRecorcConvenio, "CONVENIO"), (QStringList{"10", "11"}));
    // With "no" the first cancelar must leave the share in place, so the module is still pending.
    // The second call, answered "yes", drops it and brings back the list as it was read.
    dialogos.Answer(mrNo);
    dm.cancelar();
    EXPECT_TRUE(dm.Pendente());
    dialogos.Answer(mrYes);
    dm.cancelar();
    EXPECT_FALSE(dm.Pendente());
    EXPECT_EQ(coluna(dm.cdsRecorcConvenio, "CONVENIO"), (QStringList{"10"}));
}

TEST_F(Convenios, AnAgreementCountsOnlyForTheEntityOfTheLine)
{
    Instalacao inst(2021);
    TdmConvenios dm;
    dm.iniciaForm();
    // Ficha 1 belongs to entity 1, and the answers below depend on this current row.
    ASSERT_TRUE(dm.cdsRecorc.Locate(QStringLiteral("FICHA"), Variant(qint64(1))));
    EXPECT_TRUE(dm.ConvenioDaFicha(QStringLiteral("10")));
    // Blanks around the typed code are ignored. Agreement 12 exists but belongs to entity 2, and
    // 99 does not exist; both give the same false.
    EXPECT_TRUE(dm.ConvenioDaFicha(QStringLiteral(" 11 ")));
    EXPECT_FALSE(dm.ConvenioDaFicha(QStringLiteral("12")));
    EXPECT_FALSE(dm.ConvenioDaFicha(QStringLiteral("99")));
}

TEST_F(Convenios, ThePickerOffersKindsFourToSevenStillValidInTheExercise)
{
    Instalacao inst(2026);
    // Expired on the last day before the exercise, so agreement 12 drops out although its kind, 4,
    // would be accepted.
    DM->Conexao.ExecSQL(QStringLiteral("UPDATE CADCONV SET DTVENC = '2025-12-31' WHERE PK_CADCONV = 3"));
    // Expires in January 2026, inside the exercise, and is therefore still offered.
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, TIPO, DTVENC) "
                                       "VALUES (4, 1, '9', 7, '2026-01-31')"));
    // Kind 3 lies just below the accepted range; with no expiry date, the kind is the only thing
    // that can exclude it.
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO CADCONV (PK_CADCONV, EMPRESA, CONVENIO, TIPO) VALUES (5, 1, '8', 3)"));
    TdmConvenios dm;
    dm.iniciaForm();
    // The query runs in a dataset shared through DM, so it is closed before its text is replaced
    // and again once it has been read.
    TClientDataSet& q = DM->CdsAux2;
    q.Close();
    q.setCommandText(dm.SqlPesquisaConvenio());
    q.Open();
    // Agreements 10 and 11 have no DTVENC and count as valid. The order is that of the numbers: as
    // text, "9" would come after "11", and by key it would come last too.
    EXPECT_EQ(coluna(q, "CONVENIO"), (QStringList{"9", "10", "11"}));
    q.Close();
}

} // namespace ConveniosTest_
