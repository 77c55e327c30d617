// São Paulo's reserved extra-budget source: where it applies, the reserved
// parts, and both sides of the check with their exact messages.
#include "checks/RegrasFonteExtra.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasFonteExtraTest_ {

using namespace RegrasFonteExtra;

// Runs tables of cases against the rules for codes reserved for extra-budget movements. In the
// table tests each row gets a context built from its state and year, and a trace names the row
// that failed. The tests go from whether the reservation applies, through the reserved value of
// each part and the comparison of a single part, to the two full checks, which also hand back a
// message. The last test leaves the tables to try a year that cannot be read as a number. No test
// changes anything another one reads, so their order is free.
TContextoRegras Ctx(const char* uf, int ano) { return {QString::fromLatin1(uf), QString::number(ano)}; }

// A lone carriage return, with no line feed, comes before the reserved values in each expected
// text. Messages are compared whole, so a line feed added to them would fail each row that expects
// a text.
const QString CR = QString(QChar(13));

// The two functions part ways on the parameter. SP in 2021 with N gives true from the first and
// false from the second: the reservation exists, but it is not enforced.
TEST(RegrasFonteExtra, ReservationAppliesToSaoPauloFrom2021)
{
    struct Caso {
        const char* uf;
        int ano;
        // Spaces around the parameter are ignored but its case counts: ' S ' works like S, while a
        // small s turns the control on no more than N or an empty text does.
        const char* parametro;
        bool existe, obriga;
    } casos[] = {
        {"SP", 2020, "S", false, false}, {"SP", 2021, "S", true, true},  {"SP", 2030, "S", true, true},
        {"SP", 2021, " S ", true, true}, {"SP", 2021, "N", true, false}, {"SP", 2021, "", true, false},
        {"SP", 2021, "s", true, false},  {"MG", 2021, "S", false, false}, {"RN", 2026, "S", false, false},
    };
    // Each row fails on the same source lines, so without the trace a failure would not say which
    // case it came from.
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QString::fromLatin1(c.uf)).arg(c.ano)
                         .arg(QString::fromLatin1(c.parametro)).toStdString());
        EXPECT_EQ(Existe_Fonte_Extra(Ctx(c.uf, c.ano)), c.existe);
        EXPECT_EQ(Obriga_fonte_extra_tce(Ctx(c.uf, c.ano), QString::fromLatin1(c.parametro)), c.obriga);
    }
}

// Part names are matched without regard to case. VinGrupoVinCodigo returns two reserved values
// joined, 190 and 000 as 190000.
TEST(RegrasFonteExtra, ReservedValuesByPartName)
{
    struct Caso {
        const char* uf;
        int ano;
        const char* parte;
        // An empty value means that nothing is reserved, either because the part has no such
        // value, like FONCODIGO, or because the state or year is outside the rule, like FONGRUPO
        // in 2020. The result alone does not tell the two apart.
        const char* valor;
    } casos[] = {
        {"SP", 2021, "FONGRUPO", "19"},      {"SP", 2021, "vingrupo", "190"},
        {"SP", 2021, "VINCODIGO", "000"},    {"SP", 2026, "VinGrupoVinCodigo", "190000"},
        {"SP", 2021, "FONINDUSO", ""},       {"SP", 2021, "FONCODIGO", ""},
        {"SP", 2021, "FONRO", ""},           {"SP", 2020, "FONGRUPO", ""},
        {"MG", 2026, "FONGRUPO", ""},        {"MG", 2026, "VINGRUPO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.uf)).arg(c.ano)
                         .arg(QString::fromLatin1(c.parte)).toStdString());
        EXPECT_EQ(Retorna_Fonte_Extra(Ctx(c.uf, c.ano), QString::fromLatin1(c.parte)), QString::fromLatin1(c.valor));
    }
}

// With N, source 10 passes although 19 is reserved. With S the text must match the reserved one
// character by character, so 019 and '19 ' fail even though they look like the same number.
TEST(RegrasFonteExtra, ValidSourceComparesTextsOnlyUnderTheControl)
{
    struct Caso {
        const char* parametro;
        const char* parte;
        const char* fonte;
        // Under the control, a part with nothing reserved accepts only an empty source: FONINDUSO
        // passes with no text and fails with 1.
        bool valida;
    } casos[] = {
        {"N", "FONGRUPO", "10", true},  {"S", "FONGRUPO", "19", true},   {"S", "FONGRUPO", "019", false},
        {"S", "FONGRUPO", "19 ", false}, {"S", "FONINDUSO", "", true},   {"S", "FONINDUSO", "1", false},
        {"S", "vincodigo", "000", true}, {"S", "VINCODIGO", "0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QString::fromLatin1(c.parametro), QString::fromLatin1(c.parte),
                                                      QString::fromLatin1(c.fonte)).toStdString());
        EXPECT_EQ(Fonte_Extra_Valida(Ctx("SP", 2021), QString::fromLatin1(c.parametro), QString::fromLatin1(c.parte),
                                     QString::fromLatin1(c.fonte)),
                  c.valida);
    }
    // The parameter is S, yet 1 passes as a group, because in 2020 there is no reservation to hold
    // it against.
    EXPECT_TRUE(Fonte_Extra_Valida(Ctx("SP", 2020), QStringLiteral("S"), QStringLiteral("FONGRUPO"), QStringLiteral("1")));
}

TEST(RegrasFonteExtra, ExtraMovementNeedsTheReservedGroupAndApplicationCode)
{
    // This ending belongs to the messages about the application code, and the next one to those
    // about the source group. Neither quotes the value that was passed in, only the reserved one.
    const QString aplicacao = CR + QStringLiteral("C.A.Grupo Extra: 190 e C.A.Código Extra: 000");
    const QString grupo = CR + QStringLiteral("F.R.Grupo Extra: 19");
    struct Caso {
        const char* uf;
        int ano;
        const char* parametro;
        const char* fongrupo;
        const char* vingrupo;
        const char* vincodigo;
        // The type picks the wording, in capitals or not. An unknown or empty type still fails the
        // check but leaves the message empty, so a caller must go by the returned value and not by
        // the message.
        const char* tipo;
        bool valida;
        // Kept as QString because the texts have accents. The other fields go through fromLatin1,
        // which would turn each accented letter of a UTF-8 literal into two characters.
        QString msg;
    } casos[] = {
        {"SP", 2021, "N", "10", "100", "001", "FICHA", true, {}},
        {"SP", 2020, "S", "10", "100", "001", "FICHA", true, {}},
        {"MG", 2026, "S", "10", "100", "001", "FICHA", true, {}},
        {"SP", 2021, "S", "19", "190", "000", "FICHA", true, {}},
        {"SP", 2021, " S ", "19", "190", "000", "RECEITA", true, {}},
        // The two parts are joined before the comparison.
        {"SP", 2021, "S", "19", "19", "0000", "FICHA", true, {}},
        {"SP", 2021, "S", "19", "190", "0000", "FICHA", false,
         QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!")
             + aplicacao},
        {"SP", 2021, "S", "19", "100", "000", "receita", false,
         QStringLiteral("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                        "Código de Aplicação Extra!")
             + aplicacao},
        {"SP", 2025, "S", "19", "", "", "PAGAMENTO", false,
         QStringLiteral("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                        "Código de Aplicação Extra!")
             + aplicacao},
        {"SP", 2021, "S", "19", "190", "001", "OUTRO", false, {}},
        {"SP", 2021, "S", "019", "190", "000", "FICHA", false,
         QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!")
             + grupo},
        {"SP", 2021, "S", "", "190", "000", "RECEITA", false,
         QStringLiteral("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                        "Grupo da Fonte de Recurso Extra!")
             + grupo},
        {"SP", 2021, "S", "10", "190", "000", "Pagamento", false,
         QStringLiteral("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                        "Grupo da Fonte de Recurso Extra!")
             + grupo},
        {"SP", 2021, "S", "10", "190", "000", "", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3' %4/%5/%6 %7")
                         .arg(QString::fromLatin1(c.uf))
                         .arg(c.ano)
                         .arg(QString::fromLatin1(c.parametro), QString::fromLatin1(c.fongrupo),
                              QString::fromLatin1(c.vingrupo), QString::fromLatin1(c.vincodigo),
                              QString::fromLatin1(c.tipo))
                         .toStdString());
        // Starts with leftover text, so that a row expecting an empty message proves that the call
        // clears it, on success as well as for an unknown type.
        QString msg = QStringLiteral("anterior");
        // The fixed 1, 001 and 0000 are the parts outside the reserved group and application code.
        // The row with 19, 190 and 000 passes beside them, so here they do not decide the result.
        EXPECT_EQ(Valida_Fonte_Extra(Ctx(c.uf, c.ano), QString::fromLatin1(c.parametro), QStringLiteral("1"),
                                     QString::fromLatin1(c.fongrupo), QStringLiteral("001"), QStringLiteral("0000"),
                                     QString::fromLatin1(c.vingrupo), QString::fromLatin1(c.vincodigo),
                                     QString::fromLatin1(c.tipo), msg),
                  c.valida);
        EXPECT_EQ(msg, c.msg);
    }
}

// The reverse of the extra check: here a reserved value is what causes the refusal. No parameter
// is passed, so state and year alone switch the rule on.
TEST(RegrasFonteExtra, BudgetMovementMayNotCarryAReservedValue)
{
    struct Caso {
        const char* uf;
        int ano;
        const char* foninduso;
        const char* fongrupo;
        const char* foncodigo;
        const char* fonro;
        const char* vingrupo;
        // Does not count here, though 000 is a reserved value: 10 with 100 and 000 passes, while
        // 10 with 190 fails even when this code is 001.
        const char* vincodigo;
        const char* tipo;
        bool valida;
        // These texts have a space before the carriage return, which the ones for extra movements
        // lack. The difference is part of the expected result.
        QString msg;
    } casos[] = {
        {"SP", 2020, "1", "19", "001", "0000", "190", "000", "FICHA", true, {}},
        {"MG", 2026, "1", "19", "001", "0000", "190", "000", "FICHA", true, {}},
        {"SP", 2021, "1", "10", "001", "0000", "100", "000", "FICHA", true, {}},
        // Empty parts never meet an empty reserved value; the application code is not tested.
        {"SP", 2021, "", "", "", "", "", "000", "FICHA", true, {}},
        {"SP", 2021, "1", "019", "001", "0000", " 190", "000", "FICHA", true, {}},
        {"SP", 2021, "1", "19", "001", "0000", "100", "001", "FICHA", false,
         QStringLiteral("Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! ") + CR
             + QStringLiteral("F.R.Grupo Extra: 19")},
        {"SP", 2021, "1", "19", "001", "0000", "100", "001", "receita", false,
         QStringLiteral("Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de Recurso "
                        "Extra! ")
             + CR + QStringLiteral("F.R.Grupo Extra: 19")},
        // The group is tested before the application-code group.
        {"SP", 2021, "1", "19", "001", "0000", "190", "001", "PAGAMENTO", false,
         QStringLiteral("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "
                        "Grupo da Fonte de Recurso Extra! ")
             + CR + QStringLiteral("F.R.Grupo Extra: 19")},
        {"SP", 2021, "1", "10", "001", "0000", "190", "001", "FICHA", false,
         QStringLiteral("Não é permitido cadastrar ficha orçamentária com Grupo do Código de Aplicação Extra! ") + CR
             + QStringLiteral("C.A.Grupo Extra: 190")},
        {"SP", 2026, "1", "10", "001", "0000", "190", "001", "RECEITA", false,
         QStringLiteral("Não é permitido lançar receita orçamentária em conta bancária com Grupo do Código de "
                        "Aplicação Extra! ")
             + CR + QStringLiteral("C.A.Grupo Extra: 190")},
        {"SP", 2021, "1", "10", "001", "0000", "190", "001", "PAGAMENTO", false,
         QStringLiteral("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "
                        "Grupo do Código de Aplicação Extra! ")
             + CR + QStringLiteral("C.A.Grupo Extra: 190")},
        {"SP", 2021, "1", "10", "001", "0000", "190", "001", "OUTRO", false, {}},
    };
    for (const Caso& c : casos) {
        // The chained calls fill %1 and %2, and the call with six texts takes the remaining
        // markers in order. vincodigo is not among them, so look it up in the table when a row
        // fails.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3/%4/%5/%6/%7 %8")
                         .arg(QString::fromLatin1(c.uf))
                         .arg(c.ano)
                         .arg(QString::fromLatin1(c.foninduso), QString::fromLatin1(c.fongrupo),
                              QString::fromLatin1(c.foncodigo), QString::fromLatin1(c.fonro),
                              QString::fromLatin1(c.vingrupo), QString::fromLatin1(c.tipo))
                         .toStdString());
        QString msg = QStringLiteral("anterior");
        EXPECT_EQ(Valida_Fonte_Orcam(Ctx(c.uf, c.ano), QString::fromLatin1(c.foninduso), QString::fromLatin1(c.fongrupo),
                                     QString::fromLatin1(c.foncodigo), QString::fromLatin1(c.fonro),
                                     QString::fromLatin1(c.vingrupo), QString::fromLatin1(c.vincodigo),
                                     QString::fromLatin1(c.tipo), msg),
                  c.valida);
        EXPECT_EQ(msg, c.msg);
    }
}

// The year travels as text and is converted when a rule runs, so a bad one shows as an exception
// from the call and not when the context is built.
TEST(RegrasFonteExtra, ExerciseThatIsNoNumberRaisesInSaoPaulo)
{
    // Ctx takes an int and cannot produce such a year, hence the context written out by hand.
    const TContextoRegras c{QStringLiteral("SP"), QStringLiteral("20X1")};
    EXPECT_THROW(Existe_Fonte_Extra(c), EConvertError);
    QString msg;
    // The full check lets the exception through and does not answer false, so its callers face two
    // kinds of failure: a refusal and an EConvertError.
    EXPECT_THROW(Valida_Fonte_Orcam(c, {}, QStringLiteral("19"), {}, {}, {}, {}, QStringLiteral("FICHA"), msg),
                 EConvertError);
}

} // namespace RegrasFonteExtraTest_
