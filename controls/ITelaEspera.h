#pragma once
// The wait screen as TWait drives it; the windows' library makes it
// (TWait::DefineFabricaTela). Every call runs on the GUI thread. Once the
// screen is gone (closed, or freed with its block control) Existe is false
// and nothing else is called.
#include "controls/IProgressBar.h"

#include <QString>
#include <memory>

class QWidget;

class ITelaEspera {
public:
    virtual ~ITelaEspera() = default;

    virtual bool Existe() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    // Sets the subtitle and shows it.
    virtual void SetSubTitle(const QString& subTitle) = 0;
    virtual void HideSubTitle() = 0;
    // Keeps the screen centred on its old centre.
    virtual void SetWidth(int width) = 0;
    virtual void SetAlphaBlendValue(int value) = 0;
    virtual void SetBlockControl(QWidget* control) = 0;
    virtual IProgressBarRef ProgressBar() = 0;
    // Inside the block control (returns at once), else modally over the
    // application (returns when Close ends it).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
};

using ITelaEsperaRef = std::unique_ptr<ITelaEspera>;
