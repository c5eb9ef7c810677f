#include "toolkit/anchors.h"

#include "toolkit/dispatch.h"

#include <algorithm>

namespace tk {

bool offerContextPopup(const ContextPopupHandler &h, const QPoint &mousePos)
{
    if (!h)
        return false;
    bool handled = false;
    if (!fire([&] { h(mousePos, handled); }))
        return true;
    return handled;
}

void ControlBase::setBounds(int l, int t, int w, int h)
{
    applyGeometry(l, t, w, h);
    takeAnchorDistances();
}

void ControlBase::setAnchors(unsigned a)
{
    anchors_ = a;
    takeAnchorDistances();
}

void ControlBase::takeAnchorDistances()
{
    const QWidget *w = asWidget();
    const QWidget *p = w->parentWidget();
    if (!p)
        return;
    rightDistance_ = p->width() - (w->x() + w->width());
    bottomDistance_ = p->height() - (w->y() + w->height());
    haveDistances_ = true;
}

void ControlBase::applyGeometry(int l, int t, int w, int h)
{
    QWidget *self = asWidget();
    w = std::max(0, w);
    h = std::max(0, h);
    const QSize old = self->size();
    const QRect target(l, t, w, h);
    const bool moved = self->geometry() != target;
    if (moved)
        self->setGeometry(target);
    if (old != self->size()) {
        applyAnchors(self);
        sizeChanged();
    }
    if (moved)
        boundsChanged();
}

void ControlBase::parentResized()
{
    if (!haveDistances_)
        return;
    const QWidget *p = asWidget()->parentWidget();
    int l = left(), t = top(), w = width(), h = height();
    if (anchors_ & akRight) {
        if (anchors_ & akLeft)
            w = p->width() - l - rightDistance_;
        else
            l = p->width() - w - rightDistance_;
    }
    if (anchors_ & akBottom) {
        if (anchors_ & akTop)
            h = p->height() - t - bottomDistance_;
        else
            t = p->height() - h - bottomDistance_;
    }
    // A control that stretched below 0 keeps its distances, so that the
    // parent growing back gives the former bounds again.
    applyGeometry(l, t, w, h);
}

void ControlBase::setColor(const QColor &c)
{
    color_ = c;
    QWidget *w = asWidget();
    QPalette p = w->palette();
    p.setColor(backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(c.isValid());
    w->update();
}

void ControlBase::setFontColor(const QColor &c)
{
    fontColor_ = c;
    QWidget *w = asWidget();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void applyAnchors(QWidget *parent)
{
    for (QObject *o : parent->children()) {
        if (auto *c = dynamic_cast<ControlBase *>(o))
            c->parentResized();
    }
}

} // namespace tk
