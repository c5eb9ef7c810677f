// The settings files as bytes, and the rules that bring a setting's control
// and variable in line.

#include "comport/model/baudrates.h"
#include "instruments/model/settingsfiles.h"
#include "toolkit/model/errors.h"

#include <gtest/gtest.h>

using namespace settingsfiles;

// The tests call functions directly and compare the results with worked values, touching no file
// on disk and sharing no state, so they can run in any order. Each one walks a table whose rows
// carry the input and the expected answer, and a failing row prints its own input or name.
// Together they follow a setting from its bytes to a number, then to the item shown for it and the
// steps allowed from it.
TEST(SettingsBytes, RecordsReadAndWritten)
{
    EXPECT_EQ(octet(QByteArray::fromHex("05")), 5);
    EXPECT_EQ(octet(QByteArray::fromHex("ff")), 255);
    // The second argument counts records from zero: index 2 of 01 00 02 01 01 is the byte 02.
    EXPECT_EQ(octet(QByteArray::fromHex("0100020101"), 2), 2);
    // A longer file gives its first record.
    EXPECT_EQ(octet(QByteArray::fromHex("0a07")), 10);
    // A record past the end throws instead of reading as zero: three bytes end at index 2, so
    // index 3 is refused.
    EXPECT_THROW(octet(QByteArray()), tk::IoError);
    EXPECT_THROW(octet(QByteArray::fromHex("010001"), 3), tk::IoError);

    struct Case {
        const char *hex;
        std::int32_t value;
    };
    // Numbers are four bytes, lowest first: 00 00 00 01 is 0x01000000, not 1. Each row is checked
    // both ways, so reading and writing stay inverses.
    for (const Case &c : std::vector<Case>{{"00000000", 0},
                                           {"01000000", 1},
                                           {"ffffffff", -1},
                                           {"00000001", 0x01000000},
                                           {"02000000", 2},
                                           {"00000080", INT32_MIN}}) {
        EXPECT_EQ(entier(QByteArray::fromHex(c.hex)), c.value) << c.hex;
        EXPECT_EQ(entierEnOctets(c.value), QByteArray::fromHex(c.hex)) << c.hex;
    }
    EXPECT_THROW(entier(QByteArray::fromHex("010000")), tk::IoError);
    EXPECT_EQ(octets(100), QByteArray::fromHex("64"));
}

TEST(SettingsBytes, CodedChoicesComeInLine)
{
    struct Case {
        const char *name;
        // Held by reference, so what the choix functions return must outlive this table.
        const Choix &choix;
        int lu;
        int montre;
        Accord attendu;
    };
    // A value read that matches an item selects it: 3 gives item 1. Otherwise the item shown stays
    // and supplies the value: 7 with item 2 shown gives 5. With no item shown (-1), wind keeps the
    // 2 it read while speed falls to -1.
    const std::vector<Case> cases = {
        {"ecart 3 chooses its item", choixecart(), 3, 2, {true, 1, 3}},
        {"ecart 7 keeps 5 nds", choixecart(), 7, 2, {false, 2, 5}},
        {"ecart 0 (no file, first start) keeps 5 nds", choixecart(), 0, 2, {false, 2, 5}},
        {"wind deviation 10", choixecartvvent(), 10, 2, {true, 3, 10}},
        {"wind deviation 3 keeps 4", choixecartvvent(), 3, 2, {false, 2, 4}},
        {"average 15", choixmoyenne(), 15, 2, {true, 3, 15}},
        {"percent 0 keeps 100", choixkpourcent(), 0, 0, {false, 0, 100}},
        {"percent 25", choixkpourcent(), 25, 0, {true, 3, 25}},
        {"apparent wind", choixdonnevent(), 1, 0, {true, 1, 1}},
        {"wind 2 with no item stays 2", choixdonnevent(), 2, -1, {false, -1, 2}},
        {"wind 2 shown apparent", choixdonnevent(), 2, 1, {false, 1, 1}},
        {"speed -1 chooses no item", choixdonnevitesse(), -1, 1, {true, -1, -1}},
        {"speed 2 keeps GPS", choixdonnevitesse(), 2, 1, {false, 1, 1}},
        {"speed 2 with no item", choixdonnevitesse(), 2, -1, {false, -1, -1}},
        {"speed 00 00 00 01 is not GPS", choixdonnevitesse(), 0x01000000, 0, {false, 0, 0}},
        {"knew 1 checks", choixknew(), 1, 0, {true, 1, 1}},
        {"knew 5 unchecked", choixknew(), 5, 0, {false, 0, 0}},
    };
    for (const Case &c : cases) {
        const Accord a = accorde(c.choix, c.lu, c.montre);
        EXPECT_EQ(a.choisir, c.attendu.choisir) << c.name;
        EXPECT_EQ(a.item, c.attendu.item) << c.name;
        EXPECT_EQ(a.valeur, c.attendu.valeur) << c.name;
    }
    // Numbers above 2 end at 2.
    EXPECT_EQ(itemtype(0), 0);
    EXPECT_EQ(itemtype(2), 2);
    EXPECT_EQ(itemtype(5), 2);
    EXPECT_EQ(itemtype(0xFF), 2);
}

TEST(SettingsBytes, ToleranceSteps)
{
    struct Case {
        Tolerance t;
        double v;
        bool up;
        std::optional<double> next;
    };
    const auto speed = Tolerance::VitesseVent;
    const auto angle = Tolerance::AngleVent;
    // Speed moves by 0.1 and angle by 0.5. The upper limit is tested before the step, so angle 3.8
    // may pass 4.0 to reach 4.3, which then goes no further.
    const std::vector<Case> cases = {
        {speed, 1.9, true, 2.0},           {speed, 2.0, true, std::nullopt}, {speed, 0.2, false, 0.1},
        {speed, 0.1, false, std::nullopt}, {speed, 1.0, false, 0.9},         {speed, 0, true, 0.1},
        {angle, 3.5, true, 4.0},           {angle, 4.0, true, std::nullopt}, {angle, 3.8, true, 4.3},
        {angle, 4.3, true, std::nullopt},  {angle, 1.0, false, 0.5},         {angle, 0.5, false, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto got = pas(c.t, c.v, c.up);
        // Stops the test on a mismatch, since reading an empty expected value below would be
        // undefined.
        ASSERT_EQ(got.has_value(), c.next.has_value()) << c.v << (c.up ? " up" : " down");
        if (got) {
            EXPECT_NEAR(*got, *c.next, 1e-12) << c.v;
        }
    }
}

TEST(SettingsBytes, BaudRateTexts)
{
    EXPECT_EQ(comport::baudRateTexts().size(), 16);
    EXPECT_EQ(comport::baudRateTexts().first(), QStringLiteral("Custom"));
    EXPECT_EQ(comport::baudRateTexts().last(), QStringLiteral("256000"));
    struct Case {
        const char *text;
        int rate;
    };
    // Only the exact listed text counts: a trailing space or 9601 gives 9600, while Custom gives
    // 4800 in either spelling tried.
    for (const Case &c : std::vector<Case>{{"9600", 9600},
                                           {"4800", 4800},
                                           {"115200", 115200},
                                           {"110", 110},
                                           {"Custom", 4800},
                                           {"custom", 4800},
                                           {"", 9600},
                                           {"9601", 9600},
                                           {"9600 ", 9600},
                                           {"abc", 9600}})
        EXPECT_EQ(comport::baudRateOf(QString::fromLatin1(c.text)), c.rate) << c.text;
}
