#include "toolkit/dialogs.h"

#include "toolkit/dispatch.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace tk {

namespace {

ScreenDialogs screen;
DialogSeam *current = nullptr;

QString title()
{
    const QString t = QApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Venliro") : t;
}

bool anotherStaysOnTop(const QWidget &box)
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &box && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

// A modal window of the program that stays on top only while it is open.
class StayOnTopWhileOpen {
public:
    explicit StayOnTopWhileOpen(Form &form)
        : form_(form), added_(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
    {
        if (added_)
            form_.setWindowFlag(Qt::WindowStaysOnTopHint, anotherStaysOnTop(form_));
        added_ = added_ && form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
    ~StayOnTopWhileOpen()
    {
        if (added_)
            form_.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    }
    StayOnTopWhileOpen(const StayOnTopWhileOpen &) = delete;
    StayOnTopWhileOpen &operator=(const StayOnTopWhileOpen &) = delete;

private:
    Form &form_;
    bool added_;
};

} // namespace

QWidget *boxOwner(const QWidget *box)
{
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == box)
        owner = QApplication::activeModalWidget();
    if (!owner || owner == box) {
        // The topmost modal window of the program that is still open.
        owner = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != box && w->isVisible() && w->isModal())
                owner = w;
        }
    }
    if (!owner || owner == box)
        owner = Form::mainWindow();
    return owner == box ? nullptr : owner;
}

void prepareBox(QWidget &box)
{
    if (anotherStaysOnTop(box))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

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
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, boxOwner());
    prepareBox(box);
    box.exec();
}

bool ScreenDialogs::warningYesNo(const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Yes | QMessageBox::No,
                    boxOwner());
    prepareBox(box);
    return box.exec() == QMessageBox::Yes;
}

Answer ScreenDialogs::questionYesNoCancel(const QString &caption, const QString &text)
{
    NestedLoopScope scope;
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    boxOwner());
    prepareBox(box);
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
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, boxOwner());
    prepareBox(box);
    box.exec();
}

std::optional<QColor> ScreenDialogs::chooseColor(const QColor &initial)
{
    NestedLoopScope scope;
    QColorDialog dialog(initial, boxOwner());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    prepareBox(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<QString> ScreenDialogs::chooseFolder(const QString &caption, const QString &start)
{
    NestedLoopScope scope;
    QFileDialog dialog(boxOwner(), caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    prepareBox(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> ScreenDialogs::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    NestedLoopScope scope;
    QFileDialog dialog(boxOwner(), caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareBox(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void ScreenDialogs::runModal(Form &form)
{
    NestedLoopScope scope;
    QEventLoop loop;
    const auto conn = QObject::connect(&form, &Form::closedModal, &loop, &QEventLoop::quit);
    StayOnTopWhileOpen onTop(form);
    form.setWindowModality(Qt::ApplicationModal);
    // Belongs to the window that opened it while it is open; the window
    // itself stays one of the program's top-level windows.
    QWidget *owner = boxOwner(&form);
    form.winId();
    if (QWindow *handle = form.windowHandle())
        handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
    form.show();
    form.raise();
    form.activateWindow();
    if (form.isShowingModal())
        loop.exec();
    QObject::disconnect(conn);
    form.setWindowModality(Qt::NonModal);
    if (QWindow *handle = form.windowHandle())
        handle->setTransientParent(nullptr);
}

} // namespace tk
