#include "controls/ui/TEvGauge.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace TEvGauge_ {

// The system colours of the frame.
const QColor clBtnFace(0xF0, 0xF0, 0xF0);
const QColor clBtnShadow(0xA0, 0xA0, 0xA0);
const QColor clBtnHighlight(0xFF, 0xFF, 0xFF);
const QColor clWindowFrame(0x64, 0x64, 0x64);

// Rounds halves to even, as the gauge's counts always did.
int roundEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace TEvGauge_

TEvGauge::TEvGauge(QWidget* parent) : QWidget(parent), FColor(TEvGauge_::clBtnFace)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    resize(200, 18);
    AdjustGaugeSize();
}

int TEvGauge::GaugeInset() const
{
    return FMargin + (FBevelStyle != bvNone ? 1 : 0) + (FBorderStyle == bsSingle ? 1 : 0);
}

int TEvGauge::BoxWidth() const
{
    const int inset = GaugeInset();
    const double free = width() - 2 * inset - FBoxSpace * (FBoxNumber - 1);
    return std::clamp(int(std::ceil(free / FBoxNumber)), 0, 255);
}

float TEvGauge::GaugeFraction() const
{
    return float(FProgress - FMinValue) / float(FMaxValue - FMinValue);
}

void TEvGauge::AdjustGaugeSize()
{
    if (FAdjusting)
        return;
    FAdjusting = true;
    const int inset = GaugeInset();
    if (FGaugeStyle == gsBoxes && (FAlign == alNone || FAlign == alLeft || FAlign == alRight))
        resize(BoxWidth() * FBoxNumber + 2 * inset + FBoxSpace * (FBoxNumber - 1), height());
    else if (FGaugeStyle == gsImage && !FImage.isNull())
        resize(FImage.width() + 2 * inset, FImage.height() + 2 * inset);
    FAdjusting = false;
}

void TEvGauge::changedLook()
{
    if (FAutoSize)
        AdjustGaugeSize();
    update();
}

void TEvGauge::setAutoSize(bool v)
{
    if (v == FAutoSize)
        return;
    FAutoSize = v;
    if (v)
        AdjustGaugeSize();
}

void TEvGauge::setBevelStyle(TEvGaugeBevel v)
{
    if (v == FBevelStyle)
        return;
    FBevelStyle = v;
    changedLook();
}

void TEvGauge::setBorderStyle(TBorderStyle v)
{
    if (v == FBorderStyle)
        return;
    FBorderStyle = v;
    changedLook();
}

void TEvGauge::setGaugeStyle(TEvGaugeStyle v)
{
    if (v == FGaugeStyle)
        return;
    FGaugeStyle = v;
    changedLook();
}

void TEvGauge::setImage(const QImage& v)
{
    FImage = v;
    changedLook();
}

void TEvGauge::setBoxColor(const QColor& v)
{
    if (v == FBoxColor)
        return;
    FBoxColor = v;
    update();
}

void TEvGauge::setShowPercent(bool v)
{
    if (v == FShowPercent)
        return;
    FShowPercent = v;
    update();
}

void TEvGauge::setColor(const QColor& v)
{
    if (v == FColor)
        return;
    FColor = v;
    update();
}

void TEvGauge::setAlign(TAlign v)
{
    if (v == FAlign)
        return;
    FAlign = v;
    if (FAutoSize)
        AdjustGaugeSize();
}

void TEvGauge::setBoxNumber(int v)
{
    if (v == FBoxNumber || v < 2 || v > 100)
        return;
    FBoxNumber = v;
    if (FAutoSize) {
        AdjustGaugeSize();
    } else {
        // The width stays; the number is what fits in it.
        const double n = double(width() - 2 * GaugeInset()) / double(BoxWidth() + FBoxSpace);
        FBoxNumber = std::clamp(int(std::ceil(n)), 2, 100);
    }
    update();
}

void TEvGauge::setBoxSpace(int v)
{
    if (v == FBoxSpace || v < 1 || v > 10)
        return;
    FBoxSpace = v;
    update();
}

void TEvGauge::setMargin(int v)
{
    if (v == FMargin || v < 0 || v > 9)
        return;
    FMargin = v;
    update();
}

void TEvGauge::setMaxValue(int v)
{
    if (v == FMaxValue || v <= FMinValue)
        return;
    FMaxValue = v;
    FProgress = std::clamp(FProgress, FMinValue, FMaxValue);
    update();
}

void TEvGauge::setMinValue(int v)
{
    if (v == FMinValue || v >= FMaxValue)
        return;
    FMinValue = v;
    FProgress = std::clamp(FProgress, FMinValue, FMaxValue);
    update();
}

void TEvGauge::setProgress(int v)
{
    v = std::clamp(v, FMinValue, FMaxValue);
    if (v == FProgress)
        return;
    FProgress = v;
    repaint();
}

void TEvGauge::Add(int Value)
{
    FProgress = int(std::clamp<qint64>(qint64(FProgress) + Value, FMinValue, FMaxValue));
    repaint();
}

void TEvGauge::Initialize(int Min, int Max)
{
    setMinValue(Min);
    setMaxValue(Max);
    FProgress = std::clamp(0, FMinValue, FMaxValue);
    repaint();
}

void TEvGauge::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FAutoSize)
        AdjustGaugeSize();
}

void TEvGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawGaugeFrame(p);
    drawGaugeProgress(p);
}

void TEvGauge::drawGaugeFrame(QPainter& p)
{
    QRect r = rect();
    p.fillRect(r, FColor);
    if (FBorderStyle == bsSingle) {
        p.setPen(TEvGauge_::clWindowFrame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (FBevelStyle == bvNone)
        return;
    const QColor topLeft = FBevelStyle == bvLowered ? TEvGauge_::clBtnShadow : TEvGauge_::clBtnHighlight;
    const QColor bottomRight = FBevelStyle == bvLowered ? TEvGauge_::clBtnHighlight : TEvGauge_::clBtnShadow;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void TEvGauge::drawGaugeProgress(QPainter& p)
{
    const int inset = GaugeInset();
    const QSize size(std::max(0, width() - 2 * inset), std::max(0, height() - 2 * inset));
    if (size.isEmpty())
        return;
    if (FBmp.size() != size)
        FBmp = QImage(size, QImage::Format_ARGB32_Premultiplied);
    FBmp.fill(FColor);
    QPainter b(&FBmp);
    const float fraction = GaugeFraction();
    switch (FGaugeStyle) {
    case gsBoxes: {
        const int count = TEvGauge_::roundEven(double(fraction) * FBoxNumber);
        const int w = BoxWidth();
        for (int i = 0; i < count; ++i)
            b.fillRect(i * (w + FBoxSpace), 0, w, size.height(), FBoxColor);
        break;
    }
    case gsBar:
        b.fillRect(0, 0, TEvGauge_::roundEven(double(fraction) * size.width()), size.height(), FBoxColor);
        break;
    case gsImage:
        if (!FImage.isNull()) {
            const int src = TEvGauge_::roundEven(double(fraction) * FImage.width());
            const int dst = TEvGauge_::roundEven(double(fraction) * size.width());
            if (src > 0 && dst > 0)
                b.drawImage(QRect(0, 0, dst, size.height()), FImage, QRect(0, 0, src, FImage.height()));
        }
        break;
    }
    if (FShowPercent) {
        b.setFont(font());
        b.setPen(palette().color(QPalette::WindowText));
        b.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
                   QString::number(TEvGauge_::roundEven(double(fraction) * 100)) + QLatin1Char('%'));
    }
    b.end();
    p.drawImage(inset, inset, FBmp);
}
