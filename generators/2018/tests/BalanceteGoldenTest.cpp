// The 2018 trial balance: the balances of SICOM_MG_SALDOS rebuilt for
// January, March (from January) and the closing month of the city hall
// (fixtures/BALANCETE/BALANCETE/exercicio.sql, 2019's a year earlier, and
// this year's accounts) and the file written from them; the details
// of types 11 to 26 checked at each of the month's movements during the
// rebuild, a type-24 detail on the entity's own body, a type-27 account
// without details; the fund "00000000" of a pension body too; a genuine
// opening of 999,999,999.00 carried; a database of two client bases refused.
#include "generators/2018/tests/Ano2018.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BalanceteGoldenTest2018_ {

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2018);
}

using SaldosBalancete::Conta;
using SaldosBalancete::kUnidade01005;
using SaldosBalancete::kUnidadeZero;
using SaldosBalancete::Linha;

// This year's accounts on top of the exercise (SaldosBalancete::
// Contas_Do_Ano) and a transfer account of type 24 (351220100) moving in
// January on the unit 020105 and on a line without unit; an account of
// type 27 (218810000), which this layout has not, moving in January.
QStringList Comandos_Do_Ano()
{
    return SaldosBalancete::Contas_Do_Ano(2018)
           + QStringList{
               QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351220100', '(24)', 'A')"),
               QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES (1, '351220100', '01', 0, 90, 0, 90)"),
               QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CODLO) VALUES "
                              "(1, '351220100', '2018-01-25', '10', 60, 0, '020105')"),
               QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES "
                              "(1, '351220100', '2018-01-26', '10', 30, 0)"),
               QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218810000', '(27)', 'A')"),
               QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES (1, '218810000', '01', 0, 0, 40, -40)"),
               QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONCODIGO, VINGRUPO) "
                              "VALUES (1, '218810000', '2018-01-27', '10', 0, 40, 'F', '1', '00')"),
           };
}

// January, worked out by hand from the fixture's rows: each account opens
// with the chart's opening (month 00 with month 01); a detail's opening
// entry (111110100 "F", IE 1) is its opening, every other January movement
// leaves the opening empty ("-"); 411110100 of month 00 alone; the type-29
// debt 221110000 and the type-27 account 218810000 without detail (types 11
// to 26 only); the type-26 person typed " 1" as "2"; the type-17 bank
// account by DESCON's court code, its source empty; the budget allocation
// on the unit 01005 and, for the unit TABUNIDADE lacks, "0"; the transfer
// account's details on the body 02, the unit 01005 and, without unit, an
// empty one.
const QStringList kJaneiro = {
    Conta("111110100", "1000.00 | 500.00 | 200.00 | 1300.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1000.00 | 300.00 | 200.00 | 1100.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "- | 200.00 | 0.00 | 200.00"),
    Conta("111120100", "0.00 | 50.00 | 50.00 | 0.00"),
    Linha("111120100", "15", QStringLiteral("111120100;00000000;;"), "- | 50.00 | 50.00 | 0.00"),
    Conta("113110100", "0.00 | 80.00 | 0.00 | 80.00"),
    Linha("113110100", "17", QStringLiteral("113110100;00000000;P;0001234;;"), "- | 80.00 | 0.00 | 80.00"),
    Conta("211110100", "-300.00 | 0.00 | 100.00 | -400.00"),
    Conta("218810000", "0.00 | 0.00 | 40.00 | -40.00"),
    Conta("218910000", "0.00 | 0.00 | 70.00 | -70.00"),
    Linha("218910000", "16", QStringLiteral("218910000;00000000;P;;"), "- | 0.00 | 70.00 | -70.00"),
    Conta("221110000", "0.00 | 0.00 | 60.00 | -60.00"),
    Conta("237110100", "0.00 | 10.00 | 0.00 | 10.00"),
    Conta("351220100", "0.00 | 90.00 | 0.00 | 90.00"),
    Linha("351220100", "24", QStringLiteral("351220100;00000000;02;01005;"), "- | 60.00 | 0.00 | 60.00"),
    Linha("351220100", "24", QStringLiteral("351220100;00000000;02;;"), "- | 30.00 | 0.00 | 30.00"),
    Conta("411110100", "0.00 | 0.00 | 0.00 | 0.00"),
    Conta("522110101", "0.00 | 320.00 | 100.00 | 220.00"),
    Linha("522110101", "11", QLatin1String(kUnidade01005), "- | 300.00 | 100.00 | 200.00"),
    Linha("522110101", "11", QLatin1String(kUnidadeZero), "- | 20.00 | 0.00 | 20.00"),
    Conta("631100000", "0.00 | 40.00 | 0.00 | 40.00"),
    Linha("631100000", "26", QStringLiteral("631100000;00000000;2;12345678000190;F;"), "- | 40.00 | 0.00 | 40.00"),
    Conta("821110000", "0.00 | 50.00 | 0.00 | 50.00"),
};

// March from January and the closing month: this year's rows are those
// of the accounts every layout of types 11 to 28 writes alike, worked out by
// hand with them (SaldosBalancete): the transfer and type-27 accounts have
// no balances then.

struct Balancete : TBalanceteTeste<TdmGera2018> {
    Balancete() : TBalanceteTeste(Ano2018::kAno, &Ano2018::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), Comandos_Do_Ano());
    }
};

TEST_F(Balancete, JanuaryByTheChartsOpeningAndTheMonthsEntries)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1),
              QStringList{QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00")});
}

TEST_F(Balancete, MarchFromJanuaryCarriesTheDetails)
{
    Reconstroi("03", true);
    EXPECT_EQ(Linhas(1, 3), SaldosBalancete::Marco_Das_Contas_Do_Ano());
}

TEST_F(Balancete, TheClosingMonthTakesDecembersFinalsAndTheClosingEntries)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), SaldosBalancete::Encerramento_Das_Contas_Do_Ano());
}

// January's second opening entry of a detail replaces the first one's
// opening instead of adding to it: 111110100 "F" opens with 1000 (IE 1),
// not with 400 + 1000, whatever the order the rows come in.
TEST_F(Balancete, AJanuaryOpeningEntryReplacesTheOneBefore)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                                             "VALUES (1, '111110100', '2018-01-01', '0', 400, 0, 'F')")});
    Reconstroi("01");
    const QStringList linhas = Linhas(1, 1);
    const QString f = QStringLiteral("111110100 | 15 | 111110100;00000000;F; | ");
    const bool primeiroDepois = linhas.contains(f + QStringLiteral("1000.00 | 300.00 | 200.00 | 1100.00"));
    const bool segundoDepois = linhas.contains(f + QStringLiteral("400.00 | 300.00 | 200.00 | 500.00"));
    EXPECT_TRUE(primeiroDepois || segundoDepois) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(linhas.contains(f + QStringLiteral("1400.00 | 300.00 | 200.00 | 1500.00")));
}

// A detail is checked at each of the month's own movements while the month
// is rebuilt: January's gaps are told, the type-24 line without unit among
// them, the type-27 account's line is not (no detail); in March only the
// detail moving then is (218920000, though its line is left out for being
// all zeros), not the one carried from January (218910000's source);
// earlier months rebuilt first log nothing.
TEST_F(Balancete, TheDetailsAreCheckedAtTheMonthsOwnMovements)
{
    const QString conta = QStringLiteral(" | NÃO INFORMADO. | TIPO CONTA CORRENTE: ");
    EXPECT_EQ(Reconstroi("01", false),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("15, CONTA CONTÁBIL: 111120100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("17, CONTA CONTÁBIL: 113110100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218910000"),
                           QStringLiteral("ADVERTENCIA | UNIDADE/SUBUNIDADE ORÇAMENTÁRIA") + conta
                               + QStringLiteral("24, CONTA CONTÁBIL: 351220100")}));
    EXPECT_EQ(Reconstroi("03", true),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000")}));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys (types 27 to 32 have none).
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2018, [this](const char* mes) { Reconstroi(mes); });
}

// A pension body's rows, and its record 10, carry the fund "00000000" all
// the same: this layout takes no fund from CADFUNDO.
TEST_F(Balancete, APensionBodysFundIsZerosToo)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADFUNDO (FUNDO, COD_TCE) VALUES ('00000007', '12345678')")});
    Prepara("01");
    dm->tipoOrgao = QStringLiteral("05");
    dm->Atualizar_Saldos_Balancete();
    EXPECT_EQ(dm->FundoSaldos, QStringLiteral("00000000"));
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
}

// A stored final of exactly 999,999,999.00 is an opening like any other:
// the closing month opens the account and its detail with it.
TEST_F(Balancete, AnOpeningOf999999999IsCarried)
{
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOFINAL = 999999999 WHERE EMPRESA = 1 "
                                             "AND MES = 12 AND CONTACONTABIL = '522110101'")});
    Reconstroi("13");
    const QStringList linhas = Linhas(1, 13);
    EXPECT_TRUE(linhas.contains(Conta("522110101", "999999999.00 | 300.00 | 150.00 | 1000000149.00")))
        << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(
        Linha("522110101", "11", QLatin1String(kUnidade01005), "999999999.00 | 300.00 | 150.00 | 1000000149.00")))
        << linhas.join(QLatin1Char('\n')).toStdString();
}

// The file of a month and its log: record 10 before the account's details,
// zero rows not written, zero balances' natures by the account's first
// digit; the checks' rows on the line the rebuild stands at (1); no event
// check; March from January; the closing month; a month without any
// balance: "99;".
using BalanceteTeste::TCasoArquivo;

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<TCasoArquivo> {};

TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    Confere_Arquivo(GetParam().caso, GetParam().mes, GetParam().desdeJaneiro);
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(TCasoArquivo{"janeiro", "01"}, TCasoArquivo{"marco", "03", true},
                                           TCasoArquivo{"encerramento", "13"}, TCasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Balancete, ADatabaseOfTwoClientBasesIsRefused)
{
    Confere_Duas_Bases_Recusadas();
}

// A row the database refuses while the month is stored ends the rebuild
// with the database's error and leaves the month's stored rows as they were:
// neither the month deleted nor a row silently lost.
TEST_F(Balancete, ARefusedRowLeavesTheStoredMonthAsItWas)
{
    Confere_Linha_Recusada("351220100");
}

// An earlier commitment of GAVRO_RESTOS.XML found by its number, none for
// a number that is no number; the exercise's own commitment by its unit of
// CODLO and its number to the window's six digits.
TEST_F(Balancete, AnEarlierCommitmentWhoseNumberIsNoNumberFindsNoRow)
{
    Confere_Resto_Sem_Numero();
    TModuloBalancete::TContextoChave ctx = BalanceteTeste::Contexto_Maio("2018");
    ctx.restosAbertos = true;
    const QHash<QString, QString> linha = {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")}, {QStringLiteral("CODTCE"), QString()},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},         {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},      {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QString()},                   {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2018")},         {QStringLiteral("NDOC"), QStringLiteral("45")},
    };
    EXPECT_EQ(dm->Chave_Detalhe(14, BalanceteTeste::Colunas(linha), ctx).chave,
              QStringLiteral("111;00000000;02;01005;01005;04;122;0001;0000; ;319001;01;100;000045;2018;"));
}

// Type 24 on the entity's body and the unit, CODTCE before CODLO; no type
// beyond 26 has a detail or a query.
TEST_F(Balancete, TheTransfersDetailAndNoTypeBeyond26)
{
    Prepara("05");
    const TModuloBalancete::TContextoChave ctx = BalanceteTeste::Contexto_Maio("2018");
    QHash<QString, QString> linha = {{QStringLiteral("CODTCE"), QStringLiteral("03002")},
                                     {QStringLiteral("CODLO"), QStringLiteral("020105")},
                                     {QStringLiteral("CODIGO_TCE"), QStringLiteral("77")}};
    const TModuloBalancete::TLerColuna ler = BalanceteTeste::Colunas(linha);
    EXPECT_EQ(dm->Chave_Detalhe(24, ler, ctx).chave, QStringLiteral("111;00000000;02;03002;"));
    linha[QStringLiteral("CODTCE")] = QString();
    EXPECT_EQ(dm->Chave_Detalhe(24, ler, ctx).chave, QStringLiteral("111;00000000;02;01005;"));
    for (int tipo : {27, 28, 29, 30, 31, 32}) {
        SCOPED_TRACE(tipo);
        EXPECT_FALSE(dm->Consulta_Detalhe(tipo, true));
        EXPECT_TRUE(dm->Chave_Detalhe(tipo, ler, ctx).chave.isEmpty());
    }
}

} // namespace BalanceteGoldenTest2018_
