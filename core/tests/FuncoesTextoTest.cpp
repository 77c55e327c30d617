/*
 * Pins the exact answers of the text, date, number, version and file helpers, mostly with tables
 * of inputs and expected outputs. Where a helper maps one text to another, confere can run the
 * table; other signatures bring their own Caso struct, and a trace names the row that failed. The
 * expected values also fix how odd input is treated: some helpers answer with an empty or
 * unchanged text, others raise EConvertError or EInOutError. File helpers work in a temporary
 * folder made for each test.
 */
#include "core/FuncoesTexto.h"

#include "platform/base/Exception.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace FuncoesTextoTest_ {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Par {
    const char* entrada;
    const char* saida;
};

// Calls f once per pair, with both texts decoded from UTF-8, so f can be any callable that takes a
// QString and returns one.
template <typename F>
void confere(const std::vector<Par>& casos, F&& f)
{
    for (const Par& c : casos) {
        // The brackets make leading and trailing blanks of the input visible in a failure message.
        SCOPED_TRACE(std::string("[") + c.entrada + "]");
        EXPECT_EQ(f(u(c.entrada)), u(c.saida));
    }
}

TEST(RemoveAcentos, ReplacesTheTableAndNothingElse)
{
    // The two strings correspond position by position: accented letters lose the accent, "º", "°"
    // and "ª" become letters, superscripts become digits, and the remaining marks become one blank
    // each, so the length does not change.
    const QString origem = u("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜº°ª´`¨^~\"'€¹²³£¢¬§");
    const QString destino = u("aaeouaoaeioucuAAEOUAOAEIOUCUooa        123    ");
    // Guards the table itself: a literal decoded wrongly would have another length, and the test
    // stops here instead of reporting a misleading difference.
    ASSERT_EQ(origem.size(), 46);
    EXPECT_EQ(Remove_Acentos(origem), destino);
    // Letters outside the table keep their accents, such as "è" and "ñ", so this is a fixed list
    // and not a general removal of accents.
    const QString intactos = u("èìòùëïöäñÑÈÌÒÙËÏÖÄx-–“•ÿ\t");
    EXPECT_EQ(Remove_Acentos(intactos), intactos);
    EXPECT_EQ(Remove_Acentos(QString()), QString());
}

TEST(RemoveCaracteresEspeciais, ReplacesTheTableAndNothingElse)
{
    const QString origem =
        u("*?!@/-+,.\\|<>:;=_(){[]}&àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜº°ª1234567890#$%´`¨^~\"'");
    // The punctuation before "&" gives 23 blanks and "&" alone becomes the letter "E", which is
    // why "AT&T S/A" turns into "ATET S A".
    const QString destino = u("                       EaaeouaoaeioucuAAEOUAOAEIOUCUooa1234567890          ");
    ASSERT_EQ(origem.size(), 75);
    EXPECT_EQ(Remove_Caracteres_Especiais(origem), destino);
    // "€", "£", "§" and "¹" stay here although Remove_Acentos replaces them; the two tables are
    // not interchangeable.
    confere({{"AT&T S/A", "ATET S A"}, {"èñ€£§¹", "èñ€£§¹"}, {"", ""}}, Remove_Caracteres_Especiais);
}

TEST(NormalizaTexto, TypographicMarksAndBreaks)
{
    // CR LF counts as one break and gives one blank, while a lone CR or LF gives its own:
    // "\r\r\n\n" is CR, CR LF, LF and so three blanks. The bullet is dropped without leaving a
    // blank.
    confere(
        {
            {"a\tb\r\nc\nd\re", "a b c d e"},
            {"\r\r\n\n", "   "},
            {"“x” – •y’‘", "\"x\" - y''"},
            {"sem marcas", "sem marcas"},
        },
        Normaliza_Texto);
}

TEST(TextoFormatador, SmallHelpers)
{
    confere({{"a1b2¹3 4", "1234"}, {"", ""}, {"abc", ""}}, Somente_Numeros);
    confere({{"(31) 9.8765-4321", "31987654321"}}, Extrai_Numeros);
    // A text of blanks alone keeps one of them, and an empty one stays empty. Only spaces are cut,
    // so a tab before the last space ends the trimming.
    confere({{"ab  ", "ab"}, {"   ", " "}, {"", ""}, {" a ", " a"}, {"a\t ", "a\t"}}, Remove_Brancos_Direita);

    EXPECT_TRUE(Texto_Em_Branco(QString()));
    EXPECT_TRUE(Texto_Em_Branco(QStringLiteral("    ")));
    // A tab counts as content here: only spaces, or nothing at all, make a text blank.
    EXPECT_FALSE(Texto_Em_Branco(QStringLiteral(" \t ")));
    EXPECT_FALSE(Texto_Em_Branco(QStringLiteral(" x")));

    EXPECT_EQ(Replica(u'0', 3), QStringLiteral("000"));
    EXPECT_EQ(Replica(u'0', 0), QString());
    // A negative count is treated like zero, so a caller may pass a width minus a length without
    // checking it first.
    EXPECT_EQ(Replica(u'0', -2), QString());
    EXPECT_EQ(Copia_Direita(QStringLiteral("abcdef"), 3), QStringLiteral("def"));
    // Asking for more characters than there are returns the whole text, with no padding.
    EXPECT_EQ(Copia_Direita(QStringLiteral("ab"), 3), QStringLiteral("ab"));
    EXPECT_EQ(Copia_Direita(QStringLiteral("ab"), 0), QString());
    EXPECT_TRUE(Eh_Numero(u'7'));
    EXPECT_FALSE(Eh_Numero(u'¹'));
}

// A text of digits alone comes back as it is; any other gives its digits,
// as the plain filter over every character gives them, empty or null alike.
TEST(TextoFormatador, ExtraiNumerosIsThePlainFilter)
{
    // A plain reference version that accepts just "0" to "9". From "1²3٣4" it keeps "134", since
    // the superscript and the Arabic-Indic digit lie outside that range.
    const auto filtro = [](const QString& t) {
        QString r;
        r.reserve(t.size());
        for (const QChar c : t)
            if (c >= u'0' && c <= u'9')
                r.append(c);
        return r;
    };
    const QString casos[] = {QString(),
                             QStringLiteral(""),
                             QStringLiteral("0"),
                             QStringLiteral("12345678000190"),
                             QStringLiteral("12.345.678/0001-90"),
                             QStringLiteral("123.456.789-0x"),
                             QStringLiteral("abc"),
                             QStringLiteral(" 1"),
                             QStringLiteral("1 "),
                             QString::fromUtf8("1²3٣4"),
                             QString::fromUtf8("São João 12"),
                             QString(300, u'7') + QLatin1Char('-') + QString(300, u'8')};
    for (const QString& t : casos) {
        SCOPED_TRACE(t.toStdString());
        const QString esperado = filtro(t);
        EXPECT_EQ(Extrai_Numeros(t), esperado);
        // QString compares null and empty as equal, so the check above cannot tell them apart;
        // this one does.
        EXPECT_EQ(Extrai_Numeros(t).isNull(), esperado.isNull());
        EXPECT_EQ(Somente_Numeros(t), esperado);
    }
}

TEST(TextoFormatador, CompletaZeros)
{
    // The width is compared with the text as typed, before its digits are taken. "1.2" fits into
    // five and becomes "12", then "00012"; "12.345" has six characters, so it keeps its point
    // although it holds only five digits. A text without digits gives zeros alone.
    struct Caso {
        const char* texto;
        int tamanho;
        const char* saida;
    };
    for (const Caso& c : std::vector<Caso>{
             {"12", 5, "00012"},
             {"1.2", 5, "00012"},
             {"12345", 5, "12345"},
             {"123456", 5, "123456"},
             {"12.345", 5, "12.345"}, // longer than the width: unchanged
             {"a", 3, "000"},
             {"", 2, "00"},
         }) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.tamanho));
        EXPECT_EQ(Completa_Zeros(u(c.texto), c.tamanho), u(c.saida));
    }
}

TEST(Datas, DiasMes)
{
    // A numeric month outside 1 to 12 gives an empty text and no error. The February rows cover
    // the century rule: 2000 has 29 days and 2100 has 28.
    struct Caso {
        const char* mes;
        const char* ano;
        const char* dias;
    };
    for (const Caso& c : std::vector<Caso>{
             {"2", "2024", "29"},
             {"02", "2100", "28"},
             {"02", "2000", "29"},
             {"2", "2023", "28"},
             {"01", "2023", "31"},
             {"4", "2023", "30"},
             {"11", "2023", "30"},
             {"12", "2023", "31"},
             {"13", "2024", ""},
             {"0", "2024", ""},
             {"7", "", "31"}, // the year only matters for February
         }) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        EXPECT_EQ(Dias_Mes(u(c.mes), u(c.ano)), u(c.dias));
    }
    EXPECT_THROW(Dias_Mes(QStringLiteral("fev"), QStringLiteral("2024")), EConvertError);
    // An empty year was accepted for July above but raises for February, where it has to be
    // converted to a number.
    EXPECT_THROW(Dias_Mes(QStringLiteral("2"), QString()), EConvertError);
}

TEST(Datas, UltimoDiaMesEAnoBissexto)
{
    EXPECT_EQ(Ultimo_Dia_Mes(2, 2024), 29);
    EXPECT_EQ(Ultimo_Dia_Mes(2, 1900), 28);
    EXPECT_EQ(Ultimo_Dia_Mes(12, 2023), 31);
    EXPECT_EQ(Ultimo_Dia_Mes(9, 2023), 30);
    // Month 13 raises here, while Dias_Mes answers it with an empty text; callers that switch
    // between the two must handle the difference.
    EXPECT_THROW(Ultimo_Dia_Mes(13, 2024), EConvertError);
    EXPECT_TRUE(Ano_Bissexto(2024));
    EXPECT_TRUE(Ano_Bissexto(2000));
    EXPECT_FALSE(Ano_Bissexto(2100));
    EXPECT_FALSE(Ano_Bissexto(2023));
}

TEST(Datas, DataVazia)
{
    // 30/12/1899 counts as empty in day-first or month-first order, with slashes, points or no
    // separator, while 31/12/1899 is a real date. Zeros and the unfilled mask "  /  /    " are
    // empty too, but the shorter "/ /" is not.
    struct Caso {
        const char* texto;
        bool vazia;
    };
    for (const Caso& c : std::vector<Caso>{
             {"  30/12/1899  ", true}, {"31/12/1899", false}, {"", true},          {"   ", true},
             {"  /  /    ", true},     {"/ /", false},        {"00/00/0000", true}, {"00.00.0000", true},
             {"00000000", true},       {"30.12.1899", true},  {"12.30.1899", true}, {"12/30/1899", true},
             {"30121899", true},       {"12301899", true},    {"01/01/2024", false},
         }) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Data_Vazia(u(c.texto)), c.vazia);
    }
}

TEST(Numeros, FormataValorRoundsHalvesAwayFromZeroOnTheDecimalExpansion)
{
    // Exact halves move away from zero in both signs: 0.125 gives "0,13" and -2.5 gives "-3". A
    // result that rounds to zero loses its minus, a negative number of places works like zero
    // places, and thousands are not separated.
    struct Caso {
        double valor;
        int casas;
        const char* texto;
    };
    for (const Caso& c : std::vector<Caso>{
             {2.345, 2, "2,35"}, // 2.34499999999999997... is 2.34500000000000000 in 18 digits
             {1.005, 2, "1,00"}, // 1.00499999999999989...
             {0.125, 2, "0,13"},
             {-0.125, 2, "-0,13"},
             {2.5, 0, "3"},
             {-2.5, 0, "-3"},
             {-0.001, 2, "0,00"},
             {1234567.891, 2, "1234567,89"},
             {0.1 + 0.2, 2, "0,30"},
             {7, 4, "7,0000"},
             {1.5, -1, "2"},
         }) {
        SCOPED_TRACE(std::to_string(c.valor) + " " + std::to_string(c.casas));
        EXPECT_EQ(Formata_Valor(c.valor, c.casas), u(c.texto));
    }
    // Exact comparison is intended: the result must be the very double that the decimal literal
    // gives. 0.1 + 0.2 is not equal to 0.3 before rounding, but has to be afterwards.
    EXPECT_EQ(Arredonda(2.345, 2), 2.35);
    EXPECT_EQ(Arredonda(-0.125, 2), -0.13);
    EXPECT_EQ(Arredonda(1.005, 2), 1.0);
    EXPECT_EQ(Arredonda(-2.5, 0), -3.0);
    EXPECT_EQ(Arredonda(0.1 + 0.2, 2), 0.3);
    EXPECT_EQ(Arredonda(1234567.891, 2), 1234567.89);
    EXPECT_EQ(Arredonda(123456789012.345, 4), 123456789012.345); // 16 digits
    // -0.0 and 0.0 compare as equal, so the sign of the zero needs its own check.
    EXPECT_FALSE(std::signbit(Arredonda(-0.001, 2))); // "0,00"
}

TEST(Versao, FourNumbersAndTheCallersText)
{
    const QString versao = Versao_Sistema();
    // Only the form is checked, four numbers joined by points, because the value depends on the
    // program that runs the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(versao).hasMatch())
        << versao.toStdString();
    // A caller's text of blanks alone counts as none, so no empty name with parentheses appears.
    EXPECT_EQ(Versao_Sistema(QStringLiteral("   ")), versao);
    EXPECT_EQ(Versao_Sistema(QStringLiteral("GAVRO")), QStringLiteral("GAVRO (") + versao + QLatin1Char(')'));
}

TEST(TextoGeral, SmallHelpers)
{
    EXPECT_EQ(Remove_Ultimo_Caractere(QStringLiteral("a,b,"), u','), QStringLiteral("a,b"));
    // The last character goes only if it is the given one, so a list without a trailing comma
    // loses nothing.
    EXPECT_EQ(Remove_Ultimo_Caractere(QStringLiteral("a,b"), u','), QStringLiteral("a,b"));
    EXPECT_EQ(Remove_Ultimo_Caractere(QString(), u','), QString());
    EXPECT_EQ(Troca_Caractere(QStringLiteral("1.234.5"), u'.', u','), QStringLiteral("1,234,5"));
    EXPECT_EQ(Troca_Espacos(QStringLiteral(" a b  c")), QStringLiteral("_a_b__c"));
    EXPECT_EQ(Remove_Caractere(QStringLiteral("a-b-c"), QStringLiteral("-")), QStringLiteral("abc"));
    // The second argument is a text but must hold exactly one character to have an effect; "-b"
    // and the empty text leave the input as it was.
    EXPECT_EQ(Remove_Caractere(QStringLiteral("a-b-c"), QStringLiteral("-b")), QStringLiteral("a-b-c"));
    EXPECT_EQ(Remove_Caractere(QStringLiteral("a-b-c"), QString()), QStringLiteral("a-b-c"));
    EXPECT_EQ(Remove_Quebra_Linha(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("abcd"));
    EXPECT_EQ(Remove_Espacos(QStringLiteral(" a b\t c ")), QStringLiteral("ab\tc"));
    // Both separators count whatever the platform, even mixed in one path, and the name starts
    // after the last of either.
    EXPECT_EQ(Nome_Arquivo(QStringLiteral("C:\\KWIM\\dados/GAVRO.EXE")), QStringLiteral("GAVRO.EXE"));
    EXPECT_EQ(Nome_Arquivo(QStringLiteral("/opt/kwim\\bin/gavro")), QStringLiteral("gavro"));
    EXPECT_EQ(Nome_Arquivo(QStringLiteral("KWIM.INI")), QStringLiteral("KWIM.INI"));
    EXPECT_EQ(Escolhe_Valor(false, Variant(1), Variant(QStringLiteral("x"))).toString(), QStringLiteral("x"));
}

TEST(TextoGeral, LongTextsAreTreatedInFull)
{
    // 300 letters plus "ção z" make 305 characters, enough to expose work that stops at a short
    // fixed length. With the one blank removed, 304 remain.
    const QString longo = QString(300, u'a') + u("ção z");
    EXPECT_EQ(Maiusculas(longo), QString(300, u'A') + u("çãO Z")); // accented letters stay
    EXPECT_EQ(Remove_Acentos(longo), QString(300, u'a') + QStringLiteral("cao z"));
    EXPECT_EQ(Remove_Espacos(longo).size(), 304);
    EXPECT_EQ(Troca_Espacos(longo).right(2), QStringLiteral("_z"));
}

TEST(TextoGeral, FormataCnpjCpf)
{
    // Punctuation is removed first and the number of digits left picks the mask: 14, 12 or 11.
    // Text that already has its mask therefore comes out the same, and other lengths return bare
    // digits, as "12-34" gives "1234".
    confere(
        {
            {"12345678000195", "12.345.678/0001-95"},
            {"12.345.678/0001-95", "12.345.678/0001-95"},
            {"123456789012", "12.345.67890-12"},
            {"12345678909", "123.456.789-09"},
            {"123.456.789-09", "123.456.789-09"},
            {"1234567890123", "1234567890123"},
            {"12-34", "1234"},
            {"", ""},
        },
        Formata_CNPJ_CPF);
}

class Arquivos : public ::testing::Test {
protected:
    QString caminho(const QString& nome) const { return m_dir.filePath(nome); }
    void grava(const QString& nome, const QByteArray& conteudo) const
    {
        // WriteOnly truncates, so a test may write the same name again and again. The file is
        // flushed and closed when f goes out of scope, before the caller reads it.
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QStringList restantes() const
    {
        // Subfolders and hidden entries are listed too, so that nothing left behind goes
        // unnoticed; the order by name allows comparison with a fixed list.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST_F(Arquivos, ContaLinhas)
{
    struct Caso {
        QByteArray conteudo;
        int linhas;
    };
    // With 65535 bytes in front, a CR is the last byte of the first 64 KB and its LF the first of
    // the next. The count must remember that CR between reads, or the pair would count as two
    // breaks.
    const QByteArray grande = QByteArray(64 * 1024 - 1, 'x'); // CR LF across the read buffer
    // CR, LF and CR LF each end one line. A last line without a break still counts, but a final
    // break opens no further line, so "a\nb" and "a\r\nb\r\n" both give 2.
    const std::vector<Caso> casos = {
        {"", 0},
        {"a", 1},
        {"a\r\nb\r\n", 2},
        {"a\nb", 2},
        {"a\rb\r", 2},
        {"\r\n\r\n", 2},
        {"a\n\nb\n", 3},
        {grande + "\r\n" + "y", 2},
        {grande + "\r", 1},
        {grande + "x\n\r", 2}, // an LF alone at the start of the second read
        {grande + "x" + "\r\n\n", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo.left(20).toStdString());
        grava(QStringLiteral("f.txt"), c.conteudo);
        EXPECT_EQ(Conta_Linhas(caminho(QStringLiteral("f.txt"))), c.linhas);
    }
    // A missing file raises; zero is the answer for an empty file.
    EXPECT_THROW(Conta_Linhas(caminho(QStringLiteral("nao-existe.txt"))), EInOutError);
}

TEST_F(Arquivos, ApagaArquivosDaMascara)
{
    for (const char* nome : {"A.CSV", "b.csv", "c.txt", "d", "e1.txt", "e22.txt"})
        grava(QString::fromLatin1(nome), "x");
    // The folder's name matches "*.csv" and "*.*", yet it must survive each call below, since only
    // files are deleted.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("pasta.csv")));

    // The mask ignores case, so A.CSV goes along with b.csv.
    Apaga_Arquivos(caminho(QStringLiteral("*.csv")));
    EXPECT_EQ(restantes(), QStringList({"c.txt", "d", "e1.txt", "e22.txt", "pasta.csv"}));
    // "?" stands for exactly one character: e1.txt goes and e22.txt stays.
    Apaga_Arquivos(caminho(QStringLiteral("e?.txt")));
    EXPECT_EQ(restantes(), QStringList({"c.txt", "d", "e22.txt", "pasta.csv"}));
    Apaga_Arquivos(caminho(QStringLiteral("c.txt")));
    // Neither a name without a match nor a folder that does not exist is an error.
    Apaga_Arquivos(caminho(QStringLiteral("nao-existe.txt")));
    Apaga_Arquivos(caminho(QStringLiteral("nao-existe/*.txt")));
    EXPECT_EQ(restantes(), QStringList({"d", "e22.txt", "pasta.csv"}));
    // "*.*" takes every file, including "d", which has no point in its name.
    Apaga_Arquivos(caminho(QStringLiteral("*.*")));
    EXPECT_EQ(restantes(), QStringList({"pasta.csv"}));
}

TEST(Versao, TheFixedVersionOfATest)
{
    // While this object exists, both forms of Versao_Sistema answer with its number, so the whole
    // text can be compared instead of only its form.
    VersaoFixa fixa(QStringLiteral("7.6.5.4"));
    EXPECT_EQ(Versao_Sistema(), QStringLiteral("7.6.5.4"));
    EXPECT_EQ(Versao_Sistema(QStringLiteral("GAVRO")), QStringLiteral("GAVRO (7.6.5.4)"));
}

} // namespace FuncoesTextoTest_
