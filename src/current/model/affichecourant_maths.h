#pragma once

// The sea current: its force and direction from the averaged instrument
// values, the scrolling history of both with the force chart's scale, and
// the geometry of the current window's charts and dials. No widget here.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace affichecourant {

// Force of the current in knots; its direction in degrees clockwise from the
// bow, between -90 and 270 once computed (kept when a computation cannot
// renew it).
inline double forcecourant = 0;
inline double dircourant = 0;

// The history, one entry per pixel column of the charts, entry 0 the oldest:
// forces in hundredths of a knot and north-referenced directions in whole
// degrees 0..359. Entries 0 to indexhisto hold samples, the others 0.
inline std::vector<std::int32_t> histoforce;
inline std::vector<std::int32_t> histodirection;
inline std::int32_t capacitehisto = 0;
inline std::int32_t indexhisto = -1; // newest entry; -1 while empty

inline std::int32_t echelleforce = 4;      // full scale of the force chart, knots: 2, 4 or 8
inline std::int32_t hauteurforce = 96;     // force chart height, pixels
inline std::int32_t hauteurdirection = 98; // direction chart height, pixels

// Top rows of the two charts in the window's client pixels.
constexpr int hautgrapheforce = 24;
constexpr int hautgraphedirection = 160;

// Whole numbers of history entries the window can hold (one per column).
constexpr std::int32_t capacitemin = 1;
constexpr std::int32_t capacitemax = 256;

// ---- Force and direction ---------------------------------------------------

// Force and direction from GPS::moyennesgps (SOG, COG, STW, HDG): sets
// forcecourant and, when SOG, STW and the along-bow component are all
// non-zero, dircourant. COG equal to HDG gives force 0 and direction 0.
void calculecourant();

// The force as laforce shows it: "0" for exactly 0, else three significant
// digits.
QString textecourant(double force);
// Above 1 knot (strictly) the force shows in red.
bool courantfort(double force);

// Degrees brought into 0..359 after rounding to the nearest (half to even);
// 0 for a value that is not finite.
std::int32_t indexdegres(double degres);
// North-referenced direction of a current at dir degrees from the bow on
// heading cap.
std::int32_t directionnord(double cap, double dir);
// The force in hundredths of a knot, nearest (half to even), never negative.
std::int32_t forceencentiemes(double force);

// ---- Scale and history -------------------------------------------------------

// Bar height in pixels of a stored force v (hundredths) at scale echelle
// (knots) on a chart of hauteur pixels: nearest(v * hauteur / (echelle * 100)).
std::int32_t hauteurbarre(std::int32_t v, std::int32_t echelle, std::int32_t hauteur);
// True when v's bar is taller than the force chart at the current scale.
bool deborde(std::int32_t v);

// The "+ " and "-" buttons: 2, 4, 8 up and down, the ends staying.
std::int32_t echelleplus(std::int32_t echelle);
std::int32_t echellemoins(std::int32_t echelle);

// Raises echelleforce if v overflows, by at most two steps; never lowers it.
void verifieechelle(std::int32_t v);
// The check on an entry just stored: raises the scale as verifieechelle
// does, and returns 800 (the top of the largest scale) when v overflows
// even then, else v.
std::int32_t verifieajout(std::int32_t v);

// An empty history of capacite entries (brought into capacitemin..capacitemax),
// force 0, index -1.
void initialisehistorique(std::int32_t capacite);
// Stores one sample: appended while there is room, else the oldest is
// dropped and the others move down one place, each moved force checked
// against the scale.
void ajouteechantillon(std::int32_t force, std::int32_t direction);
// The bar heights of entries 0..indexhisto in turn, each entry checked
// against the scale just before its bar is measured, so that bars left of an
// entry that raises the scale keep the smaller scale.
std::vector<std::int32_t> hauteursbarres();
// Offset from the direction chart's top of a direction n (degrees) on a
// chart of hauteur pixels: nearest(n / (360 / hauteur)).
std::int32_t ordonneedirection(std::int32_t n, std::int32_t hauteur);

// ---- Dials -------------------------------------------------------------------

// The point at angle degrees clockwise from straight up and distance k from
// centre (y downward), each coordinate rounded to the nearest.
QPoint pointcadran(QPoint centre, double angle, int k);

// An arrow from tail to tip with two barbs at the tip, each half as long as
// the shaft and 22.5 degrees off the reversed shaft, their offsets from the
// tip truncated toward zero. An arrow whose tail and tip coincide has no
// barbs (and no shaft).
struct Tfleche {
    QPoint queue;
    QPoint pointe;
    bool barbes = false;
    QPoint barbe1; // tip + first offset
    QPoint barbe2; // tip + second offset
};
Tfleche geometriefleche(int x1, int y1, int x2, int y2);

// Puts the unit's variables back to their values at the program's start.
void resetState();

} // namespace affichecourant
