#pragma once
// The progress bar of the wait screen. Every change runs on the GUI thread
// (the caller waits for it) and repaints at once; changes return the bar.
#include <memory>

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual int GetMax() = 0;
    virtual int GetPosition() = 0;
    virtual IProgressBar& SetMax(int AValue) = 0;
    // Shows a hidden bar first.
    virtual IProgressBar& Step(int AValue) = 0;
    virtual IProgressBar& SetPosition(int AValue) = 0;
    virtual IProgressBar& Show() = 0;
    virtual IProgressBar& Hide() = 0;
};

using IProgressBarRef = std::shared_ptr<IProgressBar>;
