// The annex window on the demo's exercise 2022 (scripts/demo --ano 2022),
// with the demo's 2021 exercise beside it, and the 2022 module registered as
// the program registers it: the window hands the year's typed amounts to the
// module, and each of the seven annexes is computed and previewed from its
// row with no error box.
#include "annexes/ui/TFrmAnexos.h"

#include "annexes/2022/RegistraAnexos2022.h"
#include "annexes/2022/TdmAnexos2022.h"
#include "annexes/TModulosAnexosAno.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDScript.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TFrmAnexos2022Test_ {

// The demo rows of schema/demo/<ano> on that year's database.
void carregaDemo(TestInstalacao& inst, const QString& ano)
{
    TFDConnection c;
    Configura_Conexao_Suite(c, inst.CaminhoBase(ano));
    TFDScript script(c);
    const QDir demo(GoldenFile::SourcePath(QStringLiteral("schema/demo/") + ano));
    const QStringList arquivos = demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(arquivos.isEmpty()) << ano.toStdString();
    for (const QString& arquivo : arquivos)
        script.ExecuteFile(demo.filePath(arquivo));
}

TEST(JanelaAnexos2022, PreviewsEachOfTheSevenAnnexesOfThe2022DemoDatabase)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList previas;
    std::vector<int> paginas;
    const TReport::TPreviewHandler anterior =
        TReport::setPreviewHandler([&](const TReportDocument& doc, const TReportOutput& o) {
            previas << o.defaultFileName;
            paginas.push_back(int(doc.pages.size()));
        });
    {
        TestInstalacao inst(QStringLiteral("2022"), false);
        carregaDemo(inst, QStringLiteral("2022"));
        inst.CriaBase(QStringLiteral("2021"));
        carregaDemo(inst, QStringLiteral("2021"));
        inst.CriaDM();
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = QStringLiteral("1");
        DM->setSessao(s);
        RegistraAnexos2022();
        {
            TFrmAnexos janela;
            janela.show();
            QCoreApplication::processEvents();
            ASSERT_EQ(janela.ListView1->topLevelItemCount(), 7);
            for (int i = 0; i < janela.ListView1->topLevelItemCount(); ++i) {
                janela.ListView1->setCurrentItem(janela.ListView1->topLevelItem(i));
                janela.ListView1Click();
            }
            janela.close();
        }
        TModulosAnexosAno::Remove(2022);
    }
    TReport::setPreviewHandler(anterior);
    for (const auto& c : dialogos.Calls())
        EXPECT_FALSE(c.text.contains(QStringLiteral("O seguinte erro"))) << c.text.toStdString();
    EXPECT_EQ(previas, (QStringList{QStringLiteral("Anexo_II.pdf"), QStringLiteral("Anexo_III.pdf"),
                                    QStringLiteral("Anexo_IV.pdf"), QStringLiteral("Anexo_V.pdf"),
                                    QStringLiteral("Anexo_VI.pdf"), QStringLiteral("Anexo_VII.pdf"),
                                    QStringLiteral("Anexo_VIII.pdf")}));
    for (int n : paginas)
        EXPECT_GE(n, 1);
}

} // namespace TFrmAnexos2022Test_
