// The trial-balance balances rebuilt into SICOM_MG_SALDOS over two months of
// the city hall (fixtures/BALANCETE/SALDOS): the account and detail rows of
// each month, the carry-over of the final balances, the rebuild from
// January, the months left as they are when their stored rows are the ones
// computed, and the log of the run while the earlier months are rebuilt.
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaAM.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/testkit/SaldosBalancete.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/motor/TMedidorFases.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDQuery.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>
#include <set>

namespace SaldosBalanceteTest_ {

using FixturaAM::Carrega;

QStringList Linhas(int empresa, int mes) { return SaldosBalancete::Linhas(empresa, mes, 2026); }

// January: the opening balances (month 00 and the opening entry IE 1) as
// opening; the type-15 account split by its indicator, the "P" detail
// without opening entry has no opening; the synthetic account left out.
const QStringList kJaneiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1000.00 | 500.00 | 200.00 | 1300.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1000.00 | 300.00 | 200.00 | 1100.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | - | 200.00 | 0.00 | 200.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -300.00 | 0.00 | 100.00 | -400.00"),
    QStringLiteral("237110100 | 00 | 237110100;00000000; | 0.00 | 10.00 | 0.00 | 10.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 0.00 | 50.00 | 0.00 | 50.00"),
};

// February: openings carried from January's finals (not the stale 1250);
// "P" without movement still listed with its carried balance; the closing
// entry (IE 30) not taken; 237110100 left out for a city hall; an account
// new in February opens with its stored opening.
const QStringList kFevereiro = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 1300.00 | 100.00 | 0.00 | 1400.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1100.00 | 100.00 | 0.00 | 1200.00"),
    QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 0.00 | 200.00"),
    QStringLiteral("211110100 | 00 | 211110100;00000000; | -400.00 | 0.00 | 0.00 | -400.00"),
    QStringLiteral("311110100 | 00 | 311110100;00000000; | 70.00 | 5.00 | 0.00 | 75.00"),
    QStringLiteral("821110000 | 00 | 821110000;00000000; | 50.00 | 0.00 | 20.00 | 30.00"),
};

const QStringList kCamara = {
    QStringLiteral("111110100 | 00 | 111110100;00000000; | 5.00 | 0.00 | 0.00 | 5.00"),
};

struct Saldos : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        inst.CriaBasePCASP();
        Instala_PCASP();
        Carrega(inst, QStringLiteral("base.sql"));
        Carrega(inst, QStringLiteral("SALDOS/dois_meses.sql"), QString(), QStringLiteral("BALANCETE"));
        inst.CriaDM();
        ASSERT_TRUE(DM->PCASP_OBJ);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->CodEntidade = 1;
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->Iniciar_Log_Execucao();
        dm->NomeARQ = QStringLiteral("BALANCETE");
    }
    void TearDown() override
    {
        dm.reset();
        TDM::DefineFabricaPCASP({});
    }
    void Reconstroi(const char* mes, bool desdeJaneiro)
    {
        dm->mesAtu = QString::fromLatin1(mes);
        dm->AtualizarSaldosAntes = desdeJaneiro;
        dm->Atualizar_Saldos_Balancete();
        EXPECT_EQ(dm->mesAtu, QString::fromLatin1(mes));
        EXPECT_FALSE(dm->atualizaSaldos);
        EXPECT_FALSE(dm->desativaProgressBar);
    }
    QStringList Log()
    {
        QStringList linhas;
        for (dm->CdsLog.First(); !dm->CdsLog.Eof(); dm->CdsLog.Next()) {
            QStringList campos;
            for (const char* n : {"STATUS", "ARQUIVO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
                campos << dm->CdsLog.FieldByName(QString::fromLatin1(n)).AsString().trimmed();
            linhas << campos.join(QStringLiteral(" | "));
        }
        return linhas;
    }
};

TEST_F(Saldos, MonthByMonthEachMonthCarriesThePreviousFinals)
{
    Reconstroi("01", false);
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    EXPECT_TRUE(Linhas(1, 2).contains(QStringLiteral("999999999 | 00 | 999999999;00000000; | 1.00 | 1.00 | 1.00 | 1.00")));
    Reconstroi("02", false);
    EXPECT_EQ(Linhas(1, 2), kFevereiro);
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    // Another entity's rows of the month stay.
    EXPECT_EQ(Linhas(2, 2), kCamara);
    EXPECT_TRUE(Log().isEmpty());
    // Rebuilding a month again gives the same rows, not doubled ones.
    Reconstroi("02", false);
    EXPECT_EQ(Linhas(1, 2), kFevereiro);
}

TEST_F(Saldos, UpdatingTheBalancesRebuildsFromJanuary)
{
    Reconstroi("02", true);
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    EXPECT_EQ(Linhas(1, 2), kFevereiro);
    EXPECT_EQ(Linhas(2, 2), kCamara);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(Saldos, WithoutTheUpdateFebruaryOpensWithoutJanuarysFinals)
{
    Reconstroi("02", false);
    const QStringList linhas = Linhas(1, 2);
    ASSERT_EQ(linhas.size(), kFevereiro.size());
    // No January rows: the account opens with the stored opening, the
    // details with nothing; the user is told to update from January.
    EXPECT_EQ(linhas[0], QStringLiteral("111110100 | 00 | 111110100;00000000; | 1250.00 | 100.00 | 0.00 | 1350.00"));
    EXPECT_EQ(linhas[1], QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 0.00 | 100.00 | 0.00 | 100.00"));
    EXPECT_EQ(linhas[2], QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 0.00 | 0.00 | 0.00 | 0.00"));
    EXPECT_EQ(Log(), QStringList{QStringLiteral(
                         "ADVERTENCIA | BALANCETE | SALDOS DO MÊS ANTERIOR | Não há saldos do mês 01 gravados para a "
                         "entidade: os saldos iniciais dos detalhes (contas correntes) do mês 02 ficam zerados e não "
                         "conferem com os das contas contábeis. | Gerar o balancete com a opção \"Atualizar Saldos "
                         "antes de Gerar (Processo mais demorado)\" marcada.")});
}

// The same on an account of its own, as every year's rebuild is checked.
TEST_F(Saldos, AMonthWithoutThePreviousMonthsBalancesWarnsToUpdate)
{
    SaldosBalancete::Confere_Mes_Sem_Saldos_Anteriores(inst, 2026, [this](const char* mes, bool desdeJaneiro) {
        dm->Iniciar_Log_Execucao();
        Reconstroi(mes, desdeJaneiro);
        return SaldosBalancete::Log(*dm);
    });
}

// A pension body whose fund has no code: the rebuild warns on every account
// of the month. With the update from January, only January's warnings are
// muted; the run's earlier error stays and counts.
TEST_F(Saldos, TheUpdateMutesOnlyTheEarlierMonthsOfTheRebuild)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADFUNDO (FUNDO, COD_TCE) VALUES (NULL, NULL)")});
    dm->tipoOrgao = QStringLiteral("05");
    dm->NomeARQ = QStringLiteral("IDE");
    dm->Gravar_Log({QStringLiteral("CNPJ"), QStringLiteral("CNPJ da entidade inválido."), QString(), false});
    dm->NomeARQ = QStringLiteral("BALANCETE");
    Reconstroi("02", true);
    const QString aviso = QStringLiteral("ADVERTENCIA | BALANCETE | CÓDIGO DO FUNDO | NÃO INFORMADO. | CONTA CONTÁBIL: ");
    const QStringList esperado = {
        QStringLiteral("ERRO | IDE | CNPJ | CNPJ da entidade inválido. | "),
        aviso + QStringLiteral("111110100"),
        aviso + QStringLiteral("211110100"),
        aviso + QStringLiteral("311110100"),
        aviso + QStringLiteral("821110000"),
    };
    EXPECT_EQ(Log(), esperado);
    EXPECT_EQ(dm->ErrosGeral, 1);
    // The keys of the run carry the empty fund code.
    EXPECT_TRUE(Linhas(1, 2).contains(QStringLiteral("111110100 | 15 | 111110100;;F; | 1100.00 | 100.00 | 0.00 | 1200.00")));
}

TEST_F(Saldos, APensionBodyKeysWithItsFundCode)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADFUNDO (FUNDO, COD_TCE) VALUES ('00000007', '12345678')")});
    dm->tipoOrgao = QStringLiteral("05");
    Reconstroi("01", false);
    const QStringList linhas = Linhas(1, 1);
    ASSERT_EQ(linhas.size(), kJaneiro.size());
    EXPECT_EQ(linhas[0], QStringLiteral("111110100 | 00 | 111110100;12345678; | 1000.00 | 500.00 | 200.00 | 1300.00"));
    EXPECT_EQ(linhas[1], QStringLiteral("111110100 | 15 | 111110100;12345678;F; | 1000.00 | 300.00 | 200.00 | 1100.00"));
    EXPECT_TRUE(Log().isEmpty());
}

// The closing month: December's finals carried, the month's list from
// December's finals and the closing balances (months 13 and 14), and only
// the closing entries (IE 30 on) dated in December as movement.
TEST_F(Saldos, TheClosingMonthTakesOnlyDecembersClosingEntries)
{
    const QString saldo = QStringLiteral("INSERT INTO SICOM_MG_SALDOS (CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, "
                                         "CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL) VALUES "
                                         "(0, 1, 12, 2026, '111110100', '%1', '%2', 0, 0, 0, %3)");
    const QString mes = QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                       "SALDO_FINAL) VALUES (1, '111110100', '%1', %2, %3, %4, %5)");
    const QString dia = QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                                       "(1, '111110100', '%1', '%2', %3, %4, '%5')");
    inst.Executa(inst.Ano(),
                 {saldo.arg(QStringLiteral("00"), QStringLiteral("111110100;00000000;"), QStringLiteral("1400")),
                  saldo.arg(QStringLiteral("15"), QStringLiteral("111110100;00000000;F;"), QStringLiteral("1200")),
                  saldo.arg(QStringLiteral("15"), QStringLiteral("111110100;00000000;P;"), QStringLiteral("200")),
                  mes.arg(QStringLiteral("12"), QStringLiteral("1400"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("1400")),
                  mes.arg(QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000"),
                          QStringLiteral("0")),
                  mes.arg(QStringLiteral("14"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("400"),
                          QStringLiteral("0")),
                  dia.arg(QStringLiteral("2026-12-15"), QStringLiteral("10"), QStringLiteral("50"),
                          QStringLiteral("0"), QStringLiteral("F")),
                  dia.arg(QStringLiteral("2026-12-31"), QStringLiteral("30"), QStringLiteral("0"),
                          QStringLiteral("1200"), QStringLiteral("F")),
                  dia.arg(QStringLiteral("2026-12-31"), QStringLiteral("31"), QStringLiteral("0"),
                          QStringLiteral("200"), QStringLiteral("P"))});
    Reconstroi("13", false);
    const QStringList esperado = {
        QStringLiteral("111110100 | 00 | 111110100;00000000; | 1400.00 | 0.00 | 1400.00 | 0.00"),
        QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1200.00 | 0.00 | 1200.00 | 0.00"),
        QStringLiteral("111110100 | 15 | 111110100;00000000;P; | 200.00 | 0.00 | 200.00 | 0.00"),
    };
    EXPECT_EQ(Linhas(1, 13), esperado);
}

// A rebuild that fails in an earlier month leaves the log recording, so the
// run's error handler and what follows are not muted.
TEST_F(Saldos, AFailedEarlierMonthLeavesTheLogRecording)
{
    inst.Executa(inst.Ano(), {QStringLiteral("DROP TABLE SICOM_MG_SALDOS")});
    dm->mesAtu = QStringLiteral("02");
    dm->AtualizarSaldosAntes = true;
    EXPECT_ANY_THROW(dm->Atualizar_Saldos_Balancete());
    EXPECT_FALSE(dm->atualizaSaldos);
    EXPECT_FALSE(dm->desativaProgressBar);
    EXPECT_EQ(dm->mesAtu, QStringLiteral("02"));
    dm->Gravar_Log({QStringLiteral("BALANCETE"), QStringLiteral("Erro na geração."), QString(), false});
    EXPECT_EQ(dm->CdsLog.RecordCount(), 1);
}

// The demo's city hall in May, updated from January: each month carries the
// previous one's finals: January opens the bank accounts as the cash book
// does on 1 January (the cash with 300,00, 1001 with 5.000,00, 1281's source
// 1540000 with 3.000,00, the investment 2 with 5.000,00, against the equity
// and December's INSS still owed, 400,00, and the INSS agreement's
// 160.000,00 of debt, 147.100,00 D, and the resources available, 12.900,00;
// the agreement updated 1.875,42 on 31/01 against a financial decrease),
// February recognises the state tax debt (84.500,00), May moves the cash and each bank account and source as CAIXA
// and CTB of May do, the INSS, the suppliers, the expense, the revenue and
// the resources as the packages of April and May send them, and the run logs
// nothing.
TEST(SaldosDemo, MayUpdatedFromJanuary)
{
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    inst.CriaBasePCASP();
    Instala_PCASP();
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    {
        TdmGERA2026 dm;
        dm.tela = g.tela();
        dm.CodEntidade = 1;
        dm.tipoOrgao = QStringLiteral("02");
        dm.AnoAtu = QStringLiteral("2026");
        dm.Iniciar_Log_Execucao();
        dm.mesAtu = QStringLiteral("05");
        dm.AtualizarSaldosAntes = true;
        dm.Atualizar_Saldos_Balancete();
        const QStringList maio = {
            QStringLiteral("111110100 | 00 | 111110100;00000000; | 300.00 | 80.00 | 0.00 | 380.00"),
            QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 300.00 | 80.00 | 0.00 | 380.00"),
            QStringLiteral("111110600 | 00 | 111110600;00000000; | 7920.00 | 65755.00 | 15050.00 | 58625.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1001;1500000;0000; | 4920.00 | 255.00 | 1580.00 | 3595.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1281;1500000;0000; | 0.00 | 58500.00 | 13350.00 | 45150.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1281;1540000;0000; | 3000.00 | 6000.00 | 0.00 | 9000.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1;1500000;0000; | 0.00 | 1000.00 | 120.00 | 880.00"),
            QStringLiteral("114110000 | 00 | 114110000;00000000; | 5000.00 | 0.00 | 1000.00 | 4000.00"),
            QStringLiteral("114110000 | 17 | 114110000;00000000;F;2;1500000;0000; | 5000.00 | 0.00 | 1000.00 | 4000.00"),
            QStringLiteral("213110100 | 00 | 213110100;00000000; | 0.00 | 5800.00 | 9850.00 | -4050.00"),
            QStringLiteral("218810101 | 00 | 218810101;00000000; | -320.00 | 120.00 | 155.00 | -355.00"),
            QStringLiteral("221430100 | 00 | 221430100;00000000; | -161875.42 | 0.00 | 0.00 | -161875.42"),
            QStringLiteral("224240000 | 00 | 224240000;00000000; | -84500.00 | 0.00 | 0.00 | -84500.00"),
            QStringLiteral("231110000 | 00 | 231110000;00000000; | 147100.00 | 0.00 | 0.00 | 147100.00"),
            QStringLiteral("331110100 | 00 | 331110100;00000000; | 0.00 | 5750.00 | 300.00 | 5450.00"),
            QStringLiteral("342930000 | 00 | 342930000;00000000; | 1875.42 | 0.00 | 0.00 | 1875.42"),
            QStringLiteral("352240000 | 00 | 352240000;00000000; | 0.00 | 9000.00 | 0.00 | 9000.00"),
            QStringLiteral("357110000 | 00 | 357110000;00000000; | 0.00 | 4000.00 | 0.00 | 4000.00"),
            QStringLiteral("371240000 | 00 | 371240000;00000000; | 84500.00 | 0.00 | 0.00 | 84500.00"),
            QStringLiteral("411210100 | 00 | 411210100;00000000; | 0.00 | 0.00 | 13150.00 | -13150.00"),
            QStringLiteral("452130100 | 00 | 452130100;00000000; | 0.00 | 0.00 | 45000.00 | -45000.00"),
            QStringLiteral("452240000 | 00 | 452240000;00000000; | 0.00 | 0.00 | 6000.00 | -6000.00"),
            QStringLiteral("721110000 | 00 | 721110000;00000000; | 12900.00 | 64150.00 | 9000.00 | 68050.00"),
            QStringLiteral("821110000 | 00 | 821110000;00000000; | -9650.00 | 60500.00 | 64650.00 | -13800.00"),
            QStringLiteral("821120000 | 00 | 821120000;00000000; | -3250.00 | 10250.00 | 51800.00 | -44800.00"),
            QStringLiteral("821130000 | 00 | 821130000;00000000; | 0.00 | 5800.00 | 9850.00 | -4050.00"),
            QStringLiteral("821140000 | 00 | 821140000;00000000; | 0.00 | 100.00 | 5500.00 | -5400.00"),
        };
        EXPECT_EQ(Linhas(1, 5), maio);
        const QStringList janeiro = {
            QStringLiteral("111110100 | 00 | 111110100;00000000; | 300.00 | 0.00 | 0.00 | 300.00"),
            QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 300.00 | 0.00 | 0.00 | 300.00"),
            QStringLiteral("111110600 | 00 | 111110600;00000000; | 8000.00 | 0.00 | 0.00 | 8000.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1001;1500000;0000; | 5000.00 | 0.00 | 0.00 | 5000.00"),
            QStringLiteral("111110600 | 17 | 111110600;00000000;F;1281;1540000;0000; | 3000.00 | 0.00 | 0.00 | 3000.00"),
            QStringLiteral("114110000 | 00 | 114110000;00000000; | 5000.00 | 0.00 | 0.00 | 5000.00"),
            QStringLiteral("114110000 | 17 | 114110000;00000000;F;2;1500000;0000; | 5000.00 | 0.00 | 0.00 | 5000.00"),
            QStringLiteral("218810101 | 00 | 218810101;00000000; | -400.00 | 0.00 | 0.00 | -400.00"),
            QStringLiteral("221430100 | 00 | 221430100;00000000; | -160000.00 | 0.00 | 1875.42 | -161875.42"),
            QStringLiteral("231110000 | 00 | 231110000;00000000; | 147100.00 | 0.00 | 0.00 | 147100.00"),
            QStringLiteral("342930000 | 00 | 342930000;00000000; | 0.00 | 1875.42 | 0.00 | 1875.42"),
            QStringLiteral("721110000 | 00 | 721110000;00000000; | 12900.00 | 0.00 | 0.00 | 12900.00"),
            QStringLiteral("821110000 | 00 | 821110000;00000000; | -12900.00 | 0.00 | 0.00 | -12900.00"),
        };
        EXPECT_EQ(Linhas(1, 1), janeiro);
        EXPECT_EQ(dm.CdsLog.RecordCount(), 0);
    }
    TDM::DefineFabricaPCASP({});
}

// Every current-account type's detail query, as the chart's rules give its
// column lists, runs on the suite's tables, in January and with the previous
// months' union: an account of the type gets its account row.
TEST_F(Saldos, EveryTypesDetailQueryRuns)
{
    for (int tipo = 11; tipo <= 32; ++tipo) {
        if (tipo == 15 || tipo == 22)
            continue;
        SCOPED_TRACE(tipo);
        const QString conta = QStringLiteral("1111%1000").arg(tipo);
        QStringList comandos{QStringLiteral("DELETE FROM CONPLA_TCE WHERE BALCO STARTING WITH '1111' AND "
                                            "CHAR_LENGTH(BALCO) = 9 AND BALCO <> '111110100'"),
                             QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('%1', '(%2)', 'A')")
                                 .arg(conta)
                                 .arg(tipo)};
        for (const char* mes : {"01", "02"})
            comandos << QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                       "SALDO_FINAL) VALUES (1, '%1', '%2', 0, 0, 0, 0)")
                            .arg(conta, QString::fromLatin1(mes));
        inst.Executa(inst.Ano(), comandos);
        for (const char* mes : {"01", "02"}) {
            SCOPED_TRACE(mes);
            try {
                Reconstroi(mes, false);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            EXPECT_TRUE(Linhas(1, QString::fromLatin1(mes).toInt())
                            .contains(conta + QStringLiteral(" | 00 | ") + conta
                                      + QStringLiteral(";00000000; | 0.00 | 0.00 | 0.00 | 0.00")));
        }
    }
}

// The records of one month of the city hall, by their keys: the same keys
// after a rebuild mean that its rows were left as they were.
QStringList Registros(int mes)
{
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT RDB$DB_KEY AS REGISTRO FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = :MES "
                            "AND EXERCICIO = 2026"));
    q.ParamByName(QStringLiteral("MES")).setValue(mes);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << QString::fromLatin1(q.FieldByName(QStringLiteral("REGISTRO")).AsBytes().toHex());
    r.sort();
    return r;
}

// Rebuilt from January again with nothing changed, both months keep their
// records: neither is deleted and written anew.
TEST_F(Saldos, RebuildingUnchangedMonthsKeepsTheirRecords)
{
    Reconstroi("02", true);
    const QStringList janeiro = Registros(1), fevereiro = Registros(2);
    Reconstroi("02", true);
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    EXPECT_EQ(Linhas(1, 2), kFevereiro);
    EXPECT_EQ(Registros(1), janeiro);
    EXPECT_EQ(Registros(2), fevereiro);
    EXPECT_TRUE(Log().isEmpty());
}

// January's stored rows read back in another order than the one they were
// written in, with nothing changed: they are still the computed ones, and
// are kept.
TEST_F(Saldos, StoredRowsInAnotherOrderAreKept)
{
    Reconstroi("02", true);
    const QString colunas = QStringLiteral("CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, DETALHE, "
                                           "SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL");
    const QString janeiro = QStringLiteral(" FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = ");
    inst.Executa(inst.Ano(),
                 {QStringLiteral("UPDATE SICOM_MG_SALDOS SET MES = 99 WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = 1"),
                  QStringLiteral("INSERT INTO SICOM_MG_SALDOS (") + colunas + QStringLiteral(") SELECT ")
                      + QString(colunas).replace(QStringLiteral(" MES,"), QStringLiteral(" 1,")) + janeiro
                      + QStringLiteral("99 ORDER BY CONTACONTABIL DESC, CONTACORRENTE DESC, DETALHE DESC"),
                  QStringLiteral("DELETE") + janeiro + QStringLiteral("99")});
    const QStringList antes = Registros(1), fevereiro = Registros(2);
    Reconstroi("02", true);
    EXPECT_EQ(Linhas(1, 1), kJaneiro);
    EXPECT_EQ(Registros(1), antes);
    EXPECT_EQ(Registros(2), fevereiro);
}

// January's stored rows changed behind the rebuild in any way: January is
// written anew with the computed rows; February, whose computed rows are the
// stored ones again, keeps its records.
TEST_F(Saldos, AMonthWhoseStoredRowsDifferIsWrittenAnew)
{
    const QString janeiro = QStringLiteral(" WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = 1");
    const QString contaF = janeiro + QStringLiteral(" AND CONTACORRENTE = '15' AND DETALHE = '111110100;00000000;F;'");
    const QString contaP = janeiro + QStringLiteral(" AND CONTACORRENTE = '15' AND DETALHE = '111110100;00000000;P;'");
    const QString colunas = QStringLiteral("CODIGO, EMPRESA, MES, EXERCICIO, CONTACONTABIL, CONTACORRENTE, DETALHE, "
                                           "SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL");
    const struct {
        const char* caso;
        QString comando;
    } casos[] = {
        {"a debit changed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET DEBIT = 301") + contaF},
        {"a final changed by a cent", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOFINAL = 1100.01") + contaF},
        {"an opening where none is computed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOINICIAL = 0") + contaP},
        {"no opening where one is computed", QStringLiteral("UPDATE SICOM_MG_SALDOS SET SALDOINICIAL = NULL") + contaF},
        {"another CODIGO", QStringLiteral("UPDATE SICOM_MG_SALDOS SET CODIGO = 7") + contaF},
        {"a row missing", QStringLiteral("DELETE FROM SICOM_MG_SALDOS") + contaP},
        {"a row twice", QStringLiteral("INSERT INTO SICOM_MG_SALDOS (") + colunas + QStringLiteral(") SELECT ")
                            + colunas + QStringLiteral(" FROM SICOM_MG_SALDOS") + contaF},
        {"a row of an account not computed",
         QStringLiteral("INSERT INTO SICOM_MG_SALDOS (") + colunas
             + QStringLiteral(") VALUES (0, 1, 1, 2026, '999999999', '00', '999999999;00000000;', 0, 0, 0, 0)")},
        {"a row without a key", QStringLiteral("UPDATE SICOM_MG_SALDOS SET DETALHE = NULL") + contaP},
    };
    Reconstroi("02", true);
    const QStringList fevereiro = Registros(2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList antes = Registros(1);
        inst.Executa(inst.Ano(), {c.comando});
        Reconstroi("02", true);
        EXPECT_EQ(Linhas(1, 1), kJaneiro);
        EXPECT_NE(Registros(1), antes);
        EXPECT_EQ(Linhas(1, 2), kFevereiro);
        EXPECT_EQ(Registros(2), fevereiro);
    }
}

// A new movement of February in the journal: February gets the new amounts,
// January keeps its records.
TEST_F(Saldos, ANewMovementRewritesOnlyItsMonth)
{
    Reconstroi("02", true);
    const QStringList janeiro = Registros(1);
    inst.Executa(inst.Ano(),
                 {QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                                 "(1, '111110100', '2026-02-12', '10', 40, 0, 'F')"),
                  QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = 140, SALDO_FINAL = 1390 WHERE UG = 1 "
                                 "AND BALCO = '111110100' AND MES = '02'")});
    Reconstroi("02", true);
    EXPECT_EQ(Registros(1), janeiro);
    const QStringList fevereiro = Linhas(1, 2);
    ASSERT_EQ(fevereiro.size(), kFevereiro.size());
    // The account: January's final 1300 carried, 100 + 40 of debits; its "F"
    // detail: January's final 1100, 100 + 40 of debits.
    EXPECT_EQ(fevereiro[0], QStringLiteral("111110100 | 00 | 111110100;00000000; | 1300.00 | 140.00 | 0.00 | 1440.00"));
    EXPECT_EQ(fevereiro[1], QStringLiteral("111110100 | 15 | 111110100;00000000;F; | 1100.00 | 140.00 | 0.00 | 1240.00"));
    EXPECT_EQ(fevereiro.mid(2), kFevereiro.mid(2));
}

// The months of a rebuild whose detail queries read the earlier months'
// movements, those whose detail queries read without the range of dates,
// and those that read the previous month's stored finals.
struct TMesesDetalhe {
    std::set<int> comAnteriores, semFaixa;
    std::set<int> finaisLidos = {1};
};
TMesesDetalhe Meses_Detalhe(const TMedidorFases& medidor)
{
    TMesesDetalhe r;
    r.finaisLidos.clear();
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        if (c.sql.startsWith(QStringLiteral("SELECT CONTACORRENTE, DETALHE, SALDOFINAL FROM SICOM_MG_SALDOS")))
            for (const auto& [nome, valor] : c.valores)
                if (nome == QLatin1String("MES"))
                    r.finaisLidos.insert(int(valor.toInt64()) + 1);
        if (!c.sql.contains(QStringLiteral("ESPECIFIC LIKE")))
            continue;
        int mes = 13;
        for (const auto& [nome, valor] : c.valores)
            if (nome == QLatin1String("MES"))
                mes = int(valor.toInt64());
        if (c.sql.contains(QStringLiteral("'ANT'")))
            r.comAnteriores.insert(mes);
        if (!c.sql.contains(QStringLiteral("CONDIA_TCE.DATAE >= :INICIO")))
            r.semFaixa.insert(mes);
    }
    return r;
}

// From February on, a rebuild from January takes the details that
// moved before from the month before instead of reading the year's
// movements again, and the journal is read by ranges of dates while every
// movement of the entity is dated in the exercise; the stored rows of every
// month are the ones that the rebuild month by month, each month reading
// its earlier movements, gives.
TEST_F(Saldos, TheDetailsCarriedFromThePreviousMonthGiveTheRowsOfTheEarlierMovements)
{
    const QString dia = QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF) VALUES "
                                       "(1, '111110100', '%1', '%2', %3, %4, '%5')");
    const auto movimento = [&](const char* data, const char* ie, const char* debito, const char* credito,
                               const char* isf) {
        return dia.arg(QLatin1String(data), QLatin1String(ie), QLatin1String(debito), QLatin1String(credito),
                       QLatin1String(isf));
    };
    const QString conta = QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, "
                                         "SALDO_FINAL) VALUES (1, '111110100', '%1', 0, 0, 0, 0)");
    const QString detalhe = QStringLiteral("111110100 | 15 | 111110100;00000000;");
    // A type-18 account whose January movement has a source of the old
    // form: January's key rebuilds it, February's earlier part keeps it.
    QStringList fonteAntiga = {QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, TIPO) VALUES ('111110200', '(18)', 'A')"),
                               QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONINDUSO, FONGRUPO, "
                                              "FONCODIGO, VINGRUPO) VALUES (1, '111110200', '2026-01-12', '10', 40, 0, '1', "
                                              "'5', '150', '200')")};
    for (int m = 1; m <= 12; ++m)
        fonteAntiga << QStringLiteral("INSERT INTO CONPLA_TCE_MES (UG, BALCO, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                                      "VALUES (1, '111110200', '%1', 0, 0, 0, 0)")
                           .arg(m, 2, 10, QLatin1Char('0'));
    const struct {
        const char* caso;
        int mes;
        QStringList comandos;
        TMesesDetalhe meses;
        QString linha; // a row of the chosen month, if any
    } casos[] = {
        // Each case adds to the ones before.
        {"a detail moved only in January (P), January with the opening (F)", 4, {}, {{}, {}},
         detalhe + QStringLiteral("P; | 200.00 | 0.00 | 0.00 | 200.00")},
        {"a detail moved in January and in the chosen month", 4, {movimento("2026-04-10", "10", "25", "5", "F")},
         {{}, {}}, detalhe + QStringLiteral("F; | 1200.00 | 25.00 | 5.00 | 1220.00")},
        {"a detail new in March", 5, {movimento("2026-03-03", "10", "5", "0", "X")}, {{}, {}},
         detalhe + QStringLiteral("X; | 5.00 | 0.00 | 0.00 | 5.00")},
        {"a source of the old form in January: February lists it by the key February makes", 3, fonteAntiga, {{}, {}},
         QString()},
        {"an opening entry in March: March reads the earlier movements as before", 4,
         {movimento("2026-03-05", "0", "50", "0", "F")}, {{3}, {3}}, QString()},
        {"an opening entry in February: February reads again as before", 3,
         {movimento("2026-02-07", "0", "30", "0", "P")}, {{2, 3}, {2, 3}}, QString()},
        {"the closing month", 13,
         {conta.arg(QStringLiteral("13")), movimento("2026-12-31", "30", "0", "1200", "F"),
          movimento("2026-11-30", "10", "3", "0", "Z")},
         {{2, 3, 13}, {2, 3}}, detalhe + QStringLiteral("Z; | 3.00 | 0.00 | 0.00 | 3.00")},
        {"January alone", 1, {}, {{}, {}}, kJaneiro[1]},
        {"the account left out of March: April reads the earlier movements", 4,
         {QStringLiteral("DELETE FROM CONPLA_TCE_MES WHERE UG = 1 AND BALCO = '111110100' AND MES = '03'")},
         {{2, 4}, {2}}, detalhe + QStringLiteral("P; | 0.00 | 0.00 | 0.00 | 0.00")},
        {"a movement of another year: no range of dates", 5, {movimento("2025-03-03", "10", "7", "0", "Y")},
         {{2, 4}, {1, 2, 4, 5}}, detalhe + QStringLiteral("Y; | 0.00 | 0.00 | 0.00 | 0.00")},
        {"the account back in March, amounts to the fourth place: the finals carried as the stored ones read back", 4,
         {conta.arg(QStringLiteral("03")), movimento("2026-02-11", "10", "0.1235", "0.0001", "Q"),
          movimento("2026-03-12", "10", "1234567.8901", "0.3", "Q")},
         {{2, 3}, {1, 2, 3, 4}}, detalhe + QStringLiteral("Q; | 1234567.71 | 0.00 | 0.00 | 1234567.71")},
        {"a final beyond 2^33: the next months read the stored finals", 4,
         {movimento("2026-02-11", "10", "9000000000", "0", "W")}, {{2, 3}, {1, 2, 3, 4}, {1, 3, 4}},
         detalhe + QStringLiteral("W; | 9000000000.00 | 0.00 | 0.00 | 9000000000.00")},
    };
    QStringList meses;
    for (int m = 3; m <= 12; ++m)
        meses << conta.arg(m, 2, 10, QLatin1Char('0'));
    inst.Executa(inst.Ano(), meses);
    const QString apaga = QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE EMPRESA = 1");
    const auto mes = [](int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1(); };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        inst.Executa(inst.Ano(), QStringList(c.comandos) << apaga);
        // Every month's rows, their amounts as the stored doubles.
        const auto linhas = [&] {
            std::vector<QStringList> r;
            for (int m = 1; m <= c.mes; ++m) {
                r.push_back(Linhas(1, m));
                TFDQuery q;
                q.setConnection(&DM->Conexao);
                q.setSQL(QStringLiteral("SELECT CONTACORRENTE, DETALHE, SALDOINICIAL, DEBIT, CREDIT, SALDOFINAL FROM "
                                        "SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = :MES ORDER BY 1, 2"));
                q.ParamByName(QStringLiteral("MES")).setValue(m);
                for (q.Open(); !q.Eof(); q.Next()) {
                    QStringList campos = {q.FieldByName(QStringLiteral("DETALHE")).AsString()};
                    for (const char* n : {"SALDOINICIAL", "DEBIT", "CREDIT", "SALDOFINAL"}) {
                        const TField& f = q.FieldByName(QString::fromLatin1(n));
                        campos << (f.IsNull() ? QStringLiteral("-") : QString::number(f.AsFloat(), 'g', 17));
                    }
                    r.back() << campos.join(QLatin1Char(' '));
                }
            }
            return r;
        };
        for (int m = 1; m <= c.mes; ++m)
            Reconstroi(mes(m).constData(), false);
        const std::vector<QStringList> mesAMes = linhas();
        EXPECT_TRUE(c.linha.isEmpty() || mesAMes.back().contains(c.linha))
            << mesAMes.back().join(QLatin1Char('\n')).toStdString();

        inst.Executa(inst.Ano(), {apaga});
        TMedidorFases medidor;
        dm->medidor = &medidor;
        Reconstroi(mes(c.mes).constData(), true);
        dm->medidor = nullptr;
        EXPECT_EQ(linhas(), mesAMes);
        const TMesesDetalhe lidos = Meses_Detalhe(medidor);
        EXPECT_EQ(lidos.comAnteriores, c.meses.comAnteriores);
        EXPECT_EQ(lidos.semFaixa, c.meses.semFaixa);
        EXPECT_EQ(lidos.finaisLidos, c.meses.finaisLidos);
        // Rebuilt again from January over its own rows, nothing changes.
        Reconstroi(mes(c.mes).constData(), true);
        EXPECT_EQ(linhas(), mesAMes);
    }
}

} // namespace SaldosBalanceteTest_
