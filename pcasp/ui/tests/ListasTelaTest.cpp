// The lists on a window that the chart-of-accounts rules fill: a combo box
// of funding-source complements, and the check list and the container of
// check boxes of the resource-group pickers.
#include "pcasp/tests/PCASPFalso.h"
#include "pcasp/ui/TListaComplementosCombo.h"
#include "pcasp/ui/TListaGruposCaixas.h"
#include "pcasp/ui/TListaGruposMarcavel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace ListasTelaTest_ {

const QString kCovidA = QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = A.vingrupo and "
                                       "z.vincodigo = A.vincodigo and upper(filtropadrao) = 'COVID19')");

TEST(TListaComplementosCombo, TheTextLinesAsItemsTheCodesAsTheirData)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"));
    QComboBox combo;
    combo.addItem(QStringLiteral("antigo"));
    TListaComplementosCombo lista(&combo);
    EXPECT_TRUE(r->FonteSTNComplemento(&lista, QStringLiteral("1.410"), QStringLiteral("R"), QString(), QString(), 1));
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1111-Plano Previdênciario - Poder Executivo"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("0000-Não se Aplica"));
    EXPECT_EQ(combo.itemData(3).toString(), QStringLiteral("0"));
    EXPECT_EQ(combo.itemData(2).toString(), QStringLiteral("1123"));
    // Nothing to offer empties it.
    EXPECT_FALSE(RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"))
                     ->ComplementosIdentificacao(&lista, QStringLiteral("1.500"), 1));
    EXPECT_EQ(combo.count(), 0);
    TListaComplementosCombo semCombo(nullptr);
    semCombo.Preenche({QStringLiteral("x")}, {QStringLiteral("1")});
}

TEST(GruposCovidEmendas, FillAndBuildOnACheckList)
{
    const auto sp = RegrasFalsas(QStringLiteral("SP"), QStringLiteral("2021"));
    QListWidget lista;
    lista.addItem(QStringLiteral("velho"));
    TListaGruposMarcavel picker(&lista);
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 4, &picker), QString());
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("Transf.União Emenda Parlam. individual"));
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &picker), QString());
    lista.item(0)->setCheckState(Qt::Checked);
    lista.item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(sp->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &picker),
              QStringLiteral("((") + kCovidA + QStringLiteral(" OR A.vingrupo = '312') OR (A.compfr_stn = '3120'))"));
}

TEST(GruposCovidEmendas, FillAndBuildOnAContainerOfCheckBoxes)
{
    const auto r = RegrasFalsas(QStringLiteral("MG"), QStringLiteral("2021"));
    QWidget pai;
    pai.resize(800, 400);
    auto* caixa = new QWidget(&pai);
    new QCheckBox(QStringLiteral("sobra"), caixa);
    TListaGruposCaixas picker(caixa);
    r->GrupoRecursosCovidEmendas(QStringLiteral("A"), 4, &picker);
    const auto boxes = caixa->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2]->text(), QStringLiteral("Transf.União Emenda Parlam. bancada"));
    EXPECT_EQ(boxes[2]->property("Tag").toInt(), 2);
    EXPECT_EQ(boxes[2]->width(), 600);
    boxes[1]->setChecked(true);
    EXPECT_EQ(r->GrupoRecursosCovidEmendas(QStringLiteral("A"), 3, &picker),
              QStringLiteral("((A.compfr_stn = '3110'))"));
}

} // namespace ListasTelaTest_
