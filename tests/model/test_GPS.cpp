// The checksum test, the field rules, the sentence decoder and the
// averaging series, as plain functions.

#include "instruments/model/GPS.h"
#include "instruments/model/configurerleport_state.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

using namespace GPS;
using configurerleport::nbechantillons;
using configurerleport::phrases;

namespace {

// body with "$" before it and its checksum, carriage return and line feed after it.
QString sentence(const QString &body)
{
    // The checksum is the XOR of the characters between "$" and "*", both left out: for the body
    // "A" it is the code of "A" itself, 41 in hexadecimal.
    unsigned sum = 0;
    for (QChar c : body)
        sum ^= c.unicode() & 0xFFu;
    // The sum is padded to two digits, so 5 becomes "05". Both places are filled by one arg call,
    // so a "%1" inside body would not be replaced a second time.
    return QStringLiteral("$%1*%2\r\n").arg(body, QString::number(sum, 16).rightJustified(2, u'0').toUpper());
}

// Every decoder output and series at its start value, every sentence enabled.
class Decoder : public ::testing::Test {
protected:
    // The table tests call this again before each row, so that samples and texts of one row cannot
    // pass for results of the next.
    void SetUp() override
    {
        effacevaleurs();
        phrases.fill(1);
        // Samples are read as echantillons[slot][series], with slots counted from 1. Series 0 and
        // 1 are the speed and course of RMC, 2 is the speed of VHW and 3 the heading of HDG;
        // nbechantillons holds the number of samples in each.
        nbechantillons.fill(0);
        echantillons = {};
        moyennesgps = {};
    }
    // The flags are globals that outlive the fixture, so they are put back to 0 for whatever test
    // runs next.
    void TearDown() override { phrases.fill(0); }
};

} // namespace

TEST(Checksum, TrameokCases)
{
    struct Case {
        QString text;
        bool ok;
    };
    // "A" is 41 and "a" is 61 in hexadecimal, so a body of one letter is its own checksum and the
    // shortest text that can pass. The digits may be in either case (3C, 3c), but both must be
    // there and be hexadecimal; what follows them is not looked at.
    const std::vector<Case> cases = {
        {QStringLiteral("$HCHDG,101.1,,,7.1,W*3C\r\n"), true},
        {QStringLiteral("$HCHDG,101.1,,,7.1,W*3c\r\n"), true},
        {QStringLiteral("$HCHDG,101.1,,,7.1,W*3D\r\n"), false},
        {QStringLiteral("$HCHDG,101.1,,,7.1,W*3 \r\n"), false},
        {QStringLiteral("$HCHDG,101.1,,,7.1,W*3G\r\n"), false},
        {QStringLiteral("$HCHDG,101.1,,,7.1,W\r\n"), false},
        {QString(), false},
        {QStringLiteral("$"), false},
        {QStringLiteral("$A"), false},
        {QStringLiteral("$A*"), false},
        {QStringLiteral("$A*4"), false},
        {QStringLiteral("$A*41"), true},
        {QStringLiteral("$A*41 and whatever follows"), true},
        {QStringLiteral("$a*61"), true},
        // A "*" in the second position is summed like any other character.
        {QStringLiteral("$**2A"), true},
        // Text before "$" is not tested, and a text without "$" gets one.
        {QStringLiteral("xx$A*41"), true},
        {QStringLiteral("A*41"), true},
        {QStringLiteral("xx$A*42"), false},
        // A NUL changes no checksum.
        {QStringLiteral("$A") + QChar(u'\0') + QStringLiteral("*41"), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trameok(c.text), c.ok) << c.text.toStdString();
}

TEST(Checksum, ControlesommeTestsTheTextUnchanged)
{
    // The first character is skipped whatever it is, and summing begins at the second. trameok is
    // the one that copes with a missing "$" or with text before it.
    EXPECT_TRUE(controlesomme(u"$A*41"));
    // Without the "$" the first character is not summed: "*" comes second.
    EXPECT_FALSE(controlesomme(u"A*41"));
    // The "x" stands where "$" would and is skipped, so the sum is that of "A" alone.
    EXPECT_TRUE(controlesomme(u"xA*41"));
    // Here "x", "$" and "A" are summed: 78 ^ 24 ^ 41 is 1D in hexadecimal, not 41. trameok accepts
    // the same text.
    EXPECT_FALSE(controlesomme(u"xx$A*41"));
}

TEST(Fields, SplitterRules)
{
    struct Case {
        QString text;
        QStringList fields;
    };
    const QString nul(QChar(u'\0'));
    // A comma at the very end opens one more empty field, but a comma followed by the line end
    // does not: "a,b," gives three fields and "a,b,\r\n" two.
    const std::vector<Case> cases = {
        {QStringLiteral("$GPRMC,a,,b*00\r\n"), {"$GPRMC", "a", "", "b*00"}},
        {QStringLiteral("a,b,"), {"a", "b", ""}},
        {QStringLiteral("a,b,\r\n"), {"a", "b"}},
        {QStringLiteral(",,"), {"", "", ""}},
        {QString(), {}},
        {QStringLiteral("  \t a , b"), {"a", "b"}},
        // A blank ends a field.
        {QStringLiteral("a,12 3,b"), {"a", "12", "3", "b"}},
        // Quoted fields: commas and blanks inside, "" for a quote.
        {QStringLiteral("\"x, \"\"y\"\"\",z"), {"x, \"y\"", "z"}},
        {QStringLiteral("\"ab\"cd,e"), {"ab", "cd", "e"}},
        {QStringLiteral("a,\"open"), {"a", "open"}},
        {QStringLiteral("a\"b,c"), {"a\"b", "c"}},
        // The text ends at its first NUL.
        {QStringLiteral("a,b") + nul + QStringLiteral(",c"), {"a", "b"}},
        {nul + QStringLiteral("a"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decoupechamps(c.text), c.fields) << c.text.toStdString();
    // The list of sentence names goes through the same splitter. Its order must match the numbers
    // genrephrase returns and the places in phrases, where RMC is 0 and HDG is 4.
    EXPECT_EQ(decoupechamps(nomsphrases), QStringList({"RMC", "MWV", "VHW", "VWR", "HDG"}));
}

TEST(Fields, KindFromCharactersFourToSix)
{
    // Characters are counted from 1 with "$" as the first, so the two letters after it play no
    // part and neither does anything from the seventh on: "$IIMWVX," is still MWV.
    EXPECT_EQ(genrephrase(u"$GPRMC,"), 0);
    EXPECT_EQ(genrephrase(u"$IIMWVX,"), 1);
    EXPECT_EQ(genrephrase(u"$VWvhw"), 2);
    EXPECT_EQ(genrephrase(u"$IIVWR"), 3);
    EXPECT_EQ(genrephrase(u"$HCHDG"), 4);
    EXPECT_EQ(genrephrase(u"$GPGGA,"), -1);
    // Characters four to six are "G,1" here, so a name without the two letters before it is not
    // found.
    EXPECT_EQ(genrephrase(u"$HDG,1"), -1);
    // The text stops after the fifth character, which leaves "RM", and that matches no name.
    EXPECT_EQ(genrephrase(u"$GPRM"), -1);
}

TEST_F(Decoder, Rmc)
{
    struct Case {
        const char *name;
        QString body;
        Decodage result;
        QString speed, course;
        double value;
        std::vector<double> samples; // speed, course; none when empty
    };
    // The speed text is kept whole, but the course is cut to its first three characters and its
    // sample is read from the cut text: "084.4" gives "084" and 84, while "5.7" fits. A speed that
    // is empty or no number, such as "2,5", counts as 0 and is still a sample. A sentence that
    // ends before the course has already stored its speed text and value when it is found
    // incomplete, but adds no sample.
    const std::vector<Case> cases = {
        {"status A",
         "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
         Decodage::Decodee,
         "022.4",
         "084",
         22.4,
         {22.4, 84}},
        {"short course",
         "GPRMC,123519,A,4807.038,N,01131.000,E,3.2,5.7,230394,,",
         Decodage::Decodee,
         "3.2",
         "5.7",
         3.2,
         {3.2, 5.7}},
        {"empty speed",
         "GPRMC,123519,A,4807.038,N,01131.000,E,,084.4,230394,003.1,W",
         Decodage::Decodee,
         "",
         "084",
         0,
         {0, 84}},
        {"lower-case name",
         "GPrmc,123519,A,4807.038,N,01131.000,E,7.5,270.0",
         Decodage::Decodee,
         "7.5",
         "270",
         7.5,
         {7.5, 270}},
        {"quoted speed", "GPRMC,1,A,x,N,y,E,\"2,5\",090.0,230394", Decodage::Decodee, "2,5", "090", 0, {0, 90}},
        // The blank makes two fields of one: every later field moves on by one.
        {"blank in a field",
         "GPRMC,1,A,48 07.038,N,01131.000,E,022.4,084.4",
         Decodage::Decodee,
         "E",
         "022",
         0,
         {0, 22}},
        // The last field keeps the checksum.
        {"ends before the course",
         "GPRMC,123519,A,4807.038,N,01131.000,E,022.4",
         Decodage::Incomplete,
         "022.4*38",
         "old",
         0,
         {}},
        {"ends before the course, comma last",
         "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,",
         Decodage::Decodee,
         "022.4",
         "*14",
         22.4,
         {22.4, 0}},
        {"status V", "GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4", Decodage::Ignoree, "old", "old", 1, {}},
        {"status a", "GPRMC,123519,a,4807.038,N,01131.000,E,022.4,084.4", Decodage::Ignoree, "old", "old", 1, {}},
        {"no status", "GPRMC,123519", Decodage::Incomplete, "old", "old", 1, {}},
    };
    for (const Case &c : cases) {
        SetUp();
        // Start values that no row would decode show which outputs were left alone. They must come
        // after SetUp, which resets the outputs.
        vitessegps = capgps = QStringLiteral("old");
        // 1 rather than 0, because a speed that is no number is stored as 0 and has to be told
        // apart from a value left untouched.
        valvitessegps = 1;
        EXPECT_EQ(decodetrame(sentence(c.body)), c.result) << c.name;
        EXPECT_EQ(vitessegps, c.speed) << c.name;
        EXPECT_EQ(capgps, c.course) << c.name;
        EXPECT_DOUBLE_EQ(valvitessegps, c.value) << c.name;
        // The speed and the course are sampled together or not at all, so both counts are tested
        // either way.
        if (c.samples.empty()) {
            EXPECT_EQ(nbechantillons[0], 0) << c.name;
            EXPECT_EQ(nbechantillons[1], 0) << c.name;
        } else {
            ASSERT_EQ(nbechantillons[0], 1) << c.name;
            ASSERT_EQ(nbechantillons[1], 1) << c.name;
            EXPECT_DOUBLE_EQ(echantillons[1][0], c.samples[0]) << c.name;
            EXPECT_DOUBLE_EQ(echantillons[1][1], c.samples[1]) << c.name;
        }
        EXPECT_EQ(nbechantillons[2], 0) << c.name;
        EXPECT_EQ(nbechantillons[3], 0) << c.name;
    }
}

TEST_F(Decoder, LongFieldsAreCutTo255Characters)
{
    // The one digit that is not zero stands at place 300, beyond the cut, so the value must be 0.
    // A value read from the whole field would be 7.
    const QString speed = QString(299, QLatin1Char('0')) + QLatin1Char('7');
    // The "x" after the course takes the checksum. Without it the course field would be "12*" and
    // two digits, and its first three characters "12*".
    decodetrame(sentence(QStringLiteral("GPRMC,1,A,x,N,y,E,%1,%2").arg(speed, QStringLiteral("12,x"))));
    EXPECT_EQ(vitessegps, speed.left(255));
    EXPECT_EQ(valvitessegps, texteenreel(speed.left(255)));
    EXPECT_EQ(capgps, QStringLiteral("12"));
}

// The reference chooses which pair of texts is written, and the other pair must stay. A status
// that comes last arrives with the checksum attached, as "A*" and two digits, and still counts as
// A; the "x" in the row with the empty status keeps the checksum out of that field.
TEST_F(Decoder, Mwv)
{
    struct Case {
        const char *name;
        QString body;
        QString appSpeed, appAngle, trueSpeed, trueAngle;
    };
    const QString o = QStringLiteral("old");
    // An angle above 180 becomes 360 minus the angle and is written anew: 214.8 gives 145.2, and
    // 259.75 gives 100.25, rounded to 100.3. Up to 180 the received text is kept, so "180.0" keeps
    // its zero. 360 folds to 0, which is stored as an empty text.
    const std::vector<Case> cases = {
        // Taken as knots whatever the unit says; folded off the bow.
        {"apparent folded", "IIMWV,214.8,R,0.1,K,A", "0.1", "145.2", o, o},
        {"true as received", "IIMWV,90,T,12.5,N,A", o, o, "12.5", "90"},
        {"half up", "IIMWV,259.75,T,10,N,A", o, o, "10", "100.3"},
        {"full circle", "IIMWV,360,R,8,N,A", "8", "", o, o},
        {"180 stays", "IIMWV,180.0,R,8,N,A", "8", "180.0", o, o},
        {"not a number", "IIMWV,abc,R,8,N,A", "8", "abc", o, o},
        {"lower-case r is true", "IIMWV,200,r,8,N,A", o, o, "8", "160"},
        {"empty reference is true", "IIMWV,45,,8,N,A", o, o, "8", "45"},
        {"status V", "IIMWV,45,R,8,N,V", o, o, o, o},
        {"empty status", "IIMWV,45,R,8,N,,x", o, o, o, o},
        {"no status", "IIMWV,45,R,8,N", o, o, o, o},
    };
    for (const Case &c : cases) {
        SetUp();
        ventappvitesse = ventappangle = ventreelvitesse = ventreelangle = o;
        decodetrame(sentence(c.body));
        EXPECT_EQ(ventappvitesse, c.appSpeed) << c.name;
        EXPECT_EQ(ventappangle, c.appAngle) << c.name;
        EXPECT_EQ(ventreelvitesse, c.trueSpeed) << c.name;
        EXPECT_EQ(ventreelangle, c.trueAngle) << c.name;
    }
}

TEST_F(Decoder, VhwVwrHdg)
{
    // Written out with its checksum instead of going through sentence(), so the result does not
    // depend on the helper's sum. The speed comes from the field in knots, 6.5, not from the 12.0
    // in km/h.
    EXPECT_EQ(decodetrame(QStringLiteral("$VWVHW,,T,,M,6.5,N,12.0,K*64\r\n")), Decodage::Decodee);
    EXPECT_EQ(vitessespeedo, QStringLiteral("6.5"));
    EXPECT_DOUBLE_EQ(valvitessespeedo, 6.5);
    ASSERT_EQ(nbechantillons[2], 1);
    EXPECT_DOUBLE_EQ(echantillons[1][2], 6.5);

    // Either side gives the same values; the angle is not folded.
    for (const char *side : {"L", "R"}) {
        decodetrame(sentence(QStringLiteral("IIVWR,75,%1,12.3,N,6.3,M,22.8,K").arg(QLatin1String(side))));
        EXPECT_EQ(ventappangle, QStringLiteral("75")) << side;
        EXPECT_EQ(ventappvitesse, QStringLiteral("12.3")) << side;
    }
    decodetrame(sentence(QStringLiteral("IIVWR,200,L,9,N")));
    EXPECT_EQ(ventappangle, QStringLiteral("200"));
    // The angle is stored before the missing speed is noticed, so 30 replaces 200 while the speed
    // is still the 9 of the sentence before. These steps build on each other, with no SetUp
    // between them.
    EXPECT_EQ(decodetrame(sentence(QStringLiteral("IIVWR,30,L"))), Decodage::Incomplete);
    EXPECT_EQ(ventappangle, QStringLiteral("30"));
    EXPECT_EQ(ventappvitesse, QStringLiteral("9"));

    EXPECT_EQ(decodetrame(QStringLiteral("$HCHDG,101.1,,,7.1,W*3C\r\n")), Decodage::Decodee);
    ASSERT_EQ(nbechantillons[3], 1);
    EXPECT_DOUBLE_EQ(echantillons[1][3], 101.1);
    // An empty heading adds no sample, unlike an empty RMC speed, which counts as 0.
    decodetrame(sentence(QStringLiteral("HCHDG,,,,7.1,W")));
    EXPECT_EQ(nbechantillons[3], 1);
}

TEST_F(Decoder, DisabledUnknownAndBadSentencesStoreNothing)
{
    phrases.fill(0);
    for (const char *body : {"GPRMC,1,A,x,N,y,E,5,90", "IIMWV,45,R,8,N,A", "VWVHW,,T,,M,6.5,N,12.0,K",
                             "IIVWR,75,L,12.3,N", "HCHDG,101.1,,,7.1,W"})
        EXPECT_EQ(decodetrame(sentence(QLatin1String(body))), Decodage::Ignoree) << body;
    phrases.fill(1);
    EXPECT_EQ(decodetrame(sentence(QStringLiteral("GPGGA,123519,4807.038,N"))), Decodage::Ignoree);
    // A checksum that fails gives Refusee; a sentence that passes but is disabled or unknown gives
    // Ignoree.
    EXPECT_EQ(decodetrame(QStringLiteral("$GPRMC,1,A,x,N,y,E,5,90*00\r\n")), Decodage::Refusee);
    EXPECT_TRUE(vitessegps.isEmpty() && ventappangle.isEmpty() && vitessespeedo.isEmpty());
    EXPECT_EQ(nbechantillons, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(Decoder, OnlyAFlagOfOneDecodesItsSentence)
{
    const char *const bodies[] = {"GPRMC,1,A,x,N,y,E,5,90", "IIMWV,45,R,8,N,A", "VWVHW,,T,,M,6.5,N,12.0,K",
                                  "IIVWR,75,L,12.3,N", "HCHDG,101.1,,,7.1,W"};
    // 2 and 0xFF are there because a plain test for "not zero" would let them through.
    for (const std::uint8_t flag : {0, 1, 2, 0xFF}) {
        for (std::size_t kind = 0; kind < 5; ++kind) {
            // The other four flags are set to 1 on each pass, so the result can depend on the
            // tested flag alone. The bodies stand in the order of phrases.
            phrases.fill(1);
            phrases[kind] = flag;
            EXPECT_EQ(decodetrame(sentence(QLatin1String(bodies[kind]))),
                      flag == 1 ? Decodage::Decodee : Decodage::Ignoree)
                << bodies[kind] << " with the flag " << int(flag);
        }
    }
    // The flags 1, 0, 2, 1, 1: the log's sentence feeds no speed.
    phrases = {1, 0, 2, 1, 1};
    // The loop decoded VHW with the flag 1 and left its text and samples behind; both are emptied
    // so that the checks below see this sentence's effect.
    vitessespeedo.clear();
    nbechantillons.fill(0);
    decodetrame(sentence(QStringLiteral("VWVHW,,T,,M,6.5,N,12.0,K")));
    EXPECT_TRUE(vitessespeedo.isEmpty());
    EXPECT_EQ(nbechantillons[2], 0);
}

TEST_F(Decoder, EveryCheckedSentenceOffersARefresh)
{
    // Ready for a refresh: the next checked sentence of any kind brings it.
    nbechantillons = {50, 50, 10, 10};
    // Each slot holds the same row, so the means equal that row however many slots are counted.
    for (std::size_t k = 1; k <= 50; ++k)
        echantillons[k] = {2, 4, 6, 8};
    decodetrame(QStringLiteral("$GPRMC,1,A,x,N,y,E,5,90*00\r\n"));
    EXPECT_EQ(moyennesgps, (Tdonneesgps{0, 0, 0, 0})) << "a checksum that fails brings none";
    // The sentence is of an unknown kind and stores nothing itself, yet the refresh is still tried
    // after its checksum passes.
    decodetrame(sentence(QStringLiteral("GPGGA,123519")));
    EXPECT_EQ(moyennesgps, (Tdonneesgps{2, 4, 6, 8}));
    EXPECT_EQ(nbechantillons, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(Decoder, RefreshOnTheFiftiethSampleWithTenOfEach)
{
    // The values 1 to 10 give a mean of 5.5 for both the heading and the log.
    for (int i = 1; i <= 10; ++i) {
        decodetrame(sentence(QStringLiteral("HCHDG,%1,,,,").arg(i)));
        decodetrame(sentence(QStringLiteral("VWVHW,,T,,M,%1,N,,K").arg(i)));
    }
    for (int i = 1; i <= 49; ++i)
        decodetrame(sentence(QStringLiteral("GPRMC,1,A,x,N,y,E,%1,%2,").arg(i).arg(i * 2)));
    // SetUp left the means at 0, so zeros here show that 49 samples brought no refresh. The comma
    // after the course in these sentences keeps the checksum out of the course field.
    EXPECT_EQ(moyennesgps, (Tdonneesgps{0, 0, 0, 0}));
    EXPECT_EQ(nbechantillons, (std::array<std::uint8_t, 4>{49, 49, 10, 10}));
    decodetrame(sentence(QStringLiteral("GPRMC,1,A,x,N,y,E,50,100,")));
    // The speeds 1 to 50 average 25.5 and the courses, twice as large, 51. The counts below return
    // to 0 in the same step.
    EXPECT_EQ(moyennesgps, (Tdonneesgps{25.5, 51, 5.5, 5.5}));
    EXPECT_EQ(nbechantillons, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST_F(Decoder, FullSeries)
{
    // Speeds keep replacing slot 50; the heading keeps its first 50.
    for (int i = 1; i <= 60; ++i) {
        // The speed is added directly because an RMC sentence would add a course as well, and the
        // course series has to stay empty to hold the refresh back.
        ajouteechantillon(0, i);
        decodetrame(sentence(QStringLiteral("HCHDG,%1,,,,").arg(i)));
    }
    EXPECT_EQ(nbechantillons[0], 50);
    EXPECT_EQ(nbechantillons[3], 50);
    EXPECT_EQ(echantillons[49][0], 49);
    // The speeds 51 to 60 each overwrote slot 50, so slot 49 still has its own 49 and slot 50 the
    // last value, 60. The heading's slot 50 still has 50.
    EXPECT_EQ(echantillons[50][0], 60);
    EXPECT_EQ(echantillons[50][3], 50);
    EXPECT_EQ(moyennesgps, (Tdonneesgps{0, 0, 0, 0})) << "no RMC course or VHW yet";

    // Ten of the missing ones bring the refresh, the newest speed included.
    for (int i = 1; i <= 10; ++i) {
        ajouteechantillon(1, 0);
        ajouteechantillon(2, 1);
    }
    // The samples above were added without a sentence, so the test for a refresh is called by
    // hand. The counts 50, 10, 10 and 50 are enough: a series that lags needs ten samples, not
    // fifty.
    controlemoyennes();
    double speeds = 0;
    for (int i = 1; i <= 49; ++i)
        speeds += i;
    // 1 to 49 add up to 1225; with the 60 of slot 50 that is 1285, and the mean is 25.7.
    EXPECT_DOUBLE_EQ(moyennesgps[0], (speeds + 60) / 50);
    EXPECT_DOUBLE_EQ(moyennesgps[3], 25.5);
    EXPECT_DOUBLE_EQ(moyennesgps[2], 1);
}

TEST_F(Decoder, MeansArePlainAndResetTheCounts)
{
    echantillons[1] = {0, 350, 0, 0};
    echantillons[2] = {0, 10, 0, 0};
    echantillons[3] = {0, 99, 0, 0};
    nbechantillons = {0, 2, 0, 0};
    // The course is averaged as a plain number: (350 + 10) / 2 is 180, with no wrap at north. The
    // 99 in slot 3 lies beyond the count of 2 and is left out, and a series without samples gives
    // 0.
    EXPECT_EQ(moyennedonnees(), (Tdonneesgps{0, 180, 0, 0}));
    EXPECT_EQ(nbechantillons, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    // The slots stay: new samples overwrite them from slot 1 on.
    EXPECT_EQ(echantillons[2][1], 10);
}

TEST_F(Decoder, AValueNoInstrumentGivesDropsItsSentenceAsABadChecksumDoes)
{
    const QString nines(300, QLatin1Char('9'));
    struct Case {
        const char *name;
        QString body;
    };
    // Speeds may go up to 200 and angles from -360 to 360; 200.1, 360.1 and -361 lie just outside.
    // The row with status V must be refused too, not ignored, so the range is tested before the
    // status has its say.
    const std::vector<Case> absurd = {
        {"RMC speed of 300 nines", QStringLiteral("GPRMC,1,A,x,N,y,E,%1,84.4").arg(nines)},
        {"RMC speed above 200 knots", QStringLiteral("GPRMC,1,A,x,N,y,E,200.1,84.4")},
        {"RMC speed far below zero", QStringLiteral("GPRMC,1,A,x,N,y,E,-99999999999,84.4")},
        {"RMC course beyond a turn", QStringLiteral("GPRMC,1,A,x,N,y,E,6.2,99999")},
        {"RMC course of 300 nines without a status A", QStringLiteral("GPRMC,1,V,x,N,y,E,6.2,%1").arg(nines)},
        {"MWV angle far below zero", QStringLiteral("IIMWV,-99999999999,R,12.0,N,A")},
        {"MWV angle just beyond a turn", QStringLiteral("IIMWV,360.1,T,12.0,N,A")},
        {"MWV speed of 300 nines", QStringLiteral("IIMWV,88,R,%1,N,A").arg(nines)},
        {"VHW speed", QStringLiteral("VWVHW,,T,,M,1000,N,,K")},
        {"VWR angle", QStringLiteral("IIVWR,-361,L,12.3,N")},
        {"VWR speed", QStringLiteral("IIVWR,75,L,250,N")},
        {"HDG heading", QStringLiteral("HCHDG,%1,,,7.1,W").arg(nines)},
    };
    // make_tuple copies the values, so the tuple kept in before is a snapshot that later decoding
    // cannot change.
    const auto state = [] {
        return std::make_tuple(vitessegps, valvitessegps, capgps, ventappvitesse, ventappangle, ventreelvitesse,
                               ventreelangle, vitessespeedo, valvitessespeedo, nbechantillons, echantillons,
                               moyennesgps);
    };
    for (const Case &c : absurd) {
        SetUp();
        // These give each decoded text and value something to lose, so that a refused sentence
        // that cleared or overwrote one would show. VWR is not needed, as it writes the same
        // apparent wind texts as MWV.
        for (const char *good : {"GPRMC,1,A,x,N,y,E,6.1,84.4", "IIMWV,40,R,12.0,N,A", "IIMWV,70,T,8.2,N,A",
                                 "VWVHW,,T,,M,6.2,N,,K", "HCHDG,101.1,,,7.1,W"})
            decodetrame(sentence(QLatin1String(good)));
        // Ready for a refresh, which the next checked sentence would bring.
        nbechantillons = {50, 50, 10, 10};
        const auto before = state();
        // With the counts ready, a refresh would change the means and set the counts to 0, and the
        // comparison below covers both.
        EXPECT_EQ(decodetrame(sentence(c.body)), Decodage::Refusee) << c.name;
        EXPECT_TRUE(state() == before) << c.name << ": nothing changes";
    }

    // Every value in range, and every value that is no number, is decoded
    // as before.
    const std::vector<Case> inRange = {
        {"RMC speed of 200 knots", QStringLiteral("GPRMC,1,A,x,N,y,E,200,359.9")},
        {"RMC empty speed and course", QStringLiteral("GPRMC,1,A,x,N,y,E,,")},
        {"MWV angles of a whole turn", QStringLiteral("IIMWV,360,R,0,N,A")},
        {"MWV angle of minus a whole turn", QStringLiteral("IIMWV,-360,R,12,N,A")},
        {"MWV angle that is no number", QStringLiteral("IIMWV,1e9,R,12,N,A")},
        {"VHW speed that is no number", QStringLiteral("VWVHW,,T,,M,9e99,N,,K")},
        {"VWR negative speed", QStringLiteral("IIVWR,75,L,-3,N")},
        {"HDG heading of 360", QStringLiteral("HCHDG,360,,,7.1,W")},
    };
    // "1e9" and "9e99" do not count as numbers here, so the range test lets them pass and the
    // sentence is decoded. A small negative speed such as -3 passes as well.
    for (const Case &c : inRange) {
        SetUp();
        EXPECT_EQ(decodetrame(sentence(c.body)), Decodage::Decodee) << c.name;
    }
    // SetUp runs on each pass, so what is left here comes from the last row alone. The heading of
    // 360 must stay last in the table for these two checks to hold.
    EXPECT_EQ(nbechantillons[3], 1);
    EXPECT_DOUBLE_EQ(echantillons[1][3], 360);
}
