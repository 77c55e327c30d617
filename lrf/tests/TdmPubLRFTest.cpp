// The publications' data module on a year database: the row check before
// every post, the defaults of a new row, the period lists, save, cancel and
// delete.
#include "lrf/TdmPubLRF.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "lrf/DocumentoLRF.h"
#include "lrf/DocumentoPubLRF.h"
#include "platform/base/Exception.h"
#include "platform/os/Relogio.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace TdmPubLRFTest_ {

using Linha = std::vector<std::pair<const char*, Variant>>;

// Text goes through UTF-8 because the values and messages carry accents, as in "DIÁRIO OFICIAL".
Variant t(const char* s) { return Variant(QString::fromUtf8(s)); }

// The clock stands at 10 March 2026, 09:30, so the date default of a new row can be compared
// exactly. It is declared before dm and therefore already fixed when dm is built and iniciaForm
// runs.
struct TdmPubLRFTest : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
    TdmPubLRF dm;

    void SetUp() override { dm.iniciaForm(); }

    // Writes the pairs into the current row in list order and does not post. The caller must have
    // called Append or Edit first.
    void preenche(const Linha& l)
    {
        for (const auto& [c, v] : l)
            dm.CdsPub.FieldByName(QString::fromLatin1(c)).setValue(v);
    }

    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
};

// A published RREO of February with every field the check asks for.
Linha publicada()
{
    return {{"mesGeracao", t("02")},      {"TipoRel", t("RREO")},      {"publicado", t("1")},
            {"DataPub", Variant(QDateTime(QDate(2026, 2, 27), QTime()))},
            {"PeriodoReferencia", t("1")}, {"LocalPub", t("DIÁRIO OFICIAL")}, {"exercReferencia", Variant(qint64(2026))}};
}

// Takes the row by value, so the caller's row stays as it was and calls can be nested. A field
// already listed gets the new value in place; one that is not listed, such as "link", is added at
// the end.
Linha com(Linha l, const char* campo, Variant v)
{
    // qstrcmp compares the characters; comparing the two const char* with == would compare
    // addresses.
    for (auto& [c, valor] : l)
        if (qstrcmp(c, campo) == 0) {
            valor = std::move(v);
            return l;
        }
    l.emplace_back(campo, std::move(v));
    return l;
}

QString exigido(const char* campo)
{
    return QStringLiteral("Campo \"%1\" é obrigatório quando o campo \"Publicado?\" for \"1 - Sim\"!")
        .arg(QString::fromUtf8(campo));
}

TEST_F(TdmPubLRFTest, RowCheckStopsThePostWithItsMessage)
{
    const QString invalido = QStringLiteral("Período de Referência inválido! Aperte \"F2\" para visualizar opções!");
    // Each case is the complete row with one or two fields changed, so the message can be traced
    // to that change. The period check runs for answer 3 as well, which otherwise asks for
    // nothing, and it does not look at the report type: 6 passes for RGF, while 0, 7 and 9 are
    // refused.
    const struct {
        const char* nome;
        Linha linha;
        QString mensagem; // empty: posted
    } casos[] = {
        {"completa", publicada(), {}},
        {"sem_mes", com(publicada(), "mesGeracao", t(" ")), QStringLiteral("Campo \"Mês da Geração\" é obrigatório!")},
        {"sem_tipo", com(publicada(), "TipoRel", Variant()), QStringLiteral("Campo \"Tipo do Relatório\" é obrigatório!")},
        {"sem_publicado", com(publicada(), "publicado", Variant()), QStringLiteral("Campo \"Publicado?\" é obrigatório!")},
        {"sem_data", com(publicada(), "DataPub", Variant()), exigido("Data de Publicação")},
        {"sem_local", com(publicada(), "LocalPub", t("  ")), exigido("Local de Publicação")},
        {"sem_periodo", com(publicada(), "PeriodoReferencia", Variant()), exigido("Período de Referência")},
        {"sem_exercicio", com(publicada(), "exercReferencia", Variant()), exigido("Exercício de Referência")},
        {"periodo_7", com(publicada(), "PeriodoReferencia", t("7")), invalido},
        {"periodo_0", com(publicada(), "PeriodoReferencia", t("0")), invalido},
        {"rgf_periodo_6", com(com(publicada(), "TipoRel", t("RGF")), "PeriodoReferencia", t("6")), {}},
        // The link is never required.
        {"sem_link", com(publicada(), "link", Variant()), {}},
        // Another answer than 1 or 2 asks nothing more.
        {"publicado_3_sem_dados", com(com(publicada(), "publicado", t("3")), "DataPub", Variant()), {}},
        {"publicado_3_periodo_9", com(com(publicada(), "publicado", t("3")), "PeriodoReferencia", t("9")), invalido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.Clear();
        dm.CdsPub.Append();
        preenche(c.linha);
        if (c.mensagem.isEmpty()) {
            // Posted rows stay in CdsPub, so later cases append after them.
            EXPECT_NO_THROW(dm.CdsPub.Post());
            EXPECT_TRUE(dialogos.Calls().empty());
        } else {
            // The check shows its message and then aborts the post with EAbort. The row stays in
            // insert state with its values, so the user can correct it.
            EXPECT_THROW(dm.CdsPub.Post(), EAbort);
            EXPECT_EQ(textos(), QStringList{c.mensagem});
            EXPECT_EQ(dm.CdsPub.State(), TDataSetState::dsInsert);
            // The refused row is still pending and has to go before the next case appends its own.
            dm.CdsPub.Cancel();
        }
    }
}

TEST_F(TdmPubLRFTest, UnpublishedLosesDatePlacePeriodAndExercise)
{
    dm.CdsPub.Append();
    // The four fields are filled first, over the defaults of the new row, so the nulls found
    // afterwards can only come from the post with answer 2.
    preenche(com(publicada(), "publicado", t("2")));
    dm.CdsPub.Post();
    for (const char* campo : {"DataPub", "LocalPub", "PeriodoReferencia", "exercReferencia"})
        EXPECT_TRUE(dm.CdsPub.FieldByName(campo).IsNull()) << campo;
    EXPECT_EQ(dm.CdsPub.FieldByName("mesGeracao").AsString(), "02");
}

TEST_F(TdmPubLRFTest, NewRowStartsWithNowAPlaceHintAndTheFirstPeriod)
{
    dm.CdsPub.Append();
    EXPECT_EQ(dm.CdsPub.FieldByName("DataPub").AsDateTime(), QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    EXPECT_EQ(dm.CdsPub.FieldByName("LocalPub").AsString(), "Digite o local onde foi publicado...");
    EXPECT_EQ(dm.CdsPub.FieldByName("PeriodoReferencia").AsString(), "1");
    // The answer has no default. Since the row check requires it, a new row cannot be posted until
    // someone chooses one.
    EXPECT_TRUE(dm.CdsPub.FieldByName("publicado").IsNull());
}

TEST_F(TdmPubLRFTest, PeriodListFollowsTheReportType)
{
    EXPECT_EQ(TdmPubLRF::Periodos("RREO").size(), 6u);
    EXPECT_EQ(TdmPubLRF::Periodos("RGF").size(), 5u);
    // The index counts from zero, so [5] is the sixth and last entry for RREO, and [2] below is
    // the third for RGF.
    EXPECT_EQ(TdmPubLRF::Periodos("RREO")[5].second, "Sexto Bimestre");
    EXPECT_EQ(TdmPubLRF::Periodos("RGF")[2].second, "Primeiro Quadrimestre");

    dm.CdsPub.Append();
    // The new row has no report type yet, so there is no list to build: the call shows the message
    // and returns false.
    EXPECT_FALSE(dm.iniciaCdsTipo());
    EXPECT_EQ(textos(), QStringList{"Primeiro informe o tipo de relatório!"});

    // The row appended above is still in insert state; this fills it and gives it the type the
    // list depends on.
    preenche(com(publicada(), "TipoRel", t("RGF")));
    ASSERT_TRUE(dm.iniciaCdsTipo());
    EXPECT_EQ(dm.Cdstipo.RecordCount(), 5);
    dm.Cdstipo.Locate("Codigo", Variant(qint64(4)));
    // Takes the Codigo of the current Cdstipo row, here 4, into PeriodoReferencia as text and
    // posts the row. The post runs the row check, so the other required fields must already be
    // filled.
    dm.selecionaPeriodo();
    EXPECT_EQ(dm.CdsPub.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(dm.CdsPub.FieldByName("PeriodoReferencia").AsString(), "4");
}

TEST_F(TdmPubLRFTest, SaveTellsOnceAndAnEmptyListDeletesTheDocument)
{
    dm.CdsPub.Append();
    preenche(publicada());
    // No Post came before: salvar posts the pending row itself, which is also why it can fail on
    // the row check further down.
    ASSERT_TRUE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Dados Salvos com Sucesso!"});
    ASSERT_TRUE(DocumentoLRF::Existe(DocumentoPubLRF::Nome));

    // Loaded again as text, the values are the same.
    dm.carregaXML();
    ASSERT_EQ(dm.CdsPub.RecordCount(), 1);
    EXPECT_EQ(dm.CdsPub.FieldByName("DataPub").AsDateTime(), QDateTime(QDate(2026, 2, 27), QTime()));
    EXPECT_EQ(dm.CdsPub.FieldByName("exercReferencia").AsInteger(), 2026);
    EXPECT_EQ(dm.CdsPub.FieldByName("LocalPub").AsString(), QString::fromUtf8("DIÁRIO OFICIAL"));

    // A row refused by the check is not stored.
    dialogos.Clear();
    dm.CdsPub.Append();
    preenche(com(publicada(), "TipoRel", Variant()));
    EXPECT_FALSE(dm.salvar());
    EXPECT_EQ(textos(), QStringList{"Campo \"Tipo do Relatório\" é obrigatório!"});
    // Dropping the refused row leaves the stored one as the only row, and that is the one excluir
    // removes.
    dm.CdsPub.Cancel();

    dialogos.Clear();
    // The answer has to be queued before the call, because excluir asks its question while it
    // runs.
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.excluir());
    EXPECT_TRUE(DocumentoLRF::Existe(DocumentoPubLRF::Nome)); // until saved
    ASSERT_TRUE(dm.salvar());
    // Deleting the last row changed only the data set; saving the empty list is what removes the
    // document.
    EXPECT_FALSE(DocumentoLRF::Existe(DocumentoPubLRF::Nome));
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente excluir esse registro?", "Dados Salvos com Sucesso!"}));
}

TEST_F(TdmPubLRFTest, CancelAsksOnlyWhileARowIsEdited)
{
    dm.CdsPub.Append();
    preenche(publicada());
    ASSERT_TRUE(dm.salvar());
    dialogos.Clear();
    // After a save no row is being edited, so there is nothing to discard: false comes back
    // without a question.
    EXPECT_FALSE(dm.cancelar());
    EXPECT_TRUE(dialogos.Calls().empty());

    dm.CdsPub.Edit();
    dm.CdsPub.FieldByName("LocalPub").setAsString("OUTRO");
    dialogos.Answer(mrNo);
    EXPECT_FALSE(dm.cancelar());
    // Answering No keeps the row in edit state with the typed text, so the second call asks again
    // and this time restores the stored place.
    EXPECT_EQ(dm.CdsPub.State(), TDataSetState::dsEdit);
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.cancelar());
    EXPECT_EQ(dm.CdsPub.FieldByName("LocalPub").AsString(), QString::fromUtf8("DIÁRIO OFICIAL"));
    // The list was cleared once, before both attempts, so it holds one question for each.
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente cancelar a digitação sem salvar?",
                                     "Deseja realmente cancelar a digitação sem salvar?"}));
}

// TextoPublicado is called on the class, so this test needs neither a database nor the fixture.
TEST(TdmPubLRFTexto, PublishedShowsYesOrNo)
{
    EXPECT_EQ(TdmPubLRF::TextoPublicado("1"), "1 - Sim");
    EXPECT_EQ(TdmPubLRF::TextoPublicado("2"), QString::fromUtf8("2 - Não"));
    EXPECT_EQ(TdmPubLRF::TextoPublicado("3"), "");
    EXPECT_EQ(TdmPubLRF::TextoPublicado(""), "");
}

} // namespace TdmPubLRFTest_
