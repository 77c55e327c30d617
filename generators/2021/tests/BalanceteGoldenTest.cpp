// The 2021 trial balance: the balances of SICOM_MG_SALDOS rebuilt for
// January and the closing month of the city hall (fixtures/BALANCETE/
// BALANCETE/exercicio.sql, 2022's a year earlier, and this year's accounts
// below) and the file written from them; this year's detail keys, TCE_RESTOS
// lookups and line checks; a database of two client bases refused.
#include "generators/2021/tests/Ano2021.h"
#include "generators/2021/tests/JaneiroBalancete2021.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"

#include "pcasp/InstalaPCASP.h"

#include <ostream>
#include <gtest/gtest.h>

namespace BalanceteGoldenTest2021_ {

QStringList Linhas(int empresa, int mes)
{
    return SaldosBalancete::Linhas(empresa, mes, 2021);
}

// January, worked out by hand from the fixture's rows: 111110100 opens with
// its month-00 balance 1000 and moves 500 - 200 (1300); its type-15 "F"
// detail opens with the opening entry 1000 (IE "1") and moves 300 - 200
// (1100), the "P" detail has no opening entry (empty) and moves 200;
// 111120100 moves 50 - 50 on a detail without attribute; the bank account of
// type 17 without CO, its source empty as the journal's three-character
// expression gives it for a row without binding group; 211110100 opens at
// -300 and moves 100 of credit (-400); the debt of group 22 and attribute
// "P" composes the consolidated debt ("1"); 237110100 of the city hall in
// January; the transfers: received, the receiving body 01 with its organ 1
// and unit 2048 (six digits), granted on 45, the conceding body 02 with its
// organ 2 and unit 15 (three digits); 411110100 of month 00 alone at zero;
// the person typed " 1" written "2"; the type-22 detail of attribute and
// bank account.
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
// -400; F 1200, P 200; 522110101 1000 and its allocation 1000), the months 13
// and 14 on the accounts, the closing entries on the details, which close at
// zero; the details' ordinary entries of the year give no movement. The
// budget account nets its months 13 and 14 (300 + 0 - 100 - 50 = 150 of
// debit, 1150), its allocation each closing row (30: 300 - 100 = 200 of
// debit; 31: 50 of credit; 1150).
const QStringList kEncerramento = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 400.00 | 0.00 | 0.00"),
    QStringLiteral("522110101 | 00 | 522110101;00000000; | 1000.00 | 150.00 | 0.00 | 1150.00"),
    QStringLiteral("522110101 | 11 | 522110101;00000000;02;01005;04;122;0001;2001; ;319001;100; | 1000.00 | 200.00 | "
                   "50.00 | 1150.00"),
};

struct Balancete : TBalanceteTeste<TdmGera2021> {
    Balancete() : TBalanceteTeste(Ano2021::kAno, &Ano2021::Modulo, &Instala_PCASP) {}
    void SetUp() override
    {
        TBalanceteTeste::SetUp();
        inst.Executa(inst.Ano(), JaneiroBalancete2021::Comandos_Do_Ano());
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

TEST_F(Balancete, TheClosingMonthCarriesDecembersFinalsAndNetsTheBudget)
{
    Reconstroi("13");
    EXPECT_EQ(Linhas(1, 13), kEncerramento);
}

// The natures: a balance by its sign; a zero one by the account's first
// digit, the final one too whatever the court chart says (111120100 is a
// credit one there); a first digit outside 1 to 8 gives none, not the
// nature of the line before.
TEST_F(Balancete, TheNaturesOfTheBalances)
{
    Prepara("01");
    const Decimal zero(0, 2);
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("211110100"), zero), QStringLiteral("C"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("111110100"), zero), QStringLiteral("D"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("111110100"), Decimal(-1, 2)), QStringLiteral("C"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("211110100"), Decimal(1, 2)), QStringLiteral("D"));
    EXPECT_EQ(TModuloBalancete::Natureza_Saldo(QStringLiteral("911110100"), zero), QString());
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QStringLiteral("D"), zero), QStringLiteral("D"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("911110100"), QStringLiteral("D"), zero), QString());
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QStringLiteral("D"), Decimal(-1, 2)),
              QStringLiteral("C"));
}

// Every current-account type's detail query runs, in January and after,
// with this year's column lists and keys.
TEST_F(Balancete, EveryTypesDetailQueryRuns)
{
    SaldosBalancete::Confere_Consultas_Dos_Tipos(inst, 2021, [this](const char* mes) { Reconstroi(mes); });
}

// A month without the previous month's balances is told once, and not
// with the update from January.
TEST_F(Balancete, AMonthWithoutTheStoredPreviousOneIsTold)
{
    SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(
        inst, 2021, [this](const char* mes, bool desdeJaneiro) { return Reconstroi(mes, desdeJaneiro); });
}

// The file of a month and its log: record 10 before the account's details,
// the zero account 411110100 not written, the zero final of 111120100 by
// its first digit; the closing month; a month without any balance: "99;".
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
    QStringList comandos = JaneiroBalancete2021::Janeiro_Limpo();
    if (c.comErro)
        comandos << QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
    Pacote_Janeiro(Perfil2021(), TdmGera2021::tBALANCETE, comandos, c.comErro, [&c](TdmGera2021& dm) {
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
    return BalanceteTeste::Contexto_Maio("2021", conta);
}

// The keys of this year's own types from a journal row's columns (no debt
// code, no credit operation among them: the year's queries read none).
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
        {QStringLiteral("CONTA"), QStringLiteral("0001234")},
        {QStringLiteral("FORN_IDENT"), QStringLiteral("12.345.678/0001-90")},
        {QStringLiteral("TIPORECURSO"), QStringLiteral("10000")},
        {QStringLiteral("TIPOEMP_RPPS"), QStringLiteral("1")},
        {QStringLiteral("CODRE"), QStringLiteral("1.1.1.2.50.0.1.00")},
        {QStringLiteral("EMENDA_PARLAMENTAR"), QStringLiteral("3")},
        {QStringLiteral("NDOC"), QStringLiteral("57")},
        {QStringLiteral("ANO_DOC"), QStringLiteral("2021")},
    };
    const struct {
        int tipo;
        const char* conta;
        const char* orgao;
        const char* cdcatec;
        const char* chave;
    } casos[] = {
        // The unit from CODLO 020105; a commitment of the exercise numbered
        // to the window's width.
        {14, "111", "02", "3.1.90.01.01", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;000057;2021;"},
        {17, "111", "02", "3.1.90.01.01", "111;00000000;P;0001234;100;"},
        {20, "111", "02", "3.1.90.01.01", "111;00000000;12345678000190;10000;04;122;319001;01;100;"},
        {22, "111", "02", "3.1.90.01.01", "111;00000000;P;0001234;"},
        // A patrimonial balance composes the consolidated debt on group 22
        // only.
        {29, "221110000", "02", "3.1.90.01.01", "221110000;00000000;P;;1;"},
        {29, "211110000", "02", "3.1.90.01.01", "211110000;00000000;P;;2;"},
        // The pension commitment type only for a pension body and by the
        // nature's six digits (319192 is listed whatever its sub-element).
        {30, "111", "02", "3.1.90.01.01", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100;;"},
        {30, "111", "05", "3.1.90.01.01", "111;00000000;02;01005;04;122;0001;2001; ;319001;01;100;1;"},
        {30, "111", "05", "3.1.91.92.05", "111;00000000;02;01005;04;122;0001;2001; ;319192;05;100;1;"},
        {30, "111", "05", "3.1.90.11.01", "111;00000000;02;01005;04;122;0001;2001; ;319011;01;100;;"},
        // The amendment ends the revenue's detail.
        {31, "111", "02", "3.1.90.01.01", "111;00000000;11125001;100;3;"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.chave);
        base[QStringLiteral("CDCATEC")] = QString::fromLatin1(c.cdcatec);
        const TModuloBalancete::TContextoChave ctx = Contexto_Maio(c.conta);
        dm->tipoOrgao = QString::fromLatin1(c.orgao);
        EXPECT_EQ(dm->Chave_Detalhe(c.tipo, Colunas(base), ctx).chave, QString::fromLatin1(c.chave));
    }
    // Type 32 is not this year's.
    EXPECT_TRUE(dm->Chave_Detalhe(32, Colunas(base), Contexto_Maio()).chave.isEmpty());
    EXPECT_FALSE(dm->Consulta_Detalhe(32, true).has_value());
}

// An earlier commitment in TCE_RESTOS: by the suite's number first, then by
// the court's, both as whole numbers, in the commitment's exercise. The
// type-14 key takes the row's units and court number; without a row its
// units and number stay empty, while its key on the units of CODLO keeps
// the number as read.
TEST_F(Balancete, TheUnpaidCommitmentsOfEarlierExercises)
{
    Prepara("05");
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (1, '0057', 57, 2020, '02003', '02001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (2, '88', 12, 2020, '02004', '02002')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (3, '7', 8, 2020, '05001', '05001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (4, '70', 7, 2020, '06001', '06001')"),
                  QStringLiteral("INSERT INTO TCE_RESTOS (ID, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, UNIDADE_TCE, "
                                 "UNIDADE_ORIGEM_TCE) VALUES (5, '31/2019', 31, 2019, '03001', '03002')")});
    ASSERT_TRUE(dm->Abrir_Restos_A_Pagar());
    const struct {
        const char *ndoc, *ano;
        bool achado;
        const char *unidade, *origem, *numero;
    } casos[] = {
        {"12", "2020", true, "02004", "02002", "88"},
        // The suite's number before the court's (row 3 has the court's 7).
        {"7", "2020", true, "06001", "06001", "70"},
        {"57", "2020", true, "02003", "02001", "0057"},
        // No suite's 88: the court's, as a whole number.
        {"88", "2020", true, "02004", "02002", "88"},
        {"031", "2019", true, "03001", "03002", "31/2019"},
        {"57", "2019", false, "", "", ""},
        {"A9", "2020", false, "", "", ""},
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
        {QStringLiteral("ANO_DOC"), QStringLiteral("2020")},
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
              QStringLiteral("111;00000000;02;02003;02001;04;122;0001;2001; ;319001;01;100;0057;2020;"));
    linha[QStringLiteral("NDOC")] = QStringLiteral("900");
    const TModuloBalancete::TChaveContaCorrente semLinha = dm->Chave_Detalhe(14, ler, ctx);
    EXPECT_EQ(semLinha.chave, QStringLiteral("111;00000000;02;;;04;122;0001;2001; ;319001;01;100;;2020;"));
    EXPECT_EQ(semLinha.alternativa,
              QStringLiteral("111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;900;2020;"));
}

// The line checks: the type-14 units, number and year by their captions,
// type 27's attribute at part 5, type 31's amendment, type 16's source only
// for a financial attribute, type 29's debt always.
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
        {"14", "111;00000000;02;01005;01005;04;122;0001;2001; ;319001;01;100;000057;2021", {}},
        {"14", "111;00000000;02; ; ;04;122;0001;2001; ;319001;01;100; ;2020",
         {aviso("UNIDADE/SUBUNIDADE ORÇAMENTÁRIA", "14"), aviso("UNIDADE/SUBUNIDADE ORÇAMENTÁRIA ORIGINAL", "14"),
          aviso("NÚMERO DO EMPENHO", "14")}},
        {"27", "111;00000000;02;01005;100;P", {}},
        {"27", "111;00000000;02; ;100; ", {aviso("UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA", "27"),
                                             aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "27")}},
        {"31", "111;00000000;11125001;100; ", {aviso("TIPO DE EMENDA PARLAMENTAR", "31")}},
        {"16", "111;00000000;P; ", {}},
        {"16", "111;00000000;F; ", {aviso("FONTE DE RECURSOS", "16")}},
        {"29", "111;00000000; ; ; ", {aviso("ATRIBUTO SUPERÁVIT FINANCEIRO", "29"),
                                      aviso("COMPÕE A DÍVIDA CONSOLIDADA?", "29")}},
        {"11", "111; ;02; ;04;122;0001;2001; ;319001; ",
         {aviso("FUNDO", "11"), aviso("UNIDADE/SUBUNIDADE ORÇAMENTÁRIA", "11"), aviso("FONTE DE RECURSOS", "11")}},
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

} // namespace BalanceteGoldenTest2021_
