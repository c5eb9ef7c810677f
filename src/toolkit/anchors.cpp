#include "toolkit/anchors.h"

#include "toolkit/model/barrier.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace tk {

namespace {

class ContextRequestsOnRelease : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (auto *press = static_cast<QMouseEvent *>(event); press->button() == Qt::RightButton) {
                // The copies of a press that go on to the parents are not
                // new presses.
                if (!event->spontaneous() && fromWindowSystem_ && press->timestamp() == pressTime_)
                    break;
                rightHeld_ = true;
                pending_ = nullptr;
                // A press that the window system made: its button state
                // tells from now on.
                fromWindowSystem_ = event->spontaneous() && QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
                pressTime_ = press->timestamp();
                break;
            }
            deliverIfReleased();
            break;
        case QEvent::MouseButtonRelease: {
            auto *release = static_cast<QMouseEvent *>(event);
            if (release->button() != Qt::RightButton) {
                deliverIfReleased();
                break;
            }
            rightHeld_ = false;
            if (pending_)
                deliverLater(release->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseMove:
        case QEvent::WindowUnblocked:
            // The release went elsewhere (into a modal window that the press
            // or a timer opened, which the window system gives it to while
            // this window is blocked): the request comes once it is known.
            deliverIfReleased();
            break;
        case QEvent::ContextMenu: {
            auto *request = static_cast<QContextMenuEvent *>(event);
            auto *target = qobject_cast<QWidget *>(watched);
            if (delivering_ || !target || request->reason() != QContextMenuEvent::Mouse || !buttonHeld(*event))
                break;
            // The request the window system made on the press: kept for the release.
            if (!pending_) {
                pending_ = target;
                modifiers_ = request->modifiers();
            }
            request->accept();
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // From the window system the button state is its own (a release that a
    // modal box took on the way never reaches the controls); for events that
    // code sends, the presses and releases seen here tell.
    bool buttonHeld(const QEvent &event) const
    {
        if (event.spontaneous() || fromWindowSystem_)
            return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
        return rightHeld_;
    }

    void deliverIfReleased()
    {
        if (!pending_ || !fromWindowSystem_ || QGuiApplication::mouseButtons().testFlag(Qt::RightButton))
            return;
        // A modal window opened meanwhile is answered first.
        if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != pending_->window())
            return;
        rightHeld_ = false;
        deliverLater(QCursor::pos());
    }

    void deliverLater(const QPoint &globalPos)
    {
        QPointer<QWidget> target = pending_;
        pending_ = nullptr;
        const Qt::KeyboardModifiers modifiers = modifiers_;
        // After the release has run its handlers.
        QMetaObject::invokeMethod(
            this,
            [this, target, globalPos, modifiers] {
                if (!target)
                    return;
                QContextMenuEvent request(QContextMenuEvent::Mouse, target->mapFromGlobal(globalPos), globalPos,
                                          modifiers);
                delivering_ = true;
                QCoreApplication::sendEvent(target, &request);
                delivering_ = false;
            },
            Qt::QueuedConnection);
    }

    bool rightHeld_ = false;
    bool fromWindowSystem_ = false;
    quint64 pressTime_ = 0;
    bool delivering_ = false;
    QPointer<QWidget> pending_;
    Qt::KeyboardModifiers modifiers_;
};

} // namespace

void deliverContextRequestsOnRelease()
{
    static QPointer<ContextRequestsOnRelease> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new ContextRequestsOnRelease(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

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
    // In a parent 200 wide, a control at x 150 and 40 wide gets 10. When the parent grows to 300,
    // anchored right alone it moves to 300 - 40 - 10 = 250.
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
    // Without recorded distances, the zero defaults would pull an anchored control to the parent's
    // edge.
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
    // The colour it already has changes nothing and paints nothing.
    QWidget *w = asWidget();
    if (c == color_ && w->autoFillBackground() == c.isValid())
        return;
    color_ = c;
    QPalette p = w->palette();
    p.setColor(backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(c.isValid());
    w->update();
}

void ControlBase::setFontColor(const QColor &c)
{
    QWidget *w = asWidget();
    QPalette p = w->palette();
    if (c == fontColor_ && p.color(QPalette::WindowText) == c && p.color(QPalette::ButtonText) == c &&
        p.color(QPalette::Text) == c)
        return;
    fontColor_ = c;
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
