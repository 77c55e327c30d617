// The writers' shared small rules: the CO code a funding source accepts,
// the required-field rules of the revenue records with their SQL forms, the
// date helpers and the transfer check of the 3237 accounts.
#include "generators/2026/tests/LogVerificacao.h"

#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

namespace FragmentosTest_ {

TEST(Fragmentos, CodeOfExecutionAcceptedByTheFundingSource)
{
    struct Caso {
        const char* fonte;
        const char* co;
        const char* resultado;
    };
    const Caso casos[] = {
        {"1500000", "1001", "1001"},
        {"1500000", "3110", "0000"},
        {"2540000", "1071", "1071"}, // the source's first digit is not looked at
        {"1503000", "0000", "0000"}, // 503000 takes 3101 only; the fallback is 0000 again
        {"1503000", "3101", "3101"},
        {"1500000", "12", "0000"},   // 0012: not one of 500000's
        {"1718000", "1001", "1001"},
        {"1718000", "1", "0000"},    // 0001
        {"1500000", "", "0000"},     // empty is 0, written 0000
        {"1500000", "1.001", "1001"},
        {"1500000", "abc", "0000"},
        {"1660000", "0000", "0000"}, // first row
        {"1660000", "3110", "3110"}, // row of 570000, which lists 660000 too
        {"1665000", "3221", "3221"},
        {"1706000", "3111", "3111"},
        {"1710000", "3221", "3221"},
        {"1710010", "3221", "0000"},
        {"1.500.000", "2121", "2121"},
        {"150000", "1001", "0000"},  // five digits after the first: no source
        {"", "12a", "12a"},          // no source: the CO unchanged
        {"FONTE", " x9", " x9"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TdmGERA2026::Validar_CO_Fonte(QString::fromLatin1(c.fonte), QString::fromLatin1(c.co)),
                  QString::fromLatin1(c.resultado))
            << c.fonte << " / " << c.co;
}

TEST(Fragmentos, RequiredFieldRulesOfTheRevenueRecord)
{
    const QString rpps = QStringLiteral("OBRIGATÓRIO PARA NATUREZA DE RECEITA INICIADA EM \"1215\" OU \"7215\".");
    const QString convenio = QStringLiteral(
        "OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1570000, 1631000, 1700000, 1665000, 1700007, 1571000, 1572000, "
        "1575000, 1632000, 1633000, 1636000, 1701000, 1702000, 1703000");
    const QString credito =
        QStringLiteral("OBRIGATÓRIO PARA AS FONTES DE RECURSOS 1.574.000, 1.634.000, 1.754.000, 1.754.000");
    using TRegra = bool (*)(const QString&, QString&);
    struct Caso {
        TRegra regra;
        const char* codigo;
        bool obrigatorio;
        QString mensagem;
    };
    const Caso casos[] = {
        {&TdmGERA2026::Obrigatorio_Receita_RPPS, "12150011", true, rpps},
        {&TdmGERA2026::Obrigatorio_Receita_RPPS, "72159901", true, rpps},
        {&TdmGERA2026::Obrigatorio_Receita_RPPS, "1215", true, rpps},
        {&TdmGERA2026::Obrigatorio_Receita_RPPS, "11215000", false, rpps},
        {&TdmGERA2026::Obrigatorio_Receita_RPPS, "", false, rpps},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "1570000", true, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "1703000", true, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "1575000", true, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "157500", false, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "1500000", false, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "2570000", false, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_Convenio, "1570000 ", false, convenio},
        {&TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito, "1574000", true, credito},
        {&TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito, "1634000", true, credito},
        {&TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito, "1754000", true, credito},
        {&TdmGERA2026::Obrigatorio_Fonte_OperacaoCredito, "1570000", false, credito},
    };
    for (const Caso& c : casos) {
        QString mensagem = QStringLiteral("antes");
        EXPECT_EQ(c.regra(QString::fromLatin1(c.codigo), mensagem), c.obrigatorio) << c.codigo;
        EXPECT_EQ(mensagem, c.mensagem) << c.codigo;
    }
}

TEST(Fragmentos, SqlFormsOfTheRules)
{
    EXPECT_EQ(TdmGERA2026::SQL_Receita_RPPS(QStringLiteral("rt")),
              QStringLiteral(" (rt.CODRENUMERO LIKE '1215%') OR (rt.CODRENUMERO LIKE '7215%') "));
    EXPECT_EQ(TdmGERA2026::SQL_Fonte_Convenio(QStringLiteral("rd")),
              QStringLiteral(" (rd.foninduso || SUBSTRING(rd.fongrupo FROM 1 FOR 3) || SUBSTRING(rd.foncodigo FROM 1 "
                             "FOR 3) IN  ('1570000', '1631000', '1700000', '1665000', '1700007', '1571000', '1572000', "
                             "'1575000', '1632000', '1633000', '1636000', '1701000', '1702000', '1703000')) "));
    EXPECT_EQ(TdmGERA2026::SQL_Fonte_OperacaoCredito(QStringLiteral("CONDIA_TCE")),
              QStringLiteral(" (CONDIA_TCE.foninduso || SUBSTRING(CONDIA_TCE.fongrupo FROM 1 FOR 3) || "
                             "SUBSTRING(CONDIA_TCE.foncodigo FROM 1 FOR 3) IN  ('1574000', '1634000', '1754000', "
                             "'1754000')) "));
}

// The conditions as the database reads them, on a row of each source.
TEST(Fragmentos, SqlFormsSelectTheirSources)
{
    TestInstalacao inst;
    struct Caso {
        const char* induso;
        const char* grupo;
        const char* codigo;
        bool convenio;
        bool credito;
    };
    const Caso casos[] = {
        {"1", "575", "000", true, false},
        {"1", "570", "0001", true, false}, // only the first three of the code
        {"1", "574", "000", false, true},
        {"1", "754", "000", false, true},
        {"1", "500", "000", false, false},
        {"2", "570", "000", false, false},
    };
    for (const Caso& c : casos) {
        const QString linha = QStringLiteral("(SELECT CAST(:I AS VARCHAR(1)) AS foninduso, CAST(:G AS VARCHAR(3)) AS "
                                             "fongrupo, CAST(:C AS VARCHAR(4)) AS foncodigo FROM RDB$DATABASE) F");
        const std::vector<Variant> valores{Variant(QString::fromLatin1(c.induso)), Variant(QString::fromLatin1(c.grupo)),
                                           Variant(QString::fromLatin1(c.codigo))};
        for (const auto& [sql, esperado] : {std::pair{TdmGERA2026::SQL_Fonte_Convenio(QStringLiteral("F")), c.convenio},
                                            std::pair{TdmGERA2026::SQL_Fonte_OperacaoCredito(QStringLiteral("F")),
                                                      c.credito}}) {
            const Variant n =
                DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + linha + QStringLiteral(" WHERE")
                                              + sql,
                                          valores);
            EXPECT_EQ(n.toInt64() == 1, esperado) << c.induso << c.grupo << c.codigo << " " << sql.toStdString();
        }
    }
    const Variant n = DM->Conexao.ExecSQLScalar(
        QStringLiteral("SELECT COUNT(*) FROM (SELECT CAST('12150011' AS VARCHAR(20)) AS CODRENUMERO FROM RDB$DATABASE "
                       "UNION ALL SELECT '72150000' FROM RDB$DATABASE UNION ALL SELECT '11120000' FROM RDB$DATABASE) R "
                       "WHERE (")
        + TdmGERA2026::SQL_Receita_RPPS(QStringLiteral("R")) + QStringLiteral(")"));
    EXPECT_EQ(n.toInt64(), 2);
}

TEST(Fragmentos, DateHelpers)
{
    const std::pair<const char*, int> dias[] = {
        {"01.02.2024", 29}, {"01.02.2026", 28}, {"01.11.2026", 30}, {"01.12.2026", 31}, {"01/02/2026", 28},
        {"02/2026", 28},    {"02/2024", 29},    {"02/24", 29},      {"02/26", 28},      {"01/02/24", 29},
        {"01-02-26", 28},   {"01.04.2026", 30}, {"01.06.2026", 30}, {"01.09.2026", 30}, {"01.01.2026", 31},
        {"03/26", 31},      {"01.02.1900", 29}, {"01.13.2026", 31}, {"01.03.ABCD", 31},
    };
    for (const auto& [data, n] : dias)
        EXPECT_EQ(TdmGERA2026::Ultimo_Dia_Mes(QString::fromLatin1(data)), n) << data;
    EXPECT_THROW(TdmGERA2026::Ultimo_Dia_Mes(QStringLiteral("01.02.ABCD")), EConvertError);

    const std::pair<const char*, bool> bissextos[] = {{"2024", true}, {"2026", false}, {"1900", true}, {"2000", true},
                                                      {"24", true},   {"26", false},   {"19", false},  {"20", true},
                                                      {"0", true},    {"4", true},     {"100", true},  {"2100", true}};
    for (const auto& [ano, b] : bissextos)
        EXPECT_EQ(TdmGERA2026::Ano_Bissexto(QString::fromLatin1(ano)), b) << ano;
    EXPECT_THROW(TdmGERA2026::Ano_Bissexto(QStringLiteral("ABCD")), EConvertError);

    struct Zeros {
        int valor, largura;
        const char* texto;
    };
    for (const Zeros& z : {Zeros{5, 2, "05"}, Zeros{345, 2, "45"}, Zeros{7, 4, "0007"}, Zeros{12, 2, "12"},
                           Zeros{0, 2, "00"}})
        EXPECT_EQ(TdmGERA2026::Zeros_Esquerda(z.valor, z.largura), QString::fromLatin1(z.texto)) << z.valor;

    EXPECT_EQ(TdmGERA2026::Escolher_Texto(true, QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A"));
    EXPECT_EQ(TdmGERA2026::Escolher_Texto(false, QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("B"));
}

TEST(Fragmentos, DaysOfTheMonthByTheExercise)
{
    TestInstalacao inst;
    TdmGERA2026 dm;
    struct Caso {
        const char* ano;
        const char* mes;
        const char* dias;
    };
    const Caso casos[] = {
        {"2024", "02", "29"}, {"2026", "02", "28"}, {"1900", "02", "29"}, {"2026", "01", "31"}, {"2026", "08", "31"},
        {"2026", "04", "30"}, {"2026", "11", "30"}, {"2026", " 04 ", "30"}, {"2026", "13", ""}, {"2026", "", ""},
        {"ABCD", "03", "31"}, // the year is read for February only
    };
    for (const Caso& c : casos) {
        dm.AnoAtu = QString::fromLatin1(c.ano);
        EXPECT_EQ(dm.Dias_Mes_Texto(QString::fromLatin1(c.mes)), QString::fromLatin1(c.dias)) << c.ano << "/" << c.mes;
    }
    dm.AnoAtu = QStringLiteral("ABCD");
    EXPECT_THROW(dm.Dias_Mes_Texto(QStringLiteral("02")), EConvertError);
}

// Transfers booked on the 3237 accounts of the run's entity without their
// transfer record; the trial balance also reports transfer records that
// lack an entity or go from an entity to itself.
struct Duodecimo : LogVerificacao_::Verificacao {
    void SetUp() override
    {
        Prepara({
            // Revenue account without a transfer record: its posting is reported.
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (30, 30, 1, '323710000')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                           "VALUES (1, 30, 30, '2026-05-10', 1000, 'REPASSE MAIO')"),
            // With its transfer records: the postings are not, the records are
            // (for the trial balance) when an entity is missing or repeated.
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (31, 31, 1, '3237')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                           "VALUES (2, 31, 31, '2026-05-11', 500, 'DUODÉCIMO')"),
            QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, FK_RECDIS, DTLAN, VALOR, HISTO) "
                           "VALUES (1, 31, '2026-05-12', 250.5, 'SEM ENTIDADES')"),
            QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, FK_RECDIS, ENTIDADEORIGEM, ENTIDADEDESTINO, "
                           "DTLAN, VALOR, HISTO) VALUES (2, 31, 1, 2, '2026-05-13', 100, 'CORRETO')"),
            QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, FK_RECDIS, ENTIDADEORIGEM, ENTIDADEDESTINO, "
                           "DTLAN, VALOR, HISTO) VALUES (3, 31, 2, 2, '2026-05-14', 75, 'MESMA ENTIDADE')"),
            // Expense account without a transfer record: its commitment is reported.
            QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, BALCO) VALUES (40, 40, 1, '323720000')"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DATAE, VADEM, PRODU) "
                           "VALUES (1, 40, 40, '2026-05-15', 2000.25, 'REPASSE À CÂMARA')"),
            // Other balances, another entity: nothing.
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (32, 32, 1, '1112')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                           "VALUES (3, 32, 32, '2026-05-10', 10, 'IPTU')"),
            QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (33, 33, 2, '3237')"),
            QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                           "VALUES (4, 33, 33, '2026-05-10', 10, 'OUTRA')"),
            QStringLiteral("INSERT INTO TRANSFENTIDADE (PK_TRANSFENTIDADE, FK_RECDIS, DTLAN, VALOR, HISTO) "
                           "VALUES (4, 33, '2026-05-12', 1, 'OUTRA')"),
        });
    }
    static QString Linha(const char* resolver)
    {
        return Erro(QStringLiteral("Repasse Financeiro - Duodécimo Inconsistente!"), QString::fromUtf8(resolver));
    }
};

TEST_F(Duodecimo, PaymentFileReportsThePostingsOnly)
{
    dm->Verificar_Duodecimo(QString());
    QStringList log = Log();
    log.sort();
    EXPECT_EQ(Texto(log), Texto({Linha("Verificar o repasse, Ficha: 30 - 10/05/2026 - R$: 1000 - REPASSE MAIO"),
                                 Linha("Verificar o repasse, Ficha: 40 - 15/05/2026 - R$: 2000,25 - REPASSE À CÂMARA")}));
}

TEST_F(Duodecimo, TrialBalanceAlsoReportsTheTransferRecords)
{
    dm->Verificar_Duodecimo(QStringLiteral("BALANCETE"));
    QStringList log = Log();
    log.sort();
    EXPECT_EQ(Texto(log),
              Texto({Linha("Verificar o repasse, Ficha: 30 - 10/05/2026 - R$: 1000 - REPASSE MAIO"),
                     Linha("Verificar o repasse, Ficha: 31 - 12/05/2026 - R$: 250,5 - SEM ENTIDADES (tentar excluir "
                           "refazer o lançamento conforme o caso)"),
                     Linha("Verificar o repasse, Ficha: 31 - 14/05/2026 - R$: 75 - MESMA ENTIDADE (tentar excluir "
                           "refazer o lançamento conforme o caso)"),
                     Linha("Verificar o repasse, Ficha: 40 - 15/05/2026 - R$: 2000,25 - REPASSE À CÂMARA")}));
}

// Several transfer accounts whose postings alternate: reported in the order
// they were booked, not account by account; an account without its key
// does not keep the others' from being found; none of the entity's: only
// the commitments.
struct DuodecimoContas : LogVerificacao_::Verificacao {
    void Prepara_Contas(const QStringList& contas)
    {
        QStringList linhas = contas;
        linhas << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                                 "VALUES (1, 35, 35, '2026-05-10', 10, 'PRIMEIRO')")
               << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                                 "VALUES (2, 36, 36, '2026-05-11', 20, 'SEGUNDO')")
               << QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, FK_FICHA, DTLAN, VAREC, HISTO) "
                                 "VALUES (3, 35, 35, '2026-05-12', 30, 'TERCEIRO')")
               << QStringLiteral("INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, BALCO) VALUES (40, 40, 1, '3237')")
               << QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, FK_DESDIS, DATAE, VADEM, PRODU) "
                                 "VALUES (1, 40, 40, '2026-05-15', 5, 'EMPENHO')");
        Prepara(linhas);
    }
    static QString Linha(const char* resolver) { return Duodecimo::Linha(resolver); }
};

TEST_F(DuodecimoContas, PostingsOfSeveralAccountsInTheOrderTheyWereBooked)
{
    // The second account is the first one stored.
    Prepara_Contas({QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (36, 36, 1, '3237')"),
                    QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (35, 35, 1, '3237')")});
    dm->Verificar_Duodecimo(QString());
    EXPECT_EQ(Texto(), Texto({Linha("Verificar o repasse, Ficha: 35 - 10/05/2026 - R$: 10 - PRIMEIRO"),
                              Linha("Verificar o repasse, Ficha: 36 - 11/05/2026 - R$: 20 - SEGUNDO"),
                              Linha("Verificar o repasse, Ficha: 35 - 12/05/2026 - R$: 30 - TERCEIRO"),
                              Linha("Verificar o repasse, Ficha: 40 - 15/05/2026 - R$: 5 - EMPENHO")}));
}

TEST_F(DuodecimoContas, AnAccountWithoutItsKeyDoesNotHideTheOthersPostings)
{
    Prepara_Contas({QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (35, 35, 1, '3237')"),
                    QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (37, NULL, 1, '3237')")});
    dm->Verificar_Duodecimo(QString());
    EXPECT_EQ(Texto(), Texto({Linha("Verificar o repasse, Ficha: 35 - 10/05/2026 - R$: 10 - PRIMEIRO"),
                              Linha("Verificar o repasse, Ficha: 35 - 12/05/2026 - R$: 30 - TERCEIRO"),
                              Linha("Verificar o repasse, Ficha: 40 - 15/05/2026 - R$: 5 - EMPENHO")}));
}

TEST_F(DuodecimoContas, NoTransferAccountOfTheEntityReportsTheCommitmentsOnly)
{
    Prepara_Contas({QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (35, 35, 2, '3237')"),
                    QStringLiteral("INSERT INTO RECDIS (FICHA, PK_RECDIS, EMPRESA, BALCO) VALUES (36, 36, 1, '1112')")});
    dm->Verificar_Duodecimo(QString());
    EXPECT_EQ(Texto(), Texto({Linha("Verificar o repasse, Ficha: 40 - 15/05/2026 - R$: 5 - EMPENHO")}));
}

} // namespace FragmentosTest_
