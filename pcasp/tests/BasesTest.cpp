// The rules over real databases: the main data module builds them at start,
// the statements run on the year's and the chart's databases, and building
// them leaves the year's connection as it was.
#include "core/TCadCli.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "pcasp/InstalaPCASP.h"
#include "pcasp/TPCASP.h"
#include "pcasp/TPCASPDataKWIM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QFile>
#include <gtest/gtest.h>

namespace BasesTest_ {

// The first placeholder is the year and the second the state. PCASP is 'S' for this client, which
// is what makes PCASPAtivo true in the tests below.
const char* const kCliente =
    "INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, PCASP) VALUES (1, 1, '11.222.333/0001-81', '%1', "
    "'%2', 'PREFEITURA', 'S')";

// An installation with a chart-of-accounts database, one client of MG and
// the rules installed in the main data module.
class BasesPCASP : public ::testing::Test {
protected:
    // The rules are installed before any module exists, because creating the module is what builds
    // them. No client is inserted here: each test chooses its state and must do so before calling
    // CriaDM.
    void SetUp() override
    {
        inst = std::make_unique<TestInstalacao>(QStringLiteral("2026"), false);
        m_pcasp = inst->CriaBasePCASP();
        Instala_PCASP();
    }
    // These settings are made on TDM itself and not on one module, so they would carry over into
    // the next test. They are cleared before the installation goes, since a hook may refer to a
    // local variable of the test that has already ended.
    void TearDown() override
    {
        TDM::DefineFabricaPCASP({});
        TDM::DefineAposConectar({});
        TDM::DefineRegrasAposJanela(false);
        inst.reset();
    }
    void cliente(const QString& uf = QStringLiteral("MG"), const QString& ano = QStringLiteral("2026"))
    {
        // The text takes the year first and the state second, the reverse of this method's
        // parameters.
        inst->Executa(inst->Ano(), {QString::fromLatin1(kCliente).arg(ano, uf)});
    }
    // Adds a second client base, so that a start without a base number is no longer unambiguous.
    // Its row leaves PCASP out, which the test of several bases relies on.
    void segundoCliente()
    {
        inst->Executa(inst->Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST) VALUES "
                                                   "(2, 2, '99.888.777/0001-66', '2026', 'MG')")});
    }
    // The one message of a start without the chart database.
    static void avisouSemBasePCASP(const ScriptedDialogService& dialogs)
    {
        const auto calls = dialogs.Calls();
        // The count is asserted before the first call is read, so a start without a message fails
        // here instead of reading past the end.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text,
                  QStringLiteral("Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado."));
    }
    // Uses a connection of its own that ends with the method. Call it before CriaDM, so that the
    // rules find the change when they are built.
    void executaPCASP(const QStringList& comandos)
    {
        TFDConnection c;
        c.Params().SetDatabase(Retorna_CaminhoPCASP());
        c.Params().SetUserName(TestDatabase::TestUser());
        for (const QString& sql : comandos)
            c.ExecSQL(sql);
    }
    QString Retorna_CaminhoPCASP() const { return m_pcasp; }

    std::unique_ptr<TestInstalacao> inst;
    // Path of the chart database, kept so that a test can open the file or delete it.
    QString m_pcasp;
};


TEST_F(BasesPCASP, TheMainModuleBuildsTheRulesOfItsClient)
{
    cliente();
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_PLANO(), QStringLiteral("MG"));
    EXPECT_FALSE(dm.PCASP_OBJ->UtilizaPlanoPadrao());
    // The cast reaches members that the test needs from the concrete class. It is unchecked and
    // relies on Instala_PCASP having installed the factory that makes TPCASP objects.
    auto& regras = static_cast<TPCASP&>(*dm.PCASP_OBJ);
    EXPECT_TRUE(regras.PCASPAtivo());
    // The module was made without a base number, and with a single client that is enough to find
    // the right row.
    EXPECT_EQ(regras.DB(), -1);
    EXPECT_EQ(regras.Exercicio(), QStringLiteral("2026"));
    TCamposPCASP tces;
    dm.PCASP_OBJ->CamposContaCorrente(11, QStringLiteral("TCES"), tces);
    EXPECT_TRUE(TextoCampos(tces).contains(QStringLiteral("AS FONTERECURSO")));
}

// The program's start: the chart database is attached once the window is
// painted, and its rules are then the same as at creation.
TEST_F(BasesPCASP, TheProgramsStartBuildsTheRulesWhenAskedAfterTheWindow)
{
    cliente();
    // Has to be set before CriaDM, as creation decides whether the rules are built at once or left
    // pending.
    TDM::DefineRegrasAposJanela(true);
    ScriptedDialogService dialogs;
    DialogServiceScope escopo(dialogs);
    TDM& dm = inst->CriaDM();
    EXPECT_FALSE(TDM::FinalizacaoSolicitada());
    // Creation must neither build the rules nor open the chart database; both wait for
    // CriaRegrasPendentes.
    EXPECT_FALSE(dm.PCASP_OBJ);
    EXPECT_FALSE(dm.ConexaoPCASP.Connected());

    dm.CriaRegrasPendentes();
    ASSERT_TRUE(dm.PCASP_OBJ);
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_PLANO(), QStringLiteral("MG"));
    EXPECT_TRUE(static_cast<TPCASP&>(*dm.PCASP_OBJ).PCASPAtivo());
    // A second request must find the rules already built and keep the same object, since other
    // code may hold on to it.
    const auto feitas = dm.PCASP_OBJ;
    dm.CriaRegrasPendentes();
    EXPECT_EQ(dm.PCASP_OBJ, feitas);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(BasesPCASP, TheProgramsStartWithoutTheChartDatabaseIsToldToEndBeforeTheWindow)
{
    cliente();
    // The file goes after the installation has created it and before the module looks for it.
    QFile::remove(m_pcasp);
    TDM::DefineRegrasAposJanela(true);
    // The program begins the check ahead, while its window's controls are made.
    for (const bool antecipada : {false, true}) {
        SCOPED_TRACE(antecipada ? "check begun ahead" : "check at creation");
        ScriptedDialogService dialogs;
        DialogServiceScope escopo(dialogs);
        // The check begun ahead is held in this variable until the pass ends, so it is still alive
        // while CriaDM runs. The first pass has none, and creation does the whole check itself.
        const std::unique_ptr<TTesteBaseAntecipado> teste =
            antecipada ? TDM::AntecipaVerificacaoBasePCASP() : nullptr;
        ASSERT_EQ(teste != nullptr, antecipada);
        TDM& dm = inst->CriaDM();
        // Read before CriaRegrasPendentes, so that it shows that creation already asked for the
        // end and not the later step.
        const bool pedida = TDM::FinalizacaoSolicitada();
        dm.CriaRegrasPendentes();
        // The request is not tied to one module, so it is cleared here; otherwise the second pass
        // would find the request of the first.
        TDM::LimpaFinalizacao();
        EXPECT_TRUE(pedida);
        EXPECT_FALSE(dm.PCASP_OBJ);
        // The later attempt to build the rules must not add a second message to the one given at
        // creation.
        avisouSemBasePCASP(dialogs);
    }
}

TEST_F(BasesPCASP, TheChartDatabasesCheckBegunAheadLetsTheStartGoOn)
{
    cliente();
    TDM::DefineRegrasAposJanela(true);
    ScriptedDialogService dialogs;
    DialogServiceScope escopo(dialogs);
    // Begun after the order is set, because without that order the call returns null, as the end
    // of this test shows.
    const std::unique_ptr<TTesteBaseAntecipado> teste = TDM::AntecipaVerificacaoBasePCASP();
    ASSERT_TRUE(teste);
    TDM& dm = inst->CriaDM();
    EXPECT_FALSE(TDM::FinalizacaoSolicitada());
    EXPECT_FALSE(dm.PCASP_OBJ);
    dm.CriaRegrasPendentes();
    // The check ahead only looks at the database; the rules still come from this later call.
    EXPECT_TRUE(dm.PCASP_OBJ);
    EXPECT_TRUE(dialogs.Calls().empty());
    // Without the start's order creation does not check the chart database.
    TDM::DefineRegrasAposJanela(false);
    EXPECT_FALSE(TDM::AntecipaVerificacaoBasePCASP());
}

TEST_F(BasesPCASP, SeveralClientBasesWithoutNumberLeaveTheModuleWithoutRules)
{
    cliente();
    segundoCliente();
    ScriptedDialogService dialogs;
    DialogServiceScope escopo(dialogs);
    TDM& dm = inst->CriaDM();
    // With two bases and no number the module cannot choose a client. It reports that once and
    // goes on without rules, and the year's connection stays open.
    EXPECT_FALSE(dm.PCASP_OBJ);
    EXPECT_TRUE(dm.Conexao.Connected());
    const auto calls = dialogs.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, mtError);
    EXPECT_EQ(calls[0].text, QString::fromUtf8(TDM::kSemBaseCliente));

    // With the client base's number the rules are built on the same database.
    const auto regras = TPCASP::Create(QStringLiteral("MG"), QStringLiteral("2026"), std::make_shared<TPCASPDataKWIM>(), 2);
    // The number selects the client row: base 2 was inserted without PCASP and is inactive, while
    // base 1 has 'S' and is active. Both rows have the same state and year, so only the number can
    // make the difference.
    EXPECT_EQ(regras->DB(), 2);
    EXPECT_FALSE(regras->PCASPAtivo());
    EXPECT_EQ(regras->GetUF_PLANO(), QStringLiteral("MG"));
    const auto primeiro = TPCASP::Create(QStringLiteral("MG"), QStringLiteral("2026"), std::make_shared<TPCASPDataKWIM>(), 1);
    EXPECT_TRUE(primeiro->PCASPAtivo());
}

TEST_F(BasesPCASP, WithoutTheChartDatabaseTheProgramIsToldToEndOnce)
{
    cliente();
    QFile::remove(m_pcasp);
    ScriptedDialogService dialogs;
    DialogServiceScope escopo(dialogs);
    TDM& dm = inst->CriaDM();
    // The request is saved and cleared before the expectations. TearDown does not clear it, so a
    // request left standing would reach the next test.
    const bool pedida = TDM::FinalizacaoSolicitada();
    TDM::LimpaFinalizacao();
    EXPECT_TRUE(pedida);
    EXPECT_FALSE(dm.PCASP_OBJ);
    EXPECT_TRUE(dm.Conexao.Connected());
    avisouSemBasePCASP(dialogs);
}

TEST_F(BasesPCASP, BuildingTheRulesLeavesTheYearsConnectionAsItWas)
{
    cliente();
    int conexoes = 0;
    // Counts the connections made to the year's database. The hook refers to a local variable, so
    // it must not be called after this test; TearDown removes it before it releases the
    // installation.
    TDM::DefineAposConectar([&](TDM&) { ++conexoes; });
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    EXPECT_TRUE(dm.Conexao.Connected());
    // One connection is the module's own opening. A second would mean that building the rules had
    // closed and reopened it.
    EXPECT_EQ(conexoes, 1);
    // The chart's connection is let go; it comes back on its next statement.
    EXPECT_FALSE(dm.ConexaoPCASP.Connected());

    // A trial-balance run builds its own rules every month, inside its work.
    dm.Conexao.StartTransaction();
    // This row is left uncommitted on purpose. It makes a hidden commit or reconnection visible,
    // because a commit would keep the row and a reconnection would end the transaction.
    dm.Conexao.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (77, 1, 'EM CURSO')"));
    for (int mes = 1; mes <= 3; ++mes) {
        // The rules live for one pass only, so the loop covers their release as well as their
        // creation, three times within the same transaction.
        const auto regras =
            TPCASP::Create(QStringLiteral("MG"), QStringLiteral("2026"), std::make_shared<TPCASPDataKWIM>(), -1);
        TCamposPCASP s;
        regras->CamposContaCorrente(12, QStringLiteral("TCES"), s);
        ASSERT_FALSE(TextoCampos(s).isEmpty());
    }
    EXPECT_TRUE(dm.Conexao.Connected());
    // The transaction must still be the caller's to finish after the three builds.
    EXPECT_TRUE(dm.Conexao.InTransaction());
    EXPECT_EQ(conexoes, 1);
    // Undoing the insert proves that none of the builds committed it: the count is 0 only if the
    // row was still pending.
    dm.Conexao.Rollback();
    EXPECT_TRUE(dm.Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 77")).toInt64()
                == 0);
    EXPECT_EQ(conexoes, 1);
}

TEST_F(BasesPCASP, StateSettingsFromTheChartDatabase)
{
    cliente(QStringLiteral("SC"));
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    // The fixture marks SC as a state of the standard chart.
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_PLANO(), QStringLiteral("SP"));
    // For SC both the chart and the revenue table are taken from SP, unlike MG in the next test,
    // where only the chart changes.
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_RECEITA(), QStringLiteral("SP"));
    EXPECT_TRUE(dm.PCASP_OBJ->UtilizaPlanoPadrao());
    EXPECT_TRUE(dm.PCASP_OBJ->UtilizaPcasp());
    EXPECT_EQ(dm.PCASP_OBJ->VersaoEvento(), 7);
    // The minimum is inclusive: version 7 satisfies a demand for 7.
    EXPECT_TRUE(dm.PCASP_OBJ->VersaoEventoMinima(7));
}

TEST_F(BasesPCASP, MGMarkedAsUsingTheStandardChart)
{
    cliente();
    // Changed before the module is created, because the rules are built during creation and would
    // otherwise still see the old mark.
    executaPCASP({QStringLiteral("UPDATE ESTADOS_PCASP SET UTILIZA_PLANO_PADRAO = 'S' WHERE UF = 'MG'")});
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_PLANO(), QStringLiteral("SP"));
    // The mark moves only the chart to SP. The revenue state stays MG, so the two must not be
    // treated as one value.
    EXPECT_EQ(dm.PCASP_OBJ->GetUF_RECEITA(), QStringLiteral("MG"));
    EXPECT_TRUE(dm.PCASP_OBJ->UtilizaPlanoPadrao());
}

TEST_F(BasesPCASP, AccountsOfExpenseNaturesAndRevenueCodes)
{
    cliente();
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    const auto despesa = dm.PCASP_OBJ->RetornaDespesa(QStringLiteral("3.3.90.30"));
    // The filter covers a group of accounts and the account is one member of it: 332110100 begins
    // with 332, and 213110100 with 213.
    EXPECT_EQ(despesa->GetFiltroDebito(), QStringLiteral("BALCO LIKE '332%'"));
    EXPECT_EQ(despesa->GetFiltroCredito(), QStringLiteral("BALCO LIKE '213%'"));
    EXPECT_EQ(despesa->GetContaDebito(), QStringLiteral("332110100"));
    EXPECT_EQ(despesa->GetContaCredito(), QStringLiteral("213110100"));
    // A nature without a match still returns an object, with empty texts, so callers test the text
    // and not the pointer.
    const auto nenhuma = dm.PCASP_OBJ->RetornaDespesa(QStringLiteral("4.4.90.52"));
    EXPECT_TRUE(nenhuma->GetContaDebito().isEmpty());
    EXPECT_TRUE(nenhuma->GetFiltroCredito().isEmpty());

    const auto receita = dm.PCASP_OBJ->RetornaReceita(QStringLiteral("1.1.1.2.50.0.1.00.00.00"));
    // The suffixes V and C are separate pairs: 411250100 lies within the filter 4112, and
    // 112110100 within 1121.
    EXPECT_EQ(receita->GetFILTRO_BALCO_PATRIM_V(), QStringLiteral("BALCO LIKE '4112%'"));
    EXPECT_EQ(receita->GetFILTRO_BALCO_PATRIM_C(), QStringLiteral("BALCO LIKE '1121%'"));
    EXPECT_EQ(receita->GetCONTA_BALCO_PATRIM_V(), QStringLiteral("411250100"));
    EXPECT_EQ(receita->GetCONTA_BALCO_PATRIM_C(), QStringLiteral("112110100"));
    // A value with a quotation mark stays a value and changes no statement.
    EXPECT_TRUE(dm.PCASP_OBJ->RetornaReceita(QStringLiteral("1' OR '1'='1"))->GetCONTA_BALCO_PATRIM_V().isEmpty());
}

TEST_F(BasesPCASP, RSFallsBackToItsOwnSubItems)
{
    cliente(QStringLiteral("RS"));
    inst->Executa(inst->Ano(),
                  {QStringLiteral("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, EMPENHO_DEBITO, EMPENHO_CREDITO, "
                                  "CONTA_VARIACAO, CONTA_COMPETEN) VALUES ('3.3.90.39.01.02', 'S', 'N', "
                                  "'/*CONTA*/ = ''331'' OR /*CONTA*/ = ''332''', '/*CONTA*/ = ''213''', '331', '213')"),
                   QStringLiteral("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, CONTA_VARIACAO) VALUES "
                                  "('3.3.90.39.01.03', 'S', 'S', '999')")});
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    // This nature is answered without the sub-items inserted above, and for RS with 331110101
    // where MG gets 332110100.
    EXPECT_EQ(dm.PCASP_OBJ->RetornaDespesa(QStringLiteral("3.3.90.30"))->GetContaDebito(), QStringLiteral("331110101"));
    const auto sub = dm.PCASP_OBJ->RetornaDespesa(QStringLiteral("3.3.90.39.01.02"));
    // Each marker in the stored filter is replaced by the column name BALCO, not just the first
    // one.
    EXPECT_EQ(sub->GetFiltroDebito(), QStringLiteral("BALCO = '331' OR BALCO = '332'"));
    EXPECT_EQ(sub->GetContaCredito(), QStringLiteral("213"));
    // Imported sub-items are not the state's own.
    EXPECT_TRUE(dm.PCASP_OBJ->RetornaDespesa(QStringLiteral("3.3.90.39.01.03"))->GetContaDebito().isEmpty());
}

TEST_F(BasesPCASP, EventsAuxiliaryFilesAndCategories)
{
    cliente();
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    // Three outcomes: an account that is translated, one that is returned as it is, and one that
    // gives an empty text.
    EXPECT_EQ(dm.PCASP_OBJ->ContasEvento81322(QStringLiteral("211110101")), QStringLiteral("218910101"));
    EXPECT_EQ(dm.PCASP_OBJ->ContasEvento81322(QStringLiteral("221110100")), QStringLiteral("221110100"));
    EXPECT_EQ(dm.PCASP_OBJ->ContasEvento81322(QStringLiteral("111110100")), QString());

    Variant dados;
    dm.PCASP_OBJ->LeArquivoAuxiliar(QStringLiteral("leiaute_msc.csv"), dados);
    EXPECT_EQ(dados.toBytes(), QByteArray("CONTA;DESCRICAO"));
    // The same variable is passed again, so the null result shows that a missing file clears the
    // previous content instead of leaving it.
    dm.PCASP_OBJ->LeArquivoAuxiliar(QStringLiteral("outro.csv"), dados);
    EXPECT_TRUE(dados.isNull());

    DataPacket categorias;
    dm.PCASP_OBJ->CategoriasDespesa(categorias);
    EXPECT_EQ(categorias.rows.size(), 8u);
    // Asserted, not just expected, because the next line reads the first field.
    ASSERT_EQ(categorias.fields.size(), 3u);
    EXPECT_EQ(categorias.fields[0].name, QStringLiteral("CATEC"));

    // The same call accepts 3.3.90.30.00 and refuses 3.3.90.00.00, whose last two groups are both
    // zero.
    EXPECT_TRUE(dm.PCASP_OBJ->CategoriasDespesaNacional(QStringLiteral("3.3.90.30.00"), true));
    EXPECT_FALSE(dm.PCASP_OBJ->CategoriasDespesaNacional(QStringLiteral("3.3.90.00.00"), true));
    EXPECT_EQ(dm.PCASP_OBJ->FiltroCatecEstado(QStringLiteral("3.3.90.47"), QString()),
              QStringLiteral(" TABCATEC.CATEC LIKE '3390%' "));
}

TEST_F(BasesPCASP, MovementToReport)
{
    cliente();
    // Entity 1 owns cash account 10 and revenue record 8, and entity 2 owns expense record 5. The
    // movements carry only those numbers, so the entity has to be found through them. Each kind of
    // movement has a month of its own, so a wrong answer points to one source.
    inst->Executa(
        inst->Ano(),
        {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, ABERTURA_DIARIO, DATA_INICIO) VALUES (1, 1, 'P', "
                        "'S', '2027-01-01')"),
         QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME, ABERTURA_DIARIO) VALUES (2, 1, 'C', NULL)"),
         QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES (10, 1)"),
         QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD) VALUES (10, 1)"),
         QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (1, 10, 1, '2026-03-05', "
                        "10, 0)"),
         QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, CONTAD, DTLAN, DEBIT, CREDI) VALUES (2, 10, 1, '2026-01-01', "
                        "10, 0)"),
         QStringLiteral("INSERT INTO DESDIS (FICHA, EXTRA, EMPRESA) VALUES (5, 'N', 2)"),
         QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, VADEM, DATAE) VALUES (1, 5, 100, '2026-04-10')"),
         QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, VADEM, DATAE) VALUES (1, 50, '2026-05-10')"),
         QStringLiteral("INSERT INTO DESALD (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 5, 30, '2026-06-10')"),
         QStringLiteral("INSERT INTO RECDIS (FICHA, EXTRA, EMPRESA) VALUES (8, 'N', 1)"),
         QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (1, 8, 0.001, '2026-07-10')"),
         QStringLiteral("INSERT INTO RECALP (NLANC, FICHA, VALOR, DTLAN) VALUES (2, 8, 9, '2026-08-10')")});
    TDM& dm = inst->CriaDM();
    ASSERT_TRUE(dm.PCASP_OBJ);
    IPCASP& r = *dm.PCASP_OBJ;
    struct Caso {
        int mes;
        const char* empresa;
        bool esperado;
    };
    // Month 0 follows ABERTURA_DIARIO: entity 1 has 'S' and gives false, entity 2 has null and
    // gives true. In March the cash entry counts for entity 1 only, while the entry dated 1
    // January does not count. July has just 0.001 and gives false, August has 9 and gives true. An
    // empty entity asks about all of them, as in May, and September has no movement.
    const std::vector<Caso> casos = {
        {0, "", true},   {0, "1", false}, {0, "2", true},  {3, "1", true},  {3, "2", false}, {1, "1", false},
        {4, "2", true},  {4, "1", false}, {5, "", true},   {6, "2", true},  {7, "1", false}, {8, "1", true},
        {9, "", false},  {13, "1", false},
    };
    for (const Caso& c : casos) {
        // A failed comparison would show only true or false, so the trace adds the month and the
        // entity of the case.
        SCOPED_TRACE(QStringLiteral("mês %1 entidade '%2'").arg(c.mes).arg(c.empresa).toStdString());
        EXPECT_EQ(r.ExisteMovimentoCaixa(c.mes, QString::fromLatin1(c.empresa)), c.esperado);
    }
}

} // namespace BasesTest_
