#include "toolkit/dialogs.h"

#include "toolkit/form.h"
#include "toolkit/model/barrier.h"
#include "toolkit/titleroom.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <utility>

namespace tk {

namespace {

ScreenDialogs screen;
// Null selects screen. Only the pointer is kept, so an installed seam must live until it is
// replaced or reset.
DialogSeam *current = nullptr;

// A message box whose caption and text Ctrl+C copies to the clipboard, as
// the message boxes of the system the program was designed for do: an
// error's text, a file's path among them, can be pasted elsewhere.
class Box : public QMessageBox {
public:
    Box(Icon icon, const QString &caption, const QString &text, StandardButtons buttons, QWidget *owner)
        : QMessageBox(icon, caption, text, buttons, owner)
    {
        // The buttons are the program's texts: Qt's translations leave them be.
        const std::pair<StandardButton, const char *> own[] = {
            {Ok, "OK"}, {Yes, "&Yes"}, {No, "&No"}, {Cancel, "Cancel"}};
        for (const auto &[which, label] : own) {
            if (QAbstractButton *b = button(which))
                b->setText(QString::fromLatin1(label));
        }
    }

protected:
    // The box sizes itself to its text: no narrower than its title bar.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        leaveTitleRoom(*this);
    }
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            leaveTitleRoom(*this);
        return done;
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(windowTitle() + QLatin1Char('\n') + text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

QString title()
{
    const QString t = QApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Venliro") : t;
}

// A window of the program other than box (and than but) that stays on
// top is shown.
bool anotherStaysOnTop(const QWidget &box, const QWidget *but = nullptr)
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &box && w != but && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

// The window the window manager keeps a box or modal window with: its
// owner, none while another window of the program stays on top. Some window
// managers (fluxbox) keep a window with the one it belongs to, in that
// window's layer: a box of the main window would be drawn under the windows
// that stay on top, though listed above them. A box of none stays on top in
// its own right, above them all; being modal, it still holds its owner.
QWindow *keeperOf(const QWidget &box, QWidget *owner)
{
    if (!owner || anotherStaysOnTop(box, owner->window()))
        return nullptr;
    return owner->window()->windowHandle();
}

// While a window of the program is shown modally it is a dialog that
// belongs to the window that opened it (the window manager keeps it above
// that window), and it stays on top while another window of the program
// does; afterwards it is a window of its own again.
class ModalShowing {
public:
    explicit ModalShowing(Form &form) : form_(form), flags_(form.windowFlags())
    {
        Qt::WindowFlags f = (flags_ & ~Qt::WindowType_Mask) | Qt::Dialog;
        if (anotherStaysOnTop(form))
            f |= Qt::WindowStaysOnTopHint;
        form_.setWindowFlags(f);
        QWidget *owner = boxOwner(&form);
        form_.winId();
        if (QWindow *handle = form_.windowHandle())
            handle->setTransientParent(keeperOf(form_, owner));
    }
    ~ModalShowing()
    {
        if (QWindow *handle = form_.windowHandle())
            handle->setTransientParent(nullptr);
        form_.setWindowFlags(flags_);
    }
    ModalShowing(const ModalShowing &) = delete;
    ModalShowing &operator=(const ModalShowing &) = delete;

private:
    Form &form_;
    Qt::WindowFlags flags_;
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
    if (!anotherStaysOnTop(box))
        return;
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.winId();
    if (QWindow *handle = box.windowHandle())
        handle->setTransientParent(keeperOf(box, box.parentWidget()));
}

void BoxCloser::close()
{
    closed_ = true;
    if (closeBox_) {
        const std::function<void()> closeBox = std::exchange(closeBox_, {});
        closeBox();
    }
}

void DialogSeam::closableError(const QString &text, BoxCloser &closer)
{
    if (!closer.closed())
        error(text);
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

void showClosableError(const QString &text, BoxCloser &closer)
{
    dialogs().closableError(text, closer);
}

void installErrorBox()
{
    setErrorReport(showError);
}

void ScreenDialogs::message(const QString &text)
{
    NestedLoopScope scope;
    Box box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, boxOwner());
    prepareBox(box);
    box.exec();
}

bool ScreenDialogs::warningYesNo(const QString &text)
{
    NestedLoopScope scope;
    Box box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Yes | QMessageBox::No, boxOwner());
    prepareBox(box);
    return box.exec() == QMessageBox::Yes;
}

Answer ScreenDialogs::questionYesNoCancel(const QString &caption, const QString &text)
{
    NestedLoopScope scope;
    Box box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, boxOwner());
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
    Box box(QMessageBox::Critical, title(), text, QMessageBox::Ok, boxOwner());
    prepareBox(box);
    box.exec();
}

void ScreenDialogs::closableError(const QString &text, BoxCloser &closer)
{
    if (closer.closed())
        return;
    NestedLoopScope scope;
    Box box(QMessageBox::Critical, title(), text, QMessageBox::Ok, boxOwner());
    prepareBox(box);
    // The box may close while another box opened over it is still open:
    // it goes at once, and its loop ends when the one over it has ended.
    closer.whileOpen([&box] { box.done(QMessageBox::Ok); });
    struct Closed {
        BoxCloser &closer;
        ~Closed() { closer.whileOpen({}); }
    } closed{closer};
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
    ModalShowing showing(form);
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    form.activateWindow();
    if (form.isShowingModal())
        loop.exec();
    QObject::disconnect(conn);
    form.setWindowModality(Qt::NonModal);
}

} // namespace tk
