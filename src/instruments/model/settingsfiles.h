#pragma once

// The settings files of config/, as bytes, and the rules that bring a
// setting's control and variable in line after a reading.
//
// Record files hold one byte per record (the coded choices, the export
// type, the five sentence flags) or one signed 32-bit integer, least
// significant byte first (the boat-speed source). Text settings are one
// Windows-1252 line ended by CR LF, except the port speed, which has no
// line end.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace settingsfiles {

// Record index (from 0) of a one-byte record file; throws tk::IoError when
// the file is shorter.
std::uint8_t octet(const QByteArray &bytes, int index = 0);
// The first record of a four-byte record file; throws tk::IoError when the
// file is shorter than four bytes.
std::int32_t entier(const QByteArray &bytes);

QByteArray octets(std::uint8_t value);
QByteArray entierEnOctets(std::int32_t value);

// A coded choice: the value that each item stands for, item 0 first, and
// the value that stands for no item chosen, when there is one.
struct Choix {
    std::vector<int> valeurs;
    std::optional<int> sansItem;

    // The value of item i; sansItem (or fallback) for no item.
    int valeur(int item, int fallback) const;
};

// After a reading: the item to choose (when choisir) and the variable's value.
struct Accord {
    bool choisir = false;
    int item = -1;
    int valeur = 0;
};

// The value read, when the choice offers it, chooses its item; otherwise
// the choice keeps the item it shows and the variable takes that item's
// value (with no item shown, the no-item value, or the value read when
// the choice has none).
Accord accorde(const Choix &choix, int lu, int itemmontre);

// The coded choices of the settings window.
const Choix &choixecart();        // "Maxi diff speed boat": 1, 3, 5, 10 knots
const Choix &choixecartvvent();   // "Maxi diff speed wind": 1, 2, 4, 10 knots
const Choix &choixecartdirvent(); // "Maxi diff dir wind": 1, 2, 4, 10 degrees
const Choix &choixmoyenne();      // "Time average on": 1, 5, 10, 15 s
const Choix &choixkpourcent();    // "Percent new value with old": 100, 75, 50, 25
const Choix &choixdonnevent();    // true wind 0, apparent wind 1
const Choix &choixdonnevitesse(); // log 0, GPS 1, none -1
const Choix &choixknew();         // unchecked 0, checked 1

// The item of "Create Type" that a stored byte chooses (above 2: the last).
int itemtype(std::uint8_t octet);

// The tolerance boxes' arrows: the value a click writes into the box that
// shows v, or nullopt when the click takes no step. Wind speed runs by
// tenths from 0.1 to 2 knots, wind angle by halves from 0.5 to 4 degrees.
enum class Tolerance { VitesseVent, AngleVent };
std::optional<double> pas(Tolerance tolerance, double v, bool haut);

} // namespace settingsfiles
