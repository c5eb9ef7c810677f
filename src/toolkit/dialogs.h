#pragma once

// One seam for every message box, standard dialog and modal window of the
// program. The program uses the free functions below; the application
// installs the on-screen implementation, tests install one that answers
// from a script and fails loudly on a box nobody expected.

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tk {

class Form;

enum class Answer { Yes, No, Cancel };

// Lets code close a box that it showed, as the box's OK button would: the
// code shows the box with a closer and keeps it; close() closes the box
// while it is open, and a box whose closer was closed before it opened
// does not open. A closer serves one box.
class BoxCloser {
public:
    void close();
    bool closed() const { return closed_; }
    // For a seam: what close() does while the box is open; empty once it
    // is closed.
    void whileOpen(std::function<void()> closeBox) { closeBox_ = std::move(closeBox); }

private:
    bool closed_ = false;
    std::function<void()> closeBox_;
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    // A plain notice with an OK button.
    virtual void message(const QString &text) = 0;
    // A warning box with the buttons Yes and No; true for Yes.
    virtual bool warningYesNo(const QString &text) = 0;
    // A question box with the question icon and Yes, No and Cancel; the
    // close box answers Cancel.
    virtual Answer questionYesNoCancel(const QString &title, const QString &text) = 0;
    // The error box that ends a handler.
    virtual void error(const QString &text) = 0;
    // The error box, which code may close through closer; returns once it
    // is closed. A seam that cannot close its boxes shows error(text).
    virtual void closableError(const QString &text, BoxCloser &closer);
    // The standard colour chooser; nullopt when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    // The folder dialog; nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(const QString &caption, const QString &start) = 0;
    // The file-open dialog; nullopt when cancelled.
    virtual std::optional<QString> openFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    // Shows form modally and returns when it has closed. The form's
    // activation handler has already run.
    virtual void runModal(Form &form) = 0;
};

// The seam in use; the on-screen one unless another was installed.
DialogSeam &dialogs();
// Installs seam (not owned); nullptr puts the on-screen one back.
void setDialogs(DialogSeam *seam);

void showMessage(const QString &text);
bool askWarningYesNo(const QString &text);
Answer askQuestion(const QString &title, const QString &text);
void showError(const QString &text);
// The error box that code may close (BoxCloser).
void showClosableError(const QString &text, BoxCloser &closer);
// Makes the error barrier show its errors in the error box (through the
// seam); the application does it once it exists.
void installErrorBox();

// The window a box, dialog or modal window opens over: the program's
// active window; when none of the program's windows is active (another
// program has the focus, or the program has just started), the modal
// window open, else the main window. Never box itself.
QWidget *boxOwner(const QWidget *box = nullptr);
// Readies a box, dialog or modal window to be shown: it belongs to its
// owner (the window manager keeps it above that window) and, while any
// window of the program that stays on top is shown, it stays on top too,
// so that no window of the program covers it while it is open; while one
// other than its owner is shown it belongs to no window (some window
// managers draw a window that belongs to another in that one's layer).
void prepareBox(QWidget &box);

// The on-screen implementation, over Qt's message boxes and dialogs.
class ScreenDialogs : public DialogSeam {
public:
    void message(const QString &text) override;
    bool warningYesNo(const QString &text) override;
    Answer questionYesNoCancel(const QString &title, const QString &text) override;
    void error(const QString &text) override;
    void closableError(const QString &text, BoxCloser &closer) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &start) override;
    std::optional<QString> openFile(const QString &caption, const QString &folder, const QString &filter) override;
    void runModal(Form &form) override;
};

} // namespace tk
