#pragma once
// The common base of the REST file browser's rows: white, painted in the
// hover colour while the pointer is anywhere on the row, with a name that
// is clicked and a pencil that renames. The rows run their actions after
// the event that asked for them, so that an action may free the row (a
// refresh of the listing does).
#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;

class TFrameFileManagerBase : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFileManagerBase(QWidget* parent);

    // RGB 243, 242, 241.
    static QColor HoverColor() { return QColor(243, 242, 241); }
    bool IsHovered() const { return FHovered; }

    // The pause before a folder opens and before a sent row goes (500 ms);
    // tests shorten it. Returns the previous value.
    static int SetActionDelay(int AMilliseconds);
    static int ActionDelay();

    // ---- user actions (the controls call them)
    virtual void NameClick() = 0;
    // Asks for the new name once the current event is over.
    void EditClick();

protected:
    // The row under the pointer or not any more (the colour is set already).
    virtual void RowEntered() {}
    virtual void RowLeft() {}

    // Runs the action once the current event is over, unless the row has
    // gone by then; after the delay given, when one is.
    void RunLater(std::function<void()> AAction, int ADelayMs = 0);

    // Underlines the label's text or not.
    static void SetUnderline(QLabel* ALabel, bool AValue);

    // The row's name: underlined while the pointer is on it when
    // NameIsLink(); a left click released on it calls NameClick().
    void WatchName(QLabel* AName);
    virtual bool NameIsLink() const { return true; }

    // The rename dialog: its title and first text; AcceptName gets a saved
    // answer that is not blank, while the row is still there.
    virtual QString EditTitle() const = 0;
    virtual QString EditDefault() = 0;
    virtual void AcceptName(const QString& ADefault, const QString& AAnswer) = 0;

    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void paint(const QColor& AColor);
    void askName();
    bool FHovered = false;
    QLabel* FName = nullptr;
};
