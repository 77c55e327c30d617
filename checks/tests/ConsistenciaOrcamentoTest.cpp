// The budget and commitment consistency report on a small set of fichas and
// commitments: its lines, and the carry-over correction of extra-budget
// commitments, written in one audited transaction or not at all.
#include "checks/tests/FixturaVerificacoes.h"

#include "platform/testkit/Printers.h"

namespace ConsistenciaOrcamentoTest_ {

const QString kAsteriscos = QStringLiteral("  ********************    URGENTE ***************************");
const QString kErroExtras = QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");

// Loads fichas and commitments into the client's database and reads back what a report run left
// there. A test calls Cliente first, adds the audit and the rows next, and creates the class under
// test last, because one run both lists the faults and moves commitments.
class ConsistenciaOrcamento : public FixturaVerificacoes_::Base {
protected:
    // The statement itself quotes only extra. The other texts go in as raw SQL, so an account
    // brings its own quotes, as '2188' does, while NULL and numbers stay bare.
    static QString Despesa(int ficha, const char* extra, const char* satua, const char* balco = "'3111'",
                           const char* fichaExtra = "NULL")
    {
        return QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, SATUA, BALCO, FICHA_EXTRA) VALUES "
                              "(%1, 1, 1, '%2', %3, %4, %5)")
            .arg(ficha)
            .arg(QString::fromLatin1(extra), QString::fromLatin1(satua), QString::fromLatin1(balco),
                 QString::fromLatin1(fichaExtra));
    }
    // pkemp fills both PKEMP and NEMPG, so the number in a report line is also the key. In the
    // statement vapag (%6) comes before pkempe (%7), the reverse of the parameters: a paid
    // commitment without a previous one has to spell out NULL first, as 1008 does.
    static QString Empenho(int pkemp, const char* tpem, int ficha, const char* data, const char* vadem,
                           const char* pkempe = "NULL", const char* vapag = "0")
    {
        return QStringLiteral("INSERT INTO DESPES (PKEMP, DB, NEMPG, TPEM, FICHA, DATAE, VADEM, VAPAG, ANULA, PKEMPE) "
                              "VALUES (%1, 1, %1, '%2', %3, '%4', %5, %6, 0, %7)")
            .arg(pkemp)
            .arg(QString::fromLatin1(tpem))
            .arg(ficha)
            .arg(QString::fromLatin1(data), QString::fromLatin1(vadem), QString::fromLatin1(vapag),
                 QString::fromLatin1(pkempe));
    }
    // Stands for the suite's audit: each changed commitment and client row
    // with the session's log switch and the transaction that changed it.
    static QStringList Auditoria()
    {
        // The triggers fire on UPDATE only, so loading rows leaves no trace. Their inserts belong
        // to the updating transaction and vanish with it on rollback, so an empty trail means that
        // no update was committed. An unset SESSION_LOG is recorded as S.
        return {QStringLiteral("CREATE TABLE AUDITORIA_TESTE (TABELA VARCHAR(31), CHAVE INTEGER, VALOR VARCHAR(30), "
                               "SESSION_LOG VARCHAR(1), TRANSACAO BIGINT)"),
                QStringLiteral("CREATE TRIGGER DESPES_AUD_TESTE FOR DESPES AFTER UPDATE AS BEGIN INSERT INTO "
                               "AUDITORIA_TESTE VALUES ('DESPES', NEW.PKEMP, NEW.FICHA, COALESCE(RDB$GET_CONTEXT("
                               "'USER_SESSION', 'SESSION_LOG'), 'S'), CURRENT_TRANSACTION); END"),
                QStringLiteral("CREATE TRIGGER CADCLI_AUD_TESTE FOR CADCLI AFTER UPDATE AS BEGIN INSERT INTO "
                               "AUDITORIA_TESTE VALUES ('CADCLI', NEW.PK_CADCLI, COALESCE(NEW.CORR_EXTRA, '<null>'), "
                               "COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S'), CURRENT_TRANSACTION); "
                               "END")};
    }
    // The sort sits in the inner query because LIST joins rows in the order it receives them. It
    // goes by table, key and value, not by time. Over an empty trail LIST returns null, which
    // comes back as the null text.
    QString Auditados()
    {
        return Texto(QStringLiteral("SELECT LIST(L, ' ') FROM (SELECT TABELA || ' ' || CHAVE || '=' || VALOR || ' log ' || "
                                    "SESSION_LOG AS L FROM AUDITORIA_TESTE ORDER BY TABELA, CHAVE, VALOR)"));
    }
    // Reads without a key and so counts on CADCLI holding one row.
    QString CorrExtra() { return Texto(QStringLiteral("SELECT CORR_EXTRA FROM CADCLI")); }
    // Limited to commitments with a PKEMPE, so the others of a test do not show. The result reads
    // like 6=5 7=6, commitment first, ficha second.
    QString Fichas()
    {
        return Texto(QStringLiteral("SELECT LIST(PKEMP || '=' || FICHA, ' ') FROM (SELECT PKEMP, FICHA FROM DESPES "
                                    "WHERE PKEMPE IS NOT NULL ORDER BY PKEMP)"));
    }

    // The carried-over extra-budget commitments: 6 and 9 sit on the wrong
    // ficha, 7 on the right one, 8's previous commitment is settled.
    void CarregaExtras()
    {
        // Ficha 5 has extra code 10 and ficha 6 code 20; EXTRA links them to last year's codes 110
        // and 120. Commitment 6 points to 1006, on ficha 50 with code 120, which is now 20, hence
        // ficha 6 instead of 5. For 9 the chain runs 1009, ficha 51, 110, 10, hence ficha 5
        // instead of 6. Commitment 7 leads to ficha 6, where it already is.
        Executa({Despesa(5, "S", "0", "'2188'", "10"), Despesa(6, "S", "0", "'2188'", "20"),
                 QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, DB, EXTRA_ANT) VALUES (10, 1, 1, 110)"),
                 QStringLiteral("INSERT INTO EXTRA (EXTRA, EMPRESA, DB, EXTRA_ANT) VALUES (20, 1, 1, 120)"),
                 Empenho(6, "EX", 5, "2026-01-02", "0", "1006"), Empenho(7, "EX", 6, "2026-01-02", "0", "1007"),
                 Empenho(8, "EX", 5, "2026-01-02", "0", "1008"), Empenho(9, "EX", 6, "2026-01-02", "0", "1009")});
        // The previous commitments live in the database of their own year, which has to exist
        // before rows can go into it. The year fits a client in 2026.
        inst->CriaBase(QStringLiteral("2025"));
        // Commitment 1008 is paid in full, 100 of 100, so 8 stays on ficha 5 although its chain
        // leads to ficha 6. Ficha 52 shares code 110 with 51 but has account 3237001 instead of
        // 2188.
        inst->Executa(QStringLiteral("2025"),
                      {QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, BALCO, FICHA_EXTRA) VALUES "
                                      "(50, 1, 1, 'S', '2188', 120)"),
                       QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, BALCO, FICHA_EXTRA) VALUES "
                                      "(51, 1, 1, 'S', '2188', 110)"),
                       QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, BALCO, FICHA_EXTRA) VALUES "
                                      "(52, 1, 1, 'S', '3237001', 110)"),
                       Empenho(1006, "EX", 50, "2025-03-01", "100"), Empenho(1007, "EX", 50, "2025-03-01", "100"),
                       Empenho(1008, "EX", 50, "2025-03-01", "100", "NULL", "100"),
                       Empenho(1009, "EX", 51, "2025-03-01", "100"),
                       // An account the correction leaves alone.
                       Empenho(1010, "EX", 52, "2025-03-01", "100")});
        // By its codes this one would belong on ficha 5: 1010, ficha 52, 110, 10. It starts on
        // ficha 6, so a correction that ignored the account would show as 10=5.
        Executa({Empenho(10, "EX", 6, "2026-01-02", "0", "1010")});
    }
};

TEST_F(ConsistenciaOrcamento, CleanDatabaseGivesNothingAndLooksAgainNextTime)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    Executa(Auditoria());
    Executa({Despesa(3, "N", "100"), Empenho(4, "OR", 3, "2026-12-31", "0")});
    // The previous year exists but holds no commitments: the correction finds nothing to move, a
    // different case from a missing database.
    inst->CriaBase(QStringLiteral("2025"));
    TVerificacoesCadastro& v = Cria(1);
    EXPECT_EQ(v.VERIFICACOES_COM_ERRO().join(QLatin1Char('\n')), QString());
    // The mark was set and, with nothing to correct, taken back.
    EXPECT_EQ(CorrExtra(), QStringLiteral("<null>"));
    // A committed update of the client row would have left a CADCLI entry, so the empty trail
    // shows that the mark was rolled back and not cleared by a second update.
    EXPECT_EQ(Auditados(), QStringLiteral("<null>"));
    EXPECT_FALSE(v.ConexaoPrincipal().InTransaction());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

TEST_F(ConsistenciaOrcamento, FaultsAreListedAndCarryOverIsCorrectedAudited)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    Executa(Auditoria());
    // Ficha 2 is below zero by only 0.004 and ficha 4 is extra-budget, so ficha 1 alone is listed.
    // Commitment 2 has 100 committed, 50 settled and 80 paid: 100 - 80 = 20 to pay, 50 - 80 = -30
    // processed, 100 - 50 = 50 not processed. Receipt 1 falls a day before the exercise, receipt 2
    // on its last day. Payment order 2 has its commitment in SUBORD and order 3 is not marked S,
    // which leaves order 1. An empty CONTR_VARIACAO equals '0', but S against null differs.
    Executa({Despesa(1, "N", "-1234.5"), Despesa(2, "N", "-0.004"), Despesa(3, "N", "100"),
             Despesa(4, "S", "-5", "'3211001'"),
             // 1 settled beyond its amount, 2 paid beyond its settlement.
             Empenho(1, "OR", 3, "2026-03-01", "100"), Empenho(2, "OR", 3, "2026-03-01", "100"),
             QStringLiteral("INSERT INTO VIEWLIQ (PK_VIEWLIQ, PKEMP, FK_DESPES, NUMSUB, VADEM, DATAE, DB) VALUES "
                            "(1, 1, 1, 3, 150, '2026-03-02', 1)"),
             QStringLiteral("INSERT INTO VIEWLIQ (PK_VIEWLIQ, PKEMP, FK_DESPES, NUMSUB, VADEM, DATAE, DB) VALUES "
                            "(2, 2, 2, 1, 50, '2026-03-02', 1)"),
             QStringLiteral("INSERT INTO VIEWVAPAG (EMPRESA, PKEMP, FICHA, DTPAG, VAPAG) VALUES (1, 2, 3, '2026-04-01', 80)"),
             // Dated on the last day of the year, and on the first of the next.
             Empenho(3, "OR", 3, "2027-01-01", "10"), Empenho(4, "OR", 3, "2026-12-31", "0"),
             Empenho(5, "EX", 3, "2026-05-01", "0"),
             QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN) VALUES (1, 1, 1, '2025-12-31')"),
             QStringLiteral("INSERT INTO RECEIT (NLANC, DB, FICHA, DTLAN) VALUES (2, 1, 1, '2026-12-31')"),
             QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP) VALUES (1, 11, 1, 1, 'S')"),
             QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP) VALUES (2, 12, 1, 1, 'S')"),
             QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DB, EMPRESA, COMP) VALUES (3, 13, 1, 1, 'N')"),
             QStringLiteral("INSERT INTO SUBORD (PK_SUBORD, DB, ORDPG, PKEMP) VALUES (1, 1, 2, 2)"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, DB, CODRE, CONTR_VARIACAO) VALUES (1, 1, 1, '1112', 'S')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, DB, CODRE, CONTR_VARIACAO) VALUES (1, 1, 1, '1112', NULL)"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, DB, CODRE, CONTR_VARIACAO) VALUES (2, 1, 1, '1113', '')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, DB, CODRE, CONTR_VARIACAO) VALUES (2, 1, 1, '1113', '0')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, INCORPORADO) VALUES (1, 1, 'PREFEITURA', 'N')"),
             QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, DESCO, FK_VIEWLIQ) VALUES (1, 1, 1, 1, 12.5, 1)"),
             QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, DESCO, FK_VIEWLIQ) VALUES (2, 1, 1, 2, 3, 1)"),
             QStringLiteral("INSERT INTO DESCSUB (PK_DESCSUB, DB, FK_DESSUB, VALOR) VALUES (1, 1, 2, 3)")});
    // Adds no line to the report: the carried-over commitments have amount 0 and sit on
    // extra-budget fichas with balance 0.
    CarregaExtras();
    TVerificacoesCadastro& v = Cria(1);
    // The call that builds the list also corrects the commitments, so the database is looked at
    // only afterwards.
    const QStringList lista = v.VERIFICACOES_COM_ERRO();
    // Order and blank entries are part of the expectation. The payment order shows its ORDPGSEQ
    // 11, not its key 1. In the last block, 1/3 Parc. 1 joins commitment 1, NUMSUB 3 of its
    // settlement and NUMSUB 1 of the DESSUB row; that row's 12.5 has no DESCSUB entry, while the 3
    // of the second row is covered.
    const QStringList esperada = {
        kAsteriscos,
        QStringLiteral("  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!"),
        QStringLiteral("  Providencie a correção da dotação através de decretos de suplementação ou com anulação de "
                       "empenhos!!!"),
        QStringLiteral("  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de "
                       "verificação de saldos desligadas ou com mal funcionamento!!!"),
        QStringLiteral("  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para "
                       "verificar possível correção do problema!!!"),
        QStringLiteral("  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser "
                       "enviado para correção !!!"),
        kAsteriscos,
        QStringLiteral("Ficha n.º 1 --- Entidade: 1 --SALDO DE DOTAÇÃO -1.234,500"),
        QStringLiteral("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e "
                       "verifique a possível solução!"),
        QStringLiteral("EMPENHO:1 A PAGAR:100,00 A PAGAR PROCESSADO:150,00 A PAGAR NÃO PROCESSADO: -50,00"),
        QStringLiteral("EMPENHO:2 A PAGAR:20,00 A PAGAR PROCESSADO:-30,00 A PAGAR NÃO PROCESSADO: 50,00"),
        QStringLiteral("Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a situação do "
                       "empenho e verifique a possível solução!"),
        QStringLiteral("ENTIDADE:1->   EMPENHO:2     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:-30,00"),
        QStringLiteral("Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes empenhos! Tire "
                       "a situação do empenho e verifique a possível solução!"),
        QStringLiteral("ENTIDADE:1->   EMPENHO:000001/OR\r     EMPENHADO:100,00\r     LIQUIDADO:150,00\r\r"),
        QStringLiteral("Receita Numero 1 no dia 31/12/2025! Não podem haver receitas efetuadas fora do exercício! Altere a "
                       "data ou zere a receita!"),
        // The commitment dated in the next year, once.
        QString(),
        QStringLiteral("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        QStringLiteral("SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        QStringLiteral("Empenho Numero 3-OR no valor de 10,00 !"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho "
                       "Extra-Orçamentário!!! "),
        QStringLiteral("Entre na tela de empenho e efetue a alteração ou reincorpore!!! "),
        QStringLiteral("Empenho n.º 5 - Entidade: 1"),
        QStringLiteral("As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! "),
        QStringLiteral("Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! "),
        QStringLiteral("Ordem de Pagamento n.º 11 - Entidade: 1"),
        QStringLiteral("As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento com o "
                       "Contas!!! "),
        QStringLiteral("Ficha n.º 1-1112 --- Entidade: 1"),
        QString(),
        kAsteriscos,
        QStringLiteral("      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções "),
        QStringLiteral("  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. "),
        QStringLiteral("  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) retenção(ões) "),
        QStringLiteral("  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô também."),
        QStringLiteral("  - Entidade: 1 Liquidação OR 1/3 Parc. 1, valor descontos não encontrados na parcela R$ 12,50 "),
        kAsteriscos,
    };
    EXPECT_EQ(lista.join(QLatin1Char('\n')), esperada.join(QLatin1Char('\n')));

    // 6 and 9 move to the fichas whose extra code was theirs last year.
    EXPECT_EQ(Fichas(), QStringLiteral("6=6 7=6 8=5 9=5 10=6"));
    EXPECT_EQ(CorrExtra(), QStringLiteral("C"));
    // The mark went to V and then to C; sorting by value puts C first. The trigger would record
    // even an update that writes the same ficha again, so the absence of 7, 8 and 10 means their
    // rows were not touched. S in each entry shows that logging was not switched off.
    EXPECT_EQ(Auditados(), QStringLiteral("CADCLI 1=C log S CADCLI 1=V log S DESPES 6=6 log S DESPES 9=5 log S"));
    // Marks and moves carry one transaction number, so they are committed or lost together.
    EXPECT_EQ(Texto(QStringLiteral("SELECT COUNT(DISTINCT TRANSACAO) FROM AUDITORIA_TESTE")), QStringLiteral("1"));
    EXPECT_FALSE(v.ConexaoPrincipal().InTransaction());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());

    // Corrected once: a later run leaves the previous year alone.
    Executa({QStringLiteral("UPDATE DESPES SET FICHA = 5 WHERE PKEMP = 6")});
    v.VERIFICACOES_COM_ERRO();
    EXPECT_EQ(Fichas(), QStringLiteral("6=5 7=6 8=5 9=5 10=6"));
}

// One correction refused after another was made: both are undone, the mark
// stays as it was, the report says so and goes on, no transaction stays open.
TEST_F(ConsistenciaOrcamento, PartlyFailedCorrectionIsUndone)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    Executa(Auditoria());
    CarregaExtras();
    // The exception has to exist before the trigger that names it. Of the two moves due, 6 is let
    // through and 9 is stopped.
    Executa({QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado'"),
             QStringLiteral("CREATE TRIGGER DESPES_RECUSA FOR DESPES BEFORE UPDATE AS BEGIN "
                            "IF (NEW.PKEMP = 9) THEN EXCEPTION RECUSADO; END")});
    TVerificacoesCadastro& v = Cria(1);
    const QStringList lista = v.VERIFICACOES_COM_ERRO();
    // The refusal does not reach the caller as an exception: the report returns normally with this
    // one line, as the other checks find no fault in these rows.
    EXPECT_EQ(lista, QStringList{kErroExtras});
    // 6=5 is the telling part: without the rollback the accepted move would read 6=6.
    EXPECT_EQ(Fichas(), QStringLiteral("6=5 7=6 8=5 9=6 10=6"));
    // With the mark still null, a later run can try the correction again.
    EXPECT_EQ(CorrExtra(), QStringLiteral("<null>"));
    EXPECT_EQ(Auditados(), QStringLiteral("<null>"));
    EXPECT_FALSE(v.ConexaoPrincipal().InTransaction());
    EXPECT_FALSE(v.ConexaoPrincipal().Connected());
}

TEST_F(ConsistenciaOrcamento, WithoutThePreviousYearNothingIsCorrected)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2026"), 1, 1);
    CarregaExtras();
    // CarregaExtras has just created and filled this database. Without it the links in PKEMPE lead
    // nowhere, and the right ficha of a commitment cannot be worked out.
    QFile::remove(inst->CaminhoBase(QStringLiteral("2025")));
    // A missing previous year adds no line, not even the one for a failed correction.
    EXPECT_EQ(Cria(1).VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(Fichas(), QStringLiteral("6=5 7=6 8=5 9=6 10=6"));
    EXPECT_EQ(CorrExtra(), QStringLiteral("<null>"));
}

// SP in 2020 lists withdrawn categories; a mark of V skips the correction.
TEST_F(ConsistenciaOrcamento, WithdrawnCategoriesOfSP2020)
{
    Cliente(QStringLiteral("SP"), QStringLiteral("2020"), 1, 1);
    // Apart from their numbers the two commitments differ in the category alone: 33903000 has
    // EXCLUIDO S and is listed, 33903900 has N and is not. The report line shows NEMPG 41, not the
    // key 1.
    Executa({QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'V'"), Despesa(3, "N", "0"),
             QStringLiteral("INSERT INTO TABCATEC (CATEC, EXCLUIDO) VALUES ('33903000', 'S')"),
             QStringLiteral("INSERT INTO TABCATEC (CATEC, EXCLUIDO) VALUES ('33903900', 'N')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, NEMPG, TPEM, FICHA, DATAE, VADEM, CATEC) VALUES "
                            "(1, 1, 41, 'OR', 3, '2020-02-01', 0, '33903000')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, NEMPG, TPEM, FICHA, DATAE, VADEM, CATEC) VALUES "
                            "(2, 1, 42, 'OR', 3, '2020-02-01', 0, '33903900')")});
    EXPECT_EQ(Cria(1).VERIFICACOES_COM_ERRO().join(QLatin1Char('\n')),
              QStringLiteral("Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! \n"
                             "Empenho n.º 41- Ficha: 3 --- Categoria: 33903000"));
    EXPECT_EQ(CorrExtra(), QStringLiteral("V"));
}

// RR from 2018 compares the source parts of the two modules, ficha against ficha.
TEST_F(ConsistenciaOrcamento, SourcePartsOfRRAgainstTheBudget)
{
    Cliente(QStringLiteral("RR"), QStringLiteral("2018"), 1, 1);
    // C keeps the carry-over correction out, and PCASP N the list of revenue variation. Ficha 1
    // differs in three of its six parts: FONINDUSO 1 against 2, FONRO 1001 against 1002, VINCODIGO
    // 0001 against 0002. Ficha 2 differs in FONGRUPO only, the other parts being null on both
    // sides. Revenue ficha 7 differs in FONCODIGO, 500 against 501, and in VINGRUPO, 001 against
    // 002.
    Executa({QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'C', PCASP = 'N'"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, SATUA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, "
                            "VINGRUPO, VINCODIGO) VALUES (1, 1, 1, 'N', 0, '1', '500', '500', '1001', '001', '0001')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, DB, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, "
                            "VINCODIGO) VALUES (1, 1, 1, '2', '500', '500', '1002', '001', '0002')"),
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, SATUA, FONGRUPO) VALUES (2, 1, 1, 'N', 0, '500')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, DB, FONGRUPO) VALUES (2, 1, 1, '600')"),
             // An empty part on either side does not count.
             QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, SATUA, FONGRUPO) VALUES (3, 1, 1, 'N', 0, NULL)"),
             QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, DB, FONGRUPO) VALUES (3, 1, 1, '600')"),
             QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, DB, FONCODIGO, VINGRUPO) VALUES (7, 1, 1, '500', '001')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, DB, FONCODIGO, VINGRUPO) VALUES (7, 1, 1, '501', '002')")});
    EXPECT_EQ(Cria(1).VERIFICACOES_COM_ERRO().join(QLatin1Char('\n')),
              QStringLiteral("As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no "
                             "módulo orçamento:\n"
                             "Ficha 1: \"Identificador de Uso\" da Fonte de Recurso (IDUSO), \"Detalhamento\" da Fonte de "
                             "Recurso (FONRO), \"Código\" do Código de Aplicação.\n"
                             "Ficha 2: \"Grupo\" da Fonte de Recurso.\n"
                             "\n"
                             "As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no "
                             "módulo orçamento:\n"
                             "Ficha 7: \"Código\" da Fonte de Recurso, \"Grupo\" do Código de Aplicação."));
}

// Which state, year and chart flag run the lists that depend on them.
struct CasoListas {
    // The cases fill these fields by position, so a change of their order has to be made in the
    // list of cases too.
    const char* uf;
    const char* mexer;
    const char* pcasp;
    // Expected presence of three lists, in this order: revenue variation, withdrawn categories,
    // source parts.
    bool variacao, categoria, fontes;
};

class ListasCondicionais : public ConsistenciaOrcamento, public testing::WithParamInterface<CasoListas> {};

// Each case loads the same faults, one for each of the three lists, so whether a list appears
// depends on state, year and chart flag and not on the data.
TEST_P(ListasCondicionais, StateYearAndChartChooseTheLists)
{
    const CasoListas& c = GetParam();
    Cliente(QString::fromLatin1(c.uf), QString::fromLatin1(c.mexer), 1, 1);
    // Updates the client row, so it has to follow Cliente. C keeps the correction out, and no
    // previous year is needed.
    inst->Executa(inst->Ano(), QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'C', PCASP = :PCASP"),
                  {Variant(QString::fromLatin1(c.pcasp))});
    // The commitment's date is built from the case's year, 2020-02-01 for 2020, so that it falls
    // inside the exercise.
    Executa({QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, DB, EXTRA, SATUA, FONGRUPO) VALUES "
                            "(3, 1, 1, 'N', 0, '500')"),
             QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, DB, FONGRUPO) VALUES (3, 1, 1, '600')"),
             QStringLiteral("INSERT INTO TABCATEC (CATEC, EXCLUIDO) VALUES ('33903000', 'S')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, DB, NEMPG, TPEM, FICHA, DATAE, VADEM, CATEC) VALUES "
                            "(1, 1, 41, 'OR', 3, '%1-02-01', 0, '33903000')")
                 .arg(QString::fromLatin1(c.mexer)),
             QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, DB, CODRE, CONTR_VARIACAO) VALUES "
                            "(1, 1, 1, '1112', 'S')"),
             QStringLiteral("INSERT INTO RECORC (FICHA, EMPRESA, DB, CODRE) VALUES (1, 1, 1, '1112')")});
    // The headings are looked up as whole entries, so their trailing blanks count, while lines of
    // other checks do not matter.
    const QStringList lista = Cria(1).VERIFICACOES_COM_ERRO();
    EXPECT_EQ(lista.contains(QStringLiteral("As seguintes Fichas de Receita estão com o Controle de Variação divergente "
                                            "do Orçamento com o Contas!!! ")),
              c.variacao);
    EXPECT_EQ(lista.contains(QStringLiteral("Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ")),
              c.categoria);
    EXPECT_EQ(lista.contains(QStringLiteral("As seguintes Fichas da Despesa estão com informações divergentes no módulo "
                                            "contas e no módulo orçamento:")),
              c.fontes);
}

// The cases sit on both sides of the limits: 2019 and 2021 around 2020 for SP, MG as another state
// in 2020, and 2017 just before 2018 for RR. The variation list follows the chart flag.
INSTANTIATE_TEST_SUITE_P(ConsistenciaOrcamento, ListasCondicionais,
                         testing::Values(CasoListas{"SP", "2020", "S", true, true, false},
                                         CasoListas{"SP", "2021", "N", false, false, false},
                                         CasoListas{"SP", "2019", "S", true, false, false},
                                         CasoListas{"MG", "2020", "S", true, false, false},
                                         CasoListas{"RR", "2017", "S", true, false, false},
                                         CasoListas{"RR", "2018", "N", false, false, true}));

} // namespace ConsistenciaOrcamentoTest_
