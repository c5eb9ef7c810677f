// The program itself fed a boat's instruments ten times a second on a
// pseudo-terminal, each cycle carrying one more sentence, with a right
// checksum, whose value no instrument gives. The point the good sentences
// make must be recorded, in its one cell, as with the clean stream.

#include "support/endtoend.h"
#include "support/pty.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Row {
    const char *name;
    QByteArray extra;       // the sentence after its kind's good one
    std::int32_t boatSpeed; // 0 log, 1 GPS
    bool withVwr = false;   // VWR decoded too
};

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    return out << row.name;
}

const QByteArray nines(300, '9');

const Row rows[] = {
    {"Clean", {}, 1},
    {"MwvAngle", testenv::nmea("IIMWV,-99999999999,R,12.0,N,A"), 1},
    {"MwvSpeed", testenv::nmea("IIMWV,88,R," + nines + ",N,A"), 1},
    {"RmcSpeed", testenv::nmea("GPRMC,120000.00,A,4330.000,N,00700.000,E," + nines + ",084.4,030127,,,A"), 1},
    {"RmcCourse", testenv::nmea("GPRMC,120000.00,A,4330.000,N,00700.000,E,6.1,-99999999999,030127,,,A"), 1},
    {"VhwSpeed", testenv::nmea("IIVHW,,T,,M," + nines + ",N,,K"), 0},
    {"VwrAngle", testenv::nmea("IIVWR,-99999999999,L,12.0,N,,M,,K"), 1, true},
    {"HdgHeading", testenv::nmea("HCHDG,-99999999999,,,7.1,W"), 1},
};

class ImpossibleValue : public ::testing::TestWithParam<Row> {};

TEST_P(ImpossibleValue, ThePointOfTheGoodSentencesIsRecordedInItsOneCell)
{
    const Row &row = GetParam();
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("Venliro"));
    for (const char *d : {"config", "polaires/ocpn", "polaires/maxs", "polaires/qtv"})
        ASSERT_TRUE(QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(d)));
    const QString program = folder + QStringLiteral("/venliro");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VENLIRO_PROGRAM), program));

    testenv::Settings settings;
    settings.port = pty.slave;
    settings.portSpeed = QStringLiteral("38400");
    settings.sentences = {1, 1, 1, static_cast<std::uint8_t>(row.withVwr ? 1 : 0), 1};
    settings.wind = 1; // apparent wind
    settings.boatSpeed = row.boatSpeed;
    settings.average = 5;
    testenv::writeSettings(folder, settings);
    const QString polar = folder + QStringLiteral("/polaires/Aurora.pl");
    {
        QFile f(polar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testenv::polarFile({}));
    }

    QProcess venliro;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    venliro.setProcessEnvironment(env);
    venliro.setWorkingDirectory(root.path());
    venliro.setProcessChannelMode(QProcess::MergedChannels);
    venliro.start(program, {});
    ASSERT_TRUE(venliro.waitForStarted(10000)) << venliro.errorString().toStdString();
    const auto output = [&] { return "program output:\n" + venliro.readAll().toStdString(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return testenv::portConfigured(pty); }, 10000)) << output();

    // 12 knots of apparent wind at 88 degrees, 6.1 knots over the ground
    // and through the water.
    const QByteArray second = testenv::tenCycles({"6.1", "12.0", "88", row.extra});
    testenv::InstrumentFeed feed(pty, second, static_cast<int>(second.size() / 10), 100);
    feed.start();
    const QByteArray recorded = testenv::polarFile({{{3, 9}, "6.1"}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(polar) == recorded; }, 30000))
        << readFile(polar).toStdString() << output();
    // A while longer: no other cell, no other value.
    QTest::qWait(3000);
    feed.stop();
    venliro.terminate();
    ASSERT_TRUE(venliro.waitForFinished(10000)) << output();
    EXPECT_EQ(venliro.exitCode(), 0) << output();
    EXPECT_EQ(readFile(polar).toStdString(), recorded.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Stream, ImpossibleValue, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
