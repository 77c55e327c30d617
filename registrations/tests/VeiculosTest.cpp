#include "FixturaFrota.h"

#include "platform/base/Exception.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmPesqVeiculo.h"
#include "registrations/TdmVeiculos.h"

#include <gtest/gtest.h>

namespace VeiculosTest_ {

using namespace FixturaFrota;

const QString kAvisoInicio =
    QStringLiteral("Para o tipo de Baixa \"99\" é obrigatório informar a \"Descrição do Tipo da Baixa!!!\r\nVeículo: ");

QString aviso(const QString& placa, const QString& centro)
{
    return kAvisoInicio + placa + QChar(13) + QStringLiteral("Centro de Custo: ") + centro;
}

struct VeiculosDm : ::testing::Test {
    Instalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    std::unique_ptr<TdmVeiculos> dm;

    void SetUp() override
    {
        dm = std::make_unique<TdmVeiculos>();
        dm->iniciaForm();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static QStringList valores(TClientDataSet& ds, const char* campo)
    {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(QString::fromLatin1(campo)).AsString();
        return r;
    }
    bool vaiPara(const QString& placa)
    {
        const bool achou = dm->cdsVeiculos.Locate(QStringLiteral("PLACA"), Variant(placa));
        return achou;
    }
    // The links of one vehicle as "centre unit poder.orgao.unidade".
    QStringList ligacoes(const QString& placa)
    {
        EXPECT_TRUE(vaiPara(placa));
        QStringList r;
        TClientDataSet& c = dm->cdsCentroCusto;
        for (c.First(); !c.Eof(); c.Next())
            r << QStringLiteral("%1 %2 %3.%4.%5")
                     .arg(c.FieldByName("CODCCUSTO").AsString(), c.FieldByName("CODLO_TCE").AsString(),
                          c.FieldByName("PODER").AsString(), c.FieldByName("ORGAO").AsString(),
                          c.FieldByName("UNIDADE").AsString());
        return r;
    }
};

TEST_F(VeiculosDm, EveryVehicleByPlateWithItsOwnLinks)
{
    EXPECT_EQ(valores(dm->cdsVeiculos, "PLACA"), (QStringList{"ABC1D23", "MNO4P56", "QWE2R45"}));
    EXPECT_EQ(ligacoes("ABC1D23"), (QStringList{"10 U-10 01.002.03", "20 U-20 01.004.01"}));
    // No links: an empty list; the plate that no vehicle has is never shown.
    EXPECT_TRUE(ligacoes("MNO4P56").isEmpty());
    EXPECT_TRUE(ligacoes("QWE2R45").isEmpty());
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(VeiculosDm, TheSearchFiltersTheList)
{
    struct Caso {
        const char* quem;
        QString placa, modelo, codigo, data, ano;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"everything", "", "", "", "  /  /    ", "", {"ABC1D23", "MNO4P56", "QWE2R45"}},
        {"a plate fragment in lower case", "we2", "", "", "", "", {"QWE2R45"}},
        {"a model in any case", "", "escolar", "", "", "", {"ABC1D23", "QWE2R45"}},
        {"the year", "", "", "", "", "2022", {"MNO4P56", "QWE2R45"}},
        {"the registration day", "", "", "", "10/02/2020", "", {"ABC1D23"}},
        {"the court code keeps its case", "", "", "TCE", "", "", {"ABC1D23"}},
        {"the court code in lower case", "", "", "tce", "", "", {"QWE2R45"}},
        {"all criteria hold", "abc", "escolar", "", "", "2022", {}},
        {"a quote is data", "'", "", "", "", "", {}},
    };
    for (const Caso& c : casos) {
        dm->pesquisar(c.placa, c.modelo, c.codigo, c.data, c.ano);
        EXPECT_EQ(valores(dm->cdsVeiculos, "PLACA"), c.esperado) << c.quem;
    }
    EXPECT_TRUE(dialogos.Calls().empty());
}

TEST_F(VeiculosDm, TheWriteOffTypeNinetyNineNeedsADescription)
{
    struct Caso {
        const char* quem;
        QString tipo, descricao;
        bool posta;
    };
    const Caso casos[] = {
        {"99 without description", "99", "", false},
        {"99 with blanks only", "99", "    ", false},
        {"99 with a description", "99", "LEILÃO", true},
        {"04 without description", "04", "", true},
    };
    for (const Caso& c : casos) {
        dialogos.Clear();
        ASSERT_TRUE(vaiPara("ABC1D23"));
        TClientDataSet& l = dm->cdsCentroCusto;
        ASSERT_TRUE(l.Locate("CODCCUSTO", Variant(qint64(20))));
        l.Edit();
        l.FieldByName("TIPO_BAIXA").setAsString(c.tipo);
        l.FieldByName("DESCR_BAIXA").setAsString(c.descricao);
        if (c.posta) {
            EXPECT_NO_THROW(l.Post()) << c.quem;
            EXPECT_TRUE(dialogos.Calls().empty()) << c.quem;
        } else {
            EXPECT_THROW(l.Post(), EAbort) << c.quem;
            EXPECT_EQ(textos(), QStringList{aviso("ABC1D23", "20")}) << c.quem;
            EXPECT_EQ(l.State(), TDataSetState::dsEdit) << c.quem;
            l.Cancel();
        }
    }
}

TEST_F(VeiculosDm, ThePickListKeepsTheCode)
{
    const QStringList& tipos = TdmVeiculos::TiposBaixa();
    EXPECT_EQ(tipos.size(), 7);
    EXPECT_TRUE(tipos.contains("04 – Doação;"));
    EXPECT_EQ(TdmVeiculos::CodigoTipoBaixa("04 – Doação;"), "04");
    EXPECT_EQ(TdmVeiculos::CodigoTipoBaixa("99 – Outros."), "99");
    for (const QString& t : tipos)
        EXPECT_FALSE(t.startsWith("06")) << t.toStdString();
}

TEST_F(VeiculosDm, ABlankCourtCodeStoresNull)
{
    TField& f = dm->cdsVeiculos.FieldByName("CODTCE");
    dm->cdsVeiculos.First();
    dm->cdsVeiculos.Edit();
    TdmVeiculos::cdsVeiculosCODTCESetText(f, "   ");
    EXPECT_TRUE(f.IsNull());
    TdmVeiculos::cdsVeiculosCODTCESetText(f, " A1 ");
    EXPECT_EQ(f.AsString(), " A1 ");
    dm->cdsVeiculos.Cancel();
}

TEST_F(VeiculosDm, ARefusedRowSavesNothingAndReportsNoSuccess)
{
    inst.inst().Executa("2026", {"CREATE EXCEPTION RECUSA_LIGACAO 'Unidade recusada'",
                                 "CREATE TRIGGER TBU_RECUSA_LIGACAO FOR VEICULO_TCE ACTIVE BEFORE UPDATE POSITION 10 AS "
                                 "BEGIN IF (NEW.CODLO_TCE = 'RECUSA') THEN EXCEPTION RECUSA_LIGACAO; END"});
    ASSERT_TRUE(vaiPara("QWE2R45"));
    dm->cdsVeiculos.Edit();
    dm->cdsVeiculos.FieldByName("CODTCE").setAsString("NOVO-2");
    dm->cdsVeiculos.Post();
    ASSERT_TRUE(vaiPara("ABC1D23"));
    ASSERT_TRUE(dm->cdsCentroCusto.Locate("CODCCUSTO", Variant(qint64(10))));
    dm->cdsCentroCusto.Edit();
    dm->cdsCentroCusto.FieldByName("CODLO_TCE").setAsString("RECUSA");
    dm->cdsCentroCusto.Post();

    dialogos.Answer(mrYes);
    EXPECT_FALSE(dm->salvar());
    EXPECT_FALSE(textos().contains("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(inst.coluna("SELECT CODTCE FROM VEICULO WHERE PLACA = 'QWE2R45'"), QStringList{"tce-02"});
    EXPECT_EQ(dm->cdsVeiculos.ChangeCount(), 1);
    EXPECT_EQ(dm->cdsCentroCusto.ChangeCount(), 1);

    dialogos.Clear();
    ASSERT_TRUE(vaiPara("ABC1D23"));
    ASSERT_TRUE(dm->cdsCentroCusto.Locate("CODCCUSTO", Variant(qint64(10))));
    dm->cdsCentroCusto.Edit();
    dm->cdsCentroCusto.FieldByName("CODLO_TCE").setAsString("U-11");
    dm->cdsCentroCusto.Post();
    dialogos.Answer(mrYes);
    EXPECT_TRUE(dm->salvar());
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente salvar as alterações?", "Alteração Salva Com Sucesso!"}));
    EXPECT_EQ(inst.coluna("SELECT CODTCE FROM VEICULO WHERE PLACA = 'QWE2R45'"), QStringList{"NOVO-2"});
    EXPECT_EQ(inst.coluna("SELECT CODLO_TCE FROM VEICULO_TCE WHERE CODIGO = 100"), QStringList{"U-11"});
}

TEST_F(VeiculosDm, CancelDiscardsOnlyOnYes)
{
    ASSERT_TRUE(vaiPara("QWE2R45"));
    dm->cdsVeiculos.Edit();
    dm->cdsVeiculos.FieldByName("CODTCE").setAsString("X");
    dm->cdsVeiculos.Post();
    dialogos.Answer(mrNo);
    dm->cancelar();
    EXPECT_EQ(dm->cdsVeiculos.ChangeCount(), 1);
    dialogos.Answer(mrYes);
    dm->cancelar();
    EXPECT_EQ(dm->cdsVeiculos.ChangeCount(), 0);
    EXPECT_EQ(textos(), (QStringList{"Deseja realmente cancelar as alterações?",
                                     "Deseja realmente cancelar as alterações?"}));
}

struct VeiculosDmAnterior : VeiculosDm {
    void SetUp() override
    {
        VeiculosDm::SetUp();
        TFDConnection& ant = inst.anterior();
        // Same link: only last year's values that are not null are taken.
        Instalacao::liga(ant, Ligacao{100, "ABC1D23", 10, Variant(), "04", Variant(), "2025-12-01"});
        // Centre 30 has no link of the plate this year: a new link, last year's code.
        Instalacao::liga(ant, Ligacao{200, "ABC1D23", 30, "U-30"});
        // Centre 40 no longer exists.
        Instalacao::liga(ant, Ligacao{201, "ABC1D23", 40, "U-40"});
        // Write-off "99" without description: reported, not written.
        Instalacao::liga(ant, Ligacao{202, "QWE2R45", 10, "U-Q1", "99", Variant()});
        Instalacao::liga(ant, Ligacao{203, "QWE2R45", 20, "U-Q2", "99", "LEILÃO"});
        // No vehicle of this year has the plate.
        Instalacao::liga(ant, Ligacao{204, "OLD0A00", 10, "U-O"});
    }
    QStringList tabela()
    {
        return inst.coluna("SELECT CODIGO || ' ' || PLACA || ' ' || CODCCUSTO || ' ' || COALESCE(CODLO_TCE, '-') || ' ' "
                           "|| COALESCE(TIPO_BAIXA, '-') || ' ' || COALESCE(DESCR_BAIXA, '-') || ' ' || "
                           "COALESCE(CAST(DTENVIO_TCE AS VARCHAR(10)), '-') || ' ' || "
                           "COALESCE(CAST(DT_INSERIR AS VARCHAR(10)), '-') FROM VEICULO_TCE ORDER BY CODIGO");
    }
};

TEST_F(VeiculosDmAnterior, LastYearsLinksAreWrittenAtOnceAndTheInvalidOneIsReported)
{
    dm->importar();
    const QStringList esperado = {
        "100 ABC1D23 10 U-10 04 - 2025-12-01 2026-01-02",
        "101 ABC1D23 20 U-20 - - - -",
        "102 ZZZ0Z00 10 U-X - - - -",
        "200 ABC1D23 30 U-30 - - - -",
        "203 QWE2R45 20 U-Q2 99 LEILÃO - -",
    };
    EXPECT_EQ(tabela(), esperado);
    EXPECT_EQ(textos(), QStringList{aviso("QWE2R45", "10")});
    // Shown at once, nothing pending.
    EXPECT_EQ(ligacoes("ABC1D23"), (QStringList{"10 U-10 01.002.03", "20 U-20 01.004.01", "30 U-30 01.005.02"}));
    EXPECT_EQ(dm->cdsCentroCusto.ChangeCount(), 0);

    // Twice is once.
    dialogos.Clear();
    dm->importar();
    EXPECT_EQ(tabela(), esperado);
    EXPECT_EQ(textos(), QStringList{aviso("QWE2R45", "10")});
}

TEST_F(VeiculosDmAnterior, WithoutLastYearsDatabaseNothingChanges)
{
    DM->ConexaoAnt.Close();
    DM->ConexaoAnt.Params().SetDatabase(inst.inst().Raiz() + "nada/KWIM2025.FDB");
    const QStringList antes = inst.coluna("SELECT CODIGO FROM VEICULO_TCE ORDER BY CODIGO");
    dm->importar();
    EXPECT_EQ(textos(), QStringList{"Não existe banco do exercicio anterior"});
    EXPECT_EQ(inst.coluna("SELECT CODIGO FROM VEICULO_TCE ORDER BY CODIGO"), antes);
}

// ---- the lookup

struct PesqVeiculoDm : ::testing::Test {
    Instalacao inst;
    TdmPesqVeiculo dm;
    QStringList placas()
    {
        QStringList r;
        for (dm.cdsVeiculo.First(); !dm.cdsVeiculo.Eof(); dm.cdsVeiculo.Next())
            r << dm.cdsVeiculo.FieldByName("PLACA").AsString();
        return r;
    }
};

TEST_F(PesqVeiculoDm, PlateAndModelAsTyped)
{
    dm.iniciaForm();
    EXPECT_EQ(placas(), (QStringList{"ABC1D23", "MNO4P56", "QWE2R45"}));
    struct Caso {
        const char* quem;
        QString placa, modelo;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"nothing typed", "  ", "", {"ABC1D23", "MNO4P56", "QWE2R45"}},
        {"a plate fragment", "1d2", "", {"ABC1D23"}},
        {"the model's own case", "", "Escolar", {"QWE2R45"}},
        {"the model in capitals", "", "ESCOLAR", {"ABC1D23"}},
        {"both", "QWE", "Van", {"QWE2R45"}},
        {"a wildcard is a character", "", "%", {}},
        {"a quote is a character", "", "O'", {}},
    };
    for (const Caso& c : casos) {
        dm.pesquisar(c.placa, c.modelo);
        EXPECT_EQ(placas(), c.esperado) << c.quem;
    }
}

} // namespace VeiculosTest_
