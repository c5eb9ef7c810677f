#include "toolkit/form.h"

#include "toolkit/anchors.h"
#include "toolkit/bands.h"
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace tk {

namespace {

QPointer<Form> theMainWindow;
bool ended = false;

} // namespace

Qt::WindowFlags windowFlagsFor(BorderStyle style, BorderIcons icons, FormStyle formStyle)
{
    Qt::WindowFlags f = Qt::Window;
    if (style == BorderStyle::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        if (style == BorderStyle::ToolWindow || style == BorderStyle::SizeToolWin)
            f = Qt::Tool;
        // Only the buttons asked for: the window manager shows no other.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons.testFlag(BorderIcon::SystemMenu)) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool minMax = style == BorderStyle::Single || style == BorderStyle::Sizeable;
            if (minMax && icons.testFlag(BorderIcon::Minimize))
                f |= Qt::WindowMinimizeButtonHint;
            if (minMax && icons.testFlag(BorderIcon::Maximize))
                f |= Qt::WindowMaximizeButtonHint;
        }
        if (!isResizable(style))
            f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (formStyle == FormStyle::StayOnTop)
        f |= Qt::WindowStaysOnTopHint;
    return f;
}

bool isResizable(BorderStyle style)
{
    return style == BorderStyle::Sizeable || style == BorderStyle::SizeToolWin;
}

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    deliverContextRequestsOnRelease();
}

Form::~Form()
{
    // Cleared before the base class is torn down, so mainWindow() does not hand out a
    // half-destroyed form.
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void Form::setClientSize(int width, int height)
{
    if (isResizable(border_))
        resize(width, height);
    else
        setFixedSize(width, height);
}

void Form::setBorder(BorderStyle style, BorderIcons icons, FormStyle formStyle)
{
    border_ = style;
    icons_ = icons;
    formStyle_ = formStyle;
    setWindowFlags(windowFlagsFor(style, icons, formStyle));
    if (isResizable(style)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void Form::setOuterSize(int width, int height)
{
    outerSize_ = QSize(width, height);
    const QSize frame = frameGeometry().size() - size();
    resize(width - frame.width(), height - frame.height());
}

int Form::outerWidth() const
{
    const int w = frameGeometry().width();
    return w > 0 ? w : width();
}

int Form::outerHeight() const
{
    const int h = frameGeometry().height();
    return h > 0 ? h : height();
}

void Form::setColor(const QColor &color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

QColor Form::windowColor() const
{
    return color_.isValid() ? color_ : palette().color(QPalette::Window);
}

void Form::centreOnScreen()
{
    if (const QScreen *s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

Canvas &Form::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>();
        canvas_->ensureSize(width(), height());
        canvas_->erase(windowColor());
        canvas_->changed = [this] {
            if (!painting_)
                update();
        };
    }
    return *canvas_;
}

ModalResult Form::showModal()
{
    // The flag is set before the activation handler runs, so a result set in that handler already
    // queues a close, which the modal loop then carries out.
    modalResult_ = ModalResult::None;
    modalOpen_ = true;
    fireIsolated(onActivate);
    dialogs().runModal(*this);
    if (modalOpen_) {
        // The seam returned without the window closing: count it as closed.
        modalOpen_ = false;
        hide();
    }
    return modalResult_;
}

void Form::setModalResult(ModalResult result)
{
    modalResult_ = result;
    if (modalOpen_ && result != ModalResult::None) {
        // The close waits for the event loop, so the calling handler finishes first. By then the
        // form may be gone, closed already or have its result set back to None, hence the second
        // test.
        QPointer<Form> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->modalOpen_ && self->modalResult_ != ModalResult::None)
                self->closeByUser();
        });
    }
}

// Asks onCloseQuery first, then runs onClose; a refusal or a failed handler stops the close. The
// result then returns to None: after a refused Ok, a later close with the close box gives Cancel
// and not the old Ok.
bool Form::runCloseHandlers()
{
    bool canClose = true;
    if (onCloseQuery) {
        if (!fireIsolated([&] { onCloseQuery(canClose); }))
            canClose = false;
    }
    if (canClose && !fireIsolated(onClose))
        canClose = false;
    if (!canClose) {
        modalResult_ = ModalResult::None;
        return false;
    }
    if (modalOpen_ && modalResult_ == ModalResult::None)
        modalResult_ = ModalResult::Cancel;
    return true;
}

bool Form::closeByUser()
{
    if (!runCloseHandlers())
        return false;
    // A close event that arrives during hide() is accepted at once, without running the handlers a
    // second time.
    closingByHandlers_ = true;
    hide();
    closingByHandlers_ = false;
    if (modalOpen_) {
        // Cleared before the signal, so listeners see the window as closed and showModal() skips
        // its own hiding.
        modalOpen_ = false;
        emit closedModal();
    }
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    if (closingByHandlers_) {
        event->accept();
        return;
    }
    // Qt must not close the window itself; closeByUser() hides it if the handlers agree.
    event->ignore();
    closeByUser();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Escape closes nothing: a window closes by its buttons or its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (onMouseDown) {
        const QPoint p = event->position().toPoint();
        fire([&] { onMouseDown(event->button(), event->modifiers(), p.x(), p.y()); });
    }
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (onMouseUp) {
        const QPoint p = event->position().toPoint();
        fire([&] { onMouseUp(event->button(), event->modifiers(), p.x(), p.y()); });
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (onMouseMove) {
        const QPoint p = event->position().toPoint();
        fire([&] { onMouseMove(event->modifiers(), p.x(), p.y()); });
    }
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    if (offerContextPopup(onContextPopup, mapFromGlobal(event->globalPos())))
        event->accept();
    else
        QWidget::contextMenuEvent(event);
}

void Form::paintEvent(QPaintEvent *event)
{
    // A paint that comes with nothing new drawn is a repaint of the window
    // (shown, uncovered, resized, asked for); one that follows drawing only
    // shows it.
    const bool repaint = repaintAll_ || (canvas_ && canvas_->generation() == shownGeneration_);
    painting_ = true;
    fire(onPaint);
    painting_ = false;
    if (canvas_) {
        if (repaint)
            paintGraphicControls(repaintAll_ ? QRegion(rect()) : event->region());
        shownGeneration_ = canvas_->generation();
        QPainter p(this);
        drawImageInBands(p, event->region(), canvas_->image());
    }
    repaintAll_ = false;
}

void Form::paintGraphicControls(const QRegion &region)
{
    for (QObject *o : children()) {
        auto *c = dynamic_cast<ControlBase *>(o);
        if (c && c->drawsOnParentSurface() && c->visible() && region.intersects(c->asWidget()->geometry()))
            c->paintOnSurface(*canvas_, region);
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    repaintAll_ = true;
    if (canvas_) {
        // No pixel of a drawing made at another size stays where no control
        // covers the window and the new drawing does not reach.
        canvas_->ensureSize(width(), height());
        canvas_->erase(windowColor());
        // The labels that lie on the surface are part of its picture.
        paintGraphicControls(QRegion(rect()));
    }
    applyAnchors(this);
    fire(onResize);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    repaintAll_ = true;
    // Not when the window system shows it again (a window restored).
    if (!event->spontaneous()) {
        placeOnShow();
        fire(onShow);
    }
}

void Form::placeOnShow()
{
    if (position_ == Position::ScreenCenter)
        centreOnScreen();
    // The frame of a window is known only once the window manager has
    // framed it, a moment after it is mapped.
    if (position_ == Position::ScreenCenter || outerSize_.isValid()) {
        frameWatches_ = 0;
        centredFor_ = 0;
        watchFrame();
    }
}

void Form::watchFrame()
{
    QPointer<Form> self(this);
    QTimer::singleShot(frameWatches_ == 0 ? 0 : 25, this, [self] {
        if (!self || !self->isVisible())
            return;
        // Up to two seconds: a window system without frames never reports
        // one, and a window manager may place the window once more after
        // framing it.
        if (++self->frameWatches_ < 80 && !self->frameReported())
            self->watchFrame();
    });
}

bool Form::frameReported()
{
    if (frameGeometry().size() == size())
        return false;
    if (outerSize_.isValid()) {
        // The opening size only: the user's later sizes stand.
        setOuterSize(outerSize_.width(), outerSize_.height());
        outerSize_ = QSize();
    }
    if (position_ != Position::ScreenCenter)
        return true;
    const QScreen *s = screen();
    const QPoint off = s ? frameGeometry().center() - s->availableGeometry().center() : QPoint();
    if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1) {
        centreOnScreen();
        centredFor_ = 0;
    }
    // Done once it has stayed centred for a while (the window manager may
    // still move it while it frames it).
    return ++centredFor_ >= 40;
}

void Form::showAsMainWindow()
{
    // The first activation is queued here because the tracker has no earlier activation source to
    // go by when the program starts.
    theMainWindow = this;
    show();
    QPointer<Form> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && !ended)
            fire(self->onActivate);
    });
}

Form *Form::mainWindow()
{
    return theMainWindow;
}

void Form::mainWindowFocused(QWidget *previous)
{
    // A null pointer or a window that is not a Form, such as a message box, gives null here and
    // activates nothing.
    Form *from = qobject_cast<Form *>(previous);
    if (!theMainWindow || ended || !from || from == theMainWindow || !from->isActivationSource())
        return;
    fire(theMainWindow->onActivate);
}

void installActivationTracker()
{
    // A second connection would run the activation handler twice for one focus change.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    static QPointer<QWidget> previous;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *now) {
        QWidget *nowWidget = nullptr;
        if (now) {
            // The signal reports a QWindow, so the widget that owns it is looked up; the result
            // stays null when the focus leaves the program.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->windowHandle() == now) {
                    nowWidget = w;
                    break;
                }
            }
        }
        if (theMainWindow && nowWidget == theMainWindow.data())
            Form::mainWindowFocused(previous);
        // Stored on every change, null included. Going from a source window to another program and
        // then to the main window therefore activates nothing, while going straight from the
        // source does.
        previous = nowWidget;
    });
}

void endProgram()
{
    ended = true;
    // An exit asked while no event loop runs is not forgotten: every loop
    // started after it, modal windows' and message boxes' included, would
    // return at once. Without a running loop nothing is left to end: the
    // program's own loop is not started once the program has ended.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool programEnded()
{
    return ended;
}

void resetProgramEnded()
{
    ended = false;
}

} // namespace tk
