/*
 * Swaps a button's palette for an equal one kept from earlier paints, just before drawing, so that
 * the style sees the same cache key.
 */
#include "toolkit/steadypalette.h"

#include "toolkit/controls.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tk {

const QPalette &SteadyPalettes::steady(const QPalette &p)
{
    // Palette equality leaves out the resolve mask, so it is compared too.
    auto kept = std::find_if(looks_.begin(), looks_.end(),
                             [&](const QPalette &q) { return q == p && q.resolveMask() == p.resolveMask(); });
    if (kept == looks_.end()) {
        if (looks_.size() == capacity)
            looks_.pop_back();
        looks_.insert(looks_.begin(), p);
    } else {
        // A hit on C in A, B, C gives C, A, B: the last is the least recently used.
        std::rotate(looks_.begin(), kept, kept + 1);
    }
    return looks_.front();
}

void Button::paintEvent(QPaintEvent *)
{
    // As the push button paints itself, with its look's kept palette.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = looks_.steady(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace tk
