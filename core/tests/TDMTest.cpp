#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/testkit/Scopes.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace TDMTest_ {

const QStringList kDuasBases = {
    QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
    QStringLiteral("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (7, 'SETE', '2026')"),
    QStringLiteral("INSERT INTO CADCLI (DB, CLNT1, MEXER) VALUES (8, 'OITO', '2026')"),
};


TEST(TDM, DatabaseNameOfAnInstallationWithoutYear)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    inst.RemoveChave(QStringLiteral("Ano"));
    inst.CriaBase(QString());
    TDM& dm = inst.CriaDM();
    EXPECT_TRUE(dm.Conexao.Connected());
    EXPECT_EQ(dm.Conexao.Params().Database(), inst.PastaDados() + QStringLiteral("ARQ/KWIM.FDB"));
}

TEST(TDM, SessionGetters)
{
    TestInstalacao inst;
    EXPECT_EQ(DM->getKWIM_Empresa(), QString());
    EXPECT_EQ(DM->getKWIM_Pk_Senha(), QString());
    TDM::TSessao s;
    s.Codigo = QStringLiteral("000123");
    s.Login = QStringLiteral("MARIA");
    s.Usuario = QStringLiteral("MARIA DA SILVA");
    DM->setSessao(s);
    EXPECT_EQ(DM->getKWIM_Codigo(), QStringLiteral("000123"));
    EXPECT_EQ(DM->getKWIM_Login(), QStringLiteral("MARIA"));
    EXPECT_EQ(DM->getKWIM_Usuario(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(DM->GET_USUARIO(), DM->EvCrip().TextToCriptoBin(QStringLiteral("000123")));
    EXPECT_EQ(DM->GET_MODULO(), QStringLiteral("CONTAS"));
    EXPECT_EQ(DM->getKWIM_Empresa(), QString());
}

TEST(TDM, RetornaParametroReadsAnyBaseExactly)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    inst.Executa(inst.Ano(), kDuasBases + QStringList{
        QStringLiteral("INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (8, 'CONTAS', 'ANEXOS', '  S  ')"),
        QStringLiteral("INSERT INTO CONFIG_KWIM (DB, MODULO, PARAMETRO, VALOR) VALUES (8, 'CONTAS', 'VAZIO', NULL)"),
    });
    TDM& dm = inst.CriaDM();
    dm.CadCli->refreshConnection(7);
    struct Caso {
        const char* modulo;
        const char* parametro;
        QString esperado;
    };
    const Caso casos[] = {
        {"CONTAS", "ANEXOS", QStringLiteral("S")},
        {"contas", "ANEXOS", QString()},
        {"CONTAS", "NAO_HA", QString()},
        {"CONTAS", "VAZIO", QString()},
        {"CONTAS", "X' OR '1'='1", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parametro);
        EXPECT_EQ(dm.RETORNA_PARAMETRO(QLatin1String(c.modulo), QLatin1String(c.parametro)), c.esperado);
    }
}

TEST(TDM, ClientDatasetsTakeTheClientRecordsNumberWhileItLives)
{
    {
        TestInstalacao inst(QStringLiteral("2026"), false);
        inst.Executa(inst.Ano(), kDuasBases);
        TDM& dm = inst.CriaDM();
        EXPECT_EQ(TClientDataSet::clientDb(), -1);
        dm.CadCli->refreshConnection(8);
        EXPECT_EQ(TClientDataSet::clientDb(), 8);
        dm.cdsAuxiliar.setCommandText(QStringLiteral("SELECT CLNT1 FROM CADCLI WHERE DB = :DB"));
        dm.cdsAuxiliar.Open();
        EXPECT_EQ(dm.cdsAuxiliar.FieldByName(QStringLiteral("CLNT1")).AsString(), QStringLiteral("OITO"));
    }
    EXPECT_EQ(TClientDataSet::clientDb(), -1);
}

TEST(TDM, SharedDatasetsForgetFilterAndOrderWhenClosed)
{
    TestInstalacao inst;
    inst.CriaBase(QStringLiteral("2025"));
    ASSERT_TRUE(DM->AbreConexaoAnoAnterior(QStringLiteral("2025"), QStringLiteral("1"), false));
    for (TClientDataSet* cds : {&DM->cdsAuxiliar, &DM->cdsAnt}) {
        cds->setCommandText(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
        cds->Open();
        cds->setFilter(QStringLiteral("CLNT1 = 'X'"));
        cds->setIndexFieldNames(QStringLiteral("CLNT1"));
        cds->Close();
        EXPECT_EQ(cds->Filter(), QString());
        EXPECT_EQ(cds->IndexFieldNames(), QString());
    }
}

TEST(TDM, StringConexaoAnt)
{
    TestInstalacao inst;
    EXPECT_EQ(DM->StringConexaoAnt(QStringLiteral("2026"), QStringLiteral("2024")),
              Retorna_Caminho(QStringLiteral("BA2")) + QStringLiteral("KWIM2024.FDB"));
    EXPECT_EQ(DM->StringConexaoAnt(QStringLiteral("2026"), QStringLiteral("2024")), inst.CaminhoBase(QStringLiteral("2024")));
}

// ---------------------------------------------------------------- earlier years

TEST(TDMAnoAnterior, AMissingDatabaseGivesFalseWithTheWarningAsked)
{
    TestInstalacao inst;
    struct Caso {
        const char* nome;
        QString caminho;
        bool mensagem;
        QString texto; // empty: no message
    };
    const Caso casos[] = {
        {"silent", QStringLiteral("1"), false, QString()},
        {"with distance", QStringLiteral("1"), true,
         QStringLiteral("Não foi encontrada a Base de Dados referente ao Ano 2025 não foi encontrado!\rDIGITE MANUALMENTE!")},
        {"previous year", QString(), true,
         QStringLiteral("Não foi encontrada a Base de Dados do ano Anterior ! \rAlguns relatórios ficarão incompletos sem "
                        "essas informações!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogService dialogs;
        DialogServiceScope scope(dialogs);
        EXPECT_FALSE(DM->AbreConexaoAnoAnterior(QStringLiteral("2025"), c.caminho, c.mensagem));
        const auto calls = dialogs.Calls();
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.texto);
        EXPECT_EQ(calls[0].type, mtWarning);
        EXPECT_EQ(calls[0].buttons, TMsgDlgButtons{mbOK});
    }
    EXPECT_FALSE(DM->ConexaoAnt.Connected());
}

TEST(TDMAnoAnterior, APresentDatabaseOpensOnTheConnectionGiven)
{
    TestInstalacao inst;
    inst.CriaBase(QStringLiteral("2025"));
    inst.CriaBase(QStringLiteral("2023"));
    ASSERT_TRUE(DM->AbreConexaoAnoAnterior(QStringLiteral("2025"), QStringLiteral("1"), true));
    EXPECT_TRUE(DM->ConexaoAnt.Connected());
    EXPECT_EQ(DM->ConexaoAnt.Params().Database(), inst.CaminhoBase(QStringLiteral("2025")));

    TFDConnection outra;
    ASSERT_TRUE(DM->AbreConexaoAnoAnterior(QStringLiteral("2023"), QStringLiteral("3"), false, &outra));
    EXPECT_TRUE(outra.Connected());
    EXPECT_EQ(outra.Params().Database(), inst.CaminhoBase(QStringLiteral("2023")));
    EXPECT_EQ(DM->ConexaoAnt.Params().Database(), inst.CaminhoBase(QStringLiteral("2025")));
}

// ---------------------------------------------------------------- start-up checks and hooks

TEST(TDMInicio, TheAfterConnectHookSeesTheFirstConnection)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    int chamadas = 0;
    bool conectada = false;
    TDM::DefineAposConectar([&](TDM& dm) {
        ++chamadas;
        conectada = dm.Conexao.Connected();
    });
    const ScopeExit volta([] { TDM::DefineAposConectar({}); });
    inst.CriaDM();
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(conectada);
}

TEST(TDMInicio, AMissingClientLibraryAsksTheProgramToEnd)
{
    TestInstalacao inst(QStringLiteral("2026"), false);
    ScriptedDialogService dialogs;
    DialogServiceScope scope(dialogs);
    auto anterior = TDM::DefineTesteBibliotecaCliente([] { return false; });
    const ScopeExit volta([&] {
        TDM::DefineTesteBibliotecaCliente(anterior);
        TDM::LimpaFinalizacao();
    });
    inst.CriaDM();
    const bool pedida = TDM::FinalizacaoSolicitada();
    TDM::LimpaFinalizacao();

    EXPECT_TRUE(pedida);
    // The start goes on: the message loop ends when it starts.
    EXPECT_TRUE(DM->Conexao.Connected());
    const auto calls = dialogs.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::MessageBox);
    EXPECT_EQ(calls[0].title, QStringLiteral("Erro na Base de Dados"));
    EXPECT_EQ(calls[0].icon, MessageBoxIcon::Error);
    EXPECT_EQ(calls[0].text,
              QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi "
                             "encontrado (libfbclient.so.2) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o "
                             "atualizador automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema "
                             "será finalizado."));
}

TEST(TDMInicio, TheClientLibraryIsThere)
{
    TestInstalacao inst;
    EXPECT_FALSE(TDM::FinalizacaoSolicitada());
}

TEST(TDMInicio, ChartOfAccountsDatabase)
{
    TestInstalacao inst;
    {
        ScriptedDialogService dialogs;
        DialogServiceScope scope(dialogs);
        EXPECT_THROW(DM->ConexaoPCASP.Open(), Exception);
        const bool pedida = TDM::FinalizacaoSolicitada();
        TDM::LimpaFinalizacao();
        EXPECT_TRUE(pedida);
        const auto calls = dialogs.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text,
                  QStringLiteral("Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado."));
        EXPECT_EQ(calls[0].title, QStringLiteral("Erro na Base de Dados"));
        EXPECT_EQ(calls[0].icon, MessageBoxIcon::Error);
    }
    const QString caminho = Retorna_Caminho(QStringLiteral("TB")) + QStringLiteral("TCE_PCASP.FDB");
    TestDatabase::CopyTemplate(TestDatabase::TemplatePath(), caminho);
    DM->ConexaoPCASP.Open();
    EXPECT_TRUE(DM->ConexaoPCASP.Connected());
    EXPECT_EQ(DM->ConexaoPCASP.Params().Database(), caminho);
    EXPECT_FALSE(TDM::FinalizacaoSolicitada());
}


struct JanelaFalsa : IJanelaAguarde {
    explicit JanelaFalsa(int& vivas, QStringList& titulos) : m_vivas(vivas), m_titulos(titulos) { ++m_vivas; }
    ~JanelaFalsa() override { --m_vivas; }
    void Mostra(const QString& Titulo) override
    {
        if (Titulo == QLatin1String("falha"))
            throw Exception(QStringLiteral("janela"));
        m_titulos << Titulo;
    }
    int& m_vivas;
    QStringList& m_titulos;
};


TEST(TDMInicio, WaitWindowComesAndGoes)
{
    TestInstalacao inst;
    DM->ShowCarregando(true, QStringLiteral("sem janela"));
    EXPECT_FALSE(DM->AguardeVisivel());

    int vivas = 0, criadas = 0;
    QStringList titulos;
    TDM::DefineFabricaAguarde([&] {
        ++criadas;
        return std::make_unique<JanelaFalsa>(vivas, titulos);
    });
    const ScopeExit volta([] { TDM::DefineFabricaAguarde({}); });
    DM->ShowCarregando(true, QStringLiteral("Carregando..."));
    DM->ShowCarregando(true, QStringLiteral("Gravando..."));
    DM->ShowCarregando(true, QStringLiteral("falha"));
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(vivas, 1);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Carregando..."), QStringLiteral("Gravando...")}));
    DM->ShowCarregando(false, QString());
    EXPECT_EQ(vivas, 0);
    DM->ShowCarregando(false, QString());

    // A window that cannot be made is no error, and none is shown.
    TDM::DefineFabricaAguarde([]() -> std::unique_ptr<IJanelaAguarde> { throw Exception(QStringLiteral("x")); });
    EXPECT_NO_THROW(DM->ShowCarregando(true, QStringLiteral("x")));
    EXPECT_FALSE(DM->AguardeVisivel());
    EXPECT_EQ(vivas, 0);
}

// ---------------------------------------------------------------- Atualiza_Campo


void abre(TClientDataSet& cds, const Variant& valor)
{
    cds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 20);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName(QStringLiteral("NOME")).setValue(valor);
}


TEST(TDMAtualizaCampo, CopiesUnlessItWouldBlankAFilledValue)
{
    struct Caso {
        Variant origem, destino, esperado;
    };
    const Caso casos[] = {
        {Variant("NOVO"), Variant("VELHO"), Variant("NOVO")},
        {Variant("NOVO"), Variant(), Variant("NOVO")},
        {Variant("   "), Variant("VELHO"), Variant("VELHO")},
        {Variant(), Variant("VELHO"), Variant("VELHO")},
        {Variant("  "), Variant(), Variant("  ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem.toString().toStdString() + "->" + c.destino.toString().toStdString());
        TClientDataSet origem, destino;
        abre(origem, c.origem);
        abre(destino, c.destino);
        TDM::Atualiza_Campo(QStringLiteral(" NOME "), &origem, &destino);
        EXPECT_EQ(destino.FieldByName(QStringLiteral("NOME")).Value(), c.esperado);
    }
}

TEST(TDMAtualizaCampo, FaultsAreSkipped)
{
    TClientDataSet origem, destino;
    abre(origem, Variant("NOVO"));
    abre(destino, Variant("VELHO"));
    destino.Post();
    EXPECT_NO_THROW(TDM::Atualiza_Campo(QStringLiteral("NOME"), &origem, &destino));
    EXPECT_EQ(destino.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("VELHO"));
    destino.Edit();
    EXPECT_NO_THROW(TDM::Atualiza_Campo(QStringLiteral("OUTRO"), &origem, &destino));
    EXPECT_NO_THROW(TDM::Atualiza_Campo(QStringLiteral("  "), &origem, &destino));
    EXPECT_NO_THROW(TDM::Atualiza_Campo(QStringLiteral("NOME"), nullptr, &destino));
    EXPECT_EQ(destino.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("VELHO"));
}

// ---------------------------------------------------------------- Atualiza_Trava


class TDMTravaTest : public ::testing::Test {
protected:
    TDMTravaTest() : m_inst(QStringLiteral("2026"), false)
    {
        m_inst.Executa(m_inst.Ano(), kDuasBases + QStringList{
            QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, 7, 'PREF 7')"),
            QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, DB, NOME) VALUES (1, 8, 'PREF 8')"),
        });
        m_inst.CriaDM();
    }
    TFDConnection& con() { return DM->Conexao; }
    // The stored date and the row's record version, which every write renews.
    std::pair<QDate, qint64> linha(const char* coluna, int db)
    {
        const QString sql = QStringLiteral("SELECT ") + QLatin1String(coluna)
                            + QStringLiteral(" FROM TABEMPRESA WHERE EMPRESA = 1 AND DB = :DB");
        const QString versao =
            QStringLiteral("SELECT RDB$RECORD_VERSION FROM TABEMPRESA WHERE EMPRESA = 1 AND DB = :DB");
        return {con().ExecSQLScalar(sql, {db}).toDate(), con().ExecSQLScalar(versao, {db}).toInt64()};
    }

    TestInstalacao m_inst;
};


TEST_F(TDMTravaTest, LockDatesOnlyMoveForward)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* coluna;
        const char* guardada; // null: no lock yet
        QString data;
        QDate esperada;
        bool grava; // the date goes through the write (a same date is written again)
    };
    const QDate marco10(2026, 3, 10);
    const Caso casos[] = {
        {"earlier", "TRA", "TRAVA", "2026-03-10", QStringLiteral("05/03/2026"), marco10, false},
        {"same", "TRA", "TRAVA", "2026-03-10", QStringLiteral("10/03/2026"), marco10, true},
        {"later", "TRA", "TRAVA", "2026-03-10", QStringLiteral("31/03/2026"), QDate(2026, 3, 31), true},
        {"daily, none yet", "TDO", "TRAVADIARIO", nullptr, QStringLiteral("02/01/2026"), QDate(2026, 1, 2), true},
        {"daily, earlier", "TDO", "TRAVADIARIO", "2026-03-10", QStringLiteral("09/03/2026"), marco10, false},
        {"empty date", "TRA", "TRAVA", "2026-03-10", QStringLiteral("  "), marco10, false},
        {"unknown kind", "XYZ", "TRAVA", "2026-03-10", QStringLiteral("31/03/2026"), marco10, false},
    };
    DM->CadCli->refreshConnection(7);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        con().ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :D, TRAVADIARIO = :D"),
                      {c.guardada ? Variant(c.guardada) : Variant()});
        DM->CdsTravaEntidade.Close();
        const auto antes = linha(c.coluna, 7);
        const auto outra = linha(c.coluna, 8);
        Atualiza_Trava(QLatin1String(c.tipo), QStringLiteral("1"), c.data);
        const auto depois = linha(c.coluna, 7);
        EXPECT_EQ(depois.first, c.esperada);
        // A call that changes nothing leaves the row untouched.
        if (!c.grava)
            EXPECT_EQ(depois.second, antes.second);
        // The other client base's entity of the same code is not touched.
        EXPECT_EQ(linha(c.coluna, 8), outra);
    }
}

TEST_F(TDMTravaTest, AnUnknownEntityOrABadDate)
{
    DM->CadCli->refreshConnection(7);
    const auto antes = linha("TRAVA", 7);
    Atualiza_Trava(QStringLiteral("TRA"), QStringLiteral("99"), QStringLiteral("31/03/2026"));
    Atualiza_Trava(QStringLiteral("TRA"), QStringLiteral("UM"), QStringLiteral("31/03/2026"));
    EXPECT_THROW(Atualiza_Trava(QStringLiteral("TRA"), QStringLiteral("1"), QStringLiteral("31/13/2026")), Exception);
    EXPECT_EQ(linha("TRAVA", 7), antes);
}

// ---------------------------------------------------------------- responsible persons

TEST(TDMResponsavel, NewPersonsAndFailedChanges)
{
    TestInstalacao inst;
    TClientDataSet& cds = DM->CdsResponsavel;
    cds.Params().ParamByName(QStringLiteral("EMPRESA")).setAsInteger(1);
    cds.Params().ParamByName(QStringLiteral("CODIGO")).setAsInteger(0);
    cds.Open();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 0);
    cds.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(1);
    cds.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("JOSÉ"));
    cds.Post();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    const Variant codigo = DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT CODIGO FROM RESPONSAVEIS WHERE NOME = 'JOSÉ'"));
    ASSERT_FALSE(codigo.isNull());
    EXPECT_GT(codigo.toInt64(), 0);

    cds.Close();
    cds.Params().ParamByName(QStringLiteral("CODIGO")).setAsInteger(int(codigo.toInt64()));
    cds.Open();
    ASSERT_EQ(cds.RecordCount(), 1);
    DM->Conexao.ExecSQL(QStringLiteral("DELETE FROM RESPONSAVEIS"));
    // A failed change stays for the user to correct; a failed delete is undone.
    cds.Edit();
    cds.FieldByName(QStringLiteral("CARGO")).setAsString(QStringLiteral("CONTADOR"));
    cds.Post();
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(cds.ChangeCount(), 1);
    cds.CancelUpdates();
    cds.Delete();
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(cds.RecordCount(), 1);
}

} // namespace TDMTest_
