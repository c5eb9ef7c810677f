// The arithmetic of the polar graph and of the main window's layout.

#include "instruments/model/GPS_numbers.h"
#include "recorder/model/graphgeometry.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

using namespace graphgeometry;

TEST(GraphGeometry, DesignSizesScaleInIntegers)
{
    struct Case {
        bool height; // echellehauteur, else echellelargeur
        std::int32_t size, n, expected;
    };
    const std::vector<Case> cases = {
        {true, 600, 550, 555},   {true, 600, 22, 22},     {true, 600, 169, 169},   {true, 768, 550, 711},
        {true, 480, 550, 444},   {true, 0, 550, 0},       {false, 1024, 267, 268}, {false, 1024, 433, 433},
        {false, 1024, 273, 273}, {false, 1062, 433, 450}, {false, 968, 433, 410},  {false, 968, 273, 258},
        {false, 1280, 310, 387}, {false, 800, 33, 25},    {false, 800, 21, 16},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.height ? echellehauteur(c.size, c.n) : echellelargeur(c.size, c.n), c.expected)
            << (c.height ? "height " : "width ") << c.size << " " << c.n;
}

TEST(GraphGeometry, OriginAndScaleOfTheWindowSizes)
{
    struct Case {
        int ww, wh;
        Repere expected;
    };
    // Halves go to the even neighbour: 450 x 0.05 = 22.5 gives 22, 410 x 0.05 = 20.5 gives 20.
    const std::vector<Case> cases = {
        {1024, 600, {286, 277, 22}}, {1062, 600, {296, 277, 22}}, {968, 600, {271, 277, 20}},
        {1280, 768, {355, 355, 27}}, {800, 480, {226, 222, 17}},  {25, 600, {19, 277, 0}},
    };
    for (const Case &c : cases) {
        const Repere r = repere(echellelargeur(c.ww, 273), echellelargeur(c.ww, 433), echellehauteur(c.wh, 550));
        EXPECT_EQ(r.originex, c.expected.originex) << c.ww << "x" << c.wh;
        EXPECT_EQ(r.originey, c.expected.originey) << c.ww << "x" << c.wh;
        EXPECT_EQ(r.echellegraphe, c.expected.echellegraphe) << c.ww << "x" << c.wh;
    }
}

TEST(GraphGeometry, PlottedPoints)
{
    struct Case {
        double speed;
        int row;
        std::optional<Tpointecran> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {6.0, 9, Tpointecran{132, 5}},    {5.2, 1, Tpointecran{47, 105}},
        {7.5, 20, Tpointecran{12, -165}}, {0.02, 9, Tpointecran{0, 0}},
        {0, 5, Tpointecran{0, 0}},        {-6.0, 9, Tpointecran{-132, -5}},
        {1e9, 1, std::nullopt},           {1e9, 20, std::nullopt},
        {nan, 3, std::nullopt},           {std::numeric_limits<double>::infinity(), 3, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto p = pointpolaire(c.speed, c.row, 22, 286, 277);
        ASSERT_EQ(p.has_value(), c.expected.has_value()) << c.speed << " row " << c.row;
        if (p) {
            EXPECT_EQ(p->x, c.expected->x) << c.speed << " row " << c.row;
            EXPECT_EQ(p->y, c.expected->y) << c.speed << " row " << c.row;
        }
    }
    // An offset that fits whose screen point does not.
    EXPECT_FALSE(pointpolaire(1.0, 9, 22, std::numeric_limits<std::int32_t>::max() - 10, 277));
}

TEST(GraphGeometry, RayEndsAndAngleLabels)
{
    EXPECT_EQ(boutrayon(286, 277, 401, 88), QPoint(687, 263));
    EXPECT_EQ(boutrayon(286, 277, 401, 176), QPoint(314, 677));
    EXPECT_EQ(boutrayon(286, 277, 401, 24), QPoint(449, -89));
    EXPECT_EQ(etiquetteangle(286, 277, 22, 88), QPoint(687, 255));
    EXPECT_EQ(etiquetteangle(286, 277, 22, 176), QPoint(314, 669));
    EXPECT_EQ(angleligne(1), 24);
    EXPECT_EQ(angleligne(20), 176);
}

TEST(GraphGeometry, SpeedOfAMouseRelease)
{
    struct Case {
        int row;
        std::int32_t dx, dy, scale;
        std::optional<QString> text;
    };
    const std::vector<Case> cases = {
        // Row 1: dy = round(47 cot 24°) = 106, so 5.27 (the straight distance of (47, 105) would give 5.23).
        {1, 47, 0, 22, QStringLiteral("5.27")},
        {1, -47, 999, 22, QStringLiteral("5.27")}, // left of the axis: the mirror image; dy of the mouse unused
        {9, 132, 0, 22, QStringLiteral("6")},      // round(132 cot 88°) = 5
        {5, 0, 40, 22, QString()},                 // on the axis: speed 0, the empty text
        {20, 22, 185, 22, QStringLiteral("8.47")}, // row 20: the mouse's own vertical offset
        {20, -22, -185, 22, QStringLiteral("8.47")},
        {1, 47, 0, 0, std::nullopt}, // no scale: no speed
    };
    for (const Case &c : cases) {
        const auto v = vitessesouris(c.row, c.dx, c.dy, c.scale);
        ASSERT_EQ(v.has_value(), c.text.has_value()) << c.row << " " << c.dx;
        if (v) {
            EXPECT_TRUE(std::isfinite(*v));
            EXPECT_EQ(GPS::reelentexte(3, 1, *v), *c.text) << c.row << " " << c.dx;
        }
    }
    EXPECT_DOUBLE_EQ(*vitessesouris(1, 47, 0, 22), std::sqrt(47.0 * 47 + 106.0 * 106) / 22);
}

TEST(GraphGeometry, SpreadsheetCellsAndFont)
{
    EXPECT_EQ(largeurcolonne(305), 27);
    EXPECT_EQ(hauteurligne(472), 21);
    EXPECT_EQ(largeurcolonne(382), 33);
    EXPECT_EQ(hauteurligne(640), 28);
    EXPECT_EQ(largeurcolonne(237), 21);
    EXPECT_EQ(hauteurligne(352), 15);
    EXPECT_EQ(largeurcolonne(0), 1);
    EXPECT_EQ(hauteurligne(0), 1);

    EXPECT_EQ(taillepolice(0, [](int) { return 0; }), 8);         // a spreadsheet under 13 pixels
    EXPECT_EQ(taillepolice(30, [](int s) { return 3 * s; }), 10); // the first size that reaches it
    EXPECT_EQ(taillepolice(1000, [](int) { return 0; }), 255);    // widths of 0: the search still ends
    EXPECT_EQ(taillepolice(100000, [](int s) { return s; }), 255);
}

TEST(GraphGeometry, HoverAndPressFindPoints)
{
    Tpointsecran points{};
    points[1][3] = {47, 105};
    points[2][3] = {48, 106}; // close to curve 1's point: the later one wins
    points[4][7] = {-20, 30};
    Tcourbes shown{};
    shown[1] = shown[2] = shown[4] = true;

    struct Case {
        std::int64_t dx, dy;
        bool curve2Shown;
        std::optional<std::pair<int, int>> hover;
        int pressRow;
    };
    const std::vector<Case> cases = {
        {47, 105, true, std::pair{2, 3}, 3},      {47, 105, false, std::pair{1, 3}, 3},
        {45, 103, false, std::pair{1, 3}, 3}, // 2 pixels off on both axes
        {44, 105, false, std::nullopt, 3},    // 3 pixels off: no hover, still a press
        {43, 105, false, std::nullopt, 0},    // 4 pixels off: nothing
        {-20, 33, true, std::nullopt, 7},         {-18, 32, true, std::pair{4, 7}, 7},
        {1, -2, true, std::nullopt, 20}, // near the origin: the empty entries (0, 0) take part in a press
        {3000000000LL, 0, true, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        Tcourbes s = shown;
        s[2] = c.curve2Shown;
        EXPECT_EQ(pointsurvole(points, s, c.dx, c.dy), c.hover) << c.dx << "," << c.dy;
        EXPECT_EQ(lignetouchee(points, c.dx, c.dy), c.pressRow) << c.dx << "," << c.dy;
    }
    // A hidden curve's point gives no hover but a press.
    shown[4] = false;
    EXPECT_EQ(pointsurvole(points, shown, -20, 30), std::nullopt);
    EXPECT_EQ(lignetouchee(points, -20, 30), 7);
}

TEST(GraphGeometry, CurveByColourTakesTheLastInItsOrder)
{
    std::array<std::uint32_t, 16> colours{};
    for (std::uint32_t k = 1; k <= 15; ++k)
        colours[k] = 0x010101 * k;
    EXPECT_EQ(courbeparcouleur(0x010101 * 4, colours), 4);
    EXPECT_EQ(courbeparcouleur(0x010101 * 11, colours), 0); // the background is no curve
    EXPECT_EQ(courbeparcouleur(0x123456, colours), 0);
    // Order 1, 9, 3, 4, 2, 5, 6, 7, 8, 10.
    colours[9] = colours[2] = colours[1];
    EXPECT_EQ(courbeparcouleur(colours[1], colours), 2);
    colours[10] = colours[1];
    EXPECT_EQ(courbeparcouleur(colours[1], colours), 10);
    colours = {};
    colours[9] = colours[3] = 0xABCDEF;
    EXPECT_EQ(courbeparcouleur(0xABCDEF, colours), 3);
}
