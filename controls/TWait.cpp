#include "controls/TWait.h"

#include "controls/DialogKit.h"

#include "platform/base/Exception.h"

#include <QEventLoop>
#include <QThreadPool>
#include <atomic>

namespace TWait_ {

// The waits' works run on threads of their own: the shared pool is also the
// painter's, which splits a large fill over it and waits for its parts, so a
// work holding the shared pool's only thread (one CPU) while the screen
// paints would never let either end.
Q_GLOBAL_STATIC(QThreadPool, poolDasEsperas)

// An error of the work is shown, never let through: from a pool thread or the
// event loop it would end the program.
void runShowingErrors(const std::function<void()>& work)
{
    try {
        if (work)
            work();
    } catch (const Exception& e) {
        DialogKit::ShowException(e);
    } catch (const std::exception& e) {
        DialogKit::ShowException(Exception(QString::fromUtf8(e.what())));
    } catch (...) {
        DialogKit::ShowException(Exception(QStringLiteral("Erro desconhecido.")));
    }
}

TWait::TFabricaTela& fabricaTela()
{
    static TWait::TFabricaTela f;
    return f;
}

// The bar of a wait without a screen: it only remembers.
class TBarraSemTela : public IProgressBar {
public:
    int GetMax() override { return m_max; }
    int GetPosition() override { return m_position; }
    IProgressBar& SetMax(int AValue) override
    {
        m_max = AValue;
        return *this;
    }
    IProgressBar& Step(int AValue) override
    {
        m_position += AValue;
        return *this;
    }
    IProgressBar& SetPosition(int AValue) override
    {
        m_position = AValue;
        return *this;
    }
    IProgressBar& Show() override { return *this; }
    IProgressBar& Hide() override { return *this; }

private:
    std::atomic<int> m_max{100};
    std::atomic<int> m_position{0};
};

} // namespace TWait_

void TWait::DefineFabricaTela(TFabricaTela fabrica)
{
    TWait_::fabricaTela() = std::move(fabrica);
}

TWait& TWait::Create(const QString& ATitle)
{
    return *new TWait(ATitle);
}

TWait::TWait(const QString& ATitle)
{
    DialogKit::RunOnMainThread([&] {
        if (TWait_::fabricaTela())
            FWaitForm = TWait_::fabricaTela()();
        FProgressBar = FWaitForm ? FWaitForm->ProgressBar() : std::make_shared<TWait_::TBarraSemTela>();
    });
    SetTitle(ATitle);
}

TWait::~TWait()
{
    FProgressBar.reset();
    if (ITelaEspera* screen = WaitForm())
        screen->Close();
}

ITelaEspera* TWait::WaitForm() const
{
    return FWaitForm && FWaitForm->Existe() ? FWaitForm.get() : nullptr;
}

void TWait::Synchronize(const TProc& AMethod)
{
    DialogKit::RunOnMainThread(AMethod);
}

void TWait::onScreen(const std::function<void(ITelaEspera&)>& change)
{
    DialogKit::RunOnMainThread([&] {
        if (ITelaEspera* screen = WaitForm())
            change(*screen);
    });
}

TWait& TWait::SetTitle(const QString& ATitle)
{
    DialogKit::RunOnMainThread([&] { FTitle = ATitle; });
    onScreen([&](ITelaEspera& s) { s.SetTitle(ATitle); });
    return *this;
}

TWait& TWait::SetSubTitle(const QString& ASubTitle)
{
    DialogKit::RunOnMainThread([&] { FSubTitle = ASubTitle; });
    onScreen([&](ITelaEspera& s) { s.SetSubTitle(ASubTitle); });
    return *this;
}

TWait& TWait::HideSubTitle()
{
    onScreen([](ITelaEspera& s) { s.HideSubTitle(); });
    return *this;
}

TWait& TWait::SetWidth(int AWidth)
{
    onScreen([&](ITelaEspera& s) { s.SetWidth(AWidth); });
    return *this;
}

TWait& TWait::SetAlphaBlendValue(int AValue)
{
    onScreen([&](ITelaEspera& s) { s.SetAlphaBlendValue(AValue); });
    return *this;
}

TWait& TWait::SetBlockControl(QWidget* AWinControl)
{
    DialogKit::RunOnMainThread([&] { FBlocks = AWinControl != nullptr; });
    onScreen([&](ITelaEspera& s) { s.SetBlockControl(AWinControl); });
    return *this;
}

TWait& TWait::SetMainProcess(TProc AMainProcedure)
{
    FMainProcess = std::move(AMainProcedure);
    return *this;
}

TWait& TWait::SetFinallyProcess(TProc AFinnalyProcedure)
{
    FFinnalyProcess = std::move(AFinnalyProcedure);
    return *this;
}

TWait& TWait::SetShowScreen(bool AValue)
{
    FShowScreen = AValue;
    return *this;
}

IProgressBar& TWait::ProgressBar()
{
    return *FProgressBar;
}

QString TWait::Content()
{
    QString text;
    DialogKit::RunOnMainThread([&] { text = FTitle; });
    return text;
}

void TWait::Start(TProc AProcess)
{
    if (m_started)
        return;
    m_started = true;
    TProc work = FMainProcess ? FMainProcess : std::move(AProcess);
    TWait_::poolDasEsperas()->start([this, work = std::move(work)] {
        TWait_::runShowingErrors(work);
        DialogKit::PostToMainThread([this] { finish(); });
    });
    if (FShowScreen)
        DialogKit::RunOnMainThread([this] { ShowWaitForm(); });
    else
        onScreen([](ITelaEspera& s) { s.Hide(); });
}

void TWait::ShowWaitForm()
{
    ITelaEspera* screen = WaitForm();
    if (screen && FSubTitle.isEmpty())
        screen->HideSubTitle();
    if (FBlocks) {
        // `this` may be gone once the screen has let the events run.
        if (screen)
            screen->Show();
        return;
    }
    m_inModal = true;
    if (screen) {
        screen->Show();
    } else {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    m_inModal = false;
    if (m_deleteAfterModal)
        delete this;
}

void TWait::finish()
{
    if (FShowScreen) {
        if (ITelaEspera* screen = WaitForm())
            screen->Close();
        if (m_loop)
            m_loop->quit();
    }
    TWait_::runShowingErrors(FFinnalyProcess);
    if (m_inModal)
        m_deleteAfterModal = true; // Start frees it when the modal screen is over
    else
        delete this;
}
