#pragma once
// Opens a combo box's list as the user does and tells which of its items do
// not show whole in it (behind a scroll arrow, below its bottom or off the
// screen). For the window tests of every folder.
#include "controls/ui/TEvFocusColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>

namespace ListaAberta {

// The focus highlight as the program gives it: its font is smaller than the
// lists' own, and a list the user opens holds the focus.
struct FocoDoPrograma {
    TEvFocusColor foco;
    FocoDoPrograma()
    {
        foco.setColor(clMoneyGreen);
        QFont fonte(QStringLiteral("Tahoma"));
        fonte.setPixelSize(11);
        foco.setFont(fonte);
    }
};

// The list is opened on its last item, the worst case of a pop-up that sets
// the current item over the box; the window hears nothing of it.
inline QStringList Itens_Escondidos(QComboBox& combo)
{
    const int atual = combo.currentIndex();
    const QSignalBlocker mudo(combo);
    combo.setCurrentIndex(combo.count() - 1);
    QApplication::setActiveWindow(combo.window());
    combo.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    combo.showPopup();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QAbstractItemView* lista = combo.view();
    QStringList escondidos;
    const QWidget* quadro = lista->window();
    const QRect tela = combo.screen() ? combo.screen()->geometry() : QRect();
    const QRect visto = lista->viewport()->rect();
    for (int i = 0; i < combo.count(); ++i) {
        const QRect item = lista->visualRect(combo.model()->index(i, combo.modelColumn(), combo.rootModelIndex()));
        const QRect naTela(lista->viewport()->mapToGlobal(item.topLeft()), item.size());
        // In sight from top to bottom (a long text may run past the right edge).
        const auto dentro = [](const QRect& fora, const QRect& r) {
            return r.top() >= fora.top() && r.bottom() <= fora.bottom();
        };
        // Nor under a scroll arrow of the pop-up.
        bool coberto = false;
        for (const QWidget* seta : quadro->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (seta->isVisible() && seta != lista && !seta->isAncestorOf(lista)
                && QRect(seta->mapToGlobal(QPoint(0, 0)), seta->size()).intersects(naTela))
                coberto = true;
        if (!lista->isVisible() || !quadro->isVisible() || item.isEmpty() || !dentro(visto, item) || coberto
            || (tela.isValid() && !dentro(tela, naTela)))
            escondidos << combo.itemText(i);
    }
    combo.hidePopup();
    combo.setCurrentIndex(atual);
    QApplication::processEvents();
    return escondidos;
}

} // namespace ListaAberta
