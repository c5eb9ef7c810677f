// The toolkit's list of text lines: what it holds after each change, which
// rows are in sight, and that the changes of one event paint once.

#include "support/threadwakes.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

QStringList lines(const tk::ListBox &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.line(i);
    return out;
}

// A shown list of 20-pixel rows, as the raw sentence view has it.
struct ShownList {
    ShownList()
    {
        window.resize(300, 200);
        list = new tk::ListBox(&window);
        list->setBounds(0, 0, 300, 102); // five rows inside the frame
        list->setItemHeight(20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    // Until the screen shows every change made so far.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !list->refreshPending(); }, 2000));
        QCoreApplication::processEvents();
    }
    QWidget window;
    tk::ListBox *list = nullptr;
};

// A shown list as the raw sentence view has it: 697 x 361 pixels, a bold
// 16-pixel font, 20-pixel rows, cream.
struct RawViewList {
    explicit RawViewList(bool plainScrollBar = false)
    {
        window.resize(697, 393);
        list = new tk::ListBox(&window);
        if (plainScrollBar)
            list->setVerticalScrollBar(new QScrollBar);
        list->setBounds(0, 0, 697, 361);
        list->setColor(QColor(255, 251, 240));
        QFont bold = list->font();
        bold.setPixelSize(16);
        bold.setBold(true);
        list->setFont(bold);
        list->setItemHeight(20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    // As each sentence comes: added at the bottom, the newest in sight.
    void take(int n, bool shown = true)
    {
        list->addLine(QStringLiteral("$IIMWV,%1.5,R,12.4,N,A*3A\r\n").arg(n));
        list->scrollToBottom();
        if (shown)
            settle();
    }
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !list->refreshPending(); }, 2000));
        QCoreApplication::processEvents();
    }
    QWidget window;
    tk::ListBox *list = nullptr;
};

} // namespace

TEST(ListBox, LinesAfterEachChange)
{
    struct Case {
        const char *name;
        std::function<void(tk::ListBox &)> change;
        QStringList expected;
    };
    const QString line = QStringLiteral("$A*41\r\n"); // kept with its line end
    const std::vector<Case> cases = {
        {"inserted at the top, newest first",
         [](tk::ListBox &l) {
             for (const char *s : {"d", "e"})
                 l.insertLine(0, QLatin1String(s));
         },
         {"e", "d", "a", "b", "c"}},
        {"added at the bottom", [](tk::ListBox &l) { l.addLine(QStringLiteral("d")); }, {"a", "b", "c", "d"}},
        {"inserted in the middle", [](tk::ListBox &l) { l.insertLine(2, QStringLiteral("x")); }, {"a", "b", "x", "c"}},
        {"an index past either end is clamped",
         [](tk::ListBox &l) {
             l.insertLine(99, QStringLiteral("z"));
             l.insertLine(-5, QStringLiteral("y"));
         },
         {"y", "a", "b", "c", "z"}},
        {"first deleted", [](tk::ListBox &l) { l.deleteLine(0); }, {"b", "c"}},
        {"last deleted", [](tk::ListBox &l) { l.deleteLine(2); }, {"a", "b"}},
        {"middle deleted", [](tk::ListBox &l) { l.deleteLine(1); }, {"a", "c"}},
        {"deleting out of range changes nothing",
         [](tk::ListBox &l) {
             l.deleteLine(-1);
             l.deleteLine(3);
         },
         {"a", "b", "c"}},
        {"first line replaced", [](tk::ListBox &l) { l.setLine(0, QStringLiteral("No data")); }, {"No data", "b", "c"}},
        {"replacing out of range changes nothing",
         [](tk::ListBox &l) { l.setLine(3, QStringLiteral("x")); },
         {"a", "b", "c"}},
        {"emptied", [](tk::ListBox &l) { l.clearLines(); }, {}},
        {"emptied, then a line",
         [&](tk::ListBox &l) {
             l.clearLines();
             l.insertLine(0, line);
         },
         {line}},
        {"bounded as the sentence list is: newest first, oldest dropped",
         [](tk::ListBox &l) {
             for (int i = 0; i < 10; ++i) {
                 l.insertLine(0, QString::number(i));
                 while (l.count() > 4)
                     l.deleteLine(l.count() - 1);
             }
         },
         {"9", "8", "7", "6"}},
    };
    for (const Case &c : cases) {
        QWidget parent;
        tk::ListBox list(&parent);
        for (const char *s : {"a", "b", "c"})
            list.addLine(QLatin1String(s));
        c.change(list);
        EXPECT_EQ(lines(list), c.expected) << c.name;
        EXPECT_EQ(list.line(-1), QString()) << c.name;
        EXPECT_EQ(list.line(list.count()), QString()) << c.name;
    }
}

TEST(ListBox, RowsHaveOneHeightWhateverTheLines)
{
    QWidget parent;
    tk::ListBox list(&parent);
    const int fitted = list.rowHeight();
    EXPECT_GE(fitted, list.fontMetrics().height());
    list.addLine(QString(500, QLatin1Char('W')));
    list.addLine(QStringLiteral("two\r\nrows"));
    EXPECT_EQ(list.rowHeight(), fitted) << "long lines and line ends take no more room";
    list.setItemHeight(20);
    EXPECT_EQ(list.rowHeight(), 20);
    list.setItemHeight(0);
    EXPECT_EQ(list.rowHeight(), fitted);
}

TEST(ListBox, NewestInSightAndTopKeptOnInsertion)
{
    ShownList shown;
    tk::ListBox &list = *shown.list;
    ASSERT_EQ(list.visibleRows(), 5);
    for (int i = 0; i < 12; ++i) {
        list.addLine(QString::number(i));
        list.scrollToBottom();
    }
    EXPECT_EQ(list.topIndex(), 7) << "the last five rows show";
    shown.settle();
    EXPECT_EQ(list.verticalScrollBar()->value(), 7);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 7);

    // Lines taken above the rows in sight leave the first row where it is.
    list.insertLine(0, QStringLiteral("top"));
    EXPECT_EQ(list.topIndex(), 7);
    // Deleting lines brings the last line back to the bottom, at most.
    for (int i = 0; i < 6; ++i)
        list.deleteLine(list.count() - 1);
    EXPECT_EQ(list.topIndex(), 2);
    list.clearLines();
    EXPECT_EQ(list.topIndex(), 0);
    shown.settle();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible()) << "nothing to scroll";
}

// A click selects the row under it at once, whatever the lines' flow, and
// the row selected before shows unselected again, above or below.
TEST(ListBox, AClickedRowShowsSelectedAtOnceAndTheOldOneUnselected)
{
    struct Case {
        const char *name;
        int first, second;
    };
    const std::vector<Case> cases = {
        {"a row below the old one", 1, 3},
        {"a row above the old one", 3, 0},
    };
    const auto click = [](tk::ListBox &list, int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, row * 20 + 10));
    };
    for (const Case &c : cases) {
        ShownList shown, fresh;
        for (ShownList *s : {&shown, &fresh}) {
            for (int i = 0; i < 5; ++i)
                s->list->addLine(QStringLiteral("$IIMWV,%1.5,R,12.4,N,A*3A").arg(i));
            s->settle();
        }
        click(*shown.list, c.first);
        shown.settle();
        // A flood of lines below the rows in sight: the click still shows
        // at once.
        for (ShownList *s : {&shown, &fresh})
            for (int i = 0; i < 40; ++i)
                s->list->addLine(QStringLiteral("$IIVHW,,T,,M,06.11,N,11.31,K*51"));
        click(*shown.list, c.second);
        EXPECT_EQ(shown.list->itemIndex(), c.second) << c.name;
        QTest::qWait(40);
        EXPECT_FALSE(shown.list->refreshPending()) << c.name << ": the click waits for a refresh";
        click(*fresh.list, c.second);
        fresh.settle();
        shown.settle();
        const auto screen = [](ShownList &l) { return l.window.screen()->grabWindow(l.window.winId()).toImage(); };
        EXPECT_EQ(screen(shown), screen(fresh)) << c.name;
    }
}

TEST(ListBox, ChangesOfOneEventPaintOnce)
{
    ShownList shown;
    tk::ListBox &list = *shown.list;
    struct Case {
        const char *name;
        std::function<void()> change;
        int paints;
    };
    const std::vector<Case> cases = {
        {"a batch taken at the top",
         [&] {
             for (int i = 0; i < 50; ++i) {
                 list.insertLine(0, QString::number(i));
                 while (list.count() > 20)
                     list.deleteLine(list.count() - 1);
             }
         },
         1},
        {"a batch added with the newest in sight",
         [&] {
             for (int i = 0; i < 50; ++i) {
                 list.addLine(QString::number(i));
                 list.scrollToBottom();
             }
         },
         1},
        {"the first line replaced", [&] { list.setLine(0, QStringLiteral("No data")); }, 1},
        {"the same colour again", [&] { list.setColor(list.color()); }, 0},
        {"nothing in sight changes", [&] { list.deleteLine(list.count() - 1); }, 0},
    };
    list.setColor(QColor(255, 251, 240));
    for (const Case &c : cases) {
        list.setTopIndex(0);
        shown.settle();
        const int before = list.paintCount();
        c.change();
        shown.settle();
        EXPECT_EQ(list.paintCount() - before, c.paints) << c.name;
    }
}

// A stream's lines come at the port's reads. The list shows them at most
// four times a second (a flood of more lines a refresh than it shows rows,
// two and a half), and each refresh comes at a read, right after the change
// it shows, not on a timer of its own that wakes the program between two
// reads. Once the stream stops, the last lines show within the interval and
// the wait after it.
TEST(ListBox, AStreamsRefreshesComeWithItsChanges)
{
    struct Case {
        const char *name;
        int readEvery; // ms
        int linesARead;
        int interval, late; // between two paints; the wait after a stop
    };
    const int quick = tk::ListBox::refreshInterval, flood = tk::ListBox::floodInterval;
    const std::vector<Case> cases = {
        {"115200 baud, a read every 89 ms", 89, 1, quick, tk::ListBox::refreshLate},
        {"57600 baud, every 178 ms", 178, 1, quick, tk::ListBox::refreshLate},
        {"38400 baud, every 267 ms", 267, 1, quick, tk::ListBox::refreshLate},
        {"whole sentences at 12 a second", 83, 1, quick, tk::ListBox::refreshLate},
        {"a flood: 27 lines every 89 ms in 5 rows", 89, 27, flood, flood},
        {"a flood: 9 lines every 267 ms in 5 rows", 267, 9, flood, flood},
    };
    for (const Case &c : cases) {
        ShownList shown;
        tk::ListBox &list = *shown.list;
        QElapsedTimer clock;
        clock.start();
        qint64 lastChange = -1;
        std::vector<qint64> lags; // from the last change to each paint
        std::vector<qint64> paints;
        struct Watch : QObject {
            std::function<void()> onPaint;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    onPaint();
                return false;
            }
        } watch;
        watch.onPaint = [&] {
            paints.push_back(clock.elapsed());
            lags.push_back(clock.elapsed() - lastChange);
        };
        list.viewport()->installEventFilter(&watch);
        QTimer reads;
        int n = 0;
        QObject::connect(&reads, &QTimer::timeout, [&] {
            for (int k = 0; k < c.linesARead; ++k) {
                list.addLine(QStringLiteral("$IIMWV,%1.5,R,12.4,N,A*3A\r\n").arg(n++));
                if (list.count() > 30)
                    list.clearLines();
                else
                    list.scrollToBottom();
            }
            lastChange = clock.elapsed();
        });
        reads.setTimerType(Qt::PreciseTimer);
        reads.start(c.readEvery);
        QTest::qWait(3000);
        reads.stop();
        const qint64 stopped = clock.elapsed();
        const std::size_t during = paints.size();
        QTest::qWait(c.interval + c.late + 200);
        list.viewport()->removeEventFilter(&watch);

        ASSERT_GE(during, 4u) << c.name;
        for (std::size_t i = 0; i < during; ++i)
            EXPECT_LT(lags[i], 30) << c.name << ": paint " << i << " came " << lags[i] << " ms after the last change";
        for (std::size_t i = 1; i < during; ++i)
            EXPECT_GE(paints[i] - paints[i - 1], c.interval - 5) << c.name << ": paint " << i;
        // What came last is on the screen once the stream stops.
        EXPECT_FALSE(list.refreshPending()) << c.name;
        if (paints.size() > during) {
            EXPECT_LE(paints.back() - stopped, c.interval + c.late + 30) << c.name;
        }
    }
}

// A row's text is drawn without the general text lay-out, for speed: it must
// give the very pixels of drawing the line in the row's rectangle as one
// left-aligned, vertically centred line, cut at the rectangle.
TEST(ListBox, RowTextPaintsWhatTheGeneralTextDrawingPaints)
{
    struct Font {
        const char *family;
        int pixels;
        bool bold;
    };
    const std::vector<Font> fonts = {{"Liberation Sans", 12, false},
                                     {"Liberation Sans", 13, true},
                                     {"DejaVu Sans", 11, false},
                                     {"Liberation Serif", 17, false}};
    // Rows shorter than the font, fitting it, and taller; odd and even.
    const std::vector<int> heights = {9, 15, 16, 20, 22, 31};
    const QStringList texts = {
        QStringLiteral("$IIMWV,226.5,R,12.2,N,A*0F"),
        QStringLiteral("$GPRMC,123521,A,4807.038,N,01131.000,E,5.2,084.4,230394,003.1,W*6A and more past the end"),
        QStringLiteral("AVATAR T, W. Yo P, LT fi fl"), // kerning pairs and ligatures
        QStringLiteral("No data"),
        QStringLiteral("48\u00b0 07.038' N \u00e9t\u00e9"),
        QString(),
    };
    for (const Font &f : fonts) {
        QFont font{QLatin1String(f.family)};
        font.setPixelSize(f.pixels);
        font.setBold(f.bold);
        for (int h : heights) {
            const QSize size(160, 3 * h);
            QImage fast(size, QImage::Format_ARGB32_Premultiplied), general(size, QImage::Format_ARGB32_Premultiplied);
            fast.fill(Qt::white);
            general.fill(Qt::white);
            for (int t = 0; t < texts.size(); t += 3) {
                fast.fill(Qt::white);
                general.fill(Qt::white);
                QPainter pf(&fast), pg(&general);
                pf.setFont(font);
                pg.setFont(font);
                for (int r = 0; r < 3 && t + r < texts.size(); ++r) {
                    const QRect row(0, r * h, size.width(), h);
                    tk::ListBox::paintRowText(pf, row, texts[t + r]);
                    pg.drawText(row.adjusted(tk::ListBox::rowMargin, 0, 0, 0),
                                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts[t + r]);
                }
                pf.end();
                pg.end();
                EXPECT_EQ(fast, general) << f.family << " " << f.pixels << " px, rows of " << h << ", lines from " << t;
            }
        }
    }
}

// The raw sentence view's list, taking sentences as they come, shows what it
// shows with Qt's own scroll bar: at every line count the bar goes through,
// its slider growing and shrinking, and again from kept pictures.
TEST(ListBox, ScrollBarOfATallListPaintsWhatQtsOwnPaints)
{
    RawViewList list, plain(true);
    const auto take = [&](int n) {
        list.take(n, false);
        plain.take(n, false);
        list.settle();
        plain.settle();
    };
    // The second round paints from kept pictures.
    for (const auto &[from, to] : {std::pair{14, 30}, std::pair{14, 22}}) {
        for (int n = 1; n < from; ++n) {
            list.take(n, false);
            plain.take(n, false);
        }
        for (int n = from; n <= to; ++n) {
            take(n);
            ASSERT_EQ(list.list->verticalScrollBar()->isVisible(), plain.list->verticalScrollBar()->isVisible());
            EXPECT_EQ(list.list->grab().toImage(), plain.list->grab().toImage()) << n << " lines";
        }
        list.list->clearLines();
        plain.list->clearLines();
    }
}

// A refresh sets the bar's range, page and value one after the other: the
// bar draws at most the one picture of where they all lead, not one of each
// step between (each of them a state no paint shows).
TEST(ListBox, ScrollBarDrawsOnePictureARefresh)
{
    struct Counting : QProxyStyle {
        using QProxyStyle::QProxyStyle;
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                const QWidget *widget) const override
        {
            if (control == CC_ScrollBar)
                ++draws;
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        mutable int draws = 0;
    };
    RawViewList list;
    QScrollBar *bar = list.list->verticalScrollBar();
    auto *style = new Counting(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
    for (int n = 1; n <= 20; ++n)
        list.take(n);
    ASSERT_TRUE(bar->isVisible());
    // A picture is drawn in bands of 16 rows.
    const int bands = (bar->height() + 15) / 16;
    for (int n = 21; n <= 30; ++n) {
        const int before = style->draws;
        list.take(n);
        EXPECT_LE(style->draws - before, bands) << n << " lines";
    }
}

// Painting a tall list wakes no other thread: Qt hands a fill of many rows
// to its pooled threads, which at a dozen sentences a second woke the
// program some two hundred times a second.
TEST(ListBox, ATallListPaintsOnItsOwnThread)
{
    if (!threadwakes::countable())
        GTEST_SKIP() << "no /proc to count threads' wakes";
    RawViewList list;
    for (int n = 1; n < 17; ++n)
        list.take(n, false);
    list.settle(); // what a first paint sets up
    const long woken = threadwakes::during([&] {
        for (int n = 17; n <= 26; ++n)
            list.take(n);
    });
    EXPECT_EQ(woken, 0) << "pooled threads woke while the list took lines, its slider shrinking";
}

// The rows on the screen, moved there as the list scrolls and painted only
// where lines changed, show what a paint of the whole list shows: after each
// refresh, as the raw sentence view takes sentences (a few a refresh, the
// row cut at the bottom moving up, the list emptied at 30 lines) and as its
// lines change and move otherwise.
TEST(ListBox, RowsMovedOnTheScreenShowWhatAWholePaintShows)
{
    RawViewList list, whole;
    int sentence = 0;
    const auto take = [&](int n) {
        for (int k = 0; k < n; ++k) {
            list.list->addLine(QStringLiteral("$GPRMC,1235%1,A,4807.038,N,01131.000,E,5.%2,028.4,230394,003.1,W*65\r\n")
                                   .arg(sentence % 60, 2, 10, QLatin1Char('0'))
                                   .arg(sentence % 10));
            ++sentence;
            if (list.list->count() > 30)
                list.list->clearLines();
            else
                list.list->scrollToBottom();
        }
    };
    struct Step {
        const char *name;
        std::function<void()> change;
        int times;
    };
    const std::vector<Step> steps = {
        {"a sentence a refresh", [&] { take(1); }, 8},
        {"three sentences a refresh", [&] { take(3); }, 8},
        {"scrolled up two rows", [&] { list.list->setTopIndex(list.list->topIndex() - 2); }, 2},
        {"scrolled down a row", [&] { list.list->setTopIndex(list.list->topIndex() + 1); }, 1},
        {"a line in sight deleted", [&] { list.list->deleteLine(list.list->topIndex() + 4); }, 1},
        {"a line in sight replaced", [&] { list.list->setLine(list.list->topIndex() + 2, QStringLiteral("Closed")); },
         1},
        {"a line below sight replaced, then scrolled to",
         [&] {
             list.list->setLine(list.list->count() - 1, QStringLiteral("No data"));
             list.list->scrollToBottom();
         },
         1},
        {"a line taken at the top", [&] { list.list->insertLine(0, QStringLiteral("$HCHDG,101.1,,,7.1,W*3C")); }, 1},
        {"sentences again", [&] { take(2); }, 6},
    };
    const auto screen = [](RawViewList &l) { return l.window.screen()->grabWindow(l.window.winId()).toImage(); };
    take(25);
    list.settle();
    for (const Step &step : steps) {
        for (int t = 0; t < step.times; ++t) {
            step.change();
            list.settle();
            whole.list->clearLines();
            for (int i = 0; i < list.list->count(); ++i)
                whole.list->addLine(list.list->line(i));
            whole.list->setTopIndex(list.list->topIndex());
            whole.settle();
            ASSERT_EQ(screen(list), screen(whole)) << step.name << ", time " << t + 1 << ": " << list.list->count()
                                                   << " lines from " << list.list->topIndex();
        }
    }
}
