#include "controls/ui/TListasInteiras.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>

namespace TListasInteiras_ {

const char* const kAcompanhada = "gavroListaInteira";
const QString kRegra = QStringLiteral("QComboBox { combobox-popup: 0; }");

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
    if (evento->type() == QEvent::Polish || evento->type() == QEvent::FontChange)
        if (auto* combo = qobject_cast<QComboBox*>(alvo))
            Acompanha(*combo);
    return QObject::eventFilter(alvo, evento);
}
