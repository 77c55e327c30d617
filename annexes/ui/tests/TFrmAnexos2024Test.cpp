// The annex window on a 2024 and on a 2023 database with the year's module
// registered as the program registers it: each of the seven annexes
// computed (annex II with annex III, annex IV with annex V) and previewed
// from its row.
#include "annexes/ui/TFrmAnexos.h"

#include "annexes/2023/RegistraAnexos2023.h"
#include "annexes/2024/RegistraAnexos2024.h"
#include "annexes/TModulosAnexosAno.h"
#include "annexes/tests/2023/UmAnoAntes2023.h"
#include "annexes/tests/2024/Fixtura2024.h"
#include "annexes/tests/2024/FixturaFundeb2024.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"
#include "platform/report/TReportDocument.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace TFrmAnexos2024Test_ {

// The year's database and its module; 2023 with its 2022 database holding
// the payables document.
void previasDoAno(int ano)
{
    SCOPED_TRACE(ano);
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
        TestInstalacao inst(QString::number(ano), false);
        const QStringList fundeb = FixturaFundeb2024::fixtura();
        inst.Executa(inst.Ano(), Fixtura2024::fixtura({ano}) + (ano == 2024 ? fundeb : UmAnoAntes2023::umAnoAntes(fundeb)));
        if (ano == 2023) {
            inst.CriaBase(QStringLiteral("2022"));
            TClientDataSet doc;
            doc.FieldDefs().Add(QStringLiteral("DISPCAIXA"), TFieldType::ftFixedChar, 1);
            doc.FieldDefs().Add(QStringLiteral("FONTERECURSO"), TFieldType::ftString, 7);
            doc.FieldDefs().Add(QStringLiteral("CODCO"), TFieldType::ftString, 4);
            doc.FieldDefs().Add(QStringLiteral("NEMPG"), TFieldType::ftString, 10);
            doc.CreateDataSet();
            doc.AppendRecord({Variant("N"), Variant("1500000"), Variant("1001"), Variant("1")});
            doc.MergeChangeLog();
            inst.Executa(QStringLiteral("2022"),
                         QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO, DB) VALUES ('GAVRO_IDERP.XML', :A, -1)"),
                         {Variant(doc.XMLData(false))});
        }
        inst.CriaDM();
        TDM::TSessao s;
        s.Login = QStringLiteral("CONTADOR");
        s.NumeroUsuario = QStringLiteral("1");
        DM->setSessao(s);
        if (ano == 2023)
            RegistraAnexos2023();
        else
            RegistraAnexos2024();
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
        TModulosAnexosAno::Remove(ano);
    }
    TReport::setPreviewHandler(anterior);
    QStringList textos;
    for (const auto& c : dialogos.Calls())
        textos << c.text;
    for (const QString& t : textos)
        EXPECT_FALSE(t.contains(QStringLiteral("O seguinte erro"))) << t.toStdString();
    EXPECT_EQ(previas, (QStringList{QStringLiteral("Anexo_II.pdf"), QStringLiteral("Anexo_III.pdf"),
                                    QStringLiteral("Anexo_IV.pdf"), QStringLiteral("Anexo_V.pdf"),
                                    QStringLiteral("Anexo_VI.pdf"), QStringLiteral("Anexo_VII.pdf"),
                                    QStringLiteral("Anexo_VIII.pdf")}));
    for (int n : paginas)
        EXPECT_GE(n, 1);
}

TEST(JanelaAnexos2024, PreviewsEachOfTheSevenAnnexesOfThe2024Database)
{
    previasDoAno(2024);
}

TEST(JanelaAnexos2024, PreviewsEachOfTheSevenAnnexesOfThe2023Database)
{
    previasDoAno(2023);
}

} // namespace TFrmAnexos2024Test_
