#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

// Products of two coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

// round(num / den) for den > 0, halves going up.
long long roundedQuotient(Wide num, long long den)
{
    const Wide twice = 2 * num + den;
    const Wide d = 2 * static_cast<Wide>(den);
    Wide q = twice / d;
    if (twice % d != 0 && twice < 0)
        --q;
    return static_cast<long long>(q);
}

long long roundHalfUp(double v)
{
    return static_cast<long long>(std::floor(v + 0.5));
}

// Writes one colour straight into the image's pixels, cut to the image.
class Pixels {
public:
    Pixels(QImage &image, const QColor &color)
        : bits_(reinterpret_cast<QRgb *>(image.bits())), stride_(image.bytesPerLine() / 4), width_(image.width()),
          height_(image.height()), rgb_(color.rgb() | 0xFF000000u)
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    void setColor(const QColor &color) { rgb_ = color.rgb() | 0xFF000000u; }

    void put(long long x, long long y)
    {
        if (x >= 0 && x < width_ && y >= 0 && y < height_)
            bits_[y * stride_ + x] = rgb_;
    }
    // Pixels x1 to x2 of row y, both included.
    void span(long long y, long long x1, long long x2)
    {
        if (y < 0 || y >= height_)
            return;
        x1 = std::max<long long>(x1, 0);
        x2 = std::min<long long>(x2, width_ - 1);
        QRgb *row = bits_ + y * stride_;
        for (long long x = x1; x <= x2; ++x)
            row[x] = rgb_;
    }
    // The pen's footprint around one pixel of its path: width pixels
    // across, the corners rounded off for wide pens.
    void stamp(long long x, long long y, int width)
    {
        if (width <= 1) {
            put(x, y);
            return;
        }
        const int lo = -((width - 1) / 2);
        const int hi = lo + width - 1;
        const double c = (lo + hi) / 2.0;
        const double r2 = width * width / 4.0 + 1e-9;
        for (int dy = lo; dy <= hi; ++dy)
            for (int dx = lo; dx <= hi; ++dx)
                if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2)
                    put(x + dx, y + dy);
    }

private:
    QRgb *bits_;
    long long stride_;
    int width_;
    int height_;
    QRgb rgb_;
};

// The line from (x0, y0) to (x1, y1) without its end point: one pixel per
// step along the longer axis, the other coordinate rounded. Only the steps
// that can reach the image are visited.
void drawLine(Pixels &px, long long x0, long long y0, long long x1, long long y1, int width)
{
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long n = alongX ? std::llabs(dx) : std::llabs(dy);
    if (n == 0)
        return;
    const long long major0 = alongX ? x0 : y0;
    const long long minor0 = alongX ? y0 : x0;
    const long long minorChange = alongX ? dy : dx;
    const long long step = (alongX ? dx : dy) > 0 ? 1 : -1;
    const long long majorSize = alongX ? px.width() : px.height();
    const long long minorSize = alongX ? px.height() : px.width();
    const long long margin = width;
    long long first = step > 0 ? -margin - major0 : major0 - (majorSize + margin - 1);
    long long last = step > 0 ? majorSize + margin - 1 - major0 : major0 + margin;
    first = std::max<long long>(first, 0);
    last = std::min(last, n - 1);
    if (first > last)
        return;
    // The step i lies at minor0 + round(i * minorChange / n): the quotient
    // of (2 i minorChange + n) by 2n, rounded down. It is followed from step
    // to step by its remainder, which a step moves by 2 minorChange, never
    // by more than the divisor: the same pixels as dividing at each step,
    // without a division.
    const long long divisor = 2 * n;
    const Wide start = 2 * static_cast<Wide>(first) * minorChange + n;
    long long quotient = roundedQuotient(static_cast<Wide>(first) * minorChange, n);
    long long remainder = static_cast<long long>(start - static_cast<Wide>(quotient) * divisor);
    const long long move = 2 * minorChange;
    for (long long i = first;; ++i) {
        const long long minor = minor0 + quotient;
        if (minor >= -margin && minor < minorSize + margin) {
            const long long major = major0 + step * i;
            if (alongX)
                px.stamp(major, minor, width);
            else
                px.stamp(minor, major, width);
        }
        if (i == last)
            break;
        remainder += move;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        } else if (remainder < 0) {
            remainder += divisor;
            --quotient;
        }
    }
}

// An ellipse by its centre and radii (pixel units, halves possible).
struct EllipsePath {
    double cx, cy, a, b;
};

// One pass over the one-pixel path of an ellipse, along one axis: centre c
// and radius a on that axis (size pixels of the image), centre across and
// radius b on the other; one pixel on each side wherever the path runs
// within 45 degrees of the axis. visit(along, across).
template <class Visit> void thinPass(double c, double a, double across, double b, int size, Visit visit)
{
    const long long from = std::max<long long>(static_cast<long long>(std::ceil(c - a)), 0);
    const long long to = std::min<long long>(static_cast<long long>(std::floor(c + a)), size - 1);
    for (long long t = from; t <= to; ++t) {
        const double u = t - c;
        const double v = b * std::sqrt(std::max(0.0, 1 - (u / a) * (u / a)));
        if (b * b * std::fabs(u) <= a * a * v) {
            visit(t, roundHalfUp(across - v));
            visit(t, roundHalfUp(across + v));
        }
    }
}

// The pixels of the one-pixel path: one per column where the path runs
// flatter than 45 degrees, one per row where it runs steeper.
template <class Visit> void thinPath(const EllipsePath &e, int width, int height, Visit visit)
{
    thinPass(e.cx, e.a, e.cy, e.b, width, [&](long long x, long long y) { visit(x, y); });
    thinPass(e.cy, e.b, e.cx, e.a, height, [&](long long y, long long x) { visit(x, y); });
}

// Half the width of the ellipse with radii (a, b) at vertical offset d
// from its centre; negative where the row misses it.
double halfWidth(double a, double b, double d)
{
    if (a <= 0 || b <= 0 || std::fabs(d) > b)
        return -1;
    return a * std::sqrt(std::max(0.0, 1 - (d / b) * (d / b)));
}

// For every row that the path of a pen of the given width crosses: the
// pixels of the pen (ring) and, strictly inside them, those of the inside.
template <class Ring, class Inside>
void widePath(const EllipsePath &e, int penWidth, int height, Ring ring, Inside inside)
{
    const double h = penWidth / 2.0;
    const long long yFrom = std::max<long long>(static_cast<long long>(std::ceil(e.cy - e.b - h)), 0);
    const long long yTo = std::min<long long>(static_cast<long long>(std::floor(e.cy + e.b + h)), height - 1);
    for (long long y = yFrom; y <= yTo; ++y) {
        const double d = y - e.cy;
        const double outer = halfWidth(e.a + h, e.b + h, d);
        if (outer < 0)
            continue;
        const double inner = halfWidth(e.a - h, e.b - h, d);
        const long long o1 = static_cast<long long>(std::ceil(e.cx - outer));
        const long long o2 = static_cast<long long>(std::floor(e.cx + outer));
        if (inner <= 0) {
            ring(y, o1, o2);
            continue;
        }
        const long long i1 = static_cast<long long>(std::floor(e.cx - inner)) + 1;
        const long long i2 = static_cast<long long>(std::ceil(e.cx + inner)) - 1;
        ring(y, o1, std::min(o2, i1 - 1));
        ring(y, std::max(o1, i2 + 1), o2);
        if (i1 <= i2)
            inside(y, i1, i2);
    }
}

// A direction's angle counter-clockwise from the right (y up), as a
// number from 0 to 4 that grows with the angle.
double pseudoAngle(double x, double y)
{
    const double s = std::fabs(x) + std::fabs(y);
    if (s == 0)
        return 0;
    const double p = y / s;
    if (x >= 0)
        return y >= 0 ? p : 4 + p;
    return 2 - p;
}

// The directions from a centre that an arc covers.
class ArcSpan {
public:
    ArcSpan(const EllipsePath &e, int x3, int y3, int x4, int y4)
        : cx_(e.cx), cy_(e.cy), start_(pseudoAngle(x3 - e.cx, e.cy - y3))
    {
        const double end = pseudoAngle(x4 - e.cx, e.cy - y4);
        span_ = end - start_;
        if (span_ <= 0)
            span_ += 4;
        full_ = end == start_;
    }
    bool covers(long long x, long long y) const
    {
        if (full_)
            return true;
        double rel = pseudoAngle(x - cx_, cy_ - y) - start_;
        if (rel < 0)
            rel += 4;
        return rel <= span_;
    }

private:
    double cx_, cy_, start_, span_ = 4;
    bool full_ = false;
};

EllipsePath ellipseOfBox(int x1, int y1, int x2, int y2)
{
    return {(double(x1) + x2) / 2, (double(y1) + y2) / 2, (double(x2) - x1) / 2, (double(y2) - y1) / 2};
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
    QImage bigger(std::max(width, image_.width()), std::max(height, image_.height()), QImage::Format_RGB32);
    bigger.fill(Qt::white);
    QPainter p(&bigger);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(bigger);
}

void Canvas::erase(const QColor &c)
{
    image_.fill(c);
    notify();
}

void Canvas::notify()
{
    ++generation_;
    if (changed)
        changed();
}

void Canvas::paint(const std::function<void(QPainter &)> &draw, bool announce)
{
    {
        QPainter p(&image_);
        draw(p);
    }
    if (announce)
        notify();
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
    Pixels px(image_, pen.color);
    drawLine(px, from.x(), from.y(), x, y, std::max(1, pen.width));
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
    const EllipsePath e = ellipseOfBox(x1, y1, x2, y2);
    const int w = std::max(1, pen.width);
    Pixels px(image_, brush.color);
    if (w == 1) {
        if (!brush.clear) {
            // The inside: strictly within the path.
            const long long yFrom = std::max<long long>(static_cast<long long>(std::ceil(e.cy - e.b)), 0);
            const long long yTo = std::min<long long>(static_cast<long long>(std::floor(e.cy + e.b)), px.height() - 1);
            for (long long y = yFrom; y <= yTo; ++y) {
                const double hw = halfWidth(e.a, e.b, y - e.cy);
                if (hw > 0)
                    px.span(y, static_cast<long long>(std::floor(e.cx - hw)) + 1,
                            static_cast<long long>(std::ceil(e.cx + hw)) - 1);
            }
        }
        px.setColor(pen.color);
        thinPath(e, px.width(), px.height(), [&](long long x, long long y) { px.put(x, y); });
    } else {
        Pixels ink(image_, pen.color);
        widePath(
            e, w, px.height(), [&](long long y, long long a, long long b) { ink.span(y, a, b); },
            [&](long long y, long long a, long long b) {
                if (!brush.clear)
                    px.span(y, a, b);
            });
    }
    notify();
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const EllipsePath e = ellipseOfBox(x1, y1, x2, y2);
    const ArcSpan within(e, x3, y3, x4, y4);
    const int w = std::max(1, pen.width);
    Pixels px(image_, pen.color);
    if (w == 1) {
        thinPath(e, px.width(), px.height(), [&](long long x, long long y) {
            if (within.covers(x, y))
                px.put(x, y);
        });
    } else {
        widePath(
            e, w, px.height(),
            [&](long long y, long long a, long long b) {
                for (long long x = std::max<long long>(a, 0); x <= std::min<long long>(b, px.width() - 1); ++x)
                    if (within.covers(x, y))
                        px.put(x, y);
            },
            [](long long, long long, long long) {});
    }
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
