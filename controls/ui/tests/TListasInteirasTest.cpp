#include "controls/ui/TListasInteiras.h"
#include "controls/ui/tests/ListaAberta.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace TListasInteirasTest_ {

QStringList numeros(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("%1 - ITEM").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// A window near the screen's top with one list, its current item the last.
struct Janela {
    QWidget janela;
    QComboBox* combo = new QComboBox(&janela);
    explicit Janela(const QStringList& itens)
    {
        auto* l = new QVBoxLayout(&janela);
        l->addWidget(combo);
        l->addStretch(1);
        combo->addItems(itens);
        combo->setCurrentIndex(combo->count() - 1);
        janela.setGeometry(20, 20, 400, 300);
        janela.show();
        QApplication::processEvents();
    }
};

TEST(TListasInteiras, EveryListShowsAllItsItemsHoweverItIsFilled)
{
    TListasInteiras fit;
    ListaAberta::FocoDoPrograma foco;
    struct Caso {
        const char* nome;
        int antes;   // items when the window shows
        int depois;  // items after it is filled again
    };
    for (const Caso& c : {Caso{"two", 2, 2}, Caso{"the twelve months, then 13", 12, 13},
                          Caso{"one, then the files of a run", 1, 19}, Caso{"nineteen, then three", 19, 3}}) {
        SCOPED_TRACE(c.nome);
        Janela j(numeros(c.antes));
        EXPECT_EQ(ListaAberta::Itens_Escondidos(*j.combo), QStringList());
        j.combo->clear();
        j.combo->addItems(numeros(c.depois));
        j.combo->setCurrentIndex(c.depois - 1);
        QApplication::processEvents();
        EXPECT_EQ(ListaAberta::Itens_Escondidos(*j.combo), QStringList());
    }
}

TEST(TListasInteiras, AListTallerThanItsScreenScrollsWithinIt)
{
    TListasInteiras fit;
    ListaAberta::FocoDoPrograma foco;
    const int linhas = QGuiApplication::primaryScreen()->availableGeometry().height() / 8;
    Janela j(numeros(linhas));
    j.combo->showPopup();
    QApplication::processEvents();
    const QWidget* quadro = j.combo->view()->window();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(quadro->frameGeometry()));
    j.combo->hidePopup();
}

// A list without room below its box opens whole within the screen: above
// the box when it fits there, else over it at the screen's bottom.
TEST(TListasInteiras, AListWithoutRoomBelowStaysOnTheScreenWhole)
{
    TListasInteiras fit;
    ListaAberta::FocoDoPrograma foco;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char* nome;
        int itens;
        int y; // of the window, from the screen's bottom
    };
    for (const Caso& c : {Caso{"near the bottom", 30, 120}, Caso{"halfway, taller than either side", 0, 0}}) {
        SCOPED_TRACE(c.nome);
        Janela j(numeros(1));
        const int linha = j.combo->view()->sizeHintForRow(0);
        // The second case: a list of 80 % of the screen, its box halfway down.
        const int itens = c.itens ? c.itens : tela.height() * 8 / 10 / std::max(linha, 1);
        j.combo->clear();
        j.combo->addItems(numeros(itens));
        j.janela.move(20, c.y ? tela.bottom() - c.y : tela.center().y());
        QApplication::processEvents();
        EXPECT_EQ(ListaAberta::Itens_Escondidos(*j.combo), QStringList());
        j.combo->showPopup();
        QApplication::processEvents();
        EXPECT_TRUE(tela.contains(j.combo->view()->window()->frameGeometry()));
        j.combo->hidePopup();
    }
}

TEST(TListasInteiras, OnlyTheListsOfAProgramThatMadeItAreFitted)
{
    {
        TListasInteiras fit;
        Janela j(numeros(12));
        EXPECT_GE(j.combo->maxVisibleItems(), 12);
    }
    // Gone, it fits no new list.
    Janela j(numeros(12));
    EXPECT_EQ(j.combo->maxVisibleItems(), 10);
}

} // namespace TListasInteirasTest_
