#pragma once

// The recorder's arithmetic, free of windows: wind binning, the averaging
// filter and the blend, the wind of a tick, the speed text clean-up and
// the decision what to do with a new point. The main window's recorder
// tick calls these with its settings and instrument values.

#include "recorder/model/polartypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace lespolaires {

// ---------------------------------------------------------------------------
// Wind binning.

// Snaps vent to the bin values 4, 8, ..., 40 knots and 24, 32, ..., 176
// degrees, with half-widths rangesw (knots) and rangeaw (degrees). Bins are
// half open (lower edge in, upper edge out) and all are tested, so the last
// match wins where they overlap. An angle above 180 is folded to 360 minus
// it; an angle below 20 gives 0 before the bins are tested; a speed of 0
// gives 0. A part that falls in no bin keeps the value resultat holds.
Tvent classevent(Tvent vent, Tvent resultat, double rangesw, double rangeaw);

// The spreadsheet column (1..10) and row (1..20) of a snapped wind, -1 for a
// part that has no cell; (-1, -1) for a speed of 0 or an angle of 20 or less.
std::pair<std::int32_t, std::int32_t> indextableau1(Tvent vent);

// ---------------------------------------------------------------------------
// Averaging filter and blend.

// The filter's input: copies of the two 20-slot sample windows (index 0 unused).
struct Techantillons {
    std::array<double, 21> vitesses{};
    std::array<Tvent, 21> vents{};
};

// The filter's result; all zero means no average.
struct Tmoyennes {
    double vitesse = 0;
    Tvent vent;
};

// The filter's settings: the least number of speed samples an average needs,
// and the largest deviations a sample may have and stay.
struct Tseuils {
    int dureemoyenne = 0;
    double seuilecart = 0;              // boat speed, knots
    double seuilecartvvent = 0;         // wind speed, knots
    std::int64_t seuilecartdirvent = 0; // wind angle, whole degrees
};

// Drops the sample at place (1..nb) of a window holding nb samples: the
// samples after it move down one place; nb shrinks by one.
void retirevitesse(std::array<double, 21> &vitesses, int &nb, int place);
void retirevent(std::array<Tvent, 21> &vents, int &nb, int place);

// Averages the samples of both windows (every slot is looked at: a speed
// sample is a non-zero speed, a wind sample has a non-zero speed and angle),
// drops each sample that lies beyond its threshold from these first
// averages, and averages again when at least dureemoyenne (and one) speed
// samples and one wind sample remain; otherwise the first averages stand.
// All zero when there are too few samples to begin with.
Tmoyennes moyennesfiltrees(Techantillons echantillons, const Tseuils &seuils);

// The retained speed: kpourcent percent of the new average, the rest of the
// previous retained speed.
double melange(int kpourcent, double moyenne, double precedente);

// ---------------------------------------------------------------------------
// The wind of a tick.

struct Tinstruments {
    QString ventappvitesse, ventappangle, ventreelvitesse, ventreelangle;
    double valvitessegps = 0; // the boat speed of the computed true wind
};

struct Tventdutick {
    QString vitessevent;
    QString anglevent;
    QString typevent; // "Real" or "Calculated"; empty: left as it was
    QString libelle;  // "Apparent", "Real" or "Real calculated"
};

// Apparent wind (donnevent = 1), true wind as received, or true wind
// computed from the apparent wind and the boat speed.
Tventdutick ventdutick(std::uint8_t donnevent, const Tinstruments &ins);

// The wind sample of the texts: the speed, and the angle rounded to a whole
// degree (a half to the even neighbour). nullopt when either is not a finite
// number or the angle does not fit a 32-bit whole number: no wind.
std::optional<Tvent> echantillonvent(const QString &vitesse, const QString &angle);

// A received speed text without its leading zeros ("005.2" gives "5.2");
// texts whose first "." comes before the third character, texts without
// ".", "0" and "0.00" stay as they are.
QString enlevezeros(const QString &s);

// ---------------------------------------------------------------------------
// What a new point does to its cell.

enum class Tdecision { Ecrire, Demander, Rien };

// mode: the recording mode (0..3, -1 for none); retenue: the retained
// speed; valeur: the number in the cell (0 when empty). A retained speed
// that is not above 0 never goes into a cell.
Tdecision decision(std::uint8_t knew, int mode, double retenue, double valeur);

// The question asked before a point replaces a cell in "Auto recording
// with confirmation".
QString questionremplacement(const QString &ancien, const QString &nouveau, int angle);

} // namespace lespolaires
