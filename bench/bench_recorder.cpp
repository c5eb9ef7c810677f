// One recorder tick, as the 1000 ms timer runs it while recording: a tick
// that writes its point (cell, polar file, export, read back, redraw) and
// a tick that only takes its samples. A tick must stay far below the time
// a user notices, so that the window never stutters while recording.

#include "app/venlirov4_2.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "support/readytorecord.h"
#include "support/testenv.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace lespolaires;

// The program's windows on a temporary program folder, ready to record as
// the tests are, with an export of each point.
class Recorder {
public:
    Recorder()
    {
        venlirov4_2::prepareApplication();
        venlirov4_2::creefenetres();
        testenv::readyToRecord();
        configurerleport::reptype = QStringLiteral("ocpn/");
        GPS::ventappvitesse = QStringLiteral("14.2");
        GPS::ventappangle = QStringLiteral("52");
        GPS::vitessegps = QStringLiteral("6.4");
        GPS::valvitessegps = 6.4;
    }
    ~Recorder() { venlirov4_2::detruitfenetres(); }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

private:
    testenv::ProgramFolder dir_;
};

void BM_TickWritingAPoint(benchmark::State &state)
{
    Recorder recorder;
    const QString speeds[] = {QStringLiteral("6.4"), QStringLiteral("6.9")};
    int i = 0;
    for (auto _ : state) {
        GPS::vitessegps = speeds[i++ & 1];
        polairedubateau->enregistrerlesnouveaupoint();
    }
    const polarfile::Cells cells = polairedubateau->cellules();
    if (std::all_of(cells.cbegin(), cells.cend(), [](const QString &c) { return c.isEmpty(); }))
        state.SkipWithError("no point was written");
}
BENCHMARK(BM_TickWritingAPoint)->Unit(benchmark::kMicrosecond);

void BM_TickTakingSamples(benchmark::State &state)
{
    Recorder recorder;
    dureemoyenne = 25; // never averages: samples only
    for (auto _ : state)
        polairedubateau->enregistrerlesnouveaupoint();
}
BENCHMARK(BM_TickTakingSamples)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
