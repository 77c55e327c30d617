/*
 * Checks how Formata_Campo turns a text value into one field of a delimited line, given a type
 * code and a width. Most tests are tables of value, code, width and expected field, which confere
 * runs through both the form that returns the field and the form that appends it to a line. Their
 * fixture sets the global DM to null, because DM supplies the separator that ends each field. The
 * last test creates an installation with a DM and checks the separator itself.
 */
#include "core/Funcoes.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace FormataCampoTest_ {

// What the width means depends on the code. ST cuts to it, so "ABCDEFGHIJ" at 3 gives "ABC". IN
// only pads up to it, so "9876543210" at 4 stays whole.
struct Caso {
    const char* valor;
    const char* tipo;
    int tamanho;
    const char* campo;
};

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Without DM the field has no separator.
class FormataCampo : public ::testing::Test {
protected:
    // The global is saved and put back in TearDown, which runs even after a failed assertion, so
    // other tests find DM as it was.
    void SetUp() override
    {
        m_dm = DM;
        DM = nullptr;
    }
    void TearDown() override { DM = m_dm; }

    static void confere(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.tamanho) + " [" + c.valor + "]");
            EXPECT_EQ(Formata_Campo(u(c.tipo), c.tamanho, u(c.valor)), u(c.campo));
            // Appended to a line, the field follows what the line held.
            QString linha = QStringLiteral("10;Início ");
            Formata_Campo(linha, u(c.tipo), c.tamanho, u(c.valor));
            EXPECT_EQ(linha, QStringLiteral("10;Início ") + u(c.campo));
        }
    }

    // Returns the text of the conversion error, or a marker that matches no expected message when
    // nothing was thrown. Exceptions of other types pass through and fail the test.
    static QString erro(const char* tipo, int tamanho, const char* valor)
    {
        try {
            Formata_Campo(u(tipo), tamanho, u(valor));
        } catch (const EConvertError& e) {
            return e.Message();
        }
        return QStringLiteral("(no error)");
    }

private:
    TDM* m_dm = nullptr;
};

// One sample or more for each family of codes. SP cuts before it drops the punctuation:
// "987.654.321-00" at 11 becomes "987.654.321", then "987654321", then "00987654321". VL cuts the
// text before reading it, so "654321,78" at 5 gives "65432,00". An empty value is "0,00" for VL
// but a single blank for VE.
TEST_F(FormataCampo, EdgeCases)
{
    confere({
        {"", "ST", 10, " "},
        {"   ", "ST", 10, " "},
        {"ABCD EFG", "ST", 5, "ABCD"},
        {"  AB", "ST", 10, "  AB"},
        {"Manutenção", "ST", 20, "Manutencao"},
        {"Nº 5", "ST", 10, "No 5"},
        {"D'Ávila", "ST", 10, "D Avila"},
        {"A;B", "ST", 10, "AB"},
        {"linha1\r\nlinha2", "ST", 20, "linha1linha2"},
        {"SÃO JOÃO DEL-REI", "SE", 30, "SÃO JOÃO DELREI"},
        {"", "SE", 5, " "},
        {"45.678-9", "IN", 9, "000456789"},
        {"ABC", "IN", 2, "00"},
        {"9876543210", "IN", 4, "9876543210"},
        {"7.654.321", "TF", 7, "0076543"},
        {" 12", "TF", 5, "00 12"},
        {"", "TF", 3, "000"},
        {"987.654.321-00", "SP", 11, "00987654321"},
        {"98765432100", "SP", 11, "98765432100"},
        {"12/2024", "SP", 7, "0122024"},
        {"4567,5", "VL", 14, "4567,50"},
        {"654321,78", "VL", 5, "65432,00"},
        {"-10", "VL", 14, "-10,00"},
        {"-4567,891", "VL", 14, "-4567,89"},
        {"0,125", "VL", 14, "0,12"},
        {"0,135", "VL", 14, "0,14"},
        {"2,345", "VL", 14, "2,34"},
        {"2,355", "VL", 14, "2,36"},
        {"1,005", "VL", 14, "1,00"},
        {"", "VL", 14, "0,00"},
        {"3", "VL3", 14, "3,000"},
        {"0,56789", "VL4", 14, "0,5679"},
        {"10", "VL2", 14, "10,00"},
        {"0", "VE", 14, "0,00"},
        {"", "VE", 14, " "},
        {"-1,5", "VZ", 8, "-0001,50"},
        {"31/12/2024 10:15:00", "DS", 8, "31122024"},
        {"01/02/2025", "DB", 10, "01/02/2025"},
        {"01/02/2025", "DTR", 10, "2025-02-01"},
        {"   ", "DS", 8, ""},
        {"Ação", "SF", 10, "Acao"},
    });
}

// For ST the order is: separators out, cut, trim at the right, then accents and typographic marks.
// A value that is blank from the start gives one blank, but "•", which vanishes only in the last
// step, gives an empty field.
TEST_F(FormataCampo, PlainTextIsNormalisedAfterTheCut)
{
    confere({
        {"AB\tCD", "ST", 10, "AB CD"},
        {"AB\t", "ST", 10, "AB "},          // the tab survives the trim, then becomes a blank
        {"AB •", "ST", 10, "AB "},          // the bullet goes after the trim
        {"•", "ST", 5, ""},
        {"“Sim” – ‘não’", "ST", 20, "\"Sim\" - 'nao'"},
        {"\"Sim\"", "ST", 10, " Sim"},      // plain quotes are accents to blank
        {"ABCDEFGHIJ", "ST", 3, "ABC"},
        {"A;;;;B", "ST", 2, "AB"},          // the separators go before the cut
        {"A\rB\nC", "ST", 10, "ABC"},
        {"ÇÃO ", "ST", 0, ""},
    });
}

// ";", CR and LF anywhere in the value: at its ends, in the middle, just
// past the width, among accents and typographic marks.
TEST_F(FormataCampo, SeparatorsGoBeforeTheCutWhereverTheyAre)
{
    // A separator takes up no width: "ABC;DEF" at 4 gives "ABCD", where cutting first would leave
    // "ABC". Numbers follow the same order, so "1234567;8" at 7 is read as 1234567.
    confere({
        {";AB;", "ST", 10, "AB"},
        {"\r\nAB CD\r\n", "ST", 10, "AB CD"},
        {"ABC;DEF", "ST", 4, "ABCD"},
        {"ABCD;EF", "ST", 4, "ABCD"},
        {";;;", "ST", 10, " "},
        {";;;", "ST", 0, ""},
        {"Ação;Já", "ST", 6, "AcaoJa"},
        {"“Ação”;\r\n", "ST", 20, "\"Acao\""},
        {" “A”", "ST", 10, " \"A\""},
        {" €", "ST", 10, " "},
        {"A€", "ST", 10, "A"},
        {"€A", "ST", 10, " A"},
        {"• ", "ST", 5, ""},
        {";AB-C;", "SE", 10, "ABC"},
        {"AB “C”;D", "SE", 10, "AB CD"},
        {"ABC;DEF", "SE", 4, "ABCD"},
        {";;", "SE", 5, " "},
        {"João;\r\n", "SE", 10, "João"},
        {"12;34", "TF", 3, "123"},
        {"1234567;8", "VL", 7, "1234567,00"},
        {";01/02/2025", "DB", 10, "01/02/2025"},
        {"01/02/2025;", "DS", 8, "01022025"},
        {"Ação;", "SF", 3, "Aca"},
    });
}

// SE keeps accents, plain quotes, º and ª, but drops hyphens, typographic quotes and loose accent
// marks. Unlike "•" under ST, a value made only of such marks, "--", still gives one blank.
TEST_F(FormataCampo, TextWithAccentsKeepsThemAndLosesMarks)
{
    confere({
        {"“Ação”-´`°x’", "SE", 30, "Açãox"},
        {"'Nº' ª", "SE", 10, "'Nº' ª"},
        {"João   ", "SE", 10, "João"},
        {"  ", "SE", 5, " "},
        {"--", "SE", 5, " "},
        {"ABCD-EFG", "SE", 5, "ABCD"}, // cut first, then the hyphen goes
    });
}

// IN keeps digits alone, pads with zeros and does not cut. TF and SP cut first, then lose their
// separators and are padded back to the width: "12.345.678/0001-90" at 14 is cut to
// "12.345.678/000", leaves 11 digits and gets three zeros. TF lets letters, hyphens and trailing
// blanks stand.
TEST_F(FormataCampo, DigitCodes)
{
    confere({
        {"12345", "IN", 3, "12345"},
        {"abc12def345", "IN", 8, "00012345"},
        {"1;2\r\n3", "IN", 4, "0123"},
        {"¹²³", "IN", 3, "000"}, // superscripts are no digits
        {"", "IN", 1, "0"},
        {"12 ", "TF", 5, "00012 "},
        {"   ", "TF", 3, "000   "},
        {"1,2.3", "TF", 2, "01"}, // cut to "1," before the separators go
        {"AB-1", "TF", 6, "00AB-1"},
        {"99", "TF", 2, "99"},
        {"12.345.678/0001-90", "SP", 14, "00012345678000"},
        {"ção", "TF", 4, "0cao"},
    });
}

// The first digit after the code sets the decimals, so VL12 has one. Rounding first goes to four
// decimals, which is why VL6 can only append zeros: 1,23456 becomes 1,2346 and then "1,234600".
TEST_F(FormataCampo, AmountsOfThreeAndFourDecimals)
{
    confere({
        {"2,3455", "VL3", 14, "2,346"},
        {"2,3445", "VL3", 14, "2,344"},
        {"2,34451", "VL3", 14, "2,344"}, // 2,3445 after the first rounding
        {"-2,3455", "VL3", 14, "-2,346"},
        {"0,12345", "VL4", 14, "0,1234"},
        {"0,12355", "VL4", 14, "0,1236"},
        {"0,123450001", "VL4", 14, "0,1235"},
        {"7", "VL4", 14, "7,0000"},
        {"1,23456", "VL6", 14, "1,234600"}, // nothing beyond the fourth decimal
        {"1,25", "VL1", 14, "1,2"},
        {"1,35", "VL1", 14, "1,4"},
        {"1,25", "VL0", 14, "1,25"}, // 0, a letter or nothing: two decimals
        {"1,255", "VLX", 14, "1,26"},
        {"1,25", "VL12", 14, "1,2"},
    });
}

// A tie goes to the even neighbour: 0,00005 falls to 0,0000 and 0,00015 rises to 0,0002. The value
// with a distant final 1 is no tie and rises, so digits that far out must not be lost. The double
// rounding shows in 0,13499, which becomes 0,1350 and then 0,14, although one step would give
// 0,13.
TEST_F(FormataCampo, TiesAtTheFourthDecimalGoToEven)
{
    confere({
        {"0,00005", "VL4", 14, "0,0000"},
        {"0,00015", "VL4", 14, "0,0002"},
        {"0,000150", "VL4", 14, "0,0002"},
        {"-0,00025", "VL4", 14, "-0,0002"},
        {"0,000050000000000000000000001", "VL4", 40, "0,0001"},
        // Two roundings: to four decimals, then to the field's.
        {"0,12499", "VL", 14, "0,12"},
        {"0,13499", "VL", 14, "0,14"},
        {"0,12500001", "VL", 14, "0,12"},
        {"0,9999", "VL", 14, "1,00"},
        {"9,99995", "VL", 14, "10,00"},
    });
}

// Signs, missing digits on either side of the comma, leading zeros and exponents are all accepted.
// The 24-digit amount must come out exact, which a double could not do.
TEST_F(FormataCampo, AmountTexts)
{
    confere({
        {" 12,5 ", "VL", 14, "12,50"},
        {"+3", "VL", 14, "3,00"},
        {",5", "VL", 14, "0,50"},
        {"5,", "VL", 14, "5,00"},
        {"000123,4", "VL", 14, "123,40"},
        {"1,5E3", "VL", 14, "1500,00"},
        {"1E-5", "VL", 14, "0,00"},
        {"-2,5e-1", "VL", 14, "-0,25"},
        {"123456789012345678901234,5", "VL", 30, "123456789012345678901234,50"},
        {"¹,5", "VL", 14, "1,50"}, // accents go before the number is read
        {"1;2,5", "VL", 14, "12,50"},
        {"987654321", "VL", 14, "987654321,00"}, // never padded nor cut
        {"12,34", "VE3", 14, "12,340"},
    });
}

// A negative amount that rounds to zero is written as the unsigned zero.
TEST_F(FormataCampo, NegativeAmountsRoundingToZeroHaveNoSign)
{
    // The sign is judged after rounding: -0,005 is a tie that goes to the even 0,00 and loses it,
    // while -0,006 becomes -0,01 and keeps it. Under VZ the place of the minus is then filled by a
    // zero.
    confere({
        {"-0,001", "VL", 14, "0,00"},
        {"-0,005", "VL", 14, "0,00"},
        {"-0,00004", "VL4", 14, "0,0000"},
        {"-0", "VL", 14, "0,00"},
        {"-0,001", "VE", 14, "0,00"},
        {"-0,001", "VZ", 8, "00000,00"},
        {"-0,006", "VL", 14, "-0,01"},
    });
}

// The width counts comma and decimals, and the minus takes the place of the first padding zero:
// -1,5 at 6 is "001,50" and then "-01,50". At 4 there is no padding, so the field grows to the
// five characters of "-1,50".
TEST_F(FormataCampo, ZeroPaddedAmounts)
{
    confere({
        {"1,5", "VZ", 8, "00001,50"},
        {"-12,345", "VZ", 8, "-0012,34"},
        {"-12,355", "VZ", 8, "-0012,36"},
        {"12345", "VZ", 5, "12345,00"},
        // The minus goes in front when no zero is left to take its place.
        {"-12345", "VZ", 6, "-12345,00"},
        {"-1,5", "VZ", 4, "-1,50"},
        {"-1,5", "VZ", 6, "-01,50"},
        {"0", "VZ", 1, "0,00"},
        {"-98765,4", "VZ", 5, "-9876,00"}, // cut to "-9876" before it is read
    });
}

// The width has no effect on dates: DB at 2 still gives the full date. Separators go before the
// ten characters are counted, so "0;1/0;2/2025" is read as 01/02/2025. DB writes dd/mm/yyyy, DS
// the same without slashes and DTR yyyy-mm-dd. An empty value gives an empty field, not a blank.
TEST_F(FormataCampo, DatesComeFromTheFirstTenCharactersOfTheWholeValue)
{
    confere({
        {"05/06/2024 23:59", "DTR", 10, "2024-06-05"},
        {"05/06/2024 23:59:59", "DB", 2, "05/06/2024"},
        {"31/12/2024", "DS", 4, "31122024"},
        {"1/2/2025", "DB", 10, "01/02/2025"},
        {"29/02/2024", "DS", 8, "29022024"},
        {"", "DB", 10, ""},
        {"0;1/0;2/2025", "DS", 8, "01022025"},
        {"01/01/0099", "DTR", 10, "0099-01-01"},
    });
}

// Codes match exactly, case included, so "st", "vl" and "STX" count as unknown. Their values are
// neither trimmed, padded nor read as numbers.
TEST_F(FormataCampo, OtherCodesOnlyCutAndRemoveAccents)
{
    confere({
        {"Ação  ", "st", 10, "Acao  "},
        {"Ação  ", "St", 10, "Acao  "},
        {"1,5", "vl", 10, "1,5"},
        {"  Ação  ", "SF", 4, "  Ac"},
        {"Ação", "", 2, "Ac"},
        {"45.678-9", "in", 9, "45.678-9"},
        {"31/12/2024", "DT", 10, "31/12/2024"},
        {"X", "STX", 3, "X"},
    });
}

// The message quotes the text as it stood when conversion was tried, after cut and accent removal:
// "1.234,56" at 3 is reported as '1.2'. An empty value fails for VZ although VL takes it as zero.
// A date of blanks and slashes fails too, while one of blanks alone gives an empty field.
TEST_F(FormataCampo, ConversionErrors)
{
    struct Erro {
        const char* tipo;
        int tamanho;
        const char* valor;
        const char* mensagem;
    };
    const std::vector<Erro> erros = {
        {"VL", 14, "12a", "'12a' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "1.234,56", "'1.234,56' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 3, "1.234,56", "'1.2' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "1´5", "'1 5' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "   ", "'   ' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "1,2,3", "'1,2,3' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "1E", "'1E' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VL", 14, "1E400", "'1E400' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VE", 14, "abc", "'abc' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VZ", 8, "", "'' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"VZ", 8, "-", "'-' não é um número válido (vírgula decimal, sem separador de milhar)"},
        {"DS", 8, "  /  /    ", "'  /  /    ' não é uma data válida (dd/mm/aaaa)"},
        {"DB", 10, "31/02/2024", "'31/02/2024' não é uma data válida (dd/mm/aaaa)"},
        {"DTR", 10, "2024-01-31", "'2024-01-31' não é uma data válida (dd/mm/aaaa)"},
        {"DS", 8, "00/00/0000", "'00/00/0000' não é uma data válida (dd/mm/aaaa)"},
    };
    for (const Erro& e : erros) {
        SCOPED_TRACE(std::string(e.tipo) + " [" + e.valor + "]");
        EXPECT_EQ(erro(e.tipo, e.tamanho, e.valor), u(e.mensagem));
    }
}

TEST(FormataCampoSeparador, FollowsTheDelimiterOfTheMainDataModule)
{
    TestInstalacao inst;
    ASSERT_NE(DM, nullptr);
    // Delimitador is still empty here, so even with a DM the field stands alone.
    EXPECT_EQ(Formata_Campo(QStringLiteral("ST"), 10, QStringLiteral("ABC")), QStringLiteral("ABC"));
    DM->Delimitador = QStringLiteral(";");
    EXPECT_EQ(Formata_Campo(QStringLiteral("ST"), 10, QStringLiteral("ABC")), QStringLiteral("ABC;"));
    // The ";" inside the value is removed as before, so the one at the end is the separator.
    EXPECT_EQ(Formata_Campo(QStringLiteral("VL"), 14, QStringLiteral("1;5")), QStringLiteral("15,00;"));
    EXPECT_EQ(Formata_Campo(QStringLiteral("DS"), 8, QString()), QStringLiteral(";"));
    EXPECT_EQ(Formata_Campo(QStringLiteral("ST"), 10, QString()), QStringLiteral(" ;"));
    const QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10")) +
                          Formata_Campo(QStringLiteral("IN"), 3, QStringLiteral("7")) +
                          Formata_Campo(QStringLiteral("VZ"), 6, QStringLiteral("-2"));
    // Each field carries its own separator, so a line is built by plain concatenation and also
    // ends in ";".
    EXPECT_EQ(linha, QStringLiteral("10;007;-02,00;"));

    QString montada;
    Formata_Campo(montada, u"TF", 2, QStringLiteral("10"));
    Formata_Campo(montada, u"ST", 10, QString());
    Formata_Campo(montada, u"VZ", 6, QStringLiteral("-2"));
    EXPECT_EQ(montada, QStringLiteral("10; ;-02,00;"));
    // The line itself as the value: read whole before the line grows.
    Formata_Campo(montada, u"SE", 40, montada);
    // The value "10; ;-02,00;" loses its separators, which leaves "10 -02,00", then SE drops the
    // hyphen, and "10 02,00;" is added to the line.
    EXPECT_EQ(montada, QStringLiteral("10; ;-02,00;10 02,00;"));
}

} // namespace FormataCampoTest_
