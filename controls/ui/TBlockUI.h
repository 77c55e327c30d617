#pragma once
// Lays a dark, half-transparent overlay over a control (or over the main
// window) and disables the control's inputs for as long as it is held:
// releasing the last reference ends the block. The inputs it disables are
// marked with the tag 999 (the int property "tag") and only those are
// enabled again; labels and panels (widgets of exactly QFrame or QWidget)
// never change. Over the main window the overlay is a window of its own and
// the main window's inputs stay as they are. GUI thread only.
#include "controls/IBlockUI.h"

#include <QPointer>
#include <QWidget>

class TBlockUI : public IBlockUI {
public:
    // Blocks at once; no control means the application's main window.
    static IBlockUIRef New(QWidget* control = nullptr);
    explicit TBlockUI(QWidget* control = nullptr);
    ~TBlockUI() override;
    TBlockUI(const TBlockUI&) = delete;
    TBlockUI& operator=(const TBlockUI&) = delete;

    void Block() override;
    void Unblock() override;

    QWidget* LockedForm() const { return FLockedForm; }
    QWidget* LockedComponent() const { return FLockedComponent; }

    // The tag that marks what an overlay disabled.
    static constexpr int BlockedTag = 999;
    static void SetControlsEnabled(QWidget* control, bool enabled);

private:
    bool overMainWindow() const;

    QPointer<QWidget> FLockedForm;
    QPointer<QWidget> FLockedComponent;
    QObject* m_follower = nullptr; // keeps the overlay on the control's size
};
