// The sea current's computation, its history with the force scale, and the
// geometry of the charts and dials.

#include "current/model/affichecourant_maths.h"
#include "instruments/model/GPS.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace affichecourant;

namespace {

// One row for calculecourant. The previous direction is an input because the function leaves
// dircourant alone when either speed is zero.
struct CurrentCase {
    const char *what;
    GPS::Tdonneesgps averages; // SOG, COG, STW, HDG
    double previousDirection;
    double force;
    double direction;
};

class Current : public ::testing::Test {
protected:
    // The model keeps its state in globals that the tests change, so each test starts from the
    // same values. An index of -1 means no sample yet, and the bar limits tested below follow from
    // a height of 96 and scales of 2, 4 and 8.
    void SetUp() override
    {
        GPS::moyennesgps = {};
        forcecourant = 0;
        dircourant = 0;
        echelleforce = 4;
        hauteurforce = 96;
        hauteurdirection = 98;
        histoforce.clear();
        histodirection.clear();
        capacitehisto = 0;
        indexhisto = -1;
    }
};

} // namespace

TEST_F(Current, ForceAndDirectionFromTheAverages)
{
    // The direction is relative to the heading, positive to starboard. With SOG 5 towards 90 and
    // STW 5 towards 0, the force is the square root of 50, 7.07, and the direction 135. Course
    // minus heading is brought within half a turn, so 10 - 350 = -340 counts as 20, while 180 and
    // -180 keep their sign.
    const CurrentCase cases[] = {
        {"current from the quarter", {5, 90, 5, 0}, 0, 7.0710678, 135},
        {"small angle to starboard", {6, 45, 5, 30}, 0, 1.7448354, 62.8740249},
        {"course left of heading", {6, 350, 5, 10}, 0, 2.1490562, -72.7256774},
        {"across north: -340 becomes 20", {6, 10, 5, 350}, 0, 2.1490562, 72.7256774},
        {"course equal to heading", {6, 100, 5, 100}, 33, 0, 0},
        {"no GPS speed: force is the log speed, direction kept", {0, 90, 4, 10}, 33, 4, 33},
        {"no log speed: force is the GPS speed, direction kept", {3, 90, 0, 10}, -20, 3, -20},
        {"half a turn stays 180", {5, 180, 5, 0}, 0, 10, 180},
        {"minus half a turn stays -180", {5, 0, 5, 180}, 0, 10, 180},
    };
    for (const CurrentCase &c : cases) {
        SCOPED_TRACE(c.what);
        GPS::moyennesgps = c.averages;
        dircourant = c.previousDirection;
        calculecourant();
        EXPECT_NEAR(forcecourant, c.force, 1e-6);
        EXPECT_NEAR(dircourant, c.direction, 1e-4);
    }
}

TEST_F(Current, RoundingBelowZeroUnderTheRootGivesForceZero)
{
    // Nearly equal speeds a hair of a degree apart: the law of cosines
    // comes out at -1.4e-14 in floating point.
    GPS::moyennesgps = {6.095226424362674, 295.8382430215087, 6.095226424362675, 295.83824302250866};
    calculecourant();
    // The square root of a negative number is NaN, which is what this line would catch. The check
    // on forceencentiemes could not, since that function turns NaN into 0.
    EXPECT_EQ(forcecourant, 0);
    EXPECT_EQ(textecourant(forcecourant), QStringLiteral("0"));
    EXPECT_EQ(forceencentiemes(forcecourant), 0);
}

TEST_F(Current, ForceTextAndColour)
{
    // Red depends on the value and not on the text: 1.0001 reads "1" yet is red, while exactly 1
    // is not. Zero must read "0", where GPS::reelentexte gives an empty text.
    const struct {
        double force;
        const char *text;
        bool red;
    } cases[] = {
        {0, "0", false},           {1, "1", false},           {1.0001, "1", true},     {2.125, "2.13", true},
        {7.0710678, "7.07", true}, {1.7448354, "1.74", true}, {0.004, "0.004", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.force);
        EXPECT_EQ(textecourant(c.force), QString::fromLatin1(c.text));
        EXPECT_EQ(courantfort(c.force), c.red);
    }
}

TEST_F(Current, StoredForceAndDirection)
{
    // Halves go to the even hundredth here: 2.125 is stored as 212 although its text says 2.13,
    // and 0.005 gives 0. Negative and NaN forces are stored as 0.
    const struct {
        double force;
        std::int32_t hundredths;
    } forces[] = {
        {2.125, 212}, {2.135, 213}, {8.04, 804},
        {8.05, 805},  {0.004, 0},   {0.005, 0},
        {0.0051, 1},  {-1, 0},      {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto &c : forces) {
        SCOPED_TRACE(c.force);
        EXPECT_EQ(forceencentiemes(c.force), c.hundredths);
    }

    // Heading and direction are added, rounded and brought into 0 to 359: 10 - 72.723 = -62.723
    // gives 297, and 359.6 rounds to 360, hence 0. The sum 1e12 does not fit 32 bits, so it must
    // be reduced before it becomes an integer; an infinite one gives 0.
    const struct {
        double heading;
        double direction;
        std::int32_t north;
    } directions[] = {
        {10, -72.7230, 297}, {30, 62.8705, 93}, {0, 135, 135},  {330, 120.74, 91},
        {0, -90, 270},       {359.6, 0, 0},     {0.5, 0, 0},    {1.5, 0, 2},
        {359.5, 0, 0},       {-400, 0, 320},    {1e12, 0, 280}, {0, std::numeric_limits<double>::infinity(), 0},
    };
    for (const auto &c : directions) {
        SCOPED_TRACE(c.heading + c.direction);
        EXPECT_EQ(directionnord(c.heading, c.direction), c.north);
    }
}

TEST_F(Current, BarHeightAndOverflow)
{
    // The bar is v * 96 / (scale * 100), rounded: 215 at scale 4 gives 51.6, hence 52. A bar above
    // 96 is an overflow, so 804 still fits scale 8 (96.48) and 805 does not (96.6). The last row
    // needs a product wider than 32 bits.
    const struct {
        std::int32_t v;
        std::int32_t scale;
        std::int32_t bar;
    } cases[] = {
        {0, 4, 0},
        {200, 4, 48},
        {200, 8, 24},
        {215, 4, 52},
        {212, 4, 51},
        {804, 8, 96},
        {805, 8, 97},
        {402, 4, 96},
        {403, 4, 97},
        {201, 2, 96},
        {std::numeric_limits<std::int32_t>::max(), 8, 257698038},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " at " << c.scale);
        EXPECT_EQ(hauteurbarre(c.v, c.scale, 96), c.bar);
    }
}

TEST_F(Current, ScaleButtonsAndChecks)
{
    EXPECT_EQ(echelleplus(2), 4);
    EXPECT_EQ(echelleplus(4), 8);
    EXPECT_EQ(echelleplus(8), 8);
    EXPECT_EQ(echellemoins(8), 4);
    EXPECT_EQ(echellemoins(4), 2);
    EXPECT_EQ(echellemoins(2), 2);

    // The check on a new entry: scale before, entry, scale after, entry stored.
    const struct {
        std::int32_t before;
        std::int32_t v;
        std::int32_t after;
        std::int32_t stored;
    } appends[] = {
        {2, 100, 2, 100}, {2, 300, 4, 300}, {2, 900, 8, 800}, {2, 805, 8, 800}, {4, 403, 8, 403},
        {4, 674, 8, 674}, {8, 804, 8, 804}, {8, 805, 8, 800}, {8, 10, 8, 10},
    };
    for (const auto &c : appends) {
        SCOPED_TRACE(testing::Message() << c.v << " at " << c.before);
        echelleforce = c.before;
        EXPECT_EQ(verifieajout(c.v), c.stored);
        EXPECT_EQ(echelleforce, c.after);
    }

    // A plain check raises by two steps at most and never lowers.
    echelleforce = 2;
    verifieechelle(2000);
    EXPECT_EQ(echelleforce, 8);
    verifieechelle(10);
    EXPECT_EQ(echelleforce, 8);
}

TEST_F(Current, HistoryFillsOneSampleAStepThenScrolls)
{
    // Both vectors get their full size at once, filled with zeros, and indexhisto names the last
    // filled slot. Once the history is full the index stays at 2 and each new sample pushes out
    // the oldest.
    initialisehistorique(3);
    ASSERT_EQ(capacitehisto, 3);
    EXPECT_EQ(indexhisto, -1);

    using V = std::vector<std::int32_t>;
    const struct {
        std::int32_t force;
        std::int32_t direction;
        V forces;
        V directions;
        std::int32_t index;
    } steps[] = {
        {110, 10, {110, 0, 0}, {10, 0, 0}, 0},       {120, 20, {110, 120, 0}, {10, 20, 0}, 1},
        {130, 30, {110, 120, 130}, {10, 20, 30}, 2}, {140, 40, {120, 130, 140}, {20, 30, 40}, 2},
        {150, 50, {130, 140, 150}, {30, 40, 50}, 2},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.force);
        ajouteechantillon(s.force, s.direction);
        EXPECT_EQ(histoforce, s.forces);
        EXPECT_EQ(histodirection, s.directions);
        EXPECT_EQ(indexhisto, s.index);
    }
}

TEST_F(Current, ScrollingChecksTheMovedForces)
{
    initialisehistorique(3);
    for (std::int32_t f : {100, 300, 100})
        ajouteechantillon(f, 0);
    echelleforce = 2; // the "-" button
    // The new force 50 fits the 2-knot scale, so the rise can come only from a value that is
    // moved. The oldest 100 drops out.
    ajouteechantillon(50, 0);
    EXPECT_EQ(echelleforce, 4); // 300 moved down and overflowed the 2-knot scale
    EXPECT_EQ(histoforce, (std::vector<std::int32_t>{300, 100, 50}));
}

TEST_F(Current, HistoryCapacityEdges)
{
    // The capacity is still 0 and the vectors are empty, so the sample has to be dropped without
    // touching them.
    ajouteechantillon(100, 10); // before the window made its history
    EXPECT_EQ(indexhisto, -1);

    initialisehistorique(1);
    ajouteechantillon(100, 10);
    ajouteechantillon(200, 20);
    EXPECT_EQ(histoforce, std::vector<std::int32_t>{200});
    EXPECT_EQ(histodirection, std::vector<std::int32_t>{20});
    EXPECT_EQ(indexhisto, 0);

    // The requested capacity is held between 1 and 256.
    initialisehistorique(0);
    EXPECT_EQ(capacitehisto, 1);
    initialisehistorique(1000);
    EXPECT_EQ(capacitehisto, 256);
    EXPECT_EQ(histoforce.size(), 256u);
}

TEST_F(Current, BarsBeforeAScaleRiseKeepTheSmallerScale)
{
    initialisehistorique(5);
    for (std::int32_t f : {200, 300, 200})
        ajouteechantillon(f, 0);
    // hauteursbarres works from the oldest sample and may raise echelleforce on the way: 200 at
    // scale 2 gives 96, then 300 overflows and moves to scale 4 for 72, and the last 200 gives 48.
    // The first bar is not recomputed.
    echelleforce = 2;
    EXPECT_EQ(hauteursbarres(), (std::vector<std::int32_t>{96, 72, 48}));
    EXPECT_EQ(echelleforce, 4);

    // The stored forces are still there; the index alone marks the history as empty.
    indexhisto = -1;
    EXPECT_TRUE(hauteursbarres().empty());
}

TEST_F(Current, DirectionChartRows)
{
    // The row is n * 98 / 360 with halves going to the even number: 90 gives 24.5, hence 24, and
    // 270 gives 73.5, hence 74.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {90, 24}, {180, 49}, {270, 74}, {359, 98}};
    for (const auto &[n, y] : cases)
        EXPECT_EQ(ordonneedirection(n, 98), y) << n;
}

TEST_F(Current, DialPointsAndArrows)
{
    // Angles run clockwise from the top and y grows downwards, so 90 with radius 16 lands on (36,
    // 20). The tip is rounded, unlike the barbs: at 30 degrees the vertical offset 13.86 counts as
    // 14, giving y = 6.
    const QPoint centre(20, 20);
    const struct {
        double angle;
        QPoint tip;
        QPoint barb1;
        QPoint barb2;
    } cases[] = {
        {0, {20, 4}, {23, 11}, {17, 11}},
        {90, {36, 20}, {29, 23}, {29, 17}},
        {45, {31, 9}, {28, 16}, {24, 12}},
        {180, {20, 36}, {17, 29}, {23, 29}},
        {270, {4, 20}, {11, 17}, {11, 23}},
        // Offsets (-1.0, 7.9) and (-6.3, 4.9): truncated, not rounded.
        {30, {28, 6}, {27, 13}, {22, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        const QPoint tip = pointcadran(centre, c.angle, 16);
        EXPECT_EQ(tip, c.tip);
        const Tfleche f = geometriefleche(centre.x(), centre.y(), tip.x(), tip.y());
        EXPECT_TRUE(f.barbes);
        EXPECT_EQ(f.barbe1, c.barb1);
        EXPECT_EQ(f.barbe2, c.barb2);
    }

    // Start and end coincide, so the arrow has no direction to set barbs against; barbes is false,
    // but the tip is still filled in.
    const Tfleche still = geometriefleche(20, 20, 20, 20);
    EXPECT_FALSE(still.barbes);
    EXPECT_EQ(still.pointe, QPoint(20, 20));
}
