/*
 * Editable combo box, one-line edit and memo over Qt widgets. The combo box treats the text in its
 * edit field as separate from its list: methods that change the list save the text first and put
 * it back last, because Qt rewrites it whenever the current item changes. Its setters run no
 * handlers, whereas Edit::setText runs onChange when the text differs.
 */
#include "toolkit/controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

namespace tk {

ComboBox::ComboBox(QWidget *parent) : Control<QComboBox>(parent)
{
    // Comes first: lineEdit() is null until the box is editable.
    setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    // Qt emits activated for a user's choice, even of the item already current, and not for an
    // index set by code.
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        fire(onClick);
        fire(onChange);
        // A choice from the list leaves the text it put in the edit field
        // selected, so that what acts on the selected text acts on it.
        lineEdit()->selectAll();
    });
}

void ComboBox::setText(const QString &text)
{
    QSignalBlocker block(this);
    lineEdit()->setText(text);
}

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::setItems(const QStringList &items)
{
    QSignalBlocker block(this);
    const QString keep = text();
    clear();
    addItems(items);
    // Qt makes the first item added to an empty list current; this leaves none chosen. It also
    // empties the edit field, so the text goes back after it.
    setCurrentIndex(-1);
    lineEdit()->setText(keep);
}

void ComboBox::addItem(const QString &text)
{
    QSignalBlocker block(this);
    const QString keep = this->text();
    QComboBox::addItem(text);
    lineEdit()->setText(keep);
}

void ComboBox::setItemIndex(int i)
{
    QSignalBlocker block(this);
    setCurrentIndex(i);
}

void ComboBox::clearAll()
{
    QSignalBlocker block(this);
    clear();
    lineEdit()->clear();
}

void ComboBox::deleteItem(int i)
{
    if (i < 0 || i >= count())
        return;
    QSignalBlocker block(this);
    const QString keep = text();
    const int selected = currentIndex();
    removeItem(i);
    // The choice stays with its item: with 3 current, deleting 1 makes it 2, and deleting 3 itself
    // leaves none, where Qt would pick a neighbour.
    setCurrentIndex(selected == i ? -1 : selected > i ? selected - 1 : selected);
    lineEdit()->setText(keep);
}

void ComboBox::exchangeItems(int i, int j)
{
    if (i < 0 || j < 0 || i >= count() || j >= count() || i == j)
        return;
    QSignalBlocker block(this);
    const QString keep = text();
    const int selected = currentIndex();
    const QString a = itemText(i);
    const QString b = itemText(j);
    setItemText(i, b);
    setItemText(j, a);
    // The choice follows the item, not the place: swapping 1 and 4 while 1 is current makes 4
    // current.
    setCurrentIndex(selected == i ? j : selected == j ? i : selected);
    lineEdit()->setText(keep);
}

int ComboBox::findItem(const QString &text) const
{
    // An exact match wins over an earlier one that differs in case: in "abc", "ABC", the text
    // "ABC" gives 1 and "Abc" gives 0. No match gives -1.
    const int exact = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : findText(text, Qt::MatchFixedString);
}

void ComboBox::setPopupMenu(QMenu *menu)
{
    // The edit field has a context menu of its own, so both widgets are redirected. The menu is
    // held by pointer and must outlive the box.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(lineEdit())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, this, [w, menu](const QPoint &pos) {
            const QList<QAction *> actions = menu->actions();
            if (std::any_of(actions.cbegin(), actions.cend(), [](const QAction *a) { return a->isVisible(); }))
                menu->popup(w->mapToGlobal(pos));
        });
    }
}

bool ComboBox::hasSelectedText() const
{
    return lineEdit()->hasSelectedText();
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The handler sees the key before the edit field does; clearing accept swallows it.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && onKeyPress) {
        bool accept = true;
        auto *key = static_cast<QKeyEvent *>(event);
        fire([&] { onKeyPress(key, accept); });
        if (!accept)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

Edit::Edit(QWidget *parent) : Control<QLineEdit>(parent)
{
    // textEdited reports only the user's edits, so setText fires onChange itself without a second
    // call.
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString &) { fire(onChange); });
}

void Edit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    {
        QSignalBlocker block(this);
        QLineEdit::setText(text);
    }
    fire(onChange);
}

// ---------------------------------------------------------------------------

Memo::Memo(QWidget *parent) : Control<QPlainTextEdit>(parent)
{
    // Lines wrap at the memo's width, between words.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // No scroll bars unless a window asks for them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList Memo::lines() const
{
    const QString all = toPlainText();
    // Splitting an empty string would give one empty line instead of none.
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::addLine(const QString &line)
{
    appendPlainText(line);
}

} // namespace tk
