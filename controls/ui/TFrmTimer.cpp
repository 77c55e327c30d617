#include "controls/ui/TFrmTimer.h"

#include "controls/DialogKit.h"
#include "controls/ui/DialogKitJanelas.h"
#include "controls/ui/TTimerThread.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace TFrmTimer_ {
int g_timerSlot = 1; // touched on the GUI thread only
}

int TFrmTimer::TimerSlot()
{
    return TFrmTimer_::g_timerSlot;
}

TFrmTimer::TFrmTimer(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Aguarde..."));
    setFixedSize(NoticeWidth, NoticeHeight);
    setAutoFillBackground(true);
    SetColor(Qt::black);

    imgLogoQuelvani = new QLabel(this);
    imgLogoQuelvani->setObjectName(QStringLiteral("imgLogoQuelvani"));
    imgLogoQuelvani->setGeometry(13, 31, 48, 48);
    imgLogoQuelvani->setScaledContents(true);
    const QIcon logo = QApplication::windowIcon();
    if (!logo.isNull())
        imgLogoQuelvani->setPixmap(logo.pixmap(48, 48));

    lblMessagem = new QLabel(this);
    lblMessagem->setObjectName(QStringLiteral("lblMessagem"));
    lblMessagem->setGeometry(69, 31, 322, 48);
    lblMessagem->setWordWrap(true);
    lblMessagem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPixelSize(16);
    lblMessagem->setFont(f);
    QPalette pal = lblMessagem->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    lblMessagem->setPalette(pal);
    // A click on the label or the logo is a click on the notice.
    lblMessagem->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgLogoQuelvani->setAttribute(Qt::WA_TransparentForMouseEvents);

    setWindowOpacity(0);
    PlaceTimerForm();
    SetMensagem(QString());
    FHided = false;
}

TFrmTimer::~TFrmTimer()
{
    if (m_slotHeld && !FHided)
        --TFrmTimer_::g_timerSlot;
    FTimerThread.reset(); // wakes the thread and waits for it
}

QString TFrmTimer::GetMensagem() const
{
    return lblMessagem->text();
}

void TFrmTimer::SetMensagem(const QString& text)
{
    lblMessagem->setText(text);
    lblMessagem->repaint();
}

void TFrmTimer::SetColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

QColor TFrmTimer::Color() const
{
    return palette().color(QPalette::Window);
}

int TFrmTimer::FormCount() const
{
    return FTimerThread ? FTimerThread->FormCount() : 0;
}

void TFrmTimer::PlaceTimerForm()
{
    QRect main;
    bool maximized = false;
    if (QWidget* m = DialogKit::MainForm()) {
        main = m->frameGeometry();
        maximized = m->isMaximized();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        main = s->availableGeometry();
    }
    const int left = main.x() + main.width() - NoticeWidth - (maximized ? 17 : 12);
    const int top = main.y() + 35 + (TFrmTimer_::g_timerSlot - 1) * (NoticeHeight + 5);
    move(left, top);
    ++TFrmTimer_::g_timerSlot;
    m_slotHeld = true;
}

void TFrmTimer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FTimerThread)
        return;
    FTimerThread = std::make_unique<TTimerThread>(this, TFrmTimer_::g_timerSlot);
    FTimerThread->Start();
}

void TFrmTimer::FadeTo(int alpha, bool fadingIn)
{
    m_alpha = alpha;
    setWindowOpacity(alpha / 255.0);
    repaint();
    if (fadingIn)
        if (QWidget* m = DialogKit::MainForm())
            m->raise();
}

void TFrmTimer::HideForm()
{
    DialogKit::RunOnMainThread([this] {
        if (FHided)
            return;
        --TFrmTimer_::g_timerSlot;
        FHided = true;
        hide();
        close();
    });
}

void TFrmTimer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HideForm();
}
