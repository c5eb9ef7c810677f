#pragma once

// A desktop of its own for the on-screen tests: an X server (Xvfb, on the
// display it finds free) with a window manager (openbox unless told), started by the
// test and ended with it, and the X11 tools that read what a user would
// see: window titles, the title-bar buttons the window manager grants,
// which window belongs to which, stacking, geometry, screenshots.

#include "support/endtoend.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

// Skips a test whose desktop did not come up, saying why.
#define NEED_DESKTOP(desktop)                                                                                          \
    if (!(desktop).ok())                                                                                               \
    GTEST_SKIP() << (desktop).why().toStdString()

namespace screenenv {

using WindowId = unsigned long;

// The window managers a desktop can run: Debian's default for a light
// desktop and another common one that stacks windows in its own way.
enum class WindowManager { Openbox, Fluxbox };
const char *name(WindowManager wm);

class Desktop {
public:
    // Starts the server and the window manager; see ok().
    explicit Desktop(int width = 1280, int height = 1024, WindowManager wm = WindowManager::Openbox);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // False when a tool is missing or the desktop did not come up; why()
    // says which, for a skipped test.
    bool ok() const { return ok_; }
    const QString &why() const { return why_; }
    QString display() const { return display_; }
    // The environment of a program started on this desktop under xcb.
    QProcessEnvironment environment() const;

    // The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
    QList<WindowId> stacking() const;
    // A window's title (_NET_WM_NAME) and the window with that exact title.
    QString title(WindowId window) const;
    std::optional<WindowId> findWindow(const QString &title) const;
    // Waits (running the caller's events) until a window has that title.
    std::optional<WindowId> waitForWindow(const QString &title, int timeoutMs = 10000) const;
    // The text after "=" of a property as xprop prints it, empty if unset.
    QString property(WindowId window, const char *name) const;
    // The numbers of a property as xprop prints them (cardinals, hints).
    QList<qint64> numbers(WindowId window, const char *name) const;
    // What the window manager lets the user do (_NET_WM_ALLOWED_ACTIONS),
    // without the prefix: "CLOSE", "MINIMIZE", "RESIZE", ...
    QStringList allowedActions(WindowId window) const;
    // The window's state atoms without the prefix: "ABOVE", "MODAL", ...
    QStringList state(WindowId window) const;
    // The window this one belongs to (WM_TRANSIENT_FOR), 0 if none.
    WindowId transientFor(WindowId window) const;
    // The client area on the screen, and the outer rectangle with the
    // frame that the window manager reports (_NET_FRAME_EXTENTS).
    QRect clientGeometry(WindowId window) const;
    QRect outerGeometry(WindowId window) const;
    // The width the window manager's title bar leaves for the window's
    // title (openbox: the widest part of the frame's title bar), 0 if unknown.
    int titleRoom(WindowId window) const;
    // The window stacked above the other (in _NET_CLIENT_LIST_STACKING).
    bool isAbove(WindowId upper, WindowId lower) const;
    // The window drawn above the other: its frame is higher among the
    // root's children, the order the server draws them in.
    bool isDrawnAbove(WindowId upper, WindowId lower) const;
    // A click of the left button at a point of a window's client area.
    void click(WindowId window, int x, int y) const;
    // A press or a release of a mouse button (1 left, 3 right): a press at a
    // point of a window's client area, a release wherever the pointer is.
    void press(WindowId window, int x, int y, int button) const;
    void release(int button) const;
    // A key (as xdotool names it: "Return", "Escape") to a window, after
    // giving it the focus.
    void key(WindowId window, const QString &name) const;
    // Text typed into the window that has the focus, after giving it to window.
    void type(WindowId window, const QString &text) const;
    // Waits (running the caller's events) until a window with that title is
    // transient for owner; that window.
    std::optional<WindowId> waitForWindowOf(const QString &title, WindowId owner, int timeoutMs = 10000) const;
    // A picture of the whole screen; true when written.
    bool screenshot(const QString &pngPath) const;
    // Runs an X tool on this desktop; its standard output.
    QString run(const QString &tool, const QStringList &arguments) const;

private:
    QProcess server_;
    QProcess windowManager_;
    // The window manager's home: it writes its settings there.
    QTemporaryDir home_;
    QString display_;
    bool ok_ = false;
    QString why_;
};

// The real program, copied into a folder of its own with its data folders
// and started on a desktop; ended (SIGTERM, then killed) when destroyed.
class RunningProgram {
public:
    explicit RunningProgram(const Desktop &desktop);
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // The program's folder, ending with "/": put settings files here first.
    QString folder() const;
    // Starts the program, through wrapper (a command and its arguments, the
    // program's path appended) when one is given.
    bool start(const QStringList &wrapper = {});
    // A variable of the program's environment (set before start): LC_ALL
    // for a user's language, the desktop's being C.
    void setEnvironment(const QString &name, const QString &value) { extra_.insert(name, value); }
    QString output();
    QProcess &process() { return process_; }

private:
    const Desktop &desktop_;
    std::unique_ptr<QTemporaryDir> root_;
    QProcess process_;
    QProcessEnvironment extra_;
};

// A screenshot of the desktop in the temporary folder as venliro-<name>.png,
// and a text naming it with the program's output, for a failing check.
std::string picture(const Desktop &desktop, RunningProgram &program, const char *name);

// Answers with Return the program's boxes ("Venliro") as they come, each
// gone before the next is looked for, until none comes within 1.5 s.
void answerBoxes(const Desktop &desktop);

// Writes settings into the program's folder, and the boat's polar Aurora
// with one point (8 knots, 56 degrees: 5.5), so that the list has an entry.
bool writeBoatFolder(RunningProgram &program, const testenv::Settings &settings);

} // namespace screenenv
