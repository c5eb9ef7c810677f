// Replays a file of sentences given on standard input through the
// program's sentence road (framer, checksum test, decoder) with every
// sentence enabled, and prints how many sentences were framed, accepted
// and decoded. Time the whole process to compare with other decoders:
//   time ./nmea_replay < track.nmea

#include "comport/comport.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"

#include <cstdint>
#include <cstdio>
#include <vector>

int main()
{
    configurerleport::phrases.fill(1);
    std::int64_t framed = 0, accepted = 0, decoded = 0;
    comport::ComDataPacket framer;
    framer.onPacket = [&](const QString &packet) {
        ++framed;
        if (!GPS::trameok(packet))
            return;
        ++accepted;
        if (GPS::decodetrame(packet) == GPS::Decodage::Decodee)
            ++decoded;
    };
    std::vector<char> buffer(1 << 16);
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0)
        framer.feed(buffer.data(), static_cast<qsizetype>(n));
    std::printf("framed %lld accepted %lld decoded %lld\n", static_cast<long long>(framed),
                static_cast<long long>(accepted), static_cast<long long>(decoded));
    return std::ferror(stdin) ? 1 : 0;
}
