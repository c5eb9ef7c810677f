// The road of a sentence: framing, checksum test, decoding and the
// averaging series, over the sentences of a boat under way; then the whole
// road as the user pays it, through the main window's packet handler into
// its sentence list and the raw sentence view, both shown and painted.

#include "comport/comport.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "instruments/terminal.h"
#include "recorder/lespolaires.h"

#include <QApplication>
#include <QElapsedTimer>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "windows_main.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

QByteArray sentence(const QByteArray &body)
{
    std::uint8_t sum = 0;
    for (char c : body)
        sum ^= static_cast<std::uint8_t>(c);
    return "$" + body + "*" + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// One second of a boat's instruments, n times over, with changing values:
// a GPS fix, apparent and true wind, the log, the wind instrument's own
// sentence and two headings.
QList<QByteArray> mix(int seconds)
{
    QList<QByteArray> out;
    for (int i = 0; i < seconds; ++i) {
        const QByteArray sog = QByteArray::number(5.0 + (i % 30) / 10.0, 'f', 1);
        const QByteArray cog = QByteArray::number((i * 7) % 360).rightJustified(3, '0') + ".4";
        const QByteArray awa = QByteArray::number(20 + (i * 13) % 320) + ".5";
        out << sentence("GPRMC,1235" + QByteArray::number(i % 60).rightJustified(2, '0') +
                        ",A,4807.038,N,01131.000,E," + sog + "," + cog + ",230394,003.1,W");
        out << sentence("IIMWV," + awa + ",R,12." + QByteArray::number(i % 10) + ",N,A");
        out << sentence("IIMWV," + QByteArray::number((i * 11) % 360) + ".0,T,15.1,N,A");
        out << sentence("IIVHW,245.1,T,245.1,M," + sog + ",N,11.2,K");
        out << sentence("IIVWR,075,L,12.3,N,6.3,M,22.8,K");
        out << sentence("HCHDG," + QByteArray::number((i * 3) % 360) + ".5,,,7.1,W");
        out << sentence("HCHDG," + QByteArray::number((i * 3 + 1) % 360) + ".0,,,7.1,W");
    }
    return out;
}

void enableAll()
{
    configurerleport::phrases.fill(1);
    configurerleport::nbechantillons.fill(0);
}

// The whole road, the stream read 64 bytes at a time as a serial port gives it.
void BM_SentenceRoad(benchmark::State &state)
{
    enableAll();
    const QList<QByteArray> sentences = mix(1000);
    const QByteArray stream = sentences.join();
    comport::ComDataPacket framer;
    std::int64_t decoded = 0;
    framer.onPacket = [&](const QString &p) {
        if (GPS::trameok(p) && GPS::decodetrame(p) == GPS::Decodage::Decodee)
            ++decoded;
    };
    for (auto _ : state) {
        for (qsizetype i = 0; i < stream.size(); i += 64)
            framer.feed(stream.constData() + i, std::min<qsizetype>(64, stream.size() - i));
    }
    benchmark::DoNotOptimize(decoded);
    state.SetItemsProcessed(state.iterations() * sentences.size());
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SentenceRoad);

void BM_Framing(benchmark::State &state)
{
    const QByteArray stream = mix(1000).join();
    comport::ComDataPacket framer;
    std::int64_t packets = 0;
    framer.onPacket = [&](const QString &) { ++packets; };
    for (auto _ : state) {
        for (qsizetype i = 0; i < stream.size(); i += 64)
            framer.feed(stream.constData() + i, std::min<qsizetype>(64, stream.size() - i));
    }
    benchmark::DoNotOptimize(packets);
    state.SetItemsProcessed(packets);
}
BENCHMARK(BM_Framing);

QStringList texts()
{
    QStringList out;
    for (const QByteArray &s : mix(1000))
        out << QString::fromLatin1(s);
    return out;
}

void BM_Trameok(benchmark::State &state)
{
    const QStringList sentences = texts();
    for (auto _ : state) {
        for (const QString &s : sentences)
            benchmark::DoNotOptimize(GPS::trameok(s));
    }
    state.SetItemsProcessed(state.iterations() * sentences.size());
}
BENCHMARK(BM_Trameok);

void BM_Decodetrame(benchmark::State &state)
{
    enableAll();
    const QStringList sentences = texts();
    for (auto _ : state) {
        for (const QString &s : sentences)
            benchmark::DoNotOptimize(GPS::decodetrame(s));
    }
    state.SetItemsProcessed(state.iterations() * sentences.size());
}
BENCHMARK(BM_Decodetrame);

// The main window and the raw view, shown, the view taking sentences.
void showWindows()
{
    using lespolaires::polairedubateau;
    if (!polairedubateau) {
        polairedubateau = new lespolaires::Tpolairedubateau();
        terminal::leterminal = new terminal::Tleterminal();
        // Shown without the start-up of the first activation, which would
        // ask for a port.
        polairedubateau->onActivate = nullptr;
        polairedubateau->show();
        terminal::leterminal->show();
        terminal::defilement = true;
    }
    QApplication::processEvents();
}

// Bytes read 64 at a time through the framer, the packet handler, the
// decoder, the main window's list and the raw view, with the event loop
// run after every read so that the lists paint as the program paints them
// (at most twenty times a second). Arg 0: the sentence list as the recorder
// keeps it, emptied at 10 lines; arg 1: full (1000 lines, Manual Edit).
void BM_SentenceOnScreen(benchmark::State &state)
{
    enableAll();
    showWindows();
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    const bool full = state.range(0) == 1;
    const QByteArray stream = mix(1000).join();
    w->ListBox1->clearLines();
    if (full)
        w->ComDataPacket1.feed(stream.left(stream.size() / 2));
    const int paints = w->ListBox1->paintCount() + terminal::leterminal->ListBox1->paintCount();
    std::int64_t sentences = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < stream.size(); i += 64) {
            w->ComDataPacket1.feed(stream.constData() + i, std::min<qsizetype>(64, stream.size() - i));
            if (!full && w->ListBox1->count() >= 10)
                w->ListBox1->clearLines();
            QApplication::processEvents();
        }
        sentences += 7000;
    }
    state.SetItemsProcessed(sentences);
    state.counters["paints"] = w->ListBox1->paintCount() + terminal::leterminal->ListBox1->paintCount() - paints;
    state.SetLabel(full ? "list full" : "list emptied at 10 lines");
}
BENCHMARK(BM_SentenceOnScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One repaint of each list, as the screen refresh paints it: the main
// window's one-row list (full) and the raw view's rows.
void BM_SentenceListRepaint(benchmark::State &state)
{
    showWindows();
    tk::ListBox *list = state.range(0) == 0 ? lespolaires::polairedubateau->ListBox1 : terminal::leterminal->ListBox1;
    const QStringList sentences = texts();
    for (int i = 0; list->count() < (state.range(0) == 0 ? 1000 : 30); ++i)
        list->addLine(sentences.at(i % sentences.size()));
    QApplication::processEvents();
    for (auto _ : state)
        list->viewport()->repaint();
    state.SetLabel(state.range(0) == 0 ? "main window's list" : "raw view");
}
BENCHMARK(BM_SentenceListRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
