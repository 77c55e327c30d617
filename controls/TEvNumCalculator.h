#pragma once
// The four-function calculator behind the number edits' pop-up: an
// accumulator, the number being typed and a pending operator. The plain and
// the data-aware pop-ups differ only in their two clear keys.
#include <QChar>
#include <QString>

class TEvNumCalculator {
public:
    // What the pop-up does after a key.
    enum class Action { None, OK, Cancel };

    static constexpr QChar OpNone = QChar(0);
    static constexpr QChar OpAdd = QLatin1Char('+');
    static constexpr QChar OpSub = QLatin1Char('-');
    static constexpr QChar OpMult = QChar(0x00D7);
    static constexpr QChar OpDiv = QChar(0x00F7);

    explicit TEvNumCalculator(bool dataAware = false) : m_dataAware(dataAware) {}

    void ResetCalculator();
    // Opening for an edit: its value in the accumulator and on the display.
    void Start(double value);

    // A typed character; the digit buttons send their digit, the separator
    // button ".".
    Action HandleCalculatorKey(QChar key);
    void AppendEntry(QChar c);
    // An operator button (OpAdd ... OpDiv).
    void BaseOp(QChar op);
    void Result();
    void Sign();
    void Percent();
    void ClearEntry();
    // The buttons "CE" and "C" (their meaning depends on the twin).
    void BtnCE();
    void BtnC();

    const QString& Display() const { return m_display; }
    bool IsError() const { return m_display == QLatin1String("E"); }
    // What OK gives the edit: the display in a form the edit reads back as
    // the same number.
    QString ResultText() const;

    double Accumulator() const { return m_valBuffer; }
    const QString& Entry() const { return m_lastEnter; }
    QChar Operator() const { return m_operator; }
    bool EnterChanged() const { return m_enterChanged; }

private:
    double EntryValue() const;
    void ApplyOperator();
    void ShowAccumulator();
    void showEntry();
    void showError();

    bool m_dataAware;
    double m_valBuffer = 0;
    QString m_lastEnter;
    bool m_enterChanged = false;
    QChar m_operator = OpNone;
    QString m_display = QStringLiteral("0");
    bool m_showsAccumulator = false;
};
