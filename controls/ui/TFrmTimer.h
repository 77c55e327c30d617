#pragma once
// The timed notice: a small borderless window at the top-right corner of the
// main window that fades in, stays a few seconds, fades out and closes itself
// (its TTimerThread drives it), without ever taking the focus. Notices on
// screen stack one under the other; a click closes one at once. Closing
// frees it. GUI thread only.
#include <QWidget>
#include <memory>

class QLabel;
class TTimerThread;

class TFrmTimer : public QWidget {
    Q_OBJECT
public:
    static constexpr int NoticeWidth = 400;
    static constexpr int NoticeHeight = 110;

    explicit TFrmTimer(QWidget* parent = nullptr);
    ~TFrmTimer() override;

    QString GetMensagem() const;
    void SetMensagem(const QString& text);
    // The notice's colour (black unless changed).
    void SetColor(const QColor& color);
    QColor Color() const;
    int AlphaBlendValue() const { return m_alpha; }
    bool Hided() const { return FHided; }
    // The slot this notice's thread was started with (0 before it is shown).
    int FormCount() const;

    // Dismisses the notice: frees its slot, hides and closes it.
    void HideForm();
    // A step of the fade: the alpha value, then (fading in) the main window to the front.
    void FadeTo(int alpha, bool fadingIn);

    QLabel* lblMessagem = nullptr;
    QLabel* imgLogoQuelvani = nullptr;

    // The slot the next notice takes; 1 with no notice on screen.
    static int TimerSlot();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PlaceTimerForm();

    std::unique_ptr<TTimerThread> FTimerThread;
    bool FHided = false;
    bool m_slotHeld = false;
    int m_alpha = 0;
};
