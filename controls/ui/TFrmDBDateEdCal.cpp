#include "controls/ui/TFrmDBDateEdCal.h"

#include "controls/ui/TEvButtonEdit.h"
#include "controls/ui/TEvDBDateEdit.h"

#include <QTableWidget>

TFrmDBDateEdCal* TFrmDBDateEdCal::Instance()
{
    static QPointer<TFrmDBDateEdCal> unica;
    if (!unica)
        unica = new TFrmDBDateEdCal;
    return unica;
}

TFrmDBDateEdCal::TFrmDBDateEdCal()
{
    setObjectName(QStringLiteral("FrmDBDateEdCal"));
}

void TFrmDBDateEdCal::Open(TEvDBDateEdit* owner)
{
    m_dbOwner = owner;
    const double v = owner->DateValue();
    setActiveDate(v == EmptyDate ? TEvDateRules::Today() : ValueToDate(v));
    TEvEdit::PlacePopup(this, owner, 179, 131);
    show();
    raise();
    activateWindow();
    StrGrid->setFocus();
}

void TFrmDBDateEdCal::HandDate(const QDate& date)
{
    if (m_dbOwner)
        m_dbOwner->ReceiveDate(date);
}

bool TFrmDBDateEdCal::AutoHide() const
{
    return m_dbOwner && m_dbOwner->AutoHideCalendar();
}
