#include "controls/ui/TDBEdit.h"
#include "controls/ui/TDBRadioGroup.h"
#include "controls/TDataSource.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace DBControlesTest_ {

// Two records: a code, a name and a yes/no answer.
class DBControles : public ::testing::Test {
protected:
    void SetUp() override
    {
        cds.FieldDefs().Add(QStringLiteral("CODIGO"), TFieldType::ftInteger);
        cds.FieldDefs().Add(QStringLiteral("EMAIL"), TFieldType::ftString, 40);
        cds.FieldDefs().Add(QStringLiteral("RESPOSTA"), TFieldType::ftString, 1);
        cds.CreateDataSet();
        cds.AppendRecord({Variant(qint64(7)), Variant(QStringLiteral("a@b")), Variant(QStringLiteral("S"))});
        cds.AppendRecord({Variant(qint64(8)), Variant(), Variant(QStringLiteral("N"))});
        cds.MergeChangeLog();
        cds.First();
        fonte.setDataSet(&cds);
    }

    TField& campo(const char* nome) { return cds.FieldByName(QLatin1String(nome)); }

    TClientDataSet cds;
    TDataSource fonte;
    QWidget janela;
};

TEST_F(DBControles, ABlankEditStoresNullWhenAskedEvenInANumberField)
{
    struct Caso {
        const char* campo;
        const char* texto;
    };
    for (const Caso& c : {Caso{"CODIGO", ""}, Caso{"CODIGO", "   "}, Caso{"EMAIL", " "}}) {
        SCOPED_TRACE(c.campo);
        TDBEdit edit(&janela);
        edit.setBrancoNulo(true);
        edit.setDataSource(&fonte);
        edit.setDataField(QLatin1String(c.campo));
        cds.Edit();
        edit.setText(QLatin1String(c.texto));
        edit.DataLink().UpdateRecord();
        EXPECT_TRUE(campo(c.campo).IsNull());
        cds.Cancel();
    }
}

TEST_F(DBControles, AnEditForAddressesTypesInLowerCase)
{
    TDBEdit edit(&janela);
    edit.setMinusculas(true);
    edit.setDataSource(&fonte);
    edit.setDataField(QStringLiteral("EMAIL"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("Contato@Vale.MG"));
    EXPECT_EQ(edit.text(), QStringLiteral("contato@vale.mg"));
    edit.DataLink().UpdateRecord();
    EXPECT_EQ(campo("EMAIL").AsString(), QStringLiteral("contato@vale.mg"));
}

TEST_F(DBControles, ARadioGroupShowsTheFieldAndWritesItsButtonsValue)
{
    TDBRadioGroup grupo(QStringLiteral("Resposta"), {QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")},
                        {QStringLiteral("S"), QStringLiteral("N")}, &janela);
    int clicados = 0;
    QObject::connect(&grupo, &TDBRadioGroup::clicado, [&] { ++clicados; });
    grupo.setDataSource(&fonte);
    grupo.setDataField(QStringLiteral("RESPOSTA"));
    EXPECT_TRUE(grupo.botao(0)->isChecked());
    cds.Next();
    EXPECT_TRUE(grupo.botao(1)->isChecked());
    EXPECT_FALSE(grupo.botao(0)->isChecked());
    EXPECT_EQ(clicados, 0) << "showing a record is not a click";

    // Without automatic editing, a click outside edit mode changes nothing.
    fonte.setAutoEdit(false);
    grupo.botao(0)->click();
    EXPECT_EQ(campo("RESPOSTA").AsString(), QStringLiteral("N"));
    EXPECT_TRUE(grupo.botao(1)->isChecked());

    cds.Edit();
    grupo.botao(0)->click();
    EXPECT_EQ(campo("RESPOSTA").AsString(), QStringLiteral("S"));
    EXPECT_EQ(grupo.valorAtual(), QStringLiteral("S"));
    EXPECT_EQ(clicados, 2);
}

} // namespace DBControlesTest_
