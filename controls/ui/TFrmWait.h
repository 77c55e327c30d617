#pragma once
// The wait screen: dark, borderless, with a spinning indicator, a title, an
// optional subtitle and a progress bar along the bottom (hidden until used).
// Shown modally over the application, or inside a block control that is
// blocked meanwhile and in which it stays centred. Closing frees it; the
// user cannot close it.
#include "controls/IBlockUI.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class TEvGauge;

class TFrmWait : public QDialog {
    Q_OBJECT
public:
    explicit TFrmWait(QWidget* parent = nullptr);
    ~TFrmWait() override;

    QWidget* BlockControl() const { return FBlockControl; }
    void setBlockControl(QWidget* control);
    // Run when the screen is destroyed.
    std::function<void()> DoOnDestroy;

    void ShowSubTitle();
    void HideSubTitle();
    // Covers the block control with an overlay held by the screen.
    void ShowBlockUI();
    // Centres the screen in its block control.
    void CenterInBlockControl();
    int AlphaBlendValue() const { return m_alpha; }
    void setAlphaBlendValue(int value);

    // Lets the next close through (the end of the work closes the screen).
    void allowClose() { m_closeAllowed = true; }

    QLabel* lblTitle = nullptr;
    QLabel* lblSubTitle = nullptr;
    QWidget* ActivityIndicator = nullptr;
    TEvGauge* pbWait = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FBlockControl;
    IBlockUIRef FBlockUI;
    int m_alpha = 150;
    bool m_closeAllowed = false;
};
