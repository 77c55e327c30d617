#include "core/ui/JanelasPadrao.h"
#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/ui/TFrmAguarde.h"
#include "core/ui/TfrmAguardeVista.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/testkit/Scopes.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace JanelasAguardeTest_ {

TFrmAguarde* janelaAguarde()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<TFrmAguarde*>(w))
            return a;
    return nullptr;
}


TEST(JanelasAguarde, ShowCarregandoShowsAndFreesTheProgressWindow)
{
    TestInstalacao inst;
    Instala_Janelas_Padrao();
    const ScopeExit desinstala([] { Remove_Janelas_Padrao(); });
    DM->ShowCarregando(true, QStringLiteral("Gerando arquivos..."));
    TFrmAguarde* a = janelaAguarde();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(a->lblTitulo->text(), QStringLiteral("Gerando arquivos..."));
    EXPECT_EQ(a->lblTitulo->width(), a->width());
    EXPECT_TRUE(a->lblTitulo->alignment().testFlag(Qt::AlignLeft));
    EXPECT_EQ(a->progresso->objectName(), QStringLiteral("progresso"));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    DM->ShowCarregando(true, QStringLiteral("Compactando..."));
    EXPECT_EQ(janelaAguarde(), a);
    EXPECT_EQ(a->lblTitulo->text(), QStringLiteral("Compactando..."));

    DM->ShowCarregando(false, QString());
    EXPECT_EQ(janelaAguarde(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

}

TEST(JanelasAguarde, PlainWaitWindowShowsItsBarOnlyWithTag99AndARange)
{
    struct Caso {
        int tag;
        int maximo;
        bool barra;
    };
    for (const Caso& c : std::vector<Caso>{{99, 10, true}, {99, 1, false}, {0, 10, false}}) {
        SCOPED_TRACE(c.tag * 1000 + c.maximo);
        TfrmAguardeVista v;
        EXPECT_EQ(frmAguardeVista, &v);
        v.Tag = c.tag;
        v.ProgressBar->setMaximum(c.maximo);
        v.lblAguarde->setText(QStringLiteral("Lendo..."));
        v.show();
        EXPECT_EQ(v.ProgressBar->isVisible(), c.barra);
        EXPECT_EQ(v.lblAguarde->text(), c.tag == 99 ? QStringLiteral("Aguarde...") : QStringLiteral("Lendo..."));
        EXPECT_EQ(v.lblMensagem->text(), QStringLiteral("..."));
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        v.hide();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(frmAguardeVista, nullptr);
}

TEST(JanelasAguarde, PlainWaitWindowClosedAsAWorkAreaChildFreesItself)
{
    QMdiArea area;
    auto* v = new TfrmAguardeVista;
    QMdiSubWindow* sub = area.addSubWindow(v);
    area.show();
    sub->show();
    EXPECT_EQ(frmAguardeVista, v);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmAguardeVista, nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace JanelasAguardeTest_
