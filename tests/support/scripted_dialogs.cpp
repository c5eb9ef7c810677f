/*
 * Stands in for the toolkit's dialogs while a test runs. The expect functions queue the announced
 * boxes; a box the program opens goes through take(), which logs it, checks it against the front
 * of the queue and hands back the prepared answer. A box that fails the check gets a neutral reply
 * such as Cancel or nullopt, so the program runs on with the failure recorded. Construction
 * installs the object as the seam and destruction removes it.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace testenv {

ScriptedDialogs::ScriptedDialogs()
{
    tk::setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Cleared so that the toolkit keeps no pointer to a destroyed object.
    tk::setDialogs(nullptr);
    for (const Expected &e : expected_)
        ADD_FAILURE() << "expected " << e.kind.toStdString() << " never shown: " << e.text.toStdString();
}

void ScriptedDialogs::expectMessage(const QString &text)
{
    expected_.push_back({QStringLiteral("message"), text, {}, false, tk::Answer::Cancel, {}, {}, {}});
}

void ScriptedDialogs::expectWarning(const QString &text, bool yes)
{
    expected_.push_back({QStringLiteral("warning"), text, {}, yes, tk::Answer::Cancel, {}, {}, {}});
}

void ScriptedDialogs::expectQuestion(const QString &title, const QString &text, tk::Answer answer)
{
    expected_.push_back({QStringLiteral("question"), text, title, false, answer, {}, {}, {}});
}

void ScriptedDialogs::expectError(const QString &part, std::function<void()> whileShown)
{
    expected_.push_back(
        {QStringLiteral("error"), part, {}, false, tk::Answer::Cancel, {}, {}, {}, std::move(whileShown)});
}

void ScriptedDialogs::expectModal(const QString &objectName, std::function<void(tk::Form &)> script)
{
    expected_.push_back(
        {QStringLiteral("modal"), objectName, {}, false, tk::Answer::Cancel, std::move(script), {}, {}});
}

void ScriptedDialogs::expectColor(std::optional<QColor> answer)
{
    expected_.push_back({QStringLiteral("color"), {}, {}, false, tk::Answer::Cancel, {}, answer, {}});
}

void ScriptedDialogs::expectFolder(std::optional<QString> answer)
{
    expected_.push_back({QStringLiteral("folder"), {}, {}, false, tk::Answer::Cancel, {}, {}, answer});
}

void ScriptedDialogs::expectOpenFile(std::optional<QString> answer)
{
    expected_.push_back({QStringLiteral("openfile"), {}, {}, false, tk::Answer::Cancel, {}, {}, answer});
}

std::optional<ScriptedDialogs::Expected> ScriptedDialogs::take(const QString &kind, const QString &text)
{
    shown_ << kind + QStringLiteral(": ") + text;
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << kind.toStdString() << ": " << text.toStdString();
        return std::nullopt;
    }
    Expected e = expected_.front();
    // Errors match on a part of their text, so an empty part accepts any error. Colour, folder and
    // file choosers match on kind alone, and the rest need the exact text.
    const bool matches =
        e.kind == kind &&
        (kind == QLatin1String("error") ? text.contains(e.text)
         : (kind == QLatin1String("color") || kind == QLatin1String("folder") || kind == QLatin1String("openfile"))
             ? true
             : text == e.text);
    // On a mismatch the expectation stays at the front: a box out of turn does not use it up, and
    // the destructor reports it if its own box never comes.
    if (!matches) {
        ADD_FAILURE() << "expected " << e.kind.toStdString() << " \"" << e.text.toStdString() << "\" but got "
                      << kind.toStdString() << " \"" << text.toStdString() << "\"";
        return std::nullopt;
    }
    expected_.pop_front();
    return e;
}

void ScriptedDialogs::message(const QString &text)
{
    take(QStringLiteral("message"), text);
}

bool ScriptedDialogs::warningYesNo(const QString &text)
{
    const auto e = take(QStringLiteral("warning"), text);
    return e && e->yes;
}

tk::Answer ScriptedDialogs::questionYesNoCancel(const QString &title, const QString &text)
{
    const auto e = take(QStringLiteral("question"), text);
    if (!e)
        return tk::Answer::Cancel;
    // A wrong title is a failure, but the queued answer is still given.
    EXPECT_EQ(e->title.toStdString(), title.toStdString());
    return e->answer;
}

void ScriptedDialogs::error(const QString &text)
{
    const auto e = take(QStringLiteral("error"), text);
    if (e && e->whileShown) {
        tk::NestedLoopScope scope;
        e->whileShown();
    }
}

void ScriptedDialogs::closableError(const QString &text, tk::BoxCloser &closer)
{
    // The box was closed before it could open, so nothing is shown and no expectation is used.
    if (closer.closed())
        return;
    closer.whileOpen([this] { ++closedByCode_; });
    error(text);
    // Dropping the callback keeps a later close from counting as one made while the box was open.
    closer.whileOpen({});
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor &initial)
{
    const auto e = take(QStringLiteral("color"), initial.name());
    return e ? e->color : std::nullopt;
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString &caption, const QString &start)
{
    lastStart_ = start;
    const auto e = take(QStringLiteral("folder"), caption);
    return e ? e->path : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    lastStart_ = folder;
    lastFilter_ = filter;
    const auto e = take(QStringLiteral("openfile"), caption);
    return e ? e->path : std::nullopt;
}

void ScriptedDialogs::runModal(tk::Form &form)
{
    const auto e = take(QStringLiteral("modal"), form.objectName());
    tk::NestedLoopScope scope;
    if (e && e->script)
        e->script(form);
    // A script may only set a result, or there may be no script; a form that still shows is then
    // closed by its close box, with a second try if a result was set and the first left it
    // showing.
    if (form.isShowingModal() && form.modalResult() != tk::ModalResult::None)
        form.closeByUser();
    if (form.isShowingModal())
        form.closeByUser();
}

} // namespace testenv
