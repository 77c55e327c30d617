#include "controls/ui/TTelaEspera.h"

#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TFrmWait.h"
#include "controls/ui/TProgressBarDefault.h"

#include <QCoreApplication>
#include <QLabel>

TTelaEspera::TTelaEspera() : m_form(new TFrmWait)
{
    m_form->lblSubTitle->clear();
}

TFrmWait* TTelaEspera::Form() const
{
    return m_form;
}

bool TTelaEspera::Existe() const
{
    return m_form;
}

void TTelaEspera::SetTitle(const QString& title)
{
    m_form->lblTitle->setText(title);
    m_form->lblTitle->repaint();
}

void TTelaEspera::SetSubTitle(const QString& subTitle)
{
    m_form->lblSubTitle->setText(subTitle);
    m_form->lblSubTitle->repaint();
    m_form->ShowSubTitle();
}

void TTelaEspera::HideSubTitle()
{
    m_form->HideSubTitle();
}

void TTelaEspera::SetWidth(int width)
{
    const int old = m_form->width();
    m_form->move(m_form->x() + (old - width) / 2, m_form->y());
    m_form->resize(width, m_form->height());
}

void TTelaEspera::SetAlphaBlendValue(int value)
{
    m_form->setAlphaBlendValue(value);
}

void TTelaEspera::SetBlockControl(QWidget* control)
{
    m_form->setBlockControl(control);
}

IProgressBarRef TTelaEspera::ProgressBar()
{
    return std::make_shared<TProgressBarDefault>(m_form->pbWait);
}

void TTelaEspera::Show()
{
    TFrmWait* form = m_form;
    if (QWidget* control = form->BlockControl()) {
        form->ShowBlockUI();
        form->setParent(control, Qt::Widget);
        form->CenterInBlockControl();
        form->show();
        form->raise();
        QCoreApplication::processEvents();
        return;
    }
    if (QWidget* main = DialogKit::MainForm())
        form->move(main->geometry().center() - form->rect().center());
    form->exec();
}

void TTelaEspera::Hide()
{
    m_form->hide();
}

void TTelaEspera::Close()
{
    if (m_form->BlockControl()) {
        delete m_form.data();
    } else {
        m_form->allowClose();
        m_form->close();
    }
}
