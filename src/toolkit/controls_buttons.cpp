/*
 * Push button, check box and radio group over Qt widgets, passing what the user does to handler
 * members through fire. For the check box and the radio group, a change made by code runs onClick
 * too, but setting the value already held runs nothing. The radio group holds its choice in
 * index_, and show copies that to the buttons, whose own exclusivity is off.
 */
#include "toolkit/controls.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace tk {

Button::Button(QWidget *parent, const QString &caption) : Control<QPushButton>(caption, parent)
{
    // Tab reaches the button but a click does not, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
    // Without tracking, Qt sends move events only while a mouse button is held.
    setMouseTracking(true);
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    if (onMouseMove) {
        const QPoint p = event->position().toPoint();
        fire([&] { onMouseMove(p.x(), p.y()); });
    }
}

CheckBox::CheckBox(QWidget *parent, const QString &caption) : Control<QCheckBox>(caption, parent)
{
    // Paints its own background, in its parent's colour unless one is set:
    // what lies under the box (a drawing on the window) is not seen. A
    // button fills with its button colour; the box takes its parent's.
    QWidget::setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire(onClick); });
}

void CheckBox::setChecked(bool on)
{
    if (on == isChecked())
        return;
    {
        // Blocked only while the state changes: signals work again by the time the handler runs.
        QSignalBlocker block(this);
        QCheckBox::setChecked(on);
    }
    fire(onClick);
}

// ---------------------------------------------------------------------------

RadioGroup::RadioGroup(QWidget *parent, const QString &caption) : Control<QGroupBox>(caption, parent) {}

void RadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *b : buttons_)
        delete b;
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        // Qt refuses to uncheck the checked button of an exclusive set, so show(-1) could not
        // clear the choice.
        b->setAutoExclusive(false);
        b->show();
        QObject::connect(b, &QRadioButton::clicked, this, [this, i] {
            if (i == index_) {
                show(index_); // a click on the chosen item changes nothing
                return;
            }
            show(i);
            fire(onClick);
        });
        buttons_.push_back(b);
    }
    placeButtons();
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (const QRadioButton *b : buttons_)
        out << b->text();
    return out;
}

void RadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    placeButtons();
}

void RadioGroup::show(int index)
{
    index_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QSignalBlocker block(buttons_[i]);
        buttons_[i]->setChecked(static_cast<int>(i) == index);
    }
}

void RadioGroup::setItemIndex(int index)
{
    // With three items, 3 becomes -1, which clears the choice without running onClick.
    if (index < -1 || index >= count())
        index = -1;
    if (index == index_)
        return;
    show(index);
    if (index >= 0)
        fire(onClick);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    placeButtons();
}

void RadioGroup::placeButtons()
{
    const int n = count();
    if (n == 0)
        return;
    const int top = title().isEmpty() ? 2 : fontMetrics().height();
    // Rounded up, and columns fill from the top: five items in two columns give (5 + 1) / 2 = 3
    // rows, so item 3 starts the second column.
    const int rows = (n + columns_ - 1) / columns_;
    const int colWidth = std::max(1, (width() - 8) / columns_);
    const int rowHeight = std::max(1, (height() - top - 2) / rows);
    for (int i = 0; i < n; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(4 + col * colWidth, top + row * rowHeight, colWidth,
                                                           rowHeight);
    }
}

} // namespace tk
