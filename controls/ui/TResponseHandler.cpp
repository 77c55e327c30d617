#include "controls/ui/TResponseHandler.h"

#include "controls/DialogKit.h"
#include "controls/ui/TDialogs.h"

#include "platform/dataset/TField.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <limits>
#include <map>

namespace TResponseHandler_ {

bool isOwnEdit(const QWidget* w)
{
    return w->inherits("TEvDateEdit") || w->inherits("TEvDBDateEdit") || w->inherits("TEvNumEdit")
        || w->inherits("TEvDBNumEdit");
}

bool isDataControl(const QWidget* w)
{
    if (!w->property("dataField").isValid() || isOwnEdit(w))
        return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QCheckBox*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QGroupBox*>(w);
}

// Makes every page above the control the current page of its book.
void activatePages(QWidget* control)
{
    std::vector<QWidget*> chain;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        chain.push_back(w);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QWidget* page = *it;
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

bool canFocus(const QWidget* w)
{
    return w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void focus(QWidget* control)
{
    activatePages(control);
    if (canFocus(control))
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace TResponseHandler_
IResponseHandlerRef TResponseHandler::New(QWidget* AOwner)
{
    return std::make_shared<TResponseHandler>(AOwner);
}

TResponseHandler::TResponseHandler(QWidget* AOwner) : FOwner(AOwner) {}

bool TResponseHandler::Handle(IResponse& AResponse)
{
    if (AResponse.GetTipo() == TResponseType::Success)
        return HandleResponseSuccess(AResponse);
    return HandleResponseFailure(AResponse);
}

bool TResponseHandler::HandleResponseSuccess(IResponse& AResponse)
{
    if (!AResponse.GetMensagem().trimmed().isEmpty() && AResponse.GetShowMessageOnSucess())
        TDialogs::TimerInfo(AResponse.GetMensagem());
    FocusResponse(AResponse);
    return true;
}

bool TResponseHandler::HandleResponseFailure(IResponse& AResponse)
{
    const QString message = AResponse.GetMensagem();
    if (!message.trimmed().isEmpty()) {
        switch (AResponse.GetTipo()) {
        case TResponseType::Warning: TDialogs::Warning(message, false); break;
        case TResponseType::Info: TDialogs::Info(message, false); break;
        default: TDialogs::Error(message, false); break;
        }
    }
    if (!AResponse.GetComponenteFocus().trimmed().isEmpty()) {
        FocusResponse(AResponse);
        return false;
    }
    TField* field = AResponse.GetFieldFocus();
    if (!field)
        return false;
    QString name;
    DialogKit::RunOnMainThread([&] { name = FindControlByField(field->FieldName(), FOwner); });
    AResponse.SetComponenteFocus(name);
    if (!AResponse.GetComponenteFocus().isEmpty())
        FocusResponse(AResponse);
    return false;
}

void TResponseHandler::FocusResponse(IResponse& AResponse)
{
    // Widgets are touched on the GUI thread only.
    DialogKit::RunOnMainThread([&] {
        if (AResponse.IsSuccess())
            FocusFirstEditable();
        else
            FocusComponent(AResponse.GetComponenteFocus());
    });
}

QString TResponseHandler::FindControlByField(const QString& AFieldName, QWidget* AContainer)
{
    if (!AContainer)
        return QString();
    // Field names are identifiers: matched without the user's locale, where
    // the Turkish lower case of "I" is a dotless i.
    for (QObject* o : AContainer->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child)
            continue;
        const QString found = FindControlByField(AFieldName, child);
        if (!found.isEmpty())
            return found;
        if (TResponseHandler_::isDataControl(child)
            && child->property("dataField").toString().compare(AFieldName, Qt::CaseInsensitive) == 0)
            return child->objectName();
    }
    return QString();
}

bool TResponseHandler::IsReadOnlyControl(QWidget* AControl)
{
    if (TResponseHandler_::isOwnEdit(AControl))
        return true;
    const bool data = TResponseHandler_::isDataControl(AControl);
    if (auto* e = qobject_cast<QLineEdit*>(AControl))
        return (data || AControl->metaObject() == &QLineEdit::staticMetaObject) ? e->isReadOnly() : true;
    if (!data)
        return true;
    if (auto* m = qobject_cast<QPlainTextEdit*>(AControl))
        return m->isReadOnly();
    if (auto* m = qobject_cast<QTextEdit*>(AControl))
        return m->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(AControl))
        return s->isReadOnly();
    return AControl->property("readOnly").toBool();
}

void TResponseHandler::FocusComponent(const QString& AName)
{
    if (!FOwner || AName.isEmpty())
        return;
    if (QWidget* control = FOwner->findChild<QWidget*>(AName))
        TResponseHandler_::focus(control);
}

void TResponseHandler::FocusFirstEditable()
{
    if (!FOwner)
        return;
    // The tab order is the order of the window's focus chain.
    std::map<QWidget*, int> order;
    int n = 0;
    QWidget* w = FOwner->window();
    do {
        order.emplace(w, n++);
        w = w->nextInFocusChain();
    } while (w && w != FOwner->window());

    QWidget* best = nullptr;
    int bestOrder = std::numeric_limits<int>::max();
    for (QObject* o : FOwner->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || IsReadOnlyControl(child))
            continue;
        auto it = order.find(child);
        const int at = it == order.end() ? std::numeric_limits<int>::max() - 1 : it->second;
        if (at < bestOrder) {
            best = child;
            bestOrder = at;
        }
    }
    if (best)
        TResponseHandler_::focus(best);
}
