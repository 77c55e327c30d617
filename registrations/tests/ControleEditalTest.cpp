/*
 * Exercises the registering of tender notices for the audit court against a test database, by
 * seeding processes and publications and then driving TdmProcLic. The path runs from the seeded
 * rows through filtrarPreviaEdital, which adds rows to GAVRO_CONTROLE_EDITAL and loads
 * cdsControleEdital, to edits and salvar. Results are therefore checked on two sides: linhas reads
 * the stored table, visiveis reads what the filter left in the dataset. iniciaForm comes before
 * the dataset is filtered or edited. The rules differ by year: 2024 gives one row per process with
 * a sequence, 2025 gives rows per publication, split in packages for some files.
 */
#include "FixturaProcLic.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

namespace ControleEditalTest_ {

// Modalities 10 (a trading session), 20 (a waiver) and 30 (an
// unenforceability); processes with their court marks and notice publications.
struct Licitacoes {
    FixturaProcLic f;

    // The exercise reaches the fixture before anything is seeded, and it decides which rules a
    // test meets: 2024 yields RALIC and REDISPI, 2025 yields EDITAL, DISPENSA and REGADESAO.
    explicit Licitacoes(int exercicio) : f(exercicio)
    {
        // MODLIC rows come first because the MODLICANO rows point to them through FK_MODLIC;
        // processes then refer to the MODLICANO keys 10, 20 and 30, not to 1, 2 and 3.
        f.Instalacao().Executa(f.Instalacao().Ano(),
                               {"INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (1, 'PREGÃO ELETRÔNICO')",
                                "INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (2, 'DISPENSA DE LICITAÇÃO')",
                                "INSERT INTO MODLIC (PK_MODLIC, DESCMODLEI) VALUES (3, 'INEXIGIBILIDADE')",
                                "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (10, 1)",
                                "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (20, 2)",
                                "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC) VALUES (30, 3)"});
    }

    // Filled by position in braces, so the order of the members matters to every call: a new
    // member belongs at the end, with a default. Members left out take the defaults here, which
    // describe a process of entity 1, not homologated and with its court mark.
    struct Processo {
        int pk;
        const char* proclic;
        int modalidade = 10;
        // An empty {} here gives an invalid QDate, which is stored as a null DATAE.
        QDate abertura;
        const char* ano;
        const char* carona = nullptr;
        const char* registroPreco = nullptr;
        QDate homologacao = {};
        int empresa = 1;
        bool marcaTribunal = true;
    };

    void processo(const Processo& p)
    {
        // Keeps a missing text apart from an empty one: nullptr becomes a null Variant, so the
        // column is stored as NULL.
        auto texto = [](const char* s) { return s ? Variant(QString::fromLatin1(s)) : Variant(); };
        FixturaProcLic::Processo(f.Base(), p.pk, QString::fromLatin1(p.proclic),
                                 p.homologacao.isValid() ? Variant(p.homologacao) : Variant(),
                                 {{"FK_MODLICANO", Variant(qint64(p.modalidade))},
                                  {"DATAE", p.abertura.isValid() ? Variant(p.abertura) : Variant()},
                                  {"ANO", texto(p.ano)},
                                  {"CARONA", texto(p.carona)},
                                  {"REGISTROPRECO", texto(p.registroPreco)}},
                                 p.empresa);
        // The mark reuses the key of the process both as its own key and as its reference, so :PK
        // appears twice in the statement and takes one value.
        if (p.marcaTribunal)
            f.Base().ExecSQL("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (:PK, :PK)",
                             {Variant(qint64(p.pk))});
    }

    // By default a publication counts as a notice, with EDITAL "S", and has no number. The pair of
    // processo and codpubl is what linhas later shows as first and last field, while pk only has
    // to be unique in a test.
    void publicacao(int pk, int processo, int codpubl, const QDate& data, const char* numero = nullptr,
                    const char* edital = "S")
    {
        f.Base().ExecSQL("INSERT INTO PUBLICLIC (PK_PUBLICLIC, FK_CADLIC, CODPUBL, NROPUBL, DTPUB, EDITAL) "
                         "VALUES (:PK, :FK, :COD, :NRO, :DT, :ED)",
                         {Variant(qint64(pk)), Variant(qint64(processo)), Variant(qint64(codpubl)),
                          numero ? Variant(QString::fromLatin1(numero)) : Variant(), Variant(data),
                          Variant(QString::fromLatin1(edital))});
    }

    // Each control row as "process|file|month|sequence|package|rectified|publication".
    QStringList linhas(const QString& condicao = QStringLiteral("1 = 1"))
    {
        TFDQuery q(&f.Base());
        // The order of the columns fixes the order of the fields in the expected strings, and the
        // ORDER BY makes the lists comparable. The condition is pasted into the text as SQL, so it
        // must be a complete boolean expression.
        q.setSQL(QStringLiteral("SELECT PROCLIC, ARQUIVO, MES, NROSEQ_REMESSA, PACOTE, REENVIO_PRIMEIRO_PCTE, CODPUBL "
                                "FROM GAVRO_CONTROLE_EDITAL WHERE %1 ORDER BY PROCLIC, CODPUBL, PACOTE")
                     .arg(condicao));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            // Null prints as "-" so that it differs from a stored 0: a first sequence of 2024
            // reads "0", while a row of 2025 that has no sequence yet reads "-".
            for (const auto& c : q.Fields())
                campos << (c->IsNull() ? QStringLiteral("-") : c->AsString());
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
};

// Reads the dataset itself, not the table, and so shows what the last filter left visible. It
// walks the cursor to the end, so a test that edits afterwards must Locate its row again.
QStringList visiveis(TClientDataSet& cds)
{
    QStringList r;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const TField& pacote = cds.FieldByName("PACOTE");
        r << cds.FieldByName("PROCLIC").AsString() + QLatin1Char('|') + cds.FieldByName("ARQUIVO").AsString()
                 + QLatin1Char('|') + (pacote.IsNull() ? QStringLiteral("-") : pacote.AsString());
    }
    // Sorting makes the comparison independent of the order in which the dataset holds its rows.
    r.sort();
    return r;
}


TEST(ControleEdital, UpTo2024TheMonthsLatestNoticesAreRegisteredWithTheMonthsSequence)
{
    Licitacoes l(2024);
    const QDate aberta(2024, 2, 1);
    // Two notices in March, codes 1 and 2: only the later one, of 20 March, is registered, hence
    // the trailing 2 in "000001/24|RALIC|3|0|-|-|2".
    l.processo({1, "000001/24", 10, aberta, "2024"});
    l.publicacao(1, 1, 1, QDate(2024, 3, 5), "1/24");
    l.publicacao(2, 1, 2, QDate(2024, 3, 20), "2/24");
    l.processo({2, "000002/24", 20, aberta, "2024"});
    l.publicacao(3, 2, 1, QDate(2024, 3, 10));
    // Published in April, so the filter for month 03 leaves it out.
    l.processo({3, "000003/24", 10, aberta, "2024"});
    l.publicacao(4, 3, 1, QDate(2024, 4, 2));
    // This process and the next both carry the year 2023. They differ in modality and in CARONA,
    // and only the next one, a 30 marked "N", is registered.
    l.processo({4, "000004/23", 10, aberta, "2023", "S"});
    l.publicacao(5, 4, 1, QDate(2024, 3, 6));
    l.processo({5, "000005/23", 30, aberta, "2023", "N"});
    l.publicacao(6, 5, 1, QDate(2024, 3, 7));
    // From here on each process misses one condition and must not appear for entity 1: no court
    // mark, no opening date, another entity, and a publication whose EDITAL is "N".
    l.processo({6, "000006/24", 10, aberta, "2024", nullptr, nullptr, {}, 1, false});
    l.publicacao(7, 6, 1, QDate(2024, 3, 8));
    l.processo({7, "000007/24", 10, {}, "2024"});
    l.publicacao(8, 7, 1, QDate(2024, 3, 8));
    l.processo({8, "000008/24", 10, aberta, "2024", nullptr, nullptr, {}, 2});
    l.publicacao(9, 8, 1, QDate(2024, 3, 8));
    l.processo({9, "000009/24", 10, aberta, "2024"});
    l.publicacao(10, 9, 1, QDate(2024, 3, 8), nullptr, "N");

    // A row of entity 2 without a sequence. It must not affect the first sequence of entity 1,
    // which stays 0, and it shows up only in the last filter, which names no entity.
    l.f.Base().ExecSQL("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO, PROCLIC) "
                       "VALUES (0, 2, 3, 'REDISPI', '000099/24')");

    TdmProcLic dm;
    dm.iniciaForm(true);
    dm.filtrarPreviaEdital("1", "03", "RALIC");
    EXPECT_EQ(l.linhas("EMPRESA = 1"), (QStringList{"000001/24|RALIC|3|0|-|-|2", "000002/24|REDISPI|3|0|-|-|1",
                                       "000005/23|REDISPI|3|0|-|-|1"}));
    // Three rows were registered, but the dataset is narrowed to the requested file, so the two
    // REDISPI rows stay out of sight.
    EXPECT_EQ(visiveis(dm.cdsControleEdital), QStringList{"000001/24|RALIC|-"});

    // A later "Filtrar" of the month: one more than the month's highest sequence.
    l.f.Base().ExecSQL("UPDATE GAVRO_CONTROLE_EDITAL SET NROSEQ_REMESSA = 4 WHERE PROCLIC = '000001/24'");
    // With the highest sequence of March now 4, the new process receives 4 + 1 = 5. The rows
    // registered before are neither repeated nor renumbered, so entity 1 goes from three rows to
    // four.
    l.processo({10, "000010/24", 10, aberta, "2024"});
    l.publicacao(11, 10, 1, QDate(2024, 3, 25), "3/24");
    dm.filtrarPreviaEdital("1", "03", "RALIC");
    EXPECT_EQ(l.linhas("PROCLIC = '000010/24'"), QStringList{"000010/24|RALIC|3|5|-|-|1"});
    EXPECT_EQ(l.linhas("EMPRESA = 1").size(), 4);
    // The stored maximum is now 5, so the next free sequence is 6.
    EXPECT_EQ(dm.ProximaSequenciaEdital(), 6);

    // Without an entity nothing is registered; the month and file of every entity show.
    dm.filtrarPreviaEdital("", "03", "REDISPI");
    EXPECT_EQ(visiveis(dm.cdsControleEdital),
              (QStringList{"000002/24|REDISPI|-", "000005/23|REDISPI|-", "000099/24|REDISPI|-"}));
    // Four rows of entity 1 plus the one inserted by hand: the filter without an entity added
    // none.
    EXPECT_EQ(l.linhas().size(), 5);
}

TEST(ControleEdital, In2025ANoticeGetsThreePackagesAndOlderOpenProcessesComeInMonthOne)
{
    Licitacoes l(2025);
    l.processo({1, "000001/25", 10, QDate(2025, 1, 10), "2025"});
    l.publicacao(1, 1, 1, QDate(2025, 3, 5), "1/25");
    l.processo({2, "000002/25", 20, QDate(2025, 1, 10), "2025"});
    l.publicacao(2, 2, 1, QDate(2025, 3, 6));
    // Same modality as the first process, but CARONA and REGISTROPRECO are both "S": it goes to
    // REGADESAO as a single row without a package.
    l.processo({3, "000003/25", 10, QDate(2025, 1, 10), "2025", "S", "S"});
    l.publicacao(3, 3, 1, QDate(2025, 3, 7));
    // An open process of 2024 with two notices. The one of November 2024 precedes the exercise and
    // is put in month 1, the one of February 2025 keeps month 2, and each gets its own three
    // packages.
    l.processo({4, "000004/24", 10, QDate(2024, 11, 1), "2024"});
    l.publicacao(4, 4, 1, QDate(2024, 11, 5));
    l.publicacao(5, 4, 2, QDate(2025, 2, 15));
    // Like the process above but homologated in December 2024, so it is no longer open and gets no
    // row.
    l.processo({5, "000005/24", 10, QDate(2024, 11, 1), "2024", nullptr, nullptr, QDate(2024, 12, 1)});
    l.publicacao(6, 5, 1, QDate(2024, 11, 5));
    // A row of another entity whose rectification flag was never set.
    l.f.Base().ExecSQL("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO, PROCLIC, NUMLIC) "
                       "VALUES (0, 2, 3, 'EDITAL', '000099/25', 99)");

    TdmProcLic dm;
    dm.iniciaForm(true);
    dm.filtrarPreviaEdital("1", "03", "EDITAL", 0);
    // Eleven rows: three for process 1, one each for 2 and 3, and two times three for process 4.
    // One filter for month 03 also registers the rows of months 1 and 2.
    EXPECT_EQ(l.linhas("EMPRESA = 1"),
              (QStringList{"000001/25|EDITAL|3|-|1|N|1", "000001/25|EDITAL|3|-|2|N|1", "000001/25|EDITAL|3|-|3|N|1",
                           "000002/25|DISPENSA|3|-|-|-|1", "000003/25|REGADESAO|3|-|-|-|1",
                           "000004/24|EDITAL|1|-|1|N|1", "000004/24|EDITAL|1|-|2|N|1", "000004/24|EDITAL|1|-|3|N|1",
                           "000004/24|EDITAL|2|-|1|N|2", "000004/24|EDITAL|2|-|2|N|2", "000004/24|EDITAL|2|-|3|N|2"}));
    // The filter ran for entity 1, yet the null flag of this older row became "N". The DISPENSA
    // row registered in the same run still shows "-", so the flags are filled before new rows
    // arrive.
    EXPECT_EQ(l.linhas("EMPRESA = 2"), QStringList{"000099/25|EDITAL|3|-|-|N|-"});
    EXPECT_EQ(visiveis(dm.cdsControleEdital),
              (QStringList{"000001/25|EDITAL|1", "000001/25|EDITAL|2", "000001/25|EDITAL|3"}));

    // The last argument narrows the view to one package, where 0 shows them all. It does not touch
    // the table, which still holds eleven rows.
    dm.filtrarPreviaEdital("1", "03", "EDITAL", 2);
    EXPECT_EQ(visiveis(dm.cdsControleEdital), QStringList{"000001/25|EDITAL|2"});
    EXPECT_EQ(l.linhas("EMPRESA = 1").size(), 11);
}

TEST(ControleEdital, In2025SequenceZeroSavedRegistersTheProcessAnew)
{
    Licitacoes l(2025);
    l.processo({1, "000001/25", 10, QDate(2025, 1, 10), "2025"});
    l.publicacao(1, 1, 1, QDate(2025, 3, 5), "1/25");
    l.processo({2, "000002/25", 20, QDate(2025, 1, 10), "2025"});
    l.publicacao(2, 2, 1, QDate(2025, 3, 6));
    TdmProcLic dm;
    dm.iniciaForm(true);
    dm.filtrarPreviaEdital("1", "03", "EDITAL", 0);
    // The highest code before the save is kept so that replaced rows can be told from rows merely
    // updated.
    const qint64 codigoAntes =
        l.f.Base().ExecSQLScalar("SELECT MAX(CODIGO) FROM GAVRO_CONTROLE_EDITAL WHERE NUMLIC = 1").toInt64();
    // Process 2 gets a sequence other than zero, so it must survive the next filter with its 3
    // intact.
    l.f.Base().ExecSQL("UPDATE GAVRO_CONTROLE_EDITAL SET NROSEQ_REMESSA = 3 WHERE NUMLIC = 2");

    ASSERT_TRUE(dm.cdsControleEdital.Locate("PACOTE", Variant(qint64(1))));
    // The edit is left without a Post, and salvar still has to store it, as the check of the saved
    // row shows.
    dm.cdsControleEdital.Edit();
    dm.cdsControleEdital.FieldByName("NROSEQ_REMESSA").setAsInteger(0);
    dm.cdsControleEdital.FieldByName("REENVIO_PRIMEIRO_PCTE").setAsString("S");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    ASSERT_TRUE(dm.salvar(true, false));
    EXPECT_EQ(l.linhas("NUMLIC = 1").value(0), "000001/25|EDITAL|3|0|1|S|1");

    dm.filtrarPreviaEdital("1", "03", "EDITAL", 0);
    // All three packages of process 1 are back with a null sequence and the flag "N", although
    // only package 1 was saved with 0 and "S". The DISPENSA row was kept, and its null flag is now
    // "N" too.
    EXPECT_EQ(l.linhas(), (QStringList{"000001/25|EDITAL|3|-|1|N|1", "000001/25|EDITAL|3|-|2|N|1",
                                       "000001/25|EDITAL|3|-|3|N|1", "000002/25|DISPENSA|3|3|-|N|1"}));
    // The lowest new code lies above the highest old one, which proves that each of the three rows
    // was registered again.
    EXPECT_GT(l.f.Base().ExecSQLScalar("SELECT MIN(CODIGO) FROM GAVRO_CONTROLE_EDITAL WHERE NUMLIC = 1").toInt64(),
              codigoAntes);
}

TEST(ControleEdital, ValuesTypedAndNotSavedAreNeverDroppedByAFilter)
{
    Licitacoes l(2025);
    l.processo({1, "000001/25", 10, QDate(2025, 1, 10), "2025"});
    l.publicacao(1, 1, 1, QDate(2025, 3, 5), "1/25");
    TdmProcLic dm;
    dm.iniciaForm(true);
    dm.filtrarPreviaEdital("1", "03", "EDITAL", 0);
    EXPECT_FALSE(dm.ControleEditalPendente());
    // Added after the first filter so that the refused one has something to register; without it
    // the unchanged count of three rows would prove nothing.
    l.publicacao(2, 1, 2, QDate(2025, 3, 9), "2/25");

    ASSERT_TRUE(dm.cdsControleEdital.Locate("PACOTE", Variant(qint64(2))));
    dm.cdsControleEdital.Edit();
    dm.cdsControleEdital.FieldByName("RECIBO_TCE").setAsString("conferido");
    // The typed value has not been posted, and it already counts as pending.
    EXPECT_TRUE(dm.ControleEditalPendente());
    EXPECT_THROW(dm.filtrarPreviaEdital("1", "03", "EDITAL", 0), Exception);
    EXPECT_EQ(dm.cdsControleEdital.FieldByName("RECIBO_TCE").AsString(), "conferido");
    // Still three rows, so the exception comes before anything is registered.
    EXPECT_EQ(l.linhas().size(), 3);

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    ASSERT_TRUE(dm.salvar(true, false));
    EXPECT_FALSE(dm.ControleEditalPendente());
    dm.filtrarPreviaEdital("1", "03", "EDITAL", 0);
    EXPECT_EQ(l.f.Base().ExecSQLScalar("SELECT RECIBO_TCE FROM GAVRO_CONTROLE_EDITAL WHERE PACOTE = 2 AND CODPUBL = 1")
                  .toString(),
              "conferido");
    // Once saved, the filter goes through and adds three packages for the second publication: 3 +
    // 3 = 6.
    EXPECT_EQ(l.linhas().size(), 6);
}

TEST(ControleEdital, ARowTheDatabaseRefusesIsReportedAndSelectedAgainLater)
{
    Licitacoes l(2024);
    const QDate aberta(2024, 2, 1);
    l.processo({1, "000001/24", 10, aberta, "2024"});
    l.publicacao(1, 1, 1, QDate(2024, 3, 5), "1/24");
    l.processo({2, "000002/24", 10, aberta, "2024"});
    l.publicacao(2, 2, 1, QDate(2024, 3, 6), "2/24");
    // The trigger makes the database refuse one particular process, while the other passes through
    // the same filter normally.
    l.f.Instalacao().Executa(l.f.Instalacao().Ano(),
                             {"CREATE EXCEPTION E_TESTE_CONTROLE 'controle recusado'",
                              "CREATE TRIGGER T_TESTE_CONTROLE FOR GAVRO_CONTROLE_EDITAL BEFORE INSERT POSITION 5 AS "
                              "BEGIN IF (NEW.PROCLIC = '000002/24') THEN EXCEPTION E_TESTE_CONTROLE; END"});
    TdmProcLic dm;
    dm.iniciaForm(true);
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    dm.filtrarPreviaEdital("1", "03", "RALIC");
    const auto calls = dialogos.Calls();
    // Exactly one message, carrying the database's own text. The failure of one row does not undo
    // the other and does not leave the filter as an exception.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::MessageBox);
    EXPECT_TRUE(calls[0].text.contains("controle recusado")) << calls[0].text.toStdString();
    EXPECT_EQ(l.linhas(), QStringList{"000001/24|RALIC|3|0|-|-|1"});

    l.f.Instalacao().Executa(l.f.Instalacao().Ano(), {"DROP TRIGGER T_TESTE_CONTROLE"});
    // The refused process left no trace, so it is selected again. It gets sequence 1, since the
    // row stored by the first filter holds 0.
    dm.filtrarPreviaEdital("1", "03", "RALIC");
    EXPECT_EQ(l.linhas(), (QStringList{"000001/24|RALIC|3|0|-|-|1", "000002/24|RALIC|3|1|-|-|1"}));
}

TEST(ControleEdital, OneSequenceMayNotHoldTwoPackagesOfTheSameProcess)
{
    // Each case describes two stored rows. The current one has sequence 5 and NUMLIC 7 with the
    // package given first, and the other takes the remaining values.
    struct Caso {
        const char* nome;
        int pacote;      // 0: none
        int outroPacote; // 0: none
        int outraSequencia;
        int outroNumlic;
        const char* mensagem; // null: allowed
    };
    // The message names the lower package first, whichever row is current. A missing package
    // counts as 3 on the current row, as 0 against 1 shows, but on the other row it causes no
    // conflict.
    const Caso casos[] = {
        {"1 e 2", 1, 2, 5, 7, "Não pode ter na mesma remessa pacotes da 1ª e 2ª remessa da mesma licitação!"},
        {"2 e 1", 2, 1, 5, 7, "Não pode ter na mesma remessa pacotes da 1ª e 2ª remessa da mesma licitação!"},
        {"1 e 3", 1, 3, 5, 7, "Não pode ter na mesma remessa pacotes da 1ª e 3ª remessa da mesma licitação!"},
        {"3 e 2", 3, 2, 5, 7, "Não pode ter na mesma remessa pacotes da 2ª e 3ª remessa da mesma licitação!"},
        {"sem pacote vale 3", 0, 1, 5, 7, "Não pode ter na mesma remessa pacotes da 1ª e 3ª remessa da mesma licitação!"},
        {"mesmo pacote", 2, 2, 5, 7, nullptr},
        {"outra sequência", 1, 2, 6, 7, nullptr},
        {"outra licitação", 1, 2, 5, 8, nullptr},
        {"outro sem pacote", 1, 0, 5, 7, nullptr},
    };
    FixturaProcLic f;
    TdmProcLic dm;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The installation is shared by the cases, so rows of the previous one would otherwise
        // take part in the check.
        f.Base().ExecSQL("DELETE FROM GAVRO_CONTROLE_EDITAL");
        auto pacote = [](int p) { return p ? Variant(qint64(p)) : Variant(); };
        const char* insere = "INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, ARQUIVO, NUMLIC, PROCLIC, "
                             "NROSEQ_REMESSA, PACOTE) VALUES (0, 1, 3, 'EDITAL', :NUMLIC, :PROCLIC, :SEQ, :PACOTE)";
        f.Base().ExecSQL(insere, {Variant(qint64(7)), Variant("ATUAL"), Variant(qint64(5)), pacote(c.pacote)});
        // PROCLIC differs between the two rows while NUMLIC may be equal, so a conflict shows that
        // processes are matched by NUMLIC.
        f.Base().ExecSQL(insere, {Variant(qint64(c.outroNumlic)), Variant("OUTRA"), Variant(qint64(c.outraSequencia)),
                                  pacote(c.outroPacote)});
        // Reads the table again for each case, so it must follow the inserts. Locate then places
        // the cursor on the row that ValidaSequencia judges.
        dm.iniciaForm(true);
        ASSERT_TRUE(dm.cdsControleEdital.Locate("PROCLIC", Variant("ATUAL")));
        // A new service per case keeps the messages of earlier cases out of the comparison.
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        EXPECT_EQ(dm.ValidaSequencia(), c.mensagem == nullptr);
        QStringList textos;
        for (const auto& call : dialogos.Calls())
            textos << call.text;
        EXPECT_EQ(textos, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST(ControleEdital, NextSequenceFollowsTheWholeTable)
{
    FixturaProcLic f;
    TdmProcLic dm;
    // An empty table has no maximum, and numbering then starts at 1.
    EXPECT_EQ(dm.ProximaSequenciaEdital(), 1);
    // The value serves as both entity and sequence, so 3 and 7 belong to different entities. The
    // answer 7 + 1 = 8 shows that the maximum is taken across entities.
    for (int seq : {3, 7})
        f.Base().ExecSQL("INSERT INTO GAVRO_CONTROLE_EDITAL (CODIGO, EMPRESA, MES, NROSEQ_REMESSA) VALUES (0, :E, 1, :S)",
                         {Variant(qint64(seq)), Variant(qint64(seq))});
    EXPECT_EQ(dm.ProximaSequenciaEdital(), 8);
}

} // namespace ControleEditalTest_
