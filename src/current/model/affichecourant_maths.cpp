/*
 * Derives the current from the averaged speeds and courses, keeps a fixed-length history of
 * samples and works out pixel positions for the charts and dials. These functions share the
 * header's variables, so the order of calls matters: until initialisehistorique has sized the
 * history, ajouteechantillon drops its samples. Samples go in as whole numbers, the force in the
 * hundredths that forceencentiemes yields and the direction in the degrees that directionnord
 * yields. Both storing a sample and measuring the bars in hauteursbarres can raise echelleforce,
 * so the scale has to be read after them.
 */
#include "current/model/affichecourant_maths.h"

#include "instruments/model/GPS.h"
#include "toolkit/model/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace affichecourant {

namespace {

constexpr double pi = std::numbers::pi;

// Saturates when the rounding gives no value: negative input ends at the smallest 32-bit number,
// anything else at the largest.
std::int32_t nearestInt(double v)
{
    return tk::roundToInt32(v).value_or(v < 0 ? std::numeric_limits<std::int32_t>::min()
                                              : std::numeric_limits<std::int32_t>::max());
}

} // namespace

void calculecourant()
{
    const double sog = GPS::moyennesgps[0];
    const double cog = GPS::moyennesgps[1];
    const double stw = GPS::moyennesgps[2];
    const double hdg = GPS::moyennesgps[3];

    double d = cog - hdg;
    // Averages still at their initial zeros take this way out, so force and direction are 0 before
    // the first refresh.
    if (d == 0) {
        forcecourant = 0;
        dircourant = 0;
        return;
    }
    // One turn is enough for angles within 0..360: COG 350 and HDG 10 differ by 340, which becomes
    // -20, or 20 degrees to port.
    if (d < -180)
        d += 360;
    if (d > 180)
        d -= 360;
    const double a = d * pi / 180;
    const double x = sog * std::cos(a) - stw; // along the bow, positive ahead
    const double y = sog * std::sin(a);       // across the bow, positive to starboard
    // The length of the difference between the velocities over ground and
    // through the water; rounding can take the square a hair below zero.
    forcecourant = std::sqrt(std::max(0.0, sog * sog + stw * stw - 2 * sog * stw * std::cos(a)));
    // A zero x would divide by zero below; in the skipped cases dircourant keeps its former value
    // while the force is already renewed.
    if (sog != 0 && stw != 0 && x != 0) {
        dircourant = std::atan(y / x) * 180 / pi;
        // atan covers just the half circle ahead, so a current setting aft needs half a turn more:
        // x = -1 and y = 1 give -45, then 135.
        if (x < 0)
            dircourant += 180;
    }
}

QString textecourant(double force)
{
    if (force == 0)
        return QStringLiteral("0");
    return GPS::reelentexte(3, 1, force);
}

bool courantfort(double force)
{
    return force > 1;
}

std::int32_t indexdegres(double degres)
{
    if (!std::isfinite(degres))
        return 0;
    // Rounding comes before the reduction: 359.6 becomes 360 and then 0, never an index of 360.
    // fmod keeps the sign, so -30 still needs the full turn added, giving 330.
    double m = std::fmod(tk::roundHalfEven(degres), 360.0);
    if (m < 0)
        m += 360;
    return static_cast<std::int32_t>(m);
}

std::int32_t directionnord(double cap, double dir)
{
    return indexdegres(cap + dir);
}

std::int32_t forceencentiemes(double force)
{
    // Written as a negation so that NaN gives 0 as well as zero and negative forces.
    if (!(force > 0))
        return 0;
    return nearestInt(force * 100);
}

std::int32_t hauteurbarre(std::int32_t v, std::int32_t echelle, std::int32_t hauteur)
{
    // The product is taken in 64 bits so that it cannot overflow. For 250 (2.5 knots) at scale 4
    // on 96 pixels: 24000 / 400 = 60.
    const auto produit = static_cast<std::int64_t>(v) * hauteur;
    return nearestInt(static_cast<double>(produit) / (echelle * 100.0));
}

bool deborde(std::int32_t v)
{
    // The rounded height is compared: at scale 2 on 96 pixels, 201 gives 96 and still fits, 202
    // gives 97 and overflows.
    return hauteurbarre(v, echelleforce, hauteurforce) > hauteurforce;
}

std::int32_t echelleplus(std::int32_t echelle)
{
    if (echelle == 2)
        return 4;
    if (echelle == 4)
        return 8;
    return echelle;
}

std::int32_t echellemoins(std::int32_t echelle)
{
    if (echelle == 8)
        return 4;
    if (echelle == 4)
        return 2;
    return echelle;
}

void verifieechelle(std::int32_t v)
{
    // Two steps lead from 2 to 8: 500 is 240 pixels high at scale 2, 120 at 4 and 60 at 8.
    if (deborde(v)) {
        echelleforce = echelleplus(echelleforce);
        if (deborde(v))
            echelleforce = echelleplus(echelleforce);
    }
}

std::int32_t verifieajout(std::int32_t v)
{
    verifieechelle(v);
    return deborde(v) ? 800 : v;
}

void initialisehistorique(std::int32_t capacite)
{
    capacitehisto = std::clamp(capacite, capacitemin, capacitemax);
    histoforce.assign(static_cast<std::size_t>(capacitehisto), 0);
    histodirection.assign(static_cast<std::size_t>(capacitehisto), 0);
    forcecourant = 0;
    indexhisto = -1;
}

void ajouteechantillon(std::int32_t force, std::int32_t direction)
{
    if (capacitehisto < capacitemin || histoforce.size() != static_cast<std::size_t>(capacitehisto) ||
        histodirection.size() != histoforce.size())
        return; // no history yet
    const auto dernier = static_cast<std::size_t>(capacitehisto - 1);
    // One sample per step: appended while there is room, otherwise the
    // oldest makes way for it.
    if (indexhisto < capacitehisto - 1) {
        ++indexhisto;
        const auto i = static_cast<std::size_t>(indexhisto);
        histoforce[i] = verifieajout(force);
        histodirection[i] = direction;
        return;
    }
    for (std::size_t i = 1; i <= dernier; ++i) {
        histoforce[i - 1] = histoforce[i];
        // The scale may have been lowered since this entry was stored; it rises again if the entry
        // no longer fits.
        verifieechelle(histoforce[i - 1]);
    }
    histoforce[dernier] = verifieajout(force);
    std::copy(histodirection.begin() + 1, histodirection.end(), histodirection.begin());
    histodirection[dernier] = direction;
}

std::vector<std::int32_t> hauteursbarres()
{
    std::vector<std::int32_t> hauteurs;
    // The size is made signed before the subtraction, so an empty history gives -1 and the loop
    // does not run.
    const std::int32_t fin = std::min<std::int32_t>(indexhisto, static_cast<std::int32_t>(histoforce.size()) - 1);
    for (std::int32_t i = 0; i <= fin; ++i) {
        const std::int32_t v = histoforce[static_cast<std::size_t>(i)];
        verifieechelle(v);
        hauteurs.push_back(hauteurbarre(v, echelleforce, hauteurforce));
    }
    return hauteurs;
}

std::int32_t ordonneedirection(std::int32_t n, std::int32_t hauteur)
{
    return nearestInt(n / (360.0 / hauteur));
}

QPoint pointcadran(QPoint centre, double angle, int k)
{
    const double a = angle * pi / 180;
    return {centre.x() + nearestInt(k * std::sin(a)), centre.y() - nearestInt(k * std::cos(a))};
}

Tfleche geometriefleche(int x1, int y1, int x2, int y2)
{
    Tfleche f;
    f.queue = QPoint(x1, y1);
    f.pointe = QPoint(x2, y2);
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (dx == 0 && dy == 0)
        return f; // no direction: no barbs
    // The direction from the tip back toward the tail (y downward).
    double theta;
    // With y downward, 3 * pi / 2 points up the screen: a tip below its tail has its barbs turned
    // upward.
    if (dx == 0)
        theta = dy > 0 ? 3 * pi / 2 : pi / 2;
    else if (dx < 0)
        theta = std::atan(dy / dx);
    else
        theta = std::atan(dy / dx) + pi;
    const std::int32_t h = nearestInt(std::sqrt(dx * dx + dy * dy)) / 2;
    const auto barbe = [&](double angle) {
        return QPoint(x2 + static_cast<int>(std::trunc(h * std::cos(angle))),
                      y2 + static_cast<int>(std::trunc(h * std::sin(angle))));
    };
    f.barbes = true;
    f.barbe1 = barbe(theta - pi / 8);
    f.barbe2 = barbe(theta + pi / 8);
    return f;
}

void resetState()
{
    forcecourant = dircourant = 0;
    histoforce.clear();
    histodirection.clear();
    capacitehisto = 0;
    indexhisto = -1;
    echelleforce = 4;
    hauteurforce = 96;
    hauteurdirection = 98;
}

} // namespace affichecourant
