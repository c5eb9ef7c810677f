// The recorder's arithmetic: binning, filter, blend, the wind of a tick,
// speed texts and the decision for a new point (the main window's own
// binning method is tested in tests/windows/test_lespolaires_recorder.cpp).

#include "recorder/model/lespolaires_maths.h"
#include "recorder/model/lespolaires_state.h"
#include "support/samples.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

using namespace lespolaires;

// Each part of the wind is snapped alone. A value in a bin becomes the bin's centre, some values
// clear the part to 0, and the others leave what avant held.
TEST(WindBinning, SnapsToTheBins)
{
    struct Case {
        double rangesw, rangeaw;
        // An expected 0 proves a reset only where avant holds another value. With an empty avant,
        // 0 can also be the value kept.
        Tvent vent, avant, attendu;
    };
    // A bin runs from centre - tolerance, included, to centre + tolerance, excluded. With 0.5, 3.5
    // and 4.49 give 4 but 4.5 does not; with 3, 5.5 lies in both 1..7 and 5..11 and goes to 8.
    // Angles above 180 fold as 360 - angle, so 200 gives 160. The largest int32 must end at 0:
    // taken modulo 360 it would be 127 and land in the bin of 128.
    const std::vector<Case> cases = {
        // Half-open speed bins, with gaps between them.
        {0.5, 2, {3.5, 48}, {}, {4, 48}},
        {0.5, 2, {4.49, 48}, {}, {4, 48}},
        {0.5, 2, {4.5, 48}, {}, {0, 48}},
        {0.5, 2, {5.5, 48}, {}, {0, 48}},
        {0.5, 2, {7.5, 48}, {}, {8, 48}},
        {0.5, 2, {40.49, 48}, {}, {40, 48}},
        {0.5, 2, {40.5, 48}, {}, {0, 48}},
        // Overlapping bins: the higher wins.
        {3, 2, {5.5, 48}, {}, {8, 48}},
        // A speed of 0 is 0 whatever the result held.
        {2, 4, {0, 48}, {12, 0}, {0, 48}},
        // Angles.
        {1, 2, {8, 22}, {}, {8, 24}},
        {1, 2, {8, 26}, {}, {8, 0}},
        {1, 2, {8, 19}, {8, 48}, {8, 0}},
        {1, 2, {8, 200}, {}, {8, 160}},
        {1, 2, {8, 344}, {}, {8, 0}},
        {1, 2, {8, 359}, {8, 48}, {8, 0}},
        {1, 2, {8, 180}, {}, {8, 0}},
        {1, 4, {8, 180}, {}, {8, 0}},
        {1, 4.5, {8, 180}, {}, {8, 176}},
        {1, 5, {8, 19}, {}, {8, 24}},
        {1, 2, {8, 20}, {8, 48}, {8, 48}},
        // A tolerance of 0 empties every bin.
        {0, 0, {8, 48}, {}, {0, 0}},
        // A part in no bin keeps the caller's value.
        {1, 2, {50, 28}, {8, 48}, {8, 48}},
        // The defaults.
        {2, 4, {6, 48}, {}, {8, 48}},
        {2, 4, {2.0, 48}, {}, {4, 48}},
        {2, 4, {8, 180}, {}, {8, 0}},
        // Extreme angles fold without overflow.
        {2, 4, {8, std::numeric_limits<std::int32_t>::max()}, {8, 48}, {8, 0}},
        {2, 4, {8, std::numeric_limits<std::int32_t>::min()}, {8, 48}, {8, 0}},
    };
    for (const Case &c : cases) {
        // avant goes in as the result's starting value, which is how a part in no bin can come
        // back unchanged, as 50 knots and 28 degrees do over {8, 48}.
        const Tvent r = classevent(c.vent, c.avant, c.rangesw, c.rangeaw);
        EXPECT_EQ(r.vitesse, c.attendu.vitesse) << c.vent.vitesse << " kn " << c.vent.angle << " deg";
        EXPECT_EQ(r.angle, c.attendu.angle) << c.vent.vitesse << " kn " << c.vent.angle << " deg";
    }
}

// Columns count speeds in steps of 4 knots from 4, rows count angles in steps of 8 degrees from
// 24: {8, 48} is column 8 / 4 = 2 and row (48 - 16) / 8 = 4.
TEST(WindBinning, CellOfASnappedWind)
{
    struct Case {
        Tvent vent;
        std::int32_t col, row;
    };
    // -1 stands for no cell. A speed of 0 or an angle of 20 voids both indices, while 6 or 44
    // knots voids the column alone and 50 degrees the row alone, so a caller has to check both.
    const std::vector<Case> cases = {
        {{8, 48}, 2, 4},   {{40, 176}, 10, 20}, {{4, 24}, 1, 1},  {{8, 20}, -1, -1},
        {{0, 48}, -1, -1}, {{6, 48}, -1, 4},    {{8, 50}, 2, -1}, {{44, 48}, -1, 4},
    };
    for (const Case &c : cases) {
        const auto [col, row] = indextableau1(c.vent);
        EXPECT_EQ(col, c.col) << c.vent.vitesse << " " << c.vent.angle;
        EXPECT_EQ(row, c.row) << c.vent.vitesse << " " << c.vent.angle;
    }
}

using testenv::echantillons;

// Two passes: average the samples, drop those further from that average than their threshold, then
// average the rest. Without a speed sample or a wind sample the whole result is zero.
TEST(AveragingFilter, AveragesRejectsAndAveragesAgain)
{
    const Tvent one{10, 40};
    struct Case {
        const char *name;
        std::vector<double> vitesses;
        std::vector<Tvent> vents;
        // In order: the fewest speed samples that must remain for the second average to count,
        // then the largest deviation allowed for boat speed, wind speed and wind angle.
        Tseuils seuils;
        Tmoyennes attendu;
    };
    // The five speeds 6.0 to 9.0 average 33.6 / 5 = 6.72, and 9.0 is off by 2.28, above 1. Four
    // remain: with a minimum of 5 the 6.72 stands, with 4 the result is 24.6 / 4 = 6.15. For the
    // angles 40, 41, 41 the mean 40.67 is rounded to 41 before the comparison; unrounded, a
    // threshold of 0 would drop all three. Dropping a wind sample removes its speed and angle
    // together.
    const std::vector<Case> cases = {
        {"zero slots are no samples", {0, 6.0, 0, 6.4}, {one}, {2, 10, 10, 10}, {6.2, {10, 40}}},
        {"a wind needs speed and angle", {6}, {{10, 0}, {0, 40}}, {1, 10, 10, 10}, {}},
        {"wind samples anywhere", {6}, {{10, 0}, {}, {0, 40}, {12, 50}}, {1, 10, 10, 10}, {6, {12, 50}}},
        {"too few left: first averages stand", {6.0, 6.2, 6.1, 6.3, 9.0}, {one}, {5, 1, 10, 10}, {6.72, {10, 40}}},
        {"enough left: second averages", {6.0, 6.2, 6.1, 6.3, 9.0}, {one}, {4, 1, 10, 10}, {6.15, {10, 40}}},
        {"a deviation equal to the threshold stays", {6, 10, 6, 6}, {one}, {1, 1, 10, 10}, {6, {10, 40}}},
        {"adjacent speed outliers both go", {6, 6, 6, 14, 14, 6, 6, 6}, {one}, {1, 3, 10, 10}, {6, {10, 40}}},
        {"adjacent wind outliers both go",
         {6},
         {{10, 40}, {10, 40}, {30, 40}, {30, 40}, {10, 40}, {10, 40}},
         {1, 10, 8, 10},
         {6, {10, 40}}},
        {"angles 44 and 45 average to 44", {6}, {{10, 44}, {10, 45}}, {1, 10, 10, 10}, {6, {10, 44}}},
        {"angles 45 and 46 average to 46", {6}, {{10, 45}, {10, 46}}, {1, 10, 10, 10}, {6, {10, 46}}},
        {"the rounded first angle is the reference",
         {6},
         {{10, 40}, {20, 41}, {20, 41}},
         {1, 10, 20, 0},
         {6, {20, 41}}},
        {"an angle deviation equal to the threshold stays",
         {6},
         {{8, 40}, {10, 44}, {15, 48}},
         {1, 10, 5, 4},
         {6, {11, 44}}},
        {"an angle deviation above the threshold goes",
         {6},
         {{8, 40}, {10, 44}, {15, 48}},
         {1, 10, 5, 3},
         {6, {10, 44}}},
        {"no speed sample, even with no duration", {}, {one}, {0, 10, 10, 10}, {}},
        {"every sample dropped: first averages stand", {6.0, 6.2}, {one}, {0, 0, 10, 10}, {6.1, {10, 40}}},
        {"no wind sample", {6, 6, 6}, {}, {1, 10, 10, 10}, {}},
        {"angles summed in 64 bits",
         {6},
         std::vector<Tvent>(20, Tvent{10, 2000000000}),
         {1, 10, 10, 10},
         {6, {10, 2000000000}}},
    };
    for (const Case &c : cases) {
        const Tmoyennes m = moyennesfiltrees(echantillons(c.vitesses, c.vents), c.seuils);
        EXPECT_DOUBLE_EQ(m.vitesse, c.attendu.vitesse) << c.name;
        EXPECT_DOUBLE_EQ(m.vent.vitesse, c.attendu.vent.vitesse) << c.name;
        EXPECT_EQ(m.vent.angle, c.attendu.vent.angle) << c.name;
    }
}

// The new average weighs kpourcent hundredths and the previous value the rest: 0.75 x 7 + 0.25 x 6
// = 6.75. A previous value of 0 is blended like any other, so 6 at 75 % gives 4.5.
TEST(Blend, WeightsTheNewAverage)
{
    struct Case {
        int kpourcent;
        double moyenne, precedente, attendu;
    };
    const std::vector<Case> cases = {
        {75, 7.0, 6.0, 6.75}, {75, 6.0, 0, 4.5}, {100, 7.0, 5.0, 7.0}, {25, 8.0, 4.0, 5.0}, {0, 7.0, 5.0, 5.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(melange(c.kpourcent, c.moyenne, c.precedente), c.attendu) << c.kpourcent;
}

// With donnevent 1 the apparent texts pass through unchanged. With 0 the received true wind is
// used, even when its angle is empty, and if both of its texts are empty it is computed from the
// apparent wind and the boat speed.
TEST(WindOfTheTick, ApparentReceivedOrComputed)
{
    // Computed here in double so that the boat speed 2 * cos60 cancels the forward part of a 2
    // knot wind at 60 degrees. That leaves x = 0, where a division y / x would have no finite
    // result; the angle must be 90.
    const double cos60 = std::cos(60 * std::numbers::pi / 180);
    struct Case {
        const char *name;
        std::uint8_t donnevent;
        Tinstruments ins;
        Tventdutick attendu;
    };
    // Across the boat, 10 knots at 90 degrees with 6 knots of boat speed gives x = 0 - 6 and y =
    // 10: speed √136 = 11.66, written 11.7, and angle 120.96, written 121. Speeds keep three
    // significant digits, angles four, and a zero speed becomes the empty text.
    const std::vector<Case> cases = {
        {"apparent", 1, {"12.0", "40", "9", "50", 6}, {"12.0", "40", "", "Apparent"}},
        {"true as received", 0, {"12.0", "40", "9.5", "", 6}, {"9.5", "", "Real", "Real"}},
        {"computed across", 0, {"10", "90", "", "", 6}, {"11.7", "121", "Calculated", "Real calculated"}},
        {"computed at 45", 0, {"10", "45", "", "", 5}, {"7.37", "73.68", "Calculated", "Real calculated"}},
        {"wind from ahead, slower than the boat", 0, {"4", "0", "", "", 6}, {"2", "", "Calculated", "Real calculated"}},
        {"no wind and no speed", 0, {"", "", "", "", 0}, {"", "", "Calculated", "Real calculated"}},
        {"apparent wind as fast as the boat, from ahead",
         0,
         {"6", "0", "", "", 6},
         {"", "", "Calculated", "Real calculated"}},
        {"x exactly 0 across the boat",
         0,
         {"2", "60", "", "", 2 * cos60},
         {"1.73", "90", "Calculated", "Real calculated"}},
    };
    for (const Case &c : cases) {
        const Tventdutick v = ventdutick(c.donnevent, c.ins);
        EXPECT_EQ(v.vitessevent, c.attendu.vitessevent) << c.name;
        EXPECT_EQ(v.anglevent, c.attendu.anglevent) << c.name;
        EXPECT_EQ(v.typevent, c.attendu.typevent) << c.name;
        EXPECT_EQ(v.libelle, c.attendu.libelle) << c.name;
    }
}

// The angle is rounded to a whole degree, halves to even, and one beyond int32 yields no sample.
// Empty or unreadable text counts as 0 and still yields a sample, which the averaging then skips
// as incomplete.
TEST(WindOfTheTick, SampleOfTheTexts)
{
    struct Case {
        const char *vitesse, *angle;
        bool wind;
        Tvent attendu;
    };
    const std::vector<Case> cases = {
        {"11.7", "121", true, {11.7, 121}},
        {"7.37", "73.68", true, {7.37, 74}},
        {"12", "40.5", true, {12, 40}},
        {"12", "41.5", true, {12, 42}},
        {"12", "0.4", true, {12, 0}},
        {"12", "", true, {12, 0}},
        {"12", "2147483647", true, {12, 2147483647}},
        {"12", "3000000000", false, {}},
        {"12", "-3000000000", false, {}},
        {"abc", "40", true, {0, 40}},
    };
    for (const Case &c : cases) {
        const std::optional<Tvent> w = echantillonvent(QString::fromLatin1(c.vitesse), QString::fromLatin1(c.angle));
        // Stops the test on a mismatch, so that the values below are compared only when a sample
        // was both expected and returned.
        ASSERT_EQ(w.has_value(), c.wind) << c.vitesse << " " << c.angle;
        if (w) {
            EXPECT_DOUBLE_EQ(w->vitesse, c.attendu.vitesse) << c.vitesse << " " << c.angle;
            EXPECT_EQ(w->angle, c.attendu.angle) << c.vitesse << " " << c.angle;
        }
    }
}

TEST(SpeedText, LeadingZerosGo)
{
    // Zeros go only from a text with a decimal point, so "005" stays. A single zero before the
    // point stays too, but of several none is left: "00.00" becomes ".00".
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"005.2", "5.2"}, {"05.25", "5.25"}, {"0.5", "0.5"},   {"005", "005"},   {"000.0", ".0"},
        {"0", "0"},       {"0.00", "0.00"},  {"00.00", ".00"}, {"10.5", "10.5"}, {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(enlevezeros(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// With knew 0 a nonzero retained speed replaces any value; with 1 it must be greater than the
// cell's; with 2 even an empty cell stays as it is. Mode 2 turns a write into a question.
TEST(NewPoint, DecisionByKnewAndMode)
{
    struct Case {
        std::uint8_t knew;
        int mode;
        double retenue, valeur;
        Tdecision attendu;
    };
    // The speeds are compared unrounded: 6.851 beats 6.85, while 6.8472 does not, though both read
    // 6.85 with two decimals.
    const std::vector<Case> cases = {
        {0, 0, 6.1, 7.2, Tdecision::Ecrire},
        {0, 1, 6.1, 7.2, Tdecision::Ecrire},
        {0, -1, 6.1, 7.2, Tdecision::Ecrire},
        {0, 2, 6.1, 7.2, Tdecision::Demander},
        {1, 0, 6.851, 6.85, Tdecision::Ecrire},
        {1, 0, 6.8472, 6.85, Tdecision::Rien},
        {1, 1, 6.85, 6.85, Tdecision::Rien},
        {1, 2, 7, 6, Tdecision::Demander},
        {1, 2, 6, 7, Tdecision::Rien},
        {1, 0, 6, 0, Tdecision::Ecrire},
        {2, 0, 7, 0, Tdecision::Rien},
        {2, 2, 7, 0, Tdecision::Rien},
        // A retained speed of 0 never goes into a cell, nor is it asked about.
        {0, 0, 0, 6, Tdecision::Rien},
        {0, 2, 0, 0, Tdecision::Rien},
        {1, 0, 0, 0, Tdecision::Rien},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decision(c.knew, c.mode, c.retenue, c.valeur), c.attendu)
            << int(c.knew) << " mode " << c.mode << " " << c.retenue << " over " << c.valeur;
}

// The present speed comes first, the new one second, and the one angle serves both. An empty
// present speed reads "no value".
TEST(NewPoint, QuestionText)
{
    EXPECT_EQ(questionremplacement(QStringLiteral("6.5"), QStringLiteral("6.85"), 48),
              QStringLiteral("Replace the point speed 6.5 nds at 48° with the point speed 6.85 nds at 48° ?"));
    EXPECT_EQ(questionremplacement(QString(), QStringLiteral("6"), 176),
              QStringLiteral("Replace the point speed no value nds at 176° with the point speed 6 nds at 176° ?"));
}
