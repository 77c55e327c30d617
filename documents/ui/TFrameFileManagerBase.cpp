/*
 * Handles the pointer, the name click and the rename for a listing row, leaving the specific parts
 * to virtual methods. Enter and leave events set the colour and then call the derived row's hooks.
 * The name label's events arrive through an event filter, and actions are queued with RunLater(),
 * which checks that the row still exists before running them. A rename goes from EditClick()
 * through the queue to the dialog and ends in AcceptName().
 */
#include "documents/ui/TFrameFileManagerBase.h"

#include "controls/DialogKit.h"
#include "documents/ui/TDialogsInput.h"
#include "platform/base/Exception.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <atomic>

namespace TFrameFileManagerBase_ {

// Shared by all rows and atomic, so exchange() swaps in the new value and returns the old one in a
// single step.
std::atomic<int> g_delay{500};

} // namespace TFrameFileManagerBase_

TFrameFileManagerBase::TFrameFileManagerBase(QWidget* parent) : QFrame(parent)
{
    // Without this a child widget does not fill its background, and the palette colour set by
    // paint() would not show.
    setAutoFillBackground(true);
    paint(Qt::white);
}

int TFrameFileManagerBase::SetActionDelay(int AMilliseconds)
{
    return TFrameFileManagerBase_::g_delay.exchange(AMilliseconds);
}

int TFrameFileManagerBase::ActionDelay()
{
    return TFrameFileManagerBase_::g_delay;
}

void TFrameFileManagerBase::paint(const QColor& AColor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, AColor);
    setPalette(p);
}

void TFrameFileManagerBase::enterEvent(QEnterEvent* e)
{
    QFrame::enterEvent(e);
    // State and colour are set before the hook, so RowEntered() can already rely on IsHovered().
    FHovered = true;
    paint(HoverColor());
    RowEntered();
}

void TFrameFileManagerBase::leaveEvent(QEvent* e)
{
    QFrame::leaveEvent(e);
    FHovered = false;
    paint(Qt::white);
    RowLeft();
}

void TFrameFileManagerBase::RunLater(std::function<void()> AAction, int ADelayMs)
{
    // Not bound to the row: it may be freed by the action itself.
    QTimer::singleShot(qMax(0, ADelayMs), QCoreApplication::instance(),
                       [row = QPointer<TFrameFileManagerBase>(this), action = std::move(AAction)] {
                           // The action usually captures the raw row pointer, which makes this
                           // test a condition for running it at all. A negative delay was raised
                           // to 0, which still waits for the event loop.
                           if (!row)
                               return;
                           // Nothing may leave through the event loop.
                           try {
                               action();
                           } catch (const Exception& e) {
                               DialogKit::ShowException(e);
                           } catch (const std::exception& e) {
                               // The message is taken as UTF-8 and wrapped, so both kinds of
                               // exception reach the user through the same dialog.
                               DialogKit::ShowException(Exception(QString::fromUtf8(e.what())));
                           }
                       });
}

void TFrameFileManagerBase::SetUnderline(QLabel* ALabel, bool AValue)
{
    QFont f = ALabel->font();
    f.setUnderline(AValue);
    ALabel->setFont(f);
}

void TFrameFileManagerBase::WatchName(QLabel* AName)
{
    // One label is remembered at a time; after a second call the events of the earlier label get
    // the default handling.
    FName = AName;
    FName->installEventFilter(this);
}

bool TFrameFileManagerBase::eventFilter(QObject* o, QEvent* e)
{
    if (FName && o == FName) {
        switch (e->type()) {
        // NameIsLink() is asked on each entry, so a change of rights shows the next time the
        // pointer arrives.
        case QEvent::Enter: SetUnderline(FName, NameIsLink()); break;
        case QEvent::Leave: SetUnderline(FName, false); break;
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            // The label receives the release even when the pointer has moved off it with the
            // button held. The position test lets the user abandon a click by dragging away.
            if (m->button() == Qt::LeftButton && FName->rect().contains(m->position().toPoint()))
                NameClick();
            // Consumed whichever button was released, so a click on the name is not handled again
            // as a click on the row.
            return true;
        }
        default: break;
        }
    }
    return QFrame::eventFilter(o, e);
}

void TFrameFileManagerBase::EditClick()
{
    RunLater([this] { askName(); });
}

void TFrameFileManagerBase::askName()
{
    // Title, default and answer do not depend on the row once the dialog is up: the default and
    // the answer are locals, so they remain usable if the row goes meanwhile.
    const QString padrao = EditDefault();
    QString resposta;
    const QPointer<TFrameFileManagerBase> self(this);
    const bool aceito = TDialogsInput::Show(EditTitle(), resposta, padrao);
    // The listing may have been rebuilt while the dialog was up.
    if (self && aceito)
        AcceptName(padrao, resposta);
}
