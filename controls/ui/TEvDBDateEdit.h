#pragma once
// Date entry bound to a date field of a data source's dataset: typing puts
// the dataset into edit mode, leaving writes the completed date into the
// field, Esc brings the field's value back.
#include "controls/ui/TEvButtonEdit.h"
#include "controls/TEvDateRules.h"
#include "controls/TFieldDataLink.h"

class TDataSource;
class TField;

class TEvBtnDBDateEdit : public TEvEditButton {
    Q_OBJECT
public:
    using TEvEditButton::TEvEditButton;
};

class TEvDBDateEdit : public TEvButtonEdit {
    Q_OBJECT
public:
    explicit TEvDBDateEdit(QWidget* parent = nullptr);

    bool AssumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool v) { m_assumeDefault = v; }
    bool AutoHideCalendar() const { return m_autoHideCalendar; }
    void setAutoHideCalendar(bool v) { m_autoHideCalendar = v; }
    QChar BaseChar() const { return m_rules.BaseChar; }
    void setBaseChar(QChar v);
    bool Century() const { return m_rules.Century; }
    void setCentury(bool v);
    int OverCentury() const { return m_rules.OverCentury; }
    void setOverCentury(int v) { m_rules.OverCentury = std::clamp(v, 0, 99); }
    const TEvDateRules& Rules() const { return m_rules; }

    TDataSource* DataSource() const { return m_link.DataSource(); }
    void setDataSource(TDataSource* source) { m_link.setDataSource(source); }
    QString DataField() const { return m_link.FieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    TField* Field() const { return m_link.Field(); }
    TFieldDataLink& DataLink() { return m_link; }
    // The link's read-only flag; the edit itself is read-only whenever the
    // dataset is not being edited.
    bool ReadOnly() const { return m_link.ReadOnly(); }
    void setReadOnly(bool v) { m_link.setReadOnly(v); }

    // The date of the text (EmptyDate when it is none).
    double DateValue() const { return m_rules.ValueOfText(text()); }
    bool DateEmpty() const { return DateValue() == EmptyDate; }

    void ShowCalendar();
    // The calendar's choice: into edit mode and into the edit.
    void ReceiveDate(const QDate& date);

    QString PaintedText() const override;

    // Called instead of the beep when a date is refused.
    TNotifyEvent OnDateError;

protected:
    void ShowPopup() override { ShowCalendar(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DataChange();
    void EditingChange();
    void UpdateData();
    void SetFocused(bool v);
    void DateError(const QString& problem);

    TEvDateRules m_rules;
    TFieldDataLink m_link;
    bool m_assumeDefault = true;
    bool m_autoHideCalendar = true;
    bool m_focused = false;
    bool m_fromData = false; // the text is being set from the field
};
