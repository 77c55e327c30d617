#include "controls/ui/TBlockUI.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace TBlockUI_ {

constexpr int AlphaValue = 110;

// The overlay laid over a control: black at the overlay's alpha.
class BlockOverlay : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, isWindow() ? 255 : AlphaValue));
    }
};

// Follows the blocked control's size.
class SizeFollower : public QObject {
public:
    SizeFollower(QWidget* control, QWidget* overlay) : QObject(control), m_overlay(overlay)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_overlay)
            m_overlay->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QPointer<QWidget> m_overlay;
};

int tagOf(const QWidget* w)
{
    return w->property("tag").toInt();
}

bool isLabelOrPanel(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return true;
    const QMetaObject* mo = w->metaObject();
    return mo == &QFrame::staticMetaObject || mo == &QWidget::staticMetaObject;
}

// The parts an input is made of are the input's business.
bool holdsOwnParts(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

} // namespace TBlockUI_

IBlockUIRef TBlockUI::New(QWidget* control)
{
    return std::make_shared<TBlockUI>(control);
}

TBlockUI::TBlockUI(QWidget* control)
{
    FLockedComponent = control ? control : DialogKit::MainForm();
    Block();
}

TBlockUI::~TBlockUI()
{
    Unblock();
    FLockedComponent = nullptr;
}

bool TBlockUI::overMainWindow() const
{
    return FLockedComponent && FLockedComponent == DialogKit::MainForm();
}

void TBlockUI::SetControlsEnabled(QWidget* control, bool enabled)
{
    const QObjectList children = control->children();
    for (QObject* o : children) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || dynamic_cast<TBlockUI_::BlockOverlay*>(child))
            continue;
        if (!TBlockUI_::holdsOwnParts(child))
            SetControlsEnabled(child, enabled);
        if (TBlockUI_::isLabelOrPanel(child))
            continue;
        if (!enabled && (!child->isEnabled() || TBlockUI_::tagOf(child) != 0))
            continue;
        if (enabled && TBlockUI_::tagOf(child) != BlockedTag)
            continue;
        child->setProperty("tag", enabled ? 0 : BlockedTag);
        child->setEnabled(enabled);
    }
}

void TBlockUI::Block()
{
    if (FLockedForm || !FLockedComponent)
        return;
    QWidget* control = FLockedComponent;
    if (overMainWindow()) {
        auto* overlay = new TBlockUI_::BlockOverlay(control, Qt::Tool | Qt::FramelessWindowHint);
        overlay->setAttribute(Qt::WA_ShowWithoutActivating);
        overlay->setWindowOpacity(TBlockUI_::AlphaValue / 255.0);
        overlay->setGeometry(control->frameGeometry());
        FLockedForm = overlay;
    } else {
        // A child covers the control from its own corner.
        auto* overlay = new TBlockUI_::BlockOverlay(control);
        overlay->setGeometry(control->rect());
        m_follower = new TBlockUI_::SizeFollower(control, overlay);
        FLockedForm = overlay;
        SetControlsEnabled(control, false);
    }
    FLockedForm->setEnabled(false);
    FLockedForm->show();
    FLockedForm->raise();
}

void TBlockUI::Unblock()
{
    if (FLockedComponent && !overMainWindow()) {
        SetControlsEnabled(FLockedComponent, true);
        delete m_follower;
    }
    m_follower = nullptr;
    if (FLockedForm) {
        FLockedForm->close();
        delete FLockedForm;
    }
}
