// The document helper over a real year database: loading by equal field
// names, storing whole, deleting instead of storing an empty dataset.
#include "lrf/DocumentoLRF.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace DocumentoLRFTest_ {

const CamposDocumento kCampos = {
    {"MES", TFieldType::ftString, 2},
    {"ANO", TFieldType::ftInteger},
    {"VALOR", TFieldType::ftCurrency},
    {"TEXTO", TFieldType::ftMemo},
};

const QString kNome = QStringLiteral("TESTE_LRF.XML");

struct DocumentoLRFTest : ::testing::Test {
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};

    // A packet as an older version stored it: texts where numbers go now, a
    // field since dropped, no TEXTO.
    void guardaAntigo()
    {
        TClientDataSet antigo;
        antigo.FieldDefs().Add("ANO", TFieldType::ftString, 60);
        antigo.FieldDefs().Add("mes", TFieldType::ftString, 60);
        antigo.FieldDefs().Add("OBSOLETO", TFieldType::ftString, 10);
        antigo.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        antigo.CreateDataSet();
        antigo.AppendRecord({Variant(QStringLiteral("2025")), Variant(QStringLiteral("03")),
                             Variant(QStringLiteral("x")), Variant(12.5)});
        antigo.AppendRecord({Variant(QStringLiteral("")), Variant(QStringLiteral("04")), Variant(), Variant()});
        ASSERT_TRUE(DM->SAVE_XML_DB(antigo, DocumentoLRF::Caminho(kNome), false));
    }

    QStringList mensagens() const
    {
        QStringList t;
        for (const auto& c : dialogos.Calls())
            t << c.text;
        return t;
    }
};

TEST_F(DocumentoLRFTest, OlderDocumentOpensByEqualNamesInTheDeclaredTypes)
{
    guardaAntigo();
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, kCampos);
    ASSERT_TRUE(DocumentoLRF::Carrega(cds, kNome));

    ASSERT_EQ(cds.RecordCount(), 2);
    EXPECT_EQ(cds.Fields().Count(), 4);
    EXPECT_EQ(cds.FindField("OBSOLETO"), nullptr);
    cds.First();
    EXPECT_EQ(cds.FieldByName("MES").AsString(), "03");
    EXPECT_EQ(cds.FieldByName("ANO").Value().type(), Variant::Type::Int);
    EXPECT_EQ(cds.FieldByName("ANO").AsInteger(), 2025);
    EXPECT_EQ(cds.FieldByName("VALOR").AsCurrency().toString(), "12.5000");
    EXPECT_TRUE(cds.FieldByName("TEXTO").IsNull());
    cds.Next();
    EXPECT_TRUE(cds.FieldByName("ANO").IsNull());
    EXPECT_EQ(cds.ChangeCount(), 0);
    EXPECT_EQ(DocumentoLRF::CamposGravados(kNome), QStringList({"ANO", "mes", "OBSOLETO", "VALOR"}));
}

TEST_F(DocumentoLRFTest, MissingDocumentLeavesTheDatasetOpenAndEmpty)
{
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, kCampos);
    cds.AppendRecord({Variant(QStringLiteral("01"))});
    EXPECT_FALSE(DocumentoLRF::Carrega(cds, kNome));
    EXPECT_TRUE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_TRUE(DocumentoLRF::CamposGravados(kNome).isEmpty());
}

TEST_F(DocumentoLRFTest, StoresEveryRowWhateverTheFilter)
{
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, kCampos);
    cds.AppendRecord({Variant(QStringLiteral("01")), Variant(qint64(2026))});
    cds.AppendRecord({Variant(QStringLiteral("02")), Variant(qint64(2026))});
    cds.setFilter("MES = '03'");
    cds.setFiltered(true);
    ASSERT_TRUE(cds.IsEmpty());
    ASSERT_TRUE(DocumentoLRF::Grava(cds, kNome, true));
    EXPECT_EQ(mensagens(), QStringList{"Dados Salvos com Sucesso!"});

    TClientDataSet lido;
    DocumentoLRF::Declara(lido, kCampos);
    ASSERT_TRUE(DocumentoLRF::Carrega(lido, kNome));
    EXPECT_EQ(lido.RecordCount(), 2);
}

TEST_F(DocumentoLRFTest, DatasetWithoutRowsDeletesTheDocument)
{
    guardaAntigo();
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, kCampos);
    ASSERT_TRUE(DocumentoLRF::Grava(cds, kNome, false));
    EXPECT_FALSE(DocumentoLRF::Existe(kNome));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(DocumentoLRFTest, TextOutsideTheCodePageIsRefusedAndTheStoredDocumentKept)
{
    guardaAntigo();
    TClientDataSet cds;
    DocumentoLRF::Declara(cds, kCampos);
    cds.AppendRecord({Variant(QStringLiteral("05")), Variant(qint64(2026)), Variant(),
                      Variant(QStringLiteral("Sem \u4E2D codigo"))});
    EXPECT_FALSE(DocumentoLRF::Grava(cds, kNome, true));
    ASSERT_EQ(dialogos.Calls().size(), 1u);
    EXPECT_TRUE(dialogos.Calls()[0].text.startsWith("Erro ao salvar os dados!"));
    EXPECT_EQ(dialogos.Calls()[0].type, mtError);
    EXPECT_EQ(DocumentoLRF::CamposGravados(kNome).size(), 4);
    EXPECT_TRUE(DocumentoLRF::CamposGravados(kNome).contains("OBSOLETO"));
}

TEST_F(DocumentoLRFTest, TextCopyReadsTheValueThroughTheDeclaredField)
{
    TClientDataSet origem;
    origem.FieldDefs().Add("MES", TFieldType::ftInteger);
    origem.FieldDefs().Add("VALOR", TFieldType::ftString, 20);
    origem.CreateDataSet();
    origem.AppendRecord({Variant(qint64(7)), Variant(QStringLiteral("1234,5"))});
    TClientDataSet destino;
    DocumentoLRF::Declara(destino, kCampos);
    DocumentoLRF::CopiaRegistros(origem, destino, DocumentoLRF::Copia::Texto);
    ASSERT_EQ(destino.RecordCount(), 1);
    EXPECT_EQ(destino.FieldByName("MES").AsString(), "7");
    EXPECT_EQ(destino.FieldByName("VALOR").AsCurrency().toString(), "1234.5000");
}

TEST_F(DocumentoLRFTest, ValueTheDeclaredTypeCannotTakeNamesTheField)
{
    TClientDataSet origem;
    origem.FieldDefs().Add("ANO", TFieldType::ftString, 10);
    origem.CreateDataSet();
    origem.AppendRecord({Variant(QStringLiteral("dois mil"))});
    TClientDataSet destino;
    DocumentoLRF::Declara(destino, kCampos);
    try {
        DocumentoLRF::CopiaRegistros(origem, destino);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().startsWith("Campo \"ANO\"")) << e.Message().toStdString();
    }
    EXPECT_EQ(destino.State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(destino.IsEmpty());
}

} // namespace DocumentoLRFTest_
