/*
 * Turns clicks on two stacked tool buttons into one-unit steps of the position. A button's clicked
 * signal enters click() through fire(), and the buttons are laid out again on each resize.
 */
#include "toolkit/updown.h"

#include <QToolButton>

namespace tk {

UpDown::UpDown(QWidget *parent) : Control<QWidget>(parent)
{
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, this, [this] { fire([this] { click(UpDownDirection::Up); }); });
    QObject::connect(down_, &QToolButton::clicked, this, [this] { fire([this] { click(UpDownDirection::Down); }); });
    placeArrows();
}

void UpDown::setLimits(int min, int max)
{
    min_ = min;
    // The position is not pulled into the new limits: at 150 with limits 0 to 100, a click down
    // would reach 149 and is refused, until setPosition() brings it back.
    max_ = max;
}

void UpDown::click(UpDownDirection direction)
{
    const int next = position_ + (direction == UpDownDirection::Up ? 1 : direction == UpDownDirection::Down ? -1 : 0);
    bool allow = true;
    if (onChangingEx)
        onChangingEx(allow, next, direction);
    if (allow && next >= min_ && next <= max_)
        position_ = next;
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeArrows();
}

void UpDown::placeArrows()
{
    // With an odd height the lower arrow takes the spare pixel: 25 gives 12 and 13.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace tk
