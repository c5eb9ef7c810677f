/*
 * Checks the small string helpers of calchaine: a test for numeric characters, a split at the
 * first separator, a replacement of the first match, and the division of a text into its first
 * character and the rest. The cases dwell on empty texts, missing separators and letter case,
 * where the results are least obvious.
 */
#include "recorder/model/calchaine.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

std::string str(const QString &s)
{
    return s.toStdString();
}

} // namespace

TEST(Calchaine, EstNumerique)
{
    // Only the characters are judged, not their order, so "-", "1.2.3" and the empty text pass
    // even though they are not numbers. GPS::texteenreel gives 0 for all three.
    const struct {
        const char *text;
        bool numeric;
    } cases[] = {
        {"", true},     {"12.5", true}, {"-", true},    {"1.2.3", true}, {"0123456789.-", true},
        {"1 2", false}, {"+5", false},  {"5E2", false}, {"6,5", false},  {"12a", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calchaine::estnumerique(QString::fromLatin1(c.text)), c.numeric);
    }
    EXPECT_FALSE(calchaine::estnumerique(QString::fromUtf8("1\u0663"))); // an Arabic-Indic digit
}

TEST(Calchaine, EstNumeriqueLooksAtEveryCharacter)
{
    // The one bad character comes last, after 100000 digits, so a check that stops early would
    // miss it.
    const QString digits(100000, QLatin1Char('7'));
    EXPECT_TRUE(calchaine::estnumerique(digits));
    EXPECT_FALSE(calchaine::estnumerique(digits + QLatin1Char('x')));
}

TEST(Calchaine, AvantEtApresSep)
{
    // Positions count from 1: with "xyz" missing from "abcdef", the second part starts at position
    // 3, "cdef". An empty first part does not prove the separator was missing, since ",abc" and
    // "abc" give the same pair.
    const struct {
        const char *s;
        const char *sep;
        const char *before;
        const char *after;
    } cases[] = {
        {"a,b,c", ",", "a", "b,c"},
        {"abc", ",", "", "abc"},
        {"abc", "", "", "abc"},
        {",abc", ",", "", "abc"},
        {"abc,", ",", "abc", ""},
        {"abc", "abc", "", ""},
        {"a::b::c", "::", "a", "b::c"},
        {"aBc", "b", "", "aBc"},
        // Separator missing: the text from position length(sep) on.
        {"abcdef", "xyz", "", "cdef"},
        {"abcd", "xy", "", "bcd"},
        {"abc", "xyz", "", "c"},
        {"ab", "xyz", "", ""},
        {"", ",", "", ""},
        {"", "xyz", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "s \"" << c.s << "\", sep \"" << c.sep << "\"");
        const QString s = QString::fromLatin1(c.s);
        const QString sep = QString::fromLatin1(c.sep);
        EXPECT_EQ(str(calchaine::avantsep(s, sep)), c.before);
        EXPECT_EQ(str(calchaine::apressep(s, sep)), c.after);
    }
}

TEST(Calchaine, RemplacePremier)
{
    // The inserted text is not searched again, so replacing "c" with "cc" ends after one step. An
    // empty search text changes nothing, and case matters.
    const struct {
        const char *s;
        const char *old;
        const char *nouveau;
        const char *result;
    } cases[] = {
        {"x.pl.pl", ".pl", "", "x.pl"}, {"aXbX", "X", "--", "a--bX"}, {"abc", "c", "cc", "abcc"},
        {"abc", "abc", "", ""},         {"abc", "x", "Z", "abc"},     {"abc", "", "Z", "abc"},
        {"Abc", "a", "z", "Abc"},       {"", "a", "z", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "s \"" << c.s << "\", old \"" << c.old << "\"");
        EXPECT_EQ(str(calchaine::remplacepremier(QString::fromLatin1(c.s), QString::fromLatin1(c.old),
                                                 QString::fromLatin1(c.nouveau))),
                  c.result);
    }
}

TEST(Calchaine, PremierCarEtSaufPremierCar)
{
    // A null QString must give empty texts, with no access to a first character.
    EXPECT_EQ(str(calchaine::premiercar(QString())), "");
    EXPECT_EQ(str(calchaine::saufpremiercar(QString())), "");
    EXPECT_EQ(str(calchaine::premiercar(QStringLiteral("a"))), "a");
    EXPECT_EQ(str(calchaine::saufpremiercar(QStringLiteral("a"))), "");
    EXPECT_EQ(str(calchaine::premiercar(QStringLiteral("abc"))), "a");
    EXPECT_EQ(str(calchaine::saufpremiercar(QStringLiteral("abc"))), "bc");
}
