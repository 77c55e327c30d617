#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"
#include "registrations/TdmProcLic.h"

#include <gtest/gtest.h>

namespace PrazoTest_ {

QDate data(const char* ddmmyyyy) { return QDate::fromString(QString::fromLatin1(ddmmyyyy), QStringLiteral("dd/MM/yyyy")); }

// The deadline does not depend on the machine's date format: one locale
// writes dates with "/", the other with ".".
class Prazo : public ::testing::TestWithParam<const char*> {};

TEST_P(Prazo, TheFifthWorkingDayAfterThePackageDate)
{
    LocaleScope locale("C", QLocale(QString::fromLatin1(GetParam())));
    const QString separador = QLocale().toString(QDate(2025, 3, 3), QLocale::ShortFormat).mid(2, 1);
    ASSERT_EQ(separador, QString::fromLatin1(GetParam()) == "de_DE" ? "." : "/");
    struct Caso {
        const char* pacote;
        const char* prazo;
    };
    const std::vector<Caso> casos = {
        {"03/03/2025", "10/03/2025"}, // Monday: the weekend does not count
        {"18/04/2025", "28/04/2025"}, // Friday: weekend, then 21/04
        {"24/12/2025", "02/01/2026"}, // 25/12 and 01/01
        {"16/11/2026", "24/11/2026"}, // 20/11 on a Friday
        {"06/09/2025", "12/09/2025"}, // a Saturday before 07/09 on a Sunday
        {"11/10/2027", "19/10/2027"}, // 12/10 on a Tuesday
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pacote);
        EXPECT_EQ(TdmProcLic::CalcularPrazoEntregaEstimado(data(c.pacote)), data(c.prazo));
    }
    EXPECT_TRUE(TdmProcLic::CalcularPrazoEntregaEstimado(QDate()).isNull());
    EXPECT_TRUE(TdmProcLic::CalcularPrazoEntregaEstimado(QDate(1899, 12, 30)).isNull());
}

TEST_P(Prazo, WeekdayNamesInPortuguese)
{
    LocaleScope locale("C", QLocale(QString::fromLatin1(GetParam())));
    struct Caso {
        const char* dia;
        const char* completo;
        const char* reduzido;
    };
    const std::vector<Caso> casos = {
        {"02/03/2025", "Domingo", "Dom"},       {"03/03/2025", "Segunda-feira", "Seg"},
        {"04/03/2025", "Terça-feira", "Ter"},   {"05/03/2025", "Quarta-feira", "Qua"},
        {"06/03/2025", "Quinta-feira", "Qui"},  {"07/03/2025", "Sexta-feira", "Sexta"},
        {"08/03/2025", "Sábado", "Sáb"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia);
        EXPECT_EQ(TdmProcLic::DiaSemana(data(c.dia), false), QString::fromUtf8(c.completo));
        EXPECT_EQ(TdmProcLic::DiaSemana(data(c.dia), true), QString::fromUtf8(c.reduzido));
    }
    EXPECT_EQ(TdmProcLic::DiaSemana(QDate(), true), "");
    EXPECT_EQ(TdmProcLic::DiaSemana(QDate(1899, 12, 30), false), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, Prazo, ::testing::Values("pt_BR", "de_DE"));

} // namespace PrazoTest_
