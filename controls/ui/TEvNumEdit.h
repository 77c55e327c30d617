#pragma once
// Number entry that holds its own value: the typed keys keep the text one
// signed decimal number with at most Decimals places; unfocused it shows
// thousand separators; an optional range is checked on leaving; an optional
// button opens a calculator.
#include "controls/ui/TEvButtonEdit.h"

class TEvBtnNumEdit : public TEvEditButton {
    Q_OBJECT
public:
    using TEvEditButton::TEvEditButton;
};

class TEvNumEdit : public TEvButtonEdit {
    Q_OBJECT
public:
    explicit TEvNumEdit(QWidget* parent = nullptr);

    bool AutoHideCalculator() const { return m_autoHideCalculator; }
    void setAutoHideCalculator(bool v) { m_autoHideCalculator = v; }
    int Decimals() const { return m_decimals; }
    void setDecimals(int v);
    // 0: no limit.
    int MaxLength() const { return maxLength() >= 32767 ? 0 : maxLength(); }
    void setMaxLength(int v) { QLineEdit::setMaxLength(v > 0 ? v : 32767); }
    // Both 0: no range check.
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }
    double MinValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool v);
    // A character other than the null one hides what is typed.
    QChar PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(QChar c);

    double Value() const;
    void setValue(double v);

    void ShowCalculator();
    // Pastes the clipboard's number.
    void PasteNumber();

    QString PaintedText() const override;

    // Called instead of the beep when the value is outside the range.
    TNotifyEvent OnOutOfRange;

protected:
    void ShowPopup() override { ShowCalculator(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool CheckRange();
    int buttonWidth() const;

    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    double m_originalValue = 0;
    bool m_autoHideCalculator = true;
    bool m_showSeparator = true;
    QChar m_passwordChar;
};
