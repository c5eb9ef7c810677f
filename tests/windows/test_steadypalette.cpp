// Controls whose look goes back and forth: a button's colours and a list's
// scroll bar keep what they show exactly, and cost the style's caches and
// the screen nothing more each time a look comes back.

#include "support/paintcounter.h"
#include "toolkit/controls.h"
#include "toolkit/listbox.h"
#include "toolkit/steadypalette.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Records the palette keys that button panels are drawn with: the style
// caches each panel's picture under its palette's key.
class PanelKeys : public QProxyStyle {
public:
    PanelKeys() : QProxyStyle(QApplication::style()->name()) {}
    void drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        if (e == PE_PanelButtonCommand)
            keys.insert(o->palette.cacheKey());
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
    mutable std::set<qint64> keys;
};

} // namespace

TEST(SteadyPalettes, AKeptLookKeepsItsKeyAndTheLooksAreBounded)
{
    tk::SteadyPalettes looks;
    auto look = [](int red) {
        QPalette p;
        p.setColor(QPalette::ButtonText, QColor(red, 0, 0));
        return p;
    };
    const qint64 first = looks.steady(look(1)).cacheKey();
    EXPECT_EQ(looks.steady(look(1)).cacheKey(), first) << "the same contents, another palette";
    EXPECT_NE(looks.steady(look(2)).cacheKey(), first);
    EXPECT_EQ(looks.steady(look(1)).cacheKey(), first) << "a look that comes back";
    EXPECT_EQ(looks.steady(look(1)), look(1));
    for (int red = 0; red < 100; ++red)
        looks.steady(look(red));
    EXPECT_EQ(looks.size(), tk::SteadyPalettes::capacity);
    EXPECT_EQ(looks.steady(look(99)), look(99));
}

TEST(Button, AFontColourGoingBackAndForthDrawsOnePalettePerLook)
{
    // The sea current's button turns red and green each time the current
    // crosses a knot, for hours.
    const QColor red(255, 0, 0), green(0, 128, 0);
    PanelKeys style;
    QWidget window;
    window.resize(120, 40);
    auto *button = new tk::Button(&window, QStringLiteral("Edit the current"));
    button->setStyle(&style);
    button->setBounds(5, 5, 110, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 20; ++i) {
        button->setFontColor(i % 2 ? green : red);
        button->repaint();
    }
    EXPECT_LE(style.keys.size(), 3u) << "the first look, red and green";

    // And the look drawn is the one set.
    QWidget other;
    other.resize(120, 40);
    auto *fresh = new tk::Button(&other, QStringLiteral("Edit the current"));
    fresh->setStyle(&style);
    fresh->setBounds(5, 5, 110, 25);
    fresh->setFontColor(green);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    EXPECT_EQ(button->grab().toImage(), fresh->grab().toImage());
}

TEST(ListBox, TheScrollBarPaintsOnlyWhenItsPictureChanges)
{
    struct Case {
        const char *name;
        int height;
        bool barPaints;
    };
    const std::vector<Case> cases = {
        // The main window's sentence list: one row, no room for a slider.
        {"one row", 22, false},
        {"five rows", 102, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = [&](QWidget &window, int lines) {
            window.resize(200, 120);
            auto *list = new tk::ListBox(&window);
            list->setBounds(0, 0, 101, c.height);
            for (int i = 0; i < lines; ++i)
                list->insertLine(0, QStringLiteral("$IIMWV,%1.5,R,12.1,N,A*00").arg(i));
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            return list;
        };
        // Until the screen shows every change made so far, the window
        // system's own paints of the resized view included.
        auto settle = [](tk::ListBox *list) {
            EXPECT_TRUE(QTest::qWaitFor([list] { return !list->refreshPending(); }, 2000));
            QTest::qWait(50);
        };
        QWidget window;
        tk::ListBox *list = shown(window, 12);
        settle(list);
        ASSERT_TRUE(list->verticalScrollBar()->isVisible());
        PaintCounter barPaints(list->verticalScrollBar());
        // As while recording: a line at a time at the top, the range growing.
        for (int i = 12; i < 16; ++i) {
            list->insertLine(0, QStringLiteral("$IIMWV,%1.5,R,12.1,N,A*00").arg(i));
            settle(list);
        }
        EXPECT_EQ(barPaints.n > 0, c.barPaints);
        // What shows is what a list made with these lines shows.
        QWidget other;
        tk::ListBox *fresh = shown(other, 16);
        settle(fresh);
        EXPECT_EQ(list->grab().toImage(), fresh->grab().toImage());
    }
}
