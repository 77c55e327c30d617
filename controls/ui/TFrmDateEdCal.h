#pragma once
// The month calendar of the plain date edit: one form for the whole program,
// opened below its edit, a click picking a day, a double click or Enter
// handing it to the edit.
#include <QDate>
#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QTableWidget;
class QToolButton;
class TEvDateEdit;

class TFrmDateEdCal : public QDialog {
    Q_OBJECT
public:
    // The plain edits' calendar, made at its first use.
    static TFrmDateEdCal* Instance();

    // Shows the calendar for `owner` (modal): its date, or today.
    void Open(TEvDateEdit* owner);

    QDate ActiveDate() const { return m_activeDate; }
    void setActiveDate(const QDate& date);
    // The month buttons: +1 next, -1 previous (with the keyboard modifiers
    // held: Shift a year, Ctrl ten years).
    void StepMonth(int step, Qt::KeyboardModifiers modifiers);
    // Hands the active date to the edit and closes.
    void ChooseDate();
    // The date of a grid cell (row 0 is the first week).
    QDate CellDate(int row, int column) const;
    QString Caption() const;

    QFrame* PanBack;
    QLabel* PanMonth;
    QTableWidget* StrGrid;
    QWidget* UpDownMonth;
    QToolButton* BtnClose;

protected:
    explicit TFrmDateEdCal(QWidget* parent = nullptr);

    // What the twins do differently.
    virtual void HandDate(const QDate& date);
    virtual bool AutoHide() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void RefreshCalendar();

private:
    void cellClicked(int row, int column);

    QPointer<TEvDateEdit> m_owner;
    QDate m_activeDate;
    bool m_changingCel = false;
    QPoint m_last;
};
