#pragma once
// A progress gauge drawn as a row of boxes, a bar or the revealed left side of a
// picture, optionally with the percentage in the middle.
#include <QColor>
#include <QImage>
#include <QWidget>

enum TEvGaugeBevel { bvLowered, bvNone, bvRaised };
enum TEvGaugeStyle { gsBoxes, gsBar, gsImage };
enum TBorderStyle { bsNone, bsSingle };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TEvGauge : public QWidget {
    Q_OBJECT
public:
    explicit TEvGauge(QWidget* parent = nullptr);

    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool v);
    TEvGaugeBevel BevelStyle() const { return FBevelStyle; }
    void setBevelStyle(TEvGaugeBevel v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TBorderStyle v);
    QColor BoxColor() const { return FBoxColor; }
    void setBoxColor(const QColor& v);
    int BoxNumber() const { return FBoxNumber; }
    void setBoxNumber(int v);
    int BoxSpace() const { return FBoxSpace; }
    void setBoxSpace(int v);
    TEvGaugeStyle GaugeStyle() const { return FGaugeStyle; }
    void setGaugeStyle(TEvGaugeStyle v);
    const QImage& Image() const { return FImage; }
    void setImage(const QImage& v);
    int Margin() const { return FMargin; }
    void setMargin(int v);
    int MaxValue() const { return FMaxValue; }
    void setMaxValue(int v);
    int MinValue() const { return FMinValue; }
    void setMinValue(int v);
    int Progress() const { return FProgress; }
    void setProgress(int v);
    bool ShowPercent() const { return FShowPercent; }
    void setShowPercent(bool v);
    // The background behind the boxes and the bar.
    QColor Color() const { return FColor; }
    void setColor(const QColor& v);
    TAlign Align() const { return FAlign; }
    void setAlign(TAlign v);

    // Progress + Value, repainted at once.
    void Add(int Value);
    // The range Min..Max through the setters (Min first), progress 0.
    void Initialize(int Min, int Max);

    // Geometry of the drawing.
    int GaugeInset() const;
    int BoxWidth() const;
    float GaugeFraction() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AdjustGaugeSize();
    void drawGaugeFrame(QPainter& p);
    void drawGaugeProgress(QPainter& p);
    void changedLook(); // adjusts the size when AutoSize, then repaints

    bool FAutoSize = true;
    TEvGaugeBevel FBevelStyle = bvLowered;
    TBorderStyle FBorderStyle = bsNone;
    QColor FBoxColor{0, 0, 128};
    int FBoxNumber = 20;
    int FBoxSpace = 1;
    TEvGaugeStyle FGaugeStyle = gsBoxes;
    QImage FImage;
    int FMargin = 1;
    int FMaxValue = 100;
    int FMinValue = 0;
    int FProgress = 20;
    bool FShowPercent = false;
    QImage FBmp; // off-screen drawing surface
    QColor FColor;
    TAlign FAlign = alNone;
    bool FAdjusting = false;
};
