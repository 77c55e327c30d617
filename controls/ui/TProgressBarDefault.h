#pragma once
// The wait screen's progress bar over its gauge; a gauge that is gone is left alone.
#include "controls/IProgressBar.h"

#include <QPointer>
#include <functional>

class TEvGauge;

class TProgressBarDefault : public IProgressBar {
public:
    // The gauge's progress becomes 0.
    explicit TProgressBarDefault(TEvGauge* AProgressBar);

    int GetMax() override;
    int GetPosition() override;
    IProgressBar& SetMax(int AValue) override;
    IProgressBar& Step(int AValue) override;
    IProgressBar& SetPosition(int AValue) override;
    IProgressBar& Show() override;
    IProgressBar& Hide() override;

private:
    IProgressBar& change(const std::function<void(TEvGauge&)>& f);

    QPointer<TEvGauge> FProgressBar;
};
