/*
 * Sends each box or dialog request through dialogs(), which picks the installed seam or the static
 * on-screen one at the moment of the call. The on-screen methods block in a nested event loop
 * until the user answers. Each opens a NestedLoopScope first, so a handler that fails while the
 * box is up ends at its own barrier and not in the caller waiting underneath.
 */
#include "toolkit/dialogs.h"

#include "toolkit/dispatch.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tk {

namespace {

ScreenDialogs screen;
// Null selects screen. Only the pointer is kept, so an installed seam must live until it is
// replaced or reset.
DialogSeam *current = nullptr;

QString title()
{
    const QString t = QApplication::applicationDisplayName();
    return t.isEmpty() ? QStringLiteral("Venliro") : t;
}

} // namespace

DialogSeam &dialogs()
{
    return current ? *current : screen;
}

void setDialogs(DialogSeam *seam)
{
    current = seam;
}

void showMessage(const QString &text)
{
    dialogs().message(text);
}

bool askWarningYesNo(const QString &text)
{
    return dialogs().warningYesNo(text);
}

Answer askQuestion(const QString &title, const QString &text)
{
    return dialogs().questionYesNoCancel(title, text);
}

void showError(const QString &text)
{
    dialogs().error(text);
}

void ScreenDialogs::message(const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok);
    box.exec();
}

bool ScreenDialogs::warningYesNo(const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Yes | QMessageBox::No);
    // Closing the box without pressing Yes counts as false.
    return box.exec() == QMessageBox::Yes;
}

Answer ScreenDialogs::questionYesNoCancel(const QString &caption, const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void ScreenDialogs::error(const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.exec();
}

std::optional<QColor> ScreenDialogs::chooseColor(const QColor &initial)
{
    NestedLoopScope scope;
    // Over the window that asks, which may be one that stays on top.
    const QColor c =
        QColorDialog::getColor(initial, QApplication::activeWindow(), QString(), QColorDialog::DontUseNativeDialog);
    // Qt reports a cancelled chooser as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QString> ScreenDialogs::chooseFolder(const QString &caption, const QString &start)
{
    NestedLoopScope scope;
    const QString d = QFileDialog::getExistingDirectory(nullptr, caption, start);
    // An empty path is how Qt reports a cancelled folder dialog.
    if (d.isEmpty())
        return std::nullopt;
    return d;
}

std::optional<QString> ScreenDialogs::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    NestedLoopScope scope;
    const QString f = QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

void ScreenDialogs::runModal(Form &form)
{
    NestedLoopScope scope;
    QEventLoop loop;
    const auto conn = QObject::connect(&form, &Form::closedModal, &loop, &QEventLoop::quit);
    // Set before show(), because Qt does not apply a change of modality to a window already
    // visible.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    // The form may close while it is being shown. A quit() sent before exec() is lost, so entering
    // the loop then would wait for a signal that has already passed.
    if (form.isShowingModal())
        loop.exec();
    QObject::disconnect(conn);
    form.setWindowModality(Qt::NonModal);
}

} // namespace tk
