#pragma once

// Pictures copied to the screen a few dozen rows at a time. Qt splits a fill
// of a hundred rows or more among its pooled threads and wakes every one of
// them for it; a copy of a whole window's picture at each paint, or a tall
// scroll bar's, would wake them some hundreds of times a second. A band of
// rows is filled on the painting thread, and gives the pixels the whole
// would.

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace tk {

// Rows that Qt fills on the painting thread: it shares out 96 or more.
inline constexpr int paintBand = 64;

// The part of image that falls in region (both in the painter's pixels, the
// image at the origin) drawn with painter.
inline void drawImageInBands(QPainter &painter, const QRegion &region, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect whole(QPoint(0, 0), (QSizeF(image.size()) / ratio).toSize());
    for (const QRect &r : region) {
        const QRect area = r & whole;
        for (int y = area.top(); y <= area.bottom(); y += paintBand) {
            const QRectF part(area.left(), y, area.width(), std::min(paintBand, area.bottom() + 1 - y));
            painter.drawImage(part, image, QRectF(part.topLeft() * ratio, part.size() * ratio));
        }
    }
}

} // namespace tk
