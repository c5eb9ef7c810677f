#include "toolkit/controls.h"

#include "toolkit/bands.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Panel::Panel(QWidget *parent) : Control<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
}

GroupBox::GroupBox(QWidget *parent, const QString &caption) : Control<QGroupBox>(caption, parent)
{
    // Opaque whenever shown: in the parent's colour until one is set, so a
    // box covers what lies under it (a box sharing its place included).
    setAutoFillBackground(true);
}

void GroupBox::setColor(const QColor &c)
{
    Control<QGroupBox>::setColor(c);
    setAutoFillBackground(true);
}

void GroupBox::mouseReleaseEvent(QMouseEvent *event)
{
    QGroupBox::mouseReleaseEvent(event);
    // A release that a control inside passed on is not a click on the frame.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        fire(onClick);
}

// ---------------------------------------------------------------------------

Shape::Shape(QWidget *parent) : Control<QWidget>(parent) {}

void Shape::setBrushColor(const QColor &c)
{
    brush_ = c;
    update();
}

void Shape::setPenColor(const QColor &c)
{
    pen_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), brush_);
    p.setPen(pen_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (onMouseDown)
        fire([&] { onMouseDown(button); });
    event->ignore(); // the press also goes on to the parent (context requests)
}

Image::Image(QWidget *parent) : Control<QLabel>(parent)
{
    setScaledContents(true);
}

Image::~Image() = default;

Canvas &Image::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>();
        canvas_->ensureSize(QLabel::width(), QLabel::height());
        canvas_->changed = [this] { update(); };
        // The picture covers itself: nothing below it needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return *canvas_;
}

void Image::paintEvent(QPaintEvent *event)
{
    if (!canvas_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawImageInBands(p, event->region(), canvas_->image());
}

void Image::sizeChanged()
{
    if (canvas_)
        canvas_->ensureSize(QLabel::width(), QLabel::height());
}

} // namespace tk
