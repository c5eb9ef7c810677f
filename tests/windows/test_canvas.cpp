// The drawing canvas: every primitive lands on the pixels it names.

#include "support/threadwakes.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pixel = std::pair<int, int>;

// Canvas::pixel() returns colours with a zero alpha byte, so these constants leave it out. Qt's
// own QColor::rgb() sets that byte to 0xFF, and its values would not compare equal to these.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb black = 0x000000;
constexpr QRgb red = 0xFF0000;
constexpr QRgb blue = 0x0000FF;

// A white canvas of 60 x 60 pixels, black pen of width 1, blue brush.
tk::Canvas blank(int size = 60)
{
    // The three colours tell the results apart: white is untouched, black is the pen's, blue is
    // the brush's. The order matters, because the white fill uses the same brush that is turned
    // blue afterwards.
    tk::Canvas c;
    c.ensureSize(size, size);
    c.brush.color = Qt::white;
    c.fillRect(0, 0, size, size);
    c.pen.color = Qt::black;
    c.pen.width = 1;
    c.brush.color = Qt::blue;
    return c;
}

// Collects the pixels that have exactly this colour, so that comparing sets catches stray pixels
// as well as missing ones. The loops stay inside the image because pixel() reads 0 outside it,
// which equals black.
std::set<Pixel> inked(const tk::Canvas &c, QRgb colour)
{
    std::set<Pixel> out;
    for (int y = 0; y < c.image().height(); ++y)
        for (int x = 0; x < c.image().width(); ++x)
            if (c.pixel(x, y) == colour)
                out.insert({x, y});
    return out;
}

} // namespace

TEST(Canvas, LinesLeaveOutTheirEndPoint)
{
    struct Case {
        const char *name;
        QPoint from, to;
        std::set<Pixel> pixels;
    };
    // In the shallow case the exact rows are 0, 0.5, 1 and 1.5, and halves go up, giving 0, 1, 1,
    // 2. A line from a point to itself has only its end point, so it draws nothing.
    const std::vector<Case> cases = {
        {"rightwards", {2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"leftwards", {6, 2}, {2, 2}, {{6, 2}, {5, 2}, {4, 2}, {3, 2}}},
        {"downwards", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {"shallow", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"steep upwards", {5, 9}, {6, 5}, {{5, 9}, {5, 8}, {6, 7}, {6, 6}}},
        {"no length", {7, 7}, {7, 7}, {}},
    };
    for (const Case &k : cases) {
        tk::Canvas c = blank(12);
        c.moveTo(k.from.x(), k.from.y());
        c.lineTo(k.to.x(), k.to.y());
        EXPECT_EQ(inked(c, black), k.pixels) << k.name;
        // The pen moves to the end point although that pixel is left undrawn. A following lineTo
        // then starts by drawing it, so joined lines have neither a gap nor a pixel drawn twice.
        EXPECT_EQ(c.penPos(), k.to) << k.name;
    }
}

// Each step of a line along its longer axis puts the pixel whose other
// coordinate is the exact rounded share of the way (halves going up), also
// for lines that start or end far outside the image and are only followed
// across it.
TEST(Canvas, LinePixelsAreTheRoundedShareOfTheWay)
{
    // Works out the line independently of the canvas: it walks the steps from the true start,
    // however far away, and keeps only what falls inside the image. With no length n is 0, so the
    // loop is skipped and nothing is divided by zero.
    const auto reference = [](QPoint from, QPoint to, int size) {
        std::set<Pixel> out;
        // The products need 64 bits: for the line of 200000 steps, 2 * i * dy reaches about 80
        // billion.
        const long long dx = to.x() - from.x(), dy = to.y() - from.y();
        const bool alongX = std::llabs(dx) >= std::llabs(dy);
        const long long n = std::max(std::llabs(dx), std::llabs(dy));
        for (long long i = 0; i < n; ++i) {
            const long long major = (alongX ? from.x() : from.y()) + ((alongX ? dx : dy) > 0 ? i : -i);
            const long long twice = 2 * i * (alongX ? dy : dx) + n;
            // This is floor(i * d / n + 1/2), where d is the shorter axis's signed distance.
            // Integer division truncates towards zero, so negative values take the second branch
            // to round down. With d = -1 and n = 4, step 2 gives twice = 0 and share 0 (-0.5 goes
            // up), and step 3 gives twice = -2 and share -(9 / 8) = -1.
            const long long share = twice >= 0 ? twice / (2 * n) : -((-twice + 2 * n - 1) / (2 * n));
            const long long minor = (alongX ? from.y() : from.x()) + share;
            const long long x = alongX ? major : minor, y = alongX ? minor : major;
            if (x >= 0 && x < size && y >= 0 && y < size)
                out.insert({static_cast<int>(x), static_cast<int>(y)});
        }
        return out;
    };
    // The far lines show that cutting must keep the rounding of the whole line. From (-50000, 3)
    // to (70001, 17), column 0 is step 50000, whose share is 50000 * 14 / 120001 = 5.83, so the
    // line enters on row 3 + 6 = 9.
    std::vector<std::pair<QPoint, QPoint>> lines = {
        {{0, 0}, {23, 7}},
        {{23, 7}, {0, 0}},
        {{3, 20}, {20, 3}},
        {{5, 0}, {6, 23}},
        {{-7, 30}, {30, -9}},
        {{-50000, 3}, {70001, 17}},
        {{12, -90001}, {2, 40000}},
        {{0, 0}, {11, 11}},
        {{11, 0}, {0, 11}},
        {{1, 2}, {24, 2}},
        {{-100000, -99999}, {100000, 100001}},
    };
    // And a spread of short and long ones in every direction.
    for (int k = 0; k < 200; ++k)
        lines.push_back({{(k * 37) % 61 - 18, (k * 53) % 59 - 17}, {(k * 71) % 67 - 20, (k * 29) % 63 - 19}});
    for (const auto &[from, to] : lines) {
        tk::Canvas c = blank(24);
        c.moveTo(from.x(), from.y());
        c.lineTo(to.x(), to.y());
        EXPECT_EQ(inked(c, black), reference(from, to, 24))
            << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
    }
}

TEST(Canvas, WidePenCoversThreePixelsAcross)
{
    tk::Canvas c = blank(30);
    c.pen.width = 3;
    c.moveTo(10, 5);
    c.lineTo(10, 15);
    std::set<Pixel> expected;
    // The last point drawn is (10, 14), since the end point is left out. The pen reaches one pixel
    // around each point, hence rows 4 to 15 and columns 9 to 11.
    for (int y = 4; y <= 15; ++y)
        for (int x = 9; x <= 11; ++x)
            expected.insert({x, y});
    EXPECT_EQ(inked(c, black), expected);
}

TEST(Canvas, LinesFarOutsideTheImageAreCutAndEnd)
{
    tk::Canvas c = blank(20);
    QElapsedTimer t;
    t.start();
    c.moveTo(-2000000000, 5);
    c.lineTo(2000000000, 5);
    // The distance here is 4294967294 on both axes, too large for an int. Even the 64-bit formula
    // of the previous test would overflow, as 2 * i * dy is already about 1.8e19 halfway along,
    // where the line meets the image.
    c.moveTo(2147483647, 2147483647);
    c.lineTo(-2147483647, -2147483647);
    // The limit covers both lines together. It fails if the canvas visits billions of steps
    // outside the image instead of going straight to the part that crosses it.
    EXPECT_LT(t.elapsed(), 1000);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(c.pixel(x, 5), black) << x;
    // The longest diagonal crosses the image corner to corner.
    EXPECT_EQ(c.pixel(10, 10), black);
}

TEST(Canvas, MarkerCircleIsCentredOnItsPoint)
{
    // The graph's marker: bounding box (x - 3, y - 3)-(x + 3, y + 3),
    // pen 3 wide, filled with the brush.
    tk::Canvas c = blank(30);
    c.pen.width = 3;
    c.pen.color = Qt::red;
    c.ellipse(12, 12, 18, 18);
    const int cx = 15, cy = 15;
    for (const Pixel &d : std::vector<Pixel>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, -1}})
        EXPECT_EQ(c.pixel(cx + d.first, cy + d.second), blue) << d.first << "," << d.second;
    // The outline runs at radius 3 and the pen adds one pixel on either side, so radii 2 to 4 are
    // red. Radius 1 is still brush and radius 5 is already background.
    for (int r : {2, 3, 4}) {
        EXPECT_EQ(c.pixel(cx + r, cy), red) << r;
        EXPECT_EQ(c.pixel(cx - r, cy), red) << r;
        EXPECT_EQ(c.pixel(cx, cy + r), red) << r;
        EXPECT_EQ(c.pixel(cx, cy - r), red) << r;
    }
    for (const Pixel &d : std::vector<Pixel>{{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {4, 4}})
        EXPECT_EQ(c.pixel(cx + d.first, cy + d.second), white) << d.first << "," << d.second;
    // Symmetric about the centre on both axes.
    const std::set<Pixel> ring = inked(c, red);
    for (const Pixel &p : ring) {
        EXPECT_TRUE(ring.count({2 * cx - p.first, p.second}));
        EXPECT_TRUE(ring.count({p.first, 2 * cy - p.second}));
    }
}

TEST(Canvas, ThinCircleIsOnePixelOnItsRadius)
{
    tk::Canvas c = blank(50);
    c.brush.clear = true;
    c.ellipse(10, 10, 40, 40); // centre (25, 25), radius 15
    const std::set<Pixel> ring = inked(c, black);
    // Both the left and right extremes, 10 and 40, are inked: the box's far edges belong to the
    // outline, unlike the end point of a line.
    for (const Pixel &p : std::vector<Pixel>{{40, 25}, {10, 25}, {25, 10}, {25, 40}})
        EXPECT_TRUE(ring.count(p)) << p.first << "," << p.second;
    for (const Pixel &p : std::vector<Pixel>{{41, 25}, {39, 25}, {25, 9}, {25, 11}, {25, 25}})
        EXPECT_FALSE(ring.count(p)) << p.first << "," << p.second;
    for (const Pixel &p : ring) {
        const double d = std::hypot(p.first - 25.0, p.second - 25.0);
        EXPECT_NEAR(d, 15.0, 0.75) << p.first << "," << p.second;
        // Symmetric under the eight reflections of the square.
        const int u = p.first - 25, v = p.second - 25;
        // Two reflections are enough to prove all eight: swapping the axes and mirroring left to
        // right generate the others, and each reflected pixel found in the ring is itself checked
        // in turn.
        EXPECT_TRUE(ring.count({25 + v, 25 + u}));
        EXPECT_TRUE(ring.count({25 - u, 25 + v}));
    }
    EXPECT_TRUE(inked(c, blue).empty()); // a clear brush fills nothing
}

TEST(Canvas, ArcsRunCounterClockwiseBetweenTheirRays)
{
    // The from and to points only give directions from the centre and need not lie on the circle:
    // (45, 25) is 20 pixels away from it. Since y grows downwards, counter-clockwise from the
    // right leads to the top of the image. Exchanging the two points selects the other part of the
    // circle.
    struct Case {
        const char *name;
        QPoint from, to;
        std::vector<Pixel> on, off;
    };
    // Centre (25, 25), radius 15.
    const std::vector<Case> cases = {
        {"right half, bottom to top",
         {25, 40},
         {25, 10},
         {{40, 25}, {25, 40}, {25, 10}},
         {{10, 25}, {24, 40}, {24, 10}}},
        {"left half, top to bottom", {25, 10}, {25, 40}, {{10, 25}, {25, 40}, {25, 10}}, {{40, 25}, {26, 40}}},
        {"first quarter, right to top",
         {45, 25},
         {25, 0},
         {{40, 25}, {35, 14}, {25, 10}},
         {{10, 25}, {25, 40}, {36, 36}}},
        {"equal rays, full circle", {45, 25}, {45, 25}, {{40, 25}, {10, 25}, {25, 10}, {25, 40}}, {}},
    };
    for (const Case &k : cases) {
        tk::Canvas c = blank(50);
        c.arc(10, 10, 40, 40, k.from.x(), k.from.y(), k.to.x(), k.to.y());
        for (const Pixel &p : k.on)
            EXPECT_EQ(c.pixel(p.first, p.second), black) << k.name << " " << p.first << "," << p.second;
        for (const Pixel &p : k.off)
            EXPECT_EQ(c.pixel(p.first, p.second), white) << k.name << " " << p.first << "," << p.second;
    }
}

TEST(Canvas, TextStandsOnItsTopLeftCornerOnTheBrush)
{
    tk::Canvas c = blank(80);
    // A black surround makes the white box behind the text visible, so its edges can be checked
    // from both sides: the corner pixels inside are white and their neighbours outside are still
    // black.
    c.brush.color = Qt::black;
    c.fillRect(0, 0, 80, 80);
    c.brush.color = Qt::white;
    c.fontColor = Qt::red;
    const QString text = QStringLiteral("88°");
    const int w = c.textWidth(text);
    const int h = c.textHeight(text);
    ASSERT_GT(w, 0);
    c.textOut(10, 20, text);
    EXPECT_EQ(c.pixel(10, 20), white);
    EXPECT_EQ(c.pixel(10 + w - 1, 20 + h - 1), white);
    EXPECT_EQ(c.pixel(9, 20), black);
    EXPECT_EQ(c.pixel(10, 19), black);
    EXPECT_EQ(c.pixel(10 + w, 20), black);
    EXPECT_EQ(c.pixel(10, 20 + h), black);
    // The glyphs lie inside the box, below its top edge.
    int inkTop = 1000;
    for (int y = 20; y < 20 + h; ++y)
        for (int x = 10; x < 10 + w; ++x)
            if (c.pixel(x, y) != white)
                inkTop = std::min(inkTop, y);
    EXPECT_GE(inkTop, 20);
    // If no glyph pixel was found, inkTop keeps its starting value of 1000 and this check fails.
    EXPECT_LT(inkTop, 20 + h);
    EXPECT_EQ(c.penPos(), QPoint(10 + w, 20));

    // With a clear brush only the glyphs are drawn.
    c.brush.clear = true;
    c.textOut(10, 50, text);
    EXPECT_EQ(c.pixel(10, 50), black);
}

TEST(Canvas, PixelsReadBackAsRgbAndZeroOutside)
{
    tk::Canvas c = blank(10);
    // The three channels differ, so a swap of red and blue would read back as 0x563412.
    c.setPixel(3, 4, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(c.pixel(3, 4), 0x123456u);
    EXPECT_EQ(c.pixel(-1, 0), 0u);
    EXPECT_EQ(c.pixel(0, 10), 0u);
}

// A window's drawing reaches the screen as drawn when a part of the window
// paints (two controls' places, say), and no other thread is woken for it:
// a tall picture copied at once is shared out among Qt's pooled threads.
TEST(Canvas, AWindowsDrawingReachesTheScreenOnThePaintingThread)
{
    tk::Form form;
    form.setClientSize(1024, 600);
    tk::Canvas &canvas = form.canvas();
    canvas.ensureSize(1024, 600);
    // Strips of differing hue, brightness and top edge make a shifted or misplaced copy show up in
    // the comparison. The hue stays within fromHsv's range, as the last strip gives 1016 * 359 /
    // 1024 = 356.
    for (int x = 0; x < 1024; x += 8) {
        canvas.brush.color = QColor::fromHsv(x * 359 / 1024, 200, 100 + x % 150);
        canvas.fillRect(x, (x * 7) % 300, x + 8, 600);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    // Reads the window back from the screen, so the comparison covers the whole way from the
    // canvas through painting. The conversion fixes the format, which QImage's equality also
    // compares.
    const auto screen = [&] {
        return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage drawn = canvas.image().copy(0, 0, 1024, 600);
    ASSERT_EQ(screen(), drawn);
    if (!threadwakes::countable())
        GTEST_SKIP() << "no /proc to count threads' wakes";
    canvas.brush.color = Qt::darkCyan;
    canvas.fillRect(0, 0, 1, 1); // the drawing changed: a paint shows it
    const long woken = threadwakes::during([&] {
        for (int i = 0; i < 5; ++i) {
            form.update(QRect(20, 60, 300, 500));
            form.update(QRect(600, 40 + i, 200, 400));
            // Qt merges pending updates, so handling events inside the loop gives separate paints,
            // each with two distant rectangles, rather than one paint for all the turns.
            QCoreApplication::processEvents();
        }
    });
    // The pixel changed at (0, 0) lies in neither updated rectangle, yet the whole window is
    // compared, so that change must have reached the screen too.
    EXPECT_EQ(screen(), canvas.image().copy(0, 0, 1024, 600));
    EXPECT_EQ(woken, 0) << "pooled threads woke as parts of a window painted";
}
