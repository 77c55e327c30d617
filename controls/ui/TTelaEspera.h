#pragma once
// The wait screen of TWait: a TFrmWait made at once, driven through
// ITelaEspera.
#include "controls/ITelaEspera.h"

#include <QPointer>

class TFrmWait;

class TTelaEspera : public ITelaEspera {
public:
    TTelaEspera();

    TFrmWait* Form() const;

    bool Existe() const override;
    void SetTitle(const QString& title) override;
    void SetSubTitle(const QString& subTitle) override;
    void HideSubTitle() override;
    void SetWidth(int width) override;
    void SetAlphaBlendValue(int value) override;
    void SetBlockControl(QWidget* control) override;
    IProgressBarRef ProgressBar() override;
    void Show() override;
    void Hide() override;
    void Close() override;

private:
    QPointer<TFrmWait> m_form;
};
