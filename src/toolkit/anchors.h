#pragma once

// Bounds and anchors of the program's controls.
//
// A control keeps its distance to the edges of its parent that it is
// anchored to: anchored left and right it stretches with its parent's
// width, anchored right alone it moves with the parent's right edge, and
// likewise for top and bottom. The distances are taken whenever code sets
// the control's bounds, and children follow a change of their parent's
// size at once. Sizes never go below 0.

#include <QWidget>

#include <functional>

namespace tk {

class Canvas;

// A context request (a right click) at a point in the receiver's own
// pixels. A handler that sets handled keeps the request; one that leaves it
// unset lets it go on to the enclosing control, and so on up to the window.
using ContextPopupHandler = std::function<void(const QPoint &mousePos, bool &handled)>;

// Runs h behind the error barrier; true when it handled the request (a
// handler that ended on an error counts as having handled it).
bool offerContextPopup(const ContextPopupHandler &h, const QPoint &mousePos);

// Context requests made with the mouse come when the right button is
// released, after the press, the moves and the release have run their
// handlers, wherever the window system sends them (X11 sends them on the
// press): a right-button drag on the graph moves its point, then the prompt
// asks. The request goes to the control that took the press, at the point
// of the release. Installed once for the application; every window calls it.
void deliverContextRequestsOnRelease();

enum Anchor : unsigned {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
    akLeftTop = akLeft | akTop,
    akAll = akLeft | akTop | akRight | akBottom,
};

class ControlBase {
public:
    virtual ~ControlBase() = default;
    virtual QWidget *asWidget() = 0;
    const QWidget *asWidget() const { return const_cast<ControlBase *>(this)->asWidget(); }

    int left() const { return asWidget()->x(); }
    int top() const { return asWidget()->y(); }
    int width() const { return asWidget()->width(); }
    int height() const { return asWidget()->height(); }
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }
    void setBounds(int l, int t, int w, int h);

    unsigned anchors() const { return anchors_; }
    void setAnchors(unsigned a);

    bool visible() const { return !asWidget()->isHidden(); }
    void setVisible(bool v) { asWidget()->setVisible(v); }
    bool enabled() const { return asWidget()->isEnabled(); }
    void setEnabled(bool v) { asWidget()->setEnabled(v); }
    void setHint(const QString &text) { asWidget()->setToolTip(text); }
    QString hint() const { return asWidget()->toolTip(); }

    // Background colour; invalid while none was set (the parent shows).
    QColor color() const { return color_; }
    virtual void setColor(const QColor &c);
    QColor fontColor() const { return fontColor_; }
    virtual void setFontColor(const QColor &c);

    // Called by the parent when its size changed.
    void parentResized();

    // A control without a window of its own, painted on its parent's
    // drawing surface by paintOnSurface (clip in the parent's pixels).
    virtual bool drawsOnParentSurface() const { return false; }
    virtual void paintOnSurface(Canvas &surface, const QRegion &clip)
    {
        Q_UNUSED(surface);
        Q_UNUSED(clip);
    }

    // The control's context requests; a request it does not handle goes on
    // to its parent (the control's own standard menu, if it has one, shows
    // instead).
    ContextPopupHandler onContextPopup;

protected:
    // The palette role that the background colour paints.
    virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
    // Called after the control's own size changed (by code or anchors).
    virtual void sizeChanged() {}
    // Called after the control's place or size changed (by code or anchors).
    virtual void boundsChanged() {}

private:
    void takeAnchorDistances();
    void applyGeometry(int l, int t, int w, int h);

    unsigned anchors_ = akLeftTop;
    int rightDistance_ = 0;
    int bottomDistance_ = 0;
    bool haveDistances_ = false;
    QColor color_;
    QColor fontColor_ = Qt::black;
};

// Makes every control child of parent follow parent's current size.
void applyAnchors(QWidget *parent);

} // namespace tk
