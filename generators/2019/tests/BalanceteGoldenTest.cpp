// The 2019 trial balance: the balances of SICOM_MG_SALDOS rebuilt for
// January, March (from January) and the closing month of the city hall
// (fixtures/BALANCETE/BALANCETE/exercicio.sql, 2020's a year earlier, and
// this year's accounts below) and the file written from them; the details
// checked at each of the month's movements during the rebuild; a database
// of two client bases refused; the run's purchases lock before the trial
// balance's writers and its journal lock.
#include "generators/2019/tests/Ano2019.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

namespace BalanceteGoldenTest2019_ {

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2019);
}

// An allocation's columns of the journal: expense 3.1.90.01.01,
// function 04, subfunction 122, program 0001, action 2001, source 100.
const QString kDotacao =
    QStringLiteral("CDCATEC, CODLO, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONCODIGO, VINGRUPO");

QString Dotacao(const char* data, const char* ie, const char* debito, const char* credito, const char* codlo)
{
    return QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1) VALUES (1, '522110101', "
                          "'%2', '%3', %4, %5, '3.1.90.01.01', '%6', '04', '122', '0001', '2001', '1', '00')")
        .arg(kDotacao, QLatin1String(data), QLatin1String(ie), QLatin1String(debito), QLatin1String(credito),
             QLatin1String(codlo));
}

QString Mes(const char* conta, const char* mes, const char* valores)
{
    return QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                          "VALUES (1, '%1', '%2', %3)")
        .arg(QLatin1String(conta), QLatin1String(mes), QLatin1String(valores));
}

QString Saldo(const char* tipo, const char* detalhe, const char* valor)
{
    return QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                          "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 12, 2019, '522110101', "
                          "'%1', '%2', %3, 0, 0, %3)")
        .arg(QLatin1String(tipo), QLatin1String(detalhe), QLatin1String(valor));
}

const char* const kUnidade01005 = "522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100;";
const char* const kUnidadeZero = "522110101;00000000;02;0;04;122;0001;2001; ;319001;01;100;";

// This year's accounts on top of the exercise: a budget account of type 11
// (522110101) moving in January on the unit 020105 (no court code: 01005)
// and on the unit 990101, which TABUNIDADE lacks, in March on 020105, with
// December's stored finals, its closing months 13 and 14 and December's
// closing entries; a type-16 liability (218910000) moving in January with
// attribute "P" and no source, only carried in March; another one
// (218920000) whose only movement, in March, has neither attribute nor
// source and no amount; March's movement of 111110100.
QStringList Comandos_Do_Ano()
{
    return {
        QStringLiteral("INSERT INTO TABUNIDADE (CODLO) VALUES ('020105')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('522110101', '(11)', 'A')"),
        Mes("522110101", "01", "0, 320, 100, 220"),
        Mes("522110101", "02", "220, 0, 0, 220"),
        Mes("522110101", "03", "220, 50, 0, 270"),
        Mes("522110101", "12", "1000, 0, 0, 1000"),
        Mes("522110101", "13", "0, 300, 100, 0"),
        Mes("522110101", "14", "0, 0, 50, 0"),
        Dotacao("2019-01-20", "10", "300", "100", "020105"),
        Dotacao("2019-01-22", "10", "20", "0", "990101"),
        Dotacao("2019-03-05", "10", "50", "0", "020105"),
        Dotacao("2019-12-31", "30", "300", "100", "020105"),
        Dotacao("2019-12-31", "31", "0", "50", "020105"),
        Saldo("00", "522110101;00000000;", "1000"),
        Saldo("11", kUnidade01005, "1000"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218910000', '(16)', 'A')"),
        Mes("218910000", "01", "0, 0, 70, -70"),
        Mes("218910000", "02", "-70, 0, 0, -70"),
        Mes("218910000", "03", "-70, 0, 0, -70"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                       "VALUES (1, '218910000', '2019-01-21', '10', 0, 70, 'P')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('218920000', '(16)', 'A')"),
        Mes("218920000", "03", "0, 0, 0, 0"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI) "
                       "VALUES (1, '218920000', '2019-03-12', '10', 0, 0)"),
        Mes("111110100", "02", "1300, 0, 0, 1300"),
        Mes("111110100", "03", "1300, 100, 0, 1400"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                       "(1, '111110100', '2019-03-10', '10', 100, 0, 'F')"),
    };
}

QString Linha(const char* conta, const char* tipo, const QString& detalhe, const char* valores)
{
    return QLatin1String(conta) + QStringLiteral(" | ") + QLatin1String(tipo) + QStringLiteral(" | ") + detalhe
           + QStringLiteral(" | ") + QLatin1String(valores);
}

QString Conta(const char* conta, const char* valores)
{
    return Linha(conta, "00", QLatin1String(conta) + QStringLiteral(";00000000;"), valores);
}

// January, worked out by hand from the fixture's rows: each account opens
// with the chart's opening (month 00 with month 01); a detail's opening
// entry (111110100 "F", IE 1) is its opening, every other January movement
// leaves the opening empty ("-"); 411110100 of month 00 alone; the type-29
// debt 221110000 without detail (types 11 to 28 only); the type-26 person
// typed " 1" as "2"; the type-17 bank account by DESCON's court code, its
// source empty; the budget allocation on the unit 01005 and, for the unit
// TABUNIDADE lacks, "0".
const QStringList kJaneiro = {
    Conta("111110100", "1000.00 | 500.00 | 200.00 | 1300.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1000.00 | 300.00 | 200.00 | 1100.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "- | 200.00 | 0.00 | 200.00"),
    Conta("111120100", "0.00 | 50.00 | 50.00 | 0.00"),
    Linha("111120100", "15", QStringLiteral("111120100;00000000;;"), "- | 50.00 | 50.00 | 0.00"),
    Conta("113110100", "0.00 | 80.00 | 0.00 | 80.00"),
    Linha("113110100", "17", QStringLiteral("113110100;00000000;P;0001234;;"), "- | 80.00 | 0.00 | 80.00"),
    Conta("211110100", "-300.00 | 0.00 | 100.00 | -400.00"),
    Conta("218910000", "0.00 | 0.00 | 70.00 | -70.00"),
    Linha("218910000", "16", QStringLiteral("218910000;00000000;P;;"), "- | 0.00 | 70.00 | -70.00"),
    Conta("221110000", "0.00 | 0.00 | 60.00 | -60.00"),
    Conta("237110100", "0.00 | 10.00 | 0.00 | 10.00"),
    Conta("411110100", "0.00 | 0.00 | 0.00 | 0.00"),
    Conta("522110101", "0.00 | 320.00 | 100.00 | 220.00"),
    Linha("522110101", "11", QLatin1String(kUnidade01005), "- | 300.00 | 100.00 | 200.00"),
    Linha("522110101", "11", QLatin1String(kUnidadeZero), "- | 20.00 | 0.00 | 20.00"),
    Conta("631100000", "0.00 | 40.00 | 0.00 | 40.00"),
    Linha("631100000", "26", QStringLiteral("631100000;00000000;2;12345678000190;F;"), "- | 40.00 | 0.00 | 40.00"),
    Conta("821110000", "0.00 | 50.00 | 0.00 | 50.00"),
};

// March rebuilt from January, by hand: 111110100 opens with February's
// final 1300 and moves 100 on its "F" detail (1100 + 100), the "P" one
// carried (200); the allocation opens with 220 and moves 50 on 01005 (200 +
// 50), the unit "0" carried (20); 218910000 carried (-70); 218920000 at
// zero; the city hall's 237110100 gets no row in the months 02 to 12.
const QStringList kMarco = {
    Conta("111110100", "1300.00 | 100.00 | 0.00 | 1400.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1100.00 | 100.00 | 0.00 | 1200.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "200.00 | 0.00 | 0.00 | 200.00"),
    Conta("218910000", "-70.00 | 0.00 | 0.00 | -70.00"),
    Linha("218910000", "16", QStringLiteral("218910000;00000000;P;;"), "-70.00 | 0.00 | 0.00 | -70.00"),
    Conta("218920000", "0.00 | 0.00 | 0.00 | 0.00"),
    Linha("218920000", "16", QStringLiteral("218920000;00000000;;;"), "0.00 | 0.00 | 0.00 | 0.00"),
    Conta("522110101", "220.00 | 50.00 | 0.00 | 270.00"),
    Linha("522110101", "11", QLatin1String(kUnidade01005), "200.00 | 50.00 | 0.00 | 250.00"),
    Linha("522110101", "11", QLatin1String(kUnidadeZero), "20.00 | 0.00 | 0.00 | 20.00"),
};

// The closing month, by hand: December's stored finals as openings (1400,
// -400; F 1200, P 200; 522110101 1000 and its allocation on 01005 1000),
// the months 13 and 14 on the accounts, the closing entries on the details;
// the budget account takes its debits and credits apart (300 of debit, 100
// + 50 of credit: 1150), its allocation likewise from the closing rows 30
// and 31; the unit "0", without December's row, carried at zero.
const QStringList kEncerramento = {
    Conta("111110100", "1400.00 | 0.00 | 1400.00 | 0.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;F;"), "1200.00 | 0.00 | 1200.00 | 0.00"),
    Linha("111110100", "15", QStringLiteral("111110100;00000000;P;"), "200.00 | 0.00 | 200.00 | 0.00"),
    Conta("211110100", "-400.00 | 400.00 | 0.00 | 0.00"),
    Conta("522110101", "1000.00 | 300.00 | 150.00 | 1150.00"),
    Linha("522110101", "11", QLatin1String(kUnidade01005), "1000.00 | 300.00 | 150.00 | 1150.00"),
    Linha("522110101", "11", QLatin1String(kUnidadeZero), "0.00 | 0.00 | 0.00 | 0.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2019> {
    Balancete() : TBalanceteTeste(Ano2019::kAno, &Ano2019::Modulo, &Instala_PCASP) {}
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
    EXPECT_EQ(Linhas(1, 3), kMarco);
}

TEST_F(Balancete, TheClosingMonthTakesTheBudgetsDebitsAndCreditsApart)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// A detail is checked at each of the month's own movements while the month
// is rebuilt: January's gaps are told; in March only the detail moving
// then is (218920000, though its line is left out for being all zeros),
// not the one carried from January (218910000's source); earlier months
// rebuilt first log nothing.
TEST_F(Balancete, TheDetailsAreCheckedAtTheMonthsOwnMovements)
{
    const QString conta = QStringLiteral(" | NÃO INFORMADO. | TIPO CONTA CORRENTE: ");
    EXPECT_EQ(Reconstroi("01", false),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("15, CONTA CONTÁBIL: 111120100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("17, CONTA CONTÁBIL: 113110100"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218910000")}));
    EXPECT_EQ(Reconstroi("03", true),
              (QStringList{QStringLiteral("ADVERTENCIA | ATRIBUTO SUPERÁVIT FINANCEIRO") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000"),
                           QStringLiteral("ADVERTENCIA | FONTE DE RECURSOS") + conta
                               + QStringLiteral("16, CONTA CONTÁBIL: 218920000")}));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys (types 29 to 32 have none).
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2019, [this](const char* mes) { Reconstroi(mes); });
}

// The file of a month and its log: record 10 before the account's details,
// zero rows not written, zero balances' natures by the account's first
// digit; the checks' rows on the line the rebuild stands at (1); March from
// January; the closing month; a month without any balance leaves the file
// empty.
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
    Reconstroi("01");
    const QStringList antes = Linhas(1, 1);
    inst.Executa(inst.Ano(),
                 {QStringLiteral("CREATE EXCEPTION E_SALDO_RECUSADO 'recusado'"),
                  QStringLiteral("CREATE TRIGGER T_SALDO_RECUSADO FOR SICOM_MG_SALDOS BEFORE INSERT AS BEGIN "
                                 "IF (NEW.CONTACONTABIL = '631100000') THEN EXCEPTION E_SALDO_RECUSADO; END"),
                  QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = 45, SALDO_FINAL = 45 WHERE BALCO = '631100000' "
                                 "AND MES = '01'")});
    Prepara("01");
    EXPECT_ANY_THROW(dm->Atualizar_Saldos_Balancete());
    EXPECT_EQ(Linhas(1, 1), antes);
}

// An earlier commitment of GAVRO_RESTOS.XML is found by the suite's number
// read as a whole number in the commitment's exercise; a number that is no
// whole number finds no row instead of ending the run, and its detail keeps
// the units and the number empty, which the checks then tell.
TEST_F(Balancete, AnEarlierCommitmentWhoseNumberIsNoNumberFindsNoRow)
{
    inst.Executa(inst.Ano(), {QStringLiteral(
        "INSERT INTO XMLFORFILES (PK_XMLFORFILES, NOMEARQUIVO, ARQUIVO, DB) VALUES (7, 'GAVRO_RESTOS.XML', "
        "'<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"NRO_EMP_KWIM\" fieldtype=\"i4\"/><FIELD attrname=\"EXERCICIO_EMP\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"COD_UNIDADE\" fieldtype=\"string\" WIDTH=\"8\"/>"
        "<FIELD attrname=\"COD_UNIDADE_ORIG\" fieldtype=\"string\" WIDTH=\"8\"/>"
        "<FIELD attrname=\"NRO_EMP_SICOM\" fieldtype=\"string\" WIDTH=\"22\"/></FIELDS><PARAMS/></METADATA>"
        "<ROWDATA><ROW NRO_EMP_KWIM=\"12\" EXERCICIO_EMP=\"2018\" COD_UNIDADE=\"02003\" COD_UNIDADE_ORIG=\"02001\" "
        "NRO_EMP_SICOM=\"12\"/></ROWDATA></DATAPACKET>', 1)")});
    Prepara("05");
    ASSERT_TRUE(dm->Restos_Abertos());
    TModuloBalancete::TContextoChave ctx = BalanceteTeste::Contexto_Maio("2019");
    ctx.restosAbertos = true;
    ctx.buscarResto = [this](const QString& ndoc, const QString& ano, TModuloBalancete::TResto& r) {
        return dm->Buscar_Resto(ndoc, ano, r);
    };
    QHash<QString, QString> linha = {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")}, {QStringLiteral("CODTCE"), QString()},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},         {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},      {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QString()},                   {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2018")},         {QStringLiteral("NDOC"), QStringLiteral("012")},
    };
    const TModuloBalancete::TLerColuna ler = BalanceteTeste::Colunas(linha);
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;0000; ;319001;01;100;12;2018;"));
    linha[QStringLiteral("NDOC")] = QStringLiteral("A9");
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;;;04;122;0001;0000; ;319001;01;100;;2018;"));
}

} // namespace BalanceteGoldenTest2019_
