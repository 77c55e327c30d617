#include "generators/common/modulo/CamposCds.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace CamposCdsTest_ {

// Commitment rows as a writer's detail query returns them: unit, number, source.
void Preencher(TClientDataSet& cds, std::initializer_list<std::array<const char*, 3>> linhas)
{
    cds.FieldDefs().Add(QStringLiteral("UNIDADE"), TFieldType::ftString, 8);
    cds.FieldDefs().Add(QStringLiteral("NRO"), TFieldType::ftString, 10);
    cds.FieldDefs().Add(QStringLiteral("FONTE"), TFieldType::ftString, 7);
    cds.CreateDataSet();
    for (const auto& l : linhas) {
        cds.Append();
        cds.FieldByName(QStringLiteral("UNIDADE")).setAsString(QString::fromLatin1(l[0]));
        cds.FieldByName(QStringLiteral("NRO")).setAsString(QString::fromLatin1(l[1]));
        cds.FieldByName(QStringLiteral("FONTE")).setAsString(QString::fromLatin1(l[2]));
        cds.Post();
    }
}

QStringList FontesDe(TClientDataSet& cds, const CamposCds::TLinhasPorChave& indice, const QString& chave)
{
    QStringList r;
    for (const int linha : indice.linhas(chave)) {
        cds.setRecNo(linha);
        r << CamposCds::campo(cds, "FONTE");
    }
    return r;
}

// To cents in one pass: the text of the amount first rounded to cents, over
// a sweep of half-cent steps and either side of the 10^13 bound.
TEST(CamposCds, CentsAreTheTextOfTheRoundedAmount)
{
    for (qint64 i = -200000; i <= 200000; ++i) {
        const double valor = double(i) * 0.0005 + double(i % 7) * 1e-9;
        ASSERT_EQ(CamposCds::centavos(valor), Formata_Valor(Arredonda(valor, 2), 2)) << valor;
    }
    for (const double valor : {9.999999999999995e12, -9.999999999999995e12, 1e13 + 0.5, 1e15, 1e300, -0.0})
        EXPECT_EQ(CamposCds::centavos(valor), Formata_Valor(Arredonda(valor, 2), 2)) << valor;
}

// A field's text: line breaks out, ";" as ",", cut after the line breaks
// are gone; a text needing none of it is the same text.
TEST(CamposCds, TextOfAFieldWithoutBreaksOrSemicolons)
{
    const struct {
        const char* texto;
        qsizetype tamanho;
        const char* campo;
    } casos[] = {
        {"", 5, ""},
        {"PAGAMENTO", 20, "PAGAMENTO"},
        {"PAGAMENTO", 4, "PAGA"},
        {"A;B", 5, "A,B"},
        {"LINHA\r\nDOIS", 20, "LINHADOIS"},
        {"\r\n\r\nABCDEF", 3, "ABC"},
        {"AB\nCD;EF", 5, "ABCD,"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CamposCds::textoDoCampo(QString::fromLatin1(c.texto), c.tamanho), QString::fromLatin1(c.campo))
            << c.texto;
    const QString acentos = QStringLiteral("EMPENHO Nº 12 – AÇÃO");
    EXPECT_EQ(CamposCds::textoDoCampo(acentos, 500), acentos);
}

} // namespace CamposCdsTest_

TEST(TLinhasPorChave, EachKeyGetsItsRowsInTheDatasetsOrderAndAnUnknownKeyNone)
{
    using CamposCds::TLinhasPorChave;
    TClientDataSet cds;
    CamposCdsTest_::Preencher(cds, {{"02001", "10", "1500000"},
                                    {"02002", "10", "1600000"},
                                    {"02001", "11", "1500000"},
                                    {"02001", "10", "1659000"},
                                    {"02001", "10", "1501000"}});
    const TLinhasPorChave indice(cds, [&cds] {
        return TLinhasPorChave::chave({CamposCds::campo(cds, "UNIDADE"), CamposCds::campo(cds, "NRO")});
    });
    const struct {
        const char* unidade;
        const char* nro;
        QStringList fontes;
    } casos[] = {
        {"02001", "10", {"1500000", "1659000", "1501000"}},
        {"02002", "10", {"1600000"}},
        {"02001", "11", {"1500000"}},
        {"02003", "10", {}},
        // The parts stay apart: "0200" + "110" is not "02001" + "10".
        {"0200", "110", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.unidade) + "/" + c.nro);
        EXPECT_EQ(CamposCdsTest_::FontesDe(
                      cds, indice, TLinhasPorChave::chave({QString::fromLatin1(c.unidade), QString::fromLatin1(c.nro)})),
                  c.fontes);
    }
}

TEST(TLinhasPorChave, ManyKeysOfOneSizeEachGetAllTheirRowsAndNoOther)
{
    // Thousands of keys of one length, some repeated far apart, an empty
    // one among them: the index grows past its first size and finds each
    // key's rows as a plain map of the same rows does.
    using CamposCds::TLinhasPorChave;
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftString, 8);
    cds.CreateDataSet();
    std::map<QString, std::vector<int>> esperadas;
    for (int i = 0; i < 6000; ++i) {
        const QString codigo = i % 997 == 0 ? QString() : QStringLiteral("%1").arg((i * 7919) % 2500, 8, 10, QLatin1Char('0'));
        cds.Append();
        cds.FieldByName(QStringLiteral("CODIGO")).setAsString(codigo);
        cds.Post();
        esperadas[codigo].push_back(i + 1);
    }
    const TLinhasPorChave indice(cds, [&cds] { return CamposCds::campo(cds, "CODIGO"); });
    for (const auto& [codigo, linhas] : esperadas) {
        SCOPED_TRACE(codigo.toStdString());
        const std::span<const int> achadas = indice.linhas(codigo);
        EXPECT_EQ(std::vector<int>(achadas.begin(), achadas.end()), linhas);
    }
    EXPECT_TRUE(indice.linhas(QStringLiteral("00002500")).empty());
    EXPECT_TRUE(indice.linhas(QStringLiteral("0000250")).empty());
    EXPECT_TRUE(TLinhasPorChave().linhas(QStringLiteral("00000000")).empty());
}
