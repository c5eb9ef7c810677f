/*
 * Keeps each label's picture on its form's canvas in step with its text, colours, font, bounds and
 * visibility, and adds a switchable timer. With a canvas, changes pass through redraw to paintOn,
 * which clears the area the label has left and then copies in a cached picture; without one, Qt's
 * ordinary paint event does the work. The rectangle last painted and the cached picture with its
 * key carry over between calls, so later painting depends on both being current.
 */
#include "toolkit/controls.h"

#include "toolkit/form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tk {

Label::Label(QWidget *parent, const QString &caption) : Control<QLabel>(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption();
}

void Label::setCaption(const QString &text)
{
    if (text == QLabel::text())
        return; // the same text changes nothing and paints nothing
    setText(text);
    if (autoSize_)
        fitCaption();
    // Fitting may leave the bounds as they were (equal width, or auto-size off), so the new text
    // is painted here in any case.
    redraw();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitCaption();
}

void Label::setColor(const QColor &c)
{
    if (c == color() && !autoFillBackground())
        return; // the colour it paints already
    ControlBase::setColor(c);
    // The label paints its own background, on its parent's surface or on itself.
    setAutoFillBackground(false);
    redraw();
}

void Label::setFontColor(const QColor &c)
{
    if (c == fontColor())
        return;
    ControlBase::setFontColor(c);
    redraw();
}

void Label::fitCaption()
{
    // sizeChanged calls back into this method, so the flag stops the setBounds below from starting
    // a second fit.
    if (fitting_)
        return;
    fitting_ = true;
    const QFontMetrics fm = fontMetrics();
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const int w = fm.horizontalAdvance(measured);
    // A centred label keeps its middle, a right-aligned one its right edge.
    int l = left();
    // With left 10, width 100 and a measured width of 60, a centred label moves to 10 + 40 / 2 =
    // 30 and a right-aligned one to 50. A caption wider than the label makes the difference
    // negative and moves the left edge outwards.
    if (alignment() & Qt::AlignHCenter)
        l += (width() - w) / 2;
    else if (alignment() & Qt::AlignRight)
        l += width() - w;
    setBounds(l, top(), w, fm.height());
    fitting_ = false;
}

void Label::sizeChanged()
{
    // Sizes set from outside (the design's bounds, anchors) give way to the caption's.
    if (autoSize_)
        fitCaption();
}

Canvas *Label::surface() const
{
    auto *form = qobject_cast<Form *>(parentWidget());
    return form && form->hasCanvas() ? &form->canvas() : nullptr;
}

QColor Label::surfaceColor() const
{
    const auto *form = qobject_cast<const Form *>(parentWidget());
    if (form && form->color().isValid())
        return form->color();
    return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
}

bool Label::drawsOnParentSurface() const
{
    return surface() != nullptr;
}

void Label::redraw()
{
    if (Canvas *c = surface())
        paintOn(*c, QRegion(c->image().rect()), true);
    else
        update();
}

void Label::paintOnSurface(Canvas &surface, const QRegion &clip)
{
    // Not announced: changed schedules a window repaint, so announcing from within a repaint would
    // ask for another.
    paintOn(surface, clip, false);
}

void Label::paintOn(Canvas &surface, const QRegion &clip, bool announce)
{
    // isHidden, unlike isVisible, does not depend on the parent being shown, so a label can be
    // painted before its window opens.
    const QRect here = isHidden() ? QRect() : geometry();
    // Shrinking from 50 to 30 pixels wide in place leaves a strip 20 wide to clear; a hidden label
    // leaves its whole old rectangle.
    const QRegion uncovered = QRegion(painted_) - here;
    if (here.isEmpty() && uncovered.isEmpty())
        return;
    surface.paint(
        [&](QPainter &p) {
            p.setClipRegion(clip);
            for (const QRect &r : uncovered)
                p.fillRect(r, surfaceColor());
            if (here.isEmpty())
                return;
            // This replaces the earlier clip, so the caller's region has to be included again.
            p.setClipRegion(clip & here);
            p.drawImage(here.topLeft(), picture(here.size(), surface.image().format()));
        },
        announce);
    painted_ = here;
}

Label::PictureKey Label::pictureKey(const QSize &size, QImage::Format format) const
{
    // The resolved background is part of the key, so a label without its own colour is redrawn
    // when the window's colour changes.
    return {size,
            format,
            QLabel::text(),
            font(),
            color().isValid() ? color() : surfaceColor(),
            palette().cacheKey(),
            isEnabled(),
            textFlags(),
            margin(),
            indent(),
            foregroundRole(),
            style()};
}

const QImage &Label::picture(const QSize &size, QImage::Format format)
{
    PictureKey key = pictureKey(size, format);
    if (picture_.isNull() || !(key == pictureKey_)) {
        // Drawn at the image's origin: the surface is shifted by whole
        // pixels, so the text lies on the pixels exactly as drawn in place.
        picture_ = QImage(size, format);
        QPainter p(&picture_);
        paintText(p, QRect(QPoint(0, 0), size));
        pictureKey_ = std::move(key);
    }
    return picture_;
}

void Label::paintText(QPainter &p, const QRect &r)
{
    // A new QImage has uninitialised pixels, so the fill must cover the whole rectangle before the
    // text.
    p.fillRect(r, color().isValid() ? color() : surfaceColor());
    p.setFont(font());
    // The text's place as the label lays it out on its own: margin and indent.
    QRect text = r.adjusted(margin(), margin(), -margin(), -margin());
    // In a label 60 wide with margin 2 and indent 5, left-aligned text starts at 7 and
    // right-aligned text ends at pixel 52; centred text ignores the indent.
    if (indent() > 0) {
        if (alignment() & Qt::AlignRight)
            text.setRight(text.right() - indent());
        else if (!(alignment() & Qt::AlignHCenter))
            text.setLeft(text.left() + indent());
    }
    style()->drawItemText(&p, text, textFlags(), palette(), isEnabled(), QLabel::text(), foregroundRole());
}

int Label::textFlags() const
{
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (surface())
        return; // painted on the parent's surface
    if (color().isValid()) {
        QPainter p(this);
        p.fillRect(rect(), color());
    }
    QLabel::paintEvent(event);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        fitCaption();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        redraw();
}

void Label::boundsChanged()
{
    if (surface())
        redraw();
}

void Label::setVisible(bool visible)
{
    // The window being shown shows its children too: that changes nothing here.
    const bool wasHidden = isHidden();
    QLabel::setVisible(visible);
    if (wasHidden != isHidden() && surface())
        redraw();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label before release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fire(onClick);
}

// ---------------------------------------------------------------------------

Timer::Timer(QObject *parent, int intervalMs, bool enabled) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // A timeout during window creation is dropped, not queued; the timer repeats, so the
        // handler waits for a later one.
        if (!creatingWindows())
            fire(onTimer);
    });
    if (enabled)
        timer_.start();
}

void Timer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

void Timer::setInterval(int ms)
{
    // On a running timer Qt starts the countdown afresh with the new interval.
    timer_.setInterval(ms);
}

} // namespace tk
