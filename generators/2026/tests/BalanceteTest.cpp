// BALANCETE.CSV of the city hall's February (fixtures/BALANCETE/SALDOS plus
// fixtures/BALANCETE/BALANCETE): the balances rebuilt from January, the
// file compared byte for byte with its golden file and the log rows beside
// it; the natures of the balances; the event-version check; the empty-file record.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/motor/TMedidorFases.h"
#include "generators/common/motor/TPosExecucao.h"
#include "generators/2026/tests/FixturaAM.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/common/testkit/BalanceteFechado.h"
#include "generators/common/testkit/ConciliacaoBalancete.h"
#include "generators/common/testkit/ConciliacaoExercicio.h"
#include "core/testkit/FixturaDemo.h"
#include "generators/common/tests/TelaGravador.h"
#include "generators/common/formato/TTituloLayout.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace BalanceteTest_ {

using FixturaAM::Carrega;

// The zero balances by the account's first digit; a balance's sign wins.
struct CasoNatureza {
    const char* conta;
    const char* valor;
    const char* natureza;
};

const CasoNatureza kNaturezas[] = {
    {"111110100", "0", "D"}, {"211110100", "0", "C"}, {"311110100", "0", "D"}, {"411110100", "0", "C"},
    {"511110100", "0", "D"}, {"611110100", "0", "C"}, {"711110100", "0", "D"}, {"811110100", "0", "C"},
    {"211110100", "0.01", "D"}, {"111110100", "-0.01", "C"}, {"811110100", "-2345.67", "C"},
    {"111110100", "2345.67", "D"}, {" 211110100", "0", "C"}, {"911110100", "0", ""},
};

TEST(NaturezaSaldo, BySignElseByTheAccountsFirstDigit)
{
    for (const CasoNatureza& c : kNaturezas) {
        SCOPED_TRACE(std::string(c.conta) + " " + c.valor);
        EXPECT_EQ(TdmGERA2026::Natureza_Saldo(QString::fromLatin1(c.conta), Decimal::parse(QString::fromLatin1(c.valor)).value()),
                  QString::fromLatin1(c.natureza));
    }
}

TEST(ValorAbsoluto, NegativeTurnsPositiveOthersStay)
{
    EXPECT_EQ(TdmGERA2026::Valor_Absoluto(Decimal::parse(QStringLiteral("-2345.67")).value()).toString(),
              QStringLiteral("2345.67"));
    EXPECT_EQ(TdmGERA2026::Valor_Absoluto(Decimal::parse(QStringLiteral("12.5")).value()).toString(),
              QStringLiteral("12.5"));
    EXPECT_TRUE(TdmGERA2026::Valor_Absoluto(Decimal(0, 2)).isZero());
}

struct Balancete : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TdmGERA2026> dm;

    void SetUp() override
    {
        const QString pcasp = inst.CriaBasePCASP();
        Instala_PCASP();
        Carrega(inst, QStringLiteral("base.sql"));
        Carrega(inst, QStringLiteral("SALDOS/dois_meses.sql"), QString(), QStringLiteral("BALANCETE"));
        Carrega(inst, QStringLiteral("BALANCETE/fevereiro.sql"), QString(), QStringLiteral("BALANCETE"));
        // The court chart's natures: one account of the state and year, the
        // same account of another state and of another year.
        TFDConnection c;
        c.Params().SetDatabase(pcasp);
        c.Params().SetUserName(TestDatabase::TestUser());
        c.StartTransaction();
        for (const char* linha : {"('MG', '2026', '111120100', 'C')", "('SP', '2026', '311110100', 'C')",
                                  "('MG', '2025', '311110100', 'C')", "('MG', '2026', '611110100', 'X')"})
            c.ExecSQL(QStringLiteral("INSERT INTO PLANO_TCE (UF, ANO, CONTA, NATUR) VALUES ") + QString::fromLatin1(linha));
        c.Commit();
        inst.CriaDM();
        ASSERT_TRUE(DM->PCASP_OBJ);
        dm = std::make_unique<TdmGERA2026>();
        dm->tela = g.tela();
        dm->iniciaForm();
        dm->CodEntidade = 1;
        dm->tipoOrgao = QStringLiteral("02");
        dm->AnoAtu = QStringLiteral("2026");
        dm->mesAtu = QStringLiteral("02");
        dm->DataINI = QStringLiteral("01.02.2026");
        dm->DataFIM = QStringLiteral("28.02.2026");
        dm->AtualizarSaldosAntes = true;
        dm->PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tBALANCETE)].itens)
            g.checkTXT.adicionar(item, true);
        dm->Iniciar_Log_Execucao();
    }
    void TearDown() override
    {
        dm.reset();
        TDM::DefineFabricaPCASP({});
    }
    QByteArray Log() { return FixturaPacote::Texto_Log(*dm); }
    QString Golden(const char* caso)
    {
        return GoldenFile::SourcePath(QStringLiteral("generators/2026/tests/golden/BALANCETE/BALANCETE/")
                                      + QString::fromLatin1(caso));
    }
    QString Arquivo() { return dm->PathCSV + QStringLiteral("BALANCETE.CSV"); }
};

// Record 10 before its details; zero rows left out unless a detail of a
// typed account moves; the event check logged although the rebuild from
// January mutes its own earlier months; the detail without its attribute
// reported.
TEST_F(Balancete, FebruaryAsTheCourtReceivesIt)
{
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    EXPECT_GOLDEN(Arquivo(), Golden("fevereiro") + QStringLiteral(".CSV"));
    EXPECT_TRUE(GoldenFile::CompareBytes(Log(), Golden("fevereiro") + QStringLiteral(".log")));
    EXPECT_EQ(dm->mesAtu, QStringLiteral("02"));
    // The rows left out are in the month's balances: all zero.
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT CONTACONTABIL, CONTACORRENTE FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = 2 "
                            "AND CONTACONTABIL IN ('111130100', '311120100') AND SALDOFINAL = 0 AND DEBIT = 0 "
                            "AND CREDIT = 0 AND COALESCE(SALDOINICIAL, 0) = 0 ORDER BY 1, 2"));
    q.Open();
    QStringList zeros;
    for (; !q.Eof(); q.Next())
        zeros << q.FieldByName(QStringLiteral("CONTACONTABIL")).AsString() + QLatin1Char(' ')
                     + q.FieldByName(QStringLiteral("CONTACORRENTE")).AsString();
    EXPECT_EQ(zeros, (QStringList{QStringLiteral("111130100 00"), QStringLiteral("111130100 15"),
                                  QStringLiteral("311120100 00")}));
}

// The package benchmark's meter files every query of the rebuild, the
// detail movements of each account included, under the rebuild, with the
// values it ran with; the file's own queries under none.
TEST_F(Balancete, TheMeterFilesTheRebuildsQueriesUnderItsStep)
{
    TMedidorFases medidor;
    dm->medidor = &medidor;
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    dm->medidor = nullptr;
    int detalhes = 0, doArquivo = 0;
    for (const TMedidorFases::TConsulta& c : medidor.Consultas()) {
        const bool reconstrucao = c.rotulo && QLatin1String(c.rotulo) == QLatin1String("Atualizar_Saldos_Balancete");
        if (c.sql.contains(QLatin1String("FROM SICOM_MG_SALDOS WHERE EMPRESA = :EMPRESA AND MES = :MES AND EXERCICIO"))) {
            EXPECT_FALSE(reconstrucao);
            ++doArquivo;
        }
        if (!c.sql.contains(QLatin1String("FROM CONDIA_TCE")))
            continue;
        EXPECT_TRUE(reconstrucao) << c.sql.toStdString();
        const auto conta = std::find_if(c.valores.begin(), c.valores.end(),
                                        [](const auto& v) { return v.first == QLatin1String("CONTA"); });
        ASSERT_NE(conta, c.valores.end());
        EXPECT_FALSE(conta->second.toString().trimmed().isEmpty());
        ++detalhes;
    }
    EXPECT_GT(detalhes, 0);
    EXPECT_EQ(doArquivo, 1);
}

TEST_F(Balancete, ACurrentEventRunOfTheMonthLogsNoEventError)
{
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO PCASP_LOG (CODIGO, TIPO_LANC, VRS_EVENTO, REF) "
                                             "VALUES (4, 'ROTINA', 3010, '02')")});
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    const QByteArray log = Log();
    EXPECT_FALSE(log.contains("Diário/Razão"));
    EXPECT_TRUE(log.contains("ATRIBUTO SUPERÁVIT FINANCEIRO"));
}

// The closing month reads the runs of kind FINAL of month 13.
TEST_F(Balancete, TheClosingMonthReadsTheFinalRuns)
{
    const QByteArray erro = "Diário/Razão: lançado mês com eventos desatualizado!";
    dm->mesAtu = QStringLiteral("13");
    dm->AtualizarSaldosAntes = false;
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO PCASP_LOG (CODIGO, TIPO_LANC, VRS_EVENTO, REF) "
                                             "VALUES (4, 'ROTINA', 3010, '13')")});
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    EXPECT_TRUE(Log().contains("relançar o mês 13 no Diário/Razão!"));

    dm->Iniciar_Log_Execucao();
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO PCASP_LOG (CODIGO, TIPO_LANC, VRS_EVENTO, REF) "
                                             "VALUES (5, 'FINAL', 3006, '13')")});
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    EXPECT_FALSE(Log().contains(erro));
}

// An entity without accounts in the month: the empty-file record "99;".
TEST_F(Balancete, NoAccountsGiveTheEmptyFileRecord)
{
    dm->CodEntidade = 3;
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    QFile f(Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("99;\r\n"));
}

// The final balance's nature of a zero balance: the court chart of the
// client's state and year (NATUR D or C only), else the first digit.
TEST_F(Balancete, TheZeroFinalBalanceTakesTheCourtChartsNature)
{
    const Decimal zero(0, 2);
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QStringLiteral("D"), zero), QStringLiteral("C"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100 "), QString(), zero), QStringLiteral("C"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("111120100"), QString(), Decimal::parse(QStringLiteral("1")).value()),
              QStringLiteral("D"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("311110100"), QString(), zero), QStringLiteral("D"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("611110100"), QString(), zero), QStringLiteral("C"));
    EXPECT_EQ(dm->Natureza_Saldo_Plano(QStringLiteral("411110100"), QString(), zero), QStringLiteral("C"));
}

// Not ticked: nothing, not even the rebuild.
TEST_F(Balancete, AnUntickedItemRebuildsNothing)
{
    g.checkTXT.marcados.assign(g.checkTXT.marcados.size(), false);
    dm->Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
    EXPECT_FALSE(QFile::exists(Arquivo()));
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT COUNT(*) AS N FROM SICOM_MG_SALDOS WHERE EMPRESA = 1 AND MES = 2 "
                            "AND CONTACONTABIL = '999999999'"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);
    EXPECT_TRUE(Log().isEmpty());
}

// The demo's city hall in May, its balances updated from January: the cash
// account with its type-15 detail at CAIXA's 300,00 opening and 380,00
// closing; the bank accounts and the investment with their type-17 details
// at CTB's balances of each account and source; the equity 147.100,00 D
// (the bank accounts' and the cash's openings of 1 January, 13.300,00, less
// the INSS of December still owed, 400,00, and the 160.000,00 of debt
// owed); the debt, long term: the INSS agreement opening at 161.875,42
// (updated 1.875,42 on 31/01, a financial decrease) and the state tax
// debt recognised on 10/02 at 84.500,00 (a tax decrease); the INSS withheld opening
// at 320,00 (April paid 80,00 from 1001), paying 120,00 and taking 75,00
// withheld and 80,00 annulled (EXT's 355,00); the suppliers credited by the
// liquidations (9.750,00) and the payment annulled (100,00), debited by the
// liquidation annulled (300,00) and the payments (5.500,00): 4.050,00; the
// decreases liquidated net, each on its element's account: material
// consumed 5.750,00 less the 300,00 annulled, the consortium's 4.000,00
// transferred; May's revenue as REC sends it less ARC: the property tax's
// 13.150,00, the FPM's 45.000,00 and the fund's return of 6.000,00 (into
// 1281's FUNDEB part) credited, the FPM's FUNDEB fifth (9.000,00) the
// transfer to the fund; the available resources (721110000 against
// 821110000) opening at the equity, 12.900,00, taking that revenue and
// giving April's commitments (3.250,00) and May's (51.500,00 less ANL's
// 500,00): 13.800,00 left to commit at May's end (the fund's 6.000,00
// among them), none committed beyond its
// money; on the three other resource accounts of type 22 April's
// commitments opening and May's with their corrections: committed
// 51.500,00 + 300,00 of ALQ less 500,00 of ANL and 9.750,00 liquidated,
// liquidated 9.750,00 + 100,00 of AOP less 300,00 and 5.500,00 paid, used
// 5.500,00 less 100,00; closing (debits equal credits), no log row.
TEST(BalanceteDemo, MayOfTheCityHall)
{
    TestInstalacao inst{QStringLiteral("2026"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TelaGravador g;
    QTemporaryDir saida;
    inst.CriaBasePCASP();
    Instala_PCASP();
    FixturaDemo::Carrega(inst);
    inst.CriaDM();
    {
        TdmGERA2026 dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        dm.CodEntidade = 1;
        dm.tipoOrgao = QStringLiteral("02");
        dm.AnoAtu = QStringLiteral("2026");
        dm.mesAtu = QStringLiteral("05");
        dm.DataINI = QStringLiteral("01.05.2026");
        dm.DataFIM = QStringLiteral("31.05.2026");
        dm.AtualizarSaldosAntes = true;
        dm.PathCSV = saida.path() + QLatin1Char('/');
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tBALANCETE)].itens)
            g.checkTXT.adicionar(item, true);
        dm.Iniciar_Log_Execucao();
        dm.Escrever_Arquivo(TdmGERA2026::tBALANCETE, QStringLiteral("BALANCETE"));
        const QByteArray balancete = FixturaDemo::Arquivo(dm.PathCSV, "BALANCETE");
        EXPECT_EQ(balancete,
                  QByteArray("10;111110100;00000000;300,00;D;80,00;0,00;380,00;D;\r\n"
                             "15;111110100;00000000;F;300,00;D;80,00;0,00;380,00;D;\r\n"
                             "10;111110600;00000000;7920,00;D;65755,00;15050,00;58625,00;D;\r\n"
                             "17;111110600;00000000;F;1001;1500000;0000;4920,00;D;255,00;1580,00;3595,00;D;\r\n"
                             "17;111110600;00000000;F;1281;1500000;0000;0,00;D;58500,00;13350,00;45150,00;D;\r\n"
                             "17;111110600;00000000;F;1281;1540000;0000;3000,00;D;6000,00;0,00;9000,00;D;\r\n"
                             "17;111110600;00000000;F;1;1500000;0000;0,00;D;1000,00;120,00;880,00;D;\r\n"
                             "10;114110000;00000000;5000,00;D;0,00;1000,00;4000,00;D;\r\n"
                             "17;114110000;00000000;F;2;1500000;0000;5000,00;D;0,00;1000,00;4000,00;D;\r\n"
                             "10;213110100;00000000;0,00;C;5800,00;9850,00;4050,00;C;\r\n"
                             "10;218810101;00000000;320,00;C;120,00;155,00;355,00;C;\r\n"
                             "10;221430100;00000000;161875,42;C;0,00;0,00;161875,42;C;\r\n"
                             "10;224240000;00000000;84500,00;C;0,00;0,00;84500,00;C;\r\n"
                             "10;231110000;00000000;147100,00;D;0,00;0,00;147100,00;D;\r\n"
                             "10;331110100;00000000;0,00;D;5750,00;300,00;5450,00;D;\r\n"
                             "10;342930000;00000000;1875,42;D;0,00;0,00;1875,42;D;\r\n"
                             "10;352240000;00000000;0,00;D;9000,00;0,00;9000,00;D;\r\n"
                             "10;357110000;00000000;0,00;D;4000,00;0,00;4000,00;D;\r\n"
                             "10;371240000;00000000;84500,00;D;0,00;0,00;84500,00;D;\r\n"
                             "10;411210100;00000000;0,00;C;0,00;13150,00;13150,00;C;\r\n"
                             "10;452130100;00000000;0,00;C;0,00;45000,00;45000,00;C;\r\n"
                             "10;452240000;00000000;0,00;C;0,00;6000,00;6000,00;C;\r\n"
                             "10;721110000;00000000;12900,00;D;64150,00;9000,00;68050,00;D;\r\n"
                             "10;821110000;00000000;9650,00;C;60500,00;64650,00;13800,00;C;\r\n"
                             "10;821120000;00000000;3250,00;C;10250,00;51800,00;44800,00;C;\r\n"
                             "10;821130000;00000000;0,00;C;5800,00;9850,00;4050,00;C;\r\n"
                             "10;821140000;00000000;0,00;C;100,00;5500,00;5400,00;C;\r\n"));
        // No commitment beyond the money of its source: the resources still
        // available close at a credit.
        for (const QByteArray& linha : balancete.split('\n'))
            if (linha.startsWith("10;821110000;"))
                EXPECT_EQ(linha.trimmed().split(';').value(8), QByteArray("C")) << linha.constData();
        EXPECT_EQ(BalanceteFechado::Diferencas(balancete), QStringList());
        EXPECT_EQ(dm.CdsLog.RecordCount(), 0);
        // The month's books: the cash, the bank accounts and the revenue as the
        // monthly package of May sends them (the resources, with their
        // corrections, below).
        // The FPM's FUNDEB fifth is REC's deduction and the transfer to the
        // fund, a decrease.
        ConciliacaoAM::TContasBalancete contas;
        contas.deducoes = QStringList{QStringLiteral("352240000")};
        const QStringList livros = ConciliacaoAM::Balancete(balancete, ConciliacaoAM::Arquivos_Do_Mes(dm, g, TdmGERA2026::tAM),
                                                            {}, {ConciliacaoAM::Figura::Empenhos}, contas);
        EXPECT_TRUE(livros.isEmpty()) << livros.join(QLatin1Char('\n')).toStdString();
        // January to April's packages open it, May's with its corrections moves it.
        const auto anteriores = ConciliacaoAM::Meses_Anteriores(dm, g, TdmGERA2026::tAM);
        const QStringList ano =
            ConciliacaoAM::Execucao(balancete, anteriores, ConciliacaoAM::Execucao_Do_Mes(dm, g, TdmGERA2026::tAM), {}, contas);
        EXPECT_TRUE(ano.isEmpty()) << ano.join(QLatin1Char('\n')).toStdString();
        // The statements are this exercise: DVP's lines are its variations by class.
        dm.tipoDCASP = QStringLiteral("CONSOLIDADO");
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tDCASP)].itens)
            g.checkTXT.adicionar(item, true);
        dm.Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("DVP"));
        const QStringList variacoes = ConciliacaoAM::Variacoes(FixturaDemo::Arquivo(dm.PathCSV, "DVP"), balancete);
        EXPECT_TRUE(variacoes.isEmpty()) << variacoes.join(QLatin1Char('\n')).toStdString();
        // The debt the register holds at May's end (the INSS agreement's
        // 600.000,00 less 440.000,00 paid to 2025 plus 1.875,42 of update, the
        // state's 84.500,00) is the trial balance's long-term debt accounts
        // and BP 20's long-term labour and fiscal obligations.
        const qint64 devida = ConciliacaoAM::Divida_Do_Cadastro(1, QDate(2026, 5, 31));
        EXPECT_EQ(devida, 24637542);
        dm.Escrever_Arquivo(TdmGERA2026::tDCASP, QStringLiteral("BP"));
        const QStringList divida = ConciliacaoAM::Divida(devida, balancete, {"221430100", "224240000"},
                                                         FixturaDemo::Arquivo(dm.PathCSV, "BP"), {"20", {8, 11}});
        EXPECT_TRUE(divida.isEmpty()) << divida.join(QLatin1Char('\n')).toStdString();
    }
    TDM::DefineFabricaPCASP({});
}

// The trial-balance package of the demo's May, run as the window runs it
// with every file ticked (the demo's journal is closed up to May): clean, the
// funds file its empty-file record only, the trial balance with records; the
// package moves the journal lock to the month's end. A run with an error
// makes its package for the user to see but moves no lock; so does a run
// without the update from January, whose April has no stored balances: its
// warning says to update.
struct CasoPacoteBalancete {
    const char* nome;
    bool comErro;
    bool atualizar = true;
};

class BalanceteDemo : public ::testing::TestWithParam<CasoPacoteBalancete> {};

TEST_P(BalanceteDemo, ThePackageOfMayAndTheJournalLock)
{
    const CasoPacoteBalancete c = GetParam();
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2026, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    inst.CriaBasePCASP();
    Instala_PCASP();
    FixturaDemo::Carrega(inst);
    if (c.comErro)
        // No city hall's CNPJ: an error of the identification file.
        inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1")});
    inst.CriaDM();
    {
        TdmGERA2026 dm;
        dm.tela = g.tela();
        dm.iniciaForm();
        for (const TTipoGeracaoAno& tipo : Perfil2026().tipos)
            g.comboTIPO.inserirItem(tipo.nome);
        g.comboTIPO.selecionar(TdmGERA2026::tBALANCETE);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            g.comboMES.inserirItem(QString::fromUtf8(m));
        g.comboMES.selecionar(4);
        g.edPasta.valor = saida.path();
        dm.CodigoSicom = QStringLiteral("02");
        dm.tipoOrgao = QStringLiteral("02");
        dm.AtualizarSaldosAntes = c.atualizar;
        g.checkTXT = {};
        for (const QString& item : Perfil2026().tipos[size_t(TdmGERA2026::tBALANCETE)].itens)
            g.checkTXT.adicionar(item, true);
        const bool ok = dm.confirmar(1, true, 0, QString(), QStringLiteral("PRODUCAO"));
        QStringList mensagens;
        for (const auto& m : dialogos.Calls())
            mensagens << m.text;
        ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        QStringList log;
        for (dm.CdsLog.First(); !dm.CdsLog.Eof(); dm.CdsLog.Next())
            log << dm.CdsLog.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed() + QStringLiteral(" | ")
                       + dm.CdsLog.FieldByName(QStringLiteral("TIPOARQUIVO")).AsString().trimmed() + QStringLiteral(" | ")
                       + dm.CdsLog.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        if (c.comErro)
            EXPECT_FALSE(log.isEmpty());
        else if (c.atualizar)
            EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(log, QStringList{QStringLiteral("BALANCETE | SALDOS DO MÊS ANTERIOR | Não há saldos do mês 04 "
                                                      "gravados para a entidade: os saldos iniciais dos detalhes "
                                                      "(contas correntes) do mês 05 ficam zerados e não conferem com os "
                                                      "das contas contábeis.")});
        EXPECT_EQ(FixturaDemo::Arquivo(dm.PathCSV, "FUNDOS"), QByteArray("99;\r\n"));
        EXPECT_TRUE(FixturaDemo::Arquivo(dm.PathCSV, "BALANCETE")
                        .startsWith("10;111110100;00000000;300,00;D;80,00;0,00;380,00;D;\r\n"));
        const TPosExecucao::TResultado r = TPosExecucao(dm, TdmGERA2026::tBALANCETE, QStringLiteral("1")).Executar();
        EXPECT_TRUE(r.pacoteCriado);
        const bool limpo = !c.comErro && c.atualizar;
        EXPECT_EQ(r.travaGravada, limpo);
        if (!c.comErro && !c.atualizar)
            EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
        const Variant trava = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
        if (!limpo)
            EXPECT_TRUE(trava.isNull());
        else
            EXPECT_EQ(trava.toDate(), QDate(2026, 5, 31));
    }
    TDM::DefineFabricaPCASP({});
}

INSTANTIATE_TEST_SUITE_P(Demo, BalanceteDemo,
                         ::testing::Values(CasoPacoteBalancete{"limpo", false}, CasoPacoteBalancete{"com_erro", true},
                                           CasoPacoteBalancete{"sem_atualizar_saldos", false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace BalanceteTest_
