#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

namespace RelogioTest_ {

const QDateTime kMomento(QDate(2001, 2, 3), QTime(4, 5, 6));

void falhaComRelogioFixo()
{
    RelogioFixo relogio(kMomento);
    ASSERT_EQ(1, 2) << "falha de proposito";
}

void falhaComVersaoFixa()
{
    VersaoFixa versao(QStringLiteral("1.2.3.4"));
    ASSERT_EQ(1, 2) << "falha de proposito";
}

} // namespace RelogioTest_

TEST(Relogio, FixedClockAnswersUntilTheScopeEnds)
{
    {
        RelogioFixo relogio(RelogioTest_::kMomento);
        EXPECT_EQ(Relogio::agora(), RelogioTest_::kMomento);
        EXPECT_EQ(Relogio::hoje(), QDate(2001, 2, 3));
        EXPECT_EQ(Relogio::hora(), QTime(4, 5, 6));
        {
            RelogioFixo depois(RelogioTest_::kMomento.addDays(1));
            EXPECT_EQ(Relogio::hoje(), QDate(2001, 2, 4));
            depois.Ajustar(RelogioTest_::kMomento.addSecs(60));
            EXPECT_EQ(Relogio::hora(), QTime(4, 6, 6));
        }
        EXPECT_EQ(Relogio::agora(), RelogioTest_::kMomento); // the outer scope again
    }
    EXPECT_GT(Relogio::hoje(), QDate(2001, 2, 3)); // the machine's clock again
}

TEST(Relogio, FailedAssertionInsideTheScopeStillRestoresTheClock)
{
    EXPECT_FATAL_FAILURE(RelogioTest_::falhaComRelogioFixo(), "falha de proposito");
    EXPECT_NE(Relogio::hoje(), QDate(2001, 2, 3));
}

TEST(VersaoPrograma, BuildVersionUnlessFixedByTheScope)
{
    const QString daCompilacao = VersaoPrograma();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(daCompilacao).hasMatch())
        << daCompilacao.toStdString();
    {
        VersaoFixa versao(QStringLiteral("9.8.7.6"));
        EXPECT_EQ(VersaoPrograma(), QStringLiteral("9.8.7.6"));
        {
            VersaoFixa outra(QStringLiteral("1.0.0.0"));
            EXPECT_EQ(VersaoPrograma(), QStringLiteral("1.0.0.0"));
        }
        EXPECT_EQ(VersaoPrograma(), QStringLiteral("9.8.7.6"));
    }
    EXPECT_EQ(VersaoPrograma(), daCompilacao);
    EXPECT_FATAL_FAILURE(RelogioTest_::falhaComVersaoFixa(), "falha de proposito");
    EXPECT_EQ(VersaoPrograma(), daCompilacao);
}
