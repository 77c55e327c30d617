// The complementary LRF data on a year database: the save checks by
// exercise, the row checks of measures and expenses, the documents deleted
// with their last row, the month restriction and the bimester figures.
#include "lrf/TdmDadosLRF.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoDadosLRF.h"
#include "lrf/DocumentoDespNaoExecutadasLRF.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoMedidasLRF.h"
#include "platform/base/Exception.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TdmDadosLRFTest_ {

Variant t(const char* s) { return Variant(QString::fromUtf8(s)); }

// Members are built in declaration order and destroyed in reverse: the installation exists before
// the data module, and the scope that makes the scripted dialogs current outlives it. GoogleTest
// builds a new fixture for each TEST_F, so cases within one test share this state but tests do
// not.
struct TdmDadosLRFTest : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmDadosLRF dm;

    // The year is set before loading because the save rules depend on it. Calling this again on
    // the same data module reloads it, which the table-driven test relies on.
    void abre(int ano)
    {
        dm.ano = ano;
        dm.carregaXML();
    }

    // Texts of the dialogs shown since the last Clear, in order. Comparing the whole list also
    // proves that no further message appeared.
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }

    // Leaves the new row unsaved, with its month filled in. Assigning a field does not move the
    // cursor, so the scroll handler is called by hand to bring the measures in line with the month
    // just typed.
    void novoMes(const char* mes)
    {
        dm.incluir();
        dm.cdsDados.FieldByName("mesReferencia").setAsString(mes);
        dm.cdsDadosAfterScroll();
    }

    // A null description leaves the field untouched. Post runs the row check, so a bad number or a
    // missing month ends here in EAbort.
    void medida(const char* numero, const char* descricao = nullptr)
    {
        dm.cdsMedidas.Append();
        dm.cdsMedidas.FieldByName("medida").setAsString(numero);
        if (descricao)
            dm.cdsMedidas.FieldByName("descrMedida").setAsString(QString::fromUtf8(descricao));
        dm.cdsMedidas.Post();
    }

    // The row of `mes` with one measure, saved.
    void mesComMedida(const char* mes, const char* numero)
    {
        // The 2 passed to salvar means the target was missed, which is the answer that demands a
        // measure. A failed ASSERT leaves only this helper, not the calling test.
        novoMes(mes);
        medida(numero);
        ASSERT_TRUE(dm.salvar(2));
    }

    // Reads the stored document into a dataset of its own, so the count shows what was saved and
    // not what the data module holds in memory. A load that fails gives -1, which cannot be
    // mistaken for a row count.
    int gravados(const QString& documento, const CamposDocumento& campos)
    {
        TClientDataSet cds;
        DocumentoLRF::Declara(cds, campos);
        return DocumentoLRF::Carrega(cds, documento) ? cds.RecordCount() : -1;
    }
};

// The answers are 1 for target met, 2 for missed and 0 for none given; only 2 asks for measures.
// What satisfies it depends on the year: the 2019 cases need a measure row and ignore the free
// text, while the 2018 cases need the text and treat blanks as empty.
TEST_F(TdmDadosLRFTest, SaveChecksTellTheirMessageAndControl)
{
    const QString semMedidas =
        QStringLiteral("Como a meta não foi cumprida, as medidas adotadas e a adotar devem ser informadas!");
    const struct {
        const char* nome;
        int ano;
        const char* mes;
        int meta;
        const char* adotadas;
        bool comMedida;
        QString mensagem; // empty: saved
        const char* foco;
    } casos[] = {
        {"sem_mes", 2026, "", 1, nullptr, false,
         QStringLiteral("Informe o mês de referência! (Para geração do Acompanhamento Mensal)"), "ComboBox1"},
        {"meta_cumprida", 2026, "02", 1, nullptr, false, {}, ""},
        {"sem_resposta", 2026, "02", 0, nullptr, false, {}, ""},
        {"2019_nao_sem_medida", 2019, "04", 2, "TEXTO", false, semMedidas, "DBGrid2"},
        {"2019_nao_com_medida", 2019, "04", 2, nullptr, true, {}, ""},
        {"2018_nao_sem_texto", 2018, "04", 2, "  ", false, semMedidas, "memoMedidasAdotadas"},
        {"2018_nao_com_texto", 2018, "04", 2, "Cobrança da dívida ativa", false, {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so documents saved by the previous case are removed;
        // otherwise the counts and the Existe check below would see them.
        inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES")});
        abre(c.ano);
        novoMes(c.mes);
        if (c.adotadas)
            dm.cdsDados.FieldByName("medidasAdotadas").setAsString(QString::fromUtf8(c.adotadas));
        if (c.comMedida)
            medida("3");
        // Dropped just before the save, so that the list compared below holds only what salvar
        // said.
        dialogos.Clear();
        const bool salvou = dm.salvar(c.meta);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(salvou);
            EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
            EXPECT_EQ(gravados(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos()), 1);
            dm.carregaXML();
            // No answer is stored as an empty string, not as "0"; the answers 1 and 2 are stored
            // as those digits. The reload above makes this the saved value.
            EXPECT_EQ(dm.cdsDados.FieldByName("metaCumprida").AsString(), c.meta ? QString::number(c.meta) : "");
        } else {
            EXPECT_FALSE(salvou);
            EXPECT_EQ(textos(), QStringList{c.mensagem});
            EXPECT_EQ(dm.ComponenteFocus, c.foco);
            // A refused check keeps the typed row in insert, so the user can correct it, and
            // writes no document. The cancel below discards that row before the next case loads.
            EXPECT_EQ(dm.cdsDados.State(), TDataSetState::dsInsert);
            EXPECT_FALSE(DocumentoLRF::Existe(DocumentoDadosLRF::Nome));
            dm.cancelar();
        }
    }
}

TEST_F(TdmDadosLRFTest, APendingMeasureCountsForTheMissedTarget)
{
    // Typed and not yet posted: the save posts it and stores it.
    abre(2019);
    // 2019 is a year in which only a measure row meets the demand, so the save can succeed only if
    // the pending row is taken into account.
    novoMes("04");
    dm.cdsMedidas.Append();
    dm.cdsMedidas.FieldByName("medida").setAsString("7");
    EXPECT_TRUE(dm.salvar(2));
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    EXPECT_EQ(gravados(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos()), 1);
    // A pending row without a number counts for nothing.
    dialogos.Clear();
    novoMes("06");
    dm.cdsMedidas.Append();
    // The empty row does not trigger the row check's own message about the missing number. The
    // save skips it, finds no measure for the month and reports the missed target instead.
    EXPECT_FALSE(dm.salvar(2));
    EXPECT_EQ(textos(),
              QStringList{"Como a meta não foi cumprida, as medidas adotadas e a adotar devem ser informadas!"});
}

// The number is judged as text: "05" is refused although its value is 5. Single digits such as "9"
// pass, "0" and "10" do not, and "99" passes only with a description that is not blank.
TEST_F(TdmDadosLRFTest, MeasureRowCheck)
{
    abre(2026);
    const struct {
        const char* nome;
        const char* medida;
        const char* descricao;
        const char* mensagem; // null: posted
    } casos[] = {
        {"sem_numero", " ", nullptr, "Informe o número da medida!!!"},
        {"numero_10", "10", nullptr, "Número da medida incorreto!!!"},
        {"numero_0", "0", nullptr, "Número da medida incorreto!!!"},
        {"numero_05", "05", nullptr, "Número da medida incorreto!!!"},
        {"outras_sem_descricao", "99", " ", "Quando a medida escolhida for \"99\" é obrigatório informar a descrição!!!"},
        {"outras", "99", "Revisão do cadastro", nullptr},
        {"numero_9", "9", nullptr, nullptr},
    };
    // Without the row's month no measure goes in.
    dm.incluir();
    // The row was added without a month, unlike in novoMes, so even the valid number 1 must be
    // refused.
    dm.cdsMedidas.Append();
    dm.cdsMedidas.FieldByName("medida").setAsString("1");
    EXPECT_THROW(dm.cdsMedidas.Post(), EAbort);
    EXPECT_EQ(textos(), QStringList{"Selecione o mês de referência da remessa!"});
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    dm.cdsMedidas.Cancel();
    // Set directly, without the scroll call that novoMes makes. The rows posted below still
    // receive "06".
    dm.cdsDados.FieldByName("mesReferencia").setAsString("06");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        dm.cdsMedidas.Append();
        dm.cdsMedidas.FieldByName("medida").setAsString(c.medida);
        if (c.descricao)
            dm.cdsMedidas.FieldByName("descrMedida").setAsString(QString::fromUtf8(c.descricao));
        if (c.mensagem) {
            EXPECT_THROW(dm.cdsMedidas.Post(), EAbort);
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            // The refused row is still pending after the exception and has to be dropped before
            // the next case appends its own.
            dm.cdsMedidas.Cancel();
        } else {
            EXPECT_NO_THROW(dm.cdsMedidas.Post());
            // The test never fills this field; the month comes from the current main row when the
            // measure is posted.
            EXPECT_EQ(dm.cdsMedidas.FieldByName("mesReferencia").AsString(), "06");
        }
    }
}

// Each refused case breaks one rule and keeps the other fields valid, so the message tells which
// check fired. A zero value counts as missing, and so does a justification made of blanks.
TEST_F(TdmDadosLRFTest, ExpenseRowCheck)
{
    abre(2026);
    novoMes("03");
    const struct {
        const char* nome;
        const char* natureza;
        double valor;
        const char* justificativa;
        const char* mensagem;
    } casos[] = {
        {"sem_natureza", "", 10, "Sem dotação", "Informe a natureza da despesa!"},
        {"valor_zero", "319011", 0, "Sem dotação", "Informe o valor da despesa!"},
        {"sem_justificativa", "319011", 10, " ", "Informe a justificativa!"},
        {"completa", "319011", 10.5, "Sem dotação", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        dm.cdsDespPessNaoExecu.Append();
        dm.cdsDespPessNaoExecu.FieldByName("naturezaDespesa").setAsString(c.natureza);
        dm.cdsDespPessNaoExecu.FieldByName("valorDespesa").setAsFloat(c.valor);
        dm.cdsDespPessNaoExecu.FieldByName("justificativa").setAsString(QString::fromUtf8(c.justificativa));
        if (c.mensagem) {
            EXPECT_THROW(dm.cdsDespPessNaoExecu.Post(), EAbort);
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensagem)});
            dm.cdsDespPessNaoExecu.Cancel();
        } else {
            EXPECT_NO_THROW(dm.cdsDespPessNaoExecu.Post());
            EXPECT_EQ(dm.cdsDespPessNaoExecu.FieldByName("mesReferencia").AsString(), "03");
        }
    }
    // The lookup's nature: the first six digits of the chosen code.
    dm.cdsDespPessNaoExecu.Append();
    // The dots are dropped before cutting: "3.1.90.11.01" becomes 31901101, whose first six digits
    // are 319011. The value goes into the row appended just above, which is still pending.
    dm.defineNatureza("3.1.90.11.01");
    EXPECT_EQ(dm.cdsDespPessNaoExecu.FieldByName("naturezaDespesa").AsString(), "319011");
}

// The measures of all months share one document, while the dataset shows only those of the current
// main row. Deleting therefore has to look beyond the visible rows before it removes the document.
TEST_F(TdmDadosLRFTest, MeasuresFollowTheRowsMonthAndGoWithTheirLastRow)
{
    abre(2026);
    mesComMedida("02", "1");
    mesComMedida("04", "2");
    dm.carregaXML();
    // The last row is current, with its month's measures.
    EXPECT_EQ(dm.cdsDados.FieldByName("mesReferencia").AsString(), "04");
    // Two measures are stored, but only the one for month 04 is visible.
    ASSERT_EQ(dm.cdsMedidas.RecordCount(), 1);
    EXPECT_EQ(dm.cdsMedidas.FieldByName("medida").AsString(), "2");
    // Moving the cursor is enough to switch the measures; no explicit handler call is needed here.
    dm.cdsDados.First();
    EXPECT_EQ(dm.cdsMedidas.FieldByName("medida").AsString(), "1");

    // Deleting a month's measure while another month has some: the rest is stored on saving.
    dm.cdsMedidas.Delete();
    // Still 2, because the deletion has so far changed only the rows in memory and salvar has not
    // run.
    EXPECT_EQ(gravados(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos()), 2);
    // The last measure of every month: the document goes at once.
    dm.cdsDados.Last();
    dm.cdsMedidas.Delete();
    // Month 02 lost its measure above, so this deletion empties the whole set and the stored
    // document disappears without a call to salvar.
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoMedidasLRF::Nome));
}

// Month 02 has a measure and the only expense, month 04 just a measure. Deleting 02 must thus
// remove the expense document entirely but only shrink the measures document.
TEST_F(TdmDadosLRFTest, DeletingARowTakesItsMonthsMeasuresAndExpenses)
{
    abre(2026);
    novoMes("02");
    medida("1");
    dm.cdsDespPessNaoExecu.Append();
    dm.cdsDespPessNaoExecu.FieldByName("naturezaDespesa").setAsString("319011");
    dm.cdsDespPessNaoExecu.FieldByName("valorDespesa").setAsFloat(5);
    dm.cdsDespPessNaoExecu.FieldByName("justificativa").setAsString("X");
    ASSERT_TRUE(dm.salvar(2));
    mesComMedida("04", "5");

    dialogos.Clear();
    dm.carregaXML();
    // Loading leaves the cursor on the last row, and excluir acts on the current one, so month 02
    // has to be selected first.
    dm.cdsDados.First();
    dialogos.Answer(mrNo);
    // Declining the question also returns true, so the result alone does not tell that a row was
    // deleted; the stored count does.
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(gravados(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos()), 2);

    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.excluir());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Registro excluído com Sucesso!"}));
    EXPECT_EQ(gravados(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos()), 1);
    EXPECT_EQ(gravados(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos()), 1);
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoDespNaoExecutadasLRF::Nome));

    dm.carregaXML();
    dialogos.Answer(mrYes);
    // With the last row gone, the documents are removed rather than stored empty.
    EXPECT_TRUE(dm.excluir());
    for (const QString& d : {DocumentoDadosLRF::Nome, DocumentoMedidasLRF::Nome})
        EXPECT_FALSE(DocumentoLRF::Existe(d)) << d.toStdString();

    dm.carregaXML();
    dialogos.Clear();
    // With no row there is nothing to confirm: the call returns false after a single message, and
    // no answer is scripted for it.
    EXPECT_FALSE(dm.excluir());
    EXPECT_EQ(textos(), QStringList{"Não há nenhum registro selecionado!"});
}

TEST_F(TdmDadosLRFTest, RefusedStoreStoresNothingAndKeepsTheRowInEdit)
{
    abre(2026);
    mesComMedida("02", "1");
    // The trigger fires only on updates, so the month saved above is needed first: it creates the
    // DADOSLRF.XML record that the next save has to update. The measures document is not blocked,
    // which lets the test see whether its write is undone.
    inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_RECUSA 'recusado'"),
                              QStringLiteral("CREATE TRIGGER T_RECUSA FOR XMLFORFILES BEFORE UPDATE AS "
                                             "BEGIN IF (NEW.NOMEARQUIVO = 'DADOSLRF.XML') THEN EXCEPTION E_RECUSA; END")});
    dialogos.Clear();
    novoMes("04");
    medida("7");
    EXPECT_FALSE(dm.salvar(2));
    EXPECT_EQ(textos(), QStringList{"Erro ao salvar os dados!"});
    // The row began as an insert, yet after the failed store it is left in edit, with its contents
    // available for another attempt.
    EXPECT_EQ(dm.cdsDados.State(), TDataSetState::dsEdit);
    // The measures went back with the refused row.
    EXPECT_EQ(gravados(DocumentoMedidasLRF::Nome, DocumentoMedidasLRF::Campos()), 1);
    EXPECT_EQ(gravados(DocumentoDadosLRF::Nome, DocumentoDadosLRF::Campos()), 1);
}

// Months pair up from January, so 07 falls in the fourth bimester, from 1 July to 31 August. The
// year 2024 is a leap year, which puts the end of the first bimester on 29 February.
TEST_F(TdmDadosLRFTest, BimesterOfEachMonth)
{
    dm.ano = 2024;
    const struct {
        const char* mes;
        const char* bimestre;
        QDate inicio, fim;
    } casos[] = {
        {"01", "1º", QDate(2024, 1, 1), QDate(2024, 2, 29)}, {"02", "1º", QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {"03", "2º", QDate(2024, 3, 1), QDate(2024, 4, 30)}, {"06", "3º", QDate(2024, 5, 1), QDate(2024, 6, 30)},
        {"07", "4º", QDate(2024, 7, 1), QDate(2024, 8, 31)}, {"10", "5º", QDate(2024, 9, 1), QDate(2024, 10, 31)},
        {"11", "6º", QDate(2024, 11, 1), QDate(2024, 12, 31)},
    };
    for (const auto& c : casos) {
        const auto b = dm.Bimestre(QString::fromLatin1(c.mes));
        // The ordinal sign takes two bytes in UTF-8, so the expected text must be decoded as such;
        // the month is plain digits.
        EXPECT_EQ(b.bimestre, QString::fromUtf8(c.bimestre)) << c.mes;
        EXPECT_EQ(b.inicio, c.inicio) << c.mes;
        EXPECT_EQ(b.fim, c.fim) << c.mes;
    }
    dm.ano = 2025;
    EXPECT_EQ(dm.Bimestre("02").fim, QDate(2025, 2, 28));
    // An empty month is accepted and gives an empty bimester instead of an error.
    EXPECT_TRUE(dm.Bimestre("").bimestre.isEmpty());
    // Decimal takes the unscaled number and its count of decimal places: 1234567 with 2 places is
    // 12345.67.
    EXPECT_EQ(TdmDadosLRF::TextoValor(Decimal(1234567, 2)), "R$ 12.345,67");
}

// The forecast sums the columns of both months of the bimester, here VMARCO and VABRIL. For 2026
// the rows give 150 + 7 + 20 + 3 = 180; the 2000 on the deduction account and the 900 for May stay
// out.
TEST_F(TdmDadosLRFTest, BimesterForecastAndCollection)
{
    inst.Executa(inst.Ano(), {
        QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE) VALUES (1, '1112500100')"),
        QStringLiteral("INSERT INTO RECTAB (PK_RECTAB, CODRE) VALUES (2, '1721500100')"),
        QStringLiteral("INSERT INTO RECORC (FICHA, CODRE) VALUES (10, '1112500100')"),
        QStringLiteral("INSERT INTO RECORC (FICHA, CODRE) VALUES (11, '9517215001')"),
        QStringLiteral("INSERT INTO RECORC (FICHA, CODRE) VALUES (12, '1721500100')"),
        // With allocation: 100 + 50 counts; a deduction account does not.
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, FICHARECORC, VMARCO, VABRIL) "
                       "VALUES (1, '1112500100', 10, 100, 50)"),
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, FICHARECORC, VMARCO, VABRIL) "
                       "VALUES (2, '1721500100', 11, 1000, 1000)"),
        // With allocation, a "9" code of a revenue type: 7.
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, FICHARECORC, VMARCO) VALUES (3, '91721500100', 12, 7)"),
        // Without allocation, matched by code: 20; a "9" code: 3.
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, VABRIL) VALUES (4, '1721500100', 20)"),
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, VMARCO) VALUES (5, '91112500100', 3)"),
        // Collected in March and, outside the bimester, in May.
        QStringLiteral("INSERT INTO RECDIS (FICHA, DB, CODRE, NOME) VALUES (50, -1, '1112500100', 'IPTU')"),
        QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (1, -1, 50, '2026-03-15', 40.25)"),
        QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN, VAREC) VALUES (2, -1, 50, '2026-05-02', 99)"),
        // Another bimester.
        QStringLiteral("INSERT INTO PREREC (PK_PREREC, CODRE, FICHARECORC, VMAIO) VALUES (6, '1112500100', 10, 900)"),
    });
    dm.ano = 2026;
    // March and April belong to the same bimester, so either month must give the same forecast.
    EXPECT_EQ(dm.Bimestre("04").prevista.toString(), dm.Bimestre("03").prevista.toString());
    EXPECT_EQ(dm.Bimestre("04").prevista, Decimal::fromInt(180));
    // Only the March receipt of 40.25 lies between 1 March and 30 April; the 99 of 2 May does not.
    EXPECT_EQ(dm.Bimestre("04").arrecadada, Decimal(4025, 2));
    // Before 2020 every forecast row counts.
    dm.ano = 2019;
    // The deduction row's 1000 + 1000 now joins the 180. The forecast rows inserted above carry no
    // date, so the same ones serve for 2019.
    EXPECT_EQ(dm.Bimestre("04").prevista, Decimal::fromInt(2180));
    EXPECT_TRUE(dm.Bimestre("04").arrecadada.isZero()); // nothing collected in 2019
}

} // namespace TdmDadosLRFTest_
