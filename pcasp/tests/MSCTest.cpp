// The complementary-information fragments of the accounting balance matrix.
#include "PCASPFalso.h"
#include "TextoSQL.h"

#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"

#include <gtest/gtest.h>

namespace MSCTest_ {

QString msc(const std::shared_ptr<TPCASP>& r, int tipo, const char* modo, bool fonte = false)
{
    TCamposPCASP v = QStringLiteral("<intocado>");
    if (fonte)
        r->CamposInfoComplementarMSCFonte(tipo, QString::fromLatin1(modo), v);
    else
        r->CamposInfoComplementarMSC(tipo, QString::fromLatin1(modo), v);
    if (const QStringList* n = std::get_if<QStringList>(&v))
        return n->join(QLatin1Char(','));
    return TextoCampos(v);
}

// The output names of a select list, in order.
QStringList nomesDaSelecao(const QString& selecao)
{
    QStringList r;
    static const QRegularExpression as(QStringLiteral(" AS ([A-Z]+), "));
    for (auto m = as.globalMatch(selecao); m.hasNext();)
        r << m.next().captured(1);
    return r;
}

const QString kJuncaoC = QStringLiteral(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG");
const QString kJuncaoE =
    QStringLiteral(" LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO");
const QString kJuncaoRE = QStringLiteral(" LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM");


TEST(MSC, ItemsOfEachSetByExercise)
{
    struct Caso {
        const char* ano;
        int tipo;
        const char* nomes;
    };
    const std::vector<Caso> casos = {
        {"2018", 1, "PO"},
        {"2018", 3, "PO,FP,DC"},
        {"2018", 7, "PO,FS,FR,ND"},
        {"2018", 8, "PO,FP,DC,FR"},
        {"2019", 8, "PO,FP,FR,DC"},
        {"2019", 9, "PO,FS,FR,ND,ES,AI"},
        {"2020", 6, "PO,FR,CF,NR"},
        {"2021", 9, "PO,FS,FR,CF,ND,ES,AI"},
        {"2022", 4, "PO,FP,FR,CF"},
        {"2017", 5, "PO,FR,CF"},
        {"2026", 7, "PO,FS,FR,CF,ND"},
        {"2026", 9, "PO,FS,FR,CF,ND,AI"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.ano).arg(c.tipo).toStdString());
        const QString s = msc(RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(c.ano)), c.tipo, "S");
        EXPECT_EQ(nomesDaSelecao(s).join(QLatin1Char(',')), QString::fromLatin1(c.nomes));
        EXPECT_TRUE(s.startsWith(QLatin1Char(' ')) && s.endsWith(QStringLiteral(", "))) << s.toStdString();
    }
}

TEST(MSC, GroupListsLeaveOutTheConstantsAndTheDebtTest)
{
    for (const char* ano : {"2018", "2019", "2020", "2021", "2017", "2026"}) {
        SCOPED_TRACE(ano);
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(ano));
        EXPECT_EQ(SemBrancos(msc(r, 3, "G")),
                  SemBrancos(QStringLiteral(",C.CONTA_MATRIZ,case when (a.balco like '1%' or a.balco like '2%') then "
                                            "(case coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' "
                                            "end) else null end")));
        EXPECT_EQ(msc(r, 0, "S"), QString());
        EXPECT_EQ(msc(r, 0, "L"), QString());
    }
    const auto r2026 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"));
    EXPECT_EQ(msc(r2026, 1, "G"), QStringLiteral(" ,C.CONTA_MATRIZ"));
    EXPECT_EQ(msc(r2026, 1, "S"), QStringLiteral(" C.CONTA_MATRIZ AS PO, "));
}

TEST(MSC, UncoveredQuestionsLeaveTheCallersValue)
{
    EXPECT_EQ(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2018")), 9, "S"), QStringLiteral("<intocado>"));
    EXPECT_EQ(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026")), 10, "S"), QStringLiteral("<intocado>"));
    EXPECT_EQ(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026")), 1, "s"), QStringLiteral("<intocado>"));
    EXPECT_EQ(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021")), 2, "S", true), QStringLiteral("<intocado>"));
}

TEST(MSC, JoinsOfTheSets)
{
    const auto r2018 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2018"));
    const auto r2026 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2026"));
    EXPECT_EQ(msc(r2026, 2, "L"), kJuncaoC);
    EXPECT_EQ(msc(r2026, 9, "L"), kJuncaoC + kJuncaoE);
    EXPECT_EQ(msc(r2018, 7, "L"), kJuncaoC + QStringLiteral(" LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC") + kJuncaoE);
    // 8 levels (MG): the revenue table joined on its number, valid and with a matrix account.
    EXPECT_EQ(msc(r2018, 6, "L"),
              kJuncaoC + QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00'"));
    const QString l2026 = msc(r2026, 6, "L");
    EXPECT_TRUE(l2026.startsWith(kJuncaoC + QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%'")));
    EXPECT_TRUE(l2026.contains(QStringLiteral("PEGA_NUMERO(Y.CODRE_ORIGEM)")));
    EXPECT_TRUE(l2026.endsWith(QStringLiteral(" AND D.VALIDO = 'S' AND D.CONTA_MATRIZ IS NOT NULL") + kJuncaoRE));
    EXPECT_FALSE(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2019")), 6, "L").contains(QStringLiteral("CONTA_MATRIZ IS NOT NULL")));
}

TEST(MSC, RevenueKeysOfTheStates)
{
    // MS, 10 levels: codes with a tenth character.
    const QString ms2021 = msc(RegrasFalsas(QStringLiteral("MS"), QStringLiteral("2021")), 6, "L");
    EXPECT_TRUE(ms2021.contains(QStringLiteral("LEFT JOIN RECTAB F ON F.CODRENUMERO = ")));
    EXPECT_TRUE(ms2021.contains(QStringLiteral("(substring(a.codre from 10 for 1) <> '') THEN substring(A.CODRE from 2 for 12) ||'00'")));
    EXPECT_TRUE(ms2021.contains(QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM")));
    const QString ms2023 = msc(RegrasFalsas(QStringLiteral("MS"), QStringLiteral("2023")), 6, "L");
    EXPECT_TRUE(ms2023.contains(QStringLiteral("(substring(a.codre from 10 for 1) <> '') THEN substring(A.CODRE from 2 for 10) ||'0000'")));
    EXPECT_TRUE(ms2023.endsWith(kJuncaoRE));
    // PA, 9 levels, from 2020: ten characters and "00".
    EXPECT_TRUE(msc(RegrasFalsas(QStringLiteral("PA"), QStringLiteral("2020")), 6, "L")
                    .contains(QStringLiteral("ELSE substring(A.CODRE from 1 for 10)||'00' END")));
    EXPECT_TRUE(msc(RegrasFalsas(QStringLiteral("PA"), QStringLiteral("2019")), 6, "L")
                    .contains(QStringLiteral("ELSE substring(A.CODRE from 1 for 8)||'0000' END")));
    // PB's revenue table: deductions from 2019.
    EXPECT_TRUE(msc(RegrasFalsas(QStringLiteral("PB"), QStringLiteral("2019")), 6, "L").contains(QStringLiteral("FROM RECORC_DEDUCOES Z")));
}

TEST(MSC, ALevelCountWithoutRevenueKey)
{
    // MG without MSC (before 2018) has 7 levels: only the origin join, in the bracket of the other exercises.
    EXPECT_EQ(msc(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2017")), 6, "L"), kJuncaoRE);
}

TEST(MSC, FromTheEntitysOwnSource)
{
    const auto r2024 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2024"));
    const auto r2025 = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2025"));
    EXPECT_EQ(nomesDaSelecao(msc(r2024, 2, "S", true)).join(QLatin1Char(',')), QStringLiteral("PO,FP"));
    EXPECT_EQ(nomesDaSelecao(msc(r2025, 2, "S", true)).join(QLatin1Char(',')), QStringLiteral("PO,FP,FR,CO"));
    EXPECT_EQ(msc(r2024, 9, "A", true), QStringLiteral("UG,BALCO,CDCATEC,CDFUNCAO,CDSUBFUNCAO,FONRO,ANO_DOC,NDOC"));
    EXPECT_EQ(msc(r2024, 0, "A", true), QStringLiteral("UG,BALCO"));
    EXPECT_EQ(msc(r2024, 0, "L", true), QString());
    EXPECT_EQ(msc(r2024, 4, "L", true), kJuncaoC);
    const QString g7 = msc(r2024, 7, "G", true);
    EXPECT_TRUE(g7.contains(QStringLiteral("A.CDFUNCAO,A.CDSUBFUNCAO"))) << g7.toStdString();
    EXPECT_FALSE(msc(r2024, 3, "G", true).contains(QStringLiteral("'0'")));
    EXPECT_TRUE(msc(r2024, 1, "S", true).contains(QStringLiteral("WHEN C.TIPO = 8 THEN '10132'")));
}

TEST(MSC, FragmentsRunOnABalanceQuery)
{
    // Every set's three fragments make one statement that the database accepts.
    TestDatabase base;
    TFDConnection& c = base.Connection();
    c.ExecSQL(QStringLiteral("CREATE TABLE MSC_SALDOS (UG INTEGER, BALCO VARCHAR(20), ISF VARCHAR(1), FONTE_STN VARCHAR(10), "
                             "COMPFR_STN VARCHAR(4), CODRE VARCHAR(20), CDCATEC VARCHAR(20), CDFUNCAO VARCHAR(2), "
                             "CDSUBFUNCAO VARCHAR(3), CDCATEC_STN VARCHAR(10), TIPO_MSC VARCHAR(2), ANO_DOC INTEGER, "
                             "FONRO VARCHAR(8), NDOC INTEGER, VALOR NUMERIC(18,2))"));
    c.ExecSQL(QStringLiteral("CREATE TABLE CONTA_MSC (BALCO VARCHAR(20), IDENTIFICADOR_SUP_FINAN VARCHAR(1), CONTA_MATRIZ VARCHAR(20))"));
    c.ExecSQL(QStringLiteral("ALTER TABLE TABEMPRESA ADD CONTA_MATRIZ VARCHAR(10)"));
    c.ExecSQL(QStringLiteral("CREATE TABLE TABFUNCAOSUBFUNCAO (FUNCAO VARCHAR(2), SUBFUNCAO VARCHAR(3), CONTA_MATRIZ VARCHAR(10))"));
    // RECTAB, TABCATEC, STN_SQL and PEGA_NUMERO come with the schema; the matrix columns do not.
    c.ExecSQL(QStringLiteral("ALTER TABLE RECTAB ADD VALIDO VARCHAR(1), ADD CONTA_MATRIZ VARCHAR(20)"));
    c.ExecSQL(QStringLiteral("ALTER TABLE TABCATEC ADD CONTA_MATRIZ VARCHAR(20)"));
    for (const char* ano : {"2018", "2019", "2021", "2026"}) {
        const auto r = RegrasFalsas(QStringLiteral("MG"), QString::fromLatin1(ano));
        int executadas = 0; // every exercise has fragments to run
        for (int tipo = 1; tipo <= 9; ++tipo) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(ano).arg(tipo).toStdString());
            const QString s = msc(r, tipo, "S"), l = msc(r, tipo, "L"), g = msc(r, tipo, "G");
            if (s == QLatin1String("<intocado>"))
                continue;
            // The caller's own key columns come first, as the callers group by the account.
            const QString sql = QStringLiteral("SELECT A.UG, A.BALCO,") + s + QStringLiteral("SUM(A.VALOR) FROM MSC_SALDOS A "
                                                                                    "LEFT JOIN CONTA_MSC X ON X.BALCO = A.BALCO "
                                                                                    "LEFT JOIN CONTA_MSC B ON B.BALCO = A.BALCO")
                                + l + QStringLiteral(" GROUP BY A.UG, A.BALCO") + g;
            EXPECT_NO_THROW(c.ExecSQLScalar(sql)) << sql.toStdString();
            ++executadas;
        }
        EXPECT_GT(executadas, 0) << ano;
    }
}

} // namespace MSCTest_
