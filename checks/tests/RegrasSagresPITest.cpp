// The SAGRES auxiliary table: source groups per complement and
// application-code groups per source group, each exercise, with the exact
// messages and the list texts the table writes its own way.
#include "checks/RegrasSagresPI.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasSagresPITest_ {

using RegrasSagresPI::VALIDA_COMPL_FONTE_SAGRES_PI;
using RegrasSagresPI::VALIDA_VINGRUPO_SAGRES_PI;

// Sim stands for a true return with the message emptied, Nao for a false return with the table's
// message, and Erro for an EConvertError thrown before there is an answer.
enum Esperado { Sim, Nao, Erro };

// Builds the whole expected message, so a case compares every character and not just a fragment.
// The complement goes in as the caller wrote it: the row with " 1111 " expects the blanks inside
// the quotes, although the check itself reads it as 1111.
QString MensagemComplemento(const QString& fonro, const QString& lista)
{
    return QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemento de "
                          "fonte \"")
           + fonro + QStringLiteral("\" seriam apenas as Fontes ") + lista;
}

// The counterpart for the application-code check, with its own wording. The source group is quoted
// untrimmed here too, so " 500 " in the 2022 row keeps both blanks in the text.
QString MensagemFonte(const QString& fongrupo, const QString& lista)
{
    return QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte \"")
           + fongrupo + QStringLiteral("\" seriam apenas os grupos de código de aplicação ") + lista;
}

// One call of the complement check and its outcome. Rows are filled by position, so a new field
// must go at the end or every row shifts. All inputs are text, which lets a row hand in blanks,
// padded numbers or letters and reach the conversions.
struct CasoComplemento {
    const char* mexer;
    const char* fongrupo;
    const char* fonro;
    const char* tipo;
    Esperado esperado;
    // It carries its own quotation marks, and in the entity rows the words before them as well.
    // Left out on a Nao row, it means the message is expected to stop right after "Fontes ", with
    // no list at all, as for 2019.
    const char* lista = ""; // the list text that ends the message on Nao
};

// Most rows sit on a border between two answers, so a changed year or group shows up at once.
// Group 214 on complement 2100 is refused in 2020 and taken in 2021; group 705 on 9120 is refused
// in 2023 and taken in 2024. For 9999 the groups in the list are the ones refused: in 2020 group 1
// passes, while 410 fails with "410,420". List texts are compared literally, so "659,660" without
// a blank in 2022 and 2023 and "659, 660" in 2025 must stay different.
const CasoComplemento CasosComplemento[]{
    // A blank complement is 0000, which takes any group, unread.
    {"2020", "abc", "", "", Sim},
    {"2020", "abc", "   ", "", Sim},
    {"2026", "1", "0", "", Sim},
    {"2019", "1", "1111", "", Nao},
    {"2019", "1", "", "", Nao},
    {"2020", "001", "1111", "", Sim},
    {"2020", "2", "1111", "", Nao, "\"001, 090, 410, 930, 940, 990\""},
    {"2020", "410", "2111", "", Nao, "\"001, 090, 420, 930, 940, 990\""},
    {"2020", "221", "3111", "", Sim},
    {"2020", "222", "3111", "", Nao, "\"214, 215, 220, 221, 290\""},
    {"2020", "550", "3112", "", Sim},
    {"2020", "550", "3120", "", Nao,
     "\"124, 125, 190, 214, 215, 220, 221, 290, 311, 312, 390, 510, 940, 990\""},
    {"2020", "190", "9110", "", Sim},
    {"2020", "990", "9120", "", Sim},
    {"2020", "940", "9130", "", Sim},
    {"2020", "1", "9999", "", Sim},
    {"2020", "410", "9999", "", Nao, "\"410,420\""},
    {"2021", "420", "9999", "", Nao, "\"410,420\""},
    {"2020", "214", "2100", "", Nao},
    {"2021", "214", "2100", "", Sim},
    {"2021", "220", "2100", "", Nao, "\"214, 215\""},
    // 2022's own list texts, which leave out 604.
    {"2022", "604", "3111", "", Sim},
    {"2022", "605", "3111", "", Nao, "\"600, 601, 602, 603, 631 ou 659\""},
    {"2022", "706", "3112", "", Sim},
    {"2022", "1", "3112", "", Nao, "\"569, 570, 599, 660, 665, 669, 700, 706, 749, 799 ou 899\""},
    {"2022", "604", "3120", "", Sim},
    {"2022", "706", "3120", "", Nao,
     "\"569, 570, 599, 600, 601, 602, 603, 631, 659,660, 665, 669, 700, 749, 799, 899\""},
    {"2022", "800", "9999", "", Nao, "\"800 e 801\""},
    {"2022", "802", "9999", "", Sim},
    {"2022", "800", "1111", "", Sim},
    {"2022", "800", "2111", "", Nao, "\"500, 501, 749, 755, 756, 799, 801, 899\""},
    {"2022", "899", "9120", "", Sim},
    {"2022", "190", "9110", "", Nao},
    // 2023 and 2024.
    {"2023", "800", "9999", "", Sim},
    {"2023", "600", "3111", "", Nao},
    {"2024", "600", "3112", "", Nao},
    {"2023", "706", "3120", "", Nao,
     "\"569, 570, 599, 600, 601, 602, 603, 604, 631, 659,660, 665, 669, 700, 749, 799, 899\""},
    {"2023", "800", "1121", "", Sim},
    {"2023", "899", "9120", "", Nao, "\"704\""},
    {"2023", "705", "9120", "", Nao, "\"704\""},
    {"2024", "705", "9120", "", Sim},
    {"2024", "706", "9120", "", Nao, "\"704, 705\""},
    {"2023", "661", "3220", "", Sim},
    {"2023", "710", "3220", "", Nao, "\"571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 749, 799, 899\""},
    {"2023", "604", "7000", "", Sim},
    {"2023", "706", "7001", "", Sim},
    {"2023", "710", "7002", "", Sim},
    {"2023", "700", "7003", "", Nao, "\"661, 665, 669, 701, 710, 749, 799, 899\""},
    {"2023", "753", "7004", "", Sim},
    {"2024", "604", "3121", "", Nao},
    // 2025 and 2026.
    {"2025", "604", "3121", "", Sim},
    {"2025", "706", "3120", "", Nao,
     "\"569, 570, 599, 600, 601, 602, 603, 604, 631, 659, 660, 665, 669, 700, 749, 799, 899\""},
    {"2025", "706", "3111", "", Sim},
    {"2025", "710", "3211", "", Sim},
    {"2025", "701", "3221", "", Sim},
    {"2025", "710", "3221", "", Nao, "\"571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 749, 799, 899\""},
    {"2025", "761", "5001", "", Sim},
    {"2025", "759", "5001", "", Nao, "\"500, 501, 502, 751, 752, 753, 760, 761\""},
    {"2025", "545", "7005", "", Sim},
    {"2026", "705", "9120", "", Sim},
    // The entity rule.
    {"2025", "800", "3101", "1", Nao, "Todas as fontes, exceto: \"800, 801\""},
    {"2025", "800", "3101", "8", Sim},
    {"2025", "500", "3101", "1", Sim},
    {"2025", "500", "3202", " 08 ", Nao, "Todas as fontes, exceto: \"500, 501, 749, 755, 756, 799, 899\""},
    {"2025", "1", "3130", "", Erro},
    {"2025", "1", "1111", "", Nao, "\"500, 501, 749, 755, 756, 799, 800, 899\""},
    {"2026", "801", "1010", "2", Nao, "Todas as fontes, exceto: \"800, 801\""},
    {"2026", "899", "1010", "2", Sim},
    {"2025", "1", "1010", "1", Nao},
    // Conversions.
    {"2020", "1", "abc", "", Erro},
    {"2020", "abc", "1111", "", Erro},
    {"2020", "2", " 1111 ", "", Nao, "\"001, 090, 410, 930, 940, 990\""},
    {"x", "1", "0", "", Erro},
};

// Runs each row against a fresh context and message, so no row depends on the one before and rows
// can be added in any order.
TEST(RegrasSagresPI, SourceGroupsOfEachComplement)
{
    for (const CasoComplemento& c : CasosComplemento) {
        // The expectations below share the same source lines for every row, so this trace is what
        // tells which row failed. It lasts until the end of the iteration.
        SCOPED_TRACE(testing::Message() << c.mexer << " grupo [" << c.fongrupo << "] complemento [" << c.fonro
                                        << "] tipo [" << c.tipo << "]");
        // The exercise stays text in the context. That is how the row with "x" gets as far as the
        // conversion and raises its error there.
        const TContextoRegras ctx{QStringLiteral("PI"), QString::fromLatin1(c.mexer)};
        // A leftover text is put in first, so a Sim row passes only if the check empties the
        // message itself. With an empty start, a check that never touched it would pass as well.
        QString msg = QStringLiteral("anterior");
        // Captures by reference, so the call writes into this iteration's message. Each row calls
        // it exactly once: either inside EXPECT_THROW or in the comparison further down.
        auto valida = [&] {
            return VALIDA_COMPL_FONTE_SAGRES_PI(ctx, QString::fromLatin1(c.fongrupo), QString::fromLatin1(c.fonro),
                                                msg, QString::fromLatin1(c.tipo));
        };
        // Error rows must leave here. Further on, Erro would count as "not Sim", that is as an
        // expected false, and the exception would escape from the comparison. The message is not
        // looked at for these rows.
        if (c.esperado == Erro) {
            EXPECT_THROW(valida(), EConvertError);
            continue;
        }
        // The answer has to be taken before the message is compared, since the call is what fills
        // it.
        EXPECT_EQ(valida(), c.esperado == Sim);
        EXPECT_EQ(msg, c.esperado == Sim ? QString()
                                         : MensagemComplemento(QString::fromLatin1(c.fonro), QString::fromUtf8(c.lista)));
    }
}

// Group "abc" would raise EConvertError against complement 1111 in the same exercise, as a row
// above shows. That it passes here proves the group is never converted once the complement is
// blank.
TEST(RegrasSagresPI, ABlankComplementTakesEveryGroupFrom2020)
{
    // Read as 0000, which takes every group, the group unread.
    QString msg = QStringLiteral("anterior");
    // The complement is a null string here, while the rows above hand in empty and blank ones. All
    // of them have to count as blank.
    EXPECT_TRUE(VALIDA_COMPL_FONTE_SAGRES_PI({QStringLiteral("PI"), QStringLiteral("2020")}, QStringLiteral("abc"),
                                             QString(), msg, QString()));
    EXPECT_EQ(msg, QString());
    // Before 2020 the blank is not replaced.
    EXPECT_FALSE(VALIDA_COMPL_FONTE_SAGRES_PI({QStringLiteral("PI"), QStringLiteral("2019")}, QStringLiteral("1"),
                                              QString(), msg, QString()));
    // Both parts are empty, so the expected text quotes "" as the complement and ends after
    // "Fontes ". It also shows that the message of the first call does not linger.
    EXPECT_EQ(msg, MensagemComplemento(QString(), QString()));
}

// One call of the application-code check. Source group and application-code group follow each
// other as plain text, in the same order as the arguments, so swapping them in a row still
// compiles.
struct CasoFonte {
    const char* mexer;
    const char* fongrupo;
    // It is compared by value and not by spelling: for source 970 in 2018 both "000" and "0" are
    // taken, while the message lists only "000".
    const char* vingrupo;
    Esperado esperado;
    const char* lista = "";
};

// Spacing in the lists differs by row and is part of the expectation, as in "230, 240, 270 , 280"
// beside "240,280"; tidying it breaks the comparison. Some rows pin a change between exercises:
// source 500 takes 1501 and refuses 150 in 2022, and does the reverse in 2023. Source 804 takes
// 999 in 2023 and 2025 but not in 2024. For 869 in 2022 even "abc" passes, so the application-code
// group is not converted there.
const CasoFonte CasosFonte[]{
    // Before 2018: commas without blanks.
    {"2016", "8", "230", Sim},
    {"2016", "908", "230", Nao, "\"200,210,220\""},
    {"2017", "1", "999", Nao, "\"100,120,130,131,200,300,340,400,500\""},
    {"2017", "905", "110", Sim},
    {"2017", "905", "100", Nao, "\"110\""},
    {"2017", "12", "100", Nao},
    // 2018
    {"2018", "970", "000", Sim},
    {"2018", "970", "0", Sim},
    {"2018", "970", "001", Nao, "\"000\""},
    {"2018", "110", "200", Nao, "\"230, 240, 270 , 280\""},
    {"2018", "112", "200", Nao, "\"230, 270\""},
    {"2018", "113", "230", Nao, "\"240,280\""},
    {"2018", "117", "200", Sim},
    {"2018", "1", "999", Nao, "\"100, 120, 135, 140, 150, 160, 170, 200, 215, 220, 300, 315, 340, 345, 400\""},
    {"2018", "410", "1", Nao, "\"135,150,540,550\""},
    {"2018", "420", "1", Nao, "\"540,560\""},
    {"2018", "920", "1", Nao, "\"100,115,400\""},
    {"2018", "940", "1", Nao, "\"110,115\""},
    {"2018", "960", "100", Nao, "\"115,120\""},
    // 2019
    {"2019", "90", "999", Nao, "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400\""},
    {"2019", "113", "1", Nao, "\"215,220,240,280\""},
    {"2019", "214", "999", Nao, "\"115,116\""},
    {"2019", "390", "1", Nao, "\"116,400\""},
    {"2019", "410", "1", Nao, "\"135,150,550\""},
    {"2019", "530", "1", Nao, "\"100,115,120\""},
    {"2019", "950", "1", Nao, "\"115,120\""},
    {"2019", "990", "1", Nao, "\"115,116,120\""},
    {"2019", "110", "215", Sim},
    {"2019", "920", "115", Sim},
    // 2020: some rows as 2019, others its own.
    {"2020", "90", "310", Sim},
    {"2020", "90", "999", Nao, "\"100, 110, 115, 120, 135, 140, 150, 160, 170, 210, 310, 400\""},
    {"2020", "1", "345", Sim},
    {"2020", "410", "1", Nao, "\"135,150,550\""},
    {"2020", "214", "116", Nao, "\"115\""},
    {"2020", "214", "115", Sim},
    {"2020", "110", "215", Nao},
    {"2020", "115", "1", Nao, "\"215,220,240,280\""},
    {"2020", "990", "1", Nao, "\"115,120\""},
    {"2020", "550", "100", Sim},
    {"2020", "971", "000", Sim},
    {"2020", "979", "001", Nao, "\"000\""},
    {"2020", "118", "270", Nao},
    // 2021: the rows written as others.
    {"2021", "118", "270", Sim},
    {"2021", "118", "240", Nao, "\"230, 270\""},
    {"2021", "119", "999", Nao, "\"215,220,240,280\""},
    {"2021", "129", "280", Sim},
    {"2021", "129", "1", Nao, "\"215, 220, 230, 240, 270, 280\""},
    // 2022
    {"2022", "500", "1501", Sim},
    {"2022", "500", "150", Nao, "\"120, 1501, 200, 215, 220, 300, 315,999\""},
    {"2022", "542", "999", Sim},
    {"2022", "542", "1", Nao, "\"215, 220, 230 ou 999\""},
    {"2022", "541", "1", Nao, "\"215, 220, 230, 999\""},
    {"2022", "543", "1", Nao, "\"215, 220 ou 999\""},
    {"2022", "880", "1", Nao, "\"200, 215, 220, 300, 315 ou 999\""},
    {"2022", "750", "1", Nao, "\"120,999\""},
    {"2022", "800", "1", Nao, "\"150,999\""},
    {"2022", "711", "1", Nao, "\"999\""},
    {"2022", "711", "999", Sim},
    {"2022", "869", "abc", Sim},
    {"2022", "870", "1", Nao},
    {"2022", "760", "120", Nao},
    // 2023 to 2026
    {"2023", "500", "150", Sim},
    {"2023", "500", "1501", Nao, "\"120, 150, 200, 215, 220, 300, 315, 999\""},
    {"2023", "501", "1", Nao, "\"120, 150, 999\""},
    {"2023", "800", "1", Nao, "\"150, 999\""},
    {"2023", "760", "120", Sim},
    {"2023", "760", "999", Sim},
    {"2023", "804", "999", Sim},
    {"2024", "804", "999", Nao},
    {"2025", "804", "999", Sim},
    {"2023", "721", "999", Nao},
    {"2024", "721", "999", Sim},
    {"2025", "546", "230", Sim},
    {"2026", "546", "230", Nao, "\"215, 220, 999\""},
    {"2026", "540", "232", Sim},
    {"2025", "540", "232", Nao, "\"215, 220, 230, 999\""},
    {"2026", "541", "232", Nao, "\"215, 220, 230, 999\""},
    {"2026", "863", "5", Sim},
    {"2025", "863", "5", Nao},
    {"2026", "722", "999", Sim},
    {"2026", "502", "315", Sim},
    // Conversions.
    {"2022", " 500 ", "1", Nao, "\"120, 1501, 200, 215, 220, 300, 315,999\""},
    {"2022", "abc", "1", Erro},
    {"2022", "500", "abc", Erro},
    {"x", "500", "1", Erro},
};

// Works like the complement test: one context and one message per row, the error rows dealt with
// first, then the answer and the full text.
TEST(RegrasSagresPI, ApplicationCodeGroupsOfEachSourceGroup)
{
    for (const CasoFonte& c : CasosFonte) {
        SCOPED_TRACE(testing::Message() << c.mexer << " fonte [" << c.fongrupo << "] grupo [" << c.vingrupo << "]");
        const TContextoRegras ctx{QStringLiteral("PI"), QString::fromLatin1(c.mexer)};
        // Filled beforehand so that an accepted row has to clear it.
        QString msg = QStringLiteral("anterior");
        auto valida = [&] {
            return VALIDA_VINGRUPO_SAGRES_PI(ctx, QString::fromLatin1(c.fongrupo), QString::fromLatin1(c.vingrupo), msg);
        };
        // Covers a failed conversion of any of the three inputs: the exercise, the source group
        // and the application-code group each have a row.
        if (c.esperado == Erro) {
            EXPECT_THROW(valida(), EConvertError);
            continue;
        }
        EXPECT_EQ(valida(), c.esperado == Sim);
        EXPECT_EQ(msg, c.esperado == Sim ? QString()
                                         : MensagemFonte(QString::fromLatin1(c.fongrupo), QString::fromUtf8(c.lista)));
    }
}

// This refusal has a message of its own, without a list, so it cannot be a row of the table above.
TEST(RegrasSagresPI, ABlankApplicationCodeGroupEndsTheCheck)
{
    // Exercise "x" and source "abc" each raise EConvertError in the table when the
    // application-code group is filled. Here neither may throw, which fixes the order: the blank
    // test comes before any conversion.
    QString msg;
    // Nothing else is read: not the exercise, not the source group.
    EXPECT_FALSE(VALIDA_VINGRUPO_SAGRES_PI({QStringLiteral("PI"), QStringLiteral("x")}, QStringLiteral("abc"),
                                           QStringLiteral("  "), msg));
    EXPECT_EQ(msg, QStringLiteral("Fonte de recurso \"abc\" inválido para o SAGRES!"));
    // The same refusal with an exercise and a source group that are both readable, and with a null
    // string in place of blanks.
    EXPECT_FALSE(VALIDA_VINGRUPO_SAGRES_PI({QStringLiteral("PI"), QStringLiteral("2022")}, QStringLiteral("500"),
                                           QString(), msg));
    EXPECT_EQ(msg, QStringLiteral("Fonte de recurso \"500\" inválido para o SAGRES!"));
}

// The contexts name SP and MG, yet the answers are those of PI. A caller that wants the rules for
// PI alone must test the state before calling.
TEST(RegrasSagresPI, TheStateIsTheCallersConcern)
{
    QString msg;
    // Source 500 with 150 is refused in 2022 for PI as well, as the table has it.
    EXPECT_FALSE(VALIDA_VINGRUPO_SAGRES_PI({QStringLiteral("SP"), QStringLiteral("2022")}, QStringLiteral("500"),
                                           QStringLiteral("150"), msg));
    EXPECT_FALSE(VALIDA_COMPL_FONTE_SAGRES_PI({QStringLiteral("MG"), QStringLiteral("2020")}, QStringLiteral("410"),
                                              QStringLiteral("9999"), msg, QString()));
    // Both calls share one message variable, so this is the text of the second call, which
    // replaced the first.
    EXPECT_EQ(msg, MensagemComplemento(QStringLiteral("9999"), QStringLiteral("\"410,420\"")));
}

} // namespace RegrasSagresPITest_
