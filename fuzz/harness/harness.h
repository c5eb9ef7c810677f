#pragma once

// What every fuzz target shares: the application on the offscreen
// platform, a program folder of its own, the program's windows built on it
// once, and the boxes answered through the toolkit's seam. Each box lets
// the event loop run for a moment with every running timer due, as a box
// left open on a desktop does, so that faults of a timer firing under a
// box are found.

#include "recorder/model/polarfile.h"
#include "toolkit/dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace fuzzenv {

// Reports what failed and stops the run, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char *what);
inline void check(bool ok, const char *what)
{
    if (!ok)
        fail(what);
}

// The application, the program folder (config/, polaires/ and its export
// folders) and the seam; once per process, later calls do nothing.
void start();

// Files of the program folder, by their path inside it.
void write(const QString &relative, const QByteArray &bytes);
std::optional<QByteArray> read(const QString &relative);
// Removes the file or the folder of that path, whichever it is.
void remove(const QString &relative);
QString path(const QString &relative);

// The program's windows, built as the program block builds them (creation
// handlers included) on the first call and kept; destroyWindows() ends
// them so that the next call builds them again on the files then in place.
void buildWindows();
void destroyWindows();

// Runs the events due for a moment, with every running timer of the
// windows made due at once (a box open for seconds lets them all fire).
void letTimersRun();

// The polar editor's "Import a file" of the given type on the file at
// path, as the user chooses it: the type, "OK", the file. False when the
// handler ended on an error.
bool importInEditor(int type, const QString &path);
// "Transforme"; false when it ended early.
bool transformInEditor();
// The data cells of the editor's grid.
polarfile::Cells editorCells();

// The seam: every box is recorded, lets the timers run, and is answered
// as set below.
class Boxes : public tk::DialogSeam {
public:
    QStringList shown; // "kind: text", since the last clear()
    bool yes = false;  // the answer to Yes/No warnings
    std::optional<QString> fileToOpen;
    std::optional<QString> folderToChoose;

    void clear() { shown.clear(); }
    // True when a box of this kind was shown ("error", "message", ...).
    bool any(const QString &kind) const;

    void message(const QString &text) override;
    bool warningYesNo(const QString &text) override;
    tk::Answer questionYesNoCancel(const QString &title, const QString &text) override;
    void error(const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &start) override;
    std::optional<QString> openFile(const QString &caption, const QString &folder, const QString &filter) override;
    void runModal(tk::Form &form) override;

private:
    void open(const QString &kind, const QString &text);
};

Boxes &boxes();

} // namespace fuzzenv
