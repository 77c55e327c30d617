#pragma once
// The calculator of the plain number edit: one form for the whole program,
// opened below its edit with the edit's value; OK hands the result to the
// edit.
#include "controls/TEvNumCalculator.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class TEvNumEdit;

class TFrmNumEdCalc : public QDialog {
    Q_OBJECT
public:
    static TFrmNumEdCalc* Instance();

    // Shows the calculator for `owner` (modal).
    void Open(TEvNumEdit* owner);

    const TEvNumCalculator& Calculator() const { return m_calc; }
    QString DisplayText() const;
    // The button of this name ("Btn7", "BtnAdd", "BtnOK" ...).
    QPushButton* ButtonNamed(const QString& name) const;

    QFrame* PanBack;
    QLabel* PanDisplay;

protected:
    TFrmNumEdCalc(bool dataAware, int clientWidth);

    // Hands the result to the owner edit.
    virtual void HandResult(const QString& text);
    virtual bool AutoHide() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void Start(double value);

private:
    void BtnNumClick(QChar c);
    void BtnBaseOpClick(const QString& name);
    void BtnOKClick();
    void Key(QChar c);
    void ShowDisplay();

    TEvNumCalculator m_calc;
    QPointer<TEvNumEdit> m_owner;
    QPoint m_last;
};
