#pragma once
// The text rules of the date edits: normalising what was typed, reading it,
// completing a partial or impossible date, and the edit's mask and formats.
// Always the suite's regional settings ("/" between day, month and year),
// never the machine's.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Dates are held as days counted from 30/12/1899 (day 0); EmptyDate, the day
// before 01/01/0001, stands for no date at all.
inline constexpr double EmptyDate = -693594;

double DateToValue(const QDate& date);
// An invalid QDate for EmptyDate (or any value before year 1).
QDate ValueToDate(double value);

class QKeyEvent;

class TEvDateRules {
public:
    bool Century = true;   // four-digit years
    int OverCentury = 0;   // two-digit years above it belong to the previous century; 0: off
    QChar BaseChar = QLatin1Char('_');

    // Today's date for completing and normalising; the tests fix it.
    static QDate Today();
    static void SetClock(std::function<QDate()> clock);

    // The input mask the edit takes while focused ("99/99/9999;_").
    QString DateEditMask() const;
    // "dd/mm/yyyy", or "dd/mm/yy" without Century.
    QString DateDisplayFormat() const;
    // "00/00/0000", or "00/00/00" without Century.
    QString EmptyText() const;

    // Day, month and four-digit year, "dd/mm/yyyy", from anything typed:
    // only digits and separators count, a missing year is 0000, a short year
    // takes the first digits of the current year (or of the previous century
    // past OverCentury).
    QString NormalizeDateText(const QString& text) const;

    struct DayMonthYear {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    // Reads a normalised text (blanks ignored, no digits read as 0).
    static DayMonthYear DecodeDateText(const QString& text);
    static int MonthLength(int month, int year);
    // No digit 1 to 9 in the text.
    static bool IsDateTextEmpty(const QString& text);
    static bool IsDateTextValid(const QString& text);
    // The date of a normalised text; EmptyDate when it is empty or no date.
    static double DateTextToDate(const QString& text);
    // What the edit holds as its value: the date of the normalised text.
    double ValueOfText(const QString& text) const { return DateTextToDate(NormalizeDateText(text)); }

    // A normalised text completed to a date: a missing year, month or day
    // from today, a month above 12 as 12, a day past the month's end as its
    // last day. Without a day, today's day may not exist in the completed
    // month (the 30th in February): then there is no date and `problem`
    // (when given) gets the message for the user.
    std::optional<QDate> CompleteDate(const QString& normalized, QString* problem = nullptr) const;
    // CompleteDate in the display format.
    std::optional<QString> CompleteDateText(const QString& normalized, QString* problem = nullptr) const;

    // Leaving the edit with `text`: a date or an empty text is accepted (a
    // date rewritten in the display format); anything else is completed
    // when assumeDefault is on and refused otherwise. A completion that
    // forms no date is refused with the message for the user.
    struct ExitCheck {
        bool accepted = false;
        QString text;    // the edit's text when accepted
        QString problem; // why a completion was refused
    };
    ExitCheck CheckExitText(const QString& text, bool assumeDefault) const;

    // The empty text for EmptyDate, else the date in `format`.
    QString FormatEditDate(double date, const QString& format) const;
    QString FormatEditDate(double date) const { return FormatEditDate(date, DateDisplayFormat()); }

    // A printable character typed without Ctrl or Alt that a date edit does
    // not take (anything but a digit, "/" and "."); the mask would blank a
    // selection for it.
    static bool RefusesKey(const QKeyEvent* event);

    // The calendar's month buttons: one step (+1 or -1) of a month, with
    // Shift of a year, with Ctrl of ten years; the day stays within the month.
    static QDate StepCalendarDate(const QDate& date, int step, bool shift, bool ctrl);
};
