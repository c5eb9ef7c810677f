#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace tk {

namespace {

QPen makePen(const Canvas::Pen &p)
{
    QPen pen(p.color);
    pen.setWidth(std::max(1, p.width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

Canvas::Canvas() : image_(1, 1, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
}

void Canvas::ensureSize(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    if (width <= image_.width() && height <= image_.height())
        return;
    QImage bigger(std::max(width, image_.width()), std::max(height, image_.height()),
                  QImage::Format_RGB32);
    bigger.fill(Qt::white);
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

void Canvas::notify()
{
    if (changed)
        changed();
}

void Canvas::moveTo(int x, int y)
{
    pos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = pos_;
    pos_ = QPoint(x, y);
    if (from == pos_)
        return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(makePen(pen));
    p.drawLine(from, pos_);
    notify();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!brush.clear)
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brush.color);
    const int w = std::max(1, pen.width);
    QPen qp(pen.color);
    qp.setWidth(w);
    qp.setJoinStyle(Qt::MiterJoin);
    p.setPen(qp);
    p.setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle, as GDI draws it.
    const int in = w / 2;
    p.drawRect(QRect(QPoint(x1 + in, y1 + in), QPoint(x2 - 1 - (w - 1 - in), y2 - 1 - (w - 1 - in))));
    notify();
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&image_);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), brush.color);
    notify();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(makePen(pen));
    if (brush.clear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(brush.color);
    p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    notify();
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    // Angles counter-clockwise with y growing downwards on screen.
    const double a1 = std::atan2(cy - y3, x3 - cx);
    const double a2 = std::atan2(cy - y4, x4 - cx);
    double span = a2 - a1;
    while (span <= 0)
        span += 2 * M_PI;
    if (x3 - cx == x4 - cx && y3 == y4)
        span = 2 * M_PI;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(makePen(pen));
    p.drawArc(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), qRound(qRadiansToDegrees(a1) * 16),
              qRound(qRadiansToDegrees(span) * 16));
    notify();
}

void Canvas::textOut(int x, int y, const QString &text)
{
    QPainter p(&image_);
    p.setFont(font);
    const QFontMetrics fm(font);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    if (!brush.clear)
        p.fillRect(box, brush.color);
    p.setPen(fontColor);
    p.drawText(QPoint(x, y + fm.ascent()), text);
    pos_ = QPoint(x + box.width(), y);
    notify();
}

int Canvas::textWidth(const QString &text) const
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int Canvas::textHeight(const QString &text) const
{
    Q_UNUSED(text);
    return QFontMetrics(font).height();
}

QRgb Canvas::pixel(int x, int y) const
{
    if (!image_.valid(x, y))
        return 0;
    return image_.pixel(x, y) & 0xFFFFFF;
}

void Canvas::setPixel(int x, int y, const QColor &color)
{
    if (!image_.valid(x, y))
        return;
    image_.setPixel(x, y, color.rgb());
    notify();
}

} // namespace tk
