// Arbitrary bytes through the sentence road: the framer, the checksum test
// and the decoder, with every sentence enabled. The value of the first
// byte picks the size of the reads the framer gets.

#include "comport/model/comdatapacket.h"
#include "instruments/model/GPS.h"
#include "instruments/model/configurerleport_state.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

void reset()
{
    configurerleport::phrases.fill(1);
    configurerleport::nbechantillons.fill(0);
    GPS::echantillons = {};
    GPS::moyennesgps = {};
}

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void handle(const QString &text)
{
    const bool accepted = GPS::trameok(text);
    const GPS::Decodage d = GPS::decodetrame(text);
    check((d == GPS::Decodage::Refusee) == (!GPS::controlesomme(text) || GPS::valeurimpossible(text)));
    // A text that begins with "$" is tested the same way by both.
    if (text.startsWith(u'$'))
        check(accepted == GPS::controlesomme(text));
    for (const QString *t : {&GPS::vitessegps, &GPS::capgps, &GPS::vitessespeedo, &GPS::ventreelvitesse,
                             &GPS::ventreelangle, &GPS::ventappvitesse, &GPS::ventappangle})
        check(t->size() <= GPS::longueurtexte);
    check(GPS::capgps.size() <= 3);
    for (std::uint8_t n : configurerleport::nbechantillons)
        check(n <= GPS::maxechantillons);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    reset();
    if (size == 0)
        return 0;
    const qsizetype chunk = data[0] % 64 + 1;
    const char *bytes = reinterpret_cast<const char *>(data);
    const qsizetype n = static_cast<qsizetype>(size);

    comport::ComDataPacket framer;
    framer.onPacket = [&framer](const QString &packet) {
        check(packet.startsWith(u'$') && packet.endsWith(u'\n') && packet.size() <= framer.maxBufferSize);
        handle(packet);
    };
    for (qsizetype i = 0; i < n; i += chunk)
        framer.feed(bytes + i, std::min(chunk, n - i));

    // The whole input as one text, as the decoder's own callers may give it.
    handle(QString::fromLatin1(bytes, n));
    return 0;
}
