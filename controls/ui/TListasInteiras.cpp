#include "controls/ui/TListasInteiras.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>

namespace TListasInteiras_ {

const char* const kAcompanhada = "gavroListaInteira";
const QString kRegra = QStringLiteral("QComboBox { combobox-popup: 0; }");

// A list whose whole height does not fit below its box opens above it when
// it fits there, else over the box at the screen's bottom, and only a list
// taller than the screen is cut to it (and scrolls): its rows' height would
// otherwise carry it off the screen.
void Dentro_Da_Tela(QComboBox& combo, QWidget& quadro)
{
    const QScreen* tela = quadro.screen();
    if (!tela)
        return;
    const QRect livre = tela->availableGeometry();
    // The style may have cut the height below what the rows need; the
    // list's own minimum would then grow it past the screen once shown.
    QRect g = quadro.geometry();
    g.setHeight(std::max(g.height(), quadro.minimumSizeHint().height()));
    if (livre.contains(g))
        return;
    const QRect caixa(combo.mapToGlobal(QPoint(0, 0)), combo.size());
    const int acima = caixa.top() - livre.top();
    const int abaixo = livre.bottom() - caixa.bottom();
    if (g.height() <= acima) {
        g.moveBottom(caixa.top() - 1);
    } else if (g.height() <= abaixo) {
        g.moveTop(caixa.bottom() + 1);
    } else if (g.height() <= livre.height()) {
        g.moveBottom(livre.bottom());
    } else {
        g.setTop(livre.top());
        g.setBottom(livre.bottom());
        combo.view()->setMinimumHeight(0);
    }
    quadro.setGeometry(g);
}

} // namespace TListasInteiras_

void Lista_Inteira(QComboBox& combo)
{
    if (!combo.styleSheet().contains(QLatin1String("combobox-popup")))
        combo.setStyleSheet(combo.styleSheet().isEmpty() ? TListasInteiras_::kRegra
                                                         : combo.styleSheet() + QLatin1Char('\n') + TListasInteiras_::kRegra);
    const int n = combo.count();
    combo.setMaxVisibleItems(std::max(n, 1));
    // The list's height for every row, which the style's reckoning leaves a
    // row short of; a list taller than its screen keeps its scroll bar.
    QAbstractItemView* lista = combo.view();
    const int linha = n > 0 ? lista->sizeHintForRow(0) : -1;
    const int altura = linha * n + 2 * lista->frameWidth();
    const QScreen* tela = combo.screen() ? combo.screen() : QGuiApplication::primaryScreen();
    const int cabe = tela ? tela->availableGeometry().height() - 2 * std::max(linha, 0) : 0;
    lista->setMinimumHeight(linha > 0 && altura <= cabe ? altura : 0);
}

TListasInteiras::TListasInteiras(QObject* owner) : QObject(owner)
{
    qApp->installEventFilter(this);
}

TListasInteiras::~TListasInteiras()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void TListasInteiras::Acompanha(QComboBox& combo)
{
    Lista_Inteira(combo);
    QAbstractItemModel* modelo = combo.model();
    // Once per model: a combo given another model follows the new one.
    if (combo.property(TListasInteiras_::kAcompanhada).value<QObject*>() == modelo)
        return;
    combo.setProperty(TListasInteiras_::kAcompanhada, QVariant::fromValue<QObject*>(modelo));
    const auto ajusta = [c = &combo] { Lista_Inteira(*c); };
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, &combo, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, &combo, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, &combo, ajusta);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, &combo, ajusta);
}

bool TListasInteiras::eventFilter(QObject* alvo, QEvent* evento)
{
    // A new font (the focus highlight's) changes the rows' height too.
    if (evento->type() == QEvent::Polish || evento->type() == QEvent::FontChange) {
        if (auto* combo = qobject_cast<QComboBox*>(alvo))
            Acompanha(*combo);
    } else if ((evento->type() == QEvent::Show || evento->type() == QEvent::Resize)
               && alvo->inherits("QComboBoxPrivateContainer") && static_cast<QWidget*>(alvo)->isWindow()) {
        // Shown, and again when its rows grow it after it shows.
        if (auto* combo = qobject_cast<QComboBox*>(alvo->parent()))
            TListasInteiras_::Dentro_Da_Tela(*combo, *static_cast<QWidget*>(alvo));
    }
    return QObject::eventFilter(alvo, evento);
}
