#pragma once
// The calculator of the data-aware number edit: as the plain one, but it
// does not wait, its clear keys are the other way round and OK puts its
// result into the record being edited.
#include "controls/ui/TFrmNumEdCalc.h"

class TEvDBNumEdit;

class TFrmDBNumEdCalc : public TFrmNumEdCalc {
    Q_OBJECT
public:
    static TFrmDBNumEdCalc* Instance();

    void Open(TEvDBNumEdit* owner);

protected:
    TFrmDBNumEdCalc();

    void HandResult(const QString& text) override;
    bool AutoHide() const override;

private:
    QPointer<TEvDBNumEdit> m_dbOwner;
};
