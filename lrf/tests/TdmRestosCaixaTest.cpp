// The year-end inscription and its cash availability: the oldest
// commitments of a source take the balance first, a row the balance covers
// in part is split, only the chosen entity's rows are replaced, and the
// balances per source net of the extra-budget items to be returned.
#include "lrf/tests/FixturaRestos.h"

#include "core/FuncoesMensagens.h"
#include "lrf/DocumentoIDERP.h"
#include "lrf/DocumentoLRF.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace TdmRestosCaixaTest_ {

using FixturaRestos::Restos;

// The visible rows of the list, one text per row, every field in order.
QStringList Lista(TClientDataSet& cds)
{
    QStringList r;
    // The walk moves the cursor and leaves it at the end. A test that then works on a certain row
    // has to position the list itself, with First or setRecNo.
    for (cds.First(); !cds.Eof(); cds.Next()) {
        QStringList c;
        for (int i = 0; i < cds.Fields().Count(); ++i) {
            const TField& f = cds.Fields()[i];
            // Decimals are printed from their BCD value with the scale they carry, so 60.0000 and
            // 60.00 are different texts here. A null decimal goes through AsString instead.
            c << (isDecimalType(f.DataType()) && !f.IsNull() ? f.AsBCD().toString() : f.AsString());
        }
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// Entity, source, detail: balance.
QStringList Saldos(TClientDataSet& cds)
{
    // The balance is brought to two decimals, so unlike in Lista its own scale plays no part in
    // the comparison. This walk also leaves the cursor at the end.
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r << QStringLiteral("%1|%2|%3: %4")
                 .arg(cds.FieldByName(QStringLiteral("EMPRESA")).AsString(),
                      cds.FieldByName(QStringLiteral("FONTERECURSO")).AsString(),
                      cds.FieldByName(QStringLiteral("CODCO")).AsString(),
                      cds.FieldByName(QStringLiteral("SALDO")).AsBCD().rescaled(2).toString());
    return r;
}

// Base for the tests on the default year. The SQL data must be loaded before abre, since the
// balances are already read when the list is opened.
struct Caixa : ::testing::Test {
    Restos r;
    void abre(const QString& entidade = QStringLiteral("1"))
    {
        r.Abre();
        r.dm->carregaXML_IDERP(entidade);
    }
    void calcula(const QString& entidade = QStringLiteral("1"))
    {
        // calculaDisponibCaixa asks about manual changes before it does anything, so the Yes must
        // be waiting when it is called.
        r.dialogos.Answer(mrYes);
        r.dm->calculaDisponibCaixa(entidade);
    }
};

TEST(CaixaExercicios, BalanceOfHundredWithSixtyThenSeventy)
{
    struct Caso {
        const char* ano;
        const char* fixture;
        QStringList lista;
        QStringList saldos;
    };
    // In 2026, source 1500000 has 100: commitment 10 takes 60 and leaves 40, so commitment 11 of
    // 70 is split into 40 with cash (S) and 30 without (N), the N row listed first. Source 1600000
    // has 50: the processed 40 of commitment 12 is covered, and 10 remain for its non-processed
    // 60, giving N 50 and S 10. Both balances end at zero. The 2022 case repeats the first split
    // with the short source code 100 and no detail.
    const std::vector<Caso> casos = {
        {"2026",
         "caixa.sql",
         {QStringLiteral("S|N|1|02001|10|01/02/2026|80|1500000|60.0000|0.0000|0.0000|60.00|1001"),
          QStringLiteral("N|N|1|02001|11|01/03/2026|80|1500000|70.0000|0.0000|0.0000|30.00|1001"),
          QStringLiteral("S|N|1|02001|11|01/03/2026|80|1500000|70.0000|0.0000|0.0000|40.00|1001"),
          // The processed part of a commitment comes before its non-processed part.
          QStringLiteral("S|S|1|03002|12|01/04/2026|81|1600000|100.0000|40.0000|0.0000|40.00|"),
          QStringLiteral("N|N|1|03002|12|01/04/2026|81|1600000|100.0000|40.0000|0.0000|50.00|"),
          QStringLiteral("S|N|1|03002|12|01/04/2026|81|1600000|100.0000|40.0000|0.0000|10.00|")},
         {QStringLiteral("1|1500000|1001: 0.00"), QStringLiteral("1|1600000|0: 0.00")}},
        {"2022",
         "caixa_2022.sql",
         {QStringLiteral("S|N|1|02001|10|01/02/2022|80|100|60.0000|0.0000|0.0000|60.00|"),
          QStringLiteral("N|N|1|02001|11|01/03/2022|80|100|70.0000|0.0000|0.0000|30.00|"),
          QStringLiteral("S|N|1|02001|11|01/03/2022|80|100|70.0000|0.0000|0.0000|40.00|")},
         {QStringLiteral("1|100|: 0.00")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        // Each case builds its own Restos because the year is given at construction; the Caixa
        // fixture would offer just one.
        Restos r(QString::fromLatin1(c.ano));
        r.Carrega(QString::fromLatin1(c.fixture));
        r.Abre();
        r.dm->carregaXML_IDERP(QStringLiteral("1"));
        // Opening loads the stored list, and nothing has been stored yet; the rows appear only
        // through the calculation.
        EXPECT_TRUE(r.dm->cdsInscricaoRP.IsEmpty());
        r.dialogos.Answer(mrYes);
        r.dm->calculaDisponibCaixa(QStringLiteral("1"));
        // Reading the messages also empties them, so each later check sees just what came after
        // this one.
        EXPECT_EQ(r.Mensagens(), (QStringList{TdmRestos::PerguntaAlteracoesManuais(),
                                              QStringLiteral("Calculado com sucesso!")}));
        EXPECT_EQ(Lista(r.dm->cdsInscricaoRP), c.lista);
        EXPECT_EQ(Saldos(r.dm->cdsSaldoBancario), c.saldos);

        // Stored and read back as it was.
        r.dialogos.Answer(mrYes);
        // Saving asks a question too, hence the queued Yes. Only the last message is compared
        // below, as the question comes before it.
        r.dm->salvarGeral(true);
        EXPECT_EQ(r.Mensagens().last(), QStringLiteral("Dados salvos com sucesso!"));
        r.dm->carregaXML_IDERP(QStringLiteral("1"));
        EXPECT_EQ(Lista(r.dm->cdsInscricaoRP), c.lista);
    }
}

TEST_F(Caixa, OnlyTheChosenEntitysRowsAreReplaced)
{
    r.Carrega(QStringLiteral("caixa.sql"));
    r.Abre();
    {
        // The document is written through a separate data set, so the rows exist before the module
        // loads anything. Commitment 5 of entity 2 must survive; commitment 99 of entity 1 is no
        // commitment of the fixture and must disappear.
        TClientDataSet cds;
        // Gives the data set the document's own fields; without them the FieldByName calls below
        // would find nothing.
        DocumentoLRF::Declara(cds, DocumentoIDERP::Campos());
        for (const auto& [empresa, nempg] : {std::pair{2, 5}, std::pair{1, 99}}) {
            cds.Append();
            cds.FieldByName(QStringLiteral("DISPCAIXA")).setAsString(QStringLiteral("S"));
            cds.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
            cds.FieldByName(QStringLiteral("NEMPG")).setAsInteger(nempg);
            cds.FieldByName(QStringLiteral("APAGAR")).setAsString(QStringLiteral("77"));
            cds.Post();
        }
        ASSERT_TRUE(DocumentoLRF::Grava(cds, DocumentoIDERP::Nome, false));
    }
    // Only entity 1 is loaded and calculated. The save must still keep the row of entity 2, which
    // is not in this list.
    r.dm->carregaXML_IDERP(QStringLiteral("1"));
    calcula();
    r.dialogos.Answer(mrYes);
    r.dm->salvarGeral(true);
    r.Mensagens();
    // An empty entity loads the rows of all entities, so the kept row and the replaced ones can be
    // seen together.
    r.dm->carregaXML_IDERP(QString());
    QStringList empenhos;
    for (r.dm->cdsInscricaoRP.First(); !r.dm->cdsInscricaoRP.Eof(); r.dm->cdsInscricaoRP.Next())
        empenhos << r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("EMPRESA")).AsString() + QLatin1Char('/')
                        + r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("NEMPG")).AsString() + QLatin1Char('/')
                        + r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")).AsString();
    // The row of entity 2 is there, 1/99 is gone, and the six calculated rows of entity 1 follow
    // in the order of the first test.
    EXPECT_EQ(empenhos, (QStringList{QStringLiteral("2/5/S"), QStringLiteral("1/10/S"), QStringLiteral("1/11/N"),
                                     QStringLiteral("1/11/S"), QStringLiteral("1/12/S"), QStringLiteral("1/12/N"),
                                     QStringLiteral("1/12/S")}));
}

TEST_F(Caixa, NothingWithoutAnEntityOrAfterNo)
{
    r.Carrega(QStringLiteral("caixa.sql"));
    abre();
    // The missing entity is noticed before the question, so no answer is queued and the message
    // stands alone.
    r.dm->calculaDisponibCaixa(QString());
    EXPECT_EQ(r.Mensagens(), QStringList{QStringLiteral("Informe a entidade!!!")});
    r.dialogos.Answer(mrNo);
    r.dm->calculaDisponibCaixa(QStringLiteral("1"));
    // After No there is the question and no success message, and the list stays as empty as it was
    // opened.
    EXPECT_EQ(r.Mensagens(), QStringList{TdmRestos::PerguntaAlteracoesManuais()});
    EXPECT_TRUE(r.dm->cdsInscricaoRP.IsEmpty());
}

TEST_F(Caixa, TheBalanceLabelFollowsTheListOnlyAfterACalculation)
{
    r.Carrega(QStringLiteral("caixa.sql"));
    QStringList rotulos;
    r.Abre();
    // The hook is set before the list is loaded, so a label sent during loading would be caught by
    // the check below.
    r.dm->tela.lblInfoSaldo = [&](const QString& t) { rotulos << t; };
    r.dm->carregaXML_IDERP(QStringLiteral("1"));
    EXPECT_TRUE(rotulos.isEmpty());
    calcula();
    ASSERT_FALSE(rotulos.isEmpty());
    // The calculation leaves the list on its first row, commitment 10, and the last label names
    // that row's source and detail.
    EXPECT_EQ(rotulos.last(), QStringLiteral("Saldo das contas bancárias na fonte de recursos 1500000 - 1001"));
    // Row 4 is the first of commitment 12, on source 1600000. Its detail is empty, so the label
    // ends after the dash. The balance list moves along to the same source, although its own
    // detail for that source reads 0.
    r.dm->cdsInscricaoRP.setRecNo(4);
    EXPECT_EQ(rotulos.last(), QStringLiteral("Saldo das contas bancárias na fonte de recursos 1600000 - "));
    EXPECT_EQ(r.dm->cdsSaldoBancario.FieldByName(QStringLiteral("FONTERECURSO")).AsString(), QStringLiteral("1600000"));
}

TEST_F(Caixa, AClickOnTheMarkMovesTheAmountBetweenRowAndBalance)
{
    r.Carrega(QStringLiteral("caixa.sql"));
    abre();
    calcula();
    // Commitment 10, marked S with 60, on a source whose balance the calculation has brought down
    // to 0.
    r.dm->cdsInscricaoRP.First();
    // The reference is to the field, not to a value: each read gives the balance of the row that
    // cdsSaldoBancario stands on at that moment.
    TField& saldo = r.dm->cdsSaldoBancario.FieldByName(QStringLiteral("SALDO"));
    // Taking the mark away gives the row's amount back, 0 + 60 = 60; setting it again takes the 60
    // once more.
    r.dm->alternaDisponibilidade();
    EXPECT_EQ(r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(saldo.AsBCD().rescaled(2).toString(), QStringLiteral("60.00"));
    r.dm->alternaDisponibilidade();
    EXPECT_EQ(r.dm->cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")).AsString(), QStringLiteral("S"));
    EXPECT_EQ(saldo.AsBCD().rescaled(2).toString(), QStringLiteral("0.00"));
    // Nothing prevents a negative balance.
    r.dm->cdsInscricaoRP.setRecNo(2);
    // Row 2 is the uncovered 30 of commitment 11. Marking it S takes 30 from a balance of 0, hence
    // -30.
    r.dm->alternaDisponibilidade();
    EXPECT_EQ(saldo.AsBCD().rescaled(2).toString(), QStringLiteral("-30.00"));
}

TEST_F(Caixa, BalancesNetOfTheItemsToBeReturned)
{
    r.Carrega(QStringLiteral("caixa.sql"));
    // Source 1500000 has 100 and loses the 30 credited to item 5, once although two allocations
    // name the item; the 500 of January 2027 lies after the year. That gives 70. Source 1600000
    // has 50 and loses the 5 of item 6, leaving 45. The 1000 of item 7 does not count. Entity 2
    // has no cash on its source, so its item 5 alone gives -8. The source code is FONINDUSO,
    // FONGRUPO and FONCODIGO joined, 1 + 500 + 000, with FONRO as the detail.
    r.Executa({
        // Item 5 (to be returned) booked on two allocations, counted once;
        // item 6 (a financial asset); item 7 of another kind; the chamber's item 5.
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FICHA_EXTRA) VALUES (90, 90, 'S', 1, 5)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FICHA_EXTRA) VALUES (91, 91, 'S', 1, 5)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FICHA_EXTRA) VALUES (92, 92, 'S', 1, 6)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FICHA_EXTRA) VALUES (93, 93, 'S', 1, 7)"),
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FICHA_EXTRA) VALUES (94, 94, 'S', 2, 5)"),
        QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                       "VALUES (5, 1, '218810101', '1', '500', '000', '1001')"),
        QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO) "
                       "VALUES (6, 1, '113510100', '1', '600', '000')"),
        QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                       "VALUES (7, 1, '351100000', '1', '500', '000', '1001')"),
        QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                       "VALUES (5, 2, '218810101', '1', '500', '000', '1001')"),
        QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                       "VALUES (1, 5, 1, '2026-02-01', 0, 30)"),
        QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                       "VALUES (2, 5, 1, '2027-01-05', 0, 500)"),
        QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                       "VALUES (3, 6, 1, '2026-06-01', 0, 5)"),
        QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                       "VALUES (4, 7, 1, '2026-06-01', 0, 1000)"),
        QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                       "VALUES (5, 5, 2, '2026-06-01', 0, 8)"),
        // A source with unpaid commitments and no cash.
        QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EXTRA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) "
                       "VALUES (83, 83, 'N', 1, '1', '700', '000')"),
        QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, NEMPG, TPEM, VADEM, DATAE) "
                       "VALUES (806, 83, 83, 16, 'OR', 5, '2026-04-01')"),
    });
    abre();
    // No calculation has run, so these are the balances as opened, before any commitment takes its
    // share. Entity 2 is listed although entity 1 was opened, and source 1700000 appears with zero
    // because of its unpaid commitment.
    EXPECT_EQ(Saldos(r.dm->cdsSaldoBancario),
              (QStringList{QStringLiteral("1|1500000|1001: 70.00"), QStringLiteral("1|1600000|0: 45.00"),
                           QStringLiteral("1|1700000|0: 0.00"), QStringLiteral("2|1500000|1001: -8.00")}));
}

TEST(SaldoExtraDataFicha, OneItemsBalanceOfThePeriod)
{
    Restos r;
    // For item 5 of entity 1 the 7 credited in December 2025 is the opening balance, and 7 - 4 +
    // 30 = 33 the closing one. The booking of January 2027 falls after the period, and the 99
    // belongs to the same item number in entity 2.
    r.Executa({QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (5, 1, '218810101')"),
               QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (5, 2, '218810101')"),
               QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO_TCE) VALUES (6, 1, '218810101')"),
               QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                              "VALUES (1, 5, 1, '2025-12-20', 0, 7)"),
               QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                              "VALUES (2, 5, 1, '2026-02-01', 4, 30)"),
               QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                              "VALUES (3, 5, 1, '2027-01-05', 0, 500)"),
               QStringLiteral("INSERT INTO EXTRA_LANCAMENTO (PK_EXTRA_LANCAMENTO, EXTRA, EMPRESA, DTLAN, DEBIT, CREDI) "
                              "VALUES (4, 5, 2, '2026-02-01', 0, 99)")});
    r.Abre();
    struct Caso {
        int extra;
        int empresa;
        const char* esperado;
    };
    // Opening balance, debits, credits, closing balance.
    for (const Caso& c : {Caso{5, 1, "-1|7.0000|4.0000|30.0000|33.0000"}, Caso{6, 1, "-1|0.0000|0.0000|0.0000|0.0000"},
                          Caso{8, 1, ""}}) {
        SCOPED_TRACE(c.extra);
        TFDQuery q(&DM->Conexao);
        // The procedure is read like a table, so the number of rows it gives is part of the
        // result: item 6 exists without bookings and gives one row of zeros, while item 8 does not
        // exist and gives none.
        q.setSQL(QStringLiteral("SELECT DB, SALDO_INICIAL, DEBIT, CREDI, SALDO FROM "
                                "SALDO_EXTRA_DATA_FICHA(:FICHA, :EMPRESA, :INICIO, :FIM)"));
        q.ParamByName(QStringLiteral("FICHA")).setAsInteger(c.extra);
        q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(c.empresa);
        // The first day separates the opening balance from the movement: what was booked earlier
        // is summed into SALDO_INICIAL, and what falls within the two dates is shown as DEBIT and
        // CREDI.
        q.ParamByName(QStringLiteral("INICIO")).setAsDate(QDate(2026, 1, 1));
        q.ParamByName(QStringLiteral("FIM")).setAsDate(QDate(2026, 12, 31));
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList v;
            for (int i = 0; i < q.Fields().Count(); ++i) {
                const TField& f = q.Fields()[i];
                v << (isDecimalType(f.DataType()) ? f.AsBCD().toString() : f.AsString());
            }
            linhas << v.join(QLatin1Char('|'));
        }
        // Rows are joined by line breaks, so an unexpected second row would show as a difference,
        // and no row at all compares equal to the empty text.
        EXPECT_EQ(linhas.join(QLatin1Char('\n')), QString::fromLatin1(c.esperado));
    }
}

} // namespace TdmRestosCaixaTest_
