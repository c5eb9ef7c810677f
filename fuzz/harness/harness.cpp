/*
 * Holds one process-wide application, program folder and box recorder for fuzz targets to work on.
 * start() sets these up, and path(), write(), read() and remove() then work inside that folder.
 * buildWindows() calls start() itself, but the editor helpers use the editor window directly, so
 * the windows must exist before them. A box the program shows reaches the single Boxes object,
 * which records it, runs the event loop through letTimersRun() and returns a preset answer. fail()
 * prints those records, so what was shown before a failure is reported with it.
 */
#include "harness/harness.h"

#include "app/venlirov4_2.h"
#include "recorder/editpolaire.h"
#include "support/testenv.h"
#include "support/unitstate.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/model/barrier.h"
#include "toolkit/model/files.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

namespace fuzzenv {

namespace {

// How long a box stays open: long enough for every timer made due to
// fire a few times, short enough to keep the fuzzer fast.
constexpr int kMomentMs = 2;

// Points at the static folder inside start(). It is null until then, and path() dereferences it,
// so start() must come before any file helper.
QTemporaryDir *programFolder = nullptr;
bool windowsBuilt = false;

} // namespace

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    for (const QString &box : boxes().shown)
        std::fprintf(stderr, "  box shown: %s\n", qPrintable(box));
    // The trap ends the process without flushing stdio, so the report is pushed out first.
    std::fflush(stderr);
    __builtin_trap();
}

void start()
{
    static bool started = false;
    if (started)
        return;
    // Set before the work below, so a call that comes back here during the setup returns at once.
    started = true;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv for its whole life, so they are static; the
    // application itself is never deleted.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // Qt's own warnings (a font, a missing file) are not the program's faults.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });

    // Every save syncs its file to disk: in memory when the machine offers
    // a memory file system, that costs nothing.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/venliro-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/venliro-fuzz-XXXXXX"));
    // Must precede the call to makeDataFolders() below, whose argument is built by path().
    programFolder = &dir;
    tk::files::setProgramFolder(dir.path() + QLatin1Char('/'));
    testenv::makeDataFolders(path(QString()));
    tk::setDialogs(&boxes());
    testenv::resetUnitState();
    venlirov4_2::prepareApplication();
}

QString path(const QString &relative)
{
    return programFolder->path() + QLatin1Char('/') + relative;
}

void write(const QString &relative, const QByteArray &bytes)
{
    // Clears whatever holds the name: a folder there would make the open fail, and a symbolic link
    // would send the bytes to its target.
    remove(relative);
    QFile f(path(relative));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("cannot write an input file");
}

std::optional<QByteArray> read(const QString &relative)
{
    QFile f(path(relative));
    // A folder or an absent path gives nullopt, while an empty file gives an empty array, so the
    // two cases stay distinct.
    if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void remove(const QString &relative)
{
    const QString p = path(relative);
    const QFileInfo info(p);
    // A link to a folder is unlinked rather than followed, so its target keeps its contents.
    // exists() is false for a dangling link, hence the second test for links below.
    if (info.isDir() && !info.isSymLink())
        QDir(p).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(p);
}

void buildWindows()
{
    start();
    if (windowsBuilt)
        return;
    windowsBuilt = true;
    testenv::resetUnitState();
    venlirov4_2::creefenetres();
}

void destroyWindows()
{
    if (!windowsBuilt)
        return;
    windowsBuilt = false;
    venlirov4_2::detruitfenetres();
}

void letTimersRun()
{
    // Guarded pointers, because a handler run by the loop may delete its timer; such an entry is
    // skipped when the intervals are put back.
    std::vector<std::pair<QPointer<tk::Timer>, int>> due;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QObject *o : w->findChildren<QObject *>())
            if (auto *t = dynamic_cast<tk::Timer *>(o); t && t->enabled()) {
                // If a handler shows a box, this function runs again inside the loop. The inner
                // call notes 1 and puts back 1, then the outer one restores the real interval, say
                // 500.
                due.emplace_back(t, t->interval());
                t->setInterval(1);
            }
    QEventLoop loop;
    QTimer::singleShot(kMomentMs, &loop, &QEventLoop::quit);
    loop.exec();
    for (auto &[t, interval] : due)
        if (t)
            t->setInterval(interval);
}

bool importInEditor(int type, const QString &file)
{
    editpolaire::Teditpol *e = editpolaire::editpol;
    // openFile() hands this out when the handler asks for a file, so it is set before the click
    // and reset afterwards; later requests get nullopt again.
    boxes().fileToOpen = file;
    const bool done = tk::fire([e, type] {
        e->init(1);
        e->RadioGroup1->setItemIndex(1);
        e->RadioGrouptype->setItemIndex(type);
        e->oktypeClick();
    });
    boxes().fileToOpen.reset();
    return done;
}

bool transformInEditor()
{
    return tk::fire([] { editpolaire::editpol->transformClick(); });
}

polarfile::Cells editorCells()
{
    polarfile::Cells cells;
    // Column 0 and row 0 of the grid are left out: the data starts at 1 in both directions.
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            cells[static_cast<std::size_t>(polarfile::index(c, r))] = editpolaire::editpol->StringGrid1->cells(c, r);
    return cells;
}

Boxes &boxes()
{
    static Boxes b;
    return b;
}

bool Boxes::any(const QString &kind) const
{
    // The separator is part of the match, so "warn" does not match "warning: text".
    const QString prefix = kind + QStringLiteral(": ");
    for (const QString &s : shown)
        if (s.startsWith(prefix))
            return true;
    return false;
}

void Boxes::open(const QString &kind, const QString &text)
{
    // Recorded before the timers run, so a box opened by one of their handlers comes after this
    // one in the list.
    shown << kind + QStringLiteral(": ") + text;
    tk::NestedLoopScope scope;
    letTimersRun();
}

void Boxes::message(const QString &text)
{
    open(QStringLiteral("message"), text);
}

bool Boxes::warningYesNo(const QString &text)
{
    open(QStringLiteral("warning"), text);
    // Read once the timers have run, so a value changed by a handler meanwhile is the one
    // returned.
    return yes;
}

tk::Answer Boxes::questionYesNoCancel(const QString &title, const QString &text)
{
    open(QStringLiteral("question"), title + QStringLiteral(" / ") + text);
    return tk::Answer::Cancel;
}

void Boxes::error(const QString &text)
{
    open(QStringLiteral("error"), text);
}

std::optional<QColor> Boxes::chooseColor(const QColor &initial)
{
    open(QStringLiteral("color"), initial.name());
    return std::nullopt;
}

std::optional<QString> Boxes::chooseFolder(const QString &caption, const QString &start)
{
    Q_UNUSED(start);
    open(QStringLiteral("folder"), caption);
    return folderToChoose;
}

std::optional<QString> Boxes::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    Q_UNUSED(folder);
    Q_UNUSED(filter);
    open(QStringLiteral("openfile"), caption);
    return fileToOpen;
}

void Boxes::runModal(tk::Form &form)
{
    open(QStringLiteral("modal"), form.objectName());
    tk::NestedLoopScope scope;
    // A timer handler run by open() may already have closed the form, so it is closed only if
    // still showing.
    if (form.isShowingModal())
        form.closeByUser();
}

} // namespace fuzzenv
