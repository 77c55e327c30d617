// The STN source and complement derived from the court's parts per state,
// against the held values: the derived value, the question, or nothing.
#include "checks/RegrasConversaoSTN.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace RegrasConversaoSTNTest_ {

using namespace RegrasConversaoSTN;

// Builds the context from a numeric year, which it stores as text.
TContextoRegras Ctx(const char* uf, int ano) { return {QString::fromLatin1(uf), QString::number(ano)}; }

// The question expected when held and derived source differ: the held one comes first, the derived
// one second. Both go into a single arg() call, so a percent sign inside a value would not be
// taken for a place marker. The comparison covers the full text, so a change of wording has to be
// made here as well.
QString Pergunta(const char* held, const char* derivada)
{
    return QStringLiteral("Fonte STN (%1) incompatível com a Fonte de Recurso (%2) informada. Continuar mesmo assim ?")
        .arg(QString::fromLatin1(held), QString::fromLatin1(derivada));
}

// Same order of values as in the question about the source, held before derived, with its own
// wording.
QString PerguntaCompl(const char* held, const char* derivado)
{
    return QStringLiteral("Complemento da Fonte STN (%1) incompatível com o Complemento da Fonte de Recurso (%2) "
                          "informado. Continuar mesmo assim ?")
        .arg(QString::fromLatin1(held), QString::fromLatin1(derivado));
}

// An empty held source returns the derived one, an equal one returns nothing, and a different one
// returns the question. The comparison is textual, so "1.5" against "1.500" already asks. If no
// valid source can be derived nothing is asked: MT's 502 in 2022 gives an empty result although
// "2.500" is held.
TEST(RegrasConversaoSTN, SourceDerivedPerState)
{
    // Unused parts often carry a 9 as a decoy, so reading the wrong part gives a wrong result. MT
    // takes grupo and codigo, giving 1.500 in spite of the 9 in iduso. SE takes the first four
    // characters of fonro, "15000000" giving 1.500. The CE and PI rows expect a leading 1 although
    // iduso holds 9 and 2.
    struct Caso {
        const char* uf;
        int ano;
        const char* iduso;
        const char* grupo;
        const char* codigo;
        const char* fonro;
        const char* held;
        // Holds whichever of the three outcomes applies: a source, a full question, or an empty
        // string for nothing to report.
        QString resultado;
    } casos[] = {
        {"MT", 2022, "9", "1", "500", "", "", QStringLiteral("1.500")},
        {"RO", 2022, "9", "2", "501", "", "", QStringLiteral("2.501")},
        {"RS", 2022, "9", "1", "0500", "", "", QStringLiteral("1.500")},
        // Characters 2 to 4 of a three-character code.
        {"RS", 2022, "9", "1", "500", "", "", QString()},
        {"CE", 2022, "9", "500", "", "", "", QStringLiteral("1.500")},
        {"PI", 2022, "2", "899", "", "", "", QStringLiteral("1.899")},
        {"BA", 2022, "2", "502", "", "", "", QString()},
        {"BA", 2023, "2", "502", "", "", "", QStringLiteral("1.502")},
        {"SE", 2022, "9", "9", "9", "15000000", "", QStringLiteral("1.500")},
        {"AL", 2022, "", "", "", "9899", "", QStringLiteral("9.899")},
        {"PA", 2022, "", "", "", "1", "", QString()},
        {"MG", 2022, "1", "500", "", "", "", QStringLiteral("1.500")},
        {"SP", 2025, "9", "762", "", "", "", QStringLiteral("9.762")},
        {"SP", 2019, "1", "001", "", "", "", QString()},
        // Before 2019 every source is valid.
        {"SP", 2018, "x", "y", "", "", "", QStringLiteral("x.y")},
        // The held source against the derived one, as texts.
        {"MG", 2022, "1", "500", "", "", "1.500", QString()},
        {"MG", 2022, "1", "500", "", "", "1.5", Pergunta("1.5", "1.500")},
        {"MG", 2022, "1", "500", "", "", "1500", Pergunta("1500", "1.500")},
        {"MT", 2022, "", "1", "500", "", "2.500", Pergunta("2.500", "1.500")},
        {"MT", 2022, "", "1", "502", "", "2.500", QString()},
    };
    for (const Caso& c : casos) {
        // Puts the four parts and the held source into the message, the latter in quotes so that
        // an empty one can be seen.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3/%4/%5/%6 '%7'")
                         .arg(QString::fromLatin1(c.uf))
                         .arg(c.ano)
                         .arg(QString::fromLatin1(c.iduso), QString::fromLatin1(c.grupo), QString::fromLatin1(c.codigo),
                              QString::fromLatin1(c.fonro), QString::fromLatin1(c.held))
                         .toStdString());
        EXPECT_EQ(RETORNA_FONTE_STN_TCE(Ctx(c.uf, c.ano), QString::fromLatin1(c.iduso), QString::fromLatin1(c.grupo),
                                        QString::fromLatin1(c.codigo), QString::fromLatin1(c.fonro),
                                        QString::fromLatin1(c.held)),
                  c.resultado);
    }
}

// Shows which characters each state uses. PI takes the first four of fonro, so "11110000" gives
// 1111 and the 2111 in codigo is ignored. CE takes the fifth to the eighth, so "00001121" gives
// 1121. SP takes codigo and ignores fonro. Unlike the source, an invalid derived complement still
// leads to a question when a different one is held, as 9999 against 1111 does.
TEST(RegrasConversaoSTN, ComplementDerivedPerState)
{
    struct Caso {
        const char* uf;
        int ano;
        const char* codigo;
        const char* fonro;
        const char* held;
        // Empty covers several cases: held and derived agree as numbers, so "01111" matches
        // "1111", or nothing is held and the derived complement is not valid for that state and
        // year.
        QString resultado;
    } casos[] = {
        {"PI", 2022, "2111", "11110000", "", QStringLiteral("1111")},
        {"BA", 2022, "", "1070", "", QStringLiteral("1070")},
        {"MG", 2022, "", "1121", "", QStringLiteral("1121")},
        {"RO", 2022, "", "31200000", "", QStringLiteral("3120")},
        {"RS", 2022, "", "2151", "", QStringLiteral("2151")},
        {"MT", 2022, "", "1001", "", QStringLiteral("1001")},
        {"MA", 2022, "", "1002", "", QStringLiteral("1002")},
        {"CE", 2022, "1111", "00001121", "", QStringLiteral("1121")},
        {"SE", 2022, "", "99991111", "", QStringLiteral("1111")},
        {"AL", 2022, "", "000011110000", "", QStringLiteral("1111")},
        {"PA", 2022, "", "00002111", "", QStringLiteral("2111")},
        {"PE", 2022, "", "00001070", "", QStringLiteral("1070")},
        {"SP", 2022, "1111", "22220000", "", QStringLiteral("1111")},
        {"PI", 2021, "", "1070", "", QString()},
        {"SP", 2019, "1111", "", "", QString()},
        // Valid derived complement against the held one, as numbers.
        {"SP", 2022, "1111", "", "1111", QString()},
        {"SP", 2022, "1111", "", "01111", QString()},
        {"SP", 2022, "01111", "", "1111", QString()},
        {"SP", 2022, "1111", "", "1121", PerguntaCompl("1121", "1111")},
        // Invalid derived complement.
        {"SP", 2022, "9999", "", "", QString()},
        {"SP", 2022, "9999", "", "09999", QString()},
        {"SP", 2022, "9999", "", "1111", PerguntaCompl("1111", "9999")},
        {"SP", 2019, "1111", "", "1121", PerguntaCompl("1121", "1111")},
        {"SP", 2022, "ab", "", "", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3/%4 '%5'")
                         .arg(QString::fromLatin1(c.uf))
                         .arg(c.ano)
                         .arg(QString::fromLatin1(c.codigo), QString::fromLatin1(c.fonro), QString::fromLatin1(c.held))
                         .toStdString());
        EXPECT_EQ(RETORNA_COMPL_STN_TCE(Ctx(c.uf, c.ano), QString::fromLatin1(c.codigo), QString::fromLatin1(c.fonro),
                                        QString::fromLatin1(c.held)),
                  c.resultado);
    }
}

// Once a complement is held, both sides are read as whole numbers and either can raise. "ab"
// raises against a held "1111", while the table above has the same "ab" with nothing held and
// expects an empty result. An empty codigo raises too, and so does the trailing blank in "1111 ".
TEST(RegrasConversaoSTN, ComplementThatIsNoWholeNumberRaises)
{
    struct Caso {
        const char* codigo;
        const char* held;
    } casos[] = {
        {"1111", "abc"}, {"9999", "abc"}, {"ab", "1111"}, {"", "1111"}, {"1111", "1111 "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(QString::fromLatin1(c.codigo), QString::fromLatin1(c.held)).toStdString());
        // The braces pass an empty fonro, which does not matter here because SP derives its
        // complement from codigo.
        EXPECT_THROW(RETORNA_COMPL_STN_TCE(Ctx("SP", 2022), QString::fromLatin1(c.codigo), {}, QString::fromLatin1(c.held)),
                     EConvertError);
    }
}

} // namespace RegrasConversaoSTNTest_
