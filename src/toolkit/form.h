#pragma once

// A window of the program. Windows are created once and only shown and
// hidden afterwards.
//
// Activation: the main window's activation handler runs when it is first
// shown and each time the focus comes back to it from one of the program's
// modeless windows marked as activation sources; never after a modal window
// or a message box closes, nor when the user switches back from another
// program. Showing a window modally runs its own activation handler once,
// before the user can act.

#include "toolkit/anchors.h"
#include "toolkit/canvas.h"
#include "toolkit/model/barrier.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace tk {

enum class ModalResult { None, Ok, Cancel };

// The border a window is designed with: whether it can be resized and how
// its title bar looks.
enum class BorderStyle {
    None,        // no border, no title bar
    Single,      // fixed size; the border icons as given
    Sizeable,    // resizable; the border icons as given
    Dialog,      // fixed size; only the close button, whatever the icons
    ToolWindow,  // fixed size, small title bar, only the close button
    SizeToolWin, // resizable, small title bar, only the close button
};
// The title-bar buttons asked for. Without the system menu the title bar
// has no button at all; the system menu brings the close button.
enum class BorderIcon { SystemMenu = 0x1, Minimize = 0x2, Maximize = 0x4 };
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderIcons)
inline constexpr BorderIcons allBorderIcons = BorderIcon::SystemMenu | BorderIcon::Minimize | BorderIcon::Maximize;
enum class FormStyle { Normal, StayOnTop };
// Where a window opens each time it is shown.
enum class Position {
    Designed,     // where it was put (or where the window manager puts it)
    ScreenCenter, // centred on the screen
};

// The window system flags of a designed border; the one place where the
// border styles meet Qt.
Qt::WindowFlags windowFlagsFor(BorderStyle style, BorderIcons icons, FormStyle formStyle);
bool isResizable(BorderStyle style);

class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &text) { setWindowTitle(text); }
    void setClientSize(int width, int height);
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    // Outer size, frame and caption included; the client size where the
    // window system reports no frame (offscreen, no window manager).
    int outerWidth() const;
    int outerHeight() const;
    void setColor(const QColor &color);
    QColor color() const { return color_; }
    // The window's border and title-bar buttons, and whether it stays on
    // top of the other windows. A fixed border keeps the client size set
    // by setClientSize.
    void setBorder(BorderStyle style, BorderIcons icons = allBorderIcons, FormStyle formStyle = FormStyle::Normal);
    BorderStyle borderStyle() const { return border_; }
    BorderIcons borderIcons() const { return icons_; }
    bool staysOnTop() const { return formStyle_ == FormStyle::StayOnTop; }
    // Where the window opens each time it is shown. Centring counts the
    // frame as soon as the window system reports it.
    void setPosition(Position position) { position_ = position; }
    // The outer size, frame and caption included: the client area is made
    // smaller by the frame as soon as the window system reports it (until
    // then, and where it reports none, the client area has this size).
    void setOuterSize(int width, int height);
    // The colour the window's client area shows where nothing is drawn:
    // the colour set, else the palette's.
    QColor windowColor() const;
    // Centres the window on the screen it is on.
    void centreOnScreen();

    Handler onActivate;
    // Each time the window is shown.
    Handler onShow;
    std::function<void(bool &canClose)> onCloseQuery;
    Handler onClose;
    Handler onPaint;
    Handler onResize;
    // Mouse events on the window's own client area (not on its controls),
    // in client pixels; moves with no button held come with mouse tracking on.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseUp;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;
    // Context requests that none of the window's controls handled, in
    // client pixels.
    ContextPopupHandler onContextPopup;

    // True while the paint handler runs (drawing then schedules no repaint).
    bool isPainting() const { return painting_; }

    // The window's drawing surface (created on first use). What the window
    // does not draw shows its colour: the surface starts in it and is
    // cleared to it whenever the window's size changes, before the resize
    // handler runs (which draws anew).
    Canvas &canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }

    // Modal showing: runs the activation handler, then the modal loop
    // through the dialog seam; returns the modal result (Cancel when closed
    // with the close box).
    ModalResult showModal();
    bool isShowingModal() const { return modalOpen_; }
    ModalResult modalResult() const { return modalResult_; }
    // Sets the modal result; a result other than None closes a modal window
    // once the running handler has returned.
    void setModalResult(ModalResult result);
    // Runs the close request and the close handlers; true when the window
    // closed. An error in a close handler is shown and keeps it open.
    bool closeByUser();

    // Marks a modeless window from which focus coming back activates the
    // main window.
    void setActivationSource(bool on) { activationSource_ = on; }
    bool isActivationSource() const { return activationSource_; }

    // The program's main window: shows it and runs its first activation
    // from the event loop.
    void showAsMainWindow();
    static Form *mainWindow();
    // The tracker's rule, given the window that had the focus before the
    // main window got it (nullptr: none of ours, another program or a box).
    static void mainWindowFocused(QWidget *previous);

signals:
    void closedModal();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool runCloseHandlers();
    void placeOnShow();
    void watchFrame();
    bool frameReported();

    // Paints the controls that have no window of their own on the surface.
    void paintGraphicControls(const QRegion &region);

    std::unique_ptr<Canvas> canvas_;
    quint64 shownGeneration_ = 0; // the surface's drawing last shown
    bool repaintAll_ = true;      // shown or resized since the last paint
    QColor color_;
    bool painting_ = false;
    bool modalOpen_ = false;
    bool closingByHandlers_ = false;
    bool activationSource_ = false;
    ModalResult modalResult_ = ModalResult::None;
    BorderStyle border_ = BorderStyle::Sizeable;
    BorderIcons icons_ = allBorderIcons;
    FormStyle formStyle_ = FormStyle::Normal;
    Position position_ = Position::Designed;
    QSize outerSize_;
    int frameWatches_ = 0;
    int centredFor_ = 0;
};

// Installs the focus tracker that drives the main window's activations.
void installActivationTracker();

// Ends the program: the running event loops stop (or, with none running,
// the program's loop never starts: see programEnded), no close handler runs.
void endProgram();
bool programEnded();
void resetProgramEnded();

} // namespace tk
