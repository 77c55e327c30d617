#pragma once
// What the date and number edits share: a one-line edit with an optional
// button at its right edge that opens a pop-up (calendar, calculator), the
// text painted by the edit itself while it does not hold the focus, the
// whole text selected by a click into an unfocused edit, and the "C" key
// that clicks an enabled button.
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <functional>

class TFieldDataLink;

// The pop-up's button: after the normal face, a raised two-line frame while
// it is not pressed.
class TEvEditButton : public QToolButton {
    Q_OBJECT
public:
    explicit TEvEditButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

namespace TEvEdit {
// A glyph holds width / height images side by side (normal, disabled, ...)
// when the width is an exact multiple of the height up to 4, else one.
int GlyphImageCount(const QSize& size);
QIcon GlyphIcon(const QPixmap& glyph);
QPixmap CalendarGlyph();
QPixmap CalculatorGlyph();
// Where a pop-up opens for an edit whose client origin is at `origin` on a
// screen of `desktop`: below the edit, or to its left / above it when the
// form's threshold width / height from the origin would leave the screen.
QPoint PopupPosition(const QPoint& origin, const QSize& edit, const QSize& form, const QSize& desktop,
                     int thresholdWidth, int thresholdHeight);
// Places a pop-up for `edit`.
void PlacePopup(QWidget* popup, const QWidget* edit, int thresholdWidth, int thresholdHeight);
} // namespace TEvEdit

class TEvButtonEdit : public QLineEdit {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool v);
    virtual bool EnabledBtn() const;
    virtual void setEnabledBtn(bool v);
    QString HintBtn() const { return m_hintBtn; }
    void setHintBtn(const QString& v);
    QPixmap Glyph() const { return m_glyph; }
    // A null pixmap brings back the edit's own image.
    void setGlyph(const QPixmap& glyph);
    QToolButton* Button() const { return m_button; }

    // The text the edit paints while it does not hold the focus.
    virtual QString PaintedText() const = 0;

    // Replaces the pop-up when assigned (called with the edit).
    TNotifyEvent OnBtnClick;
    // The user left the edit and it accepted what it holds.
    TNotifyEvent OnExit;

protected:
    TEvButtonEdit(TEvEditButton* button, const QPixmap& defaultGlyph, QWidget* parent);

    // The calendar or the calculator.
    virtual void ShowPopup() = 0;
    // OnBtnClick, else the pop-up.
    void BtnClick();
    // Colour of the painted text of a disabled edit.
    virtual QColor DisabledTextColor() const;
    // Enter and Esc go on to the window (its default and cancel buttons);
    // "C" clicks an enabled button. True when the key was taken here.
    bool HandleCommonKey(QKeyEvent* event);
    // The focus arrives from outside the edit (not back from a pop-up, a
    // message or a refused exit).
    bool TakeEntry();
    // The user leaves the edit: not another window or a menu taking the
    // focus, nor the focus passing through while an edit takes it back.
    bool TakeExit(QFocusEvent* event);
    // The exit is refused: the text selected, the focus back here.
    void RefuseExit();
    void NotifyExit();
    // The bound dataset into edit mode for typing; an error of the dataset
    // (a refused edit) is shown to the user and nothing is typed.
    bool EditRecord(TFieldDataLink& link);
    // Leaving a bound edit: the pending text goes into the record; a refusal
    // (shown to the user unless silent) keeps the focus here: false.
    bool UpdateRecordOnExit(TFieldDataLink& link);
    // Esc restores the field's value, Enter goes on to the window: true when
    // the key was one of them.
    bool HandleFieldKey(TFieldDataLink& link, QKeyEvent* event);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutButton();

    TEvEditButton* m_button;
    QWidget* m_winBack;
    QPixmap m_defaultGlyph;
    QPixmap m_glyph;
    QString m_hintBtn;
    bool m_showButton = false;
    bool m_inside = false;
};
