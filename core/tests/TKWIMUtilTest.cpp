#include "core/TKWIMUtil.h"

#include "platform/base/Exception.h"
#include "platform/tests/DatasetTestUtil.h"
#include "platform/text/Regional.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TKWIMUtil, FormatarUnitMetodoErroJoinsOnlyWhatIsGiven)
{
    struct Caso { const char* unit; const char* metodo; const char* erro; const char* esperado; };
    const std::vector<Caso> casos = {
        {"KWIM.Utils", "MD5", "falhou", "[KWIM.Utils] MD5: falhou"},
        {"KWIM.Utils", "MD5", "", "[KWIM.Utils] MD5"},
        {"", "", "falhou", "falhou"},
        {"KWIM.Utils", "", "falhou", "[KWIM.Utils] falhou"},
        {"", "MD5", "  ", "MD5"},
        {"  ", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(TKWIMUtil::FormatarUnitMetodoErro(QString::fromUtf8(c.unit), QString::fromUtf8(c.metodo),
                                                    QString::fromUtf8(c.erro)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(TKWIMUtil, RemoverZerosEsquerda)
{
    EXPECT_EQ(TKWIMUtil::RemoverZerosEsquerda(QStringLiteral("000102030")), QStringLiteral("102030"));
    EXPECT_EQ(TKWIMUtil::RemoverZerosEsquerda(QStringLiteral("0000")), QString());
    EXPECT_EQ(TKWIMUtil::RemoverZerosEsquerda(QString()), QString());
    EXPECT_EQ(TKWIMUtil::RemoverZerosEsquerda(QStringLiteral(" 01")), QStringLiteral(" 01"));
}

TEST(TKWIMUtil, GerarGUIDInRegistryForm)
{
    static const QRegularExpression registro(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    static const QRegularExpression semChaves(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString a = TKWIMUtil::GerarGUID(false);
    EXPECT_TRUE(registro.match(a).hasMatch()) << a.toStdString();
    const QString b = TKWIMUtil::GerarGUID(true);
    EXPECT_TRUE(semChaves.match(b).hasMatch()) << b.toStdString();
    EXPECT_NE(a.mid(1, 36), b);
}

TEST(TKWIMUtil, NormalizarNomeArquivo)
{
    EXPECT_EQ(TKWIMUtil::NormalizarNomeArquivo(QStringLiteral("Relatório  final.pdf")), QStringLiteral("Relatório__final.pdf"));
    EXPECT_EQ(TKWIMUtil::NormalizarNomeArquivo(QStringLiteral("a\tb\nc\rd\"e*f+g/h:i<j>k?l\\m|n")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m_n"));
    EXPECT_EQ(TKWIMUtil::NormalizarNomeArquivo(QStringLiteral(" nota.xml ")), QStringLiteral("_nota.xml_"));
    EXPECT_EQ(TKWIMUtil::NormalizarNomeArquivo(QStringLiteral("\x0Bnota.xml\x0C")), QStringLiteral("nota.xml"));
}

TEST(TKWIMUtil, AnalisarCodigoRetornoShellExecute)
{
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(42), QString());
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(33), QString());
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(7), QStringLiteral("Código do erro (7): não documentado"));
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(0),
              QStringLiteral("Código do erro (0): Sistema operacional com falta de memória ou recursos"));
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(15),
              QStringLiteral("Código do erro (15): Tentativa de carregar um programa \"real-mode\""));
    EXPECT_EQ(TKWIMUtil::AnalisarCodigoRetornoShellExecute(32),
              QStringLiteral("Código do erro (32): Windows 95: DLL especificada não encontrada"));
}

TEST(TKWIMUtil, StrToDateTimeFmt)
{
    struct Caso { const char* texto; const char* formato; QDate esperado; };
    const std::vector<Caso> casos = {
        {"050324", "DDMMYY", QDate(2024, 3, 5)},
        {"010150", "ddmmyy", QDate(2050, 1, 1)},
        {"010151", "DDMMYY", QDate(1951, 1, 1)},
        {"05032024", "DDMMYYYY", QDate(2024, 3, 5)},
        {"2024-03-05", "YYYY-MM-DD", QDate(2024, 3, 5)},
        {"03/05/2024", "MM/DD/YYYY", QDate(2024, 3, 5)},
        {"29022024", "DDMMYYYY", QDate(2024, 2, 29)},
        {"0503202", "DDMMYYYY", QDate()},   // one character short
        {"29022023", "DDMMYYYY", QDate()},  // no such day
        {"0A032024", "DDMMYYYY", QDate()},
        {"-1032024", "DDMMYYYY", QDate()},
        {"05032024", "XXMMYYYY", QDate()},
        {"", "", QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + c.formato);
        const QDateTime r = TKWIMUtil::StrToDateTimeFmt(QString::fromLatin1(c.texto), QString::fromLatin1(c.formato));
        if (c.esperado.isValid())
            EXPECT_EQ(r, Regional::makeDateTime(c.esperado));
        else
            EXPECT_TRUE(r.isNull());
    }
}

TEST(TKWIMUtil, MemoryStreamAndMD5)
{
    QBuffer buffer;
    buffer.setData(QByteArray("a\0\xFF" "bc", 5));
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(3);
    EXPECT_EQ(TKWIMUtil::MemoryStreamToString(buffer), QByteArray("a\0\xFF" "bc", 5));
    // The stream form reads from where the stream stands.
    EXPECT_EQ(TKWIMUtil::MD5(buffer), QStringLiteral("5360AF35BDE9EBD8F01F492DC059593C"));

    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("abc.txt"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    EXPECT_EQ(TKWIMUtil::MD5(nome), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_THROW(TKWIMUtil::MD5(dir.filePath(QStringLiteral("falta.txt"))), Exception);
}

class DataSetCSV : public ::testing::Test {
protected:
    std::unique_ptr<TClientDataSet> ds = makeDataSet(
        {{"CODIGO", TFieldType::ftInteger}, {"NOME", TFieldType::ftString, 60}, {"ICONX", TFieldType::ftString, 20},
         {"FOTO", TFieldType::ftString, 60}, {"OCULTO", TFieldType::ftString, 10}},
        {{1, "Maria; da Silva", "i", "<img src=a>", "x"}, {2, "José\r\nSouza", "i", "<img src=b>", "y"}});

    void SetUp() override { ds->FieldByName(QStringLiteral("OCULTO")).setVisible(false); }
};

TEST_F(DataSetCSV, VisibleFieldsUnderTheirNames)
{
    EXPECT_EQ(TKWIMUtil::DataSetToCSV(*ds),
              QStringLiteral("CODIGO;NOME;\r\n1;Maria da Silva;\r\n2;José Souza;\r\n"));
}

TEST_F(DataSetCSV, DictionaryChoosesFieldsAndCaptions)
{
    const QMap<QString, QString> dic = {{QStringLiteral("NOME"), QStringLiteral("Nome do credor")},
                                        {QStringLiteral("OCULTO"), QStringLiteral("Marca")},
                                        {QStringLiteral("FOTO"), QStringLiteral("Foto")}};
    EXPECT_EQ(TKWIMUtil::DataSetToCSV(*ds, &dic),
              QStringLiteral("NOME DO CREDOR;MARCA;\r\nMaria da Silva;x;\r\nJosé Souza;y;\r\n"));
}

TEST_F(DataSetCSV, EmptyDataSetGivesNothingAndWritesNoFile)
{
    auto vazio = makeDataSet({{"CODIGO", TFieldType::ftInteger}});
    EXPECT_EQ(TKWIMUtil::DataSetToCSV(*vazio), QString());
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("vazio.csv"));
    TKWIMUtil::ExportarDataSetToCSV(*vazio, nome);
    EXPECT_FALSE(QFile::exists(nome));
}

TEST_F(DataSetCSV, ExportWritesUtf8WithByteOrderMarkCreatingTheFolder)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("sub/pasta/credores.csv"));
    TKWIMUtil::ExportarDataSetToCSV(*ds, nome);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") + TKWIMUtil::DataSetToCSV(*ds).toUtf8());
}

TEST_F(DataSetCSV, ExportThatCannotWriteRaises)
{
    QTemporaryDir dir;
    QFile bloqueio(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // A folder cannot be made where a file stands.
    EXPECT_THROW(TKWIMUtil::ExportarDataSetToCSV(*ds, dir.filePath(QStringLiteral("arquivo/x.csv"))), Exception);
}
