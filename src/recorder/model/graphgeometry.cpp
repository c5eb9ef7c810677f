/*
 * Works out positions, sizes and hit tests for the polar graph from plain numbers, keeping no
 * state between calls. repere gives the origin and scale, pointpolaire turns speeds into offsets
 * from that origin, and the hit tests compare mouse offsets with the stored ones. vitessesouris
 * goes the other way, from a mouse offset back to a speed. Angles run clockwise from straight up,
 * so the sine gives x and the cosine gives y.
 */
#include "recorder/model/graphgeometry.h"

#include "toolkit/model/rounding.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace graphgeometry {

namespace {

// Angles and distances of the graph are worked out in extended precision,
// rounded to the nearest whole number with halves going to the even one.
using Extended = long double;

Extended radians(int degrees)
{
    return static_cast<Extended>(degrees) * std::numbers::pi_v<Extended> / 180;
}

std::optional<std::int64_t> roundToInt64(Extended v)
{
    // Infinity and NaN must go before the cast below, which has no defined result for them.
    if (!std::isfinite(v))
        return std::nullopt;
    const Extended r = std::nearbyint(v);
    // The bound lies a little inside the 64-bit range (about 9.22e18), so the cast cannot
    // overflow.
    if (r < -9.0e18L || r > 9.0e18L)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

bool fitsInt32(std::int64_t v)
{
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Rounded to a 32-bit integer; for the lengths of a drawing on the screen,
// which always fit.
std::int32_t round32(Extended v)
{
    const auto r = roundToInt64(v);
    if (!r || !fitsInt32(*r))
        return 0;
    return static_cast<std::int32_t>(*r);
}

// div of the design constants: a divisor of 0 (n beyond the design size)
// gives 0 rather than a division by zero.
std::int32_t scaled(std::int32_t size, std::int32_t design, std::int32_t n)
{
    if (n <= 0)
        return 0;
    // Both divisions drop their remainder, so their order matters. For a window 900 high and n =
    // 20: 30000 / 20 = 1500, then 900 * 50 / 1500 = 30. The product is taken in 64 bits because
    // size * 50 can exceed 32.
    const std::int32_t divisor = design / n;
    if (divisor == 0)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(size) * 50 / divisor);
}

} // namespace

std::int32_t echellehauteur(std::int32_t wh, std::int32_t n)
{
    return scaled(wh, 30000, n);
}

std::int32_t echellelargeur(std::int32_t ww, std::int32_t n)
{
    return scaled(ww, 51200, n);
}

std::int32_t largeurcolonne(std::int32_t gridWidth)
{
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(tk::roundHalfEven(gridWidth / 11.5)));
}

std::int32_t hauteurligne(std::int32_t gridHeight)
{
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(tk::roundHalfEven(gridHeight / 23.0)));
}

int taillepolice(int threshold, const std::function<int(int size)> &textWidth)
{
    int size = 8;
    // The size limit is tested first, so textWidth is never called for 255.
    while (size < 255 && textWidth(size) < threshold)
        ++size;
    return size;
}

Repere repere(std::int32_t left, std::int32_t width, std::int32_t height)
{
    Repere r;
    r.originex = left + 13;
    r.originey = height / 2;
    // A twentieth of the frame's width is one knot: a width of 800 gives 40 pixels per knot.
    r.echellegraphe = static_cast<std::int32_t>(tk::roundHalfEven(width * 0.05));
    return r;
}

std::optional<Tpointecran> pointpolaire(double vitesse, int row, std::int32_t echelle, std::int32_t ox, std::int32_t oy)
{
    // Row 3 is 40 degrees: a speed of 5 at scale 40 lies 200 pixels out, which gives the offset
    // (129, 153).
    const Extended a = radians(angleligne(row));
    const Extended distance = static_cast<Extended>(echelle) * vitesse;
    const auto x = roundToInt64(std::sin(a) * distance);
    const auto y = roundToInt64(std::cos(a) * distance);
    // The offsets are checked before the sums with the origin, so those 64-bit sums cannot
    // overflow. The y offset is subtracted because it points up while screen coordinates grow
    // downwards.
    if (!x || !y || !fitsInt32(*x) || !fitsInt32(*y) || !fitsInt32(ox + *x) || !fitsInt32(oy - *y))
        return std::nullopt;
    return Tpointecran{static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
}

QPoint boutrayon(std::int32_t x, std::int32_t y, std::int32_t longueur, int angle)
{
    const Extended a = radians(angle);
    return QPoint(x + round32(longueur * std::sin(a)), y - round32(longueur * std::cos(a)));
}

QPoint etiquetteangle(std::int32_t ox, std::int32_t oy, std::int32_t echelle, int angle)
{
    const Extended a = radians(angle);
    // The label's distance grows with the scale, 18.24 times echelle; the 8 pixels taken from y
    // below are the same at every scale.
    const Extended d = 1.52L * (12 * static_cast<Extended>(echelle));
    return QPoint(ox + round32(std::sin(a) * d), oy - 8 - round32(std::cos(a) * d));
}

std::optional<double> vitessesouris(int row, std::int32_t dx, std::int32_t dysouris, std::int32_t echelle)
{
    if (echelle == 0)
        return std::nullopt;
    Extended dy = dysouris;
    // Below row 20 the mouse's height is ignored: dy is set so that the point lies on the row's
    // ray. On row 3 (40 degrees), dx = 129 gives dy = 154, a distance of about 200.9 and, at scale
    // 40, about 5.02 knots. Row 20, at 176 degrees, is nearly vertical: one pixel of dx would move
    // dy by about 14, so the mouse's own height is used there.
    if (row < 20) {
        const Extended a = radians(angleligne(row));
        dy = std::nearbyint(dx * std::cos(a) / std::sin(a));
    }
    const double fx = dx;
    const double fy = static_cast<double>(dy);
    return std::sqrt(fx * fx + fy * fy) / echelle;
}

std::optional<std::pair<int, int>> pointsurvole(const Tpointsecran &points, const Tcourbes &shown, std::int64_t dx,
                                                std::int64_t dy)
{
    std::optional<std::pair<int, int>> found;
    for (int k = 1; k <= polargrid::kColumns; ++k) {
        if (!shown[static_cast<std::size_t>(k)])
            continue;
        for (int r = 1; r <= polargrid::kRows; ++r) {
            const Tpointecran &p = points[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
            // (0, 0) marks a point not drawn, so it must not answer to a mouse near the origin.
            if (p == Tpointecran{})
                continue;
            if (std::llabs(dx - p.x) < 3 && std::llabs(dy - p.y) < 3)
                found = {k, r};
        }
    }
    return found;
}

int lignetouchee(const Tpointsecran &points, std::int64_t dx, std::int64_t dy)
{
    int row = 0;
    for (int k = 1; k <= polargrid::kColumns; ++k) {
        for (int r = 1; r <= polargrid::kRows; ++r) {
            const Tpointecran &p = points[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
            if (std::llabs(dx - p.x) < 4 && std::llabs(dy - p.y) < 4)
                row = r;
        }
    }
    return row;
}

int courbeparcouleur(std::uint32_t pixel, const std::array<std::uint32_t, 16> &couleurs)
{
    // The loop runs to the end without stopping at a match, so this order settles shared colours:
    // if curves 9 and 3 have the same one, 3 is returned.
    static constexpr int order[] = {1, 9, 3, 4, 2, 5, 6, 7, 8, 10};
    int curve = 0;
    for (int k : order)
        if (couleurs[static_cast<std::size_t>(k)] == pixel)
            curve = k;
    return curve;
}

} // namespace graphgeometry
