#include "controls/ui/TEvFocusColor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTreeView>

namespace TEvFocusColor_ {

// One highlight for the whole program, whichever instance gave it.
struct Highlight {
    QPointer<QWidget> control; // forgets a control that is freed
    QPalette palette;
    bool ownPalette = false;
    QFont font;
    bool ownFont = false;
};

Highlight& highlight()
{
    static Highlight h;
    return h;
}

TEvFocusColor* g_listener = nullptr;

int tagOf(const QWidget* w)
{
    return w->property("tag").toInt();
}

// The focus sits in the line edit a combo or spin box is made of.
QWidget* controlOf(QWidget* w)
{
    if (w && qobject_cast<QLineEdit*>(w) && w->parentWidget()
        && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

void restore()
{
    Highlight& h = highlight();
    if (QWidget* w = h.control) {
        w->setPalette(h.ownPalette ? h.palette : QPalette());
        w->setFont(h.ownFont ? h.font : QFont());
        w->update();
    }
    h.control = nullptr;
}

} // namespace TEvFocusColor_

TEvFocusColor::TEvFocusColor(QObject* owner) : QObject(owner)
{
    QWidget* w = qobject_cast<QWidget*>(owner);
    FFont = w ? w->font() : QApplication::font();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (TEvFocusColor_::g_listener)
            QObject::disconnect(TEvFocusColor_::g_listener->m_listening);
        TEvFocusColor_::g_listener = this;
        m_listening = connect(app, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { FocusChanged(now); });
    }
}

TEvFocusColor::~TEvFocusColor()
{
    // The listener goes: its highlight is forgotten where it is.
    if (TEvFocusColor_::g_listener == this) {
        TEvFocusColor_::g_listener = nullptr;
        TEvFocusColor_::highlight().control = nullptr;
    }
}

QWidget* TEvFocusColor::HighlightedControl()
{
    return TEvFocusColor_::highlight().control;
}

bool TEvFocusColor::IsHandledControl(QWidget* control) const
{
    if (!control)
        return false;
    TEvFocusControl kind;
    if (qobject_cast<QTextEdit*>(control))
        kind = fcRichEdit;
    else if (qobject_cast<QPlainTextEdit*>(control))
        kind = fcMemo;
    else if (qobject_cast<QLineEdit*>(control)
             || (qobject_cast<QAbstractSpinBox*>(control) && !qobject_cast<QDateTimeEdit*>(control)))
        kind = fcEdit;
    else if (qobject_cast<QComboBox*>(control))
        kind = fcComboBox;
    else if (auto* list = qobject_cast<QListView*>(control))
        kind = list->viewMode() == QListView::IconMode ? fcListView : fcListBox;
    else if (qobject_cast<QTreeView*>(control))
        kind = fcTreeView;
    else
        return FSpecialControls.contains(QString::fromLatin1(control->metaObject()->className()));
    return FControls.contains(kind);
}

void TEvFocusColor::FocusChanged(QWidget* control)
{
    TEvFocusColor_::restore();
    control = TEvFocusColor_::controlOf(control);
    if (!IsHandledControl(control) || !(FChangeColor || FChangeFont))
        return;
    bool change = !(FSkipTag != 0 && FSkipTag == TEvFocusColor_::tagOf(control));
    if (change && OnChangeControl)
        OnChangeControl(*this, control, change);
    if (!change)
        return;
    TEvFocusColor_::Highlight& h = TEvFocusColor_::highlight();
    h.control = control;
    h.ownPalette = control->testAttribute(Qt::WA_SetPalette);
    h.palette = control->palette();
    h.ownFont = control->testAttribute(Qt::WA_SetFont);
    h.font = control->font();
    if (FChangeColor) {
        QPalette pal = control->palette();
        pal.setColor(QPalette::Active, QPalette::Base, FColor);
        pal.setColor(QPalette::Inactive, QPalette::Base, FColor);
        control->setPalette(pal);
    }
    if (FChangeFont)
        control->setFont(FFont);
    control->update();
}

void TEvFocusColor::refresh()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        FocusChanged(QApplication::focusWidget());
}

void TEvFocusColor::setChangeColor(bool v)
{
    if (v == FChangeColor)
        return;
    FChangeColor = v;
    refresh();
}

void TEvFocusColor::setChangeFont(bool v)
{
    if (v == FChangeFont)
        return;
    FChangeFont = v;
    refresh();
}

void TEvFocusColor::setColor(const QColor& v)
{
    if (v == FColor)
        return;
    FColor = v;
    refresh();
}

void TEvFocusColor::setFont(const QFont& v)
{
    if (v == FFont)
        return;
    FFont = v;
    refresh();
}

void TEvFocusColor::setSpecialControls(const QStringList& v)
{
    if (v == FSpecialControls)
        return;
    FSpecialControls = v;
    refresh();
}
