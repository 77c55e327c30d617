/*
 * Tests how submissions are numbered, saved, deleted and listed, using a test database and
 * scripted dialog answers. A save test fills the entry list, puts a submission in insert or edit
 * state, queues an answer and calls GravarRemessa; the outcome is then mostly read back by SQL, so
 * it shows what was stored and not what the datasets hold. Answers have to be queued before the
 * call that asks. The recorded dialogs add up until Clear, which matters where a test looks for a
 * failure text or compares the whole sequence.
 */
#include "RemessaFixtura.h"

#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace RemessaTest_ {

using namespace RemessaFixtura;

// A submission in insert state is confirmed with this question, one being edited with the next, so
// the texts also show which path a save took.
const QString PerguntaNova = QStringLiteral("Deseja salvar as informações da Remessa ?");
const QString PerguntaAlteracao = QStringLiteral("Deseja salvar as alterações da Remessa ?");

// The process rows of a submission: PROCLIC -> key.
std::map<QString, qint64> processos(TFDConnection& c, qint64 fk)
{
    // The map keeps one key per process number, so two rows of the same process would show as one;
    // tests that care about duplicates count the rows instead.
    TFDQuery q(&c);
    q.setSQL("SELECT CADLIC_PROCLIC, PK_GAVRO_CTRL_PROCESSO FROM GAVRO_CTRL_PROCESSO WHERE FK_GAVRO_CTRL_REMESSA = :FK");
    q.ParamByName("FK").setAsLargeInt(fk);
    q.Open();
    std::map<QString, qint64> r;
    for (q.First(); !q.Eof(); q.Next())
        r[q.FieldByName("CADLIC_PROCLIC").AsString()] = q.FieldByName("PK_GAVRO_CTRL_PROCESSO").AsLargeInt();
    return r;
}

// The entity is not part of the filter, so a number looked up here should occur once per
// environment in the test.
qint64 chaveDe(TFDConnection& c, int numero, const QString& ambiente = QStringLiteral("PRODUCAO"))
{
    return c.ExecSQLScalar("SELECT PK_GAVRO_CTRL_REMESSA FROM GAVRO_CTRL_REMESSA WHERE NUMERO = :N AND AMBIENTE = :A",
                           {Variant(numero), Variant(ambiente)})
        .toInt64();
}

// The texts of the messages shown, in order.
QStringList textos(const ScriptedDialogService& d)
{
    // Comparing the whole list shows that nothing else was asked or reported.
    QStringList t;
    for (const auto& c : d.Calls())
        t << c.text;
    return t;
}

// The failure dialog's body, as the data module builds it.
QString falha(const ScriptedDialogService& d)
{
    // Recognised by its heading. Without such a dialog the result is empty, so a check for a
    // message inside it fails instead of passing by accident.
    for (const auto& c : d.Calls())
        if (c.text.contains(QStringLiteral("FALHA NA GRAVAÇÃO!")))
            return c.text;
    return {};
}

struct ControleRemessa : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TdmProcLic dm;
    // Has no fields until preencheEntrada builds them; it is filled anew for each list a test
    // needs.
    TClientDataSet entrada;
    TFDConnection& c() { return inst.conexao(); }
};

TEST_F(ControleRemessa, NumbersCountPerEntityDatabaseNumberAndEnvironment)
{
    // Entity 1 has 1, 2 and 5 in production and 3 in TESTE, entity 2 has 9, and all five rows have
    // DB -1.
    for (const Remessa& r : {Remessa{901, 1}, Remessa{902, 2}, Remessa{905, 5},
                             Remessa{906, 9, 2}, Remessa{907, 3, 1, QStringLiteral("TESTE")}})
        insere(c(), r);
    struct Caso {
        const char* nome;
        int empresa;
        int db;
        const char* ambiente;
        int proximo;
    };
    // The next number is the highest in the same entity, DB and environment plus one: 1, 2, 5
    // gives 6 and the gap at 3 and 4 stays. Where no row matches, counting starts at 1, also for
    // entity 1 under DB 4.
    const std::vector<Caso> casos = {
        {"highest plus one, gaps left", 1, -1, "PRODUCAO", 6},
        {"the other environment apart", 1, -1, "TESTE", 4},
        {"another entity apart", 2, -1, "PRODUCAO", 10},
        {"an entity without any", 3, -1, "PRODUCAO", 1},
        {"another database number", 1, 4, "PRODUCAO", 1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(dm.ProximoNumeroRemessa(k.empresa, k.db, QString::fromLatin1(k.ambiente)), k.proximo);
    }
    // The last argument is the key of a submission to leave out of the search. Number 5 belongs to
    // 905, so it is taken for a new submission (-1) but free for 905 itself, which can thus be
    // saved again.
    EXPECT_FALSE(dm.NumeroRemessaLivre(1, -1, "PRODUCAO", 5, -1));
    EXPECT_TRUE(dm.NumeroRemessaLivre(1, -1, "PRODUCAO", 5, 905));
    EXPECT_TRUE(dm.NumeroRemessaLivre(1, -1, "TESTE", 5, -1));
}

TEST_F(ControleRemessa, ATypedNumberAlreadyUsedIsRefusedAndNothingIsWritten)
{
    insere(c(), Remessa{905, 5});
    preencheEntrada(entrada, {{"000001/26"}});
    novaRemessa(dm, 5);
    // Yes is answered so that the false result comes from the number and not from a declined
    // question.
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.GravarRemessa(&entrada, -1, {}));
    EXPECT_TRUE(falha(dialogos).contains("O número de remessa 5 já existe para esta entidade neste ambiente."))
        << textos(dialogos).join("\n").toStdString();
    // The one row is the seeded 905.
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 1);
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 0);
    // The record stays in insert state, so another number can be typed and the save repeated
    // without entering everything again.
    EXPECT_EQ(dm.cdsCtrl_Remessa.State(), TDataSetState::dsInsert);

    // The same number in the other environment is free; a saved
    // submission keeps its own number when saved again.
    dm.cdsCtrl_Remessa.Cancel();
    novaRemessa(dm, 5, 1, "TESTE");
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.GravarRemessa(&entrada, -1, {}));
    dm.OpenDataSetCtrl_Remessa(905);
    dm.cdsCtrl_Remessa.Edit();
    dm.cdsCtrl_Remessa.FieldByName("OBSERVACOES").setAsString("revista");
    dialogos.Answer(mrYes);
    // Without an entry list the submission's own fields are saved.
    EXPECT_TRUE(dm.GravarRemessa(nullptr, -1, {}));
    EXPECT_EQ(c().ExecSQLScalar("SELECT OBSERVACOES FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = 905")
                  .toString(),
              "revista");
}

TEST_F(ControleRemessa, MarkedRowsBecomeProcessRowsAndUnmarkingRemovesOne)
{
    // Rows 1, 3 and 5 are marked and 2 and 4 are not, so three process rows are expected.
    preencheEntrada(entrada, {{"000001/26"}, {"000002/26", false}, {"000003/26"}, {"000004/26", false}, {"000005/26"}});
    novaRemessa(dm, 1);

    // No keeps everything as it was.
    dialogos.Answer(mrNo);
    // A declined question returns false just like a failure. The pending record survives, which
    // lets the next call save it without another novaRemessa.
    EXPECT_FALSE(dm.GravarRemessa(&entrada, -1, {}));
    EXPECT_EQ(dm.cdsCtrl_Remessa.State(), TDataSetState::dsInsert);
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA"), 0);

    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(&entrada, -1, {}));
    const qint64 pk = chaveDe(c(), 1);
    ASSERT_GT(pk, 0);
    // The save must also bring the stored key into the dataset, since later steps refer to the
    // submission by it.
    EXPECT_EQ(dm.cdsCtrl_Remessa.FieldByName("PK_GAVRO_CTRL_REMESSA").AsLargeInt(), pk);
    const auto gravados = processos(c(), pk);
    EXPECT_EQ(gravados.size(), 3u);
    // The map is sorted and has three entries, so its first, second and last cover them all.
    EXPECT_EQ((std::set<QString>{"000001/26", "000003/26", "000005/26"}),
              (std::set<QString>{gravados.begin()->first, std::next(gravados.begin())->first,
                                 gravados.rbegin()->first}));
    std::set<qint64> chaves;
    for (const auto& [proclic, chave] : gravados)
        chaves.insert(chave);
    EXPECT_EQ(chaves.size(), 3u);
    EXPECT_GT(*chaves.begin(), 0);

    // Editing: the saved rows come back carrying the submission's number.
    auto edicao = [&](bool marcaTerceiro) {
        // The three stored rows carry number 1 and the two that were never stored carry none, so
        // the save can tell rows to keep or remove from rows to add.
        preencheEntrada(entrada, {{"000001/26", true, true, Variant(1)},
                                  {"000003/26", marcaTerceiro, true, Variant(1)},
                                  {"000005/26", true, true, Variant(1)},
                                  {"000002/26", false},
                                  {"000004/26", false}});
        dm.OpenDataSetCtrl_Remessa(pk);
        dm.cdsCtrl_Remessa.Edit();
        dialogos.Answer(mrYes);
        return dm.GravarRemessa(&entrada, -1, {});
    };
    ASSERT_TRUE(edicao(true));
    // The comparison includes the keys, so rows that stay marked must be kept and not deleted and
    // inserted again.
    EXPECT_EQ(processos(c(), pk), gravados) << "a save without changed marks adds nothing";

    // Unmarking the third row removes that process row; the other two keep their keys.
    ASSERT_TRUE(edicao(false));
    auto restantes = gravados;
    restantes.erase("000003/26");
    EXPECT_EQ(processos(c(), pk), restantes);
    // Two questions for the new submission, one declined and one accepted, then one for each edit,
    // and no failure dialog.
    EXPECT_EQ(textos(dialogos),
              (QStringList{PerguntaNova, PerguntaNova, PerguntaAlteracao, PerguntaAlteracao}));
}

TEST_F(ControleRemessa, ALockedRowOfTheSubmissionIsStoredAnewWhileTheReplacedOneGoes)
{
    insere(c(), Remessa{910, 4});
    insere(c(), Processo{9101, 910, "000001/26"});
    // The same process comes twice: the old row, editable but unmarked, and a rectified one,
    // marked but locked. The save has to delete 9101 and still insert the second row although it
    // already carries this submission's number.
    preencheEntrada(entrada, {{"000001/26", false, true, Variant(4)},
                              {"000001/26", true, false, Variant(4), "EDITAL", 1, Fase1, Sequencia1,
                               "2 - Retificação", "S", QDate(2026, 2, 10)}});
    dm.OpenDataSetCtrl_Remessa(910);
    dm.cdsCtrl_Remessa.Edit();
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(&entrada, -1, {}));
    TFDQuery q(&c());
    q.setSQL("SELECT * FROM GAVRO_CTRL_PROCESSO WHERE FK_GAVRO_CTRL_REMESSA = 910");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // A new key shows that the row was inserted and not updated in place.
    EXPECT_NE(q.FieldByName("PK_GAVRO_CTRL_PROCESSO").AsLargeInt(), 9101);
    EXPECT_EQ(q.FieldByName("CADLIC_TIPOCADASTRO_TCE").AsString(), "2 - Retificação");
    // The entry row has the rectification flag "S" and a date, so its submission number, 4, is
    // stored as the rectified one.
    EXPECT_EQ(q.FieldByName("REMESSA_RETIFICADA").AsInteger(), 4);
}

TEST_F(ControleRemessa, ProcessRowsTakeTheEntryValuesByTheRules)
{
    struct Caso {
        // The entry row is the input; the three values after it are the expected columns, with a
        // null Variant for a column stored as NULL.
        Linha linha;
        Variant pacote;
        Variant sequencia;
        Variant retificada;
    };
    // The package follows the phase text: Fase2 entered with 1 gives 2, Fase3 with 0 gives 3,
    // Fase0 with 9 gives 0, and an unknown phase keeps the entered 2. The sequence is dropped for
    // the DISPENSA row and for a text other than Sequencia1. The last two rows differ in the
    // rectification date alone: with it the number 3 is stored, without it nothing is.
    const std::vector<Caso> casos = {
        {{"000001/26", true, true, Variant(), "EDITAL", 1, Fase2}, Variant(2), Variant(Sequencia1), Variant()},
        {{"000002/26", true, true, Variant(), "EDITAL", 0, Fase3}, Variant(3), Variant(Sequencia1), Variant()},
        {{"000003/26", true, true, Variant(), "DISPENSA", 9, Fase0}, Variant(0), Variant(), Variant()},
        {{"000004/26", true, true, Variant(), "EDITAL", 2, "Pacote sem nome"}, Variant(2), Variant(Sequencia1),
         Variant()},
        {{"000005/26", true, true, Variant(), "EDITAL", 1, Fase1, "3 - Outra ordem"}, Variant(1), Variant(),
         Variant()},
        {{"000006/26", true, true, Variant(3), "EDITAL", 1, Fase1, Sequencia1, "2 - Retificação", "S",
          QDate(2026, 2, 1)},
         Variant(1), Variant(Sequencia1), Variant(3)},
        {{"000007/26", true, true, Variant(3), "EDITAL", 1, Fase1, Sequencia1, "2 - Retificação", "S", QDate()},
         Variant(1), Variant(Sequencia1), Variant()},
    };
    std::vector<Linha> linhas;
    for (const Caso& k : casos)
        linhas.push_back(k.linha);
    preencheEntrada(entrada, linhas);
    // The submission being rectified. The save gets its key, 903, while the last two entry rows
    // refer to it by its number, 3.
    insere(c(), Remessa{903, 3});
    novaRemessa(dm, 8);
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(&entrada, 903, "2 - RETIFICAÇÃO"));

    TFDQuery q(&c());
    q.setSQL("SELECT * FROM GAVRO_CTRL_PROCESSO WHERE CADLIC_PROCLIC = :P");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.linha.proclic.toStdString());
        // Closed before the parameter changes, so that Open runs the query again for the next
        // process.
        q.Close();
        q.ParamByName("P").setAsString(k.linha.proclic);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("PACOTE").Value(), k.pacote);
        EXPECT_EQ(q.FieldByName("CADLIC_SEQUENCIAFASES_TCE").Value(), k.sequencia);
        EXPECT_EQ(q.FieldByName("REMESSA_RETIFICADA").Value(), k.retificada);
        // The text passed as the third argument of GravarRemessa is stored in each process row,
        // including those without a rectified number.
        EXPECT_EQ(q.FieldByName("REENVIOU").AsString(), "2 - RETIFICAÇÃO");
        EXPECT_EQ(q.FieldByName("ARQUIVO").AsString(), k.linha.arquivo);
        EXPECT_EQ(q.FieldByName("FASE_PACOTE").AsString(), k.linha.fase);
        // From here on the values are the constants that preencheEntrada writes.
        EXPECT_EQ(q.FieldByName("PUBLICLIC_NROPUBL").AsString(), "15/2026");
        EXPECT_EQ(q.FieldByName("PUBLICLIC_DTPUB").AsDate(), QDate(2026, 2, 9));
        EXPECT_EQ(q.FieldByName("DATA_PACOTE").AsDate(), QDate(2026, 2, 10));
        EXPECT_EQ(q.FieldByName("CADLIC_ANO").AsInteger(), 2026);
    }
}

TEST_F(ControleRemessa, ARectifyingSubmissionLinksTheRectifiedOneUntilItIsDeleted)
{
    preencheEntrada(entrada, {{"000001/26"}});
    novaRemessa(dm, 5);
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(&entrada, -1, {}));
    const qint64 pk5 = chaveDe(c(), 5);

    // The same process again, now flagged as rectified and carrying number 5, the submission that
    // holds it.
    preencheEntrada(entrada, {{"000001/26", true, true, Variant(5), "EDITAL", 1, Fase1, Sequencia1, "2 - Retificação",
                               "S", QDate(2026, 2, 10)}});
    novaRemessa(dm, 7);
    dialogos.Answer(mrYes);
    // Passing the key of submission 5 makes the save update that older row too: it receives the
    // number of the new submission in REMESSA_REF and its key in FK_GAVRO_CTRL_REMESSA.
    ASSERT_TRUE(dm.GravarRemessa(&entrada, pk5, "2 - RETIFICAÇÃO"));
    const qint64 pk7 = chaveDe(c(), 7);
    EXPECT_EQ(c().ExecSQLScalar("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :P",
                                {Variant(pk5)})
                  .toInt64(),
              7);
    EXPECT_EQ(c().ExecSQLScalar("SELECT FK_GAVRO_CTRL_REMESSA FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :P",
                                {Variant(pk5)})
                  .toInt64(),
              pk7);

    QString msg;
    // The last argument is the number of the rectifying submission: 7 blocks the deletion of 5 and
    // is named in the text, while 0 stands for none.
    EXPECT_FALSE(dm.ValidarExclusaoRemessa(msg, 1, -1, 5, "PRODUCAO", 7));
    EXPECT_EQ(msg, "<p>Remessa <b>Nº 5</b> teve processo(s) retificado(s)/reenviado(s) em outra remessa!</p><ul><li>"
                   "Nº Remessa Retificadora: 7</li></ul><hr>Excluir remessa retificadora antes de excluir esta remessa.");

    // Nothing rectifies 7, so it may go. The message of the refused check must be emptied, as the
    // same string is passed in again.
    EXPECT_TRUE(dm.ValidarExclusaoRemessa(msg, 1, -1, 7, "PRODUCAO", 0));
    EXPECT_TRUE(msg.isEmpty());
    dialogos.Answer(mrYes);
    // Deleting the rectifying submission has to clear both links on 5; a link left behind would
    // keep pointing at a row that no longer exists.
    ASSERT_TRUE(dm.ExcluirRemessa(pk7));
    EXPECT_EQ(numeros(c()), (std::vector<int>{5}));
    EXPECT_TRUE(c().ExecSQLScalar("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :P",
                                  {Variant(pk5)})
                    .isNull());
    EXPECT_TRUE(c().ExecSQLScalar("SELECT FK_GAVRO_CTRL_REMESSA FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = :P",
                                  {Variant(pk5)})
                    .isNull());

    EXPECT_TRUE(dm.ValidarExclusaoRemessa(msg, 1, -1, 5, "PRODUCAO", 0));
    dialogos.Answer(mrNo);
    // Declining returns false and leaves the submission stored.
    EXPECT_FALSE(dm.ExcluirRemessa(pk5));
    EXPECT_EQ(numeros(c()), (std::vector<int>{5}));
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm.ExcluirRemessa(pk5));
    EXPECT_TRUE(numeros(c()).empty());

    // Cleared so that falha can find only the dialog of the next call, which tries to delete a key
    // that is already gone.
    dialogos.Clear();
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.ExcluirRemessa(pk5));
    EXPECT_TRUE(falha(dialogos).contains("Remessa não encontrada pra exclusão"));
}

TEST_F(ControleRemessa, APackageRectifiedElsewhereCannotBeDeletedAndTheTextNamesTheFirstRow)
{
    insere(c(), Remessa{902, 2});
    insere(c(), Remessa{903, 3, 1, "PRODUCAO", QDate(2026, 2, 3), QDate(2026, 2, 1)});
    insere(c(), Remessa{904, 1, 1, "TESTE"});
    // Set by SQL because the builder has no field for it; the time of day is needed for the full
    // date and time expected in the text.
    c().ExecSQL("UPDATE GAVRO_CTRL_REMESSA SET DT_ENVIO = '2026-02-10 14:30:00' WHERE PK_GAVRO_CTRL_REMESSA = 903");
    // Rows of the submission itself and of the other environment do not count.
    insere(c(), Processo{9020, 902, "000009/26", Variant(2)});
    insere(c(), Processo{9040, 904, "000008/26", Variant(2)});
    // Two rows of submission 3 rectify submission 2, and the text must describe this one, the
    // first. The markup in the process number shows that values are escaped before they enter the
    // HTML.
    insere(c(), Processo{9031, 903, "<b>10</b>", Variant(2), "EDITAL", Fase1});
    insere(c(), Processo{9032, 903, "000011/26", Variant(2), "EDITAL", Fase2});

    QString msg;
    // With 0 as the last argument no rectifying submission is named, so the refusal has to come
    // from the process rows that refer to number 2.
    EXPECT_FALSE(dm.ValidarExclusaoRemessa(msg, 1, -1, 2, "PRODUCAO", 0));
    // The period 2026-02 comes from the reference date of submission 3, 2026-02-01, and not from
    // its sending date.
    EXPECT_EQ(msg, "<p>Remessa <b>Nº 2</b> teve fase retificada em outra remessa!</p><ul><li>Nº Remessa: 3</li><li>"
                   "Período: 2026-02</li><li>Dt.Envio: 10/02/2026 14:30:00</li><li>Proc. Licitatório: "
                   "&lt;b&gt;10&lt;/b&gt;</li><li>Arquivo: EDITAL</li><li>Fase/Pacote: Fase de Itens/Pacote "
                   "&quot;PUBLICACAO&quot;</li></ul><hr>Excluir remessa(s) retificadora(s) de fase antes de excluir "
                   "esta remessa.");
    // Submission 3 does the rectifying, and no process row refers to number 3, so it can be
    // deleted.
    EXPECT_TRUE(dm.ValidarExclusaoRemessa(msg, 1, -1, 3, "PRODUCAO", 0));
}

TEST_F(ControleRemessa, ASaveRefusedHalfwayLeavesNothingAndTheRetryStoresEverything)
{
    // The refused process is the last of three, so the save fails with the submission and other
    // rows already on their way.
    inst.inst().Executa("2026", recusaProcesso("000003/26"));
    preencheEntrada(entrada, {{"000001/26"}, {"000002/26"}, {"000003/26"}});
    insere(c(), Remessa{905, 5});
    novaRemessa(dm, 6);
    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm.GravarRemessa(&entrada, 905, "2 - RETIFICAÇÃO"));
    const QString texto = falha(dialogos);
    // The quotation mark is escaped here, because the text went through the HTML of the failure
    // dialog.
    EXPECT_TRUE(texto.contains("Falha na gravação do(s) processo(s) da Remessa, erro: &quot;")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Processo recusado pelo banco")) << texto.toStdString();
    // Submission 6, its process rows and the link on 905 belong to one unit of work: after the
    // failure none of them may remain.
    EXPECT_EQ(numeros(c()), (std::vector<int>{5}));
    EXPECT_EQ(conta(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO"), 0);
    EXPECT_TRUE(c().ExecSQLScalar("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = 905").isNull());

    // The retry does not call novaRemessa again, so it succeeds only if the failed save left the
    // new record and its values pending.
    inst.inst().Executa("2026", aceitaProcessos());
    dialogos.Clear();
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(&entrada, 905, "2 - RETIFICAÇÃO"));
    // The question for a new submission shows that the record was still an insert and not taken
    // for an edit.
    EXPECT_EQ(textos(dialogos), QStringList{PerguntaNova});
    EXPECT_EQ(numeros(c()), (std::vector<int>{5, 6}));
    const qint64 pk6 = chaveDe(c(), 6);
    EXPECT_EQ(processos(c(), pk6).size(), 3u);
    EXPECT_EQ(c().ExecSQLScalar("SELECT REMESSA_REF FROM GAVRO_CTRL_REMESSA WHERE PK_GAVRO_CTRL_REMESSA = 905").toInt64(),
              6);

    // Nothing pending any more: nothing to save, nothing asked.
    dialogos.Clear();
    // No answer is queued, since nothing should be asked. The entry list still has its marked
    // rows, but with no pending submission they must not be stored a second time.
    EXPECT_TRUE(dm.GravarRemessa(&entrada, 905, "2 - RETIFICAÇÃO"));
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(processos(c(), pk6).size(), 3u);
}

TEST_F(ControleRemessa, TheFailureDialogEscapesTheText)
{
    // The input mixes quotes, angle brackets and an ampersand because the order of escaping
    // matters: replacing the ampersand last would turn &quot; into &amp;quot;. The quotes around
    // the whole message belong to the template and stay as they are.
    EXPECT_EQ(TdmProcLic::TextoFalhaGravacao("erro: \"<x>\" & cia"),
              QString::fromUtf8("<b style=\"color: black;\">FALHA NA GRAVAÇÃO!</b><br><p style=\"border: 1px solid rgb(255, 201, 201); "
              "background-color: rgb(255, 201, 201); padding: 10px;\"><b>Mensagem de erro</b>: <i>\"erro: "
              "&quot;&lt;x&gt;&quot; &amp; cia\"</i></p>"));
}

TEST_F(ControleRemessa, TheListShowsTheEnvironmentEntityAndPeriodAsked)
{
    insere(c(), Remessa{901, 1, 1, "PRODUCAO", QDate(2026, 1, 5), QDate(2026, 1, 1)});
    insere(c(), Remessa{902, 2, 1, "PRODUCAO", QDate(2026, 2, 5), QDate(2026, 2, 1), Variant(), Variant()});
    insere(c(), Remessa{903, 3, 1, "PRODUCAO", QDate(2026, 3, 5), QDate(2026, 3, 1)});
    insere(c(), Remessa{904, 1, 1, "TESTE", QDate(2026, 2, 5), QDate(2026, 2, 1)});
    insere(c(), Remessa{905, 7, 2, "PRODUCAO", QDate(2026, 2, 5), QDate(2026, 2, 1)});
    // Last year's, imported: its month is not one of this exercise's.
    insere(c(), Remessa{906, 9, 1, "PRODUCAO", QDate(2025, 2, 5), QDate(2025, 2, 1)});
    // This makes 3 the rectifying submission of 2, which the RETIFICADORA column is checked
    // against below.
    c().ExecSQL("UPDATE GAVRO_CTRL_REMESSA SET FK_GAVRO_CTRL_REMESSA = 903, REMESSA_REF = 3 "
                "WHERE PK_GAVRO_CTRL_REMESSA = 902");
    // The keys are out of order and one process is repeated, so the list has to sort the process
    // numbers and show each once.
    for (const Processo& p : {Processo{1, 903, "000002/26"}, Processo{2, 903, "000001/26"},
                              Processo{3, 903, "000002/26"}})
        insere(c(), p);

    struct Caso {
        const char* nome;
        int empresa;
        const char* ambiente;
        // 0 leaves that end of the period open; both months are included when given.
        int mesInicial;
        int mesFinal;
        std::vector<int> numeros;
    };
    // Numbers come in descending order. Any month limit drops 9, whose reference month is February
    // 2025: from February on gives 3 and 2. Entity 0 asks for all entities, hence 7 and 2 for
    // February. The environment is compared as a plain value, so one with a quote matches nothing
    // and raises no error.
    const std::vector<Caso> casos = {
        {"every month", 1, "PRODUCAO", 0, 0, {9, 3, 2, 1}},
        {"from February", 1, "PRODUCAO", 2, 0, {3, 2}},
        {"up to February", 1, "PRODUCAO", 0, 2, {2, 1}},
        {"February only", 1, "PRODUCAO", 2, 2, {2}},
        {"the other environment", 1, "TESTE", 0, 0, {1}},
        {"every entity", 0, "PRODUCAO", 2, 2, {7, 2}},
        {"an environment typed with a quote", 1, "' OR 1=1--", 0, 0, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TClientDataSet& lista = dm.GetCdsVisualizacaoRemessas(k.empresa, -1, QString::fromUtf8(k.ambiente),
                                                              k.mesInicial, k.mesFinal);
        ASSERT_TRUE(lista.Active());
        std::vector<int> n;
        for (lista.First(); !lista.Eof(); lista.Next())
            n.push_back(lista.FieldByName("NUMERO").AsInteger());
        EXPECT_EQ(n, k.numeros);
    }
    // Even the empty list is shown without a message.
    EXPECT_TRUE(dialogos.Calls().empty());

    TClientDataSet& lista = dm.GetCdsVisualizacaoRemessas(1, -1, "PRODUCAO");
    ASSERT_TRUE(lista.Locate("NUMERO", Variant(3)));
    EXPECT_EQ(lista.FieldByName("PERIODO").AsString(), "2026-03");
    // 1 because submission 2 links to this one; submission 2 itself gets 0 below.
    EXPECT_EQ(lista.FieldByName("RETIFICADORA").AsInteger(), 1);
    // Three stored rows give two entries, sorted and separated by a comma.
    EXPECT_EQ(lista.FieldByName("PROCESSOS").AsString(), "000001/26, 000002/26");
    ASSERT_TRUE(lista.Locate("NUMERO", Variant(2)));
    EXPECT_EQ(lista.FieldByName("RETIFICADORA").AsInteger(), 0);
    // A submission without process rows shows NULL here, not an empty text.
    EXPECT_TRUE(lista.FieldByName("PROCESSOS").IsNull());
}

} // namespace RemessaTest_
