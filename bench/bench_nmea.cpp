// The road of a sentence: framing, checksum test, decoding and the
// averaging series, over the sentences of a boat under way. The list
// insertion of the main window is left out.

#include "comport/comport.h"
#include "instruments/GPS.h"
#include "instruments/configurerleport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

} // namespace

BENCHMARK_MAIN();
