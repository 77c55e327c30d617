#include "controls/ui/TFrmWait.h"

#include "controls/ui/TBlockUI.h"
#include "controls/ui/TEvGauge.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace TFrmWait_ {

// A ring of dots turning round, in white.
class ActivitySpinner : public QWidget {
public:
    explicit ActivitySpinner(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(48, 48);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % Dots;
            update();
        });
        timer->start(80);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        for (int i = 0; i < Dots; ++i) {
            QColor c(Qt::white);
            c.setAlphaF(float((i - m_step + Dots) % Dots + 1) / Dots);
            p.setBrush(c);
            p.setPen(Qt::NoPen);
            p.save();
            p.rotate(360.0 * i / Dots);
            p.drawEllipse(QPointF(0, -17), 4, 4);
            p.restore();
        }
    }

private:
    static constexpr int Dots = 8;
    int m_step = 0;
};

QFont semibold(int pixels)
{
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPixelSize(pixels);
    return f;
}

} // namespace TFrmWait_

TFrmWait::TFrmWait(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(400, 110);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(13);
    setFont(f);
    setWindowOpacity(m_alpha / 255.0);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(TFrmWait_::semibold(15));
    lblTitle->setWordWrap(true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTitle->setGeometry(80, 29, 306, 20);
    lblSubTitle = new QLabel(this);
    lblSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
    lblSubTitle->setFont(TFrmWait_::semibold(13));
    lblSubTitle->setWordWrap(true);
    lblSubTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSubTitle->setGeometry(80, 57, 306, 40);
    ActivityIndicator = new TFrmWait_::ActivitySpinner(this);
    ActivityIndicator->move(17, 29);

    pbWait = new TEvGauge(this);
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setAutoSize(false);
    pbWait->setGaugeStyle(gsBar);
    pbWait->setBevelStyle(bvNone);
    pbWait->setMargin(0);
    pbWait->setColor(Qt::white);
    pbWait->setBoxColor(QColor(0, 96, 96));
    pbWait->setShowPercent(false);
    pbWait->setProgress(0);
    pbWait->hide();
    pbWait->setGeometry(0, height() - 5, width(), 5);
}

TFrmWait::~TFrmWait()
{
    FBlockUI.reset(); // enables the block control's inputs again
    if (FBlockControl)
        FBlockControl->removeEventFilter(this);
    if (DoOnDestroy)
        DoOnDestroy();
}

void TFrmWait::setBlockControl(QWidget* control)
{
    if (FBlockControl)
        FBlockControl->removeEventFilter(this);
    FBlockControl = control;
    // The screen stays centred when the control is resized.
    if (control)
        control->installEventFilter(this);
}

bool TFrmWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FBlockControl && event->type() == QEvent::Resize && parentWidget() == FBlockControl)
        CenterInBlockControl();
    return QDialog::eventFilter(watched, event);
}

void TFrmWait::CenterInBlockControl()
{
    if (FBlockControl)
        move((FBlockControl->width() - width()) / 2, (FBlockControl->height() - height()) / 2);
}

void TFrmWait::ShowBlockUI()
{
    if (FBlockControl)
        FBlockUI = TBlockUI::New(FBlockControl);
}

void TFrmWait::ShowSubTitle()
{
    lblSubTitle->setVisible(true);
    QFont f = lblTitle->font();
    f.setPointSize(11);
    lblTitle->setFont(f);
    lblTitle->resize(lblTitle->width(), 20);
}

void TFrmWait::HideSubTitle()
{
    lblSubTitle->setVisible(false);
    QFont f = lblTitle->font();
    f.setPointSize(12);
    lblTitle->setFont(f);
    lblTitle->resize(lblTitle->width(), 48);
}

void TFrmWait::setAlphaBlendValue(int value)
{
    m_alpha = value;
    setWindowOpacity(value / 255.0);
}

void TFrmWait::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    lblTitle->resize(std::max(0, w - 94), lblTitle->height());
    lblSubTitle->resize(std::max(0, w - 94), lblSubTitle->height());
    pbWait->setGeometry(0, height() - 5, w, 5);
}

void TFrmWait::closeEvent(QCloseEvent* event)
{
    if (m_closeAllowed)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TFrmWait::reject()
{
    if (m_closeAllowed)
        QDialog::reject();
}
