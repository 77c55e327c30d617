// The annex window on a 2024 database: the health annexes V, IV and VI
// previewed, the amount typed in the "Anexo V" tab on annex V's line 8.1 and
// in the amount applied that annex IV takes from it.
#include "annexes/ui/TFrmAnexos.h"

#include "annexes/2024/RegistraAnexos2024.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "annexes/tests/2024/FixturaSaude2024.h"
#include "controls/ui/TEvNumEdit.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

namespace TFrmAnexos2024SaudeTest_ {

TEST(JanelaAnexos2024Saude, PreviewsTheHealthAnnexes)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList previas;
    std::map<QString, QString> textos; // default file name -> every text of the preview
    const TReport::TPreviewHandler anterior =
        TReport::setPreviewHandler([&](const TReportDocument& doc, const TReportOutput& o) {
            previas << o.defaultFileName;
            QStringList t;
            for (int p = 0; p < int(doc.pages.size()); ++p)
                t << doc.pageTexts(p);
            textos[o.defaultFileName] = t.join(QLatin1Char('\n'));
        });
    {
        TestInstalacao inst(QStringLiteral("2024"), false);
        inst.Executa(inst.Ano(), Fixtura2024::fixtura());
        inst.Executa(inst.Ano(),
                     QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                     {Variant(FixturaSaude2024::documento())});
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
            janela.vlrSaude->setValue(123.45);
            for (const char* codigo : {"V", "IV", "VI"}) {
                QTreeWidgetItem* item = nullptr;
                for (int i = 0; i < janela.ListView1->topLevelItemCount(); ++i)
                    if (janela.ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString() == QLatin1String(codigo))
                        item = janela.ListView1->topLevelItem(i);
                ASSERT_NE(item, nullptr) << codigo;
                janela.ListView1->setCurrentItem(item);
                janela.ListView1Click();
            }
            janela.close();
        }
        TModulosAnexosAno::Remove(2024);
    }
    TReport::setPreviewHandler(anterior);
    QStringList mensagens;
    for (const auto& c : dialogos.Calls())
        mensagens << c.text;
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(previas, (QStringList{QStringLiteral("Anexo_V.pdf"), QStringLiteral("Anexo_IV.pdf"),
                                    QStringLiteral("Anexo_VI.pdf")}));
    // Line 8.1 typed, 8.2 computed: 19.900 - 2.000 + 123,45 + 250.
    EXPECT_TRUE(textos[QStringLiteral("Anexo_V.pdf")].contains(QStringLiteral("123,45")));
    EXPECT_TRUE(textos[QStringLiteral("Anexo_V.pdf")].contains(QStringLiteral("18.273,45")));
    EXPECT_TRUE(textos[QStringLiteral("Anexo_IV.pdf")].contains(QStringLiteral("18.273,45")));
    EXPECT_TRUE(textos[QStringLiteral("Anexo_VI.pdf")].contains(QString::fromUtf8("10 - Saúde")));
}

} // namespace TFrmAnexos2024SaudeTest_
