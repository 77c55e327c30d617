// The annex window on a 2024 database with the year's module registered as
// the program registers it: annex II computed with annex III and previewed.
#include "annexes/ui/TFrmAnexos.h"

#include "annexes/2024/RegistraAnexos2024.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmAnexos2024Test_ {

TEST(JanelaAnexos2024, PreviewsAnnexIIOfThe2024Database)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList previas;
    int paginas = 0;
    const TReport::TPreviewHandler anterior =
        TReport::setPreviewHandler([&](const TReportDocument& doc, const TReportOutput& o) {
            previas << o.defaultFileName;
            paginas = int(doc.pages.size());
        });
    {
        TestInstalacao inst(QStringLiteral("2024"), false);
        inst.Executa(inst.Ano(), Fixtura2024::fixtura());
        inst.CriaDM();
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = QStringLiteral("1");
        DM->setSessao(s);
        RegistraAnexos2024();
        {
            TFrmAnexos janela;
            janela.show();
            QCoreApplication::processEvents();
            janela.chkDespLiquidada->setChecked(true);
            QTreeWidgetItem* ii = nullptr;
            for (int i = 0; i < janela.ListView1->topLevelItemCount(); ++i)
                if (janela.ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString() == QLatin1String("II"))
                    ii = janela.ListView1->topLevelItem(i);
            ASSERT_NE(ii, nullptr);
            janela.ListView1->setCurrentItem(ii);
            janela.ListView1Click();
            janela.close();
        }
        TModulosAnexosAno::Remove(2024);
    }
    TReport::setPreviewHandler(anterior);
    QStringList textos;
    for (const auto& c : dialogos.Calls())
        textos << c.text;
    EXPECT_TRUE(textos.isEmpty()) << textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(previas, QStringList{QStringLiteral("Anexo_II.pdf")});
    EXPECT_GE(paginas, 1);
}

} // namespace TFrmAnexos2024Test_
