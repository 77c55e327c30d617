#include "controls/TWait.h"

#include "controls/DialogKit.h"
#include "controls/TFrmWait.h"
#include "controls/TProgressBarDefault.h"

#include "platform/base/Exception.h"

#include <QApplication>
#include <QLabel>
#include <QThreadPool>

namespace TWait_ {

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

} // namespace TWait_

TWait& TWait::Create(const QString& ATitle)
{
    return *new TWait(ATitle);
}

TWait::TWait(const QString& ATitle)
{
    DialogKit::RunOnMainThread([&] {
        FWaitForm = new TFrmWait;
        FWaitForm->lblSubTitle->clear();
        FProgressBar = std::make_shared<TProgressBarDefault>(FWaitForm->pbWait);
    });
    SetTitle(ATitle);
}

TWait::~TWait()
{
    FProgressBar.reset();
    if (FWaitForm) {
        FWaitForm->allowClose();
        FWaitForm->close();
    }
}

TFrmWait* TWait::WaitForm() const
{
    return FWaitForm;
}

void TWait::Synchronize(const TProc& AMethod)
{
    DialogKit::RunOnMainThread(AMethod);
}

void TWait::onScreen(const std::function<void(TFrmWait&)>& change)
{
    DialogKit::RunOnMainThread([&] {
        if (FWaitForm)
            change(*FWaitForm);
    });
}

TWait& TWait::SetTitle(const QString& ATitle)
{
    onScreen([&](TFrmWait& f) {
        f.lblTitle->setText(ATitle);
        f.lblTitle->repaint();
    });
    return *this;
}

TWait& TWait::SetSubTitle(const QString& ASubTitle)
{
    onScreen([&](TFrmWait& f) {
        f.lblSubTitle->setText(ASubTitle);
        f.lblSubTitle->repaint();
        f.ShowSubTitle();
    });
    return *this;
}

TWait& TWait::HideSubTitle()
{
    onScreen([](TFrmWait& f) { f.HideSubTitle(); });
    return *this;
}

TWait& TWait::SetWidth(int AWidth)
{
    onScreen([&](TFrmWait& f) {
        const int old = f.width();
        f.move(f.x() + (old - AWidth) / 2, f.y());
        f.resize(AWidth, f.height());
    });
    return *this;
}

TWait& TWait::SetAlphaBlendValue(int AValue)
{
    onScreen([&](TFrmWait& f) { f.setAlphaBlendValue(AValue); });
    return *this;
}

TWait& TWait::SetBlockControl(QWidget* AWinControl)
{
    onScreen([&](TFrmWait& f) { f.setBlockControl(AWinControl); });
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
    onScreen([&](TFrmWait& f) { text = f.lblTitle->text(); });
    return text;
}

void TWait::Start(TProc AProcess)
{
    if (m_started)
        return;
    m_started = true;
    TProc work = FMainProcess ? FMainProcess : std::move(AProcess);
    QThreadPool::globalInstance()->start([this, work = std::move(work)] {
        TWait_::runShowingErrors(work);
        DialogKit::PostToMainThread([this] { finish(); });
    });
    if (FShowScreen)
        DialogKit::RunOnMainThread([this] { ShowWaitForm(); });
    else if (FWaitForm)
        FWaitForm->hide();
}

void TWait::ShowWaitForm()
{
    TFrmWait* form = FWaitForm;
    if (!form)
        return;
    if (form->lblSubTitle->text().isEmpty())
        form->HideSubTitle();
    if (QWidget* control = form->BlockControl()) {
        form->ShowBlockUI();
        form->setParent(control, Qt::Widget);
        form->DoOnDestroy = [this] { FWaitForm = nullptr; };
        form->CenterInBlockControl();
        form->show();
        form->raise();
        QCoreApplication::processEvents();
        return;
    }
    if (QWidget* main = DialogKit::MainForm())
        form->move(main->geometry().center() - form->rect().center());
    m_inModal = true;
    form->exec();
    m_inModal = false;
    if (m_deleteAfterModal)
        delete this;
}

void TWait::finish()
{
    if (FShowScreen && FWaitForm) {
        if (FWaitForm->BlockControl()) {
            delete FWaitForm.data();
        } else {
            FWaitForm->allowClose();
            FWaitForm->close();
        }
    }
    TWait_::runShowingErrors(FFinnalyProcess);
    if (m_inModal)
        m_deleteAfterModal = true; // Start frees it when the modal screen is over
    else
        delete this;
}
