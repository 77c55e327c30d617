// The 2022 trial-balance package: the funds file against its golden files
// (IDE and CONSID are the other years' files, generators/anos); the
// balances of SICOM_MG_SALDOS rebuilt for January and the closing month of
// the city hall (fixtures/BALANCETE/BALANCETE/exercicio.sql and this year's
// transfer and bank accounts below) and the file written from them; March
// opened by February's stored finals, an unpaid commitment's by its row on
// the units of CODLO; this year's detail keys, TCE_RESTOS lookups and line
// checks; a database of two client bases refused.
#include "generators/2022/tests/Ano2022.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"

#include <ostream>
#include <gtest/gtest.h>

namespace BalanceteGoldenTest2022_ {

const TCasoMes kCasos[] = {
    // No entity of code 0: "99;"; with one, its records 10, 11 and 20 of
    // empty values.
    {"BALANCETE", "FUNDOS", "sem_fundos", "05"},
    {"BALANCETE", "FUNDOS", "entidade_zero", "05"},
};

struct ArquivosBalancete2022 : ::testing::TestWithParam<TCasoMes> {};

TEST_P(ArquivosBalancete2022, FileAndLogAsTheCourtReceivesThem)
{
    const TCasoMes& c = GetParam();
    ExecucaoAno::Confere_Golden(Ano2022::kAno, c, ExecucaoAno::Executa(Ano2022::kAno, c));
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, ArquivosBalancete2022, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return ExecucaoAno::Nome_Caso(info.param); });

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2022);
}

// This year's accounts on top of the exercise: a transfer received from the
// chamber (351120100: the receiving body 01, its organ 1 and unit 2048 of
// six digits) and one granted by the city hall (451120100: its own organ 2
// and unit 15 of three digits, the conceding body 02), and a movement of
// the type-22 bank account.
QStringList Comandos_Do_Ano()
{
    return {
        QStringLiteral("UPDATE TABEMPRESA SET CODIGO_ORG = '2', COD_UNID = '15' WHERE EMPRESA = 1"),
        QStringLiteral("UPDATE TABEMPRESA SET CODIGO_ORG = '1', COD_UNID = '2048' WHERE EMPRESA = 2"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('351120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('451120100', '(24)', 'A')"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '351120100', '01', 0, 100, 0, 100)"),
        QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                       "VALUES (1, '451120100', '01', 0, 0, 100, -100)"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '351120100', '2022-01-25', '10', 100, 0, '2', '1')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ORGAOCONCESSOR, ORGAORECEBEDOR) "
                       "VALUES (1, '451120100', '2022-01-25', '10', 0, 100, '2', '1')"),
        QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, CONTA) "
                       "VALUES (1, '821110000', '2022-01-05', '10', 50, 0, 'F', '12')"),
    };
}

// January, worked out by hand: the accounts' openings from month 00 and
// 01 of the court chart; the type-15 opening entry 1000 as the "F"
// detail's opening, 300 - 200 on top, the "P" detail without opening; the
// bank account of type 17 without CO, its source empty as the journal's
// three-character expression gives it for a row without binding group;
// the debt of group 22 "1"; the transfers' bodies and units; the person
// typed " 1" written "2"; the type-22 detail of attribute and bank account.
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00"),
    QStringLiteral("111120100 | 00 | 111120100;00000000; | 0.00 | 50.00 | 50.00 | 0.00"),
    QStringLiteral("111120100 | 15 | 111120100;00000000;; | - | 50.00 | 50.00 | 0.00"),
    QStringLiteral("113110100 | 00 | 113110100;00000000; | 0.00 | 80.00 | 0.00 | 80.00"),
    QStringLiteral("113110100 | 17 | 113110100;00000000;P;0001234;; | - | 80.00 | 0.00 | 80.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00"),
    QStringLiteral("221110000 | 00 | 221110000;00000000; | 0.00 | 0.00 | 60.00 | -60.00"),
    QStringLiteral("221110000 | 29 | 221110000;00000000;P;;1; | - | 0.00 | 60.00 | -60.00"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00"),
    QStringLiteral("351120100 | 00 | 351120100;00000000; | 0.00 | 100.00 | 0.00 | 100.00"),
    QStringLiteral("351120100 | 24 | 351120100;00000000;01;01002048; | - | 100.00 | 0.00 | 100.00"),
    QStringLiteral("411110100 | 00 | 411110100;00000000; | 0.00 | 0.00 | 0.00 | 0.00"),
    QStringLiteral("451120100 | 00 | 451120100;00000000; | 0.00 | 0.00 | 100.00 | -100.00"),
    QStringLiteral("451120100 | 24 | 451120100;00000000;02;02015; | - | 0.00 | 100.00 | -100.00"),
    QStringLiteral("631100000 | 00 | 631100000;00000000; | 0.00 | 40.00 | 0.00 | 40.00"),
    QStringLiteral("631100000 | 26 | 631100000;00000000;2;12345678000190;F; | - | 40.00 | 0.00 | 40.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
    QStringLiteral("821110000 | 22 | 821110000;00000000;F;0001234; | - | 50.00 | 0.00 | 50.00"),
};

// The closing month, by hand: December's stored finals as openings (1400,
// -400; F 1200, P 200), the months 13 and 14 on the accounts, the closing
// entries on the details, which close at zero; the details' ordinary
// entries of the year give no movement.
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2022> {
    Balancete() : TBalanceteTeste(Ano2022::kAno, &Ano2022::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), Comandos_Do_Ano());
    }
};

TEST_F(Balancete, JanuaryByThisYearsDetails)
{
    Reconstroi("01");
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 1),
              QStringList{QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00")});
}

TEST_F(Balancete, TheClosingMonthCarriesDecembersFinals)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// March without the update from January, by hand: February's stored finals
// open the account (1300) and its "F" detail (50), the month's two credits
// of 10 close that detail at 30; the "P" detail, which moved only in
// January and has no February row, is carried from 0 with no movement.
TEST_F(Balancete, MarchOpensWithFebruarysStoredFinals)
{
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                        "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 2, 2022, '111110100', '00', "
                        "'111110100;00000000;', 1300, 0, 0, 1300)"),
         QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                        "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 2, 2022, '111110100', '15', "
                        "'111110100;00000000;F;', 50, 0, 0, 50)"),
         QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                        "VALUES (1, '111110100', '03', 1250, 0, 20, 1230)"),
         QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                        "VALUES (1, '111110100', '2022-03-05', '10', 0, 10, 'F')"),
         QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) "
                        "VALUES (1, '111110100', '2022-03-20', '10', 0, 10, 'F')")});
    EXPECT_EQ(Reconstroi("03", false), QStringList());
    EXPECT_EQ(Linhas(1, 3),
              (QStringList{QStringLiteral("111110100 | 00 | 111110100;00000000; | 1300.00 | 0.00 | 20.00 | 1280.00"),
                           QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 50.00 | 0.00 | 20.00 | 30.00"),
                           QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 0.00 | 0.00 | 0.00 | 0.00")}));
}

// A commitment of the exercise whose February row was stored on the units
// of its CODLO (020105: 01005) while its unit now has the court code 02099:
// March keys it on 02099 and opens it with that row's final, by hand -40
// and a credit of 15 giving -55. TCE_RESTOS is empty: told once.
TEST_F(Balancete, AnUnpaidCommitmentOpensWithItsRowOnTheUnitsOfCodlo)
{
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('531100000', '(14)', 'A')"),
         QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODTCE) VALUES ('020105', '02099')"),
         QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, "
                        "DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES (0, 1, 2, 2022, '531100000', '14', "
                        "'531100000;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;57;2022;', -40, 0, 0, -40)"),
         QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                        "VALUES (1, '531100000', '03', -40, 0, 15, -55)"),
         QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CDCATEC, CODLO, CDFUNCAO, "
                        "CDSUBFUNCAO, CDPROGRAMA, CDPROJATIV, FONCODIGO, VINGRUPO, NDOC, ANO_DOC) VALUES (1, '531100000', "
                        "'2022-03-10', '10', 0, 15, '3.1.90.01.01', '020105', '04', '122', '0001', '2001', '1', '00', "
                        "'57', '2022')")});
    EXPECT_EQ(Reconstroi("03", false),
              QStringList{QStringLiteral("ADVERTENCIA | RESTOS A PAGAR | Configure os Restos a Pagar, caso existam! | "
                                         "Módulo Gerador > Contas > Restos a Pagar")});
    EXPECT_EQ(Linhas(1, 3),
              (QStringList{QStringLiteral("531100000 | 00 | 531100000;00000000; | -40.00 | 0.00 | 15.00 | -55.00"),
                           QStringLiteral("531100000 | 14 | 531100000;00000000;02;02099;02099;04;122;0001;2001; "
                                          ";319001;01;100;57;2022; | -40.00 | 0.00 | 15.00 | -55.00")}));
}

// A type-31 revenue of January on a credit operation's source: 30,00 of
// source 174 (FONCODIGO 01, VINGRUPO 174) and 20,00 of source 100 on one
// contract (number 12/2021, signed 03/11/2021). Only the credit operation's
// detail names the contract's number before its "/" and its signing day;
// the amendment "3", no revenue or allocation naming one.
TEST_F(Balancete, ACreditOperationsRevenueNamesItsContract)
{
    inst.Executa(
        inst.Ano(),
        {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('621200000', '(31)', 'A')"),
         QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                        "VALUES (1, '621200000', '01', 0, 0, 50, -50)"),
         QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, EMPRESA, CODIGO, CONTRATONUM, DTASSI) "
                        "VALUES (9, 1, '000009', '12/2021', '2021-11-03')"),
         QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CODRE, FONCODIGO, VINGRUPO, "
                        "CONTRATO) VALUES (1, '621200000', '2022-01-10', '10', 0, 30, '2.1.1.4.51.1.1.00', '01', "
                        "'174', '000009')"),
         QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CODRE, FONCODIGO, VINGRUPO, "
                        "CONTRATO) VALUES (1, '621200000', '2022-01-12', '10', 0, 20, '2.1.1.4.51.1.1.00', '01', "
                        "'100', '000009')")});
    Reconstroi("01");
    QStringList linhas;
    for (const QString& l : Linhas(1, 1))
        if (l.startsWith(QLatin1String("621200000")))
            linhas << l;
    EXPECT_EQ(linhas,
              (QStringList{QStringLiteral("621200000 | 00 | 621200000;00000000; | 0.00 | 0.00 | 50.00 | -50.00"),
                           QStringLiteral("621200000 | 31 | 621200000;00000000;21145111;100;3;;; | - | 0.00 | 20.00 "
                                          "| -20.00"),
                           QStringLiteral("621200000 | 31 | 621200000;00000000;21145111;174;3;12;03112021; | - | "
                                          "0.00 | 30.00 | -30.00")}));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys (type 22 too).
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2022, [this](const char* mes) { Reconstroi(mes); });
}

// A month without the previous month's balances is told once, and not
// with the update from January.
TEST_F(Balancete, AMonthWithoutTheStoredPreviousOneIsTold)
{
    SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
        inst, 2022, [this](const char* mes, bool desdeJaneiro) { return Reconstroi(mes, desdeJaneiro); });
}

// The file of a month and its log: record 10 before the account's details,
// the zero account 411110100 not written, the type-22 account with its
// detail; the closing month; a month without any balance: "99;".
struct CasoArquivo {
    const char* caso;
    const char* mes;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.caso; }

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    Confere_Arquivo(GetParam().caso, GetParam().mes);
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(CasoArquivo{"janeiro", "01"}, CasoArquivo{"encerramento", "13"},
                                           CasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Balancete, ADatabaseOfTwoClientBasesIsRefused)
{
    Confere_Duas_Bases_Recusadas();
}

using BalanceteTeste::Colunas;

TModuloBalancete::TContextoChave Contexto_Maio(const char* conta = "111")
{
    return BalanceteTeste::Contexto_Maio("2022", conta);
}

// The keys of this year's own types from a journal row's columns.
TEST_F(Balancete, ThisYearsDetailKeys)
{
    Prepara("05");
    const QHash<QString, QString> base = {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")},
        {QStringLiteral("CODTCE"), QString()},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},
        {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},
        {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QStringLiteral("2001")},
        {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ISF"), QStringLiteral("P")},
        {QStringLiteral("CONTA"), QStringLiteral("0001234")},
        {QStringLiteral("FORN_IDENT"), QStringLiteral("12.345.678/0001-90")},
        {QStringLiteral("TIPORECURSO"), QStringLiteral("10000")},
        {QStringLiteral("TIPOEMP_RPPS"), QStringLiteral("1")},
        {QStringLiteral("CODRE"), QStringLiteral("1.1.1.2.50.0.1.00")},
        {QStringLiteral("EMENDA_PARLAMENTAR"), QStringLiteral("3")},
        {QStringLiteral("NROCONTRATOOP"), QString()},
        {QStringLiteral("DATAASSINATURAOP"), QString()},
        {QStringLiteral("NDOC"), QStringLiteral("57")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2022")},
    };
    const struct {
        int tipo;
        const char* orgao;
        const char* chave;
    } casos[] = {
        // The unit from CODLO 020105; a commitment of the exercise numbered
        // to the window's width; no CO.
        {14, "02", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;000057;2022;"},
        // A patrimonial attribute carries no source.
        {16, "02", "111;00000000;P;;"},
        {17, "02", "111;00000000;P;0001234;100;"},
        {20, "02", "111;00000000;12345678000190;10000;04;122;319001;01;100;"},
        {22, "02", "111;00000000;P;0001234;"},
        {27, "02", "111;00000000;02;01005;100;P;"},
        // The pension commitment type only for a pension body.
        {30, "02", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100;;"},
        {30, "05", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100;1;"},
        {31, "02", "111;00000000;11125001;100;3;;;"},
    };
    TModuloBalancete::TContextoChave ctx = Contexto_Maio();
    const TModuloBalancete::TLerColuna ler = Colunas(base);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        dm->tipoOrgao = QString::fromLatin1(c.orgao);
        EXPECT_EQ(dm->Chave_Detalhe(c.tipo, ler, ctx).chave, QString::fromLatin1(c.chave));
    }
    // Type 32 is not this year's.
    EXPECT_TRUE(dm->Chave_Detalhe(32, ler, ctx).chave.isEmpty());
    EXPECT_FALSE(dm->Consulta_Detalhe(32, true).has_value());
    EXPECT_TRUE(dm->Consulta_Detalhe(22, true).has_value());
}

// An earlier commitment in TCE_RESTOS: by the court's number as the table
// holds it, else by the suite's number, in the commitment's exercise; a
// number with a "/" is read like any other, one that is no whole number
// has no row by the suite's number. The type-14 key takes the row's units
// and court number, or, without a row, CODTCE and the number as read.
TEST_F(Balancete, TheUnpaidCommitmentsOfEarlierExercises)
{
    Prepara("05");
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (1, '0057', 57, 2021, '02003', '02001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (2, '88', 12, 2021, '02004', '02002')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (3, '31/2020', 31, 2020, '03001', '03001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (4, '12', 99, 2020, '04001', '04002')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (5, '7', 8, 2021, '05001', '05001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (6, '70', 7, 2021, '06001', '06001')")});
    ASSERT_TRUE(dm->Abrir_Restos_A_Pagar());
    const struct {
        const char *ndoc, *ano;
        bool achado;
        const char *unidade, *origem, *numero;
    } casos[] = {
        {"88", "2021", true, "02004", "02002", "88"},
        // The court's number before the suite's (row 6 has the suite's 7).
        {"7", "2021", true, "05001", "05001", "7"},
        // "0057" is not "57": found by the suite's number.
        {"57", "2021", true, "02003", "02001", "0057"},
        {"12", "2020", true, "04001", "04002", "12"},
        {"12", "2021", true, "02004", "02002", "88"},
        {"31/2020", "2020", true, "03001", "03001", "31/2020"},
        {"57", "2020", false, "", "", ""},
        {"A9", "2021", false, "", "", ""},
        {"88", "", false, "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ndoc) + "/" + c.ano);
        TModuloBalancete::TResto r;
        ASSERT_EQ(dm->Buscar_Resto(QString::fromLatin1(c.ndoc), QString::fromLatin1(c.ano), r), c.achado);
        if (c.achado) {
            EXPECT_EQ(r.unidade, QString::fromLatin1(c.unidade));
            EXPECT_EQ(r.unidadeOrigem, QString::fromLatin1(c.origem));
            EXPECT_EQ(r.numero, QString::fromLatin1(c.numero));
        }
    }

    QHash<QString, QString> linha = {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")}, {QStringLiteral("CODTCE"), QStringLiteral("01099")},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},         {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},      {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QStringLiteral("2001")},      {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2021")},
    };
    TModuloBalancete::TContextoChave ctx = Contexto_Maio();
    ctx.restosAbertos = true;
    ctx.buscarResto = [this](const QString& ndoc, const QString& ano, TModuloBalancete::TResto& r) {
        return dm->Buscar_Resto(ndoc, ano, r);
    };
    const TModuloBalancete::TLerColuna ler = Colunas(linha);
    dm->tipoOrgao = QStringLiteral("02");
    linha[QStringLiteral("NDOC")] = QStringLiteral("57");
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;100;0057;2021;"));
    linha[QStringLiteral("NDOC")] = QStringLiteral("900");
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;01099;01099;04;122;0001;2001; ;319001;01;100;900;2021;"));
}

// This year's own line checks: the type-14 units by their plain captions
// and no CO part, type 27's attribute at part 5, type 31's amendment.
TEST_F(Balancete, ThisYearsLineChecks)
{
    Prepara("05");
    const auto aviso = [](const char* titulo, const char* tipo) {
        return QStringLiteral("ADVERTENCIA | ") + QString::fromUtf8(titulo)
               + QStringLiteral(" | NÃO INFORMADO. | TIPO CONTA CORRENTE: ") + QString::fromLatin1(tipo)
               + QStringLiteral(", CONTA CONTÁBIL: 111");
    };
    const struct {
        const char* tipo;
        const char* linha;
        QStringList log;
    } casos[] = {
        {"14", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;000057;2022", {}},
        {"14", "111;00000000;02; ; ;04;122;0001;2001; ;319001;01;100;000057;",
         {aviso("UNIDADE/SUBUNIDADE ORÇAMENTÁRIA", "14"), aviso("UNIDADE/SUBUNIDADE ORÇAMENTÁRIA ORIGINAL", "14"),
          aviso("ANO DE INSCRIÇÃO", "14")}},
        {"27", "111;00000000;02;01005;100;P", {}},
        {"27", "111;00000000;02; ;100; ", {aviso("UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA", "27"),
                                             aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "27")}},
        {"31", "111;00000000;11125001;100; ; ; ", {aviso("TIPO DE EMENDA PARLAMENTAR", "31")}},
        {"22", "111;00000000; ; ", {aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "22"), aviso("CONTA BANCÁRIA", "22")}},
        {"32", "111; ; ; ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        dm->Iniciar_Log_Execucao();
        dm->Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromLatin1(c.linha));
        EXPECT_EQ(Log(), c.log);
    }
}

} // namespace BalanceteGoldenTest2022_
