#pragma once

// A dialog seam for tests: every box and modal window must have been
// announced by the test, in order, with its answer. Anything else fails
// the test loudly.

#include "toolkit/dialogs.h"
#include "toolkit/form.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace testenv {

class ScriptedDialogs : public tk::DialogSeam {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void expectMessage(const QString &text);
    void expectWarning(const QString &text, bool yes);
    void expectQuestion(const QString &title, const QString &text, tk::Answer answer);
    // An error box whose text contains part; whileShown runs while the box
    // is open, as the events of its message loop would. A box that code
    // may close (tk::BoxCloser) counts in closedByCode() when code closes
    // it; whileShown should then return, as the box's loop would end.
    void expectError(const QString &part, std::function<void()> whileShown = {});
    // A modal window by object name; script acts on it and should close it
    // (setModalResult or closeByUser); it is closed by its close box if not.
    void expectModal(const QString &objectName, std::function<void(tk::Form &)> script = {});
    void expectColor(std::optional<QColor> answer);
    void expectFolder(std::optional<QString> answer);
    void expectOpenFile(std::optional<QString> answer);

    // Every box shown so far, as "kind: text".
    const QStringList &shown() const { return shown_; }
    // Where the last folder or file dialog opened, and the file filter.
    const QString &lastStart() const { return lastStart_; }
    const QString &lastFilter() const { return lastFilter_; }
    bool allConsumed() const { return expected_.empty(); }
    // The error boxes that code closed while they were open.
    int closedByCode() const { return closedByCode_; }

    void message(const QString &text) override;
    bool warningYesNo(const QString &text) override;
    tk::Answer questionYesNoCancel(const QString &title, const QString &text) override;
    void error(const QString &text) override;
    void closableError(const QString &text, tk::BoxCloser &closer) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QString> chooseFolder(const QString &caption, const QString &start) override;
    std::optional<QString> openFile(const QString &caption, const QString &folder, const QString &filter) override;
    void runModal(tk::Form &form) override;

private:
    struct Expected {
        QString kind;
        QString text;
        QString title;
        bool yes = false;
        tk::Answer answer = tk::Answer::Cancel;
        std::function<void(tk::Form &)> script;
        std::optional<QColor> color;
        std::optional<QString> path;
        std::function<void()> whileShown = {};
    };
    // The next expectation, when it is of this kind; nullopt (and a test
    // failure) otherwise.
    std::optional<Expected> take(const QString &kind, const QString &text);

    std::deque<Expected> expected_;
    QStringList shown_;
    QString lastStart_;
    QString lastFilter_;
    int closedByCode_ = 0;
};

} // namespace testenv
