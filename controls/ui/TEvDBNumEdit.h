#pragma once
// Number entry bound to a numeric field of a data source's dataset: the key
// rules of the plain number edit, typing puts the dataset into edit mode,
// leaving checks the range and writes the field.
#include "controls/ui/TEvButtonEdit.h"
#include "controls/TFieldDataLink.h"

class TDataSource;
class TField;

class TEvBtnDBNumEdit : public TEvEditButton {
    Q_OBJECT
public:
    using TEvEditButton::TEvEditButton;
};

class TEvDBNumEdit : public TEvButtonEdit {
    Q_OBJECT
public:
    explicit TEvDBNumEdit(QWidget* parent = nullptr);

    bool AutoHideCalculator() const { return m_autoHideCalculator; }
    void setAutoHideCalculator(bool v) { m_autoHideCalculator = v; }
    int Decimals() const { return m_decimals; }
    void setDecimals(int v);
    // The stored flag; the button is enabled when a field is bound and it is on.
    bool EnabledBtn() const override { return m_enabledBtn; }
    void setEnabledBtn(bool v) override;
    int MaxLength() const { return maxLength() >= 32767 ? 0 : maxLength(); }
    void setMaxLength(int v) { QLineEdit::setMaxLength(v > 0 ? v : 32767); }
    double MaxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }
    double MinValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool v);

    TDataSource* DataSource() const { return m_link.DataSource(); }
    void setDataSource(TDataSource* source) { m_link.setDataSource(source); }
    QString DataField() const { return m_link.FieldName(); }
    void setDataField(const QString& name) { m_link.setFieldName(name); }
    TField* Field() const { return m_link.Field(); }
    TFieldDataLink& DataLink() { return m_link; }
    bool ReadOnly() const { return m_link.ReadOnly(); }
    void setReadOnly(bool v) { m_link.setReadOnly(v); }

    double Value() const;

    void ShowCalculator();
    // The calculator's result: into edit mode and into the edit.
    void ReceiveText(const QString& text);
    void PasteNumber();

    QString PaintedText() const override;

    TNotifyEvent OnOutOfRange;

protected:
    void ShowPopup() override { ShowCalculator(); }
    QColor DisabledTextColor() const override { return QColor(0x80, 0x80, 0x80); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DataChange();
    void EditingChange();
    void UpdateData();
    void SetFocused(bool v);
    bool CheckRange();
    int buttonWidth() const;

    TFieldDataLink m_link;
    int m_decimals = 2;
    double m_maxValue = 0;
    double m_minValue = 0;
    bool m_autoHideCalculator = true;
    bool m_showSeparator = true;
    bool m_enabledBtn = true;
    bool m_focused = false;
    bool m_fromData = false;
};
