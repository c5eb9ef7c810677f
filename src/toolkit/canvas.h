#pragma once

// A drawing surface with a persistent pen, brush, font and current
// position over a back-buffer image. Drawing can happen at any moment, also
// before the window is shown; the window blits the image when it paints.
// Lines leave out their end point and nothing but text is antialiased.
//
// Pixels are addressed by their centres at whole coordinates. A pen of
// width w covers the w pixels across its path (width 3: the pixel and its
// eight neighbours). Whatever falls outside the image is cut off, however
// far the coordinates go.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QPainter;

namespace tk {

class Canvas {
public:
    struct Pen {
        QColor color = Qt::black;
        int width = 1;
    };
    struct Brush {
        QColor color = Qt::white;
        bool clear = false; // no fill
    };

    Canvas();

    // The image grows to hold size (its content stays); it never shrinks,
    // so that a drawing made at a larger size survives a resize back.
    void ensureSize(int width, int height);
    const QImage &image() const { return image_; }
    // Fills the whole image with c, as the window system clears a window.
    void erase(const QColor &c);

    Pen pen;
    Brush brush;
    QFont font;
    QColor fontColor = Qt::black;

    QPoint penPos() const { return pos_; }
    void moveTo(int x, int y);
    // A line from the current position to (x, y), (x, y) itself left out;
    // the current position becomes (x, y). A line of no length draws nothing.
    void lineTo(int x, int y);
    // Filled with the brush and outlined with the pen; right and bottom
    // edges exclusive, as GDI draws them.
    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2); // brush only, edges exclusive
    // The ellipse whose path runs through the middles of the sides of the
    // box (x1, y1)-(x2, y2): centre ((x1 + x2) / 2, (y1 + y2) / 2), radii
    // (x2 - x1) / 2 and (y2 - y1) / 2, so (x1 - 3, y1 - 3)-(x1 + 3, y1 + 3)
    // is the circle of radius 3 around (x1, y1). The pen is centred on the
    // path, the inside is filled with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    // The part of that ellipse's path from the ray towards (x3, y3)
    // counter-clockwise (as seen on the screen) to the ray towards (x4, y4),
    // both ends included; equal rays draw the full ellipse.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Text with its top-left at (x, y) on an opaque background in the brush
    // colour (transparent when the brush is clear), the box being
    // textWidth x textHeight; the current position becomes (x + width, y).
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // The colour of a pixel as 0x00RRGGBB; 0 outside the image.
    QRgb pixel(int x, int y) const;
    void setPixel(int x, int y, const QColor &color);

    // Paints on the image with a painter of its own, leaving the pen, brush,
    // font and position alone: how the window's controls without a window of
    // their own (labels) appear on its surface. announce: run changed after.
    void paint(const std::function<void(QPainter &)> &draw, bool announce = true);

    // Called after every drawing operation (the window schedules a repaint).
    std::function<void()> changed;
    // Counts the drawing operations that ran changed.
    quint64 generation() const { return generation_; }

private:
    void notify();
    QImage image_;
    QPoint pos_;
    quint64 generation_ = 0;
};

} // namespace tk
