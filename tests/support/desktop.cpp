/*
 * Runs a private X display for the tests and works with its windows by starting command-line X
 * tools and parsing what they print. The constructor needs the server's display number before it
 * can start the window manager, because environment() passes that number to every later child
 * process. Queries go through run() and ask the server afresh, so no window state is cached; a
 * tool that fails leaves empty text, which the parsers turn into an empty or zero result.
 * RunningProgram starts the tested program from a temporary copy in the same environment and keeps
 * a reference to its Desktop, which must therefore outlive it.
 */
#include "support/desktop.h"
#include "support/testenv.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace screenenv {

namespace {

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// Asks with SIGTERM first and kills only after 3 seconds, so a stubborn process can hold the
// caller for about 6 seconds.
void endProcess(QProcess &p)
{
    // Also covers a process that was never started, as when the constructor returned early.
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

// The string is both the command to start and the name shown in why(), so it must match the
// executable's name exactly.
const char *name(WindowManager wm)
{
    return wm == WindowManager::Fluxbox ? "fluxbox" : "openbox";
}

// Each early return leaves ok_ false and a reason in why_; processes already started by then are
// ended by the destructor.
Desktop::Desktop(int width, int height, WindowManager wm)
{
    const char *manager = name(wm);
    // Every tool is looked up before anything starts, so a missing one costs no process. The
    // screenshot tool is not in the list: screenshot() looks for it itself.
    for (const char *tool : {"Xvfb", manager, "xprop", "xwininfo", "xdotool"}) {
        if (!haveTool(tool)) {
            why_ = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return;
        }
    }
    // The server writes the display it took on its standard output.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // This only tells that the process exists; the server accepts clients later, once it has
    // written its display number.
    if (!server_.waitForStarted(5000)) {
        why_ = QStringLiteral("Xvfb did not start");
        return;
    }
    QByteArray number;
    QDeadlineTimer deadline(10000);
    // The number may arrive in pieces, so only the newline proves it complete: "1" alone could be
    // the start of "12". A server that exits ends the loop before the 10 seconds are over.
    while (!number.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        // The short wait lets the loop look again at the deadline and at the server's state.
        server_.waitForReadyRead(200);
        number += server_.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        why_ = QStringLiteral("Xvfb gave no display");
        return;
    }
    // Output "99\n" becomes ":99", the form DISPLAY takes.
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    // Must come after display_ is set, since environment() copies it.
    QProcessEnvironment wmEnvironment = environment();
    // Its own settings, not the user's: the system's (openbox's title font
    // among them, that tests read).
    wmEnvironment.insert(QStringLiteral("HOME"), home_.path());
    // If it stayed set, it would take precedence over the .config folder under the new HOME.
    wmEnvironment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    windowManager_.setProcessEnvironment(wmEnvironment);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    if (wm == WindowManager::Fluxbox) {
        // No wallpaper: setting one fails here and says so in a window of
        // its own. It tells every setting it takes by default.
        QDir(home_.path()).mkpath(QStringLiteral(".fluxbox"));
        QFile overlay(home_.filePath(QStringLiteral(".fluxbox/overlay")));
        QFile init(home_.filePath(QStringLiteral(".fluxbox/init")));
        // If either file cannot be opened, fluxbox still starts, but without the overlay setting.
        if (overlay.open(QIODevice::WriteOnly) && init.open(QIODevice::WriteOnly)) {
            overlay.write("background: none\n");
            init.write("session.styleOverlay: " + overlay.fileName().toUtf8() + "\n");
        }
        // Closing writes out the buffered text, which must be on disk before the window manager
        // reads it.
        overlay.close();
        init.close();
        // Replaces the forwarding chosen above, so that standard error goes to the null device.
        windowManager_.setProcessChannelMode(QProcess::SeparateChannels);
        windowManager_.setStandardErrorFile(QProcess::nullDevice());
        windowManager_.start(QString::fromLatin1(manager), {});
    } else {
        // Keeps openbox from connecting to a session manager, which this desktop does not have.
        windowManager_.start(QString::fromLatin1(manager), {QStringLiteral("--sm-disable")});
    }
    if (!windowManager_.waitForStarted(5000)) {
        why_ = QStringLiteral("%1 did not start").arg(QLatin1String(manager));
        return;
    }
    // The window manager is ready once it has named itself on the root.
    ok_ = QTest::qWaitFor(
        [&] {
            // Until the property is set, xprop prints a message without "window id", so the wait
            // goes on. Each poll is a new xprop process.
            return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id"));
        },
        10000);
    if (!ok_)
        why_ = QStringLiteral("%1 did not manage the display").arg(QLatin1String(manager));
}

Desktop::~Desktop()
{
    // The window manager goes first, while the server it is connected to still runs.
    endProcess(windowManager_);
    endProcess(server_);
}

// Starts from the test's own environment and overrides what would lead a program to another
// display, platform or language. Before the server has given its number, DISPLAY is empty here.
QProcessEnvironment Desktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The authority file named there belongs to the user's display, not to this one.
    env.remove(QStringLiteral("XAUTHORITY"));
    // Qt's own dialogs speak the user's language: the captions the tests
    // look for are the English ones.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // This variable can choose the language of messages independently of LC_ALL, so setting LC_ALL
    // is not enough.
    env.remove(QStringLiteral("LANGUAGE"));
    return env;
}

// Blocks without running the caller's events. A tool that cannot start gives an empty string, and
// one killed after 5 seconds gives what it had printed so far; the exit status is not reported, so
// callers judge by the text.
QString Desktop::run(const QString &tool, const QStringList &arguments) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(tool, arguments);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Desktop::property(WindowId window, const char *name) const
{
    const QString out =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(name)});
    // Takes the first "=", which comes before the value, so a title such as "a=b" stays whole.
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5" gives "1, 1, 20, 5".
    const qsizetype eq = out.indexOf(QLatin1Char('='));
    if (eq < 0) {
        // "WM_TRANSIENT_FOR(WINDOW): window id # 0x..." has no "=".
        const qsizetype hash = out.indexOf(QLatin1Char('#'));
        return hash < 0 ? QString() : out.mid(hash + 1).trimmed();
    }
    return out.mid(eq + 1).trimmed();
}

// Parts that are not numbers are left out rather than stored as 0, so a caller that relies on
// positions must check the size first.
QList<qint64> Desktop::numbers(WindowId window, const char *name) const
{
    QList<qint64> values;
    for (const QString &part : property(window, name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Base 0 reads both "31" and "0x1f" as 31.
        const qint64 v = part.trimmed().toLongLong(&ok, 0);
        if (ok)
            values.append(v);
    }
    return values;
}

QList<WindowId> Desktop::stacking() const
{
    const QString out =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<WindowId> windows;
    // The ids follow a single "#", as in "window id # 0x400003, 0x600007", which gives two
    // windows.
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return windows;
    for (const QString &part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WindowId w = part.trimmed().toULong(&ok, 0);
        if (ok)
            windows.append(w);
    }
    return windows;
}

QString Desktop::title(WindowId window) const
{
    QString t = property(window, "_NET_WM_NAME");
    // xprop quotes strings and escapes the quotes inside; this undoes both. The size check keeps a
    // lone quote from counting as an opening and a closing one.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return t;
}

std::optional<WindowId> Desktop::findWindow(const QString &wanted) const
{
    const QList<WindowId> windows = stacking();
    // The list runs from bottom to top, so walking it backwards finds the topmost of several
    // windows with the same title.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (title(*it) == wanted)
            return *it;
    }
    return std::nullopt;
}

std::optional<WindowId> Desktop::waitForWindow(const QString &wanted, int timeoutMs) const
{
    std::optional<WindowId> found;
    (void)QTest::qWaitFor(
        [&] {
            // The last poll's result stays in found, empty after a timeout, which is why the
            // wait's own result can be dropped.
            found = findWindow(wanted);
            return found.has_value();
        },
        timeoutMs);
    return found;
}

namespace {

// "_NET_WM_STATE_ABOVE, _NET_WM_STATE_MODAL" becomes "ABOVE" and "MODAL". An atom without the
// prefix is kept whole.
QStringList atomsWithout(const QString &value, const QString &prefix)
{
    QStringList names;
    for (QString part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.startsWith(prefix))
            part = part.mid(prefix.size());
        names.append(part);
    }
    return names;
}

} // namespace

QStringList Desktop::allowedActions(WindowId window) const
{
    return atomsWithout(property(window, "_NET_WM_ALLOWED_ACTIONS"), QStringLiteral("_NET_WM_ACTION_"));
}

QStringList Desktop::state(WindowId window) const
{
    return atomsWithout(property(window, "_NET_WM_STATE"), QStringLiteral("_NET_WM_STATE_"));
}

WindowId Desktop::transientFor(WindowId window) const
{
    bool ok = false;
    // An unset property gives empty text, the conversion fails, and the answer is 0.
    const WindowId w = property(window, "WM_TRANSIENT_FOR").toULong(&ok, 0);
    return ok ? w : 0;
}

QRect Desktop::clientGeometry(WindowId window) const
{
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto value = [&](const char *label) {
        // The sign is optional because a window can lie partly off the left or top edge. A label
        // that is not found counts as 0, so a window that is gone gives an empty rectangle.
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(out);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

QRect Desktop::outerGeometry(WindowId window) const
{
    const QRect client = clientGeometry(window);
    const QList<qint64> e = numbers(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (e.size() != 4)
        return client;
    // A client of 400x300 at (101, 120) with extents 1, 1, 20, 5 gives 402x325 at (100, 100).
    return client.adjusted(int(-e[0]), int(-e[2]), int(e[1]), int(e[3]));
}

// Goes one step up from the client to its parent, lists that window's tree, groups the widths by
// direct child, and returns the largest width in the group with the most entries.
int Desktop::titleRoom(WindowId window) const
{
    const auto parentOf = [&](WindowId w) -> WindowId {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)"))
                .match(run(QStringLiteral("xwininfo"),
                           {QStringLiteral("-id"), QString::number(w), QStringLiteral("-tree")}));
        return m.hasMatch() ? m.captured(1).toULong(nullptr, 16) : 0;
    };
    const WindowId frame = parentOf(window);
    if (!frame)
        return 0;
    // The frame's children, and theirs one level deeper, with their widths:
    // the title bar is the child with the most parts, the title its widest.
    const QStringList lines =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(frame), QStringLiteral("-tree")})
            .split(QLatin1Char('\n'));
    // Captures the indentation, the width and the height. The size has to follow a closing
    // parenthesis, so digits inside a window's name are not taken for it.
    const QRegularExpression child(QStringLiteral("^( +)0x[0-9a-f]+ .*\\)\\s+(\\d+)x(\\d+)[+-]"));
    qsizetype top = -1;
    QList<QList<int>> parts;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = child.match(line);
        if (!m.hasMatch())
            continue;
        // The first child's indentation marks the top level; lines indented otherwise belong to
        // the latest child. A child with parts 20, 300, 20 and 20 wide beats one with a single
        // part and gives 300.
        if (top < 0)
            top = m.captured(1).size();
        if (m.captured(1).size() == top)
            parts.append(QList<int>());
        else if (!parts.isEmpty())
            parts.last().append(m.captured(2).toInt());
    }
    const auto bar = std::max_element(parts.cbegin(), parts.cend(),
                                      [](const QList<int> &a, const QList<int> &b) { return a.size() < b.size(); });
    // The first test is for a frame without listed children, the second for children that have no
    // parts.
    if (bar == parts.cend() || bar->isEmpty())
        return 0;
    return *std::max_element(bar->cbegin(), bar->cend());
}

bool Desktop::isAbove(WindowId upper, WindowId lower) const
{
    const QList<WindowId> s = stacking();
    const qsizetype u = s.indexOf(upper), l = s.indexOf(lower);
    // The list runs from bottom to top, so the larger index is above. A window missing from it
    // gives false in both directions.
    return u >= 0 && l >= 0 && u > l;
}

// Climbs from each window to its ancestor directly under the root, then compares where the two
// stand in the server's own list. Unlike isAbove(), it does not depend on what the window manager
// publishes.
bool Desktop::isDrawnAbove(WindowId upper, WindowId lower) const
{
    const QRegularExpression parentLine(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    const QRegularExpression rootLine(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    // The child of the root that holds the window: its frame.
    const auto frameOf = [&](WindowId w) -> WindowId {
        // A client whose parent is a child of the root takes two rounds: the first moves to the
        // parent, the second finds the root above it and returns. The limit of 10 bounds the
        // climb.
        for (int depth = 0; depth < 10 && w; ++depth) {
            const QString out = run(QStringLiteral("xwininfo"),
                                    {QStringLiteral("-id"), QString::number(w), QStringLiteral("-children")});
            // Without a match the captured text is empty and converts to 0, so a failed call ends
            // the climb at the current window.
            const WindowId parent = parentLine.match(out).captured(1).toULong(nullptr, 16);
            const WindowId root = rootLine.match(out).captured(1).toULong(nullptr, 16);
            if (!parent || parent == root)
                return w;
            w = parent;
        }
        return 0;
    };
    const WindowId u = frameOf(upper), l = frameOf(lower);
    // xwininfo lists the root's children from the top of the stack down.
    const QStringList lines = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
                                  .split(QLatin1Char('\n'));
    const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    qsizetype ui = -1, li = -1, i = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = child.match(line);
        if (!m.hasMatch())
            continue;
        const WindowId w = m.captured(1).toULong(nullptr, 16);
        if (w == u)
            ui = i;
        if (w == l)
            li = i;
        // Counts only lines that name a child, so the index is a place in the stack and not a line
        // number.
        ++i;
    }
    // This list runs from the top down, so the smaller index is above, the reverse of isAbove().
    // Two windows in the same frame give false.
    return u && l && ui >= 0 && li >= 0 && ui < li;
}

void Desktop::click(WindowId window, int x, int y) const
{
    // Move and click share one command, so the click comes after the pointer has arrived.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), QString::number(window),
         QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

// The button stays down after the tool has exited, so a drag can go on across calls until
// release() is given the same button.
void Desktop::press(WindowId window, int x, int y, int button) const
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), QString::number(window),
         QString::number(x), QString::number(y), QStringLiteral("mousedown"), QString::number(button)});
}

void Desktop::release(int button) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QString::number(button)});
}

void Desktop::key(WindowId window, const QString &name) const
{
    // Activation goes through the window manager, and --sync waits for it, so the key does not
    // reach the window that was active before.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window),
                                    QStringLiteral("key"), name});
}

void Desktop::type(WindowId window, const QString &text) const
{
    // At 20 ms a key, 250 characters already take the 5 seconds that run() allows, so texts must
    // stay well below that.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window),
                                    QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Compares the owner as well as the title, which tells apart boxes of the same name that belong to
// different windows. An owner of 0 matches windows that are transient for none.
std::optional<WindowId> Desktop::waitForWindowOf(const QString &wanted, WindowId owner, int timeoutMs) const
{
    std::optional<WindowId> found;
    (void)QTest::qWaitFor(
        [&] {
            found.reset();
            const QList<WindowId> windows = stacking();
            for (auto it = windows.rbegin(); it != windows.rend() && !found; ++it) {
                if (title(*it) == wanted && transientFor(*it) == owner)
                    found = *it;
            }
            return found.has_value();
        },
        timeoutMs);
    return found;
}

bool Desktop::screenshot(const QString &pngPath) const
{
    if (!haveTool("import"))
        return false;
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), pngPath});
    // run() does not tell whether the tool succeeded, so the file on disk decides.
    return QFile::exists(pngPath);
}

RunningProgram::RunningProgram(const Desktop &desktop) : desktop_(desktop), root_(std::make_unique<QTemporaryDir>())
{
    // Done at construction, so that a test can put its files into folder() before start().
    testenv::makeDataFolders(folder());
}

RunningProgram::~RunningProgram()
{
    // Ends the program while its temporary folder still exists; root_ deletes the folder
    // afterwards.
    endProcess(process_);
}

QString RunningProgram::folder() const
{
    return root_->filePath(QStringLiteral("Venliro")) + QLatin1Char('/');
}

bool RunningProgram::start(const QStringList &wrapper)
{
    const QString program = folder() + QStringLiteral("venliro");
    // The copy is made once, so a second start() runs the same file beside the data the first run
    // left.
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(VENLIRO_PROGRAM), program))
        return false;
    QProcessEnvironment env = desktop_.environment();
    // Inserted last, so a test's own variables win over the desktop's, LC_ALL for instance.
    env.insert(extra_);
    process_.setProcessEnvironment(env);
    // This is the parent of folder(), so a relative path does not lead into the program's own
    // folder.
    process_.setWorkingDirectory(root_->path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // A wrapper {"nice", "-n", "5"} runs "nice -n 5" followed by the program's path; process() is
    // then the wrapper.
    if (wrapper.isEmpty())
        process_.start(program, {});
    else
        process_.start(wrapper.first(), wrapper.mid(1) << program);
    return process_.waitForStarted(10000);
}

QString RunningProgram::output()
{
    // Reading empties the buffer, so each call returns only what came since the last one.
    return QString::fromLocal8Bit(process_.readAll());
}

std::string picture(const Desktop &desktop, RunningProgram &program, const char *name)
{
    const QString path = QDir::temp().filePath(QStringLiteral("venliro-%1.png").arg(QLatin1String(name)));
    desktop.screenshot(path);
    return "screen: " + path.toStdString() + "\nprogram output:\n" + program.output().toStdString();
}

void answerBoxes(const Desktop &desktop)
{
    // The limit of five rounds ends the loop even when a box does not close.
    for (int i = 0; i < 5; ++i) {
        const auto box = desktop.waitForWindow(QStringLiteral("Venliro"), 1500);
        if (!box)
            return;
        // The wait after the key lets the box leave the stacking list, or the next round could
        // find and answer it again.
        desktop.key(*box, QStringLiteral("Return"));
        (void)QTest::qWaitFor([&] { return !desktop.stacking().contains(*box); }, 5000);
    }
}

bool writeBoatFolder(RunningProgram &program, const testenv::Settings &settings)
{
    QDir().mkpath(program.folder());
    testenv::writeSettings(program.folder(), settings);
    // Opening does not create the polaires folder, so it must exist already; if it does not, the
    // result is false.
    QFile polar(program.folder() + QStringLiteral("polaires/Aurora.pl"));
    return polar.open(QIODevice::WriteOnly) && polar.write(testenv::polarFile({{{2, 5}, "5.5"}})) > 0;
}

} // namespace screenenv
