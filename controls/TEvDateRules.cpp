#include "controls/TEvDateRules.h"

#include "platform/text/Format.h"
#include "platform/text/Regional.h"

#include <QKeyEvent>

namespace TEvDateRules_ {

const QDate kDiaZero(1899, 12, 30);

std::function<QDate()>& relogio()
{
    static std::function<QDate()> r;
    return r;
}

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int numero(const QString& parte)
{
    QString s = parte;
    s.remove(QLatin1Char(' '));
    return s.isEmpty() ? 0 : s.toInt();
}

} // namespace TEvDateRules_

bool TEvDateRules::RefusesKey(const QKeyEvent* event)
{
    const QString t = event->text();
    if (t.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    for (QChar c : t) {
        if (!c.isPrint())
            return false;
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != Regional::DateSeparator && c != QLatin1Char('.'))
            return true;
    }
    return false;
}

double DateToValue(const QDate& date)
{
    return date.isValid() ? double(TEvDateRules_::kDiaZero.daysTo(date)) : EmptyDate;
}

QDate ValueToDate(double value)
{
    if (value <= EmptyDate)
        return QDate();
    return TEvDateRules_::kDiaZero.addDays(qint64(std::floor(value)));
}

QDate TEvDateRules::Today()
{
    return TEvDateRules_::relogio() ? TEvDateRules_::relogio()() : QDate::currentDate();
}

void TEvDateRules::SetClock(std::function<QDate()> clock)
{
    TEvDateRules_::relogio() = std::move(clock);
}

QString TEvDateRules::DateEditMask() const
{
    const QChar s = Regional::DateSeparator;
    QString m = QStringLiteral("99") + s + QStringLiteral("99") + s + QStringLiteral("99");
    if (Century)
        m += QStringLiteral("99");
    return m + QLatin1Char(';') + BaseChar;
}

QString TEvDateRules::DateDisplayFormat() const
{
    return Century ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("dd/mm/yy");
}

QString TEvDateRules::EmptyText() const
{
    const QChar s = Regional::DateSeparator;
    return QStringLiteral("00") + s + QStringLiteral("00") + s + (Century ? QStringLiteral("0000") : QStringLiteral("00"));
}

QString TEvDateRules::NormalizeDateText(const QString& text) const
{
    const QChar sep = Regional::DateSeparator;
    QString t;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == sep)
            t += c;
    t += sep;
    t += sep;
    const QStringList partes = t.split(sep);
    auto diaMes = [](const QString& p) { return (QStringLiteral("00") + p).right(2); };
    const QString dia = diaMes(partes.at(0));
    const QString mes = diaMes(partes.at(1));
    QString ano = partes.at(2);
    if (ano.isEmpty()) {
        ano = QStringLiteral("0000");
    } else {
        int atual = Today().year();
        if (OverCentury != 0 && ano.size() < 3 && ano.toInt() > OverCentury)
            atual -= 100;
        const QString base = QStringLiteral("%1").arg(atual, 4, 10, QLatin1Char('0'));
        ano = base.left(std::max<qsizetype>(0, 4 - ano.size())) + ano;
    }
    return dia + sep + mes + sep + ano;
}

TEvDateRules::DayMonthYear TEvDateRules::DecodeDateText(const QString& text)
{
    return {TEvDateRules_::numero(text.mid(0, 2)), TEvDateRules_::numero(text.mid(3, 2)), TEvDateRules_::numero(text.mid(6, 4))};
}

int TEvDateRules::MonthLength(int month, int year)
{
    static const char kDias[] = "312831303130313130313031";
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))
        return 29;
    return (kDias[2 * month - 2] - '0') * 10 + (kDias[2 * month - 1] - '0');
}

bool TEvDateRules::IsDateTextEmpty(const QString& text)
{
    for (QChar c : text)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return false;
    return true;
}

bool TEvDateRules::IsDateTextValid(const QString& text)
{
    const DayMonthYear d = DecodeDateText(text);
    return d.day >= 1 && d.month >= 1 && d.month <= 12 && d.day <= MonthLength(d.month, d.year) && d.year != 0;
}

double TEvDateRules::DateTextToDate(const QString& text)
{
    if (IsDateTextEmpty(text) || !IsDateTextValid(text))
        return EmptyDate;
    const DayMonthYear d = DecodeDateText(text);
    return DateToValue(QDate(d.year, d.month, d.day));
}

std::optional<QDate> TEvDateRules::CompleteDate(const QString& normalized, QString* problem) const
{
    DayMonthYear d = DecodeDateText(normalized);
    const QDate hoje = Today();
    if (d.year == 0)
        d.year = hoje.year();
    if (d.month == 0)
        d.month = hoje.month();
    else if (d.month > 12)
        d.month = 12;
    const int fim = MonthLength(d.month, d.year);
    if (d.day == 0) {
        // Today's day is taken as it is: limiting it would give a day the
        // user never chose.
        if (hoje.day() > fim) {
            if (problem)
                *problem = QStringLiteral("Informe o dia da data: %1/%2 não tem dia %3.")
                               .arg(TEvDateRules_::doisDigitos(d.month), QStringLiteral("%1").arg(d.year, 4, 10, QLatin1Char('0')),
                                    TEvDateRules_::doisDigitos(hoje.day()));
            return std::nullopt;
        }
        d.day = hoje.day();
    } else if (d.day > fim) {
        d.day = fim;
    }
    return QDate(d.year, d.month, d.day);
}

std::optional<QString> TEvDateRules::CompleteDateText(const QString& normalized, QString* problem) const
{
    const std::optional<QDate> d = CompleteDate(normalized, problem);
    if (!d)
        return std::nullopt;
    return Regional::FormatDateTime(DateDisplayFormat(), *d);
}

TEvDateRules::ExitCheck TEvDateRules::CheckExitText(const QString& text, bool assumeDefault) const
{
    ExitCheck r;
    const QString n = NormalizeDateText(text);
    const bool vazio = IsDateTextEmpty(n);
    if (vazio || IsDateTextValid(n)) {
        r.accepted = true;
        r.text = vazio ? text : *CompleteDateText(n);
        return r;
    }
    if (!assumeDefault)
        return r;
    const std::optional<QString> c = CompleteDateText(n, &r.problem);
    r.accepted = c.has_value();
    if (c)
        r.text = *c;
    return r;
}

QString TEvDateRules::FormatEditDate(double date, const QString& format) const
{
    if (date == EmptyDate)
        return EmptyText();
    return Regional::FormatDateTime(format, ValueToDate(date));
}

QDate TEvDateRules::StepCalendarDate(const QDate& date, int step, bool shift, bool ctrl)
{
    int ano = date.year();
    int mes = date.month();
    if (shift) {
        ano += step;
    } else if (ctrl) {
        ano += 10 * step;
    } else {
        mes += step;
        if (mes > 12) {
            mes = 1;
            ++ano;
        } else if (mes < 1) {
            mes = 12;
            --ano;
        }
    }
    return QDate(ano, mes, std::min(date.day(), MonthLength(mes, ano)));
}
