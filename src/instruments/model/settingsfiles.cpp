/*
 * Converts settings between file bytes and values, and matches a value read with the items of a
 * coded choice. The byte writers mirror the readers' layout. The choice tables are constants
 * created on first use, and their order is the item order, so reordering one changes which item a
 * stored value selects.
 */
#include "instruments/model/settingsfiles.h"

#include "toolkit/model/errors.h"

#include <algorithm>

namespace settingsfiles {

namespace {

[[noreturn]] void auDelaDeLaFin()
{
    throw tk::IoError(QStringLiteral("Read beyond end of file"));
}

} // namespace

std::uint8_t octet(const QByteArray &bytes, int index)
{
    if (index < 0 || index >= bytes.size())
        auDelaDeLaFin();
    return static_cast<std::uint8_t>(bytes.at(index));
}

std::int32_t entier(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        auDelaDeLaFin();
    std::uint32_t v = 0;
    // Runs from the last byte down so that byte 0 ends lowest: 01 02 00 00 gives 513. The unsigned
    // cast stops a byte of 0x80 or more from spreading its sign over the others.
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<std::uint8_t>(bytes.at(k));
    return static_cast<std::int32_t>(v);
}

QByteArray octets(std::uint8_t value)
{
    return QByteArray(1, static_cast<char>(value));
}

QByteArray entierEnOctets(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    QByteArray bytes;
    for (int k = 0; k < 4; ++k)
        bytes.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    return bytes;
}

int Choix::valeur(int item, int fallback) const
{
    if (item >= 0 && item < static_cast<int>(valeurs.size()))
        return valeurs[static_cast<std::size_t>(item)];
    return sansItem.value_or(fallback);
}

Accord accorde(const Choix &choix, int lu, int itemmontre)
{
    // Tested before the list, so the no-item value clears the selection with item -1, as -1 does
    // for choixdonnevitesse.
    if (choix.sansItem && lu == *choix.sansItem)
        return {true, -1, lu};
    const auto at = std::find(choix.valeurs.begin(), choix.valeurs.end(), lu);
    if (at != choix.valeurs.end())
        return {true, static_cast<int>(at - choix.valeurs.begin()), lu};
    // With choixecart, reading 7 while item 2 is shown returns item 2 and value 5, with choisir
    // false.
    return {false, itemmontre, choix.valeur(itemmontre, lu)};
}

const Choix &choixecart()
{
    static const Choix c{{1, 3, 5, 10}, std::nullopt};
    return c;
}

const Choix &choixecartvvent()
{
    static const Choix c{{1, 2, 4, 10}, std::nullopt};
    return c;
}

const Choix &choixecartdirvent()
{
    return choixecartvvent();
}

const Choix &choixmoyenne()
{
    static const Choix c{{1, 5, 10, 15}, std::nullopt};
    return c;
}

const Choix &choixkpourcent()
{
    static const Choix c{{100, 75, 50, 25}, std::nullopt};
    return c;
}

const Choix &choixdonnevent()
{
    static const Choix c{{0, 1}, std::nullopt};
    return c;
}

const Choix &choixdonnevitesse()
{
    static const Choix c{{0, 1}, -1};
    return c;
}

const Choix &choixknew()
{
    static const Choix c{{0, 1}, std::nullopt};
    return c;
}

int itemtype(std::uint8_t octet)
{
    return std::min<int>(octet, 2);
}

std::optional<double> pas(Tolerance tolerance, double v, bool haut)
{
    if (tolerance == Tolerance::VitesseVent) {
        if (haut && v <= 1.9)
            return v + 0.1;
        if (!haut && v >= 0.2)
            return v - 0.1;
        return std::nullopt;
    }
    // Halves are exact in binary, so the limits compare reliably: 3.5 steps up to 4, and 4 goes no
    // further.
    if (haut && v < 4)
        return v + 0.5;
    if (!haut && v > 0.5)
        return v - 0.5;
    return std::nullopt;
}

} // namespace settingsfiles
