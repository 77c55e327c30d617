// The annex window on a 2021 database, with its 2020 neighbour holding the
// payables document and the stored FUNDEB totals, and the 2021 module
// registered as the program registers it: each of the seven annexes
// computed and previewed from its row, with no error box.
#include "annexes/ui/TFrmAnexos.h"

#include "annexes/2021/RegistraAnexos2021.h"
#include "annexes/2021/TdmAnexos2021.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/tests/2021/FixturaRestos2021.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace TFrmAnexos2021Test_ {

TEST(JanelaAnexos2021, PreviewsEachOfTheSevenAnnexesOfThe2021Database)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    QStringList previas;
    const TReport::TPreviewHandler anterior =
        TReport::setPreviewHandler([&](const TReportDocument&, const TReportOutput& o) { previas << o.defaultFileName; });
    bool semRelatorios = false;
    {
        TestInstalacao inst(QStringLiteral("2021"), false);
        inst.Executa(inst.Ano(), FixturaRestos2021::fixtura());
        inst.CriaBase(QStringLiteral("2020"));
        inst.Executa(QStringLiteral("2020"), FixturaRestos2021::despesa2020());
        inst.Executa(QStringLiteral("2020"),
                     QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                     {Variant(FixturaRestos2021::documento({{"N", "101", "504"}, {"S", "118", "601"}}))});
        inst.Executa(QStringLiteral("2020"),
                     QStringList{QStringLiteral("INSERT INTO TAB_INIDB (CODIGO_USER, ARQUIVO, SECAO, CHAVE, VALOR) "
                                                "VALUES (1, 'GAVROPARAM.ini', 'ANEXO8', 'RECEITA_FUNDEB', '987,65')")});
        inst.CriaDM();
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = QStringLiteral("1");
        DM->setSessao(s);
        semRelatorios = !TdmAnexos2021().relatorio(QStringLiteral("II"));
        if (!semRelatorios) {
            RegistraAnexos2021();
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
            TModulosAnexosAno::Remove(2021);
        }
    }
    TReport::setPreviewHandler(anterior);
    // A report lost from the program is a failure, not a skip.
    ASSERT_FALSE(semRelatorios) << "o relatório do Anexo II não está no programa";
    for (const auto& c : dialogos.Calls())
        EXPECT_FALSE(c.text.contains(QStringLiteral("O seguinte erro"))) << c.text.toStdString();
    EXPECT_EQ(previas, (QStringList{QStringLiteral("Anexo_II.pdf"), QStringLiteral("Anexo_III.pdf"),
                                    QStringLiteral("Anexo_IV.pdf"), QStringLiteral("Anexo_V.pdf"),
                                    QStringLiteral("Anexo_VI.pdf"), QStringLiteral("Anexo_VII.pdf"),
                                    QStringLiteral("Anexo_VIII.pdf")}));
}

} // namespace TFrmAnexos2021Test_
