// The main window's layout from its outer size, on every resize and paint.

#include "recorder/lespolaires.h"
#include "support/mainwindow.h"
#include "support/program.h"

#include <QApplication>
#include <QTest>

#include <map>
#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;

namespace {

// Uses the toolkit's own left, top, width and height, the values the layout code works with.
QRect bounds(const tk::ControlBase *c)
{
    return QRect(c->left(), c->top(), c->width(), c->height());
}

// Every control's class and bounds, in the order of the window's tree.
std::vector<std::pair<std::string, QRect>> allGeometries()
{
    std::vector<std::pair<std::string, QRect>> out;
    // findChildren walks the tree in the same order as long as the tree is unchanged, so two lists
    // can be compared index by index. The cast leaves out plain Qt widgets that are not toolkit
    // controls.
    for (QWidget *w : polairedubateau->findChildren<QWidget *>())
        if (const auto *c = dynamic_cast<const tk::ControlBase *>(w))
            out.emplace_back(typeid(*c).name(), bounds(c));
    return out;
}

void expectSameGeometries(const std::vector<std::pair<std::string, QRect>> &now,
                          const std::vector<std::pair<std::string, QRect>> &before)
{
    // The sizes must agree before the loop, which indexes both lists with the same i. The
    // assertion leaves only this helper, not the calling test.
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const QRect &a = now[i].second, &b = before[i].second;
        EXPECT_EQ(a, b) << i << " " << now[i].first << ": " << a.x() << "," << a.y() << " " << a.width() << "x"
                        << a.height() << " was " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();
    }
}

// copy makes an image of its own, so later painting on the canvas cannot change a picture already
// taken.
QImage clientImage()
{
    Tpolairedubateau *w = polairedubateau;
    return w->canvas().image().copy(0, 0, w->clientWidth(), w->clientHeight());
}

// Creates the program anew for each test. check uses EXPECT, so one run reports every control that
// is out of place.
struct LaidOut : ::testing::Test {
    void SetUp() override { program.create(); }
    void check(const std::map<const tk::ControlBase *, QRect> &expected)
    {
        for (const auto &[control, rect] : expected)
            EXPECT_EQ(bounds(control), rect) << control->asWidget()->objectName().toStdString() << " "
                                             << typeid(*control).name() << " at " << rect.x() << "," << rect.y();
    }
    testenv::Program program;
    // A reference to the global pointer, not a copy of it: the member is bound before SetUp calls
    // program.create, and each use reads the pointer's current value.
    Tpolairedubateau *&w = polairedubateau;
};

} // namespace

TEST_F(LaidOut, At1024x600)
{
    testenv::showMainWindowAt(1024, 600);
    // The three columns adjoin: Panel3 is 273 wide, Panel2 starts there with 433, and Panel4
    // starts at 273 + 433 = 706. Panel2's top is compared with itself, so only its other three
    // values are tested.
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
    // Ten swatches in two rows of five. For k = 7, (7 - 1) % 5 = 1 gives left 54, and the second
    // row gives top 72.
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
    // One size smaller must fall short of 305 / 13 = 23 pixels, which proves that the size found
    // is the smallest that fits. Size 8 is the lower bound, so nothing below it is tried.
    if (f.pointSize() > 8) {
        f.setPointSize(f.pointSize() - 1);
        EXPECT_LT(QFontMetrics(f).horizontalAdvance(QStringLiteral("20nds")), 305 / 13);
    }
    // The vertical origin is half of Panel2's height, 555 / 2 = 277 in integers, and the scale is
    // 433 x 0.05 = 21.65, rounded to 22.
    EXPECT_EQ(originex, 286);
    EXPECT_EQ(originey, 277);
    EXPECT_EQ(echellegraphe, 22);
}

TEST_F(LaidOut, At1280x768And800x480)
{
    // The rows below are filled by position, so the order of these fields must match them: ox, oy
    // and scale are the last three.
    struct Case {
        int ww, wh;
        int panel3, panel2w, panel2h, panel4w, panel4h, swatch, gap, gridw, gridh, col, row, ox, oy, scale;
    };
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
        // Panel4 starts where Panel2 ends, so rounding may leave no gap: 342 + 542 = 884 at 1280
        // pixels, 213 + 338 = 551 at 800.
        EXPECT_EQ(w->Panel4->left(), c.panel3 + c.panel2w) << at;
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(w->Shape[static_cast<std::size_t>(k)]->width(), c.swatch) << at << " " << k;
            // gap is the distance from one swatch to the next, not the space between them: at 800
            // pixels the third stands at 41 x 2 = 82.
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
    // The original handler is kept and called from the counting one, because it does the layout
    // and drawing that the test looks at.
    const tk::Handler formResize = w->onPaint;
    w->onPaint = [&] {
        ++paints;
        formResize();
    };
    // A ticked entry and a speed in the grid are set before the first picture, so both pictures
    // are made from the same input.
    w->CheckListBox1->setChecked(0, true);
    w->StringGrid1->setCell(1, 9, QStringLiteral("6.5"));
    w->lire1();

    testenv::showMainWindowAt(1280, 768);
    // Runs the event loop, so that pending resizes and paints are done before the layout and
    // picture are taken.
    QTest::qWait(50);
    const auto layout = allGeometries();
    const QImage drawing = clientImage();
    EXPECT_GT(paints, 0);

    // Going through a smaller size would expose a layout computed from the current bounds instead
    // of the window size, since the rounding errors would add up.
    testenv::showMainWindowAt(800, 480);
    testenv::showMainWindowAt(1280, 768);
    QTest::qWait(50);
    expectSameGeometries(allGeometries(), layout);
    EXPECT_TRUE(clientImage() == drawing);

    // A paint re-applies the whole layout and redraws, and schedules no other paint.
    paints = 0;
    w->update();
    // The wait is long enough for a repaint requested by the handler to arrive and raise the count
    // above 1.
    QTest::qWait(200);
    EXPECT_EQ(paints, 1);
    expectSameGeometries(allGeometries(), layout);
}

TEST_F(LaidOut, ShrunkWindowClampsSizesAtZero)
{
    testenv::showMainWindowAt(30, 40);
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        EXPECT_GE(c->width(), 0);
        EXPECT_GE(c->height(), 0);
    }
    EXPECT_EQ(w->Panel3->height(), 0);
    // At 1024 pixels the two share the width as 825 + 199. With only 30, Panel9 takes them all and
    // nothing is left for RadioGroup2.
    EXPECT_EQ(w->RadioGroup2->width(), 0);
    EXPECT_EQ(w->Panel9->width(), 30);
    EXPECT_EQ(w->GroupBox4->height(), 0);
    // Cells and font have lower limits above zero: 1 pixel for a column or row and 8 points for
    // the text.
    EXPECT_EQ(w->StringGrid1->defaultColWidth(), 1);
    EXPECT_EQ(w->StringGrid1->defaultRowHeight(), 1);
    EXPECT_EQ(w->StringGrid1->cellFont().pointSize(), 8);
    // Growing back gives the design layout again.
    testenv::showMainWindowAt(1024, 600);
    // Sizes clamped to 0 must not serve as the base for the next layout, or these controls would
    // stay collapsed.
    EXPECT_EQ(bounds(w->Panel4), QRect(706, 49, 310, 550));
    EXPECT_EQ(bounds(w->StringGrid1), QRect(0, 0, 305, 472));
    EXPECT_EQ(bounds(w->GroupBox4), QRect(0, 362, 273, 188));
    EXPECT_EQ(bounds(w->Memo2), QRect(4, 82, 268, 63));
}
