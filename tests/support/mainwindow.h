#pragma once

// Helpers for tests of the main window's graph and layout.

#include <QColor>
#include <QImage>

#include <cstdint>

namespace testenv {

// Shows the main window with the outer size ww x wh (frame included, as
// the window system reports it) and lets it lay itself out and paint.
void showMainWindowAt(int ww, int wh);

// Curve colours 1..10, graph background (11) and the rest, all different.
void distinctColours();

// The 0x00BBGGRR colour of the main window's canvas at (x, y).
std::uint32_t canvasColour(int x, int y);

} // namespace testenv

class QWidget;
class QPoint;

namespace testenv {

// A right click at p in window's client pixels as X11 gives it: the press
// on the control under the mouse (passed on to its parents while they
// ignore it), then the context request, then the release; the events
// posted meanwhile are delivered.
void rightClick(QWidget *window, const QPoint &p);
// A right click on the middle of widget.
void rightClickOn(QWidget *widget);

} // namespace testenv
