/*
 * Runs the permission editor against a test database, mostly through its data module and once
 * through its window. The options come from a real main window, and the tests then add users, open
 * the editor, place its user list on one of them, enter edit mode, change marks and confirm.
 * Results are read back from the option dataset or from the PERMISSAO table. Clicks act on the
 * option under the dataset's cursor, and the helpers that read marks or find names move that
 * cursor, so the order of the calls matters.
 */
#include "AppTestUtil.h"

#include "app/TFRM_PRINCIPAL.h"
#include "app/TFrmPermissao.h"
#include "app/TdmPermissao.h"
#include "core/FuncoesTexto.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/testkit/Scopes.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace PermissaoEditorTest_ {

// The main window's options, as the editor gets them.
std::vector<TOpcaoPermissao> opcoesDaJanela(AppInstalacao& app)
{
    // This user stays in the database after the helper returns, which is why ADMINISTRADOR heads
    // the user list in the first test.
    app.usuario("1", "ADMIN", "ADMINISTRADOR", "SSSSSSSSSS");
    TFRM_PRINCIPAL janela(AppInstalacao::sessao("1", "ADMIN", "ADMINISTRADOR"));
    return janela.OpcoesMenu();
}

QStringList nomes(TClientDataSet& lista)
{
    // Leaves the cursor past the last row, so a user must be located again before editing.
    QStringList n;
    for (lista.First(); !lista.Eof(); lista.Next())
        n << lista.FieldByName("NOME").AsString();
    return n;
}

bool seleciona(TdmPermissao& dm, const QString& nome)
{
    // The row found here is the one botaoAlterar() then edits; a name the list leaves out returns
    // false.
    return dm.cdsLista.Locate("NOME", Variant(nome));
}

// OPCAO -> CAD+INC+ALT+EXC of the user's rows.
std::map<QString, QString> linhasDe(AppInstalacao& app, const QString& codigo)
{
    TFDQuery q(&app.dm().Conexao);
    q.setSQL("SELECT OPCAO, CAD, INC, ALT, EXC FROM PERMISSAO WHERE CODIGO = :C AND MODULO = 'GAVRO'");
    // CODIGO is stored ciphered, so the plain code would match no row.
    q.ParamByName("C").setAsString(app.cifra(codigo));
    q.Open();
    // Keyed by option: two rows for the same OPCAO would count as one, the later one winning.
    std::map<QString, QString> r;
    for (q.First(); !q.Eof(); q.Next())
        r[q.FieldByName("OPCAO").AsString()] = q.FieldByName("CAD").AsString() + q.FieldByName("INC").AsString()
                                               + q.FieldByName("ALT").AsString() + q.FieldByName("EXC").AsString();
    return r;
}

QString marcas(TdmPermissao& dm, const QString& action)
{
    // The letters come in the same order as in linhasDe: access, include, change, delete. "SNSN"
    // means access and change only. An option not in the list gives "?", which differs from a
    // denied one, "NNNN". The cursor stays on the option found, so a click after this call lands
    // on it.
    TClientDataSet& a = dm.cdsAcoes;
    if (!a.Locate("Action", Variant(action)))
        return "?";
    return a.FieldByName("Permissao").AsString() + a.FieldByName("Incluir").AsString()
           + a.FieldByName("Alterar").AsString() + a.FieldByName("Excluir").AsString();
}


TEST(PermissaoEditor, ListsUsersWhosePermissionTextBeginsWithS)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "Joana Prado", "SNNN", 2);
    app.usuario("3", "JORGE", "JORGE LIMA", "S", 3);
    app.usuario("4", "ANA", "ANA JOSÉ", "SS", 4);
    // Only the first letter decides: this user has nine S after an N and is still left out.
    app.usuario("5", "JOAO", "JOÃO SEM ACESSO", "NSSSSSSSSS", 5);
    TdmPermissao dm(opcoes);
    dm.iniciaForm();
    EXPECT_EQ(nomes(dm.cdsLista), (QStringList{"ADMINISTRADOR", "Joana Prado", "JORGE LIMA", QString::fromUtf8("ANA JOSÉ")}));

    // The filter ignores case and looks at the start of the name: "jo" finds "Joana Prado" and
    // "JORGE LIMA" but not "ANA JOSÉ", where it begins the second word.
    dm.filtraUsuarios("jo");
    EXPECT_EQ(nomes(dm.cdsLista), (QStringList{"Joana Prado", "JORGE LIMA"}));
    // A filter of blanks counts as no filter, so the four users come back.
    dm.filtraUsuarios("  ");
    EXPECT_EQ(nomes(dm.cdsLista).size(), 4);
}

TEST(PermissaoEditor, OptionListFollowsTheMainWindow)
{
    AppInstalacao app;
    TdmPermissao dm(opcoesDaJanela(app));
    TClientDataSet& a = dm.cdsAcoes;
    // The count is that of the main window's options; a new option there changes this number, the
    // last Codigo below and the number of saved rows in the next test.
    EXPECT_EQ(a.RecordCount(), 29);
    a.First();
    EXPECT_EQ(a.FieldByName("Codigo").AsInteger(), 1);
    EXPECT_EQ(a.FieldByName("Acao").AsString(), "Gerador - Gerador CSV");
    EXPECT_EQ(a.FieldByName("Manutencao").AsString(), "S");
    a.Last();
    EXPECT_EQ(a.FieldByName("Codigo").AsInteger(), 29);
    EXPECT_EQ(a.FieldByName("Action").AsString(), "Permissoes");
    // Before a user is taken into editing, the option is listed with its marks off.
    EXPECT_EQ(marcas(dm, "actArqErro"), "NNNN");
}

TEST(PermissaoEditor, AUserNeverConfiguredStartsWithEverythingAndConfirmWritesOneRowPerAction)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "JOANA PRADO", "S", 2);
    TdmPermissao dm(opcoes);
    dm.iniciaForm();
    ASSERT_TRUE(seleciona(dm, "JOANA PRADO"));
    ASSERT_TRUE(dm.botaoAlterar());
    for (const auto& o : opcoes)
        EXPECT_EQ(marcas(dm, o.Action), "SSSS") << o.Action.toStdString();

    // Unmarking one option writes an all-"N" row for it.
    ASSERT_TRUE(dm.cdsAcoes.Locate("Action", Variant(QStringLiteral("actVeiculos"))));
    dm.clicaAcesso();
    EXPECT_EQ(marcas(dm, "actVeiculos"), "NNNN");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    ASSERT_TRUE(dm.botaoConfirmar());
    EXPECT_TRUE(dialogos.Calls().empty());
    const auto linhas = linhasDe(app, "2");
    EXPECT_EQ(linhas.size(), 29u);
    EXPECT_EQ(linhas.at("actGeradorCSV"), "SSSS");
    EXPECT_EQ(linhas.at("actVeiculos"), "NNNN");

    // The main window then hides that action for her.
    TFRM_PRINCIPAL janela(AppInstalacao::sessao("2", "JOANA", "JOANA PRADO"));
    EXPECT_FALSE(janela.Acao("actVeiculos")->isVisible());
    EXPECT_TRUE(janela.Acao("actGeradorCSV")->isVisible());
}

TEST(PermissaoEditor, LoadingAndClickingTheBoxes)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "JOANA PRADO", "S", 2);
    app.permissao("2", "actVeiculos", "S");
    // Written directly because the helper's "S" sets all four marks, and this row needs a mixture.
    app.dm().Conexao.ExecSQL("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD, INC, ALT, EXC) "
                             "VALUES (:C, 'GAVRO', 'actAnexos', 'S', 'N', 'S', 'N')",
                             {Variant(app.cifra("2"))});
    app.permissao("2", "actOutroModulo", "S"); // no option of this window
    TdmPermissao dm(opcoes);
    dm.iniciaForm();
    ASSERT_TRUE(seleciona(dm, "JOANA PRADO"));
    ASSERT_TRUE(dm.botaoAlterar());
    EXPECT_EQ(marcas(dm, "actVeiculos"), "SSSS");
    EXPECT_EQ(marcas(dm, "actAnexos"), "SNSN");
    // Once a user has rows, an option without one loads as denied; only a user with no rows at all
    // starts with everything.
    EXPECT_EQ(marcas(dm, "actGeradorCSV"), "NNNN");

    // Boxes other than access only change while access is allowed.
    ASSERT_TRUE(dm.cdsAcoes.Locate("Action", Variant(QStringLiteral("actAnexos"))));
    dm.clicaMarca("Incluir");
    EXPECT_EQ(marcas(dm, "actAnexos"), "SSSN");
    ASSERT_TRUE(dm.cdsAcoes.Locate("Action", Variant(QStringLiteral("actGeradorCSV"))));
    dm.clicaMarca("Excluir");
    EXPECT_EQ(marcas(dm, "actGeradorCSV"), "NNNN");
    // Access carries the other three marks with it, both on and off. The cursor is still on
    // actGeradorCSV, where marcas left it.
    dm.clicaAcesso();
    EXPECT_EQ(marcas(dm, "actGeradorCSV"), "SSSS");
    dm.clicaAcesso();
    EXPECT_EQ(marcas(dm, "actGeradorCSV"), "NNNN");
}

TEST(PermissaoEditor, MarkingAll)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "JOANA PRADO", "S", 2);
    app.permissao("2", "actGeradorCSV", "S");
    app.permissao("2", "actVeiculos", "S");
    TdmPermissao dm(opcoes);
    dm.iniciaForm();
    ASSERT_TRUE(seleciona(dm, "JOANA PRADO"));
    ASSERT_TRUE(dm.botaoAlterar());

    // The current option is allowed: marking all unmarks every option.
    dm.cdsAcoes.First();
    dm.permissaoGeralAcesso();
    for (const auto& o : opcoes)
        EXPECT_EQ(marcas(dm, o.Action), "NNNN") << o.Action.toStdString();
    dm.cdsAcoes.First();
    dm.permissaoGeralAcesso();
    EXPECT_EQ(marcas(dm, "Permissoes"), "SSSS");

    // The include variant acts on allowed options only.
    dm.permissaoGeralAcesso(QStringLiteral("N"));
    ASSERT_TRUE(dm.cdsAcoes.Locate("Action", Variant(QStringLiteral("actVeiculos"))));
    dm.clicaAcesso();
    // actVeiculos is current and its include mark is S, so the mark goes to N on allowed options:
    // "SSSS" becomes "SNSS".
    dm.permissaoGeralIncluir();
    EXPECT_EQ(marcas(dm, "actVeiculos"), "SNSS");
    EXPECT_EQ(marcas(dm, "actGeradorCSV"), "NNNN");
    // A given letter is used as it is; the cursor now rests on a denied option, which therefore
    // plays no part in the choice.
    dm.permissaoGeralIncluir(QStringLiteral("S"));
    EXPECT_EQ(marcas(dm, "actVeiculos"), "SSSS");
}

TEST(PermissaoEditor, AFailedSaveKeepsThePreviousRows)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "JOANA PRADO", "S", 2);
    app.permissao("2", "actVeiculos", "S");
    // The database refuses one of the rows.
    app.dm().Conexao.ExecSQL("CREATE EXCEPTION E_TESTE_PERMISSAO 'recusado'");
    // Refuses a single option, so the save fails although the other rows are acceptable.
    app.dm().Conexao.ExecSQL("CREATE TRIGGER T_TESTE_PERMISSAO FOR PERMISSAO BEFORE INSERT AS BEGIN "
                             "IF (NEW.OPCAO = 'actAnexos') THEN EXCEPTION E_TESTE_PERMISSAO; END");
    TdmPermissao dm(opcoes);
    dm.iniciaForm();
    ASSERT_TRUE(seleciona(dm, "JOANA PRADO"));
    ASSERT_TRUE(dm.botaoAlterar());
    dm.permissaoGeralAcesso(QStringLiteral("S"));

    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    EXPECT_FALSE(dm.botaoConfirmar());

    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, mtWarning);
    // The warning carries the refused statement itself, with the ciphered code and two spaces
    // before VALUES.
    EXPECT_EQ(calls[0].text, "Erro ao Gravar:INSERT INTO PERMISSAO(CODIGO,OPCAO,MODULO,CAD,INC,ALT,EXC)  VALUES ('"
                                 + app.cifra("2") + "','actAnexos','GAVRO','S','S','S','S')");
    // The save is all or nothing: only the earlier row remains, and the transaction is closed
    // after the failure.
    EXPECT_EQ(linhasDe(app, "2"), (std::map<QString, QString>{{"actVeiculos", "SSSS"}}));
    EXPECT_FALSE(app.dm().Conexao.InTransaction());
}

TEST(PermissaoEditor, TheWindowEditsAndReturnsToBrowsing)
{
    AppInstalacao app;
    const auto opcoes = opcoesDaJanela(app);
    app.usuario("2", "JOANA", "JOANA PRADO", "S", 2);
    TFrmPermissao janela(opcoes);
    // Qt reports a child as not visible while its window is hidden, so the panel checks below need
    // the window shown.
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("KWIM 8.0 - MÓDULO GERADOR CSV (") + Versao_Sistema(QString()) + ")");
    EXPECT_FALSE(janela.PainelOpcoes()->isVisible());
    EXPECT_FALSE(janela.BotaoConfirmar()->isEnabled());
    EXPECT_FALSE(janela.BotaoCancelar()->isEnabled());
    ASSERT_TRUE(seleciona(janela.dm(), "JOANA PRADO"));

    janela.Alterar();
    EXPECT_TRUE(janela.PainelOpcoes()->isVisible());
    EXPECT_FALSE(janela.BotaoAlterar()->isEnabled());
    EXPECT_TRUE(janela.BotaoConfirmar()->isEnabled());
    EXPECT_FALSE(janela.GridUsuarios()->isEnabled());
    EXPECT_EQ(janela.Status()->text(), QString::fromUtf8("Alterando Permissões do Usuário"));
    // The hidden include, change and delete columns.
    for (int c = 2; c <= 4; ++c)
        EXPECT_TRUE(janela.GridOpcoes()->isColumnHidden(c));

    // Row 0 is the first option, actGeradorCSV. The user has no rows and starts with everything,
    // so this click takes the access away.
    janela.ClicaOpcao(0, 0); // the generator's access box
    janela.Confirmar();
    EXPECT_FALSE(janela.PainelOpcoes()->isVisible());
    EXPECT_TRUE(janela.BotaoAlterar()->isEnabled());
    EXPECT_EQ(janela.Status()->text(), QString());
    EXPECT_EQ(linhasDe(app, "2").at("actGeradorCSV"), "NNNN");
    EXPECT_EQ(linhasDe(app, "2").at("actVeiculos"), "SSSS");
}

} // namespace PermissaoEditorTest_
