#include "toolkit/listbox.h"

#include "toolkit/bands.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

namespace {

// A scroll bar that asks for a repaint only when its picture changes. A
// list one row high shows no slider, so the range moving as lines come and
// go would repaint it (and the controls that overlap it) for nothing. The
// picture is compared while no pointer is on the bar, where hovering and
// pressing add to what it shows, and only with styles whose scroll bars do
// not flash on a change. Pictures are kept by what the style paints them
// from, so a bar going through the same few states again (a list filled and
// emptied once a second) compares kept pictures instead of drawing them.
//
// While steady the bar also paints its kept picture. Both the picture and
// its copy to the screen are drawn in bands a few dozen pixels high: Qt
// splits a fill of a hundred rows or more among its pooled threads, which
// for a bar of a few hundred pixels wakes every one of them at each paint
// (a raw sentence view taking a dozen sentences a second woke the program
// some two hundred times a second). Each band paints the pixels the whole
// would: the style draws the same shapes, cut at the band's edges.
class SteadyScrollBar : public QScrollBar {
public:
    SteadyScrollBar() : QScrollBar(Qt::Vertical) {}

    // The list sets range, page and value one after the other: the bar is
    // compared with what it shows once they are all set, not at each of
    // them (each step is a state of its own, and one a refresh would draw
    // a picture of a state that never shows).
    void beginChanges() { batching_ = true; }
    void endChanges()
    {
        batching_ = false;
        if (!deferred_)
            return;
        deferred_ = false;
        if (!(steady() && shown_ && samePicture(*shown_, state())))
            QScrollBar::sliderChange(SliderValueChange);
    }

protected:
    void sliderChange(SliderChange change) override
    {
        if (change != SliderOrientationChange && steady() && shown_) {
            if (batching_) {
                deferred_ = true;
                return;
            }
            if (samePicture(*shown_, state()))
                return;
        }
        QScrollBar::sliderChange(change);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!steady()) {
            shown_.reset();
            QScrollBar::paintEvent(event);
            return;
        }
        State s = state();
        const QImage image = picture(s);
        QPainter painter(this);
        drawImageInBands(painter, event->region(), image);
        shown_ = std::move(s);
    }

private:
    // What the style paints the bar from, with no pointer on it.
    struct State {
        QStyleOptionSlider option;
        const QStyle *style = nullptr;
        qreal ratio = 1;
        bool operator==(const State &o) const
        {
            const QStyleOptionSlider &a = option, &b = o.option;
            return style == o.style && ratio == o.ratio && a.rect == b.rect && a.state == b.state &&
                   a.direction == b.direction && a.palette.cacheKey() == b.palette.cacheKey() &&
                   a.palette.resolveMask() == b.palette.resolveMask() && a.minimum == b.minimum &&
                   a.maximum == b.maximum && a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
                   a.singleStep == b.singleStep && a.pageStep == b.pageStep && a.orientation == b.orientation &&
                   a.upsideDown == b.upsideDown && a.subControls == b.subControls &&
                   a.activeSubControls == b.activeSubControls;
        }
    };

    bool steady() const
    {
        return isVisible() && !underMouse() && QGuiApplication::mouseButtons() == Qt::NoButton &&
               !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
    }

    State state() const
    {
        State s;
        initStyleOption(&s.option);
        s.option.subControls = QStyle::SC_All;
        s.style = style();
        s.ratio = devicePixelRatio();
        return s;
    }

    bool samePicture(const State &a, const State &b)
    {
        if (a == b)
            return true;
        const QImage before = picture(a);
        return before == picture(b);
    }

    // What a paint draws in a state; the last few are kept.
    QImage picture(const State &s)
    {
        for (std::size_t i = 0; i < kept_.size(); ++i) {
            if (kept_[i].first == s) {
                std::rotate(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(i),
                            kept_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return kept_.front().second;
            }
        }
        // Each band drawn on a picture of its own, which cuts the style's
        // shapes at its edges whatever clipping the style sets itself, and
        // its rows copied into the whole.
        const QSize size = (QSizeF(s.option.rect.size()) * s.ratio).toSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        const int rows = std::max(1, static_cast<int>(drawnBand * s.ratio));
        for (int y = 0; y < size.height(); y += rows) {
            QImage part(size.width(), std::min(rows, size.height() - y), QImage::Format_ARGB32_Premultiplied);
            part.setDevicePixelRatio(s.ratio);
            part.fill(Qt::transparent);
            {
                QPainter painter(&part);
                painter.translate(0, -y / s.ratio);
                s.style->drawComplexControl(QStyle::CC_ScrollBar, &s.option, &painter, this);
            }
            for (int r = 0; r < part.height(); ++r)
                std::copy_n(part.constScanLine(r), part.bytesPerLine(), image.scanLine(y + r));
        }
        image.setDevicePixelRatio(s.ratio);
        if (kept_.size() == keptPictures)
            kept_.pop_back();
        kept_.insert(kept_.begin(), {s, std::move(image)});
        return kept_.front().second;
    }

    static constexpr std::size_t keptPictures = 32;
    // Rows the style draws at once, few enough that Qt fills them on this
    // thread: its shapes fill a few spans a row.
    static constexpr int drawnBand = 16;
    // The state of the last paint; none when it was not steady.
    std::optional<State> shown_;
    bool batching_ = false, deferred_ = false;
    std::vector<std::pair<State, QImage>> kept_;
};

} // namespace

ListBox::ListBox(QWidget *parent) : Control<QAbstractScrollArea>(parent)
{
    setVerticalScrollBar(new SteadyScrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // The scroll bar counts rows: its value is the first row in sight.
    verticalScrollBar()->setSingleStep(1);
    refresh_.setSingleShot(true);
    QObject::connect(&refresh_, &QTimer::timeout, this, [this] { refresh(); });
    fitRowHeight();
}

QString ListBox::line(int i) const
{
    return i >= 0 && i < count() ? lines_[static_cast<std::size_t>(i)] : QString();
}

void ListBox::setLine(int i, const QString &text)
{
    if (i < 0 || i >= count() || lines_[static_cast<std::size_t>(i)] == text)
        return;
    lines_[static_cast<std::size_t>(i)] = text;
    if (i >= top_)
        changedFrom(i);
}

void ListBox::insertLine(int i, const QString &text)
{
    i = std::clamp(i, 0, count());
    if (i == 0)
        lines_.push_front(text);
    else if (i == count())
        lines_.push_back(text);
    else
        lines_.insert(lines_.begin() + i, text);
    ++taken_;
    if (selected_ >= i)
        ++selected_;
    changedFrom(i);
}

void ListBox::addLine(const QString &text)
{
    insertLine(count(), text);
}

void ListBox::deleteLine(int i)
{
    if (i < 0 || i >= count())
        return;
    if (i == 0)
        lines_.pop_front();
    else if (i == count() - 1)
        lines_.pop_back();
    else
        lines_.erase(lines_.begin() + i);
    if (selected_ == i)
        selected_ = -1;
    else if (selected_ > i)
        --selected_;
    clampTop();
    changedFrom(i);
}

void ListBox::clearLines()
{
    if (lines_.empty())
        return;
    lines_.clear();
    selected_ = -1;
    top_ = 0;
    changedFrom(0);
}

void ListBox::setItemHeight(int h)
{
    itemHeight_ = std::max(0, h);
    fitRowHeight();
}

int ListBox::topIndex() const
{
    return top_;
}

void ListBox::setTopIndex(int i)
{
    const int was = top_;
    top_ = i;
    clampTop();
    // The rows move; the refresh scrolls what shows of them.
    if (top_ != was) {
        rowsChanged_ = true;
        ++changes_;
    }
    scheduleRefresh();
}

int ListBox::visibleRows() const
{
    return std::max(1, viewport()->height() / rowHeight_);
}

void ListBox::scrollToBottom()
{
    setTopIndex(count());
}

void ListBox::fitRowHeight()
{
    // As the item views lay out a line of text: the font's height and a
    // pixel above and below.
    const int h = itemHeight_ > 0 ? itemHeight_ : fontMetrics().height() + 2;
    if (h == rowHeight_)
        return;
    rowHeight_ = h;
    clampTop();
    changedFrom(0);
}

void ListBox::clampTop()
{
    // Only the rows that do not fit scroll: the last line can come to the
    // bottom, not above it.
    top_ = std::clamp(top_, 0, std::max(0, count() - visibleRows()));
}

void ListBox::changedFrom(int i)
{
    // A change below the last row in sight moves nothing that shows; the
    // scroll bar follows all the same.
    if (i <= top_ + visibleRows()) {
        rowsChanged_ = true;
        ++changes_;
        changedLine_ = std::min(changedLine_, i);
    }
    scheduleRefresh();
}

void ListBox::scheduleRefresh()
{
    // A hidden list is brought up to date when it shows.
    if (!isVisible())
        return;
    const bool flood = taken_ > visibleRows();
    const int interval = flood ? floodInterval : refreshInterval;
    const int late = flood ? floodInterval : refreshLate;
    const qint64 since = sinceRefresh_.isValid() ? sinceRefresh_.elapsed() : interval;
    // Once the interval has passed, a change shows as soon as the event
    // that made it is over. Before, it waits for the next change after the
    // interval, and for `late` more at most: a stream's changes come at the
    // program's reads, so the refresh rides on a read instead of waking the
    // program on a timer of its own.
    if (since >= interval) {
        if (!refresh_.isActive() || refresh_.remainingTime() > 0)
            refresh_.start(0);
        return;
    }
    // A list that floods while its refresh waits waits the longer interval.
    const qint64 left = interval - since;
    if (!refresh_.isActive() || (flood && refresh_.remainingTime() < left))
        refresh_.start(static_cast<int>(left + late));
}

void ListBox::refresh()
{
    refresh_.stop();
    sinceRefresh_.start();
    taken_ = 0;
    QScrollBar *bar = verticalScrollBar();
    // A bar set from outside (a test's plain one) takes each change alone.
    auto *steady = dynamic_cast<SteadyScrollBar *>(bar);
    const int rows = visibleRows();
    // The rows follow top_ here, not the scroll bar.
    syncing_ = true;
    const int top = top_;
    if (steady)
        steady->beginChanges();
    bar->setRange(0, std::max(0, count() - rows));
    bar->setPageStep(rows);
    bar->setValue(top);
    if (steady)
        steady->endChanges();
    top_ = top;
    syncing_ = false;
    // Rows that a paint since the change already showed (a new colour
    // paints at once) are not painted again.
    if (rowsChanged_ && paintedChange_ != changes_)
        showRows();
    rowsChanged_ = false;
}

void ListBox::showRows()
{
    // What shows is the lines from shownTop_ as they were, but for those
    // from changedLine_ on. Rows that only moved are moved on the screen
    // (the window system copies them, the rows that come into sight are
    // painted), and only the changed ones are painted again: a view that
    // takes a line at its bottom paints one row, not all of them.
    const int rows = visibleRows();
    const int moved = top_ - shownTop_;
    int firstChanged = changedLine_ == noLine ? rows + 1 : changedLine_ - top_;
    if (moved > 0)
        firstChanged = std::min(firstChanged, rows - moved); // the row cut at the bottom moves up
    const bool whole = mixed_ || firstChanged <= 0 || std::abs(moved) >= rows;
    shownTop_ = top_;
    changedLine_ = noLine;
    mixed_ = false;
    if (whole) {
        viewport()->update();
        return;
    }
    if (moved != 0)
        viewport()->scroll(0, -moved * rowHeight_);
    if (firstChanged <= rows) {
        const int y = firstChanged * rowHeight_;
        viewport()->update(0, y, viewport()->width(), viewport()->height() - y);
    }
}

void ListBox::paintEvent(QPaintEvent *event)
{
    ++paints_;
    paintedChange_ = changes_;
    // A paint of the whole brings the screen up to date; one of a part,
    // while lines changed that it does not cover, leaves the screen showing
    // neither the old rows nor the new ones, and the next refresh paints
    // them all.
    if ((QRegion(viewport()->rect()) - event->region()).isEmpty()) {
        shownTop_ = top_;
        changedLine_ = noLine;
        mixed_ = false;
    } else if (shownTop_ != top_ || changedLine_ != noLine) {
        mixed_ = true;
    }
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int width = viewport()->width();
    // A row more on either side: what a glyph of theirs draws across their
    // edge into the area is drawn as a paint of the whole draws it.
    const int first = std::max(top_, top_ + std::max(0, area.top()) / rowHeight_ - 1);
    const int last = std::min(count() - 1, top_ + area.bottom() / rowHeight_ + 1);
    for (int i = first; i <= last; ++i) {
        const QRect row(0, (i - top_) * rowHeight_, width, rowHeight_);
        const bool selected = i == selected_;
        if (selected)
            painter.fillRect(row, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        QString text = lines_[static_cast<std::size_t>(i)];
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        paintRowText(painter, row, text);
    }
}

void ListBox::paintRowText(QPainter &painter, const QRect &row, const QString &text)
{
    // The line at the row's left margin, centred in its height, cut at the
    // row's end: the picture of drawing it as one line of text in the row's
    // rectangle, without laying it out as a paragraph first (that lay-out
    // is most of a row's cost, and a row is always one line).
    const QRectF box = row.adjusted(rowMargin, 0, 0, 0);
    const QFontMetricsF metrics(painter.font());
    const qreal height = metrics.ascent() + metrics.descent();
    const QPointF baseline(box.left(), box.top() + (box.height() - height) / 2 + metrics.ascent());
    const bool spills = height > box.height();
    if (spills) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    painter.drawText(baseline, text);
    if (spills)
        painter.restore();
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    Control<QAbstractScrollArea>::resizeEvent(event);
    // A change of width alone (the scroll bar shown or hidden as the lines
    // come and go) leaves the same rows in sight, and the window system
    // paints a resized view whole: nothing waits for a refresh.
    if (event->oldSize().isValid() && event->oldSize().height() == event->size().height() && isVisible())
        return;
    clampTop();
    changedFrom(0);
}

void ListBox::showEvent(QShowEvent *event)
{
    Control<QAbstractScrollArea>::showEvent(event);
    mixed_ = true; // what a hidden list's screen holds is not known
    refresh();
}

void ListBox::changeEvent(QEvent *event)
{
    Control<QAbstractScrollArea>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    Control<QAbstractScrollArea>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int i = top_ + event->position().toPoint().y() / rowHeight_;
    if (i < count() && i != selected_) {
        selected_ = i;
        changedFrom(i);
        // What the user does shows at once, whatever the lines' flow.
        refresh();
    }
}

void ListBox::scrollContentsBy(int, int)
{
    // The user moved the scroll bar.
    if (syncing_)
        return;
    top_ = verticalScrollBar()->value();
    viewport()->update();
}

} // namespace tk
