// Recording from end to end inside the running program: a recorded
// instrument stream written on a pseudo-terminal at 4800 baud reaches the
// main window through the serial port, the framer and the decoder, and the
// recorder's own timer turns it into a point of the polar.

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "support/endtoend.h"
#include "support/program.h"
#include "support/pty.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace lespolaires;
using configurerleport::confport;

namespace {

const QColor navy(0, 0, 128);
const QColor green(0, 128, 0);

} // namespace

TEST(RecordingEndToEnd, StreamOnThePortBecomesAPointAfterTheAveragingTime)
{
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Program program;
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {1, 1, 0, 0, 1}; // RMC, MWV and HDG; not the log, nor VWR
    settings.wind = 0;                    // true wind, as the wind instrument sends it
    settings.boatSpeed = 1;               // GPS
    settings.average = 5;
    settings.higherOnly = 1;
    testenv::writeSettings(program.folder.path(), settings);
    // The boat's polar: a lower speed in the cell of the stream's wind
    // (8 knots, 72 degrees) and a point elsewhere that must stay.
    program.folder.write(QStringLiteral("polaires/Aurora.pl"), testenv::polarFile({{{2, 7}, "5.9"}, {{5, 10}, "7.3"}}));
    program.create();

    // An ordinary start: the first activation loads the boat's polar in
    // Full auto, opens the port and starts the recorder.
    Tpolairedubateau *w = polairedubateau;
    w->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 5000));
    ASSERT_TRUE(confport->portgps->connected());
    ASSERT_EQ(confport->portgps->port(), pty.slave);
    EXPECT_EQ(w->caption(), QStringLiteral("Polar of Aurora Full auto"));
    EXPECT_EQ(w->StringGrid1->cells(2, 7), QStringLiteral("5.9"));
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(dureemoyenne, 5);
    EXPECT_EQ(knew, 1);

    // What each recorder tick leaves: the boat-speed samples gathered and the cell.
    struct Tick {
        int samples;
        QString cell;
    };
    std::vector<Tick> ticks;
    const tk::Handler recorderTick = w->Timer1->onTimer;
    w->Timer1->onTimer = [&] {
        recorderTick();
        ticks.push_back({nbvitesse, w->StringGrid1->cells(2, 7)});
    };

    testenv::InstrumentFeed feed(pty, testenv::recording());
    feed.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->StringGrid1->cells(2, 7) != QLatin1String("5.9"); }, 15000))
        << ticks.size() << " ticks, none wrote the cell";
    feed.stop();

    // The point came with the fifth sample, the four ticks before it only
    // gathered samples (ticks before the first whole sentences had no wind).
    ASSERT_GE(ticks.size(), 5u);
    const std::size_t last = ticks.size() - 1;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ticks[last - 4 + i].samples, static_cast<int>(i) + 1) << "tick " << last - 4 + i;
        EXPECT_EQ(ticks[last - 4 + i].cell, QStringLiteral("5.9")) << "tick " << last - 4 + i;
    }
    for (std::size_t i = 0; i + 4 < last; ++i)
        EXPECT_EQ(ticks[i].samples, 0) << "tick " << i;
    EXPECT_EQ(ticks[last].samples, 0) << "the windows are emptied once the point is in its cell";

    // The speed over ground, higher than the cell's, in the cell of the
    // true wind as sent (70.1 degrees folded from 289.9): nothing of the
    // sentences that are not chosen, invalid or corrupted.
    EXPECT_EQ(w->StringGrid1->cells(2, 7), QStringLiteral("6.4"));
    EXPECT_EQ(w->StringGrid1->cells(5, 10), QStringLiteral("7.3"));
    EXPECT_EQ(tablepolaire(2, 7).vitesse, 6.4);
    EXPECT_EQ(program.folder.read(QStringLiteral("polaires/Aurora.pl")).toStdString(),
              testenv::polarFile({{{2, 7}, "6.4"}, {{5, 10}, "7.3"}}).toStdString());

    // "Data used": the last sample and the averages, in range.
    struct Readout {
        const char *name;
        tk::Label *label;
        const char *text;
    };
    const std::vector<Readout> readouts = {
        {"Label12", w->Label12, "Real"},
        {"Label14", w->Label14, "70 °"},
        {"Label16", w->Label16, "8.2 Nds"},
        {"Label13", w->Label13, "GPS"},
        {"Label15", w->Label15, "6.4 Nds"},
        {"anglemoyvent", w->anglemoyvent, "70 °"},
        {"vmoyvent", w->vmoyvent, "8.2 Nds"},
        {"vmoy", w->vmoy, "6.4"},
        {"vmoypourcent", w->vmoypourcent, "6.4"},
        {"Label17", w->Label17, ""},
        {"Label18", w->Label18, ""},
    };
    for (const Readout &r : readouts)
        EXPECT_EQ(r.label->caption(), QString::fromUtf8(r.text)) << r.name;
    EXPECT_EQ(w->anglemoyvent->fontColor(), navy);
    EXPECT_EQ(w->vmoyvent->fontColor(), navy);
    // Still recording, with the caption of "only if higher".
    EXPECT_TRUE(w->Timer1->enabled());
    EXPECT_EQ(w->enronof->caption(), QStringLiteral("Recording ON >"));
    EXPECT_EQ(w->enronof->fontColor(), green);
}

TEST(RecordingEndToEnd, TrueWindFromTheLogWhenOnlyTheLogIsDecoded)
{
    // An instrument stream of apparent wind and the log only: MWV and VHW.
    const auto nmea = [](const QByteArray &body) {
        unsigned sum = 0;
        for (char ch : body)
            sum ^= static_cast<unsigned char>(ch);
        return "$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
    };
    const QByteArray stream = nmea("IIMWV,45.0,R,10.0,N,A") + nmea("VWVHW,,T,,M,5.0,N,9.3,K");
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Program program;
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {0, 1, 1, 0, 0}; // MWV and VHW, no RMC
    settings.wind = 0;                    // true wind, computed: the instrument sends none
    settings.boatSpeed = 0;               // the log
    settings.average = 1;
    testenv::writeSettings(program.folder.path(), settings);
    program.create();
    Tpolairedubateau *w = polairedubateau;
    w->showAsMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return nbactivations == 1; }, 5000));
    ASSERT_TRUE(confport->portgps->connected());

    testenv::InstrumentFeed feed(pty, stream);
    feed.start();
    // Apparent 10 knots at 45 degrees with 5 knots through the water is a
    // true wind of 7.37 knots at 74 degrees: the 8-knot, 72-degree cell.
    const bool recorded = QTest::qWaitFor([&] { return !w->StringGrid1->cells(2, 7).isEmpty(); }, 10000);
    feed.stop();
    ASSERT_TRUE(recorded) << "cell of the apparent wind: " << w->StringGrid1->cells(3, 4).toStdString();
    EXPECT_EQ(w->StringGrid1->cells(2, 7), QStringLiteral("5"));
    EXPECT_EQ(w->StringGrid1->cells(3, 4), QString());
    EXPECT_EQ(w->Label12->caption(), QStringLiteral("Real calculated"));
}
