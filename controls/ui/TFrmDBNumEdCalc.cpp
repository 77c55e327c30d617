#include "controls/ui/TFrmDBNumEdCalc.h"

#include "controls/ui/TEvButtonEdit.h"
#include "controls/ui/TEvDBNumEdit.h"

TFrmDBNumEdCalc* TFrmDBNumEdCalc::Instance()
{
    static QPointer<TFrmDBNumEdCalc> unica;
    if (!unica)
        unica = new TFrmDBNumEdCalc;
    return unica;
}

TFrmDBNumEdCalc::TFrmDBNumEdCalc() : TFrmNumEdCalc(true, 123) {}

void TFrmDBNumEdCalc::Open(TEvDBNumEdit* owner)
{
    m_dbOwner = owner;
    TEvEdit::PlacePopup(this, owner, 137, 205);
    Start(owner->Value());
    show();
    raise();
    activateWindow();
}

void TFrmDBNumEdCalc::HandResult(const QString& text)
{
    if (m_dbOwner)
        m_dbOwner->ReceiveText(text);
}

bool TFrmDBNumEdCalc::AutoHide() const
{
    return m_dbOwner && m_dbOwner->AutoHideCalculator();
}
