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
