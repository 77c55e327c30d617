// The mandatory columns of the trial balance's detail lines: the log rows
// of each current-account type, the line itself never changed.
#include "generators/2026/tests/LogVerificacao.h"

namespace ValidacaoDetalheTest_ {

// The constructor sets the file title before the test body calls Prepara(). The log rows show the
// short name BALANCETE rather than this title.
struct ValidacaoDetalhe : LogVerificacao_::Verificacao {
    ValidacaoDetalhe() { arquivo = QString::fromUtf8("5.03 BALANCETE – Balancete Contábil"); }
};

// One detail line with the rows it must leave in the log. An empty list is an expectation too: the
// line passes without any row.
struct Caso {
    const char* nome;
    const char* tipo;
    const char* linha;
    // "A|caption|description|where to fix" (A warning, E error), in order.
    std::vector<const char*> linhas;
};

// Turns the short form into the text of a log row. With registro 2, "A|FUNDO|NÃO INFORMADO.|TIPO
// CONTA CORRENTE: 11" becomes "ADVERTENCIA | BALANCETE | 2 | FUNDO | NÃO INFORMADO. | TIPO CONTA
// CORRENTE: 11".
QString Linha(const char* esperado, int registro)
{
    // The split must give four parts, since p.at(3) is read below. A bar inside a caption or
    // description would shift the parts after it.
    const QStringList p = QString::fromUtf8(esperado).split(QLatin1Char('|'));
    // A letter other than A counts as an error, so a mistyped mark shows up as a wrong status in
    // the comparison.
    return (p.at(0) == QLatin1String("A") ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO"))
           + QStringLiteral(" | BALANCETE | ") + QString::number(registro) + QStringLiteral(" | ") + p.at(1) + QStringLiteral(" | ") + p.at(2) + QStringLiteral(" | ")
           + p.at(3);
}

// Carries the bars on both sides of the description. It is a macro because only adjacent literals
// are joined by the compiler: "A|FUNDO" NI "TIPO" gives "A|FUNDO|NÃO INFORMADO.|TIPO".
#define NI "|NÃO INFORMADO.|"

TEST_F(ValidacaoDetalhe, MandatoryColumnsOfEachType)
{
    Prepara({});
    // The first field of a line is the account, repeated in the last part of its rows. Columns
    // count by position and a blank counts as missing: "522110101;1;02;" holds account, fund and
    // organ, so the seven rows run from the unit to the source. The ninth column of type 11 is
    // left blank even in the filled case, so it is not mandatory. A rule may also hang on another
    // column: type 17 with P must have no source, with F it must have one; type 29 asks for the
    // contract data when its fifth column is 1, not when it is 2.
    const Caso casos[] = {
        {"11 filled", "11", "111110101;1;02;01001;04;122;0002;2001; ;319011;1500000;", {}},
        {"11 without fund and source", "11", "111110101; ;02;01001;04;122;0002;2001; ;319011; ;",
         {"A|FUNDO" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 111110101",
          "A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 111110101"}},
        {"11 cut short: the missing parts are empty", "11", "522110101;1;02;",
         {"A|UNIDADE/SUBUNIDADE ORÇAMENTÁRIA" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|FUNÇÃO" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|SUBFUNÇÃO" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|PROGRAMA" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|AÇÃO" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|NATUREZA DA DESPESA" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101",
          "A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 11, CONTA CONTÁBIL: 522110101"}},
        {"12 nature of blanks and tabs", "12", "621200000;1; \t ;1500000;",
         {"A|NATUREZA DA RECEITA" NI "TIPO CONTA CORRENTE: 12, CONTA CONTÁBIL: 621200000"}},
        {"13 action without accents", "13", "111;1;0002; ;",
         {"A|ACAO" NI "TIPO CONTA CORRENTE: 13, CONTA CONTÁBIL: 111"}},
        {"14 units named by commitment and year", "14",
         "631100000;1;02; ; ;04;122;0002;2001; ;319011;00;1500000;0000;4571;2019;",
         {"A|UNIDADE/SUBUNID. ORÇAM. DO EMP/ANO 4571/2019" NI "TIPO CONTA CORRENTE: 14, CONTA CONTÁBIL: 631100000",
          "A|UNIDADE/SUBUNID. ORÇAM. ORIGINAL DO EMP/ANO 4571/2019" NI
          "TIPO CONTA CORRENTE: 14, CONTA CONTÁBIL: 631100000"}},
        {"14 filled", "14", "631100000;1;02;01001;01001;04;122;0002;2001; ;319011;00;1500000;0000;4571;2019;", {}},
        {"15 attribute", "15", "218810000;1; ;", {"A|ATRIBUTO SUPERÁVIT FINANCEIRO" NI "TIPO CONTA CORRENTE: 15, CONTA CONTÁBIL: 218810000"}},
        {"16 S without source", "16", "111;1;S; ; ;", {}},
        {"16 F without source", "16", "111;1;F; ; ;",
         {"A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 16, CONTA CONTÁBIL: 111"}},
        {"16 without attribute", "16", "111;1; ; ; ;",
         {"A|ATRIBUTO SUPERÁVIT FINANCEIRO" NI "TIPO CONTA CORRENTE: 16, CONTA CONTÁBIL: 111"}},
        {"17 P with a source", "17", "111111902;1;P;0001234;1500000;0000;",
         {"A|FONTE DE RECURSOS|NÃO DEVE SER INFORMADO|TIPO CONTA CORRENTE: 17, CONTA CONTÁBIL: 111111902 - RELANÇAR O "
          "ROTINA DO MÊS NO DIÁRIO"}},
        {"17 P without source", "17", "111111902;1;P;0001234; ; ;", {}},
        {"17 F without source", "17", "111111902;1;F;0001234; ; ;",
         {"A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 17, CONTA CONTÁBIL: 111111902"}},
        {"20 filled", "20", "111;1;12345678000190;1;04;122;319011;00;1500000;0000; ;", {}},
        {"26 document", "26", "111;1;1; ;P;",
         {"A|NÚMERO DO DOCUMENTO DA PESSOA" NI "TIPO CONTA CORRENTE: 26, CONTA CONTÁBIL: 111"}},
        {"29 not consolidated", "29", "222110000;1;P; ;2; ; ; ; ;2;123; ;", {}},
        {"29 consolidated without its contract", "29", "222110000;1;P; ;1; ; ; ; ;2;123; ;",
         {"E|NÚMERO DO CONTRATO DA DÍVIDA" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000",
          "E|DATA DA ASSINATURA" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000",
          "E|NÚMERO DA LEI AUTORIZAÇÃO" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000",
          "E|DATA DA LEI AUTORIZAÇÃO" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000"}},
        {"29 F without source nor flag", "29", "222110000;1;F; ; ;",
         {"A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000",
          "A|COMPÕE A DÍVIDA CONSOLIDADA?" NI "TIPO CONTA CORRENTE: 29, CONTA CONTÁBIL: 222110000"}},
        {"30 subelement", "30", "111;1;02;01001;04;122;0002;2001; ;319011; ;1500000;0000;",
         {"A|SUBELEMENTO" NI "TIPO CONTA CORRENTE: 30, CONTA CONTÁBIL: 111"}},
        {"31 filled", "31", "111;1;11125001;1500000;0000; ; ;", {}},
        {"32 has no checks", "32", "111; ; ; ;", {}},
        {"outside 11 to 31", "33", "111; ; ; ;", {}},
        {"record 10 is never checked", "00", "111; ; ; ;", {}},
        // The line as the current accounts of these types write it:
        // account, fund, organ, unit, source, CO, attribute.
        {"27 filled", "27", "821110100;1;02;01001;1500000;0000;F;", {}},
        {"27 empty", "27", "821110100; ; ; ; ;0000; ;",
         {"A|FUNDO" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100",
          "A|CÓDIGO DO ÓRGÃO" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100",
          "A|UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100",
          "A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100",
          "A|ATRIBUTO SUPERÁVIT FINANCEIRO" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100"}},
        {"27 without source", "27", "821110100;1;02;01001; ;0000;F;",
         {"A|FONTE DE RECURSOS" NI "TIPO CONTA CORRENTE: 27, CONTA CONTÁBIL: 821110100"}},
        // account, fund, bank account, source
        {"28 filled", "28", "111111902;1;0001234;1500000;", {}},
        {"28 without bank account", "28", "111111902;1; ;1500000;",
         {"A|CÓDIGO IDENTIFICADOR DA CONTA BANCÁRIA" NI "TIPO CONTA CORRENTE: 28, CONTA CONTÁBIL: 111111902"}},
    };
    // Each case is a line of its own, as the file writes them.
    int registro = 0;
    for (const Caso& c : casos) {
        // Leaves only the current case's rows for Texto(), so a stray row is blamed on the line
        // that caused it.
        dm->CdsLog.EmptyDataSet();
        // The module prints this number in the row. Incrementing first makes the first case record
        // 1, and the same value goes to Linha() below.
        dm->SeqLINHA = ++registro;
        dm->Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromUtf8(c.linha));
        QStringList esperado;
        for (const char* l : c.linhas)
            esperado << Linha(l, registro);
        // Order matters: the rows must come in the order of the columns they complain about, not
        // just be the same set.
        EXPECT_EQ(Texto(), Texto(esperado)) << c.nome;
    }
}

// Ties the status of a row to the module's error counter, which the table above does not look at.
TEST_F(ValidacaoDetalhe, DebtChecksCountAsErrorsOfTheFile)
{
    Prepara({});
    dm->Validar_Linha_Conta_Corrente(QStringLiteral("29"), QStringLiteral("222110000;1;P; ;1; ; ; ; ;2;123; ;"));
    // One for each of the contract number, the signature date, the law's number and the law's
    // date, all missing in a line marked 1 in its fifth column.
    EXPECT_EQ(dm->QtdErros, 4);
    dm->Validar_Linha_Conta_Corrente(QStringLiteral("11"), QStringLiteral("111; ;"));
    // The second line lacks its fund and what follows, but these are warnings, so the counter
    // keeps the 4 of the first line.
    EXPECT_EQ(dm->QtdErros, 4);
}

} // namespace ValidacaoDetalheTest_
