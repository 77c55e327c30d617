#include "controls/ui/TEvGauge.h"

#include <QImage>
#include <gtest/gtest.h>

namespace TEvGaugeTest_ {

QImage drawn(TEvGauge& g)
{
    return g.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs of box-coloured pixels along the middle row.
int boxRuns(const QImage& img, const QColor& box)
{
    int runs = 0;
    bool inside = false;
    const int y = img.height() / 2;
    for (int x = 0; x < img.width(); ++x) {
        const bool is = img.pixelColor(x, y) == box;
        if (is && !inside)
            ++runs;
        inside = is;
    }
    return runs;
}

int boxPixels(const QImage& img, const QColor& box)
{
    int n = 0;
    const int y = img.height() / 2;
    for (int x = 0; x < img.width(); ++x)
        n += img.pixelColor(x, y) == box;
    return n;
}


TEST(TEvGauge, NewGaugeFitsItsBoxes)
{
    TEvGauge g;
    // inset 2 (margin and bevel); boxes of ceil((200 - 4 - 19) / 20) = 9.
    EXPECT_EQ(g.GaugeInset(), 2);
    EXPECT_EQ(g.BoxWidth(), 9);
    EXPECT_EQ(g.width(), 9 * 20 + 4 + 19);
    EXPECT_EQ(g.height(), 18);
    EXPECT_EQ(g.Progress(), 20);
}

TEST(TEvGauge, SettersKeepTheirLimits)
{
    struct Case {
        const char* what;
        std::function<void(TEvGauge&)> change;
        std::function<int(const TEvGauge&)> read;
        int expected;
    };
    const std::vector<Case> cases = {
        {"progress above the range", [](TEvGauge& g) { g.setProgress(150); }, &TEvGauge::Progress, 100},
        {"progress below the range", [](TEvGauge& g) { g.setProgress(-5); }, &TEvGauge::Progress, 0},
        {"add past the end", [](TEvGauge& g) { g.setProgress(90); g.Add(25); }, &TEvGauge::Progress, 100},
        {"maximum not above the minimum", [](TEvGauge& g) { g.setMaxValue(0); }, &TEvGauge::MaxValue, 100},
        {"minimum not below the maximum", [](TEvGauge& g) { g.setMinValue(100); }, &TEvGauge::MinValue, 0},
        {"one box", [](TEvGauge& g) { g.setBoxNumber(1); }, &TEvGauge::BoxNumber, 20},
        {"101 boxes", [](TEvGauge& g) { g.setBoxNumber(101); }, &TEvGauge::BoxNumber, 20},
        {"no space", [](TEvGauge& g) { g.setBoxSpace(0); }, &TEvGauge::BoxSpace, 1},
        {"space 11", [](TEvGauge& g) { g.setBoxSpace(11); }, &TEvGauge::BoxSpace, 1},
        {"margin 10", [](TEvGauge& g) { g.setMargin(10); }, &TEvGauge::Margin, 1},
        {"margin 9", [](TEvGauge& g) { g.setMargin(9); }, &TEvGauge::Margin, 9},
        {"range shrinks under the progress",
         [](TEvGauge& g) { g.setProgress(80); g.setMaxValue(50); }, &TEvGauge::Progress, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TEvGauge g;
        c.change(g);
        EXPECT_EQ(c.read(g), c.expected);
    }
}

TEST(TEvGauge, InitializeSetsTheMinimumFirst)
{
    TEvGauge g;
    g.setProgress(60);
    g.Initialize(200, 300);
    // 200 is not below the old maximum 100, so the minimum stays.
    EXPECT_EQ(g.MinValue(), 0);
    EXPECT_EQ(g.MaxValue(), 300);
    EXPECT_EQ(g.Progress(), 0);
}

TEST(TEvGauge, BoxNumberWithoutAutoSizeKeepsTheWidth)
{
    TEvGauge g;
    g.setAutoSize(false);
    g.resize(200, 18);
    g.setBoxNumber(30);
    EXPECT_EQ(g.width(), 200);
    // Boxes of ceil((200 - 4 - 29) / 30) = 6 wide fit (200 - 4) / (6 + 1) = 28 times.
    EXPECT_EQ(g.BoxNumber(), 28);
}

TEST(TEvGauge, HalfTheRangeFillsHalfTheBoxes)
{
    TEvGauge g;
    const QColor box(0, 0, 128);
    g.setProgress(50);
    EXPECT_EQ(boxRuns(drawn(g), box), 10);
    g.setProgress(100);
    EXPECT_EQ(boxRuns(drawn(g), box), 20);
    g.setProgress(0);
    EXPECT_EQ(boxRuns(drawn(g), box), 0);
    // 2.5 boxes round to the even 2.
    g.setProgress(12);
    EXPECT_EQ(boxRuns(drawn(g), box), 2);
}

TEST(TEvGauge, BarFillsItsFraction)
{
    TEvGauge g;
    g.setAutoSize(false);
    g.setGaugeStyle(gsBar);
    g.setBevelStyle(bvNone);
    g.setMargin(0);
    g.resize(200, 4);
    g.setBoxColor(QColor(128, 255, 0));
    g.setColor(Qt::black);
    g.setProgress(25);
    EXPECT_EQ(boxPixels(drawn(g), QColor(128, 255, 0)), 50);
}

TEST(TEvGauge, PercentIsCentred)
{
    TEvGauge g;
    g.setAutoSize(false);
    g.setGaugeStyle(gsBar);
    g.resize(200, 24);
    g.setProgress(50);
    g.setBoxColor(Qt::black);
    g.setColor(Qt::black);
    g.setShowPercent(true);
    const QImage img = drawn(g);
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) > 200 && x > 2 && x < img.width() - 3 && y > 2 && y < img.height() - 3) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_NEAR((left + right) / 2.0, img.width() / 2.0, 3);
    EXPECT_NEAR((top + bottom) / 2.0, img.height() / 2.0, 3);
}

} // namespace TEvGaugeTest_
