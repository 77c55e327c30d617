// The funding-source seed blocks of PB, PI, TO and SE on an embedded
// database: each on a client base of its state for two of its years, run
// twice (the second run changes nothing); PI's clean-up, renumbering and
// messages; TO's probes and guard; SE's details built from the tails.
#include "checks/seed/SE.h"
#include "checks/tests/FixturaFontes.h"

namespace FontesPBPITOSETest_ {

// Every test of a seed block runs on this fixture. A test names state and year through Inicia,
// plants rows with Executa, runs ATUALIZA_FONTES and compares the tables as text. Messages shown
// on the way gather in dialogos, which the tests count.
class BlocosPBPITOSE : public FixturaFontes_::Fontes {
protected:
    // A fresh installation, for a table of cases.
    void NovaBase()
    {
        // The framework runs TearDown and SetUp only once around a whole test, so a loop over
        // cases has to call them itself. Each loop calls this before Inicia, so that a case
        // neither sees the rows of the one before nor counts its messages.
        TearDown();
        SetUp();
        dialogos.Clear();
    }
    // The count covers the rows of all bases, as there is no filter on DB. It comes back as text
    // so that several counts can be joined into one string and compared at once.
    QString Conta(const char* tabela)
    {
        return Texto(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela));
    }
    // Runs the seed twice and checks that the second run rewrote the same rows.
    void DuasVezes(TVerificacoesCadastro& v)
    {
        v.ATUALIZA_FONTES();
        // The dump is taken between the runs, as it is the only record of what the first one
        // wrote. Messages are not cleared in between, so a caller that counts them afterwards
        // counts those of both runs.
        const QString primeira = Tabelas();
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Tabelas().toStdString(), primeira.toStdString());
    }
};

// ---------------- PB ----------------

TEST_F(BlocosPBPITOSE, PB2019WritesTheTwoGroupsAndTheCodesOnEveryRun)
{
    TVerificacoesCadastro& v = Inicia("PB", "2019");
    DuasVezes(v);
    // A null joined with || would make the whole row null, so COALESCE turns a missing type into a
    // visible mark. ORDER BY 1 sorts by the joined text, which begins with the code.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || COALESCE(FONTIPO, '<null>') || '|' || FONGRUPODESC", "FONGRUPO ORDER BY 1"),
              QStringLiteral("1|1|Recursos do Exercício Corrente ;2|91|Recursos de Exercícios Anteriores"));
    EXPECT_EQ(Conta("FONCODIGO"), QStringLiteral("37"));
    EXPECT_EQ(Linhas("FONCODIGO || '|' || TIPO || '|' || VINCULADO || '|' || FONCODIGODESC",
                     "FONCODIGO WHERE FONCODIGO IN ('130', '970') ORDER BY 1"),
              QStringLiteral("130|S|S|Operações de Crédito Vinculadas à Educação;970|P|N|Recursos extraorçamentários"));
    // The three counts are joined without a separator: "000" means that each table is empty, and a
    // row in one of them would change the text.
    EXPECT_EQ(Conta("FONINDUSO") + Conta("FONRO") + Conta("VINGRUPO"), QStringLiteral("000"));
    EXPECT_EQ(ErrosDasFontes(v), QString());
}

TEST_F(BlocosPBPITOSE, PB2024WritesBothHalvesOnEveryRunWhileItsProbeCodesAreMissing)
{
    TVerificacoesCadastro& v = Inicia("PB", "2024");
    DuasVezes(v);
    EXPECT_EQ(Conta("FONINDUSO"), QStringLiteral("3"));
    // The groups with a published text; the others wait for one.
    EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QStringLiteral("500;502;605;634;753;799;899"));
    // The published text begins with a no-break space (U+00A0), which the seed keeps. It is built
    // from its code here because it could not be told from a plain space in the literal.
    EXPECT_EQ(Linhas("FONGRUPODESC", "FONGRUPO WHERE FONGRUPO = '753'"),
              QString(QChar(0xA0)) + QStringLiteral("Recursos Provenientes de Taxas, Contribuições e Preços Públicos"));
    EXPECT_EQ(Conta("FONCODIGO"), QStringLiteral("28"));
    EXPECT_EQ(Linhas("FONRO || '|' || DESCRICAO", "FONRO"),
              QStringLiteral("0000|Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"));
    EXPECT_EQ(
        Linhas("VINGRUPO || '|' || VINGRUPONOME", "VINGRUPO ORDER BY 1"),
        QStringLiteral("100|GERAL;116|Recursos Desvinculados nos termos do art. 76-B do ADCT da CF/88.;230|FUNDEB 70%;"
                       "270|FUNDEB 70% - Ano anterior (§3º, art. 25 da Lei 14.133/2020);"
                       "500|REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL - RPPS;560|RPPS - Plano Financeiro"));
    EXPECT_EQ(Linhas("VINGRUPO || '|' || VINCODIGO || '|' || PADRAO", "VINCODIGO WHERE VINGRUPO = '560'"),
              QStringLiteral("560|000|S"));
    // A listed group without a text is not written; its code goes into the error text after the
    // name of its list. That is why 501 and 540 appear here and not among the seven groups above.
    EXPECT_TRUE(v.Erros().contains(QStringLiteral("PB/FONGRUPO_2024.jsonl: 501, 540"))) << qPrintable(v.Erros());
}

TEST_F(BlocosPBPITOSE, PBProbesGuardTheirSections)
{
    struct Caso {
        const char* ano;
        const char* presente; // a statement that puts the probe's code in the base
        // The planted row is counted too, so a table whose section was skipped shows 1 where the
        // probe's code was put and 0 elsewhere.
        const char* esperado; // rows of FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO
    };
    // In 2023 group 605 stops the whole block and only the planted row is left. In 2024 group 863
    // stops just the half with indicators and groups, while codes, details and application groups
    // are written (28, 1, 6). In 2025 code 1072 does the reverse: 3 indicators and 7 groups are
    // written, and FONCODIGO keeps its one planted row.
    const Caso casos[] = {
        {"2023", "INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('605', 1)", "0 1 0 0 0"},
        {"2024", "INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('863', 1)", "0 1 28 1 6"},
        {"2025", "INSERT INTO FONCODIGO (FONCODIGO, DB) VALUES ('1072', 1)", "3 7 1 0 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PB", c.ano);
        Executa({QString::fromLatin1(c.presente)});
        v.ATUALIZA_FONTES();
        // Spaces keep the counts apart, since some have two digits: "0 1 28 1 6" would be
        // ambiguous without them.
        EXPECT_EQ(Conta("FONINDUSO") + QLatin1Char(' ') + Conta("FONGRUPO") + QLatin1Char(' ') + Conta("FONCODIGO") +
                      QLatin1Char(' ') + Conta("FONRO") + QLatin1Char(' ') + Conta("VINGRUPO"),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(BlocosPBPITOSE, PB2022WritesCode2124TwiceAndKeepsTheSecondText)
{
    TVerificacoesCadastro& v = Inicia("PB", "2022");
    v.ATUALIZA_FONTES();
    // The list holds this code twice with different texts. The later row updates the one written
    // by the earlier, so the order of the list decides which text stays, and the code counts once
    // among the 26.
    EXPECT_EQ(Linhas("FONCODIGODESC", "FONCODIGO WHERE FONCODIGO = '2124'"),
              QStringLiteral("Benefícios Previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano "
                             "Previdenciário)"));
    EXPECT_EQ(Conta("FONCODIGO"), QStringLiteral("26"));
}

TEST_F(BlocosPBPITOSE, PBHasNoGuardOfItsOwnAFailureEndsTheRunAndUndoesTheBlock)
{
    TVerificacoesCadastro& v = Inicia("PB", "2022");
    // FONRO is written after the indicators, groups and codes, so dropping it makes the block fail
    // halfway, with rows already written that have to be undone.
    Executa({QStringLiteral("DROP TABLE FONRO")});
    v.ATUALIZA_FONTES();
    // This is the general message of the run, without the system's name and the year that the
    // guarded blocks of PI and TO put in theirs.
    EXPECT_TRUE(v.Erros().startsWith(QStringLiteral("Atualizando Fontes \rErro: "))) << qPrintable(v.Erros());
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    // The indicators, groups and codes written before the failure are gone with it.
    EXPECT_EQ(Conta("FONINDUSO") + Conta("FONGRUPO") + Conta("FONCODIGO") + Conta("VINGRUPO"), QStringLiteral("0000"));
}

// ---------------- States and years without a block ----------------

TEST_F(BlocosPBPITOSE, YearsBeforeEachStatesListsWriteNothing)
{
    // Only the first element names std::pair; the braces after it take their type from it, so the
    // first one must keep the name.
    for (const auto& [uf, ano] :
         {std::pair{"PB", "2017"}, {"PI", "2015"}, {"PI", "2017"}, {"TO", "2021"}, {"SE", "2019"}}) {
        SCOPED_TRACE(std::string(uf) + " " + ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia(uf, ano);
        v.ATUALIZA_FONTES();
        // With no row in any of the dumped tables the dump is nothing but its five line breaks.
        EXPECT_EQ(Tabelas(), QStringLiteral("\n\n\n\n\n"));
        EXPECT_EQ(ErrosDasFontes(v), QString());
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

// ---------------- PI ----------------

const char* const kSagres = "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES ";

TEST_F(BlocosPBPITOSE, PI2014CleansUpRenumbersKeepingReferencesAndSaysSoOnce)
{
    TVerificacoesCadastro& v = Inicia("PI", "2014");
    // The rows cover each way the clean-up and the renumbering can go: a code named by an expense,
    // a revenue or an extra-budget row, a code nobody names, and the same code in another base.
    Executa({// In use: renumbered with the rows that name them.
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('1', 'antigo', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('45', 'antigo', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('12', 'antigo', 1)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (1, '1', 1)"),
             QStringLiteral("INSERT INTO RECORC (FICHA, FONGRUPO, DB) VALUES (1, '45', 1)"),
             QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, FONGRUPO, VINGRUPO, VINCODIGO, DB) VALUES (1, 1, '12', "
                            "'900', '001', 1)"),
             // Unused: deleted; another base's rows stay.
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('7', 'sem uso', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('7', 'outra base', 2)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (2, '7', 2)"),
             // A group without codes goes; one whose code an extra-budget row uses stays.
             QStringLiteral(
                 "INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (-1, '800', 'vazio', 1)"),
             QStringLiteral(
                 "INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (-2, '900', 'usado', 1)"),
             QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) VALUES (-1, "
                            "'900', '001', 'usado', 1)")});
    DuasVezes(v);
    // Group 1 became 001 and then took type and text from the list. Groups 12 and 45 are not in
    // the list, so after padding they keep their old text and a null type. Group 911 comes from
    // the list alone.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || COALESCE(FONTIPO, '<null>') || '|' || FONGRUPODESC",
                     "FONGRUPO WHERE DB = 1 AND FONGRUPO IN ('001', '012', '045', '911') ORDER BY 1"),
              QStringLiteral("001|1|TESOURO;012|<null>|antigo;045|<null>|antigo;911|92|RPPS-exercícios anteriores"));
    // These are the 22 groups of the list, 001 among them, plus the kept 012 and 045. The unused 7
    // is gone; had the renumbering left 1 beside 001, there would be 25.
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 1"), QStringLiteral("24"));
    // Use is judged within one base: the expense row of base 2 that names '7' does not save the
    // '7' of base 1, and the clean-up of base 1 does not touch the '7' of base 2.
    EXPECT_EQ(Linhas("FONGRUPO || '|' || FONGRUPODESC", "FONGRUPO WHERE DB = 2"), QStringLiteral("7|outra base"));
    // Row 1 followed its group from '1' to '001'. Row 2 belongs to base 2, whose group was not
    // renumbered, so its code must stay as it is.
    EXPECT_EQ(Linhas("FICHA || '|' || FONGRUPO", "DESORC ORDER BY 1"), QStringLiteral("1|001;2|7"));
    EXPECT_EQ(Linhas("FONGRUPO", "RECORC"), QStringLiteral("045"));
    EXPECT_EQ(Linhas("FONGRUPO", "EXTRA"), QStringLiteral("012"));
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO = '800'"), QStringLiteral("0"));
    // The extra-budget row names 900/001, so the code counts as used, and a group that still has a
    // code is kept as well.
    EXPECT_EQ(Linhas("VINGRUPO || '|' || VINCODIGO || '|' || VINCODIGONOME", "VINCODIGO WHERE VINGRUPO = '900'"),
              QStringLiteral("900|001|usado"));
    EXPECT_EQ(Conta("VINGRUPO"), QStringLiteral("27"));
    EXPECT_EQ(Linhas("VINGRUPONOME", "VINGRUPO WHERE VINGRUPO = '530'"),
              QStringLiteral("RPPS-COMPENSAÇÃO PREVIDENCIÁRIA"));
    // The second run finds the seed's codes and does nothing, message included.
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtInformation);
    EXPECT_EQ(dialogos.Calls()[0].text,
              QStringLiteral(
                  "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2014!"));
    EXPECT_EQ(ErrosDasFontes(v), QString());
}

TEST_F(BlocosPBPITOSE, RenumberingPadsTheBasesCodesAndTheRowsThatNameThem)
{
    // DESORC names '1' and '7', RECORC '12'.
    struct Caso {
        // Codes of base 1, parted by spaces and inserted in this order. The order matters when two
        // of them would end up as the same padded code.
        const char* codigos;
        // Codes of base 1 after the call, in text order, so "001" comes before "1".
        const char* depois;
        // True where the renumbering has to raise; the other fields then hold the values from
        // before the call.
        bool falha;
        const char* desorc;
        const char* recorc;
    };
    // Each code is read as a number and padded to three digits: 7 gives 007, 0045 loses a zero and
    // gives 045, and 2501 is longer already and stays. A reference moves only along with a group
    // of its own base, so in the first case DESORC's '1' stays, as there is no such group. In the
    // last case X is no number, and the 1 keeps its form too because the whole step is undone.
    const Caso casos[] = {
        {"7 0045 2501 12", "007 012 045 2501", false, "1|1;2|007;9|7", "012"},
        // "1" meets "001", which the base has: it stays, and so does its reference.
        {"1 001", "001 1", false, "1|1;2|7;9|7", "12"},
        // "05" and "5" would both be "005": the first moves, the other stays.
        {"05 1 5", "001 005 5", false, "1|001;2|7;9|7", "12"},
        {"1 X", "1 X", true, "1|1;2|7;9|7", "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigos);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PI", "2014");
        // Every case also has group 7 in base 2 with an expense row naming it (FICHA 9), so a
        // renumbering that forgot to filter by base would show up in each of them.
        QStringList sql{QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('7', 2)"),
                        QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (9, '7', 2)")};
        for (const QString& g : QString::fromLatin1(c.codigos).split(QLatin1Char(' ')))
            sql << QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('%1', 1)").arg(g);
        sql << QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (1, '1', 1)")
            << QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (2, '7', 1)")
            << QStringLiteral("INSERT INTO RECORC (FICHA, FONGRUPO, DB) VALUES (1, '12', 1)");
        Executa(sql);
        // The step is called directly and not through ATUALIZA_FONTES, because the block's
        // clean-up would first delete groups nobody names, such as 2501, and its list would add
        // groups of its own.
        TExecutorFontes x(v);
        // The transaction is part of what is tested: without it, codes changed before the
        // exception would stay changed, and "1 X" could not come back whole.
        const auto renumera = [&] { x.Transacao([&] { x.Renumera(TTabelaFonte::FONGRUPO, 3); }); };
        if (c.falha) {
            EXPECT_THROW(renumera(), std::exception);
        } else {
            EXPECT_NO_THROW(renumera());
        }
        const QString depois = QString::fromLatin1(c.depois).split(QLatin1Char(' ')).join(QLatin1Char(';'));
        EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO WHERE DB = 1 ORDER BY 1"), depois);
        // Another base's rows keep their codes.
        EXPECT_EQ(Linhas("FICHA || '|' || FONGRUPO", "DESORC ORDER BY 1"), QString::fromLatin1(c.desorc));
        EXPECT_EQ(Linhas("FONGRUPO", "RECORC"), QString::fromLatin1(c.recorc));
        EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO WHERE DB = 2"), QStringLiteral("7"));
    }
}

TEST_F(BlocosPBPITOSE, PI2014FailingRenumberingIsToldAndUndoesTheBlock)
{
    // The row that names '1A' is needed: without it the clean-up would delete the group as unused
    // and the renumbering would never meet it.
    TVerificacoesCadastro& v = Inicia("PI", "2014");
    // A group in use whose code is not a whole number cannot be renumbered.
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('1', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('1A', 1)"),
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('7', 1)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (1, '1', 1)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, FONGRUPO, DB) VALUES (2, '1A', 1)")});
    v.ATUALIZA_FONTES();
    // Nothing of the block is left: not the clean-up, not the renumbering, not the list.
    EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QStringLiteral("1;1A;7"));
    EXPECT_EQ(Linhas("FONGRUPO", "DESORC ORDER BY 1"), QStringLiteral("1;1A"));
    // PI's own guard catches the failure and builds this text with the system's name and the year,
    // followed by the error itself. The same text is shown and recorded.
    EXPECT_TRUE(v.Erros().startsWith(QString::fromUtf8(kSagres) + QStringLiteral("2014! \r\rERRO:")))
        << qPrintable(v.Erros());
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(dialogos.Calls()[0].text, v.Erros());
}

TEST_F(BlocosPBPITOSE, PIYearsAfterTheirSeedCodesExistDoNothing)
{
    // These are the probes' codes: application code 100/000 for 2014 and group 960 for 2018. One
    // such row is enough for the block to take the base as already seeded.
    for (const auto& [ano, sql] : {std::pair{"2014",
                                             "INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, "
                                             "PADRAO, DB) VALUES (-1, '100', '000', 'S', 1)"},
                                   {"2018", "INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('960', 1)"}}) {
        SCOPED_TRACE(ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PI", ano);
        // Group 7 is named by no row, so in 2014 a clean-up that ran in spite of the probe would
        // delete it and the dumps would differ.
        Executa({QString::fromLatin1(sql), QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('7', 1)")});
        const QString antes = Tabelas();
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Tabelas(), antes);
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(BlocosPBPITOSE, PI2018CleansAllUnusedCodesOnlyWhenGroup540HasOne)
{
    // Without a code in group 540 only unused codes marked PADRAO 'S' are deleted: 100/001 goes
    // and 100/002 stays. With one, the mark no longer matters and 100/002 goes too. 100/003 is
    // named by an expense row and 540/001 by an extra-budget row, so both outlive either clean-up.
    for (bool com540 : {false, true}) {
        SCOPED_TRACE(com540);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PI", "2018");
        QStringList sql{
            QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, PADRAO, DB) VALUES (-1, '100', "
                           "'001', 'S', 1)"),
            QStringLiteral(
                "INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, DB) VALUES (-2, '100', '002', 1)"),
            QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, PADRAO, DB) VALUES (-3, '100', "
                           "'003', 'S', 1)"),
            QStringLiteral("INSERT INTO DESORC (FICHA, VINGRUPO, VINCODIGO, DB) VALUES (1, '100', '003', 1)")};
        if (com540)
            sql << QStringLiteral(
                       "INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, DB) VALUES (-4, '540', '001', 1)")
                << QStringLiteral(
                       "INSERT INTO EXTRA (EXTRA, EMPRESA, VINGRUPO, VINCODIGO, DB) VALUES (1, 1, '540', '001', 1)");
        Executa(sql);
        v.ATUALIZA_FONTES();
        // The seed's unused code goes either way; a code in use never.
        EXPECT_EQ(Linhas("VINGRUPO || '/' || VINCODIGO", "VINCODIGO WHERE VINCODIGO <> '000' ORDER BY 1"),
                  com540 ? QStringLiteral("100/003;540/001") : QStringLiteral("100/002;100/003"));
        EXPECT_EQ(Conta("FONGRUPO"), QStringLiteral("34"));
        EXPECT_EQ(Texto("SELECT COUNT(*) FROM VINCODIGO WHERE VINCODIGO = '000' AND PADRAO = 'S'"),
                  QStringLiteral("22"));
        ASSERT_EQ(dialogos.Calls().size(), 1u);
        EXPECT_EQ(
            dialogos.Calls()[0].text,
            QStringLiteral(
                "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2018!"));
    }
}

TEST_F(BlocosPBPITOSE, PI2019HasNoProbeAndWarnsOnEveryRun)
{
    TVerificacoesCadastro& v = Inicia("PI", "2019");
    // With no probe the second run writes the whole list again. The rows stay the same because
    // existing codes are updated, not added a second time.
    DuasVezes(v);
    EXPECT_EQ(Conta("FONINDUSO") + QLatin1Char(' ') + Conta("FONGRUPO") + QLatin1Char(' ') + Conta("VINGRUPO"),
              QStringLiteral("2 4 28"));
    EXPECT_EQ(Linhas("FONGRUPODESC", "FONGRUPO WHERE FONGRUPO = '114'"),
              QStringLiteral("Transferências do FUNDEB – Complementação da União"));
    // One message per run, so two in all. Unlike in 2014 and 2018, nothing in the base can silence
    // it.
    ASSERT_EQ(dialogos.Calls().size(), 2u);
    for (const ScriptedDialogService::Call& c : dialogos.Calls()) {
        EXPECT_EQ(c.type, mtWarning);
        EXPECT_EQ(
            c.text,
            QStringLiteral(
                "TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2019!"));
    }
}

TEST_F(BlocosPBPITOSE, PIFrom2020ItsSectionsRunWhileTheirProbeCodesAreMissing)
{
    struct Caso {
        const char* ano;
        const char* contagens; // FONINDUSO FONGRUPO VINGRUPO FONRO
    };
    // The planted indicator '1' is part of the first number: for 2020 it is that row, updated,
    // plus one new one. A second row for '1' would make it 3.
    const Caso casos[] = {{"2020", "2 3 28 12"}, {"2021", "2 5 31 13"}, {"2022", "3 4 9 9"}, {"2026", "3 6 11 25"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PI", c.ano);
        // An indicator the base has is updated, the missing ones added.
        Executa({QStringLiteral(
            "INSERT INTO FONINDUSO (PK_FONINDUSO, FONINDUSO, DESCRICAO, DB) VALUES (-1, '1', 'velha', 1)")});
        DuasVezes(v);
        EXPECT_EQ(Conta("FONINDUSO") + QLatin1Char(' ') + Conta("FONGRUPO") + QLatin1Char(' ') + Conta("VINGRUPO") +
                      QLatin1Char(' ') + Conta("FONRO"),
                  QString::fromLatin1(c.contagens));
        EXPECT_EQ(Linhas("DESCRICAO", "FONINDUSO WHERE FONINDUSO = '1'"),
                  QStringLiteral("Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"));
        // From 2020 on the blocks say nothing when they succeed, not even when they write again on
        // the second run.
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(BlocosPBPITOSE, PI2021WritesItsGroupsUnlessBothVaatGroupsExist)
{
    // The probe asks for both groups, 118 and 129. With the two present the planted text stays;
    // with 118 alone the section runs and replaces that text by the published one.
    for (const auto& [grupos, escreve] : {std::pair{"118 129", false}, {"118", true}}) {
        SCOPED_TRACE(grupos);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("PI", "2021");
        QStringList sql;
        for (const QString& g : QString::fromLatin1(grupos).split(QLatin1Char(' ')))
            sql << QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, DB) VALUES ('%1', 'FUNDEB VAAT', 1)")
                       .arg(g);
        Executa(sql);
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas("FONGRUPODESC", "FONGRUPO WHERE FONGRUPO = '118'"),
                  escreve ? QStringLiteral("Transferências do FUNDEB 70% – Complementação da União–VAAT")
                          : QStringLiteral("FUNDEB VAAT"));
    }
}

// ---------------- TO ----------------

TEST_F(BlocosPBPITOSE, TOWritesItsListsAndTheDetailZero)
{
    struct Caso {
        const char* ano;
        const char* grupos;
        int codigos;
    };
    const Caso casos[] = {{"2022", "500;704;899", 37}, {"2025", "500;604;711;804;899", 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("TO", c.ano);
        DuasVezes(v);
        EXPECT_EQ(Linhas("FONINDUSO || '|' || DESCRICAO", "FONINDUSO ORDER BY 1"),
                  QStringLiteral(
                      "1|Recursos do Exercício Corrente;2|Recursos de Exercícios Anteriores;9|Recursos Condicionados"));
        EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QString::fromLatin1(c.grupos));
        EXPECT_EQ(Conta("FONCODIGO"), QString::number(c.codigos));
        // Grouping by both columns gives one row only if every code is of type P and not linked; a
        // code of another kind would add a second row to the result.
        EXPECT_EQ(Linhas("TIPO || '|' || VINCULADO || '|' || COUNT(*)", "FONCODIGO GROUP BY TIPO, VINCULADO"),
                  QStringLiteral("P|N|") + QString::number(c.codigos));
        // The detail '0' is written with an empty description, not a null one: a null would show
        // as <nula>.
        EXPECT_EQ(Linhas("FONRO || '|' || COALESCE(DESCRICAO, '<nula>')", "FONRO"), QStringLiteral("0|"));
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(BlocosPBPITOSE, TOProbes)
{
    struct Caso {
        const char* ano;
        const char* presentes;
        const char* grupos;  // FONGRUPO after the run
        const char* detalhe; // FONRO after the run
    };
    // In 2025 the planted 546 alone does not satisfy the probe, so the list is written around it;
    // 546 itself is not among the groups the seed writes. In 2023 group 604 is enough, so no group
    // is added. Detail '0' is written only where it is missing, so the planted one keeps its text
    // "velha".
    const Caso casos[] = {
        // From 2025 either group missing writes the list.
        {"2025", "INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('546', 1)", "500;546;604;711;804;899", "0|"},
        {"2023",
         "INSERT INTO FONGRUPO (FONGRUPO, DB) VALUES ('604', 1);"
         "INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('0', 'velha', 1)",
         "604", "0|velha"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("TO", c.ano);
        // The planted text may hold several statements parted by semicolons, so none of them may
        // contain a semicolon itself.
        Executa(QString::fromLatin1(c.presentes).split(QLatin1Char(';')));
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas("FONGRUPO", "FONGRUPO ORDER BY 1"), QString::fromLatin1(c.grupos));
        EXPECT_EQ(Linhas("FONRO || '|' || DESCRICAO", "FONRO"), QString::fromLatin1(c.detalhe));
    }
}

TEST_F(BlocosPBPITOSE, TOAFailingProbeIsToldWithTheYearAndTheBlockWritesNothing)
{
    TVerificacoesCadastro& v = Inicia("TO", "2024");
    // The probe reads FONINDUSO, so it fails before the first write of the block.
    Executa({QStringLiteral("DROP TABLE FONINDUSO")});
    v.ATUALIZA_FONTES();
    EXPECT_TRUE(v.Erros().startsWith(
        QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo "
                       "com o SICAP 2024! \r\rERRO:")))
        << qPrintable(v.Erros());
    // The fixed start of the message, up to "ERRO:", is exactly 100 characters long, so a longer
    // text proves that the reason for the failure follows it.
    EXPECT_GT(v.Erros().size(), 100);
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(dialogos.Calls()[0].text, v.Erros());
    EXPECT_EQ(Conta("FONGRUPO") + Conta("FONCODIGO") + Conta("FONRO"), QStringLiteral("000"));
}

// ---------------- SE ----------------

TEST(DetalhesSE, EachTailWithEachKindsDigitAndText)
{
    struct Caso {
        int ano;
        const char* finais;
        // Number of tails times number of kinds. In 2020 there are two kinds, digits 1 and 2, so
        // 97 tails give 194 rows; from 2022 digit 9 joins them, so 99 tails give 297 and 111 give
        // 333.
        size_t linhas;
        std::vector<std::pair<const char*, const char*>> telling; // code, text (null: none published)
    };
    // A code is the kind's digit before a tail: 1 and 5000000 give 15000000. The text usually
    // takes the kind's name as a prefix, but in the list from 2023 tail 5500000 has the same text
    // under all three digits. A tail without a text still gives a row, with no text in it.
    const std::vector<Caso> casos{
        {2020,
         "SE/FONRO_finais_2020-2021.jsonl",
         194,
         {{"10010000", "Exercício Corrente - Recursos Ordinários"},
          {"20015173", "Exercícios Anteriores - Auxílio Financeiro LC 173/2020"},
          {"11110000", nullptr}}},
        {2022,
         "SE/FONRO_finais_2022.jsonl",
         297,
         {{"15000000", "Exercício Corrente - Recursos não Vinculados de Impostos"},
          {"25000000", "Exercícios Anteriores - Recursos não Vinculados de Impostos"},
          {"95000000", "Recursos Condicionados - Recursos não Vinculados de Impostos"},
          {"95993110",
           "Recursos Condicionados - Transferências da União decorrentes de emendas parlamentares individuais."},
          {"15500000", nullptr}}},
        {2023,
         "SE/FONRO_finais_desde2023.jsonl",
         333,
         {{"15500000", "Transferência do Salário-Educação"},
          {"25500000", "Transferência do Salário-Educação"},
          {"95500000", "Transferência do Salário-Educação"},
          {"15993110", "Exercício Corrente - Transferências da União decorrentes de emendas parlamentares individuais"},
          {"98981401",
           "Recursos Condicionados - Transferências da União para ações emergenciais destinadas ao setor cultural"},
          {"16593220", nullptr}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ano);
        const TListaFontes finais = TListaFontes::DoRecurso(QString::fromLatin1(c.finais));
        const TListaFontes l = SE_::Detalhes(finais, c.ano);
        ASSERT_EQ(l.linhas.size(), c.linhas);
        // 1 before 2 before 9, each in the tails' order.
        const size_t n = finais.linhas.size();
        // Dividing by the number of tails gives the kind and the remainder gives the tail: with 97
        // tails, row 96 is the last one of digit 1 and row 97 is the first tail again under digit
        // 2.
        for (size_t i = 0; i < l.linhas.size(); ++i)
            EXPECT_EQ(l.linhas[i].Texto(0), QLatin1Char("129"[i / n]) + finais.linhas[i % n].Texto(0));
        for (const auto& [codigo, texto] : c.telling) {
            SCOPED_TRACE(codigo);
            const auto r = std::find_if(l.linhas.begin(), l.linhas.end(),
                                        [&](const TLinhaFonte& x) { return x.Texto(0) == QLatin1String(codigo); });
            // This must be an ASSERT, since the lines after it read through the iterator.
            ASSERT_NE(r, l.linhas.end());
            // Valor tells a missing text from an empty one, which a comparison of strings alone
            // would not show.
            EXPECT_EQ(r->Valor(1).has_value(), texto != nullptr);
            if (texto) {
                EXPECT_EQ(r->Texto(1), QString::fromUtf8(texto));
            }
        }
    }
}

TEST_F(BlocosPBPITOSE, SEWritesItsDetailsWithAText)
{
    // Far fewer rows than the 297 and 333 that Detalhes builds for these years, because only
    // details with a text reach the table.
    for (const auto& [ano, linhas] : {std::pair{"2022", "18"}, {"2023", "24"}}) {
        SCOPED_TRACE(ano);
        NovaBase();
        TVerificacoesCadastro& v = Inicia("SE", ano);
        // 2023's probe code has no published text: the list is written on every run.
        DuasVezes(v);
        EXPECT_EQ(Conta("FONRO"), QString::fromLatin1(linhas));
        EXPECT_EQ(Linhas("DESCRICAO", "FONRO WHERE FONRO = '95000000'"),
                  QStringLiteral("Recursos Condicionados - Recursos não Vinculados de Impostos"));
        // Details without a text are left out of the table but named in the error text.
        EXPECT_TRUE(v.Erros().contains(QStringLiteral("15001001, 15001002"))) << qPrintable(v.Erros());
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

TEST_F(BlocosPBPITOSE, SE2023WithItsProbeCodeWritesNothing)
{
    TVerificacoesCadastro& v = Inicia("SE", "2023");
    // The list has this code but no text for it, so the seed never writes it itself. Only a row
    // from elsewhere, like this one, can satisfy the probe.
    Executa({QStringLiteral("INSERT INTO FONRO (FONRO, DESCRICAO, DB) VALUES ('16593220', 'x', 1)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("FONRO", "FONRO"), QStringLiteral("16593220"));
    EXPECT_EQ(ErrosDasFontes(v), QString());
}

} // namespace FontesPBPITOSETest_
