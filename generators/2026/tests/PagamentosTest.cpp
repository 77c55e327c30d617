// The withholding fields that the payments file and its annulments file
// write in their records 13: the type as four digits and the description
// only for a type of its own.
#include "generators/2026/am/Pagamentos.h"

#include <gtest/gtest.h>

namespace PagamentosTest_ {

TEST(Pagamentos, WithholdingTypeAndDescriptionOfRecord13)
{
    struct Caso {
        const char* tipo;
        const char* descricao;
        const char* tipoEscrito;
        const char* descricaoEscrita;
    };
    const QString longa = QStringLiteral("APORTE DE RECURSOS PARA COBERTURA DE INSUFICIENCIA FINANCEIRA DO RPPS");
    const Caso casos[] = {
        {"0001", "INSS", "0001", ""},
        {"0003", "IMPOSTO DE RENDA", "0003", ""},
        {"4", "ISSQN", "0004", ""},
        {"9999", "", "9999", "OUTRAS RECEITAS"},
        {"9999", "TAXA", "9999", "OUTRAS RECEITAS"},
        {"12", "SALARIO-FAMILIA", "0012", "SALARIO-FAMILIA"},
        {"2005", "ARO", "2005", "ARO"},
        {"", "SEM TIPO", "", "SEM TIPO"},
        {"  ", "SEM TIPO", "", "SEM TIPO"},
    };
    for (const Caso& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(Pagamentos::Tipo_Retencao(tipo), QString::fromLatin1(c.tipoEscrito)) << c.tipo;
        EXPECT_EQ(Pagamentos::Descricao_Retencao(tipo, QString::fromLatin1(c.descricao)),
                  QString::fromLatin1(c.descricaoEscrita))
            << c.tipo;
    }
    // A type of its own keeps the first 50 characters of its description.
    EXPECT_EQ(Pagamentos::Descricao_Retencao(QStringLiteral("0012"), longa), longa.left(50));
}

TEST(Pagamentos, NumbersOfRecord11ByPaymentType)
{
    // Unpaid commitments of earlier years keep their number as the register
    // has it; a processed one has no liquidation.
    EXPECT_EQ(Pagamentos::Numero_Empenho(QStringLiteral("57"), QStringLiteral("1"), 6), QStringLiteral("000057"));
    EXPECT_EQ(Pagamentos::Numero_Empenho(QStringLiteral("57"), QStringLiteral("2"), 6), QStringLiteral("000057"));
    EXPECT_EQ(Pagamentos::Numero_Empenho(QStringLiteral("57"), QStringLiteral("3"), 6), QStringLiteral("57"));
    EXPECT_EQ(Pagamentos::Numero_Empenho(QStringLiteral("57"), QStringLiteral("4"), 6), QStringLiteral("57"));
    EXPECT_EQ(Pagamentos::Numero_Liquidacao(QStringLiteral("3"), QStringLiteral("1"), 4), QStringLiteral("0003"));
    EXPECT_EQ(Pagamentos::Numero_Liquidacao(QStringLiteral("3"), QStringLiteral("4"), 4), QStringLiteral("0003"));
    EXPECT_EQ(Pagamentos::Numero_Liquidacao(QStringLiteral("0"), QStringLiteral("3"), 4), QString());
}

// The amount as the double holds it (2.675 is a little below), rounded half
// away from zero.
TEST(Pagamentos, AmountsRoundedToCentsHalfAwayFromZero)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {
        {0.0, "0,00"},          {0.004, "0,00"},          {-0.004, "0,00"},       {0.005, "0,01"},
        {-0.005, "-0,01"},      {2.675, "2,67"},          {1234.565, "1234,57"},  {-1234.565, "-1234,57"},
        {0.1 + 0.2, "0,30"},    {999999.995, "999999,99"}, {1e12 + 0.125, "1000000000000,13"},
        {-7.0, "-7,00"},       {1000000.005, "1000000,01"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Pagamentos::Montante(c.valor), QString::fromLatin1(c.texto)) << c.valor;
}

} // namespace PagamentosTest_
