#include "AppTestUtil.h"

#include "app/TBarraGrupos.h"
#include "app/TFRM_PRINCIPAL.h"
#include "app/TPermissoesPrincipal.h"
#include "platform/testkit/Printers.h"

#include <QAction>
#include <gtest/gtest.h>

namespace PermissoesPrincipalTest_ {

QStringList acoesVisiveis(const TFRM_PRINCIPAL& janela)
{
    QStringList v;
    for (QAction* a : janela.ActionList1())
        if (a->isVisible())
            v << a->objectName();
    return v;
}

QStringList gruposVisiveis(const TFRM_PRINCIPAL& janela)
{
    QStringList v;
    for (TGrupoBarra* g : janela.Barra().Grupos())
        if (g->Visivel())
            v << g->objectName();
    return v;
}

QStringList todasAsAcoes(const TFRM_PRINCIPAL& janela)
{
    QStringList v;
    for (QAction* a : janela.ActionList1())
        v << a->objectName();
    return v;
}

const QStringList kGruposDeProjeto = {"grpGerador", "grpConfig", "grpContas", "grpCompras", "grpFrota",
                                      "grpRPPS",    "grpDadosLRF", "grpRel",  "grpParametros"};


TEST(PermissoesPrincipal, UserWithRowsSeesOnlyTheRowsWithCadS)
{
    AppInstalacao app;
    app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
    app.permissao("12", "actGeradorCSV", "S");
    app.permissao("12", "actVeiculos", "S");
    app.permissao("12", "actRotasEscolares", "N");
    app.permissao("12", "actRelatorios", ""); // CAD null
    app.permissao("12", "actanexos", "S");    // another spelling is another option
    TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
    janela.show();

    EXPECT_EQ(acoesVisiveis(janela), (QStringList{"actGeradorCSV", "actVeiculos"}));
    // The generator group always shows through its portal button; RPPS, the
    // reports and the parameters go with their only actions.
    EXPECT_EQ(gruposVisiveis(janela), (QStringList{"grpGerador", "grpFrota"}));
    EXPECT_FALSE(janela.Botao("Permissoes")->Visivel());
    EXPECT_TRUE(janela.Botao(" Portal SICOM")->Visivel());
}

TEST(PermissoesPrincipal, GroupsCountOnlyTheirListedButtons)
{
    struct Caso {
        const char* nome;
        QStringList direitos;
        QStringList grupos;
    };
    const std::vector<Caso> casos = {
        // The debt statement has no action and does not keep its group.
        {"só publicação LRF", {"actPublicLRF"}, {"grpGerador", "grpDadosLRF"}},
        // Submission control does not keep the procurement group.
        {"só controle de remessas", {"actControleRemessa"}, {"grpGerador"}},
        {"uma ação de cada grupo",
         {"actContratos", "actExtra", "actItensLic", "actRotasEscolares", "actDIPR", "actOperCredLRF", "actAnexos",
          "Permissoes"},
         {"grpGerador", "grpConfig", "grpContas", "grpCompras", "grpFrota", "grpRPPS", "grpDadosLRF", "grpRel",
          "grpParametros"}},
        // The SIACE group stays hidden even with its action allowed.
        {"SIACE", {"actSIACE"}, {"grpGerador"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppInstalacao app;
        app.usuario("12", "MARIA", "MARIA DA SILVA", "SSSSSSSSSS");
        for (const QString& d : c.direitos)
            app.permissao("12", d, "S");
        TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
        janela.show();
        EXPECT_EQ(acoesVisiveis(janela), c.direitos);
        EXPECT_EQ(gruposVisiveis(janela), c.grupos);
    }
}

TEST(PermissoesPrincipal, UserWithoutRowsKeepsTheDesignAndNeedsTheTenthCharacter)
{
    struct Caso {
        const char* permissao;
        bool vePermissoes;
    };
    const std::vector<Caso> casos = {
        {"NNNNNNNNNS", true}, {"SSSSSSSSSS", true}, {"SSSSSSSSSN", false}, {"SSSSSSSSSs", false},
        {"SSSSSSSSS", false}, {"", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.permissao);
        AppInstalacao app;
        app.usuario("12", "MARIA", "MARIA DA SILVA", QString::fromLatin1(c.permissao));
        // Rows of another user and of another module do not count as the user's.
        app.permissao("13", "actGeradorCSV", "S");
        app.dm().Conexao.ExecSQL("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD) VALUES (:C, 'CONTAS', 'X', 'S')",
                                 {Variant(app.cifra("12"))});
        TFRM_PRINCIPAL janela(AppInstalacao::sessao("12", "MARIA", "MARIA DA SILVA"));
        janela.show();
        QStringList esperadas = todasAsAcoes(janela);
        if (!c.vePermissoes)
            esperadas.removeAll("Permissoes");
        EXPECT_EQ(acoesVisiveis(janela), esperadas);
        QStringList grupos = kGruposDeProjeto;
        if (!c.vePermissoes)
            grupos.removeAll("grpParametros");
        EXPECT_EQ(gruposVisiveis(janela), grupos);
    }
}

TEST(PermissoesPrincipal, MasterIsNotFiltered)
{
    AppInstalacao app;
    app.usuario("7", "MASTER", "ADMINISTRADOR", "N");
    app.permissao("7", "actGeradorCSV", "N");
    TFRM_PRINCIPAL janela(AppInstalacao::sessao("7", "MASTER", "MASTER"));
    janela.show();
    EXPECT_EQ(acoesVisiveis(janela), todasAsAcoes(janela));
    EXPECT_EQ(gruposVisiveis(janela), kGruposDeProjeto);
}

TEST(PermissoesPrincipal, DecisionTable)
{
    const TPermissoesPrincipal semLinhas(false, QStringLiteral("SSSSSSSSSS"), {});
    const TPermissoesPrincipal comLinhas(false, QString(), {{"actA", "S"}, {"actB", "N"}, {"actC", ""}});
    const TPermissoesPrincipal master(true, QString(), {{"actA", "N"}});
    struct Caso {
        const char* nome;
        const TPermissoesPrincipal* p;
        const char* acao;
        bool atual;
        bool visivel;
    };
    const std::vector<Caso> casos = {
        {"sem linhas mantém oculta", &semLinhas, "actA", false, false},
        {"sem linhas mantém visível", &semLinhas, "actA", true, true},
        {"sem linhas, décimo S", &semLinhas, "Permissoes", false, true},
        {"linha S", &comLinhas, "actA", false, true},
        {"linha N", &comLinhas, "actB", true, false},
        {"CAD nulo", &comLinhas, "actC", true, false},
        {"sem linha", &comLinhas, "actD", true, false},
        {"master", &master, "actA", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.p->Visivel(QString::fromLatin1(c.acao), c.atual), c.visivel);
    }
}

} // namespace PermissoesPrincipalTest_
