/*
 * Checks how GPS::reelentexte writes a double as text and how GPS::texteenreel and
 * GPS::texteenentier read numbers back. Tables of cases are looped through one function, with a
 * trace that names the failing row. The two readers treat bad text differently: texteenreel
 * answers 0, while texteenentier throws tk::SilentAbort. One fixture repeats a few conversions
 * under a C locale with a decimal comma, because neither direction may depend on the locale.
 */
#include "instruments/model/GPS_numbers.h"

#include "toolkit/model/errors.h"

#include <gtest/gtest.h>

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

struct TextCase {
    double value;
    const char *text;
};

void expectTexts(std::uint8_t precision, std::initializer_list<TextCase> cases)
{
    for (const TextCase &c : cases) {
        // The cast makes the stream print a number: std::uint8_t is a character type, so precision
        // 3 would otherwise appear as a control character.
        SCOPED_TRACE(testing::Message() << "precision " << int(precision) << ", value " << c.value);
        EXPECT_EQ(GPS::reelentexte(precision, 1, c.value).toStdString(), c.text);
    }
}

// Switches the C library to a locale whose decimal separator is a comma, for
// as long as the fixture lives; the test is skipped when none is installed.
class NumberTextsCommaLocale : public testing::Test {
protected:
    void SetUp() override
    {
        // A null name queries the locale without changing it. The returned string belongs to the C
        // library and a later setlocale call may overwrite it, so it is copied before the loop.
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
            // A successful call has already switched the locale, so one that is installed but
            // lacks the comma stays active while the loop goes on.
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',')
                return;
        }
        // Undoes a switch that succeeded without giving a comma. GoogleTest runs TearDown after a
        // skip in SetUp too, so the restore simply happens twice.
        std::setlocale(LC_ALL, saved_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

} // namespace

TEST(ReelEnTexte, ZeroAndNonFiniteGiveEmptyText)
{
    for (double v :
         {0.0, -0.0, std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(GPS::reelentexte(3, 1, v).isEmpty());
        EXPECT_TRUE(GPS::reelentexte(4, 1, v).isEmpty());
    }
}

TEST(ReelEnTexte, PrecisionThree)
{
    // Precision counts significant digits, not decimals: 7.256 becomes 7.26 but 12.34 becomes
    // 12.3, and the leading zeros of 0.000123456 do not count. Trailing zeros are dropped.
    expectTexts(3, {
                       {6.5, "6.5"},
                       {7.256, "7.26"},
                       {12.34, "12.3"},
                       {10, "10"},
                       {100, "100"},
                       {0.05, "0.05"},
                       {0.5, "0.5"},
                       {-6.5, "-6.5"},
                       {0.000123456, "0.000123"},
                       {176, "176"},
                   });
}

TEST(ReelEnTexte, PrecisionFour)
{
    // 12345 has five digits before the point, more than the precision of 4, so it turns scientific
    // and 1.2345 rounds to 1.235. 1000 has exactly four and stays fixed.
    expectTexts(4, {
                       {7.256, "7.256"},
                       {176, "176"},
                       {12.347, "12.35"},
                       {6.5, "6.5"},
                       {1000, "1000"},
                       {12345, "1.235E4"},
                   });
}

// Halves go up on the decimal digits of the value, not on its binary value:
// 10.25 and 0.125 are exact binary halves, 2.675 is stored a little below.
TEST(ReelEnTexte, RoundsHalfUpOnDecimalDigits)
{
    // Negative halves move away from zero, so -10.25 gives -10.3. 1.005 is also held slightly
    // below its decimal form: it rounds to 1.00 and then loses its zeros.
    expectTexts(3, {
                       {10.25, "10.3"},
                       {0.3125, "0.313"},
                       {-10.25, "-10.3"},
                       {2.675, "2.67"},
                       {1.005, "1"},
                   });
    expectTexts(2, {{0.125, "0.13"}, {2.5, "2.5"}});
    expectTexts(1, {{2.5, "3"}, {0.25, "0.3"}});
}

TEST(ReelEnTexte, RoundingCarriesIntoNextDigit)
{
    // The notation is chosen after rounding: 999.6 becomes 1000, four digits before the point
    // against a precision of 3, hence 1E3, while 999.4 stays fixed.
    expectTexts(3, {
                       {9.996, "10"},
                       {0.9996, "1"},
                       {99.96, "100"},
                       {999.6, "1E3"},
                       {999.4, "999"},
                       {-999.6, "-1E3"},
                   });
    expectTexts(4, {{9999.5, "1E4"}, {9999.4, "9999"}});
}

TEST(ReelEnTexte, ScientificNotation)
{
    expectTexts(3, {
                       {1234.5, "1.23E3"},
                       {1000, "1E3"},
                       {0.00005, "5E-5"},
                       {-1234.5, "-1.23E3"},
                       {1e20, "1E20"},
                       {1.5e-10, "1.5E-10"},
                       {std::numeric_limits<double>::max(), "1.8E308"},
                       {std::numeric_limits<double>::denorm_min(), "4.94E-324"},
                   });
}

// Fixed notation goes down to 0.0001, judged on the rounded value.
TEST(ReelEnTexte, SmallMagnitudeLimit)
{
    // At three digits 0.00009999 rounds up to 0.0001 and reaches the limit; 0.0000999 needs no
    // rounding and stays below it.
    expectTexts(3, {
                       {0.0001, "0.0001"},
                       {0.00012345, "0.000123"},
                       {0.00009999, "0.0001"},
                       {0.0000999, "9.99E-5"},
                   });
    // With a fourth digit 0.00009999 is kept whole, so no carry lifts it to the limit.
    expectTexts(4, {
                       {0.0001, "0.0001"},
                       {0.00009999, "9.999E-5"},
                       {-0.00009999, "-9.999E-5"},
                   });
}

TEST(ReelEnTexte, DigitsArgumentHasNoEffect)
{
    for (double v : {7.256, 1234.5, 0.00005, -0.3125}) {
        SCOPED_TRACE(v);
        const std::string expected = GPS::reelentexte(3, 1, v).toStdString();
        EXPECT_EQ(GPS::reelentexte(3, 0, v).toStdString(), expected);
        EXPECT_EQ(GPS::reelentexte(3, 9, v).toStdString(), expected);
    }
}

TEST(ReelEnTexte, LargePrecisionShowsAllDigitsOfTheValue)
{
    EXPECT_EQ(GPS::reelentexte(18, 1, 0.1).toStdString(), "0.100000000000000006");
    // Precision 30 gives the same text as 18, so the digits stop at 18 significant ones.
    EXPECT_EQ(GPS::reelentexte(18, 1, 2.675).toStdString(), "2.67499999999999982");
    EXPECT_EQ(GPS::reelentexte(30, 1, 2.675).toStdString(), "2.67499999999999982");
}

TEST_F(NumberTextsCommaLocale, NumberTextsKeepThePoint)
{
    EXPECT_EQ(GPS::reelentexte(3, 1, 6.5).toStdString(), "6.5");
    EXPECT_EQ(GPS::reelentexte(3, 1, 1234.5).toStdString(), "1.23E3");
    EXPECT_EQ(GPS::texteenreel(QStringLiteral("6.52")), 6.52);
    EXPECT_EQ(GPS::texteenreel(QStringLiteral("6,52")), 0.0);
}

TEST(TexteEnReel, Reads)
{
    // The accepted form is an optional minus, then digits with at most one point and a digit on at
    // least one side of it. The comparison below is exact, without tolerance.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},     {"6.52", 6.52}, {"-0.5", -0.5}, {"12", 12},        {"0.1", 0.1}, {"5.", 5},
        {".5", 0.5}, {"-.5", -0.5},  {"-5.", -5},    {"007.250", 7.25}, {"176", 176},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GPS::texteenreel(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(TexteEnReel, UnreadableTextsGiveZero)
{
    // Blanks, a plus sign and exponents are refused here, although texteenentier takes leading
    // blanks and a plus. The result 0 cannot be told from a text that really says 0.
    for (const char *text : {"6,52", " 6.5", "6.5 ", "+5", "1e3", "5E2", "inf", "nan", "-", ".", "-.", "1.2.3", "--5",
                             "5-", "1-2", "..5", "TWS", "0x1A"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GPS::texteenreel(QString::fromLatin1(text)), 0.0);
    }
    EXPECT_EQ(GPS::texteenreel(QString::fromUtf8("\u0663.5")), 0.0); // an Arabic-Indic digit
}

TEST(TexteEnReel, TooLargeForADoubleGivesZero)
{
    // 400 nines are about 1E400, while a double ends near 1.8E308; the answer is 0, not infinity.
    EXPECT_EQ(GPS::texteenreel(QString(400, QLatin1Char('9'))), 0.0);
    EXPECT_EQ(GPS::texteenreel(QLatin1Char('-') + QString(400, QLatin1Char('9'))), 0.0);
    // Long texts that stay in range are read in full.
    EXPECT_EQ(GPS::texteenreel(QString(300, QLatin1Char('0')) + QStringLiteral("1.5")), 1.5);
    EXPECT_EQ(GPS::texteenreel(QStringLiteral("1.") + QString(300, QLatin1Char('0'))), 1.0);
}

TEST(TexteEnEntier, Reads)
{
    // Leading blanks, one sign and a prefix ($, x or 0x, in either case) may precede the digits.
    // The hexadecimal limit applies to the value, not the length: $0000000001 has ten digits and
    // is still 1.
    const struct {
        const char *text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"12", 12},
        {" 12", 12},
        {"   -7", -7},
        {"+5", 5},
        {"0", 0},
        {"007", 7},
        {"$1A", 26},
        {"$1a", 26},
        {"x1A", 26},
        {"X1a", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"-$1A", -26},
        {" +0x10", 16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"$7FFFFFFF", 2147483647},
        {"$0000000001", 1},
        // Hexadecimal texts are bit patterns of up to 32 bits.
        {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GPS::texteenentier(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(TexteEnEntier, UnconvertibleTextAborts)
{
    // Empty text reads as 0, but a lone blank, sign or prefix aborts. Blanks may only lead, and
    // 2147483648 and $100000000 are each one past their range.
    for (const char *text : {"12.0",
                             "TWS",
                             "12 ",
                             " ",
                             "-",
                             "+",
                             "$",
                             "x",
                             "0x",
                             "1A",
                             "$1G",
                             "1 2",
                             "--1",
                             "+-1",
                             "$ 1",
                             "- 1",
                             "2147483648",
                             "-2147483649",
                             "99999999999999999999",
                             "$100000000",
                             "12e1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GPS::texteenentier(QString::fromLatin1(text)), tk::SilentAbort);
    }
    EXPECT_THROW(GPS::texteenentier(QString::fromUtf8("\u0663")), tk::SilentAbort); // an Arabic-Indic digit
}
