#include "toolkit/form.h"

#include "toolkit/anchors.h"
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
#include <QTimer>
#include <QWindow>

namespace tk {

namespace {

QPointer<Form> theMainWindow;
bool ended = false;

} // namespace

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void Form::setClientSize(int width, int height)
{
    resize(width, height);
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

void Form::setDialogBorder()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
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
        canvas_->changed = [this] {
            if (!painting_)
                update();
        };
    }
    return *canvas_;
}

ModalResult Form::showModal()
{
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
        QPointer<Form> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->modalOpen_ && self->modalResult_ != ModalResult::None)
                self->closeByUser();
        });
    }
}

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
    closingByHandlers_ = true;
    hide();
    closingByHandlers_ = false;
    if (modalOpen_) {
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
        p.drawImage(0, 0, canvas_->image());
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
    if (canvas_)
        canvas_->ensureSize(width(), height());
    applyAnchors(this);
    fire(onResize);
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    repaintAll_ = true;
    // Not when the window system shows it again (a window restored).
    if (!event->spontaneous())
        fire(onShow);
}

void Form::showAsMainWindow()
{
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
    Form *from = qobject_cast<Form *>(previous);
    if (!theMainWindow || ended || !from || from == theMainWindow || !from->isActivationSource())
        return;
    fire(theMainWindow->onActivate);
}

void installActivationTracker()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    static QPointer<QWidget> previous;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *now) {
        QWidget *nowWidget = nullptr;
        if (now) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->windowHandle() == now) {
                    nowWidget = w;
                    break;
                }
            }
        }
        if (theMainWindow && nowWidget == theMainWindow.data())
            Form::mainWindowFocused(previous);
        previous = nowWidget;
    });
}

void endProgram()
{
    ended = true;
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
