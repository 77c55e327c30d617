#pragma once
// The month calendar of the data-aware date edit: as the plain one, but it
// does not wait (it closes when it loses activation) and its choice goes
// into the record being edited.
#include "controls/ui/TFrmDateEdCal.h"

class TEvDBDateEdit;

class TFrmDBDateEdCal : public TFrmDateEdCal {
    Q_OBJECT
public:
    static TFrmDBDateEdCal* Instance();

    void Open(TEvDBDateEdit* owner);

protected:
    TFrmDBDateEdCal();

    void HandDate(const QDate& date) override;
    bool AutoHide() const override;

private:
    QPointer<TEvDBDateEdit> m_dbOwner;
};
