#include "AppTestUtil.h"

#include "app/TBarraGrupos.h"
#include "app/TFRM_PRINCIPAL.h"
#include "core/ui/TJanelasModulo.h"
#include "app/TRegraMDI.h"
#include "core/FuncoesTexto.h"
#include "core/ui/TForm.h"
#include "generators/2018/ui/TFRM_GERA2018.h"
#include "generators/2019/ui/TFRM_GERA2019.h"
#include "generators/2020/ui/TFRM_GERA2020.h"
#include "generators/2021/ui/TFRM_GERA2021.h"
#include "generators/2022/ui/TFRM_GERA2022.h"
#include "generators/2023/ui/TFRM_GERA2023.h"
#include "generators/2024/ui/TFRM_GERA2024.h"
#include "generators/2025/ui/TFRM_GERA2025.h"
#include "generators/2026/ui/TFRM_GERA2026.h"
#include "generators/common/motor/TMotorGerador.h"
#include "pcasp/InstalaPCASP.h"
#include "pcasp/TPCASP.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/os/RecordingShell.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QScreen>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace PrincipalTest_ {

// A user without PERMISSAO rows who sees everything the window shows by design.
TSessaoInformada usuarioComum(AppInstalacao& app)
{
    app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
    return AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA");
}

// Registers a window class for the length of a test.
class JanelaDeTeste {
public:
    explicit JanelaDeTeste(const QString& classe) : m_classe(classe)
    {
        TJanelasModulo::Registra(classe, [this] {
            auto* w = new QWidget;
            w->setObjectName(m_classe);
            ++criadas;
            return w;
        });
    }
    ~JanelaDeTeste() { TJanelasModulo::Remove(m_classe); }
    int criadas = 0;

private:
    QString m_classe;
};

QStringList titulosMDI(QMdiArea& area)
{
    QStringList t;
    for (QMdiSubWindow* s : area.subWindowList())
        t << s->widget()->objectName();
    return t;
}


TEST(Principal, CaptionStatusBarAndYearLabels)
{
    AppInstalacao app(QStringLiteral("2026"), QStringLiteral("PREFEITURA MUNICIPAL DE VALE DAS ACÁCIAS"));
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("KWIM 8.0 - MÓDULO GERADOR CSV "));
    janela.show();

    const QString versao = Versao_Sistema(QString());
    EXPECT_EQ(versao.split('.').size(), 4);
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("KWIM 8.0 - MÓDULO GERADOR CSV   -  Versão: ") + versao);
    EXPECT_EQ(janela.AnoATU, "2026");
    EXPECT_EQ(janela.Rotulo("SCliente")->text(), QString::fromUtf8("PREFEITURA MUNICIPAL DE VALE DAS ACÁCIAS"));
    EXPECT_EQ(janela.Rotulo("Exerc")->text(), "2026");
    EXPECT_EQ(janela.Rotulo("Vrs")->text(), "Vrs." + versao);
    EXPECT_EQ(janela.Rotulo("LabANO1")->text(), "- 2026 ");
    EXPECT_EQ(janela.Rotulo("LabANO2")->text(), "- 2026 ");
    for (TGrupoBarra* g : janela.Barra().Grupos())
        EXPECT_FALSE(g->Aberto()) << g->objectName().toStdString();
    EXPECT_FALSE(janela.Barra().Grupo("grpSIACE")->Visivel());
    EXPECT_TRUE(dialogos.Calls().empty());

    // The window fits the screen it opens on (the offscreen one is smaller
    // than its normal size).
    const QRect livre = janela.screen()->availableGeometry();
    EXPECT_LE(janela.width(), livre.width());
    EXPECT_LE(janela.height(), livre.height());

    // Showing the window again repeats nothing.
    janela.hide();
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("KWIM 8.0 - MÓDULO GERADOR CSV   -  Versão: ") + versao);
}

TEST(Principal, SideBarCaptionsAndThePermissionOptions)
{
    AppInstalacao app;
    TFRM_PRINCIPAL janela(usuarioComum(app));
    EXPECT_EQ(janela.ActionList1().size(), 29u);

    QStringList grupos;
    for (TGrupoBarra* g : janela.Barra().Grupos())
        grupos << g->Titulo();
    EXPECT_EQ(grupos.join('|'), QString::fromUtf8("Gerador|Configurações|Contas|Compras/Licitação|Frota|RPPS|Dados LRF|"
                                                  "SIACE/LRF|Relatórios|Parâmetros"));

    const std::vector<TOpcaoPermissao> opcoes = janela.OpcoesMenu();
    QStringList acoes;
    for (const auto& o : opcoes)
        acoes << o.Action;
    EXPECT_EQ(acoes.join(' '),
              "actGeradorCSV actLogErros actArqErro actEntidades actResponsaveis actFornecedores actCONSID actUnidOrcam "
              "actContratos actContaBancaria actRestos actExtra actEmpenhosRPPS actConvenios actLicPrevOrcam "
              "actItensLic actProcLic actUnidMedida actControleRemessa actRotasEscolares actVeiculos actDIPR "
              "actPublicLRF actDadosComplLRF actOperCredLRF actSIACE actRelatorios actAnexos Permissoes");
    EXPECT_EQ(opcoes[6].Acao, QString::fromUtf8("Configurações - Considerações (Arq. CONSID)"));
    EXPECT_EQ(opcoes[18].Acao, QString::fromUtf8("Compras/Licitação - Controle de Remessas"));
    EXPECT_EQ(opcoes[28].Acao, QString::fromUtf8("Parâmetros - Permissões de Usuários"));

    EXPECT_EQ(janela.Acao("actControleRemessa")->text(), "Controle de Remessas");
    EXPECT_EQ(janela.Botao("actControleRemessa")->text(), "Controle de \nRemessas");
    EXPECT_EQ(janela.Botao("actDIPR")->text(), "Arquivo DIPR");
    EXPECT_EQ(janela.Botao("actUnidOrcam")->text(), QString::fromUtf8("Unidades \nOrçamentárias"));
    EXPECT_NE(janela.Botao(" Portal SICOM"), nullptr);
    EXPECT_NE(janela.Botao("Divida Consolidada"), nullptr);
    // Hidden by design whatever the rights say.
    for (const char* oculto : {"actArqErro", "Deduções da\nReceita", "Responsáveis\nda Licit."})
        EXPECT_FALSE(janela.Botao(QString::fromUtf8(oculto))->Visivel()) << oculto;
}

TEST(Principal, SubmissionControlOnlyFromExercise2025)
{
    struct Caso {
        const char* ano;
        bool comDireito;
        bool visivel;
    };
    const std::vector<Caso> casos = {
        {"2024", true, false}, {"2025", true, true}, {"2025", false, false}, {"2026", true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + (c.comDireito ? " com direito" : " sem direito"));
        AppInstalacao app(QString::fromLatin1(c.ano));
        app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
        app.permissao("12", "actGeradorCSV", "S");
        if (c.comDireito)
            app.permissao("12", "actControleRemessa", "S");
        TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
        janela.show();
        EXPECT_EQ(janela.Botao("actControleRemessa")->Visivel(), c.visivel);
        // Applying the permissions again keeps the exercise rule.
        janela.AplicaPermissoes();
        EXPECT_EQ(janela.Botao("actControleRemessa")->Visivel(), c.visivel);
    }
}

TEST(Principal, ActionsOfWindowsNotYetInTheProgramSaySo)
{
    AppInstalacao app;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    janela.show();
    for (const char* acao : {"actEntidades", "actResponsaveis", "actGeradorCSV", "actDIPR"}) {
        SCOPED_TRACE(acao);
        dialogos.Clear();
        janela.Acao(QString::fromLatin1(acao))->trigger();
        const auto calls = dialogos.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, ScriptedDialogService::Kind::MessageBox);
        EXPECT_EQ(calls[0].text, QString::fromUtf8("Funcionalidade ainda não disponível neste módulo."));
        EXPECT_EQ(calls[0].title, QString::fromUtf8("Atenção"));
    }
    EXPECT_TRUE(janela.AreaMDI().subWindowList().isEmpty());
}

TEST(Principal, GeneratorAndDiprWindowsFollowTheExercise)
{
    struct Caso {
        const char* ano;
        const char* acao;
        const char* janela; // empty: nothing opens
    };
    const std::vector<Caso> casos = {
        {"2026", "actGeradorCSV", "TFRM_GERA2026"}, {"2025", "actGeradorCSV", "TFRM_GERA2025"},
        {"2024", "actGeradorCSV", "TFRM_GERA2024"}, {"2023", "actGeradorCSV", "TFRM_GERA2023"},
        {"2022", "actGeradorCSV", "TFRM_GERA2022"}, {"2021", "actGeradorCSV", "TFRM_GERA2021"},
        {"2020", "actGeradorCSV", "TFRM_GERA2020"}, {"2019", "actGeradorCSV", "TFRM_GERA2019"},
        {"2018", "actGeradorCSV", "TFRM_GERA2018"},
        {"2017", "actGeradorCSV", ""},              {"2027", "actGeradorCSV", ""},
        {"2022", "actDIPR", "TFrmRPPS_DIPR"},       {"2023", "actDIPR", "TFrmRPPS_DIPR_2023"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.acao);
        AppInstalacao app(QString::fromLatin1(c.ano));
        JanelaDeTeste aberta("TFrmEntidade");
        std::vector<std::unique_ptr<JanelaDeTeste>> janelas;
        for (const char* classe :
             {"TFRM_GERA2026", "TFRM_GERA2025", "TFRM_GERA2024", "TFRM_GERA2023", "TFRM_GERA2022", "TFRM_GERA2021", "TFRM_GERA2020", "TFRM_GERA2019", "TFRM_GERA2018",
              "TFrmRPPS_DIPR", "TFrmRPPS_DIPR_2023"})
            janelas.push_back(std::make_unique<JanelaDeTeste>(QString::fromLatin1(classe)));
        TFRM_PRINCIPAL janela(usuarioComum(app));
        janela.show();
        janela.Acao("actEntidades")->trigger();
        ASSERT_EQ(titulosMDI(janela.AreaMDI()), QStringList{"TFrmEntidade"});
        janela.Acao(QString::fromLatin1(c.acao))->trigger();
        // The child that was open is closed in every case.
        EXPECT_EQ(titulosMDI(janela.AreaMDI()),
                  *c.janela ? QStringList{QString::fromLatin1(c.janela)} : QStringList{});
    }
}

// With the program's own windows, each exercise's generator is its year's.
TEST(Principal, TheProgramsGeneratorOfEachExercise)
{
    for (const char* ano : {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}) {
        SCOPED_TRACE(ano);
        AppInstalacao app(QString::fromLatin1(ano));
        const JanelasDoPrograma janelas;
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        TFRM_PRINCIPAL janela(usuarioComum(app));
        janela.show();
        janela.Acao("actGeradorCSV")->trigger();
        ASSERT_TRUE(janela.AreaMDI().currentSubWindow());
        QWidget* gerador = janela.AreaMDI().currentSubWindow()->widget();
        EXPECT_EQ(qobject_cast<TFRM_GERA2018*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2018"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2019*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2019"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2020*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2020"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2021*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2021"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2022*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2022"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2023*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2023"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2024*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2024"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2025*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2025"));
        EXPECT_EQ(qobject_cast<TFRM_GERA2026*>(gerador) != nullptr, QLatin1String(ano) == QLatin1String("2026"));
        janela.AreaMDI().closeAllSubWindows();
    }
}

TEST(Principal, ExitClosesTheOpenChildFirstThenAsks)
{
    AppInstalacao app;
    JanelaDeTeste entidade("TFrmEntidade");
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    janela.show();
    janela.Acao("actEntidades")->trigger();
    ASSERT_EQ(janela.AreaMDI().subWindowList().size(), 1);

    janela.Sair();
    EXPECT_TRUE(janela.AreaMDI().subWindowList().isEmpty());
    EXPECT_TRUE(dialogos.Calls().empty());
    EXPECT_TRUE(janela.isVisible());

    dialogos.AnswerBox(IDNO);
    janela.Sair();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    const auto pergunta = dialogos.Calls()[0];
    EXPECT_EQ(pergunta.text, QString::fromUtf8("Deseja Finalizar o Módulo Gerador CSV?"));
    EXPECT_EQ(pergunta.title, QString::fromUtf8("Atenção"));
    EXPECT_EQ(pergunta.boxButtons, MessageBoxButtons::YesNo);
    EXPECT_EQ(pergunta.boxDefault, MessageBoxDefault::Button2);
    EXPECT_TRUE(janela.isVisible());

    const bool sai = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    dialogos.AnswerBox(IDYES);
    janela.Sair();
    EXPECT_FALSE(janela.isVisible());
    QGuiApplication::setQuitOnLastWindowClosed(sai);
}

TEST(Principal, PortalOpensTheConfiguredAddress)
{
    AppInstalacao app;
    RecordingShell shell;
    ShellScope escopo(shell);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    janela.Botao(" Portal SICOM")->click();
    EXPECT_EQ(shell.Abertos(), QStringList{"https://portalsicom1.tce.mg.gov.br/"});

    QFile ini(app.inst().PastaPrograma() + "GAVRO.INI");
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[SICOM]\r\nPortal=https://portal.exemplo.gov.br/sicom\r\n");
    ini.close();
    janela.Botao(" Portal SICOM")->click();
    EXPECT_EQ(shell.Abertos().last(), "https://portal.exemplo.gov.br/sicom");
}

TEST(Principal, ShowingTheWindowReportsItsPageView)
{
    AppInstalacao app;
    QStringList vistas;
    const auto anterior = TForm::DefinePaginaVista(
        [&vistas](const QString& pagina, const QString& titulo) { vistas << pagina + "/" + titulo; });
    const ScopeExit volta([&] { TForm::DefinePaginaVista(anterior); });
    {
        TFRM_PRINCIPAL janela(usuarioComum(app));
        janela.show();
    }
    EXPECT_EQ(vistas, QStringList{"TFRM_PRINCIPAL/TFRM_PRINCIPAL"});
}

TEST(Principal, ErrorLogWithoutTheFileWarns)
{
    AppInstalacao app;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    janela.Acao("actLogErros")->trigger();
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_EQ(dialogos.Calls()[0].text, QString::fromUtf8("Arquivo de Log não Econtrado!"));
    EXPECT_EQ(dialogos.Calls()[0].title, QString::fromUtf8("Atenção"));
    EXPECT_EQ(dialogos.Calls()[0].icon, MessageBoxIcon::Error);
}

// Server mode on a Linux workstation: the log a run saves is the one "Log de
// Erros" prints, not another run's nor a file beside the year folders.
TEST(Principal, ServerModeErrorLogPrintsTheRunsLog)
{
    AppInstalacao app;
    const QString rede = app.inst().PastaDados();
    app.inst().DefineChave("Servidor", "srv");
    app.inst().DefineChave("SO_Servidor", "LINUX");
    app.inst().DefineChave("Diretorio_Servidor", rede);
    {
        TPerfilAno perfil;
        TPonteTela ponte;
        TLogExecucao log(perfil, ponte);
        log.Reiniciar_Contadores();
        log.NomeARQ = "PESSOA";
        log.Gravar_Log({"(4) NOME", QString::fromUtf8("NOME ABREVIADO."), QString::fromUtf8("Conferir o cadastro."),
                        true});
        log.Salvar(TMotorGerador::Arquivo_Log());
    }
    std::vector<TReportDocument> previews;
    const auto anterior = TReport::setPreviewHandler(
        [&previews](const TReportDocument& doc, const TReportOutput&) { previews.push_back(doc); });
    const ScopeExit volta([&] { TReport::setPreviewHandler(anterior); });
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    TFRM_PRINCIPAL janela(usuarioComum(app));
    janela.Acao("actLogErros")->trigger();
    EXPECT_EQ(dialogos.Calls().size(), 0u);
    ASSERT_EQ(previews.size(), 1u);
    QStringList textos;
    for (int p = 0; p < previews[0].pageCount(); ++p)
        textos << previews[0].pageTexts(p);
    EXPECT_TRUE(textos.contains(QString::fromUtf8("NOME ABREVIADO."))) << textos.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(rede + "ARQ2026/LOG_ERROS.XML"));
    EXPECT_FALSE(QFileInfo::exists(rede + "ARQ2026\\LOG_ERROS.XML"));
}

// A database of two client bases: the session's base (--db) opens the
// generator with the chart's rules; without one the user reads why.
TEST(Principal, SeveralClientBasesOpenTheGeneratorWithTheSessionsBase)
{
    struct Caso {
        const char* db;
        bool regras;
        QStringList mensagens;
    };
    const std::vector<Caso> casos = {
        {"1", true, {}},
        {"2", true, {}},
        {"", false, {QString::fromUtf8(TDM::kSemBaseCliente)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.db);
        TestInstalacao inst(QStringLiteral("2026"), false);
        inst.CriaBasePCASP();
        inst.Executa(QStringLiteral("2026"),
                     {QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, CLNT1, MEXER, EST) VALUES "
                                     "(1, 1, '11.222.333/0001-44', 'PREFEITURA MUNICIPAL', '2026', 'MG')"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, CLNT1, MEXER, EST) VALUES "
                                     "(2, 2, '99.888.777/0001-66', 'CÂMARA MUNICIPAL', '2026', 'MG')")});
        Instala_PCASP();
        TDM::DefineRegrasAposJanela(true);
        const ScopeExit volta([] {
            TDM::DefineRegrasAposJanela(false);
            TDM::DefineFabricaPCASP({});
        });
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);
        inst.CriaDM();
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, LOGIN_NUMERO, NOME, PERMISSAO) "
                                           "VALUES (:C, 'MARIA', 1, 'MARIA DA SILVA', :P)"),
                            {Variant(DM->EvCrip().TextToCriptoBin("12")),
                             Variant(DM->EvCrip().TextToCriptoBin("SSSSSSSSSS"))});
        const JanelasDoPrograma janelas;
        TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA", QString::fromLatin1(c.db)));
        janela.show();
        // What the window's first paint does.
        DM->CriaRegrasPendentes();
        EXPECT_EQ(DM->PCASP_OBJ != nullptr, c.regras);
        if (const auto* regras = dynamic_cast<const TPCASP*>(DM->PCASP_OBJ.get()))
            EXPECT_EQ(regras->DB(), std::atoi(c.db));
        janela.Acao("actGeradorCSV")->trigger();
        ASSERT_TRUE(janela.AreaMDI().currentSubWindow());
        EXPECT_TRUE(qobject_cast<TFRM_GERA2026*>(janela.AreaMDI().currentSubWindow()->widget()));
        QStringList mensagens;
        for (const auto& d : dialogos.Calls())
            mensagens << d.text;
        EXPECT_EQ(mensagens, c.mensagens);
    }
}

} // namespace PrincipalTest_
