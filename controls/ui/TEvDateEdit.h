#pragma once
// Date entry that holds its own value: a masked edit while focused, an
// optional calendar button, completion of a partial date on leaving.
#include "controls/ui/TEvButtonEdit.h"
#include "controls/TEvDateRules.h"

class TEvBtnDateEdit : public TEvEditButton {
    Q_OBJECT
public:
    using TEvEditButton::TEvEditButton;
};

class TEvDateEdit : public TEvButtonEdit {
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    // Complete an incomplete or impossible date instead of refusing it.
    bool AssumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool v) { m_assumeDefault = v; }
    bool AutoHideCalendar() const { return m_autoHideCalendar; }
    void setAutoHideCalendar(bool v) { m_autoHideCalendar = v; }
    QChar BaseChar() const { return m_rules.BaseChar; }
    // A null character is ignored.
    void setBaseChar(QChar v);
    bool Century() const { return m_rules.Century; }
    void setCentury(bool v);
    int OverCentury() const { return m_rules.OverCentury; }
    void setOverCentury(int v) { m_rules.OverCentury = std::clamp(v, 0, 99); }
    const TEvDateRules& Rules() const { return m_rules; }

    // The value in the display format ("00/00/0000" when empty); a written
    // text is read as typed (a text that is no date empties the value).
    QString DateText() const;
    void setDateText(const QString& v);
    double DateValue() const { return m_date; }
    void setDateValue(double v);
    bool DateEmpty() const { return m_date == EmptyDate; }

    void ShowCalendar();

    QString PaintedText() const override;

    // Called instead of the beep when a date is refused.
    TNotifyEvent OnDateError;
    // Every change of the text, except while the mask is set on entry.
    TNotifyEvent OnChange;

protected:
    void ShowPopup() override { ShowCalendar(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyDateMask();
    void UpdateDateText();
    void DateError(const QString& problem);
    void textoMudou();

    TEvDateRules m_rules;
    double m_date = EmptyDate;
    bool m_assumeDefault = true;
    bool m_autoHideCalendar = true;
    bool m_focused = false;
    bool m_settingMask = false;
    bool m_writing = false; // the edit writes its own text
};
