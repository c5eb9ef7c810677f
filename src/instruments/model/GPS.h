#pragma once

// The sentence checksum, the decoder of the NMEA 0183 sentences the
// program understands, the instrument values it keeps, and the averaging
// series it feeds.

#include "instruments/model/GPS_numbers.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace GPS {

// Speed over ground (knots), course over ground (degrees), speed through
// water (knots), heading (degrees), in this order.
using Tdonneesgps = std::array<double, 4>;

// valeursinstruments: each value as text, and the two boat speeds also as
// numbers (knots).
inline QString vitessegps;      // speed over ground
inline QString capgps;          // course over ground (first three characters)
inline QString vitessespeedo;   // speed through water
inline QString ventreelvitesse; // true wind speed
inline QString ventreelangle;   // true wind angle
inline QString ventappvitesse;  // apparent wind speed
inline QString ventappangle;    // apparent wind angle
inline QString anglevent;       // wind angle of the last wind sentence
inline QString vitessevent;     // wind speed of the last wind sentence
inline double valvitessegps = 0;
inline double valvitessespeedo = 0;

// The averages of the four instrument series; all 0 until the first refresh.
inline Tdonneesgps moyennesgps{};

// The sentences understood, in the order of the sentence flags
// (configurerleport::phrases): 0 RMC, 1 MWV, 2 VHW, 3 VWR, 4 HDG.
inline const QString nomsphrases = QStringLiteral("RMC,MWV,VHW,VWR,HDG");

// Longest instrument text kept; a longer field is cut.
constexpr qsizetype longueurtexte = 255;

// --- Checksum -------------------------------------------------------------

// The checksum test of a received sentence: a text that does not begin
// with "$" is tested as "$" followed by what follows its first "$" (or by
// the whole text when it holds none). Never fails.
bool trameok(const QString &s);

// The checksum test itself: the XOR of the characters from the second up
// to the first "*" at the third position or later, against the two
// hexadecimal digits after that "*". A text of 2 characters or fewer, with
// no such "*" or fewer than two characters after it, fails.
bool controlesomme(QStringView s);

// --- Decoder --------------------------------------------------------------

// The fields of a sentence: blanks and control characters (codes 1 to 32)
// end a field and are skipped around commas; a field opened by a double
// quote runs to the closing one, "" standing for one quote; a comma that
// ends the text adds an empty field. The text ends at its first NUL.
QStringList decoupechamps(const QString &s);

// The kind of a sentence, from its characters 4 to 6 without regard to
// case: its index in nomsphrases, or -1.
int genrephrase(QStringView phrase);

// True for a sentence of one of the five kinds whose speed or angle field
// holds a value no instrument gives (a speed above 200 knots either way, an
// angle beyond a whole turn either way): such a sentence is dropped as one
// whose checksum fails is. Empty fields and texts that are no number are
// not such values.
bool valeurimpossible(QStringView phrase);

// What became of a sentence.
enum class Decodage {
    Refusee,    // the checksum failed, or a value no instrument gives: nothing changed, no refresh check
    Ignoree,    // another kind, a disabled one, or a status not "A"
    Incomplete, // a field missing: the values stored before it stay
    Decodee,    // every value of its kind stored
};

// Decodes one sentence ("$" through the line feed) into the instrument
// values and the series, then offers the series a refresh. Never fails.
Decodage decodetrame(const QString &phrase);

// --- Averaging series -----------------------------------------------------

// Samples per series at most.
constexpr std::uint8_t maxechantillons = 50;

// Slots 1 to 50 (slot 0 unused); series i uses field i, its count is
// configurerleport::nbechantillons[i]. Never cleared: later samples
// overwrite the old ones from slot 1 on.
inline std::array<Tdonneesgps, maxechantillons + 1> echantillons{};

// A sample of series 0, 1 or 2 (speed over ground, course over ground,
// speed through water): a full series replaces its slot 50.
void ajouteechantillon(std::size_t serie, double valeur);
// A heading sample (series 3): a full heading series takes no more.
void ajouteechantilloncap(double valeur);
// moyennesgps := moyennedonnees() when one series holds 50 samples and
// every series at least 10.
void controlemoyennes();
// The plain means of the four series (0 for an empty one); all counts
// become 0.
Tdonneesgps moyennedonnees();

// Clears the instrument values: every text and both boat speeds (the
// averaging series stay).
void effacevaleurs();

// Puts the unit's variables back to their values at the program's start.
void resetState();

} // namespace GPS
