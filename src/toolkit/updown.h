#pragma once

// Up-down arrows beside an edit box. The arrows keep a position of their
// own, within limits, one unit per click; the box's text is the handler's
// business.

#include "toolkit/controls.h"

#include <functional>

class QToolButton;

namespace tk {

enum class UpDownDirection { None, Up, Down };

class UpDown : public Control<QWidget> {
public:
    explicit UpDown(QWidget *parent);

    int position() const { return position_; }
    void setPosition(int position) { position_ = position; }
    int min() const { return min_; }
    int max() const { return max_; }
    void setLimits(int min, int max);

    // A click on one arrow: onChangingEx runs with the position the click
    // would reach (beyond the limits too); the position then moves when the
    // handler allowed it and the new position lies within the limits.
    void click(UpDownDirection direction);

    std::function<void(bool &allowChange, int newValue, UpDownDirection direction)> onChangingEx;

protected:
    void sizeChanged() override { placeArrows(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeArrows();
    QToolButton *up_ = nullptr;
    QToolButton *down_ = nullptr;
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
};

} // namespace tk
