#include "registrations/ui/TGradeCadastro.h"

#include "DigitaGrade.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/ui/TModeloGradeCadastro.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace TGradeCadastroTest_ {

QStringList* g_avisos = nullptr;
void coleta(QtMsgType tipo, const QMessageLogContext&, const QString& msg)
{
    if (g_avisos && tipo != QtDebugMsg && tipo != QtInfoMsg)
        *g_avisos << msg;
}

// A grid over an in-memory dataset: a read-only name, a court text with the
// blank-is-null rule, a S/N pick list and a digits-only number.
struct Grade : ::testing::Test {
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TClientDataSet cds;
    TGradeCadastro grade;
    QStringList avisos;
    QStringList recebidos;
    QtMessageHandler anterior = nullptr;
    std::unique_ptr<QAbstractItemModelTester> verificador;

    enum { NOME, COD, SIGLA, NUM };

    void SetUp() override
    {
        g_avisos = &avisos;
        anterior = qInstallMessageHandler(coleta);
        cds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
        cds.FieldDefs().Add(QStringLiteral("NOME"), TFieldType::ftString, 20);
        cds.FieldDefs().Add(QStringLiteral("COD"), TFieldType::ftString, 12);
        cds.FieldDefs().Add(QStringLiteral("SIGLA"), TFieldType::ftString, 1);
        cds.FieldDefs().Add(QStringLiteral("NUM"), TFieldType::ftInteger);
        cds.CreateDataSet();
        cds.AppendRecord({1, "beta", "A1", "S", 5});
        cds.AppendRecord({2, "alfa", Variant(), "N", 7});
        cds.AppendRecord({3, "gama", "X", Variant(), Variant()});
        cds.MergeChangeLog();
        cds.First();

        TColunaGrade nome{QStringLiteral("NOME"), QStringLiteral("Nome")};
        TColunaGrade cod{QStringLiteral("COD"), QStringLiteral("Código"), true};
        // The column's text rule as a window gives it: here blanks are null
        // and the rest is kept as typed, and every call is recorded.
        cod.DefineTexto = [this](TField& f, const QString& texto) {
            recebidos << texto;
            if (texto.trimmed().isEmpty())
                f.Clear();
            else
                f.setAsString(texto);
        };
        TColunaGrade sigla{QStringLiteral("SIGLA"), QStringLiteral("Sigla"), true, TColunaGrade::TTipo::Lista,
                           {QStringLiteral("S"), QStringLiteral("N")}};
        TColunaGrade num{QStringLiteral("NUM"), QStringLiteral("Número"), true, TColunaGrade::TTipo::Digitos};
        grade.DefineColunas({nome, cod, sigla, num});
        grade.DefineDataSet(&cds);
        verificador = std::make_unique<QAbstractItemModelTester>(
            grade.Modelo(), QAbstractItemModelTester::FailureReportingMode::Warning);
        grade.resize(500, 200);
        grade.show();
        QApplication::setActiveWindow(&grade);
        grade.setFocus();
    }
    void TearDown() override
    {
        verificador.reset();
        qInstallMessageHandler(anterior);
        g_avisos = nullptr;
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
    }

    QModelIndex celula(int linha, int coluna) const { return grade.model()->index(linha, coluna); }
    QStringList coluna(int c) const
    {
        QStringList r;
        for (int i = 0; i < grade.model()->rowCount(); ++i)
            r << celula(i, c).data().toString();
        return r;
    }
    void digita(int linha, int c, const QString& texto) { DigitaGrade_::digita(grade, linha, c, texto); }
    Variant valor(int recno, const char* campo)
    {
        cds.setRecNo(recno);
        return cds.FieldByName(QString::fromLatin1(campo)).Value();
    }
};

TEST_F(Grade, DeclaredColumnsEditableOnesColouredOthersReadOnly)
{
    ASSERT_EQ(grade.model()->columnCount(), 4);
    QStringList titulos;
    for (int c = 0; c < 4; ++c)
        titulos << grade.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Nome", "Código", "Sigla", "Número"}));
    EXPECT_EQ(coluna(NOME), (QStringList{"beta", "alfa", "gama"}));
    EXPECT_EQ(coluna(NUM), (QStringList{"5", "7", ""}));
    const QColor verde(0xC0, 0xDC, 0xC0);
    for (int c : {COD, SIGLA, NUM}) {
        EXPECT_TRUE(celula(0, c).flags() & Qt::ItemIsEditable) << c;
        EXPECT_EQ(celula(1, c).data(Qt::BackgroundRole).value<QColor>(), verde) << c;
    }
    EXPECT_FALSE(celula(0, NOME).flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(celula(0, NOME).data(Qt::BackgroundRole).isValid());

    // Striped: the read-only columns alternate by record, the editable ones stay green.
    grade.DefineZebrado(true);
    EXPECT_EQ(celula(0, NOME).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(celula(1, NOME).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF7, 0xF7, 0xEF));
    EXPECT_EQ(celula(2, NOME).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEF, 0xEF, 0xE6));
    EXPECT_EQ(celula(1, COD).data(Qt::BackgroundRole).value<QColor>(), verde);

    // A field the dataset keeps read only is not typed in, whatever the column says.
    cds.FieldByName(QStringLiteral("NUM")).setReadOnly(true);
    EXPECT_FALSE(celula(0, NUM).flags() & Qt::ItemIsEditable);
    digita(0, NUM, QStringLiteral("9"));
    EXPECT_EQ(valor(1, "NUM").toInt64(), 5);
    EXPECT_EQ(cds.ChangeCount(), 0);

    QWidget* legenda = TGradeCadastro::Legenda(&grade);
    EXPECT_EQ(legenda->findChild<QLabel*>(QStringLiteral("TextoEditaveis"))->text(), QStringLiteral("Colunas Editáveis"));
    EXPECT_EQ(legenda->findChild<QLabel*>(QStringLiteral("CorEditaveis"))->palette().color(QPalette::Window), verde);
}

TEST_F(Grade, TypingGoesThroughTheColumnsTextRule)
{
    struct Caso {
        const char* digitado;
        bool nulo;
    };
    const Caso casos[] = {{"   ", true}, {" ", true}, {" B2 ", false}, {"C3", false}};
    for (const Caso& c : casos) {
        digita(0, COD, QString::fromLatin1(c.digitado));
        const Variant v = valor(1, "COD");
        EXPECT_EQ(v.isNull(), c.nulo) << c.digitado;
        if (!c.nulo)
            EXPECT_EQ(v.toString(), QString::fromLatin1(c.digitado));
    }
    EXPECT_EQ(recebidos, (QStringList{"   ", " ", " B2 ", "C3"}));
    // A column without a rule keeps what was typed, blanks too.
    TGradeCadastro outra;
    TColunaGrade nome{QStringLiteral("NOME"), QStringLiteral("Nome"), true};
    outra.DefineColunas({nome});
    outra.DefineDataSet(&cds);
    ASSERT_TRUE(outra.model()->setData(outra.model()->index(1, 0), QStringLiteral("  ")));
    EXPECT_EQ(valor(2, "NOME").toString(), QStringLiteral("  "));
}

TEST_F(Grade, PickListTakesOnlyItsItemsCharacters)
{
    struct Caso {
        const char* tecla;
        const char* fica;
    };
    // Record 1 holds "S" before each key.
    const Caso casos[] = {{"n", "N"}, {"s", "S"}, {"N", "N"}, {"x", "S"}, {"1", "S"}, {"-", "S"}};
    for (const Caso& c : casos) {
        cds.setRecNo(1);
        cds.Edit();
        cds.FieldByName(QStringLiteral("SIGLA")).setAsString(QStringLiteral("S"));
        cds.Post();
        digita(0, SIGLA, QString::fromLatin1(c.tecla));
        EXPECT_EQ(valor(1, "SIGLA").toString(), QString::fromLatin1(c.fica)) << c.tecla;
    }
    // A refused key over an empty cell leaves it empty instead of taking
    // the first item.
    for (const char* tecla : {"1", "x", "-"}) {
        digita(2, SIGLA, QString::fromLatin1(tecla));
        EXPECT_TRUE(valor(3, "SIGLA").isNull()) << tecla << " " << valor(3, "SIGLA").toString().toStdString();
    }
    // The editor offers the items.
    grade.setCurrentIndex(celula(1, SIGLA));
    grade.edit(celula(1, SIGLA));
    auto* lista = grade.viewport()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(0), QStringLiteral("S"));
    EXPECT_EQ(lista->lineEdit()->maxLength(), 1);
    grade.DescartaEdicao();
    EXPECT_EQ(valor(2, "SIGLA").toString(), QStringLiteral("N"));
}

TEST_F(Grade, DigitsOnlyAndTheFieldsSize)
{
    digita(1, NUM, QStringLiteral("4a2"));
    EXPECT_EQ(valor(2, "NUM").toInt64(), 42);
    // A text column takes at most its field's size unless the column says less.
    digita(1, COD, QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(valor(2, "COD").toString(), QStringLiteral("ABCDEFGHIJKL"));
    TColunaGrade curto{QStringLiteral("COD"), QStringLiteral("Código"), true};
    curto.TamanhoMaximo = 3;
    grade.DefineColunas({curto});
    digita(1, 0, QStringLiteral("WXYZ"));
    EXPECT_EQ(valor(2, "COD").toString(), QStringLiteral("WXY"));
}

TEST_F(Grade, ARefusedValueGoesToTheErrorHandlerAndTheRecordStays)
{
    digita(0, NUM, QStringLiteral("99999999999"));
    QCoreApplication::processEvents();
    const auto calls = dialogos.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].text.contains(QStringLiteral("99999999999"))) << calls[0].text.toStdString();
    EXPECT_EQ(calls[0].icon, MessageBoxIcon::Error);
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(valor(1, "NUM").toInt64(), 5);
    EXPECT_EQ(cds.ChangeCount(), 0);
}

TEST_F(Grade, TitleClickTogglesTheOrder)
{
    QHeaderView* cabecalho = grade.horizontalHeader();
    const auto clica = [&](int c) {
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                          QPoint(cabecalho->sectionViewportPosition(c) + 5, cabecalho->height() / 2));
    };
    clica(NOME);
    EXPECT_EQ(coluna(NOME), (QStringList{"alfa", "beta", "gama"}));
    EXPECT_TRUE(cabecalho->isSortIndicatorShown());
    EXPECT_EQ(cabecalho->sortIndicatorSection(), NOME);
    EXPECT_EQ(cabecalho->sortIndicatorOrder(), Qt::AscendingOrder);
    clica(NOME);
    EXPECT_EQ(coluna(NOME), (QStringList{"gama", "beta", "alfa"}));
    EXPECT_EQ(cabecalho->sortIndicatorOrder(), Qt::DescendingOrder);
    clica(NOME);
    EXPECT_EQ(coluna(NOME), (QStringList{"alfa", "beta", "gama"}));
    clica(NUM);
    EXPECT_EQ(coluna(NUM), (QStringList{"", "5", "7"}));
    EXPECT_EQ(cabecalho->sortIndicatorSection(), NUM);
    // Typing in a sorted grid writes the record shown in that row.
    digita(0, COD, QStringLiteral("Z9"));
    EXPECT_EQ(cds.Lookup(QStringLiteral("ID"), {Variant(3)}, QStringLiteral("COD")).toString(), QStringLiteral("Z9"));
}

TEST_F(Grade, TheRowFollowsTheCursorAndBack)
{
    grade.setCurrentIndex(celula(2, NOME));
    EXPECT_EQ(cds.RecNo(), 3);
    cds.Locate(QStringLiteral("ID"), Variant(2));
    EXPECT_EQ(grade.currentIndex().row(), 1);
    cds.Close();
    EXPECT_EQ(grade.model()->rowCount(), 0);
    EXPECT_FALSE(celula(0, COD).isValid());
}

} // namespace TGradeCadastroTest_
