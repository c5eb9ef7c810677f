// The sea-current window: its steps on the timer and on repaints, the force
// text and colours, the strip charts and the dials, the scale buttons and
// the timer menu.

#include "current/affichecourant.h"
#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "support/program.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace affichecourant;

namespace {

constexpr QRgb creme = 0xFFFBF0;
constexpr QRgb argent = 0xC0C0C0;
constexpr QRgb marron = 0x800000;
constexpr QRgb rouge = 0xFF0000;
constexpr QRgb noir = 0x000000;

class CurrentWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        GPS::moyennesgps = {};
        dircourant = 0;
        program.create();
        w = afcourant;
        timerRanAtCreation = w->Timer1->enabled() && w->Timer1->interval() == 1000 && !w->isVisible();
        // Steps run only when the test asks for them.
        w->Timer1->setEnabled(false);
    }

    QRgb px(int x, int y) { return w->canvas().pixel(x, y); }

    // The length of the bar drawn in a column of the force chart, from its
    // topmost to its lowest maroon pixel (the grid crosses it in cream).
    int bar(int column)
    {
        int top = -1, bottom = -1;
        for (int y = hautgrapheforce - 1; y <= hautgrapheforce + hauteurforce; ++y) {
            if (px(column, y) == marron) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        return top < 0 ? 0 : bottom - top + 1;
    }

    // The scale and direction labels, which lie on the charts.
    std::vector<tk::Label *> chartLabels() const { return {w->fmax, w->Label8, w->Label7, w->Label9}; }

    bool onChartLabel(int x, int y) const
    {
        for (const tk::Label *l : chartLabels())
            if (l->geometry().contains(x, y))
                return true;
        return false;
    }

    // Only the background and the grid in both charts, and their labels.
    void expectChartsCleared()
    {
        for (int x = 0; x < capacitehisto; ++x) {
            for (int y = 24; y < 120; ++y) {
                if (!onChartLabel(x, y)) {
                    ASSERT_EQ(px(x, y), (y == 48 || y == 72 || y == 96) ? creme : argent) << x << "," << y;
                }
            }
            for (int y = 160; y < 258; ++y) {
                if (!onChartLabel(x, y)) {
                    ASSERT_EQ(px(x, y), (y == 184 || y == 209 || y == 233) ? creme : argent) << x << "," << y;
                }
            }
        }
    }

    // Pixels of the label's text on the window's surface (neither silver nor cream).
    int textPixels(const tk::Label *l)
    {
        const QRect r = l->geometry();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += px(x, y) != argent && px(x, y) != creme;
        return n;
    }

    // What the label itself paints above the window's surface.
    static int pixelsAbove(tk::Label *l)
    {
        QImage above(l->width(), l->height(), QImage::Format_ARGB32);
        above.fill(Qt::transparent);
        l->render(&above, QPoint(), QRegion(), QWidget::RenderFlags());
        int n = 0;
        for (int y = 0; y < above.height(); ++y)
            for (int x = 0; x < above.width(); ++x)
                n += qAlpha(above.pixel(x, y)) != 0;
        return n;
    }

    static int countPixels(tk::Image *image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                n += image->canvas().pixel(x, y) == colour;
        return n;
    }

    static void settle() { QTest::qWait(60); }

    testenv::Program program;
    Tafcourant *w = nullptr;
    bool timerRanAtCreation = false;
};

} // namespace

TEST_F(CurrentWindow, AtCreation)
{
    EXPECT_EQ(w->caption(), QStringLiteral("The current"));
    EXPECT_EQ(w->minimumSize(), QSize(196, 261));
    EXPECT_EQ(w->maximumSize(), QSize(196, 261));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(capacitehisto, 196);
    EXPECT_EQ(histoforce, std::vector<std::int32_t>(196, 0));
    EXPECT_EQ(histodirection, std::vector<std::int32_t>(196, 0));
    EXPECT_EQ(indexhisto, -1);
    EXPECT_EQ(echelleforce, 4);
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("4 Nds"));
    EXPECT_EQ(w->Label8->top(), 167);
    EXPECT_EQ(w->Label7->top(), 192);
    EXPECT_EQ(w->Label9->top(), 216);
    expectChartsCleared();
    EXPECT_EQ(countPixels(w->Image1, creme), 1600);
    // The display timer runs from creation at 1 s, hidden as the window is.
    EXPECT_TRUE(timerRanAtCreation);
}

TEST_F(CurrentWindow, StepsFromTheAverages)
{
    const struct {
        const char *what;
        GPS::Tdonneesgps averages; // SOG, COG, STW, HDG
        const char *text;
        bool red;
        std::int32_t stored; // -1: nothing stored
        std::int32_t north;
        std::int32_t scale;
        int bar; // -1: not measured (a bar of exactly a quarter scale meets the grid)
    } cases[] = {
        {"course left of heading", {6, 350, 5, 10}, "2.15", true, 215, 297, 4, 52},
        {"small angle to starboard", {6, 45, 5, 30}, "1.74", true, 174, 93, 4, 42},
        {"current from the quarter", {5, 90, 5, 0}, "7.07", true, 707, 135, 8, 85},
        {"scale raised to 8 at the append", {6, 45, 5, 330}, "6.74", true, 674, 91, 8, 81},
        {"exactly one knot", {1, 90, 0, 0}, "1", false, 100, 0, 4, -1},
        {"half a hundredth: text up, stored to even", {2.125, 90, 0, 0}, "2.13", true, 212, 0, 4, 51},
        {"above the largest scale", {9, 90, 0, 0}, "9", true, 800, 0, 8, 96},
        // Nothing stored: the chart is cleared (the dots that bars leave on the
        // zero row, below the cleared area, stay).
        {"course equal to heading", {6, 100, 5, 100}, "0", false, -1, 0, 4, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w->FormCreate();
        dircourant = 0;
        GPS::moyennesgps = c.averages;
        w->Timer1Timer();
        EXPECT_EQ(w->laforce->caption(), QString::fromLatin1(c.text));
        EXPECT_EQ(w->laforce->fontColor(), c.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        EXPECT_EQ(lespolaires::polairedubateau->ecourant->fontColor(), c.red ? QColor(255, 0, 0) : QColor(0, 128, 0));
        if (c.stored < 0) {
            EXPECT_EQ(indexhisto, -1);
            expectChartsCleared();
        } else {
            EXPECT_EQ(indexhisto, 0);
            EXPECT_EQ(histoforce[0], c.stored);
            EXPECT_EQ(histodirection[0], c.north);
        }
        EXPECT_EQ(echelleforce, c.scale);
        if (c.bar >= 0) {
            EXPECT_EQ(bar(0), c.bar);
        }
    }
}

TEST_F(CurrentWindow, ScaleButtonsShowAtTheNextStep)
{
    GPS::moyennesgps = {3.1, 90, 0, 0};
    w->Timer1Timer();
    EXPECT_EQ(echelleforce, 4);
    EXPECT_EQ(bar(0), 74);

    w->BitBtn2->click(); // "-"
    EXPECT_EQ(echelleforce, 2);
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("4 Nds"));
    EXPECT_EQ(bar(0), 74);

    // The stored 3.1 knots overflow the 2-knot scale: the step raises it
    // again, while fmax shows the scale the step started with.
    w->Timer1Timer();
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("2 Nds"));
    EXPECT_EQ(echelleforce, 4);
    EXPECT_EQ(bar(0), 74);
    EXPECT_EQ(bar(1), 74);
    w->Timer1Timer();
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("4 Nds"));

    w->BitBtn1->click(); // "+ "
    EXPECT_EQ(echelleforce, 8);
    w->BitBtn1->click();
    EXPECT_EQ(echelleforce, 8);
    w->Timer1Timer();
    EXPECT_EQ(bar(0), 37);
}

TEST_F(CurrentWindow, HistoryScrollsOnceFull)
{
    // Forces 1.10, 1.11, ... knots: stored 110, 111, ...
    for (int i = 0; i < 197; ++i) {
        GPS::moyennesgps = {1.1 + i / 100.0, 90, 0, 0};
        w->Timer1Timer();
        ASSERT_EQ(indexhisto, std::min(i, 195));
    }
    EXPECT_EQ(histoforce[0], 111);
    EXPECT_EQ(histoforce[194], 305);
    EXPECT_EQ(histoforce[195], 306);
    EXPECT_EQ(bar(0), 27);
    EXPECT_EQ(bar(100), 51); // 211: 50.64 pixels
}

TEST_F(CurrentWindow, DirectionLineNeedsTwoSamples)
{
    GPS::moyennesgps = {3.1, 90, 0, 0}; // north-referenced 0
    w->Timer1Timer();
    EXPECT_EQ(bar(0), 74);
    for (int y = 160; y < 258; ++y)
        ASSERT_NE(px(0, y), marron) << y;

    GPS::moyennesgps = {3.1, 180, 0, 90}; // north-referenced 90
    w->Timer1Timer();
    EXPECT_EQ(histodirection[1], 90);
    EXPECT_EQ(px(0, 170), marron);
    EXPECT_EQ(px(1, 180), marron);
    EXPECT_EQ(px(1, 184), creme); // the grid is drawn over the line
    EXPECT_EQ(px(20, 170), argent);
}

TEST_F(CurrentWindow, LabelsLieOnTheSurfaceUnderWhatIsDrawnNext)
{
    // The labels paint nothing above the surface: the window shows the surface.
    for (tk::Label *l : chartLabels()) {
        SCOPED_TRACE(l->caption().toStdString());
        EXPECT_EQ(pixelsAbove(l), 0);
        // Cleared, the charts show them over the fill.
        EXPECT_GT(textPixels(l), 0);
        EXPECT_EQ(l->height(), 17);
    }
    // Full-scale bars at the 8-knot scale in the oldest 33 columns cover the
    // scale label: its 17 rows show the bars (the top row is the bar's end,
    // which a line leaves out).
    GPS::moyennesgps = {9, 90, 0, 0};
    for (int i = 0; i < 33; ++i)
        w->Timer1Timer();
    ASSERT_EQ(echelleforce, 8);
    ASSERT_EQ(w->fmax->caption(), QStringLiteral("8 Nds"));
    ASSERT_EQ(w->fmax->geometry(), QRect(0, 24, 33, 17));
    for (int x = 0; x < 33; ++x)
        for (int y = 25; y <= 40; ++y)
            ASSERT_EQ(px(x, y), marron) << x << "," << y;
    // The direction labels, which no line crosses, still show.
    for (tk::Label *l : {w->Label8, w->Label7, w->Label9})
        EXPECT_GT(textPixels(l), 0) << l->caption().toStdString();

    // A direction line through "90" covers it where it runs.
    const QRect r90 = w->Label8->geometry();
    w->FormCreate();
    GPS::moyennesgps = {0, 0, 1, 60}; // a current about the stern
    for (int i = 0; i < 20; ++i)
        w->Timer1Timer();
    const int y = hautgraphedirection + ordonneedirection(histodirection[0], hauteurdirection);
    ASSERT_TRUE(r90.contains(0, y)) << y;
    for (int x = r90.left(); x <= r90.right(); ++x)
        EXPECT_EQ(px(x, y), marron) << x;
}

TEST_F(CurrentWindow, DialsArrowTipAndBarbs)
{
    // Newest sample 30 degrees from north, current 30 degrees from the bow.
    ajouteechantillon(150, 30);
    forcecourant = 1.5;
    dircourant = 30;
    w->dessinecadrannord();
    w->dessinecadranbateau();
    for (tk::Image *dial : {w->Image3, w->Image1}) {
        SCOPED_TRACE(dial == w->Image3 ? "north dial" : "boat dial");
        tk::Canvas &c = dial->canvas();
        EXPECT_EQ(c.pixel(23, 13), rouge); // the shaft from the centre
        EXPECT_EQ(c.pixel(28, 6), rouge);  // the tip
        // Barbs end at the tip + (-1, 7) and + (-6, 4), offsets truncated;
        // rounded, the first would end at (27, 14) and its 3-pixel pen
        // would cover the row below.
        EXPECT_EQ(c.pixel(27, 12), rouge);
        EXPECT_NE(c.pixel(27, 14), rouge);
        EXPECT_EQ(c.pixel(23, 10), rouge);
        EXPECT_NE(c.pixel(22, 11), rouge);
    }
    // The pictures show their drawings.
    EXPECT_EQ(w->Image3->grab().toImage().pixel(28, 6) & 0xFFFFFF, rouge);
    EXPECT_EQ(w->Image1->grab().toImage().pixel(0, 0) & 0xFFFFFF, creme);
    EXPECT_EQ(w->Image3->canvas().pixel(0, 20), noir);  // the circle
    EXPECT_EQ(w->Image1->canvas().pixel(20, 4), noir);  // the bow
    EXPECT_EQ(w->Image1->canvas().pixel(11, 39), noir); // port side leaving the picture
    EXPECT_EQ(w->Image1->canvas().pixel(28, 39), noir); // starboard side
}

TEST_F(CurrentWindow, DialsWithoutArrowOrBlank)
{
    // Empty history: both dials stay blank.
    w->Timer1Timer();
    EXPECT_EQ(countPixels(w->Image1, creme), 1600);
    EXPECT_EQ(countPixels(w->Image3, creme), 1600);

    // A current under half a hundredth of a knot stores 0: outlines, no arrows.
    GPS::moyennesgps = {0.004, 90, 0, 0};
    w->Timer1Timer();
    ASSERT_EQ(indexhisto, 0);
    EXPECT_EQ(histoforce[0], 0);
    for (tk::Image *dial : {w->Image1, w->Image3}) {
        EXPECT_GT(countPixels(dial, noir), 100);
        EXPECT_EQ(countPixels(dial, rouge), 0);
    }

    // A step whose force is exactly 0 blanks both dials, outlines included.
    dircourant = 40;
    GPS::moyennesgps = {0, 90, 0, 0};
    w->Timer1Timer();
    EXPECT_EQ(indexhisto, 1); // the kept direction is not 0: a sample is stored
    EXPECT_EQ(countPixels(w->Image1, creme), 1600);
    EXPECT_EQ(countPixels(w->Image3, creme), 1600);
}

TEST_F(CurrentWindow, TimerMenu)
{
    const QList<QAction *> items = w->PopupMenu11->actions();
    ASSERT_EQ(items, (QList<QAction *>{w->imer2s1, w->imer10s1, w->imer30s1, w->imer60s1}));
    const QStringList captions{QStringLiteral("Timer à 1s"), QStringLiteral("Timer à 10s"),
                               QStringLiteral("Timer à 30s"), QStringLiteral("Timer à 60s")};
    const int intervals[] = {1000, 10000, 30000, 60000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_FALSE(items[i]->isChecked());
    }
    EXPECT_EQ(w->toolTip(), QStringLiteral("Right click to change the timer"));
    // A right click anywhere on the window, over a label too, opens the menu.
    w->show();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), w->Label2->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->Label2, &click);
    EXPECT_TRUE(w->PopupMenu11->isVisible());
    w->PopupMenu11->hide();

    for (int pick : {2, 3, 1, 0, 0}) {
        items[pick]->trigger();
        EXPECT_EQ(w->Timer1->interval(), intervals[pick]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(items[i]->isChecked(), i == pick) << pick << " " << i;
    }
}

TEST_F(CurrentWindow, TimerTakesSamplesWhileHidden)
{
    GPS::moyennesgps = {6, 350, 5, 10};
    w->Timer1->setInterval(5);
    w->Timer1->setEnabled(true);
    QTest::qWait(100);
    w->Timer1->setEnabled(false);
    EXPECT_FALSE(w->isVisible());
    EXPECT_GT(indexhisto, 2);
    EXPECT_EQ(lespolaires::polairedubateau->ecourant->fontColor(), QColor(255, 0, 0));
}

TEST_F(CurrentWindow, RepaintsTakeOneSampleEachAndNeverLoop)
{
    GPS::moyennesgps = {6, 350, 5, 10};
    lespolaires::polairedubateau->ecourantClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    settle();
    // Showing repaints the window, which takes a sample.
    const int shown = indexhisto;
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 1);
    settle();
    EXPECT_EQ(indexhisto, shown);

    // A tick shows its drawing without taking a second sample.
    w->Timer1Timer();
    settle();
    EXPECT_EQ(indexhisto, shown + 1);

    // A repaint takes one; repaints that come together share it.
    w->repaint();
    settle();
    EXPECT_EQ(indexhisto, shown + 2);
    w->update();
    w->update();
    settle();
    EXPECT_EQ(indexhisto, shown + 3);

    // A changed force text is followed by one more step, after the tick.
    GPS::moyennesgps = {6, 45, 5, 30};
    w->Timer1Timer();
    EXPECT_EQ(indexhisto, shown + 4);
    settle();
    EXPECT_EQ(indexhisto, shown + 5);

    // 7.07 knots raise the scale during the step; the next step shows it in
    // fmax, which calls for one more.
    GPS::moyennesgps = {5, 90, 5, 0};
    w->Timer1Timer();
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("4 Nds"));
    settle();
    EXPECT_EQ(indexhisto, shown + 8);
    EXPECT_EQ(w->fmax->caption(), QStringLiteral("8 Nds"));

    // Hidden, a change calls for nothing more.
    lespolaires::polairedubateau->ecourantClick();
    EXPECT_FALSE(w->isVisible());
    GPS::moyennesgps = {6, 350, 5, 10};
    w->Timer1Timer();
    settle();
    EXPECT_EQ(indexhisto, shown + 9);
}

TEST_F(CurrentWindow, NoStepStartsInsideAnother)
{
    GPS::moyennesgps = {6, 350, 5, 10};
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    settle();
    const int before = indexhisto;

    // The step turns the main window's button green; while it does, a tick
    // and a repaint are asked for from inside the step.
    struct Inside : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::PaletteChange && !done) {
                done = true;
                at = indexhisto;
                afcourant->Timer1Timer();
                afcourant->repaint();
                after = indexhisto;
            }
            return false;
        }
        bool done = false;
        int at = -2, after = -2;
    } inside;
    lespolaires::polairedubateau->ecourant->installEventFilter(&inside);
    GPS::moyennesgps = {0.5, 90, 0, 0};
    w->Timer1Timer();
    lespolaires::polairedubateau->ecourant->removeEventFilter(&inside);
    ASSERT_TRUE(inside.done);
    EXPECT_EQ(inside.after, inside.at);
    EXPECT_EQ(indexhisto, before + 1);
    // What was asked for runs once the step has ended, in one more step.
    settle();
    EXPECT_EQ(indexhisto, before + 2);
}

TEST_F(CurrentWindow, ChartsDrawnWhileHiddenShowWhenTheWindowShows)
{
    // Steps taken hidden draw into the surface that a later showing puts on
    // the screen: the picture shown is the one they drew.
    GPS::moyennesgps = {6, 350, 5, 10};
    for (int i = 0; i < 3; ++i)
        w->Timer1Timer();
    ASSERT_FALSE(w->isVisible());
    ASSERT_EQ(indexhisto, 2);
    const int hidden = bar(0);
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(bar(1), hidden);
    EXPECT_EQ(bar(2), hidden);

    lespolaires::polairedubateau->ecourantClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    settle();
    EXPECT_EQ(bar(0), hidden);
    const QImage shown = w->grab().toImage();
    // The two charts, as expectChartsCleared reads them, where no control
    // covers them.
    int differing = 0;
    for (int x = 0; x < capacitehisto; ++x)
        for (int y = 24; y < 258; ++y)
            differing +=
                (y < 120 || y >= 160) && !w->childAt(x, y) && (shown.pixel(x, y) & 0xFFFFFF) != (px(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}
