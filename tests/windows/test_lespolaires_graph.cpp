// The polar graph on the main window, and the curve choice and mouse
// adjustment on it.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/mainwindow.h"
#include "support/program.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace lespolaires;
using choixdescouleurs::lescouleurs;
using graphgeometry::Tpointecran;
using testenv::canvasColour;

namespace {

constexpr std::uint32_t black = 0;

std::uint32_t background()
{
    return lescouleurs[11];
}

std::uint32_t curve(int k)
{
    return lescouleurs[static_cast<std::size_t>(k)];
}

Tpointecran point(int k, int r)
{
    return pointsecran[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
}

// The program with a small polar in the spreadsheet and the table, shown
// at 1024 x 600 with curves 1 (4 knots) and 2 (8 knots) ticked:
// 5.2 knots at 24 degrees, 7.5 at 176 and 6.0 on curve 2 at 88 degrees
// (a lone point).
struct SmallPolar : ::testing::Test {
    void SetUp() override
    {
        program.create();
        testenv::distinctColours();
        polaireencours = QStringLiteral("Aurora");
        cell(1, 1, "5.2");
        cell(1, 20, "7.5");
        cell(2, 9, "6.0");
        w->lire1();
        testenv::showMainWindowAt(1024, 600);
        w->CheckListBox1->setChecked(0, true);
        w->CheckListBox1->setChecked(1, true);
        w->CheckListBox1ClickCheck();
    }
    void cell(int c, int r, const char *text) { w->StringGrid1->setCell(c, r, QString::fromLatin1(text)); }
    // Adjusting on: the box is ticked as Manual Edit shows it.
    void adjustOn() { w->CheckBox1->setChecked(true); }

    testenv::Program program;
    Tpolairedubateau *&w = polairedubateau;
};

} // namespace

TEST(PolarGraph, DrawnAtCreationBeforeTheWindowShows)
{
    testenv::Program program;
    program.create();
    // The design frame: left 273, so the axis stands at x = 286.
    EXPECT_FALSE(polairedubateau->isVisible());
    EXPECT_EQ(originex, 286);
    EXPECT_EQ(canvasColour(286, 100), black);
}

TEST_F(SmallPolar, GeometryAndPlottedPointsAt1024x600)
{
    EXPECT_EQ(originex, 286);
    EXPECT_EQ(originey, 277);
    EXPECT_EQ(echellegraphe, 22);
    EXPECT_EQ(point(1, 1), (Tpointecran{47, 105}));
    EXPECT_EQ(point(1, 20), (Tpointecran{12, -165}));
    EXPECT_EQ(point(2, 9), (Tpointecran{132, 5}));
    EXPECT_EQ(point(1, 9), (Tpointecran{}));
    EXPECT_EQ(tablepolaire(2, 9).label, 8);
    EXPECT_EQ(tablepolaire(3, 9).label, 88); // columns not drawn keep their labels
}

TEST_F(SmallPolar, PixelsOfTheDiagram)
{
    // The axis, three pixels wide.
    EXPECT_EQ(canvasColour(286, 30), black);
    EXPECT_EQ(canvasColour(285, 30), black);
    EXPECT_EQ(canvasColour(287, 30), black);
    EXPECT_EQ(canvasColour(284, 30), background());
    EXPECT_EQ(canvasColour(288, 30), background());
    EXPECT_EQ(canvasColour(705, 30), background());
    // The labels beside the axis cover it: "12" at (276, 7).
    EXPECT_EQ(canvasColour(286, 7), background());
    // The first ring (3 knots, 66 pixels) on its right half only, one pixel thin; the second (132).
    EXPECT_EQ(canvasColour(352, 277), black);
    EXPECT_EQ(canvasColour(351, 277), background());
    EXPECT_EQ(canvasColour(353, 277), background());
    EXPECT_EQ(canvasColour(220, 277), background());
    EXPECT_EQ(canvasColour(418, 277), black);
    EXPECT_EQ(canvasColour(419, 277), background());
    // The 88 degree ray ends at (687, 263), under its label; its last pixel is (686, 263).
    EXPECT_EQ(canvasColour(686, 263), black);
    EXPECT_EQ(canvasColour(686, 262), background());

    // The label "88°" stands with its top-left corner at (687, 255); the
    // graph's background ends at the spreadsheet panel (x = 706).
    int left = 10000, top = 10000, bottom = -1;
    for (int y = 245; y < 276; ++y)
        for (int x = 687; x < 706; ++x)
            if (canvasColour(x, y) != background()) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const int textHeight = polairedubateau->canvas().textHeight(QStringLiteral("88°"));
    EXPECT_GE(top, 255);
    EXPECT_LE(top, 255 + textHeight / 2);
    EXPECT_LT(bottom, 255 + textHeight);
    EXPECT_LE(left, 689);
}

TEST_F(SmallPolar, MarkersAndSegments)
{
    // The lone point of curve 2 at (418, 272): a ring in the curve's colour
    // around an inside of the background colour, over the 88 degree ray.
    EXPECT_EQ(canvasColour(418, 272), background());
    for (const QPoint &d : {QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3)})
        EXPECT_EQ(canvasColour(418 + d.x(), 272 + d.y()), curve(2)) << d.x() << "," << d.y();
    EXPECT_EQ(canvasColour(413, 272), background());
    EXPECT_EQ(canvasColour(413, 273), black); // the ray beyond the marker
    // Curve 1: markers at (333, 172) and (298, 442), joined by a segment 3 pixels wide.
    EXPECT_EQ(canvasColour(333, 169), curve(1));
    EXPECT_EQ(canvasColour(333, 166), background());
    EXPECT_EQ(canvasColour(298, 445), curve(1));
    for (int x = 315; x <= 317; ++x)
        EXPECT_EQ(canvasColour(x, 307), curve(1)) << x;
    EXPECT_EQ(canvasColour(319, 307), background());
}

TEST_F(SmallPolar, EmptyAndUnplottableCellsAreSkippedWithoutBreakingTheLine)
{
    // Curve 3 (12 knots): rows 1 to 3, a speed whose pixels leave the 32-bit
    // range at row 4, rows 5 and 6 empty, row 7; a speed that rounds onto
    // the origin at row 8.
    for (int r : {1, 2, 3, 7})
        cell(3, r, "6");
    cell(3, 4, "1000000000");
    cell(3, 8, "0.02");
    pointsecran[3][4] = {5, 5};
    w->lire1();
    w->CheckListBox1->setChecked(2, true);
    w->CheckListBox1ClickCheck(); // no error box: the test fails on any
    EXPECT_EQ(point(3, 4), (Tpointecran{}));
    EXPECT_EQ(point(3, 8), (Tpointecran{}));
    const Tpointecran p3 = point(3, 3), p7 = point(3, 7);
    EXPECT_EQ(p3, (Tpointecran{85, 101}));
    EXPECT_EQ(p7, (Tpointecran{126, 41}));
    // The segment from row 3 to row 7, halfway.
    const int mx = originex + (p3.x + p7.x) / 2;
    const int my = originey - (p3.y + p7.y) / 2;
    EXPECT_EQ(canvasColour(mx, my), curve(3)) << mx << "," << my;
    // The huge speed stays in the table as it is.
    EXPECT_EQ(tablepolaire(3, 4).vitesse, 1e9);
}

TEST_F(SmallPolar, UntickedCurveIsNotDrawnAndKeepsItsPoints)
{
    w->CheckListBox1->setChecked(1, false);
    w->CheckListBox1ClickCheck();
    EXPECT_EQ(canvasColour(421, 272), black); // the ray again, no marker
    EXPECT_EQ(point(2, 9), (Tpointecran{132, 5}));
}

TEST_F(SmallPolar, AllAndNone)
{
    for (int c = 1; c <= 10; ++c)
        cell(c, 5, "4");
    w->lire1();
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(courbecochee(i)) << i;
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(point(k, 5), (Tpointecran{73, 49})) << k;
    EXPECT_EQ(canvasColour(originex + 73, originey - 49 - 3), curve(10)); // the last curve lies on top

    QApplication::processEvents(); // the window repaints with every curve
    pointsecran[5][5] = {};
    QTest::mouseClick(w->BitBtn6, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(courbecochee(i)) << i;
    EXPECT_EQ(point(5, 5), (Tpointecran{})); // nothing plotted, nothing written
    EXPECT_EQ(point(6, 5), (Tpointecran{73, 49}));
    EXPECT_EQ(canvasColour(418 + 3, 272), black);
}

TEST_F(SmallPolar, CurveListsAndAdjustBoxRunTheirHandlers)
{
    w->CheckListBox2->setChecked(0, true);
    w->CheckListBox2->setSelected(0, true);
    cell(6, 9, "6.0");
    w->lire1();
    w->CheckListBox2->onClick(); // a plain click on the second list redraws
    EXPECT_EQ(point(6, 9), (Tpointecran{132, 5}));
    EXPECT_FALSE(w->CheckListBox2->selected(0));

    adjustOn();
    EXPECT_EQ(ajustsouris, 1);
    ajustsouris = 0;
    w->CheckListBox1->onClick(); // a plain click on the first list reads the adjust box
    EXPECT_EQ(ajustsouris, 1);
}

TEST_F(SmallPolar, HoverSelectsTheCellOfAPointWhileRecordingIsOff)
{
    tk::StringGrid *g = w->StringGrid1;
    struct Case {
        const char *caption;
        bool adjust;
        QPoint offset;
        int col, row;
        Qt::CursorShape cursor;
    };
    // Curve 1's point of row 1 is at (333, 172).
    const std::vector<Case> cases = {
        {"Recording OF", false, {2, -2}, 1, 1, Qt::ArrowCursor},
        {"Recording OF", true, {-2, 2}, 1, 1, Qt::PointingHandCursor},
        {"Recording OF >", true, {0, 0}, 1, 1, Qt::PointingHandCursor},
        {"Recording OF", true, {3, 0}, -1, -1, Qt::ArrowCursor},
        {"Recording ON", true, {0, 0}, 5, 5, Qt::CrossCursor},
        {"Recording OFF", true, {0, 0}, 5, 5, Qt::CrossCursor},
    };
    for (const Case &c : cases) {
        w->enronof->setCaption(QString::fromLatin1(c.caption));
        w->CheckBox1->setChecked(c.adjust);
        g->setSelection(5, 5);
        w->setCursor(Qt::CrossCursor);
        w->MouseMove({}, 333 + c.offset.x(), 172 + c.offset.y());
        EXPECT_EQ(g->col(), c.col) << c.caption << " " << c.offset.x();
        EXPECT_EQ(g->row(), c.row) << c.caption << " " << c.offset.x();
        EXPECT_EQ(w->cursor().shape(), c.cursor) << c.caption << " " << c.offset.x();
    }
}

TEST_F(SmallPolar, ReleaseOnRow1TakesTheRaysPointAtTheMousesHorizontalDistance)
{
    adjustOn();
    // Press on the marker's ring (the curve's colour), release straight below.
    w->MouseDown(Qt::LeftButton, {}, 336, 172);
    EXPECT_EQ(lignechoisie, 1);
    EXPECT_EQ(pointtouche, 1);
    EXPECT_EQ(courbechoisie, 1);
    w->MouseUp(Qt::LeftButton, {}, 333, 300);
    // dx = 47, dy = round(47 cot 24°) = 106: 5.27 knots.
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.27"));
    EXPECT_NEAR(tablepolaire(1, 1).vitesse, std::sqrt(47.0 * 47 + 106.0 * 106) / 22, 1e-12);
    EXPECT_EQ(point(1, 1), (Tpointecran{47, 106}));
    EXPECT_TRUE(program.folder.read(QStringLiteral("polaires/Aurora.pl")).startsWith("5.27\r\n"));
}

TEST_F(SmallPolar, ReleaseOnRow20TakesTheStraightDistance)
{
    adjustOn();
    // Through the window's own mouse events, with the right button.
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(298, 439));
    EXPECT_EQ(lignechoisie, 20);
    EXPECT_EQ(courbechoisie, 1);
    QTest::mouseRelease(w, Qt::RightButton, {}, QPoint(308, 462));
    // dx = 22, dy = 185: 8.47 knots.
    EXPECT_EQ(w->StringGrid1->cells(1, 20), QStringLiteral("8.47"));
    EXPECT_TRUE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
}

TEST_F(SmallPolar, RightButtonDragMovesThePointThenTheBackgroundPromptAsks)
{
    // X11 makes the context request on the press: it must wait for the
    // release, or its prompt would take the release and the point stay.
    struct Case {
        const char *name;
        std::function<void(Qt::MouseButton, QPoint)> press, move, release;
    };
    QWindow *window = w->windowHandle();
    const std::vector<Case> cases = {
        {"events sent in X11's order",
         [&](Qt::MouseButton b, QPoint p) {
             QTest::mousePress(w, b, {}, p);
             QContextMenuEvent request(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
             QApplication::sendEvent(w, &request);
         },
         [&](Qt::MouseButton, QPoint p) { QTest::mouseMove(w, p); },
         [&](Qt::MouseButton b, QPoint p) { QTest::mouseRelease(w, b, {}, p); }},
        {"through the window system's routing",
         [&](Qt::MouseButton b, QPoint p) { QTest::mousePress(window, b, {}, p); },
         [&](Qt::MouseButton, QPoint p) { QTest::mouseMove(window, p); },
         [&](Qt::MouseButton b, QPoint p) { QTest::mouseRelease(window, b, {}, p); }},
    };
    adjustOn();
    for (const Case &c : cases) {
        cell(1, 20, "7.5");
        w->lire1();
        w->CheckListBox1ClickCheck();
        const qsizetype asked = program.dialogs.shown().size();
        program.dialogs.expectWarning(QStringLiteral("Change the graphic background color ?"), false);
        c.press(Qt::RightButton, QPoint(298, 439));
        EXPECT_EQ(program.dialogs.shown().size(), asked) << c.name;
        c.move(Qt::RightButton, QPoint(303, 450));
        c.release(Qt::RightButton, QPoint(308, 462));
        QApplication::processEvents();
        EXPECT_EQ(w->StringGrid1->cells(1, 20), QStringLiteral("8.47")) << c.name;
        EXPECT_TRUE(program.dialogs.allConsumed()) << c.name;
        EXPECT_EQ(program.dialogs.shown().size(), asked + 1) << c.name;
    }
}

TEST_F(SmallPolar, ReleasesThatChangeNothing)
{
    struct Case {
        const char *name;
        bool adjust;
        QPoint press;
    };
    const std::vector<Case> cases = {
        {"adjust box unticked", false, {336, 172}},
        {"press on a lone marker's inside, no curve colour", true, {418, 272}},
        {"press 4 pixels off", true, {337, 172}},
    };
    for (const Case &c : cases) {
        w->CheckBox1->setChecked(c.adjust);
        w->MouseDown(Qt::LeftButton, {}, c.press.x(), c.press.y());
        w->MouseUp(Qt::LeftButton, {}, 400, 300);
        EXPECT_EQ(w->StringGrid1->cells(1, 1), QStringLiteral("5.2")) << c.name;
        EXPECT_EQ(w->StringGrid1->cells(2, 9), QStringLiteral("6.0")) << c.name;
        EXPECT_EQ(tablepolaire(1, 1).vitesse, 5.2) << c.name;
        EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Aurora.pl"))) << c.name;
    }
}

TEST_F(SmallPolar, ReleaseOnTheAxisEmptiesTheCell)
{
    adjustOn();
    w->MouseDown(Qt::LeftButton, {}, 336, 172);
    w->MouseUp(Qt::LeftButton, {}, originex, 100);
    EXPECT_EQ(w->StringGrid1->cells(1, 1), QString());
    EXPECT_EQ(tablepolaire(1, 1).vitesse, 0);
    EXPECT_EQ(point(1, 1), (Tpointecran{}));
}

TEST_F(SmallPolar, ReleaseWithNoScaleWritesNothing)
{
    // A window so narrow that the graph frame is 10 pixels wide: no scale.
    testenv::showMainWindowAt(25, 600);
    ASSERT_EQ(echellegraphe, 0);
    adjustOn();
    // A curve's colour is the colour under the origin (there the labels of the rings stand).
    lescouleurs[1] = canvasColour(originex, originey);
    w->MouseDown(Qt::LeftButton, {}, originex, originey);
    ASSERT_EQ(lignechoisie, 20);
    ASSERT_EQ(courbechoisie, 1);
    w->MouseUp(Qt::LeftButton, {}, originex + 5, originey + 5);
    EXPECT_EQ(w->StringGrid1->cells(1, 20), QStringLiteral("7.5"));
    EXPECT_EQ(tablepolaire(1, 20).vitesse, 7.5);
    EXPECT_FALSE(program.folder.exists(QStringLiteral("polaires/Aurora.pl")));
}
