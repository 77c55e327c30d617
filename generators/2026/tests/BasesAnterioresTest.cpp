// The databases of the exercises before the run's: the entity's procurement
// organ and unit of each year, read by its tax number from real databases of
// the installation, and no connection to any of them left behind.
#include "generators/2026/TdmGERA2026.h"

#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <gtest/gtest.h>

namespace BasesAnterioresTest_ {

const QString kCgc = QStringLiteral("11.222.333/0001-81");

// The module with its writers' view at hand, so that a case can run writers
// of its own inside one package.
struct Modulo : TdmGERA2026 {
    using TModuloGerador::Escrever_Consistente;
};

struct BasesAnteriores : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    Modulo dm;

    void SetUp() override
    {
        dm.AnoAtu = QStringLiteral("2026");
        dm.cgcEntidade = kCgc;
    }
    // A database of `ano` with the rows given.
    void Base(const QString& ano, const QStringList& linhas)
    {
        inst.CriaBase(ano);
        inst.Executa(ano, linhas);
    }
    static QString Entidade(int empresa, const QString& cgc, const QString& orgao, const QString& unidade)
    {
        return QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, CGC, TIPO, ORGAO_RESPLIC, UNID_RESPLIC) "
                              "VALUES (%1, 1, 'ENTIDADE %1', '%2', 1, '%3', '%4')")
            .arg(empresa)
            .arg(cgc, orgao, unidade);
    }
    static QString Unidade(const QString& codlo, const QString& codtce, const QString& orgao, const QString& unidade)
    {
        return QStringLiteral("INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, ORGAO, UNIDADE) VALUES ('%1', 1, %2, '%3', '%4')")
            .arg(codlo, codtce.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + codtce + QLatin1Char('\''),
                 orgao, unidade);
    }
    // User attachments to the database of `ano` other than the one asking.
    qint64 Conexoes(const QString& ano)
    {
        TFDConnection c;
        Configura_Conexao_Suite(c, inst.CaminhoBase(ano));
        c.Open();
        const qint64 n = c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                                        "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                                        "AND MON$SYSTEM_FLAG = 0"))
                             .toInt64();
        c.Close();
        return n;
    }
};

TEST_F(BasesAnteriores, EachYearFoundGivesItsValuesTheOthersNone)
{
    // 2025: the unit's court code. 2023: the entity under another code,
    // after another entity, its unit without a court code. 2021: the unit
    // has no row. 2024 and 2022 are missing; 2020 is six years back.
    Base(QStringLiteral("2025"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201")),
                                  Unidade(QStringLiteral("0201"), QStringLiteral("02015"), QStringLiteral("02"),
                                          QStringLiteral("01"))});
    Base(QStringLiteral("2023"), {Entidade(1, QStringLiteral("99.888.777/0001-66"), QStringLiteral("09"),
                                           QStringLiteral("0901")),
                                  Entidade(7, kCgc, QStringLiteral("03"), QStringLiteral("0305")),
                                  Unidade(QStringLiteral("0305"), QString(), QStringLiteral("03"),
                                          QStringLiteral("05"))});
    Base(QStringLiteral("2021"), {Entidade(1, kCgc, QStringLiteral("04"), QStringLiteral("0402"))});
    Base(QStringLiteral("2020"), {Entidade(1, kCgc, QStringLiteral("05"), QStringLiteral("0501"))});

    dm.Abrir_Bases_Anteriores();
    struct Caso {
        int k;
        const char* orgao;
        const char* unidade;
    };
    const Caso casos[] = {
        {1, "02", "02015"}, {2, "", ""}, {3, "03", "03005"}, {4, "", ""},
        {5, "04", "0402"},  {6, "", ""}, {0, "", ""},        {-1, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), c.k), QString::fromLatin1(c.orgao));
        EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), c.k), QString::fromLatin1(c.unidade));
    }
    // Missing years are no news to the user.
    EXPECT_TRUE(dialogos.Calls().empty());
    // The values are read: no earlier database stays attached meanwhile.
    for (const char* ano : {"2025", "2023", "2021", "2020"})
        EXPECT_EQ(Conexoes(QString::fromLatin1(ano)), 0) << ano;

    dm.Fechar_Bases_Anteriores();
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QString());
}

TEST_F(BasesAnteriores, AFileThatIsNoDatabaseIsSkippedLikeAMissingOne)
{
    Base(QStringLiteral("2024"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201"))});
    {
        QFile f(inst.CaminhoBase(QStringLiteral("2025")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    dm.Abrir_Bases_Anteriores();
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QString());
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 2), QStringLiteral("02"));
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_EQ(Conexoes(QStringLiteral("2024")), 0);
    dm.Fechar_Bases_Anteriores();
}

TEST_F(BasesAnteriores, AFoundYearWithoutTheEntityHasEmptyValues)
{
    Base(QStringLiteral("2025"),
         {Entidade(1, QStringLiteral("99.888.777/0001-66"), QStringLiteral("09"), QStringLiteral("0901"))});
    dm.Abrir_Bases_Anteriores();
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QString());
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("unid_resplic"), 1), QString());
    dm.Fechar_Bases_Anteriores();
}

// A column the year's values lack is the caller's mistake, not an empty
// value that would pass for a missing database.
TEST_F(BasesAnteriores, AColumnNotReadIsAnErrorOfTheCaller)
{
    Base(QStringLiteral("2025"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201"))});
    dm.Abrir_Bases_Anteriores();
    EXPECT_THROW(dm.Valor_Base_Anterior(QStringLiteral("NOME"), 1), EDatabaseError);
    // A year without a database has no columns to lack.
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("NOME"), 2), QString());
    dm.Fechar_Bases_Anteriores();
}

TEST_F(BasesAnteriores, AnErrorReadingAFoundDatabaseEndsTheRunAndLeavesNoConnection)
{
    Base(QStringLiteral("2025"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201")),
                                  QStringLiteral("ALTER TABLE TABEMPRESA DROP ORGAO_RESPLIC")});
    EXPECT_THROW(dm.Abrir_Bases_Anteriores(), std::exception);
    EXPECT_EQ(Conexoes(QStringLiteral("2025")), 0);
}

// A writer that raises between opening and closing leaves nothing of the
// earlier years behind for the next one.
TEST_F(BasesAnteriores, TheGuardClosesAlsoWhenTheWriterRaises)
{
    Base(QStringLiteral("2025"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201"))});
    try {
        const TdmGERA2026::TBasesAnteriores bases(dm);
        ASSERT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QStringLiteral("02"));
        throw std::runtime_error("falha do escritor");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QString());
    EXPECT_EQ(Conexoes(QStringLiteral("2025")), 0);
}

// The writers of one package take one reading of the earlier years, however
// the databases change between its files; the next package reads them again.
TEST_F(BasesAnteriores, APackageReadsTheEarlierYearsOnceTheNextOneAgain)
{
    Base(QStringLiteral("2025"), {Entidade(1, kCgc, QStringLiteral("02"), QStringLiteral("0201"))});
    QStringList lidos;
    const auto pacote = [&] {
        lidos.clear();
        dm.Escrever_Consistente(TdmGERA2026::tEDITAL, [&](const TEscritorAno&) {
            {
                const TdmGERA2026::TBasesAnteriores bases(dm);
                lidos << dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1);
            }
            inst.Executa(QStringLiteral("2025"), {QStringLiteral("UPDATE TABEMPRESA SET ORGAO_RESPLIC = '07'")});
            return true;
        });
    };
    pacote();
    ASSERT_GT(lidos.size(), 1);
    EXPECT_EQ(lidos, QStringList(QList<QString>(lidos.size(), QStringLiteral("02"))));
    pacote();
    EXPECT_EQ(lidos, QStringList(QList<QString>(lidos.size(), QStringLiteral("07"))));
    // Outside a package each opening reads the databases as they are.
    inst.Executa(QStringLiteral("2025"), {QStringLiteral("UPDATE TABEMPRESA SET ORGAO_RESPLIC = '09'")});
    dm.Abrir_Bases_Anteriores();
    EXPECT_EQ(dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), 1), QStringLiteral("09"));
    dm.Fechar_Bases_Anteriores();
    EXPECT_EQ(Conexoes(QStringLiteral("2025")), 0);
}

} // namespace BasesAnterioresTest_
