// The 2020 trial balance: the balances of SICOM_MG_SALDOS rebuilt for
// January, March (from January) and the closing month of the city hall
// (fixtures/BALANCETE/BALANCETE/exercicio.sql, 2021's a year earlier, and
// this year's accounts below) and the file written from them; this year's
// detail keys, GAVRO_RESTOS.XML lookups, line checks and January 2020's
// change of sources; a database of two client bases refused.
#include "generators/2020/tests/Ano2020.h"
#include "generators/2020/tests/JaneiroBalancete2020.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"
#include "platform/testkit/Printers.h"

#include <ostream>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace BalanceteGoldenTest2020_ {

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2020);
}

using JaneiroBalancete2020::kDotacao;
using JaneiroBalancete2020::kValoresDotacao;

// January, worked out by hand from the fixture's rows: the accounts and
// details 2021 writes alike (111110100 and its "F" and "P" details,
// 111120100, the bank account 113110100 with its empty source, 211110100,
// 237110100, 411110100 of month 00 alone, the person of 631100000), the
// type-29 debt 221110000 without detail (no such type this year); the bank
// account without court code on 111130100 and on the type-22 account, its
// suite's number never taken in its place; the type-16
// "P" detail with its source; the transfer received, the receiving body 01
// and the unit 01005; the budget allocation with its sub-element 01; the
// carried commitment 12/2018: its opening of 500 of credit on source 159
// continues the previous exercise's detail of source 150 (opening -500),
// which then hands it to the 159 one by entries of kind 2 (500 of debit
// there, 500 of credit here), the account taking both sides (-500 + 530 -
// 500 = -470, its details' sum); commitment 99/2019, missing from the
// document, with empty units and number.
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00"),
    QStringLiteral("111120100 | 00 | 111120100;00000000; | 0.00 | 50.00 | 50.00 | 0.00"),
    QStringLiteral("111120100 | 15 | 111120100;00000000;; | - | 50.00 | 50.00 | 0.00"),
    QStringLiteral("111130100 | 00 | 111130100;00000000; | 0.00 | 20.00 | 0.00 | 20.00"),
    QStringLiteral("111130100 | 28 | 111130100;00000000;;100; | - | 20.00 | 0.00 | 20.00"),
    QStringLiteral("113110100 | 00 | 113110100;00000000; | 0.00 | 80.00 | 0.00 | 80.00"),
    QStringLiteral("113110100 | 17 | 113110100;00000000;P;0001234;; | - | 80.00 | 0.00 | 80.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00"),
    QStringLiteral("218910000 | 00 | 218910000;00000000; | 0.00 | 0.00 | 70.00 | -70.00"),
    QStringLiteral("218910000 | 16 | 218910000;00000000;P;100; | - | 0.00 | 70.00 | -70.00"),
    QStringLiteral("221110000 | 00 | 221110000;00000000; | 0.00 | 0.00 | 60.00 | -60.00"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00"),
    QStringLiteral("351120100 | 00 | 351120100;00000000; | 0.00 | 100.00 | 0.00 | 100.00"),
    QStringLiteral("351120100 | 24 | 351120100;00000000;01;01005; | - | 100.00 | 0.00 | 100.00"),
    QStringLiteral("411110100 | 00 | 411110100;00000000; | 0.00 | 0.00 | 0.00 | 0.00"),
    QStringLiteral("522110101 | 00 | 522110101;00000000; | 0.00 | 300.00 | 100.00 | 200.00"),
    QStringLiteral("522110101 | 11 | 522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100; | - | 300.00 | "
                   "100.00 | 200.00"),
    QStringLiteral("631100000 | 00 | 631100000;00000000; | 0.00 | 40.00 | 0.00 | 40.00"),
    QStringLiteral("631100000 | 26 | 631100000;00000000;2;12345678000190;F; | - | 40.00 | 0.00 | 40.00"),
    QStringLiteral("631200000 | 00 | 631200000;00000000; | -500.00 | 530.00 | 500.00 | -470.00"),
    QStringLiteral("631200000 | 14 | 631200000;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;150;12;2018; | "
                   "-500.00 | 500.00 | 0.00 | 0.00"),
    QStringLiteral("631200000 | 14 | 631200000;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;159;12;2018; | "
                   "0.00 | 0.00 | 500.00 | -500.00"),
    QStringLiteral("631200000 | 14 | 631200000;00000000;02;;;04;122;0001;2001; ;319001;01;100;;2019; | - | 30.00 | "
                   "0.00 | 30.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
    QStringLiteral("821110000 | 22 | 821110000;00000000;F;; | - | 50.00 | 0.00 | 50.00"),
};

// March rebuilt from January, by hand: 111110100 opens with February's
// final 1300 and moves 100 on its "F" detail (1100 + 100), the "P" one
// carried (200); the allocation opens with 200 and moves 50 (250); the city
// hall's 237110100 gets no row in the months 02 to 12.
const QStringList kMarco = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1300.00 | 100.00 | 0.00 | 1400.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1100.00 | 100.00 | 0.00 | 1200.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 0.00 | 200.00"),
    QStringLiteral("522110101 | 00 | 522110101;00000000; | 200.00 | 50.00 | 0.00 | 250.00"),
    QStringLiteral("522110101 | 11 | 522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100; | 200.00 | 50.00 | "
                   "0.00 | 250.00"),
};

// The closing month, by hand: December's stored finals as openings (1400,
// -400; F 1200, P 200; 522110101 1000 and its allocation 1000), the months 13
// and 14 on the accounts, the closing entries on the details, which close at
// zero; the budget account nets its months 13 and 14 (300 + 0 - 100 - 50 =
// 150 of debit, 1150), its allocation each closing row (30: 300 - 100 = 200
// of debit; 31: 50 of credit; 1150).
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
    QStringLiteral("522110101 | 00 | 522110101;00000000; | 1000.00 | 150.00 | 0.00 | 1150.00"),
    QStringLiteral("522110101 | 11 | 522110101;00000000;02;01005;04;122;0001;2001; ;319001;01;100; | 1000.00 | "
                   "200.00 | 50.00 | 1150.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2020> {
    Balancete() : TBalanceteTeste(Ano2020::kAno, &Ano2020::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), JaneiroBalancete2020::Comandos_Do_Ano());
        JaneiroBalancete2020::Carrega_2019(inst);
    }
    // The month's file written after the rebuild from January.
    void Confere_Arquivo_Desde_Janeiro(const char* caso, const char* mes)
    {
        Prepara(mes);
        dm->AtualizarSaldosAntes = true;
        dm->Escrever_Arquivo(TdmGera2020::tBALANCETE, QStringLiteral("BALANCETE"));
        const QString golden = GoldenFile::SourcePath(ano.pasta + QStringLiteral("golden/BALANCETE/BALANCETE/")
                                                      + QString::fromLatin1(caso));
        EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("BALANCETE.CSV"), golden + QStringLiteral(".CSV"));
        EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*dm), golden + QStringLiteral(".log")));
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

TEST_F(Balancete, MarchFromJanuaryCarriesTheDetails)
{
    EXPECT_EQ(Reconstroi("03", true), QStringList());
    EXPECT_EQ(Linhas(1, 3), kMarco);
}

TEST_F(Balancete, TheClosingMonthCarriesDecembersFinalsAndNetsTheBudget)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// A commitment of 2019 whose opening moved to source 159 continues the
// closing detail of source 150 with its opening; the 159 detail opens at
// zero. The account row takes the opening's credit as its movement, and its
// final balance follows its opening, debits and credits (-500 + 0 - 500),
// as every stored row's does. With an opening entry of its own in the old
// sources' groups, or without the previous exercise's closing detail, the
// commitment stays on its 159 detail.
TEST_F(Balancete, JanuaryTwentyTwentyContinuesTheOldSourcesDetail)
{
    const QString antigo = QStringLiteral("631200000;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;150;57;2019;");
    const QString novo = QStringLiteral("631200000;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;159;57;2019;");
    inst.Executa(inst.Ano(),
                 {QStringLiteral("DELETE FROM CONDIA_TCE WHERE BALCO = '631200000'"),
                  QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = REPLACE(REPLACE(ARQUIVO, 'EXERCICIO_EMP=\"2018\"', "
                                 "'EXERCICIO_EMP=\"2019\"'), '\"12\"', '\"57\"') WHERE NOMEARQUIVO = 'GAVRO_RESTOS.XML'"),
                  QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = 0, SALDO_FINAL = -500 WHERE BALCO = '631200000' "
                                 "AND MES = '01'"),
                  QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO, "
                                 "NDOC, ANO_DOC) VALUES (1, '631200000', '2020-01-02', '1', 0, 500, %2, '1', '059', 57, "
                                 "2019)")
                      .arg(kDotacao, kValoresDotacao)});
    inst.Executa(QStringLiteral("2019"),
                 {QStringLiteral("UPDATE SICOM_MG_SALDOS SET DETALHE = '") + antigo + QStringLiteral("'")});
    const auto doTipo14 = [](const QStringList& linhas) {
        QStringList r;
        for (const QString& l : linhas)
            if (l.startsWith(QLatin1String("631200000")))
                r << l;
        return r;
    };
    Reconstroi("01");
    EXPECT_EQ(doTipo14(Linhas(1, 1)),
              (QStringList{QStringLiteral("631200000 | 00 | 631200000;00000000; | -500.00 | 0.00 | 500.00 | -1000.00"),
                           QStringLiteral("631200000 | 14 | ") + antigo + QStringLiteral(" | -500.00 | 0.00 | 0.00 | -500.00"),
                           QStringLiteral("631200000 | 14 | ") + novo + QStringLiteral(" | 0.00 | 0.00 | 0.00 | 0.00")}));

    const QStringList semMudanca = {
        QStringLiteral("631200000 | 00 | 631200000;00000000; | -500.00 | 0.00 | 0.00 | -500.00"),
        QStringLiteral("631200000 | 14 | ") + novo + QStringLiteral(" | -500.00 | 0.00 | 0.00 | -500.00")};
    // An opening entry of the commitment in group 050.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, %1, FONCODIGO, VINGRUPO, "
                                 "NDOC, ANO_DOC) VALUES (1, '631200000', '2020-01-02', '0', 0, 0, %2, '1', '050', 57, "
                                 "2019)")
                      .arg(kDotacao, kValoresDotacao)});
    Reconstroi("01");
    QStringList comAbertura = doTipo14(Linhas(1, 1));
    comAbertura.removeIf([](const QString& l) { return l.contains(QLatin1String(";150;")); });
    EXPECT_EQ(comAbertura, semMudanca);
    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM CONDIA_TCE WHERE BALCO = '631200000' AND IE = '0'")});
    // Without the previous exercise's closing detail nothing changes.
    inst.Executa(QStringLiteral("2019"), {QStringLiteral("DELETE FROM SICOM_MG_SALDOS")});
    Reconstroi("01");
    EXPECT_EQ(doTipo14(Linhas(1, 1)), semMudanca);
}

// Without the previous exercise's database January's change of the old
// sources is not made, and the user is told which exercise is missing.
TEST_F(Balancete, JanuaryTwentyTwentyWithoutThePreviousDatabaseSaysSo)
{
    ASSERT_TRUE(QFile::remove(inst.CaminhoBase(QStringLiteral("2019"))));
    Reconstroi("01");
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray("ADVERTENCIA | BALANCETE | 1 | BASE ANTERIOR NÃO ENCONTRADA! | "
                                                      "Os dados do exercício 2019 não foram encontrados. | \n"));
}

// The natures: a balance by its sign; a zero one by the account's first
// digit, the final one too whatever the court chart says (111120100 is a
// credit one there).
TEST_F(Balancete, TheNaturesOfTheBalances)
{
    Prepara("01");
    const Decimal zero(0, 2);
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("211110100"), zero), QStringLiteral("C"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("111110100"), zero), QStringLiteral("D"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("111110100"), Decimal(-1, 2)), QStringLiteral("C"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("211110100"), Decimal(1, 2)), QStringLiteral("D"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QStringLiteral("D"), zero), QStringLiteral("D"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QStringLiteral("D"), Decimal(-1, 2)),
              QStringLiteral("C"));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys (types 29 to 32 have none).
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2020, [this](const char* mes) { Reconstroi(mes); });
}

// The file of a month and its log: record 10 before the account's details,
// the zero account 411110100 not written, the zero final of 111120100 by
// its first digit; March from January; the closing month; a month without
// any balance: "99;".
struct CasoArquivo {
    const char* caso;
    const char* mes;
    bool desdeJaneiro = false;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.caso; }

struct BalanceteArquivo : Balancete, ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(BalanceteArquivo, FileAndLogAsTheCourtReceivesThem)
{
    if (GetParam().desdeJaneiro)
        Confere_Arquivo_Desde_Janeiro(GetParam().caso, GetParam().mes);
    else
        Confere_Arquivo(GetParam().caso, GetParam().mes);
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalanceteArquivo,
                         ::testing::Values(CasoArquivo{"janeiro", "01"}, CasoArquivo{"marco", "03", true},
                                           CasoArquivo{"encerramento", "13"}, CasoArquivo{"sem_saldos", "07"}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Balancete, ADatabaseOfTwoClientBasesIsRefused)
{
    Confere_Duas_Bases_Recusadas();
}

// January's package run as the window runs it: with an empty log the
// package moves the journal lock to the month's end; with an error (no CNPJ
// of the city hall) it moves none, the balances updated from January too:
// the identification's error is not muted by the update.
struct CasoTrava {
    const char* nome;
    bool comErro;
    bool atualiza = false;
};

void PrintTo(const CasoTrava& c, std::ostream* os) { *os << c.nome; }

struct BalancetePacote : Balancete, ::testing::WithParamInterface<CasoTrava> {};

TEST_P(BalancetePacote, ACleanRunMovesTheJournalLock)
{
    const CasoTrava& c = GetParam();
    QStringList comandos = JaneiroBalancete2020::Janeiro_Limpo();
    if (c.comErro)
        comandos << QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
    Pacote_Janeiro(Perfil2020(), TdmGera2020::tBALANCETE, comandos, c.comErro, [&c](TdmGera2020& dm) {
        dm.AtualizarSaldosAntes = c.atualiza;
        return dm.confirmar(1);
    });
    if (c.comErro)
        EXPECT_TRUE(Log().contains(QStringLiteral(
            "ERRO | CNPJ DA ENTIDADE | NÃO ENCONTRADO | INFORMAR EM: MÓDULO CONTAS - PARÂMETROS GERAIS - ENTIDADES "
            "CONTABEIS - ABA DADOS DA ENTIDADE. ENTIDADE:  PREFEITURA MUNICIPAL DE ABADIA DOS DOURADOS")))
            << Log().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BALANCETE, BalancetePacote,
                         ::testing::Values(CasoTrava{"limpo", false}, CasoTrava{"com_erro", true},
                                           CasoTrava{"com_erro_atualizando", true, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

using BalanceteTeste::Colunas;

TModuloBalancete::TContextoChave Contexto_Maio(const char* conta = "111")
{
    return BalanceteTeste::Contexto_Maio("2020", conta);
}

// A type-14 journal row: commitment 12 of the exercise `ano`.
QHash<QString, QString> Linha_Empenho(const char* ano)
{
    return {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")}, {QStringLiteral("CODTCE"), QStringLiteral("01099")},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},         {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},      {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QStringLiteral("")},          {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ANO_DOC"), QString::fromLatin1(ano)},       {QStringLiteral("NDOC"), QStringLiteral("12")},
    };
}

// The keys of this year's own types from a journal row's columns.
TEST_F(Balancete, ThisYearsDetailKeys)
{
    Prepara("05");
    QHash<QString, QString> base = {
        {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")},
        {QStringLiteral("CODTCE"), QString()},
        {QStringLiteral("CODLO"), QStringLiteral("020105")},
        {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
        {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},
        {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
        {QStringLiteral("CDPROJATIV"), QStringLiteral("2001")},
        {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
        {QStringLiteral("ISF"), QStringLiteral("P")},
        {QStringLiteral("CONTA"), QStringLiteral("12")},
        {QStringLiteral("CODIGO_TCE"), QStringLiteral("0001234")},
        {QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("2")},
        {QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("1")},
        {QStringLiteral("NDOC"), QStringLiteral("57")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2020")},
    };
    const struct {
        int tipo;
        bool prefeitura;
        const char* codtce;
        const char* codlo;
        const char* chave;
    } casos[] = {
        // The allocation with its sub-element before the source; the unit
        // by the court code, else by CODLO, a blank CODLO giving "0".
        {11, true, "", "020105", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100;"},
        {11, true, "01099", "020105", "111;00000000;02;01099;04;122;0001;2001; ;319001;01;100;"},
        {11, true, "", "", "111;00000000;02;0;04;122;0001;2001; ;319001;01;100;"},
        // A commitment of the exercise numbered to the window's width.
        {14, true, "", "020105", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;000057;2020;"},
        // The source whatever the attribute.
        {16, true, "", "020105", "111;00000000;P;100;"},
        // The bank account's court code, never its suite's number.
        {17, true, "", "020105", "111;00000000;P;0001234;100;"},
        {22, true, "", "020105", "111;00000000;P;0001234;"},
        {28, true, "", "020105", "111;00000000;0001234;100;"},
        // The receiving body for the city hall, the conceding one elsewhere;
        // the unit of the movement, empty when CODTCE and CODLO are blank.
        {24, true, "", "020105", "111;00000000;01;01005;"},
        {24, false, "", "020105", "111;00000000;02;01005;"},
        {24, false, "", "", "111;00000000;02;;"},
        // A type-29 account has no detail this year.
        {29, true, "", "020105", ""},
        {31, true, "", "020105", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.chave);
        base[QStringLiteral("CODTCE")] = QString::fromLatin1(c.codtce);
        base[QStringLiteral("CODLO")] = QString::fromLatin1(c.codlo);
        dm->FazPrefeitura = c.prefeitura;
        EXPECT_EQ(dm->Chave_Detalhe(c.tipo, Colunas(base), Contexto_Maio()).chave, QString::fromLatin1(c.chave));
    }
    for (int tipo : {29, 30, 31, 32})
        EXPECT_FALSE(dm->Consulta_Detalhe(tipo, true).has_value()) << tipo;
}

// An earlier commitment in GAVRO_RESTOS.XML: by the suite's number, as a
// whole number, in the commitment's exercise; the type-14 key takes the
// row's units and court number, and without a row its units and number
// stay empty (a number that is no whole number finds none, the run goes
// on). A document without rows leaves them empty too; without the
// document the warning is logged once in the month and the units are the
// movement's.
TEST_F(Balancete, TheUnpaidCommitmentsOfEarlierExercises)
{
    Prepara("05");
    ASSERT_TRUE(dm->Restos_Abertos());
    const struct {
        const char *ndoc, *ano;
        bool achado;
    } casos[] = {{"12", "2018", true}, {"012", "2018", true}, {"12", "2019", false}, {"A9", "2018", false},
                 {"12", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ndoc) + "/" + c.ano);
        TModuloBalancete::TResto r;
        ASSERT_EQ(dm->Buscar_Resto(QString::fromLatin1(c.ndoc), QString::fromLatin1(c.ano), r), c.achado);
        if (c.achado) {
            EXPECT_EQ(r.unidade, QStringLiteral("02003"));
            EXPECT_EQ(r.unidadeOrigem, QStringLiteral("02001"));
            EXPECT_EQ(r.numero, QStringLiteral("12"));
        }
    }
    QHash<QString, QString> linha = Linha_Empenho("2018");
    TModuloBalancete::TContextoChave ctx = Contexto_Maio();
    ctx.restosAbertos = true;
    ctx.buscarResto = [this](const QString& ndoc, const QString& ano, TModuloBalancete::TResto& r) {
        return dm->Buscar_Resto(ndoc, ano, r);
    };
    const TModuloBalancete::TLerColuna ler = Colunas(linha);
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;0000; ;319001;01;100;12;2018;"));
    linha[QStringLiteral("NDOC")] = QStringLiteral("900");
    const TModuloBalancete::TChaveContaCorrente semLinha = dm->Chave_Detalhe(14, ler, ctx);
    EXPECT_EQ(semLinha.chave, QStringLiteral("111;00000000;02;;;04;122;0001;0000; ;319001;01;100;;2018;"));
    EXPECT_EQ(semLinha.alternativa,
              QStringLiteral("111;00000000;02;01005;01005;04;122;0001;0000; ;319001;01;100;900;2018;"));

    // A document without rows: open, nothing found, nothing logged.
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE XMLFORFILES SET ARQUIVO = SUBSTRING(ARQUIVO FROM 1 FOR POSITION('<ROW ' IN "
                                 "ARQUIVO) - 1) || '</ROWDATA></DATAPACKET>' WHERE NOMEARQUIVO = 'GAVRO_RESTOS.XML'")});
    Prepara("05");
    ASSERT_TRUE(dm->Restos_Abertos());
    TModuloBalancete::TResto r;
    EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("12"), QStringLiteral("2018"), r));
    EXPECT_EQ(Log(), QStringList());

    // No document: the warning once, the month's later accounts silent.
    inst.Executa(inst.Ano(), {QStringLiteral("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = 'GAVRO_RESTOS.XML'")});
    Prepara("05");
    EXPECT_FALSE(dm->Restos_Abertos());
    EXPECT_FALSE(dm->Restos_Abertos());
    EXPECT_EQ(Log(), QStringList{QStringLiteral("ADVERTENCIA | RESTOS A PAGAR | Configure os Restos a Pagar, caso "
                                                "existam! | Módulo Gerador > Contas > Restos a Pagar")});
}

// Within a rebuild every type-14 account of every month walks the rows of
// the document as first read, each with a cursor of its own; without the
// document the warning is logged as outside a rebuild.
TEST_F(Balancete, EveryAccountOfARebuildWalksTheUnpaidCommitments)
{
    Prepara("05");
    dm->documentoRestos = std::make_unique<TModuloBalancete::TDocumentoRestos>();
    for (int conta = 1; conta <= 3; ++conta) {
        SCOPED_TRACE(conta);
        ASSERT_TRUE(dm->Restos_Abertos());
        TModuloBalancete::TResto r;
        ASSERT_TRUE(dm->Buscar_Resto(QStringLiteral("12"), QStringLiteral("2018"), r));
        EXPECT_EQ(r.unidade, QStringLiteral("02003"));
        EXPECT_EQ(r.unidadeOrigem, QStringLiteral("02001"));
        EXPECT_EQ(r.numero, QStringLiteral("12"));
        EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("900"), QStringLiteral("2018"), r));
        // The same matching as a document read at the call.
        EXPECT_TRUE(dm->Buscar_Resto(QStringLiteral("012"), QStringLiteral("2018"), r));
        EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("12"), QStringLiteral("2019"), r));
        EXPECT_FALSE(dm->Buscar_Resto(QStringLiteral("A9"), QStringLiteral("2018"), r));
        if (conta == 2)
            dm->restosVazios = false; // the month's end
    }
    EXPECT_EQ(Log(), QStringList());

    inst.Executa(inst.Ano(), QStringLiteral("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
                 {Variant(QStringLiteral("GAVRO_RESTOS.XML"))});
    Prepara("05");
    dm->documentoRestos = std::make_unique<TModuloBalancete::TDocumentoRestos>();
    EXPECT_FALSE(dm->Restos_Abertos());
    EXPECT_FALSE(dm->Restos_Abertos());
    dm->restosVazios = false;
    EXPECT_FALSE(dm->Restos_Abertos());
    const QString aviso = QStringLiteral("ADVERTENCIA | RESTOS A PAGAR | Configure os Restos a Pagar, caso existam! | "
                                         "Módulo Gerador > Contas > Restos a Pagar");
    // The log keeps one row of a text.
    EXPECT_EQ(Log(), QStringList{aviso});
}

// A rebuild's type-14 account asks at once whether the document exists
// (its absence told then), but reads its rows only at its first detail of
// an earlier exercise: an account of this year's commitments alone leaves
// them unread, and the key of an earlier one is the same as when they were
// read first.
TEST_F(Balancete, ARebuildReadsTheUnpaidCommitmentsAtTheFirstEarlierDetail)
{
    Prepara("05");
    dm->documentoRestos = std::make_unique<TModuloBalancete::TDocumentoRestos>();
    QHash<QString, QString> linha = Linha_Empenho("2020");
    const TModuloBalancete::TLerColuna ler = Colunas(linha);
    TModuloBalancete::TContextoChave ctx = Contexto_Maio();
    ctx.buscarResto = [this](const QString& ndoc, const QString& ano, TModuloBalancete::TResto& r) {
        return dm->Buscar_Resto(ndoc, ano, r);
    };
    ctx.restosAbertos = dm->Restos_Da_Conta();
    EXPECT_TRUE(dm->documentoRestos->existe);
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;01099;01099;04;122;0001;0000; ;319001;01;100;000012;2020;"));
    EXPECT_FALSE(dm->documentoRestos->lido);
    EXPECT_FALSE(dm->CdsAux2.Active());

    // A copy of the account's context (February's keys in January) takes
    // the rows the first one read, without cloning them again.
    TModuloBalancete::TContextoChave copia = ctx;
    copia.mes = QStringLiteral("02");
    linha[QStringLiteral("ANO_DOC")] = QStringLiteral("2018");
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;0000; ;319001;01;100;12;2018;"));
    EXPECT_TRUE(dm->documentoRestos->lido);
    const quint64 abertura = dm->CdsAux2.OpenSerial();
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, copia).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;0000; ;319001;01;100;12;2018;"));
    EXPECT_EQ(dm->CdsAux2.OpenSerial(), abertura);
    // The next account takes the rows as read, with a cursor of its own.
    ctx.restosAbertos = dm->Restos_Da_Conta();
    EXPECT_FALSE(dm->CdsAux2.Active());
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;0000; ;319001;01;100;12;2018;"));
    EXPECT_EQ(Log(), QStringList());

    // Without the document the warning comes with the account, before any detail.
    inst.Executa(inst.Ano(), QStringLiteral("DELETE FROM XMLFORFILES WHERE NOMEARQUIVO = :NOME"),
                 {Variant(QStringLiteral("GAVRO_RESTOS.XML"))});
    Prepara("05");
    dm->documentoRestos = std::make_unique<TModuloBalancete::TDocumentoRestos>();
    ctx.restosAbertos = dm->Restos_Da_Conta();
    EXPECT_EQ(Log(), QStringList{QStringLiteral("ADVERTENCIA | RESTOS A PAGAR | Configure os Restos a Pagar, caso "
                                                "existam! | Módulo Gerador > Contas > Restos a Pagar")});
    EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
              QStringLiteral("111;00000000;02;01099;01099;04;122;0001;0000; ;319001;01;100;000012;2018;"));
}

// The line checks: type 11's sub-element and source at parts 10 and 11,
// type 12's revenue nature, type 14's number before its year, type 16's
// source whatever the attribute, the blank part of type 11 unchecked,
// nothing beyond type 28.
TEST_F(Balancete, ThisYearsLineChecks)
{
    Prepara("05");
    const auto aviso = [](const char* titulo, const char* tipo, const char* conta = "111") {
        return QStringLiteral("ADVERTENCIA | ") + QString::fromUtf8(titulo)
               + QStringLiteral(" | NÃO INFORMADO. | TIPO CONTA CORRENTE: ") + QString::fromLatin1(tipo)
               + QStringLiteral(", CONTA CONTÁBIL: ") + QString::fromLatin1(conta);
    };
    const struct {
        const char* tipo;
        const char* linha;
        QStringList log;
    } casos[] = {
        {"11", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100", {}},
        {"11", "111;00000000;02;01005;04;122;0001;2001; ;319001; ; ",
         {aviso("SUBELEMENTO", "11"), aviso("FONTE DE RECURSOS", "11")}},
        {"12", "237110100;00000000; ;159", {aviso("NATUREZA DA RECEITA", "12", "237110100")}},
        {"14", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100; ; ",
         {aviso("NÚMERO DO EMPENHO", "14"), aviso("ANO DE INSCRIÇÃO", "14")}},
        {"16", "111;00000000;P; ", {aviso("FONTE DE RECURSOS", "16")}},
        {"16", "111;00000000; ;100", {aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "16")}},
        {"17", "111;00000000;P;0001234; ", {aviso("FONTE DE RECURSOS", "17")}},
        {"13", "111;00000000;0001; ; ", {aviso("ACAO", "13")}},
        {"27", "111;00000000;02; ;100; ", {aviso("UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA", "27"),
                                             aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "27")}},
        {"29", "111;00000000; ; ; ", {}},
        {"31", "111; ; ; ; ", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        dm->Iniciar_Log_Execucao();
        dm->Validar_Linha_Conta_Corrente(QString::fromLatin1(c.tipo), QString::fromLatin1(c.linha));
        EXPECT_EQ(Log(), c.log);
    }
}

} // namespace BalanceteGoldenTest2020_
