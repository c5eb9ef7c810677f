#pragma once

// A box narrower than its title bar needs: the window manager would cut its
// caption ("Venliro" shown as "..."). The room is that of the caption in a
// bold face of the window's font, the usual title font, beside the window
// manager's icon and buttons.

class QWidget;

namespace tk {

// The least width of window's client area that shows its caption whole.
int titleRoom(const QWidget &window);
// Widens a window of fixed size to that width; a wider one stays as it is.
void leaveTitleRoom(QWidget &window);

} // namespace tk
