// The program started the way scripts/demo starts it: the start-up steps of
// main() on an installation with the demo data and the demo user's session.
#include "app/Inicio.h"
#include "app/TFRM_PRINCIPAL.h"
#include "app/TFrmPermissao.h"
#include "controls/DialogKit.h"
#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/ui/JanelasPadrao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "checks/TVerificacoesCadastro.h"
#include "core/TFDScripts.h"
#include "core/ui/TForm.h"
#include "core/TPesquisaDados.h"
#include "core/ui/Tfrmpesquisa.h"
#include "core/TdmBase.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ApplicationTitle.h"
#include "platform/widgets/QtDialogService.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The title composition of Qt's platform windows (the X11 plugin calls it
// for every top-level window); its private header is not installed, so the
// one function is declared here and the real one is called.
class QPlatformWindow {
public:
    static QString formatWindowTitle(const QString& title, const QString& separator);
};

namespace InicioTest_ {

// The title the X11 window manager receives for `titulo`.
QString tituloNaTela(const QString& titulo)
{
    return QPlatformWindow::formatWindowTitle(titulo, QStringLiteral(" \u2014 "));
}

const char* const kNomeDemo = "HELENA MARQUES COSTA";

struct TLinhaLog {
    QString Usuario;
    QString Acao;
    QString Log;
};

class ProgramaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            TFDConnection c;
            Configura_Conexao_Suite(c, inst.CaminhoBase(inst.Ano()));
            TFDScript script(c);
            for (const char* arquivo : {"010_municipio.sql", "040_dados_gerais.sql", "070_senha.sql"})
                script.ExecuteFile(QDir(QStringLiteral(GAVRO_SCHEMA_DIR "/demo")).filePath(QLatin1String(arquivo)));
        }
        inst.CriaBasePCASP();
        nomeAnterior = QCoreApplication::applicationName();
        Prepara_Programa();
    }

    void TearDown() override
    {
        FRM_PRINCIPAL = nullptr;
        Encerra_Modulos();
        // What the preparation put in place belongs to this case only.
        TDM::DefineAposConectar({});
        Remove_Janelas_Padrao();
        TDM::DefineFabricaPCASP({});
        TDM::DefineRegrasAposJanela(false);
        TDM::DefineFabricaVerificacoes({});
        TPesquisaDados::DefineVerificacoes(nullptr);
        TdmBase::DefineFabricaLog({}, {});
        TFDScripts::DefineAuditoria({});
        TForm::DefinePaginaVista({});
        DialogKit::SetExceptionDisplay({});
        QCoreApplication::setApplicationName(nomeAnterior);
        SetApplicationTitle(QString());
        TDM::LimpaFinalizacao();
    }

    // The command line of scripts/demo, the password in the environment.
    TSessaoInformada linhaDeComando(const QString& usuario = QString::fromUtf8(kNomeDemo),
                                    const QString& codigo = QStringLiteral("1"))
    {
        qputenv(kVariavelSenha, "demo");
        QCommandLineParser parser;
        Define_Opcoes_Programa(parser);
        EXPECT_TRUE(parser.parse({QStringLiteral("gavro"), QStringLiteral("--config-dir"), inst.PastaPrograma(),
                                  QStringLiteral("--codigo"), codigo, QStringLiteral("--login"),
                                  QStringLiteral("CONTADOR"), QStringLiteral("--usuario"), usuario}))
            << parser.errorText().toStdString();
        return Aplica_Linha_Comando(parser);
    }

    std::vector<TLinhaLog> linhasLog()
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT USUARIO, ACAO, LOG FROM LOG_DB ORDER BY PK_LOG_DB"));
        q.Open();
        std::vector<TLinhaLog> r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back({q.FieldByName(QStringLiteral("USUARIO")).AsString(),
                         q.FieldByName(QStringLiteral("ACAO")).AsString(),
                         q.FieldByName(QStringLiteral("LOG")).AsString()});
        return r;
    }

    QString usuarioDaSessaoDeAuditoria()
    {
        return DM->Conexao
            .ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER') FROM RDB$DATABASE"))
            .toString();
    }

    TestInstalacao inst{QStringLiteral("2026"), false};
    QString nomeAnterior;
};

TEST_F(ProgramaDemo, APermissionChangedInTheEditorIsWrittenToTheAuditLog)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    const TSessaoInformada sessao = linhaDeComando();
    ASSERT_TRUE(Abre_Sessao(sessao));
    TFRM_PRINCIPAL janela(sessao);
    FRM_PRINCIPAL = &janela;
    Cria_Modulos_Sessao();
    janela.show();
    const size_t antes = linhasLog().size();

    // The administrator takes the generator away from the demo user, as in the editor.
    bool editou = false;
    QTimer::singleShot(0, &janela, [&] {
        auto* editor = qobject_cast<TFrmPermissao*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->dm().cdsLista.Locate(QStringLiteral("NOME"), Variant(QString::fromUtf8(kNomeDemo))));
        editor->Alterar();
        editor->ClicaOpcao(0, 0);
        editor->Confirmar();
        editou = true;
        editor->close();
    });
    janela.Acao(QStringLiteral("Permissoes"))->trigger();
    ASSERT_TRUE(editou);
    EXPECT_TRUE(dialogos.Calls().empty()) << ScriptedDialogService::Describe(dialogos.Calls().front()).toStdString();

    const std::vector<TLinhaLog> todas = linhasLog();
    const std::vector<TLinhaLog> novas(todas.begin() + qsizetype(antes), todas.end());
    const QString codigo = QLatin1Char('\'') + DM->EvCrip().TextToCriptoBin(QStringLiteral("1")) + QLatin1Char('\'');
    const qint64 opcoes = DM->Conexao
                              .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM PERMISSAO WHERE MODULO = 'GAVRO'"))
                              .toInt64();
    ASSERT_EQ(qint64(novas.size()), 1 + opcoes);
    for (const TLinhaLog& l : novas) {
        EXPECT_EQ(l.Usuario, QString::fromUtf8(kNomeDemo));
        EXPECT_EQ(l.Acao, QStringLiteral("SQL"));
    }
    EXPECT_EQ(novas[0].Log, QStringLiteral("DELETE FROM PERMISSAO WHERE CODIGO=") + codigo
                                + QStringLiteral(" AND MODULO='GAVRO'"));
    EXPECT_EQ(novas[1].Log, QStringLiteral("INSERT INTO PERMISSAO(CODIGO,OPCAO,MODULO,CAD,INC,ALT,EXC) VALUES (")
                                + codigo + QStringLiteral(",'actGeradorCSV','GAVRO','N','N','N','N')"));
    EXPECT_TRUE(novas[2].Log.startsWith(QStringLiteral("INSERT INTO PERMISSAO(CODIGO,OPCAO,MODULO,CAD,INC,ALT,EXC)  "
                                                       "VALUES (")
                                        + codigo + QStringLiteral(",'")))
        << novas[2].Log.toStdString();
}

TEST_F(ProgramaDemo, TheAuditSessionGetsTheUserNameOnlyWhenTheConnectionOpens)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    const TSessaoInformada sessao = linhaDeComando();
    ASSERT_TRUE(Abre_Sessao(sessao));
    TFRM_PRINCIPAL janela(sessao);
    FRM_PRINCIPAL = &janela;
    Cria_Modulos_Sessao();
    // The first connection was made before the main window took the session over.
    EXPECT_EQ(usuarioDaSessaoDeAuditoria(), QString());
    DM->Conexao.Close();
    DM->Conexao.Open();
    EXPECT_EQ(usuarioDaSessaoDeAuditoria(), QString::fromUtf8(kNomeDemo));
}

TEST_F(ProgramaDemo, ASessionNotCarryingTheUsersNameEndsTheProgram)
{
    struct Caso {
        const char* nome;
        const char* usuario;
        bool aceita;
    };
    const std::vector<Caso> casos = {
        {"o nome do usuário", "HELENA MARQUES COSTA", true},
        {"em outra caixa e com brancos", "  helena marques costa ", true},
        {"outro nome", "JOÃO DA SILVA", false},
        {"o nome que tira os filtros", "MASTER", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        const bool aberta = Abre_Sessao(linhaDeComando(QString::fromUtf8(c.usuario)));
        EXPECT_EQ(aberta, c.aceita);
        const auto calls = dialogos.Calls();
        if (c.aceita) {
            EXPECT_NE(DM, nullptr);
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(DM, nullptr);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::MessageBox);
            EXPECT_EQ(calls[0].title, QString::fromUtf8("Atenção"));
            EXPECT_EQ(calls[0].icon, MessageBoxIcon::Error);
            EXPECT_EQ(calls[0].text, QString::fromUtf8("O nome de usuário informado (%1) não é o do usuário de código 1."
                                                       "\rO módulo será finalizado.")
                                         .arg(QString::fromUtf8(c.usuario)));
        }
        Encerra_Modulos();
    }
}

TEST_F(ProgramaDemo, CaptionsOnTheScreenAreExactlyTheWindowsTexts)
{
    // A refused session: the message box the user sees first.
    QtDialogService qt;
    DialogServiceScope escopo(qt);
    QString tituloCaixa;
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        tituloCaixa = tituloNaTela(caixa->windowTitle());
        caixa->accept();
    });
    EXPECT_FALSE(Abre_Sessao(linhaDeComando(QString::fromUtf8(kNomeDemo), QStringLiteral("99"))));
    EXPECT_EQ(tituloCaixa, QString::fromUtf8("Atenção"));

    ScriptedDialogService dialogos;
    DialogServiceScope roteiro(dialogos);
    const TSessaoInformada sessao = linhaDeComando();
    ASSERT_TRUE(Abre_Sessao(sessao));
    TFRM_PRINCIPAL janela(sessao);
    FRM_PRINCIPAL = &janela;
    Cria_Modulos_Sessao();
    janela.show();
    EXPECT_EQ(tituloNaTela(janela.windowTitle()),
              QString::fromUtf8("KWIM 8.0 - MÓDULO GERADOR CSV   -  Versão: ") + Versao_Sistema(QString()));
}

// The chart database is attached after the main window's first paint: the
// session is checked and the window shown without it, the rules follow.
TEST_F(ProgramaDemo, TheChartRulesAreMadeOnceTheMainWindowIsPainted)
{
    ScriptedDialogService dialogos;
    DialogServiceScope roteiro(dialogos);
    const TSessaoInformada sessao = linhaDeComando();
    ASSERT_TRUE(Abre_Sessao(sessao));
    EXPECT_FALSE(DM->PCASP_OBJ);
    EXPECT_FALSE(DM->ConexaoPCASP.Connected());
    TFRM_PRINCIPAL janela(sessao);
    FRM_PRINCIPAL = &janela;
    Cria_Modulos_Sessao();
    janela.show();
    EXPECT_FALSE(DM->PCASP_OBJ);
    ASSERT_TRUE(QTest::qWaitFor([] { return DM->PCASP_OBJ != nullptr; }, 5000));
    EXPECT_EQ(DM->PCASP_OBJ->GetUF_PLANO(), QStringLiteral("MG"));
    EXPECT_TRUE(dialogos.Calls().empty());
}

// The demo client is of MG in 2026, whose court takes the use indicators 1
// and 2 only: the picker of the program marks 0 invalid and refuses it
// (its rows are drawn red only in the states that show "Somente Válidos").
TEST_F(ProgramaDemo, ThePickerRefusesAUseIndicatorTheCourtNoLongerTakes)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    ASSERT_TRUE(Abre_Sessao(linhaDeComando()));
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('0', 'ANTIGO')"));
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('1', 'LIVRE')"));
    DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES ('2', 'CONTRAPARTIDA')"));

    Tfrmpesquisa f(nullptr, &DM->Conexao);
    f.Tag = 8;
    f.TABELA = QStringLiteral(" FONINDUSO ");
    f.CAMPO = QStringLiteral(" DESCRICAO ");
    f.MostraCampos = QStringLiteral(" FONINDUSO AS CODIGO, DESCRICAO ");
    f.show();
    QAbstractItemModel* m = f.Grade->model();
    ASSERT_EQ(m->rowCount(), 3);
    for (int linha = 0; linha < 3; ++linha) {
        f.Grade->setCurrentIndex(m->index(linha, 0));
        const QString codigo = f.query1.FieldByName(QStringLiteral("CODIGO")).AsString();
        SCOPED_TRACE(codigo.toStdString());
        const bool valido = codigo != QLatin1String("0");
        EXPECT_EQ(f.btnConfirmar->isEnabled(), valido);
        EXPECT_EQ(f.ConfirmaPelaGrade(), valido);
    }
    EXPECT_EQ(DM->GetclVerificacoesCadastro()->DB(), DM->CadCli->DB());
}

} // namespace InicioTest_
