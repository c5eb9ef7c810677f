#pragma once

// A drawing surface with a persistent pen, brush, font and current
// position over a back-buffer image. Drawing can happen at any moment, also
// before the window is shown; the window blits the image when it paints.
// Lines leave out their end point and nothing is antialiased.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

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

    Pen pen;
    Brush brush;
    QFont font;
    QColor fontColor = Qt::black;

    QPoint penPos() const { return pos_; }
    void moveTo(int x, int y);
    // A line from the current position to (x, y), (x, y) itself left out.
    void lineTo(int x, int y);
    // Filled with the brush and outlined with the pen; right and bottom
    // edges exclusive, as GDI draws them.
    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2); // brush only, edges exclusive
    void ellipse(int x1, int y1, int x2, int y2);
    // Arc of the ellipse bounded by (x1, y1)-(x2, y2), counter-clockwise from
    // the ray towards (x3, y3) to the ray towards (x4, y4); equal rays draw
    // the full ellipse.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Text with its top-left at (x, y) on an opaque background in the brush
    // colour (transparent when the brush is clear).
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    QRgb pixel(int x, int y) const;
    void setPixel(int x, int y, const QColor &color);

    // Called after every drawing operation (the window schedules a repaint).
    std::function<void()> changed;

private:
    void notify();
    QImage image_;
    QPoint pos_;
};

} // namespace tk
