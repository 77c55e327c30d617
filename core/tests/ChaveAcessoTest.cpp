/*
 * Checks the validation of 44-digit access keys and the reading of their parts: check digit, state
 * code, year and month, model, series, emission type and issuer. The issuer takes digits 7 to 20,
 * and whether they hold a CNPJ or a CPF depends on the model together with the series, the
 * emission type or digit 30; much of the key table is about that choice. Table rows run under
 * SCOPED_TRACE, so a failure names its row and the rest still run.
 */
#include "core/ChaveAcesso.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace ChaveAcessoTest_ {

// Keys built field by field (state, year-month, issuer, model, series,
// number, emission type, code) with their check digits worked out apart.
const char* const ChaveCNPJ = "35240311222333000181550010000001231123456788";

struct Caso {
    const char* nome;
    const char* chave;
    bool valida;
};


TEST(ChaveAcesso, ValidaChaveAcessoChecksEveryPart)
{
    // From the state row on, each false key carries the check digit that matches its first 43
    // digits, so the part named in the row is what has to reject it. In model 65 with emission 3,
    // digit 30 decides and the series does not: series 920 with a 1 there is read as a CNPJ,
    // series 001 with a 2 as a CPF.
    const std::vector<Caso> casos = {
        {"company issuer", ChaveCNPJ, true},
        {"written in groups", "3524 0311 2223 3300 0181 5500 1000 0001 2311 2345 6788", true},
        {"with punctuation", "35-2403-11.222.333/0001-81-55-001-000000123-1-12345678-8", true},
        {"wrong check digit", "35240311222333000181550010000001231123456787", false},
        {"43 digits", "3524031122233300018155001000000123112345678", false},
        {"45 digits", "352403112223330001815500100000012311234567880", false},
        {"empty", "", false},
        {"state 34", "34240311222333000181550010000001231123456780", false},
        {"month 13", "35241311222333000181550010000001231123456780", false},
        {"month 00", "35240011222333000181550010000001231123456787", false},
        {"issuer CNPJ check digits", "35240311222333000182550010000001231123456780", false},
        // A CPF issuer sits at digits 10-20 behind three zeros.
        {"model 55, CPF series 920", "35240300052998224725559200000001231123456785", true},
        {"model 55, series 001 reads a CNPJ", "35240300052998224725550010000001231123456780", false},
        {"model 65, emission 3, digit 30 is 2", "35240300052998224725650010000201233123456786", true},
        {"model 65, emission 3, digit 30 is 1", "35240311222333000181659200000101233123456786", true},
        {"model 57, emission 3", "35240300052998224725570010000001233123456783", true},
        {"model 57, emission 1 reads a CNPJ", "35240300052998224725570010000001231123456787", false},
        {"model 58, series 920", "35240300052998224725589200000001231123456786", true},
        {"model 58, series 910 reads a CNPJ", "35240300052998224725589100000001231123456780", false},
        {"model 59 always a CNPJ", "35240311222333000181599000041230001123456788", true},
        {"model 59 with a CPF", "35240300052998224725599200000001231123456780", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Valida_Chave_Acesso(QString::fromLatin1(c.chave)), c.valida);
    }
}

TEST(ChaveAcesso, CheckDigitComesFromTheFirst43Digits)
{
    // Weights 2 to 9, repeated from the right over the first 43 digits, give a sum of 476; 476 mod
    // 11 is 3, and 11 - 3 = 8.
    EXPECT_EQ(DV_Chave_Acesso(QString::fromLatin1(ChaveCNPJ)), 8);
    EXPECT_EQ(DV_Chave_Acesso(QStringLiteral("3524031122233300018155001000000123112345678")), 8);
    EXPECT_EQ(DV_Chave_Acesso(QStringLiteral("35240011222333000181550010000001231123456787")), 7);
    // Remainder 0: 43 zeros.
    EXPECT_EQ(DV_Chave_Acesso(QString(43, u'0')), 0);
    // Too few digits give -1, which no real check digit can equal.
    EXPECT_EQ(DV_Chave_Acesso(QStringLiteral("352403")), -1);
}

TEST(ChaveAcesso, StateCodes)
{
    for (int uf = 0; uf <= 99; ++uf) {
        SCOPED_TRACE(uf);
        const bool esperado = (uf >= 11 && uf <= 17) || (uf >= 21 && uf <= 29) || (uf >= 31 && uf <= 33) || uf == 35
            || (uf >= 41 && uf <= 43) || (uf >= 50 && uf <= 53) || uf == 90 || uf == 91;
        // Padding turns 5 into "05", so low numbers are refused for their value and not for their
        // length.
        EXPECT_EQ(Valida_Codigo_UF(QStringLiteral("%1").arg(uf, 2, 10, QLatin1Char('0'))), esperado);
    }
}

TEST(ChaveAcesso, YearAndMonth)
{
    // The strings are the start of a key, state included: 352401 is state 35, year 24, month 01.
    const std::vector<Caso> casos = {
        {"January", "352401", true}, {"December", "359912", true}, {"month 00", "352400", false},
        {"month 13", "352413", false}, {"too short", "35240", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Valida_AnoMes(QString::fromLatin1(c.chave)), c.valida);
    }
}

TEST(ChaveAcesso, FieldsOfTheKey)
{
    const QString chave = QString::fromLatin1(ChaveCNPJ);
    EXPECT_EQ(Chave_Modelo(chave), 55);
    EXPECT_EQ(Chave_Serie(chave), 1);
    EXPECT_EQ(Chave_Tipo_Emissao(chave), 1);
    EXPECT_EQ(Chave_Documento_Emitente(chave), QStringLiteral("11222333000181"));

    const QString cupom = QStringLiteral("35240311222333000181599000041230001123456788");
    EXPECT_EQ(Chave_Modelo(cupom), 59);
    // For model 59 the series is the nine digits 23 to 31, not the three digits 23 to 25.
    EXPECT_EQ(Chave_Serie(cupom), 900004123);
    // Digit 35 of this key is 1, yet the answer is 0: the model has to be looked at before the
    // digit.
    EXPECT_EQ(Chave_Tipo_Emissao(cupom), 0);

    const QString pessoa = QStringLiteral("35240300052998224725559200000001231123456785");
    EXPECT_EQ(Chave_Serie(pessoa), 920);
    // The three zeros in front of the CPF are dropped, which leaves 11 digits.
    EXPECT_EQ(Chave_Documento_Emitente(pessoa), QStringLiteral("52998224725"));

    EXPECT_EQ(Chave_Modelo(QStringLiteral("3524")), -1);
}

} // namespace ChaveAcessoTest_
