#pragma once

// A list of text lines at constant cost per line: every row has one height,
// the lines sit in a double-ended queue, and a change repaints only when it
// moves what is in sight. Lines taken at the top or the bottom and dropped
// at either end cost the same whatever the list holds. The screen follows
// the lines once the current event is over, and at most every
// refreshInterval milliseconds: any number of changes made in one event, or
// while a refresh waits, paint once. Within the interval a change waits for
// the first change after it (refreshLate more at most), so that a stream's
// refreshes come with its reads.

#include "toolkit/controls.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>

#include <climits>
#include <deque>

class QPainter;

namespace tk {

// A line keeps its text exactly (line ends included) and is shown on one
// row, without its line-end characters, cut at the row's end when too long.
// A click selects a row.
class ListBox : public Control<QAbstractScrollArea> {
public:
    explicit ListBox(QWidget *parent);
    int count() const { return static_cast<int>(lines_.size()); }
    // The empty text for a line the list does not hold.
    QString line(int i) const;
    // Lines out of range are left alone.
    void setLine(int i, const QString &text);
    // i is clamped to 0 .. count().
    void insertLine(int i, const QString &text);
    void addLine(const QString &text);
    void deleteLine(int i);
    void clearLines();
    // Height of every row in pixels; 0 (the default) fits the font.
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);
    // The height that rows have now.
    int rowHeight() const { return rowHeight_; }

    // The first row in sight, and how many rows the list shows whole (at
    // least one).
    int topIndex() const;
    void setTopIndex(int i);
    int visibleRows() const;
    void scrollToBottom();
    // The selected line, -1 for none.
    int itemIndex() const { return selected_; }

    // The shortest time between two refreshes of the screen: four a second
    // follow a stream as closely as an eye reads it, and a line of 12
    // sentences a second paints a third as often as it receives.
    static constexpr int refreshInterval = 250;
    // How long after the interval a change waits for another one to show
    // with it, when none comes.
    static constexpr int refreshLate = 125;
    // The interval of a list whose lines flow faster than it shows them
    // (more lines came since the last refresh than it has rows in sight:
    // each refresh shows a screen of lines the eye has not read); such a
    // change waits as long again for the next one.
    static constexpr int floodInterval = 400;
    // Whether a change waits to be shown.
    bool refreshPending() const { return refresh_.isActive(); }
    // How often the lines were painted.
    int paintCount() const { return paints_; }
    // A row's text as the list paints it: from rowMargin pixels in, centred
    // in the row's height, cut at the row's edges.
    static constexpr int rowMargin = 3;
    static void paintRowText(QPainter &painter, const QRect &row, const QString &text);

protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fitRowHeight();
    // The first row in sight brought within the lines.
    void clampTop();
    // The line at i changed, or the lines from i on moved.
    void changedFrom(int i);
    void scheduleRefresh();
    // The scroll bar and the rows brought in line with the lines.
    void refresh();
    // The rows that changed since the last refresh shown.
    void showRows();

    std::deque<QString> lines_;
    int itemHeight_ = 0;
    int rowHeight_ = 16;
    int top_ = 0;
    bool rowsChanged_ = false;
    // What the screen shows: the lines from shownTop_ on, as they were but
    // for those from changedLine_ on; mixed_ when a paint of a part made it
    // neither.
    static constexpr int noLine = INT_MAX;
    int shownTop_ = 0;
    int changedLine_ = noLine;
    bool mixed_ = true;
    // Counts the changes in sight, and the one the last paint showed.
    unsigned changes_ = 0, paintedChange_ = 0;
    bool syncing_ = false;
    int selected_ = -1;
    int paints_ = 0;
    // Lines taken since the last refresh.
    int taken_ = 0;
    QTimer refresh_;
    QElapsedTimer sinceRefresh_;
};

} // namespace tk
