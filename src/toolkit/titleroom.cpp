#include "toolkit/titleroom.h"

#include <QFontMetrics>
#include <QWidget>

namespace tk {

int titleRoom(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon, minimise, maximise and close buttons and the bar's ends,
    // each about a line high with its margin.
    const int buttons = 6 * (metrics.height() + 6);
    return metrics.horizontalAdvance(window.windowTitle()) + buttons;
}

void leaveTitleRoom(QWidget &window)
{
    const int room = titleRoom(window);
    if (window.width() < room)
        window.setFixedWidth(room);
}

} // namespace tk
