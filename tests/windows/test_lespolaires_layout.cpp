// The main window's layout from its outer size, on every resize and paint.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/mainwindow.h"
#include "support/program.h"

#include <QApplication>
#include <QTest>

#include <map>
#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;
using choixdescouleurs::lescouleurs;

namespace {

// Positions count from the control's parent, not from the window: StringGrid1 is expected at 0,0
// although its panel, Panel4, starts at 706,49.
QRect bounds(const tk::ControlBase *c)
{
    return QRect(c->left(), c->top(), c->width(), c->height());
}

// Every control's class and bounds, in the order of the window's tree.
std::vector<std::pair<std::string, QRect>> allGeometries()
{
    std::vector<std::pair<std::string, QRect>> out;
    // findChildren searches recursively, so nested controls are listed too. The cast drops plain
    // Qt widgets that are not toolkit controls.
    for (QWidget *w : polairedubateau->findChildren<QWidget *>())
        if (const auto *c = dynamic_cast<const tk::ControlBase *>(w))
            out.emplace_back(typeid(*c).name(), bounds(c));
    return out;
}

// Entries are matched by index, so both lists must come from the same window tree. Only the
// rectangles are compared; the class name just makes a failure readable.
void expectSameGeometries(const std::vector<std::pair<std::string, QRect>> &now,
                          const std::vector<std::pair<std::string, QRect>> &before)
{
    // A size mismatch leaves this function at once, which keeps the loop from indexing past the
    // end of the shorter list. The calling test still goes on.
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const QRect &a = now[i].second, &b = before[i].second;
        EXPECT_EQ(a, b) << i << " " << now[i].first << ": " << a.x() << "," << a.y() << " " << a.width() << "x"
                        << a.height() << " was " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    }
}

// Reads the window's own drawing surface, cut to the client area. Child controls are not part of
// it, unlike in onScreen(), which renders them too.
QImage clientImage()
{
    Tpolairedubateau *w = polairedubateau;
    return w->canvas().image().copy(0, 0, w->clientWidth(), w->clientHeight());
}

struct LaidOut : ::testing::Test {
    void SetUp() override { program.create(); }
    // The map is keyed by pointer, so failures come in address order, not in the order written. A
    // control listed twice would keep its first rectangle and silently lose the second.
    void check(const std::map<const tk::ControlBase *, QRect> &expected)
    {
        for (const auto &[control, rect] : expected)
            EXPECT_EQ(bounds(control), rect) << control->asWidget()->objectName().toStdString() << " "
                                             << typeid(*control).name() << " at " << rect.x() << "," << rect.y();
    }
    testenv::Program program;
    // A reference to the global pointer, not a copy: members are initialised before SetUp()
    // creates the window, so a copy would keep the value from before create().
    Tpolairedubateau *&w = polairedubateau;
};

} // namespace

TEST_F(LaidOut, At1024x600)
{
    testenv::showMainWindowAt(1024, 600);
    // The columns must meet: 273 + 433 = 706, where Panel4 starts, and Panel4 ends at 1016, 8
    // short of the window. GroupBox2 and GroupBox3 share one rectangle, as do GroupBox4 and
    // GroupBox5, because the modes swap them. Panel2's top is compared with itself, so it is left
    // unchecked here.
    check({
        {w->Panel7, {0, 0, 1024, 50}},        {w->RadioGroup2, {0, -7, 825, 56}},
        {w->Panel9, {825, 1, 199, 50}},       {w->Panel3, {0, 49, 273, 550}},
        {w->Panel4, {706, 49, 310, 550}},     {w->Panel2, {273, w->Panel2->top(), 433, 555}},
        {w->enronof, {706, 24, 121, 25}},     {w->ecourant, {706, 0, 121, 25}},
        {w->GroupBox1, {0, 0, 273, 169}},     {w->GroupBox2, {0, 169, 273, 193}},
        {w->GroupBox3, {0, 169, 273, 193}},   {w->GroupBox4, {0, 362, 273, 188}},
        {w->GroupBox5, {0, 362, 273, 188}},   {w->Panel1, {8, 40, 257, 125}},
        {w->CheckListBox1, {0, 22, 257, 22}}, {w->CheckListBox2, {0, 44, 257, 22}},
        {w->Memo1, {10, 88, 253, 81}},        {w->Memo2, {4, 82, 268, 63}},
        {w->StringGrid1, {0, 0, 305, 472}},   {w->nompolaire, {0, 472, 305, 30}},
        {w->CheckBox1, {441, 524, 265, 30}},
    });
    // The swatches are numbered from 1 and stand in two rows of five. For k = 7 the column is (7 -
    // 1) % 5 = 1, so left is 54, and the top is 72 as k is above 5.
    const int lefts[] = {0, 54, 108, 162, 216};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(bounds(w->Shape[static_cast<std::size_t>(k)]), QRect(lefts[(k - 1) % 5], k <= 5 ? 4 : 72, 33, 15))
            << k;
    EXPECT_EQ(w->StringGrid1->defaultColWidth(), 27);
    EXPECT_EQ(w->StringGrid1->defaultRowHeight(), 21);
    EXPECT_EQ(w->CheckListBox1->itemHeight(), 20);
    EXPECT_EQ(w->CheckListBox2->itemHeight(), 20);
    // The spreadsheet's font: the first size whose "20nds" reaches 305 div 13.
    QFont f = w->StringGrid1->cellFont();
    EXPECT_EQ(f.family(), QStringLiteral("Arial Narrow"));
    EXPECT_TRUE(f.bold());
    EXPECT_GE(QFontMetrics(f).horizontalAdvance(QStringLiteral("20nds")), 305 / 13);
    // Together with the check above, this proves the size is the smallest that fits: one point
    // less must fall short of 305 / 13 = 23 pixels. At 8 points there is nothing to try, since 8
    // is the floor that the shrunk window also ends at.
    if (f.pointSize() > 8) {
        f.setPointSize(f.pointSize() - 1);
        EXPECT_LT(QFontMetrics(f).horizontalAdvance(QStringLiteral("20nds")), 305 / 13);
    }
    EXPECT_EQ(originex, 286);
    EXPECT_EQ(originey, 277);
    EXPECT_EQ(echellegraphe, 22);
}

TEST_F(LaidOut, At1280x768And800x480)
{
    struct Case {
        int ww, wh;
        int panel3, panel2w, panel2h, panel4w, panel4h, swatch, gap, gridw, gridh, col, row, ox, oy, scale;
    };
    // Panel4's left edge follows from the two widths before it: 342 + 542 = 884 in the first case,
    // 213 + 338 = 551 in the second. The larger window comes first, so the second case also covers
    // shrinking an existing layout.
    const std::vector<Case> cases = {
        {1280, 768, 342, 542, 711, 387, 718, 41, 67, 382, 640, 33, 28, 355, 355, 27},
        {800, 480, 213, 338, 444, 242, 430, 25, 41, 237, 352, 21, 15, 226, 222, 17},
    };
    for (const Case &c : cases) {
        testenv::showMainWindowAt(c.ww, c.wh);
        const std::string at = std::to_string(c.ww) + "x" + std::to_string(c.wh);
        EXPECT_EQ(w->Panel3->width(), c.panel3) << at;
        EXPECT_EQ(w->Panel2->left(), c.panel3) << at;
        EXPECT_EQ(w->Panel2->width(), c.panel2w) << at;
        EXPECT_EQ(w->Panel2->height(), c.panel2h) << at;
        EXPECT_EQ(w->Panel4->width(), c.panel4w) << at;
        EXPECT_EQ(w->Panel4->height(), c.panel4h) << at;
        EXPECT_EQ(w->Panel4->left(), c.panel3 + c.panel2w) << at;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(w->Shape[static_cast<std::size_t>(k)]->width(), c.swatch) << at << " " << k;
            EXPECT_EQ(w->Shape[static_cast<std::size_t>(k)]->left(), c.gap * ((k - 1) % 5)) << at << " " << k;
        }
        EXPECT_EQ(w->StringGrid1->width(), c.gridw) << at;
        EXPECT_EQ(w->StringGrid1->height(), c.gridh) << at;
        EXPECT_EQ(w->StringGrid1->defaultColWidth(), c.col) << at;
        EXPECT_EQ(w->StringGrid1->defaultRowHeight(), c.row) << at;
        EXPECT_EQ(originex, c.ox) << at;
        EXPECT_EQ(originey, c.oy) << at;
        EXPECT_EQ(echellegraphe, c.scale) << at;
    }
}

TEST_F(LaidOut, ResizingBackGivesTheSameLayoutAndDrawingWithoutAPaintLoop)
{
    int paints = 0;
    // The handler is copied before it is replaced, so the counting wrapper calls the real one and
    // not itself.
    const tk::Handler formResize = w->onPaint;
    w->onPaint = [&] {
        ++paints;
        formResize();
    };
    w->CheckListBox1->setChecked(0, true);
    w->StringGrid1->setCell(1, 9, QStringLiteral("6.5"));
    w->lire1();

    testenv::showMainWindowAt(1280, 768);
    // Runs the event loop so that pending paints are done before the layout and the drawing are
    // recorded.
    QTest::qWait(50);
    const auto layout = allGeometries();
    const QImage drawing = clientImage();
    EXPECT_GT(paints, 0);

    // The detour through the smaller size would leave traces if any size were worked out from the
    // previous layout instead of from the window.
    testenv::showMainWindowAt(800, 480);
    testenv::showMainWindowAt(1280, 768);
    QTest::qWait(50);
    expectSameGeometries(allGeometries(), layout);
    EXPECT_TRUE(clientImage() == drawing);

    // A paint re-applies the whole layout and redraws, and schedules no other paint.
    paints = 0;
    // update() merely schedules a paint. The 200 ms wait gives a handler that triggers further
    // paints time to show itself, as the count would then exceed 1.
    w->update();
    QTest::qWait(200);
    EXPECT_EQ(paints, 1);
    expectSameGeometries(allGeometries(), layout);
}

TEST_F(LaidOut, ShrunkWindowClampsSizesAtZero)
{
    // Far smaller than the fixed parts of the layout. RadioGroup2 is what remains beside Panel9,
    // which takes the full width of 30, so nothing is left for it.
    testenv::showMainWindowAt(30, 40);
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        EXPECT_GE(c->width(), 0);
        EXPECT_GE(c->height(), 0);
    }
    EXPECT_EQ(w->Panel3->height(), 0);
    EXPECT_EQ(w->RadioGroup2->width(), 0);
    EXPECT_EQ(w->Panel9->width(), 30);
    EXPECT_EQ(w->GroupBox4->height(), 0);
    // Cell sizes stop at 1 and the font at 8 points, whereas panels and boxes may go down to 0.
    EXPECT_EQ(w->StringGrid1->defaultColWidth(), 1);
    EXPECT_EQ(w->StringGrid1->defaultRowHeight(), 1);
    EXPECT_EQ(w->StringGrid1->cellFont().pointSize(), 8);
    // Growing back gives the design layout again.
    testenv::showMainWindowAt(1024, 600);
    EXPECT_EQ(bounds(w->Panel4), QRect(706, 49, 310, 550));
    EXPECT_EQ(bounds(w->StringGrid1), QRect(0, 0, 305, 472));
    EXPECT_EQ(bounds(w->GroupBox4), QRect(0, 362, 273, 188));
    EXPECT_EQ(bounds(w->Memo2), QRect(4, 82, 268, 63));
}

namespace {

// What the user sees of the main window: the window and its controls.
QImage onScreen()
{
    // Pending events are handled first, so the picture shows the state after the latest change.
    // grab() then renders the window together with its children.
    QApplication::processEvents();
    return polairedubateau->grab().toImage();
}

QColor seen(const QImage &image, QPoint p)
{
    return image.pixelColor(p);
}

} // namespace

TEST_F(LaidOut, ClientAreaLeftUncoveredAfterAShrinkShowsTheWindowsColour)
{
    testenv::distinctColours();
    w->CheckListBox1->setChecked(0, true);
    w->StringGrid1->setCell(1, 9, QStringLiteral("6.5"));
    w->lire1();
    // The large size is drawn first on purpose: whatever it painted outside the smaller layout
    // would show up as a leftover.
    testenv::showMainWindowAt(1280, 768);
    testenv::showMainWindowAt(800, 480);
    const QImage image = onScreen();
    const QColor window = w->windowColor();
    // Right of the spreadsheet panel and under it, below the top band: no
    // control lies there and the graph is not drawn there.
    const int right = w->Panel4->left() + w->Panel4->width();
    // At 800x480 the right edge is 551 + 242 = 793, which leaves a narrow strip to look at. The
    // assertion below makes sure that it exists.
    const int bottom = w->Panel4->top() + w->Panel4->height();
    ASSERT_LT(right, image.width());
    int checked = 0;
    for (int x = w->Panel4->left(); x < image.width(); ++x)
        for (int y = w->Panel7->height(); y < image.height(); ++y)
            if (x >= right || y >= bottom) {
                EXPECT_EQ(seen(image, QPoint(x, y)), window) << x << "," << y;
                // Counting the pixels keeps the test from passing on an empty strip.
                ++checked;
            }
    EXPECT_GT(checked, 0);
    // The graph's background is drawn anew up to the spreadsheet panel.
    EXPECT_EQ(testenv::canvasColour(w->Panel4->left() - 1, 470), lescouleurs[11]);
}

TEST_F(LaidOut, AdjustBoxHidesTheGraphUnderIt)
{
    testenv::distinctColours();
    w->BitBtn4Click(); // every curve
    testenv::showMainWindowAt(1280, 768);
    // The modes show this box in Manual Edit alone, so it is made visible by hand.
    w->CheckBox1->setVisible(true);
    const QImage image = onScreen();
    const QRect box(w->CheckBox1->left(), w->CheckBox1->top(), w->CheckBox1->width(), w->CheckBox1->height());
    // The box's background is its parent's colour all over, past its caption too.
    const QColor window = w->windowColor();
    int covered = 0;
    // QRect::right() is the last column inside the rectangle, so right - 20 up to right covers 21
    // columns, the factor used in the expected count.
    for (int x = box.right() - 20; x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            covered += seen(image, QPoint(x, y)) == window ? 1 : 0;
    EXPECT_EQ(covered, 21 * box.height());
    // The graph's background lies under it on the window's surface.
    bool drawn = false;
    // One pixel of another colour is enough. Without this check the count above would also pass if
    // the graph had never been drawn in that place.
    for (int x = box.right() - 20; x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            drawn = drawn || QColor(w->canvas().pixel(x, y)) != window;
    EXPECT_TRUE(drawn);
}

TEST_F(LaidOut, SeaStateCoversLoadAPolarBeforeAnyColourIsApplied)
{
    // As after a start whose port failed to open: the activation that
    // colours the boxes never ran.
    testenv::showMainWindowAt(1024, 600);
    // Mode 2 is the one mode that shows GroupBox4 and GroupBox5 together, and both occupy the same
    // rectangle.
    w->RadioGroup2->setItemIndex(2); // Auto recording with confirmation
    ASSERT_TRUE(w->GroupBox4->isVisible());
    ASSERT_TRUE(w->GroupBox5->isVisible());
    // The picture is of the whole window, so the box's position has to be mapped from its parent
    // to the window before cutting.
    const QRect seaState(w->GroupBox5->mapTo(w, QPoint(0, 0)), w->GroupBox5->size());
    const QImage both = onScreen().copy(seaState);
    // Hiding the lower box must not change a single pixel, provided the upper one paints its whole
    // background.
    w->GroupBox4->setVisible(false);
    const QImage alone = onScreen().copy(seaState);
    w->GroupBox4->setVisible(true);
    EXPECT_TRUE(both == alone) << "\"Load a polar\" shows through \"Sea state\"";
}
