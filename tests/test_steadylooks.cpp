// Controls whose look goes back and forth keep what they show exactly, and
// cost the style's caches nothing more each time a look comes back.

#include "support/paintcounter.h"
#include "toolkit/controls.h"
#include "toolkit/steadypalette.h"

#include <QApplication>
#include <QProxyStyle>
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
