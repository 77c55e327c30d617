#include "core/ui/FuncoesControles.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDQuery.h"
#include "platform/testkit/Printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace FuncoesControlesTest_ {

const QColor kCinza(0xE8, 0xE8, 0xE8);
const QColor kGrade(0xEF, 0xEF, 0xE6);
QColor janela() { return QApplication::palette().color(QPalette::Base); }
QColor botao() { return QApplication::palette().color(QPalette::Button); }
QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }

template <class W> W* cria(QWidget* pai, const char* nome, int tag = 0, bool db = false)
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    if (tag)
        w->setProperty("tag", tag);
    if (db)
        w->setProperty("dataField", QStringLiteral("CAMPO"));
    return w;
}

// A registration window with one control of each kind that matters.
struct Janela {
    Janela()
    {
        auto* painel = cria<QFrame>(&form, "pnlDados");
        edtDB = cria<QLineEdit>(painel, "edtNome", 0, true);
        edt = cria<QLineEdit>(painel, "edtBusca");
        edt->setText(QStringLiteral("busca"));
        edtMask = cria<QLineEdit>(painel, "edtCep");
        edtMask->setInputMask(QStringLiteral("99999-999"));
        edtMask->setText(QStringLiteral("12345678"));
        cbDB = cria<QComboBox>(painel, "cbTipo", 0, true);
        cb = cria<QComboBox>(&form, "cbFiltro");
        cb->addItems({QStringLiteral("A"), QStringLiteral("B")});
        cb->setCurrentIndex(1);
        memo = cria<QPlainTextEdit>(&form, "memoObs");
        memo->setPlainText(QStringLiteral("nota"));
        memo99 = cria<QPlainTextEdit>(&form, "memoAjuda", 99);
        memo99->setPlainText(QStringLiteral("ajuda"));
        memoDB = cria<QPlainTextEdit>(&form, "memoHist", 0, true);
        memoDB->setPlainText(QStringLiteral("historico"));
        data = cria<QDateEdit>(&form, "dtpData");
        spinDB = cria<QSpinBox>(&form, "spnQtd", 0, true);
        spin = cria<QSpinBox>(&form, "spnPlain");
        chk = cria<QCheckBox>(&form, "chkAtivo");
        rgDB = cria<QGroupBox>(&form, "rgSexo", 0, true);
        new QRadioButton(rgDB);
        new QRadioButton(rgDB);
        speed = cria<QToolButton>(&form, "sbtPesquisa");
        nav = cria<QWidget>(&form, "navDados");
        nav->setProperty("navigator", true);
        nav2 = cria<QWidget>(&form, "navDetalhe", 2);
        nav2->setProperty("navigator", true);
        grid = cria<QTableView>(&form, "grdDados");
        grid2 = cria<QTableView>(&form, "grdItens", 2);
        grid55 = cria<QTableView>(&form, "grdLista", 55);
        grid77 = cria<QTableView>(&form, "grdFixa", 77);
        btnOk = cria<QPushButton>(&form, "btnOk");
        btnCancel = cria<QPushButton>(&form, "BtnCancel");
        btnOk2 = cria<QPushButton>(&form, "BTNOK", 2);
        btnNovo = cria<QPushButton>(&form, "btnNovo");
        btnNovo2 = cria<QPushButton>(&form, "btnImprimir", 2);
    }

    QWidget form;
    QLineEdit *edtDB, *edt, *edtMask;
    QComboBox *cbDB, *cb;
    QPlainTextEdit *memo, *memo99, *memoDB;
    QDateEdit* data;
    QSpinBox *spinDB, *spin;
    QCheckBox* chk;
    QGroupBox* rgDB;
    QToolButton* speed;
    QWidget *nav, *nav2;
    QTableView *grid, *grid2, *grid55, *grid77;
    QPushButton *btnOk, *btnCancel, *btnOk2, *btnNovo, *btnNovo2;
};

struct Esperado {
    QWidget* w;
    bool habilitado;
    std::optional<QColor> cor; // none: the palette is never set
};

void confere(const std::vector<Esperado>& casos)
{
    for (const Esperado& c : casos) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        EXPECT_EQ(c.w->isEnabled(), c.habilitado);
        if (c.cor)
            EXPECT_EQ(base(c.w), *c.cor);
        else
            EXPECT_FALSE(c.w->testAttribute(Qt::WA_SetPalette));
    }
}

TEST(FuncoesControles, DesabilitaCamposPutsTheWindowInBrowseState)
{
    Janela j;
    Desabilita_Campos(&j.form);
    confere({
        {j.edtDB, false, kCinza},
        {j.edt, false, kCinza},
        {j.edtMask, false, kCinza},
        {j.cbDB, false, kCinza},
        {j.cb, false, kCinza},
        {j.memo, false, kCinza},
        {j.memo99, true, std::nullopt},
        {j.memoDB, false, kCinza},
        {j.data, false, kCinza},
        {j.spinDB, false, kCinza},
        {j.spin, true, std::nullopt},
        {j.chk, false, std::nullopt},
        {j.rgDB, false, std::nullopt},
        {j.speed, false, std::nullopt},
        {j.nav, true, std::nullopt},
        {j.nav2, false, std::nullopt},
        {j.grid, true, kGrade},
        {j.grid2, false, botao()},
        {j.grid55, true, botao()},
        {j.grid77, true, kGrade},
        {j.btnOk, false, std::nullopt},
        {j.btnCancel, false, std::nullopt},
        {j.btnOk2, true, std::nullopt},
        {j.btnNovo, true, std::nullopt},
        {j.btnNovo2, false, std::nullopt},
    });
    EXPECT_EQ(j.edt->text(), QStringLiteral("busca"));
    EXPECT_TRUE(j.edtMask->text().remove(QLatin1Char('-')).trimmed().isEmpty());
    EXPECT_EQ(j.cb->currentIndex(), -1);
    EXPECT_TRUE(j.memo->toPlainText().isEmpty());
    EXPECT_EQ(j.memo99->toPlainText(), QStringLiteral("ajuda"));
    EXPECT_EQ(j.memoDB->toPlainText(), QStringLiteral("historico"));
}

TEST(FuncoesControles, HabilitaCamposPutsTheWindowInEditState)
{
    Janela j;
    Desabilita_Campos(&j.form);
    j.memo->setPlainText(QStringLiteral("nota"));
    j.cb->setCurrentIndex(0);
    Habilita_Campos(&j.form);
    confere({
        {j.edtDB, true, janela()},
        {j.edt, true, janela()},
        {j.edtMask, true, janela()},
        {j.cbDB, true, janela()},
        {j.cb, true, janela()},
        {j.memo, true, janela()},
        {j.memo99, true, std::nullopt},
        {j.memoDB, true, janela()},
        {j.data, true, janela()},
        {j.spinDB, true, janela()},
        {j.spin, true, std::nullopt},
        {j.chk, true, std::nullopt},
        {j.rgDB, true, std::nullopt},
        {j.speed, true, std::nullopt},
        {j.nav, false, std::nullopt},
        {j.nav2, true, std::nullopt},
        {j.grid, false, botao()},
        {j.grid2, true, kGrade},
        {j.grid55, false, kGrade},
        {j.grid77, true, kGrade}, // left as the browse state made it
        {j.btnOk, true, std::nullopt},
        {j.btnCancel, true, std::nullopt},
        {j.btnOk2, false, std::nullopt},
        {j.btnNovo, false, std::nullopt},
        {j.btnNovo2, true, std::nullopt},
    });
    EXPECT_TRUE(j.memo->toPlainText().isEmpty());
    EXPECT_EQ(j.memo99->toPlainText(), QStringLiteral("ajuda"));
    EXPECT_EQ(j.cb->currentIndex(), 0);
}

TEST(FuncoesControles, HabilitaControlesReachesTheInputsOfNestedPanels)
{
    QFrame painel;
    painel.setObjectName(QStringLiteral("pnlFiltro"));
    auto* edt = cria<QLineEdit>(&painel, "edtNome");
    auto* chk = cria<QCheckBox>(&painel, "chkTodos");
    auto* grupo = cria<QGroupBox>(&painel, "gbPeriodo");
    auto* cb = cria<QComboBox>(grupo, "cbMes");
    auto* sub = cria<QWidget>(grupo, "pnlSub");
    auto* memo = cria<QPlainTextEdit>(sub, "memoObs", 99);
    auto* data = cria<QDateEdit>(&painel, "dtpData");
    auto* spin = cria<QSpinBox>(&painel, "spnPlain");
    auto* spinDB = cria<QSpinBox>(&painel, "spnQtd", 0, true);
    auto* grid = cria<QTableView>(&painel, "grdDados");
    auto* rotulo = cria<QLabel>(&painel, "lblTitulo"); // a frame, but no panel
    auto* dentroDoRotulo = cria<QLineEdit>(rotulo, "edtNoRotulo");

    Habilita_Controles(&painel, false);
    confere({
        {edt, false, kCinza},
        {chk, false, std::nullopt},
        {cb, false, kCinza},
        {memo, false, kCinza},
        {data, true, std::nullopt},
        {spin, true, std::nullopt},
        {spinDB, false, kCinza},
        {grid, true, std::nullopt},
        {dentroDoRotulo, true, std::nullopt},
    });
    Habilita_Controles(&painel, true);
    confere({
        {edt, true, janela()},
        {chk, true, std::nullopt},
        {cb, true, janela()},
        {memo, true, janela()},
        {spinDB, true, janela()},
    });
}

TEST(FuncoesControles, HabilitaControlesIgnoresWhatIsNoPanelOrGroupBox)
{
    QGroupBox radio;
    auto* r = new QRadioButton(&radio);
    QLabel rotulo;
    auto* edt = new QLineEdit(&rotulo);
    Habilita_Controles(&radio, false);
    Habilita_Controles(&rotulo, false);
    EXPECT_TRUE(r->isEnabled());
    EXPECT_TRUE(edt->isEnabled());
}

// ---------------------------------------------------------------- sorting

std::unique_ptr<TClientDataSet> dados(bool vazio = false)
{
    auto cds = std::make_unique<TClientDataSet>();
    cds->FieldDefs().Add(QStringLiteral("COD"), TFieldType::ftInteger);
    cds->FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 10);
    cds->CreateDataSet();
    if (!vazio)
        for (const auto& [cod, nome] : {std::pair{1, "b"}, {2, "a"}, {3, "c"}})
            cds->AppendRecord({cod, nome});
    return cds;
}

QString ordem(TDataSet& ds)
{
    QString s;
    for (int i = 0; i < ds.RecordCount(); ++i)
        s += ds.valueAt(i, ds.FieldByName(QStringLiteral("NOME"))).toString();
    return s;
}

TEST(FuncoesControlesOrdena, OrdenaCDSTogglesAscendingAndDescending)
{
    auto cds = dados();
    const std::vector<std::pair<const char*, const char*>> passos = {
        {"NOME_index_asc", "abc"}, {"NOME_index_desc", "cba"}, {"NOME_index_asc", "abc"}};
    for (const auto& [indice, esperado] : passos) {
        SCOPED_TRACE(indice);
        cds->setRecNo(3);
        Ordena_CDS(cds.get(), QStringLiteral("NOME"));
        EXPECT_EQ(cds->IndexName(), QString::fromLatin1(indice));
        EXPECT_EQ(ordem(*cds), QString::fromLatin1(esperado));
        EXPECT_EQ(cds->RecNo(), 1);
        EXPECT_EQ(cds->IndexDefs().Count(), 2);
    }
}

TEST(FuncoesControlesOrdena, OrdenaCDSLeavesEmptyAndClosedDatasetsAlone)
{
    auto vazio = dados(true);
    Ordena_CDS(vazio.get(), QStringLiteral("NOME"));
    EXPECT_EQ(vazio->IndexDefs().Count(), 0);
    auto fechado = dados();
    fechado->Close();
    Ordena_CDS(fechado.get(), QStringLiteral("NOME"));
    EXPECT_EQ(fechado->IndexDefs().Count(), 0);
}

TEST(FuncoesControlesOrdena, OrdenaGridTogglesTheClickedColumnAndGoesToTheFirstRecord)
{
    auto cds = dados();
    cds->AddIndex(QStringLiteral("outro"), QStringLiteral("COD"));
    struct Passo {
        const char* campo;
        const char* indice;
        const char* ordem;
    };
    const std::vector<Passo> passos = {
        {"NOME", "idxNOMEAsc", "abc"},
        {"NOME", "idxNOMEDec", "cba"},
        {"NOME", "idxNOMEAsc", "abc"},
        {"COD", "idxCODAsc", "bac"},
        {"COD", "idxCODDec", "cab"},
        {"NOME", "idxNOMEAsc", "abc"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.campo) + " " + p.indice);
        cds->setRecNo(2);
        Ordena_Grid(nullptr, cds.get(), QString::fromLatin1(p.campo));
        EXPECT_EQ(cds->IndexName(), QString::fromLatin1(p.indice));
        EXPECT_EQ(ordem(*cds), QString::fromLatin1(p.ordem));
        EXPECT_EQ(cds->RecNo(), 1);
        EXPECT_EQ(cds->IndexDefs().Count(), 2); // only the pair of the clicked field
    }
}

TEST(FuncoesControlesOrdena, OrdenaGridOnADatasetAlreadyOrderedByTheFieldStartsDescending)
{
    auto cds = dados();
    cds->setIndexFieldNames(QStringLiteral("NOME"));
    Ordena_Grid(nullptr, cds.get(), QStringLiteral("NOME"));
    EXPECT_EQ(cds->IndexName(), QStringLiteral("idxNOMEDec"));
    EXPECT_EQ(ordem(*cds), QStringLiteral("cba"));
    EXPECT_TRUE(cds->IndexFieldNames().isEmpty());
}

TEST(FuncoesControlesOrdena, OrdenaDataSetTogglesAClientDatasetWithOneIndexAndKeepsTheRecord)
{
    auto cds = dados();
    for (const auto& [indice, esperado] : std::vector<std::pair<const char*, const char*>>{
             {"NOME_index_asc", "abc"}, {"NOME_index_desc", "cba"}, {"NOME_index_asc", "abc"}}) {
        SCOPED_TRACE(indice);
        cds->Locate(QStringLiteral("COD"), 1);
        Ordena_DataSet(cds.get(), QStringLiteral("NOME"));
        EXPECT_EQ(cds->IndexName(), QString::fromLatin1(indice));
        EXPECT_EQ(cds->IndexDefs().Count(), 1);
        EXPECT_EQ(ordem(*cds), QString::fromLatin1(esperado));
        EXPECT_EQ(cds->FieldByName(QStringLiteral("COD")).AsInteger(), 1);
    }
}

TEST(FuncoesControlesOrdena, OrdenaDataSetTogglesAQueryKeepingItsIndexes)
{
    TFDQuery q;
    q.FieldDefs().Add(QStringLiteral("COD"), TFieldType::ftInteger);
    q.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 10);
    q.LoadRows({{qint64(1), QStringLiteral("b")}, {qint64(2), QStringLiteral("a")}, {qint64(3), QStringLiteral("c")}});
    q.Open();
    for (const auto& [indice, esperado] : std::vector<std::pair<const char*, const char*>>{
             {"NOME_index_asc", "abc"}, {"NOME_index_desc", "cba"}, {"NOME_index_asc", "abc"}}) {
        SCOPED_TRACE(indice);
        q.Locate(QStringLiteral("COD"), 3);
        Ordena_DataSet(&q, QStringLiteral("NOME"));
        EXPECT_EQ(q.IndexName(), QString::fromLatin1(indice));
        EXPECT_EQ(ordem(q), QString::fromLatin1(esperado));
        EXPECT_EQ(q.FieldByName(QStringLiteral("COD")).AsInteger(), 3);
    }
    EXPECT_EQ(q.IndexDefs().Count(), 2);
}

} // namespace FuncoesControlesTest_
