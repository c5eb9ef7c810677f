#pragma once

// The arithmetic of the polar graph and of the main window's layout, free
// of widgets: scaling of the design sizes, the graph's origin and scale,
// the plotted points, the mouse's hit tests and the speed that a mouse
// release gives.

#include "recorder/model/polartypes.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace graphgeometry {

// A plotted point as an offset in pixels from the graph origin, x to the
// right and y upwards; (0, 0) for a point not drawn.
struct Tpointecran {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Tpointecran &) const = default;
};

// [curve 1..10][row 1..20]; index 0 of either is unused.
using Tpointsecran = std::array<std::array<Tpointecran, 21>, 11>;

// A height n of the 600-pixel design scaled to a window wh pixels high:
// (wh * 50) div (30000 div n); n is one of the layout's constants.
std::int32_t echellehauteur(std::int32_t wh, std::int32_t n);
// A width n of the 1024-pixel design scaled to a window ww pixels wide:
// (ww * 50) div (51200 div n).
std::int32_t echellelargeur(std::int32_t ww, std::int32_t n);

// The spreadsheet's default column width and row height for its size
// (at least 1).
std::int32_t largeurcolonne(std::int32_t gridWidth);
std::int32_t hauteurligne(std::int32_t gridHeight);

// The spreadsheet's font size: the first size from 8 up whose width of
// "20nds" (measured by textWidth) reaches threshold; 255 at the most.
int taillepolice(int threshold, const std::function<int(int size)> &textWidth);

// Origin and scale of the graph, from its frame (left, width, height).
struct Repere {
    std::int32_t originex = 0;
    std::int32_t originey = 0;
    std::int32_t echellegraphe = 0; // pixels per knot
};
Repere repere(std::int32_t left, std::int32_t width, std::int32_t height);

// The true wind angle of a row 1..20: 24, 32, ..., 176 degrees.
constexpr int angleligne(int row)
{
    return polargrid::windAngle(row);
}

// The offset of a boat speed on a row at a scale; nullopt when the offset
// or the screen point of an origin (ox, oy) leaves the 32-bit range or the
// speed is not a number.
std::optional<Tpointecran> pointpolaire(double vitesse, int row, std::int32_t echelle, std::int32_t ox,
                                        std::int32_t oy);

// The end of a ray of a length from (x, y) at an angle in whole degrees
// clockwise from straight up.
QPoint boutrayon(std::int32_t x, std::int32_t y, std::int32_t longueur, int angle);

// The top-left corner of the label of an angle around an origin.
QPoint etiquetteangle(std::int32_t ox, std::int32_t oy, std::int32_t echelle, int angle);

// The speed of a mouse release for a row: dx is the mouse's horizontal
// offset from the origin, dysouris its vertical offset (Y down, used on
// row 20 only). nullopt when the scale is 0.
std::optional<double> vitessesouris(int row, std::int32_t dx, std::int32_t dysouris, std::int32_t echelle);

// The curves shown: shown[k], k = 1..10.
using Tcourbes = std::array<bool, 11>;

// The last shown, drawn point within 2 pixels of (dx, dy) on both axes, in
// the order curve 1..10, row 1..20: {curve, row}; nullopt for none.
std::optional<std::pair<int, int>> pointsurvole(const Tpointsecran &points, const Tcourbes &shown, std::int64_t dx,
                                                std::int64_t dy);

// The row of the last point (any curve, drawn or not) within 3 pixels of
// (dx, dy) on both axes; 0 for none.
int lignetouchee(const Tpointsecran &points, std::int64_t dx, std::int64_t dy);

// The curve whose colour is the pixel's, the curves tested in the order
// 1, 9, 3, 4, 2, 5, 6, 7, 8, 10 and the last equal one winning; 0 for
// none. Colours as 0x00BBGGRR, couleurs[k] for curve k.
int courbeparcouleur(std::uint32_t pixel, const std::array<std::uint32_t, 16> &couleurs);

} // namespace graphgeometry
