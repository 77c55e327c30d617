#include "controls/TEvNumCalculator.h"

#include "controls/TEvNumRules.h"
#include "platform/text/Regional.h"

#include <cmath>

namespace TEvNumCalculator_ {

constexpr int kMaxEntrada = 14;
constexpr QChar kSep = Regional::DecimalSeparator;

} // namespace TEvNumCalculator_

void TEvNumCalculator::ResetCalculator()
{
    m_valBuffer = 0;
    m_lastEnter.clear();
    m_enterChanged = false;
    m_operator = OpNone;
    m_display = QStringLiteral("0");
    m_showsAccumulator = false;
}

void TEvNumCalculator::Start(double value)
{
    ResetCalculator();
    m_valBuffer = value;
    m_display = Regional::FloatToStr(value);
    m_showsAccumulator = true;
}

TEvNumCalculator::Action TEvNumCalculator::HandleCalculatorKey(QChar key)
{
    if (key == QLatin1Char(',') || key == QLatin1Char('.') || key == QChar(0x00B7))
        key = TEvNumCalculator_::kSep;
    const bool digito = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (key == QChar(8) || digito || (key == TEvNumCalculator_::kSep && !m_lastEnter.contains(TEvNumCalculator_::kSep))) {
        AppendEntry(key);
        return Action::None;
    }
    switch (key.unicode()) {
    case 13:
    case '=': Result(); break;
    case '%': Percent(); break;
    case '*': BaseOp(OpMult); break;
    case '+': BaseOp(OpAdd); break;
    case '-': BaseOp(OpSub); break;
    case '/': BaseOp(OpDiv); break;
    case 'O':
    case 'o': return Action::OK;
    case 'T':
    case 't': Sign(); break;
    case 27: BtnCE(); break;
    case 'C':
    case 'c':
        if (!m_dataAware)
            return Action::Cancel;
        BtnC();
        break;
    case 'L':
    case 'l':
        if (!m_dataAware)
            BtnC();
        break;
    default: break;
    }
    return Action::None;
}

void TEvNumCalculator::AppendEntry(QChar c)
{
    if (c == QChar(8)) {
        if (m_lastEnter.isEmpty())
            return;
        m_lastEnter.chop(1);
        if (m_lastEnter.isEmpty()) {
            m_display = QStringLiteral("0");
            m_showsAccumulator = false;
        } else {
            showEntry();
        }
        return;
    }
    if (m_lastEnter.size() >= TEvNumCalculator_::kMaxEntrada)
        return;
    m_lastEnter += c;
    m_enterChanged = true;
    showEntry();
}

void TEvNumCalculator::BaseOp(QChar op)
{
    if (m_enterChanged && m_operator != OpNone) {
        ApplyOperator();
        ShowAccumulator();
        m_lastEnter.clear();
    } else if (m_valBuffer == 0 || !m_lastEnter.isEmpty()) {
        m_valBuffer = EntryValue();
        m_lastEnter.clear();
    }
    m_operator = op;
    m_enterChanged = false;
}

void TEvNumCalculator::Result()
{
    if (!m_enterChanged || m_operator == OpNone)
        return;
    ApplyOperator();
    ShowAccumulator();
    m_lastEnter.clear();
    m_operator = OpNone;
    m_enterChanged = false;
}

void TEvNumCalculator::Sign()
{
    if (m_valBuffer == 0 || m_enterChanged) {
        if (m_lastEnter.isEmpty())
            return;
        if (m_lastEnter.startsWith(QLatin1Char('-')))
            m_lastEnter.remove(0, 1);
        else
            m_lastEnter.prepend(QLatin1Char('-'));
        showEntry();
        return;
    }
    m_valBuffer = -m_valBuffer;
    ShowAccumulator();
}

void TEvNumCalculator::Percent()
{
    if (m_lastEnter.isEmpty())
        return;
    const QString texto = TEvNumRules::PlainFloatText(EntryValue() / 100 * m_valBuffer);
    // Cutting integer digits that do not fit would change the magnitude.
    const qsizetype inteiro = texto.contains(TEvNumCalculator_::kSep) ? texto.indexOf(TEvNumCalculator_::kSep) : texto.size();
    if (inteiro > TEvNumCalculator_::kMaxEntrada) {
        showError();
        return;
    }
    m_lastEnter = texto.left(TEvNumCalculator_::kMaxEntrada);
    if (m_lastEnter.endsWith(TEvNumCalculator_::kSep))
        m_lastEnter.chop(1);
    showEntry();
}

void TEvNumCalculator::ClearEntry()
{
    m_lastEnter.clear();
    m_display = QStringLiteral("0");
    m_showsAccumulator = false;
}

void TEvNumCalculator::BtnCE()
{
    if (m_dataAware)
        ResetCalculator();
    else
        ClearEntry();
}

void TEvNumCalculator::BtnC()
{
    if (m_dataAware)
        ClearEntry();
    else
        ResetCalculator();
}

QString TEvNumCalculator::ResultText() const
{
    return m_showsAccumulator ? TEvNumRules::PlainFloatText(m_valBuffer) : m_display;
}

double TEvNumCalculator::EntryValue() const
{
    return TEvNumRules::ParseNumberText(m_lastEnter);
}

void TEvNumCalculator::ApplyOperator()
{
    const double e = EntryValue();
    switch (m_operator.unicode()) {
    case '-': m_valBuffer -= e; break;
    case '+': m_valBuffer += e; break;
    case 0x00D7: m_valBuffer *= e; break;
    case 0x00F7:
        if (e == 0) {
            showError();
            return;
        }
        m_valBuffer /= e;
        break;
    default: break;
    }
}

void TEvNumCalculator::ShowAccumulator()
{
    if (IsError())
        return;
    if (std::fabs(m_valBuffer) >= 1e15) {
        m_display = QStringLiteral("E");
        m_showsAccumulator = false;
        return;
    }
    m_display = Regional::FloatToStr(m_valBuffer);
    m_showsAccumulator = true;
}

void TEvNumCalculator::showEntry()
{
    m_display = m_lastEnter;
    m_showsAccumulator = false;
}

void TEvNumCalculator::showError()
{
    ResetCalculator();
    m_display = QStringLiteral("E");
}
