#include "controls/ui/TProgressBarDefault.h"

#include "controls/DialogKit.h"
#include "controls/ui/TEvGauge.h"

TProgressBarDefault::TProgressBarDefault(TEvGauge* AProgressBar) : FProgressBar(AProgressBar)
{
    change([](TEvGauge& g) { g.setProgress(0); });
}

IProgressBar& TProgressBarDefault::change(const std::function<void(TEvGauge&)>& f)
{
    DialogKit::RunOnMainThread([&] {
        if (TEvGauge* g = FProgressBar) {
            f(*g);
            g->repaint();
        }
    });
    return *this;
}

int TProgressBarDefault::GetMax()
{
    int v = 0;
    DialogKit::RunOnMainThread([&] { v = FProgressBar ? FProgressBar->MaxValue() : 0; });
    return v;
}

int TProgressBarDefault::GetPosition()
{
    int v = 0;
    DialogKit::RunOnMainThread([&] { v = FProgressBar ? FProgressBar->Progress() : 0; });
    return v;
}

IProgressBar& TProgressBarDefault::SetMax(int AValue)
{
    return change([AValue](TEvGauge& g) { g.setMaxValue(AValue); });
}

IProgressBar& TProgressBarDefault::Step(int AValue)
{
    return change([AValue](TEvGauge& g) {
        if (g.isHidden())
            g.show();
        g.setProgress(g.Progress() + AValue);
    });
}

IProgressBar& TProgressBarDefault::SetPosition(int AValue)
{
    return change([AValue](TEvGauge& g) { g.setProgress(AValue); });
}

IProgressBar& TProgressBarDefault::Show()
{
    return change([](TEvGauge& g) { g.show(); });
}

IProgressBar& TProgressBarDefault::Hide()
{
    return change([](TEvGauge& g) { g.hide(); });
}
