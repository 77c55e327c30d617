#include "AppTestUtil.h"

#include "app/TFRM_PRINCIPAL.h"
#include "core/IFluxoKWIM.h"
#include "documents/fluxo/TFluxoKWIM.h"
#include "platform/http/THttpClient.h"
#include "platform/ini/TIniFile.h"
#include "platform/testkit/Printers.h"
#include "platform/testkit/Scopes.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace PrincipalFluxoTest_ {

TEST(PrincipalFluxo, TheWindowsCreationMakesTheFacadeInTheBackgroundWithTheSessionsLogin)
{
    const THttpConfiguracao antes = THttpConfiguracao::Atual();
    ScopeExit volta([antes] { THttpConfiguracao::Definir(antes); });

    const struct {
        const char* permiteHttp; // GAVRO.INI [PELUNARO] PermiteHttp; nullptr: not set
        bool esperado;
    } casos[] = {{nullptr, false}, {"S", true}, {"N", false}};
    for (const auto& c : casos) {
        AppInstalacao app;
        if (c.permiteHttp)
            TIniFile(app.inst().PastaPrograma() + QStringLiteral("GAVRO.INI"))
                .WriteString(QStringLiteral("PELUNARO"), QStringLiteral("PermiteHttp"), QString::fromLatin1(c.permiteHttp));
        THttpConfiguracao cfg = THttpConfiguracao::Atual();
        cfg.PermiteHttp = !c.esperado;
        THttpConfiguracao::Definir(cfg);
        app.usuario(QStringLiteral("12"), QStringLiteral("MARIA"), QStringLiteral("MARIA DA SILVA"), QStringLiteral("SSSSSSSSSS"));
        ScriptedDialogService dialogos;
        DialogServiceScope escopo(dialogos);

        TFRM_PRINCIPAL janela(AppInstalacao::sessao(QStringLiteral("12"), QStringLiteral("MARIA"),
                                                    QStringLiteral("MARIA DA SILVA")));
        EXPECT_EQ(THttpConfiguracao::Atual().PermiteHttp, c.esperado) << (c.permiteHttp ? c.permiteHttp : "-");
        app.dm().AguardaCriacaoFluxoKWIM();
        const std::shared_ptr<IFluxoKWIM> fluxo = app.dm().FluxoKWIM();
        ASSERT_NE(fluxo, nullptr);
        // No integration settings in this database: the flow is off.
        EXPECT_FALSE(fluxo->Integrado());
        EXPECT_FALSE(fluxo->LoginEfetuado());
        EXPECT_EQ(dynamic_cast<const TFluxoKWIM&>(*fluxo).Login(), QStringLiteral("MARIA"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogos.Calls().empty());
    }
}

} // namespace PrincipalFluxoTest_
