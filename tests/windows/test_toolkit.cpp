// The window toolkit's event rules, error barrier, modal windows, anchors,
// canvas and grid.

#include "support/mainwindow.h"
#include "support/paintcounter.h"
#include "support/scripted_dialogs.h"
#include "toolkit/anchors.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/grid.h"
#include "toolkit/model/errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The handler keeps a pointer to this counter, so a Counter must outlive the control that holds
// its handler's calls and must stay in place: a copy made after handler() would not see the count.
struct Counter {
    int n = 0;
    tk::Handler handler()
    {
        return [this] { ++n; };
    }
};

} // namespace

TEST(RadioGroup, ClickHandlerOnCodeChangesButNotOnClearOrSameItem)
{
    tk::Form form;
    // The control is declared after its form and so is destroyed first. A Qt parent deletes the
    // children it still has, which must not happen to an object on the stack. The other tests with
    // controls on the stack keep the same order.
    tk::RadioGroup group(&form);
    group.setItems({"a", "b", "c"});
    Counter clicks;
    group.onClick = clicks.handler();
    struct Step {
        int index;
        int clicksAfter;
    };
    // The count runs on over all steps. Choosing 1 gives one click, 1 again adds none, 2 gives the
    // second, clearing with -1 adds none, 0 gives the third, and 7, with three items, clears the
    // choice silently.
    for (const Step s : {Step{1, 1}, Step{1, 1}, Step{2, 2}, Step{-1, 2}, Step{-1, 2}, Step{0, 3}, Step{7, 3}}) {
        group.setItemIndex(s.index);
        EXPECT_EQ(clicks.n, s.clicksAfter) << "after setting " << s.index;
    }
    EXPECT_EQ(group.itemIndex(), -1) << "an index out of range clears the choice";

    // The user's click on another item runs it; on the chosen item it does not.
    group.setItemIndex(0);
    // Choosing item 0 by code has just run the handler, since the choice was empty, so the count
    // starts anew for the user's clicks.
    clicks.n = 0;
    group.button(2)->click();
    EXPECT_EQ(group.itemIndex(), 2);
    // A second click on the chosen button must not untick it, as it would an ordinary checkable
    // button, nor count as a click. The count stays at 1 from the click before.
    group.button(2)->click();
    EXPECT_TRUE(group.button(2)->isChecked());
    EXPECT_FALSE(group.button(0)->isChecked());
    EXPECT_EQ(clicks.n, 1);
}

TEST(CheckBox, ClickHandlerOnEveryChangeByCodeOrUser)
{
    tk::Form form;
    tk::CheckBox box(&form, "x");
    Counter clicks;
    box.onClick = clicks.handler();
    // Of these three calls two are changes: unticked to ticked, and ticked to unticked. The
    // repeated true in the middle must not run the handler.
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(clicks.n, 2);
    // click() takes the path of a user's click: it turns the box from unticked to ticked and runs
    // the handler for the third time.
    box.click();
    EXPECT_EQ(clicks.n, 3);
    EXPECT_TRUE(box.checked());
}

TEST(CheckListBox, TicksByCodeRunNoHandlerClicksRunOnClick)
{
    tk::Form form;
    form.resize(300, 100);
    tk::CheckListBox list(&form);
    list.setBounds(0, 0, 257, 24);
    list.setColumns(5);
    list.setItems({"4 ", "8", "12", "16", "20"});
    Counter ticks, clicks;
    list.onClickCheck = ticks.handler();
    list.onClick = clicks.handler();
    // Ticking through the list itself is the silent path. Both counts are read straight after it,
    // before the mouse has done anything.
    list.setChecked(2, true);
    EXPECT_TRUE(list.checked(2));
    EXPECT_EQ(ticks.n, 0);
    EXPECT_EQ(clicks.n, 0);
    form.show();
    // The point is in the viewport's coordinates and falls on the first item. The form is shown
    // first so that the list has laid out its items by the time the click looks for one.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.n, 1);
    // The user ticking an item runs the tick handler.
    list.item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(ticks.n, 1);
}

TEST(Edit, ChangeHandlerOnCodeChangesToo)
{
    tk::Form form;
    tk::Edit edit(&form);
    Counter changes;
    edit.onChange = changes.handler();
    // The box starts empty, so "abc" is the first change, the same text again is none, and
    // emptying it is the second.
    edit.setText("abc");
    edit.setText("abc");
    edit.setText("");
    EXPECT_EQ(changes.n, 2);
}

TEST(ComboBox, CodeSettingTheTextRunsNothing)
{
    tk::Form form;
    tk::ComboBox combo(&form);
    Counter clicks, changes;
    combo.onClick = clicks.handler();
    combo.onChange = changes.handler();
    combo.setItems({"a", "b"});
    // The text equals the second entry, yet the index must stay -1: the text and the chosen entry
    // are kept apart when code sets the text.
    combo.setText("b");
    EXPECT_EQ(combo.text(), QStringLiteral("b"));
    EXPECT_EQ(combo.itemIndex(), -1) << "setting the text selects no entry";
    // Adding an entry while none is chosen must neither select one nor replace the text already
    // set.
    combo.addItem("c");
    EXPECT_EQ(combo.text(), QStringLiteral("b"));
    EXPECT_EQ(clicks.n + changes.n, 0);
    // Emitting the signal by hand stands for the user picking the second entry from the list. That
    // one pick runs both handlers, once each.
    emit combo.activated(1);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_EQ(changes.n, 1);
}

TEST(ErrorBarrier, ErrorsEndTheOuterHandlerWithOneBox)
{
    testenv::ScriptedDialogs dialogs;
    std::vector<std::string> trail;
    tk::Form form;
    tk::CheckBox box(&form);
    // The throw leaves through setChecked(), which was called by the outer handler, so it passes
    // two handlers before it reaches tk::fire. Only the outermost level may report it; a barrier
    // around the inner handler too would let the outer one go on to "not reached".
    box.onClick = [&] {
        trail.push_back("inner");
        throw tk::Error("boom");
    };
    // The box is announced before the handler runs because it comes up inside tk::fire, before
    // that call returns.
    dialogs.expectError("boom");
    const bool ok = tk::fire([&] {
        trail.push_back("outer");
        box.setChecked(true); // the inner handler's error travels up
        trail.push_back("not reached");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(trail, (std::vector<std::string>{"outer", "inner"}));

    // The next event runs as usual.
    EXPECT_TRUE(tk::fire([&] { trail.push_back("next"); }));
    EXPECT_EQ(trail.back(), "next");
}

TEST(ErrorBarrier, SilentAbortEndsTheHandlerWithoutABox)
{
    testenv::ScriptedDialogs dialogs; // no box expected
    int after = 0;
    // fire returns false here as it does for an error, so a caller learns that the handler did not
    // finish, but not whether a box was shown.
    EXPECT_FALSE(tk::fire([&] {
        throw tk::SilentAbort{};
        ++after;
    }));
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ModalWindow, ActivatesOnceAndAnErrorInItsCloseHandlerKeepsItOpen)
{
    testenv::ScriptedDialogs dialogs;
    tk::Form form;
    form.setObjectName("settings");
    int activations = 0;
    int closeAttempts = 0;
    // The counter is read inside the modal script and again after the window has closed: 1 both
    // times shows that neither the error box nor the failed close activates the window anew.
    form.onActivate = [&] { ++activations; };
    // The first attempt to close fails and the second goes through, so one run covers both
    // outcomes.
    form.onClose = [&] {
        if (++closeAttempts == 1)
            throw tk::Error("port");
    };
    // The script runs while showModal() below is in progress, with the window as its argument. It
    // is registered beforehand, and it must end with the window closed for showModal() to return.
    dialogs.expectModal("settings", [&](tk::Form &f) {
        EXPECT_EQ(activations, 1);
        // The error box is expected from within the script, since it belongs to the closeByUser()
        // on the next line. That call reports the error, returns false and leaves the window
        // modal.
        dialogs.expectError("port");
        EXPECT_FALSE(f.closeByUser());
        EXPECT_TRUE(f.isShowingModal());
        EXPECT_TRUE(f.closeByUser());
    });
    // Nothing set a modal result, so a window closed by the user reports Cancel.
    EXPECT_EQ(form.showModal(), tk::ModalResult::Cancel);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(closeAttempts, 2);
}

TEST(ModalWindow, ResultOkClosesAfterTheHandler)
{
    testenv::ScriptedDialogs dialogs;
    tk::Form form;
    form.setObjectName("dialog");
    // Setting a result other than none is what ends a modal window; no close call is needed, and
    // showModal() hands the same value back.
    dialogs.expectModal("dialog", [](tk::Form &f) { f.setModalResult(tk::ModalResult::Ok); });
    EXPECT_EQ(form.showModal(), tk::ModalResult::Ok);
    EXPECT_FALSE(form.isShowingModal());
}

TEST(ModalWindow, OnScreenLoopKeepsTimersRunningAndEndsOnOk)
{
    // The real nested loop: a timer fires inside it and closes the window.
    tk::setDialogs(nullptr);
    tk::Form form;
    // The timer is made switched off and is started by onActivate, so its ticks are counted from
    // the time the window is up.
    tk::Timer timer(&form, 10, false);
    int ticks = 0;
    timer.onTimer = [&] {
        // The window is closed from inside a timer's handler. If timers stood still during the
        // modal loop the third tick would not come and showModal() would not return.
        if (++ticks == 3)
            form.setModalResult(tk::ModalResult::Ok);
    };
    form.onActivate = [&] { timer.setEnabled(true); };
    EXPECT_EQ(form.showModal(), tk::ModalResult::Ok);
    // At least three, not exactly three: another tick may fall between setting the result and the
    // end of the loop.
    EXPECT_GE(ticks, 3);
    EXPECT_FALSE(form.isVisible());
}

TEST(Timer, SwitchingOnARunningTimerKeepsItsCountdown)
{
    tk::Form form;
    tk::Timer timer(&form, 1000, false);
    EXPECT_FALSE(timer.enabled());
    // The countdown of 1000 ms begins here. The waits add up to 300 + 800 = 1100 ms, so an
    // undisturbed timer ticks once, at 1000 ms. Had the second setEnabled(true) restarted it, the
    // tick would come at 1300 ms, after the check. The second regular tick, at 2000 ms, is also
    // out of reach.
    timer.setEnabled(true);
    QTest::qWait(300);
    timer.setEnabled(true);
    int ticks = 0;
    // Setting the handler after 300 ms is early enough, as the first tick is due at 1000 ms.
    timer.onTimer = [&] { ++ticks; };
    QTest::qWait(800);
    EXPECT_EQ(ticks, 1) << "a restart would have put the tick past the wait";
}

TEST(Anchors, ChildrenFollowTheirParentAndComeBack)
{
    tk::Form form;
    form.resize(400, 300);
    tk::Panel parent(&form);
    parent.setBounds(0, 0, 200, 100);
    tk::Panel stretch(&parent), right(&parent), bottom(&parent);
    stretch.setBounds(10, 10, 150, 20); // 40 from the right
    stretch.setAnchors(tk::akLeft | tk::akTop | tk::akRight);
    right.setBounds(150, 10, 30, 20); // 20 from the right
    right.setAnchors(tk::akTop | tk::akRight);
    bottom.setBounds(0, 50, 50, 40); // 10 from the bottom
    bottom.setAnchors(tk::akLeft | tk::akTop | tk::akBottom);

    // The parent grows by 100 each way. The stretched panel keeps both sides and widens from 150
    // to 250, the right-hand one keeps its width and moves from 150 to 250, and the bottom one
    // grows from 40 to 140.
    parent.setWidth(300);
    parent.setHeight(200);
    EXPECT_EQ(stretch.width(), 250);
    EXPECT_EQ(right.left(), 250);
    EXPECT_EQ(bottom.height(), 140);

    // Shrunk below nothing, sizes stop at 0; grown back, all is as before.
    parent.setWidth(20);
    // The width would be 20 - 10 - 40 = -30 and is held at 0. Growing back to 200 must give 200 -
    // 10 - 40 = 150, so the distances to the edges have to be remembered: adding the 180 gained to
    // the clamped width would give 180.
    EXPECT_EQ(stretch.width(), 0);
    parent.setWidth(200);
    parent.setHeight(100);
    EXPECT_EQ(stretch.width(), 150);
    EXPECT_EQ(right.left(), 150);
    EXPECT_EQ(bottom.height(), 40);
}

TEST(Label, SizesItselfToItsCaptionUnlessItsSizeIsFixed)
{
    tk::Form form;
    form.setClientSize(300, 100);
    tk::Label label(&form, QStringLiteral("swind :"));
    label.setBounds(48, 8, 43, 20); // the design's bounds
    tk::Label fixed(&form, QStringLiteral("Force"));
    // Switched off before the bounds are set, since a label that sizes itself would replace the 44
    // by 24 with its caption's size.
    fixed.setAutoSize(false);
    fixed.setBounds(76, 40, 44, 24);
    // The size expected of a label is worked out from its own current font. An empty caption is
    // measured as one space, so the label keeps some width and a full line's height.
    const auto fits = [](const tk::Label &l, const QString &text) {
        const QFontMetrics fm = l.fontMetrics();
        return QSize(fm.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), fm.height());
    };
    EXPECT_EQ(QPoint(label.left(), label.top()), QPoint(48, 8));
    EXPECT_EQ(label.size(), fits(label, QStringLiteral("swind :")));
    struct Step {
        const char *caption;
        int pixelSize; // 0: the font stays
    } steps[] = {{"Swind : 2", 0}, {"Swind : -20", 0}, {"", 0}, {"Avg / 15", 0}, {"Avg / 15", 20}, {"x", 9}};
    // The steps build on each other: a font set in one step stays for those after it. "Avg / 15"
    // comes twice, the second time with a larger font, so there the font alone must change the
    // size.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.caption);
        if (step.pixelSize > 0) {
            QFont f = label.font();
            f.setPixelSize(step.pixelSize);
            label.setFont(f);
        }
        label.setCaption(QString::fromLatin1(step.caption));
        fixed.setCaption(QString::fromLatin1(step.caption));
        EXPECT_EQ(label.size(), fits(label, QString::fromLatin1(step.caption)));
        EXPECT_EQ(QPoint(label.left(), label.top()), QPoint(48, 8));
        EXPECT_EQ(fixed.geometry(), QRect(76, 40, 44, 24));
    }
    // Bounds set from outside give way to the caption's size.
    label.setBounds(10, 12, 200, 50);
    // Position is taken from the bounds and size is not: 200 by 50 shrinks to the size of "x" in
    // the 9-pixel font left by the last step.
    EXPECT_EQ(label.geometry(), QRect(QPoint(10, 12), fits(label, QStringLiteral("x"))));

    // A centred label keeps its middle.
    tk::Label centred(&form, QStringLiteral("Force"));
    centred.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // These bounds run from 60 to 140, so the middle to keep is 100, whatever the width of the
    // caption.
    centred.setBounds(60, 0, 80, 24);
    for (const char *text : {"Force", "Direction", "N"}) {
        centred.setCaption(QString::fromLatin1(text));
        EXPECT_EQ(centred.size(), fits(centred, QString::fromLatin1(text))) << text;
        // One pixel is allowed for halving odd widths: a caption 33 wide standing at 83 has its
        // middle at 83 + 16 = 99.
        EXPECT_LE(std::abs(centred.left() + centred.width() / 2 - 100), 1) << text;
    }
}

TEST(Label, OnADrawingWindowLiesOnItsSurfaceInOrderWithTheDrawing)
{
    const QColor cream(255, 251, 240), silver(192, 192, 192), maroon(128, 0, 0);
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPixelSize(14);
    font.setBold(true);
    // Both labels go through the same settings, so a difference between their pictures can only
    // come from the kind of window they stand on.
    const auto setUp = [&](tk::Label &l) {
        l.setFont(font);
        l.setColor(silver);
        l.setFontColor(Qt::black);
        l.setAutoSize(false);
        l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l.setIndent(4);
        l.setBounds(10, 20, 40, 22);
    };
    // The same label on a window that paints nothing itself.
    tk::Form plain;
    plain.setClientSize(100, 60);
    plain.setColor(cream);
    tk::Label twin(&plain, QStringLiteral("8 Nds"));
    setUp(twin);
    // This is the reference picture: the window is grabbed whole and the label's rectangle cut
    // out, so that it shows the label over its window's colour.
    const QImage alone = plain.grab().toImage().copy(twin.geometry());

    tk::Form form;
    form.setClientSize(100, 60);
    form.setColor(cream);
    tk::Canvas &c = form.canvas();
    c.brush = {cream, false};
    // The surface is covered before the label is made. Filling it afterwards would wipe out the
    // label, as drawing and labels share one surface and the later one wins.
    c.fillRect(0, 0, 100, 60);
    tk::Label label(&form, QStringLiteral("8 Nds"));
    setUp(label);
    const QRect r = label.geometry();
    ASSERT_EQ(r, twin.geometry());
    // It shows on the surface as it would on its own, and paints nothing above it.
    EXPECT_EQ(c.image().copy(r).convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
    QImage above(r.size(), QImage::Format_ARGB32);
    above.fill(Qt::transparent);
    // With empty render flags neither the window's background nor any children are added, so the
    // image receives just what the label's own paint draws. It must stay fully transparent, or the
    // label would hide drawing made over it on the surface.
    label.render(&above, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(above, [&] {
        QImage empty(r.size(), QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }());

    // Drawing after it covers it; repainting it shows it over the drawing.
    c.pen = {maroon, 1};
    c.moveTo(r.left(), r.top() + 5);
    // The rectangle is x 10 to 49, and QRect::right() gives 49. A line leaves out its end point,
    // so it has to go to 50 to cover the last column.
    c.lineTo(r.right() + 1, r.top() + 5);
    // rgb() carries an opaque alpha in its top byte while pixel() gives plain 24-bit colour, so
    // the mask takes the alpha away before comparing.
    EXPECT_EQ(c.pixel(r.left(), r.top() + 5), maroon.rgb() & 0xFFFFFF);
    label.redraw();
    EXPECT_EQ(c.image().copy(r).convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));

    // Moved or hidden, the place it leaves shows the window's colour again.
    label.setLeft(50);
    EXPECT_EQ(c.pixel(10, 20), cream.rgb() & 0xFFFFFF);
    EXPECT_EQ(c.pixel(50, 20), silver.rgb() & 0xFFFFFF);
    label.setVisible(false);
    EXPECT_EQ(c.pixel(50, 20), cream.rgb() & 0xFFFFFF);
}

// A label on a surface keeps its picture between paints; after any change
// the surface shows what a label made with the final settings shows.
TEST(Label, OnASurfaceShowsEachChangeAsALabelMadeThatWay)
{
    const QColor cream(255, 251, 240), silver(192, 192, 192);
    struct Case {
        const char *name;
        // The change is a function so that the very same call can be made on the label that has
        // been drawn already and on its twin.
        std::function<void(tk::Label &)> change;
    };
    const std::vector<Case> cases = {
        {"caption", [](tk::Label &l) { l.setCaption(QStringLiteral("12 Nds")); }},
        {"colour", [](tk::Label &l) { l.setColor(QColor(255, 0, 0)); }},
        {"font colour", [](tk::Label &l) { l.setFontColor(QColor(0, 0, 128)); }},
        {"font",
         [](tk::Label &l) {
             QFont f = l.font();
             f.setBold(true);
             l.setFont(f);
         }},
        {"disabled", [](tk::Label &l) { l.setEnabled(false); }},
        {"alignment", [](tk::Label &l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
        {"indent", [](tk::Label &l) { l.setIndent(9); }},
        {"size", [](tk::Label &l) { l.setBounds(10, 20, 52, 30); }},
    };
    const auto setUp = [&](tk::Label &l) {
        l.setColor(silver);
        l.setAutoSize(false);
        l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l.setBounds(10, 20, 40, 22);
    };
    // It draws on the form's canvas, which makes the form a drawing window. Whether it runs before
    // or after the label is made decides when the label first paints on the surface.
    const auto surfaceOf = [&](tk::Form &form) {
        form.setClientSize(100, 60);
        form.setColor(cream);
        tk::Canvas &c = form.canvas();
        c.brush = {cream, false};
        c.fillRect(0, 0, 100, 60);
    };
    for (const Case &k : cases) {
        tk::Form form;
        surfaceOf(form);
        tk::Label label(&form, QStringLiteral("8 Nds"));
        setUp(label);
        // Without this paint before the change there would be no kept picture that could be out of
        // date, and the test would pass for nothing.
        label.redraw(); // the picture is kept
        k.change(label);
        label.redraw();

        // Its twin is set up before its window draws, so that the first
        // picture it paints has the final settings.
        tk::Form fresh;
        tk::Label twin(&fresh, QStringLiteral("8 Nds"));
        setUp(twin);
        k.change(twin);
        surfaceOf(fresh);
        twin.redraw();
        // The whole surface is compared, not just the label's rectangle, so traces left outside
        // the label's new bounds would show up too.
        EXPECT_EQ(form.canvas().image(), fresh.canvas().image()) << k.name;
    }
}

TEST(Label, MadeBeforeTheDrawingShowsWhenItsWindowIsShown)
{
    // The window covers its surface after the label was made, before it is
    // shown; showing it repaints the window, the label last.
    tk::Form form;
    form.setClientSize(100, 40);
    form.setColor(Qt::white);
    tk::Label label(&form, QStringLiteral("Force"));
    // The zero width and height do not matter: a label sizes itself to its caption by default, and
    // only the position is kept.
    label.setBounds(10, 5, 0, 0);
    tk::Canvas &c = form.canvas();
    c.brush = {Qt::white, false};
    c.fillRect(0, 0, 100, 40);
    // Counts the pixels in the label's rectangle that are not white. As the surface is filled
    // white, anything above 0 means that the caption is visible there.
    const auto inked = [&] {
        int n = 0;
        for (int y = label.top(); y < label.top() + label.height(); ++y)
            for (int x = label.left(); x < label.left() + label.width(); ++x)
                n += c.pixel(x, y) != 0xFFFFFFu;
        return n;
    };
    EXPECT_EQ(inked(), 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Paint events may still be queued once the window is exposed; they are run here so that the
    // surface is complete when it is read.
    QApplication::processEvents();
    EXPECT_GT(inked(), 0);
    // A paint that only shows new drawing leaves what covers the label.
    c.fillRect(0, 0, 100, 40);
    // The paint after the fill copies the new drawing to the screen. It must not repaint the
    // labels, or the caption would come back over what the program drew on top of it.
    QApplication::processEvents();
    EXPECT_EQ(inked(), 0);
}

TEST(Memo, WrapsLinesBetweenWordsAtItsWidth)
{
    tk::Form form;
    tk::Memo memo(&form);
    memo.setBounds(0, 0, 150, 80);
    const QString line = QStringLiteral("if Typical is checked, it's the polar with the boat name.");
    memo.setLines({QStringLiteral("short"), line});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(memo.lines(), QStringList({QStringLiteral("short"), line})); // the text keeps its lines
    // Block 1 is the long line, block 0 being "short". A block is a line of the text, and its
    // layout holds the rows it is wrapped into, so wrapping shows as more than one row in a single
    // block.
    const QTextBlock wrapped = memo.document()->findBlockByNumber(1);
    ASSERT_TRUE(wrapped.layout());
    EXPECT_GT(wrapped.layout()->lineCount(), 1);
    for (int i = 0; i < wrapped.layout()->lineCount(); ++i) {
        const QTextLine l = wrapped.layout()->lineAt(i);
        EXPECT_LE(l.naturalTextWidth(), memo.viewport()->width()) << i;
        // Lines break between words.
        const QString piece = line.mid(l.textStart(), l.textLength());
        // The space at a break stays at the end of the row before it, so each row but the last
        // must end with one. The last row ends with the text's own full stop and is left out.
        if (i + 1 < wrapped.layout()->lineCount()) {
            EXPECT_TRUE(piece.endsWith(QLatin1Char(' '))) << piece.toStdString();
        }
    }
}

TEST(ToolkitCanvas, LinesAndFillsLeaveOutTheirFarEdges)
{
    tk::Canvas c;
    // This canvas belongs to no window, so its size has to be given before anything is drawn or
    // read.
    c.ensureSize(20, 20);
    c.brush.color = Qt::white;
    c.fillRect(0, 0, 20, 20);
    c.pen.color = Qt::black;
    c.moveTo(2, 5);
    // Pixels 2 to 9 are drawn and 10 is not, yet the pen ends at 10. The next line can therefore
    // start there without a gap and without drawing the joint twice.
    c.lineTo(10, 5);
    EXPECT_EQ(c.pixel(2, 5), 0x000000u);
    EXPECT_EQ(c.pixel(9, 5), 0x000000u);
    EXPECT_EQ(c.pixel(10, 5), 0xFFFFFFu);
    EXPECT_EQ(c.penPos(), QPoint(10, 5));
    // A line of no length draws nothing.
    c.moveTo(15, 15);
    c.lineTo(15, 15);
    EXPECT_EQ(c.pixel(15, 15), 0xFFFFFFu);
    // Filled rectangles include their left and top edges, not the others.
    c.brush.color = Qt::red;
    // The last two arguments are the far edges, not a size: x 3 to 5 and y 10 to 11 are filled, 3
    // by 2 pixels.
    c.fillRect(3, 10, 6, 12);
    EXPECT_EQ(c.pixel(3, 10), 0xFF0000u);
    EXPECT_EQ(c.pixel(5, 11), 0xFF0000u);
    EXPECT_EQ(c.pixel(6, 11), 0xFFFFFFu);
    EXPECT_EQ(c.pixel(5, 12), 0xFFFFFFu);
}

TEST(ContextRequest, GoesUpToTheFirstControlThatHandlesIt)
{
    testenv::ScriptedDialogs dialogs;
    tk::Form form;
    form.setClientSize(300, 200);
    auto *box = new tk::GroupBox(&form, "box");
    box->setBounds(50, 40, 200, 120);
    auto *label = new tk::Label(box, "label");
    label->setBounds(10, 30, 80, 20);
    auto *plain = new QRadioButton("plain", box); // a widget of Qt's own
    plain->setGeometry(10, 60, 80, 20);
    form.show();
    QApplication::processEvents();

    QStringList seen;
    bool boxHandles = true;
    // The label leaves the flag alone, which passes the request on to its parent. A handler has to
    // set the flag to stop it.
    label->onContextPopup = [&](const QPoint &p, bool &) { seen << QString("label %1,%2").arg(p.x()).arg(p.y()); };
    box->onContextPopup = [&](const QPoint &p, bool &handled) {
        seen << QString("box %1,%2").arg(p.x()).arg(p.y());
        handled = boxHandles;
    };
    form.onContextPopup = [&](const QPoint &p, bool &) { seen << QString("form %1,%2").arg(p.x()).arg(p.y()); };

    // Each handler gets the point in its own coordinates. The box stands at (50, 40) and the label
    // at (10, 30) in it, hence at (60, 70) in the form: (65, 75) is 5,5 in the label and 15,35 in
    // the box.
    testenv::rightClick(&form, QPoint(65, 75));
    EXPECT_EQ(seen, QStringList({"label 5,5", "box 15,35"}));
    seen.clear();
    // This point is 15,65 in the box and so on the plain radio button. That button has no handler
    // of the toolkit's kind, and the request still has to reach the box.
    testenv::rightClick(&form, QPoint(65, 105));
    EXPECT_EQ(seen, QStringList({"box 15,65"}));
    seen.clear();
    boxHandles = false;
    testenv::rightClick(&form, QPoint(65, 75));
    EXPECT_EQ(seen, QStringList({"label 5,5", "box 15,35", "form 65,75"}));
    seen.clear();
    testenv::rightClick(&form, QPoint(20, 20));
    EXPECT_EQ(seen, QStringList({"form 20,20"}));
    seen.clear();

    // A handler that ends on an error has handled the request: one box, no more prompts.
    box->onContextPopup = [&](const QPoint &, bool &) { throw tk::Error("box failed"); };
    dialogs.expectError("box failed");
    // The new box handler throws without writing to the list, so the list shows the label alone.
    // An entry from the form would mean that the failed request had gone further up.
    testenv::rightClick(&form, QPoint(65, 75));
    EXPECT_EQ(seen, QStringList({"label 5,5"}));
}

TEST(StringGrid, ResizeKeepsTheCellsInBothSizes)
{
    tk::StringGrid g(nullptr, 4, 4);
    g.setCell(1, 1, QStringLiteral("a"));
    g.setCell(3, 3, QStringLiteral("z"));
    g.setSelection(3, 3);
    // The grid loses columns 2 and 3 and gains two rows. The selection at (3, 3) now lies outside
    // and becomes -1, cell (1, 1) is kept, and the new row 5 is empty.
    g.setSize(2, 6);
    EXPECT_EQ(g.colCount(), 2);
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.cells(1, 5), QString());
    EXPECT_EQ(g.col(), -1);
    g.setSize(4, 4);
    // Cells cut off by shrinking are forgotten, so growing back brings an empty cell and not the
    // old "z".
    EXPECT_EQ(g.cells(3, 3), QString());

    // Read-only: typing changes nothing, the arrows move the selection
    // and stay within the data cells.
    g.setSelection(1, 1);
    QTest::keyClicks(&g, QStringLiteral("xy"));
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.cells(1, 1), QStringLiteral("a"));
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.col(), 2);
    // Row 0 is a fixed heading row, so Up from row 1 has nowhere to go and the selection stays.
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.row(), 1);
}

// A cell changed, or the selection moved, repaints those cells only, and the
// screen shows what a paint of the whole table shows: texts too long for
// their cell are cut at it, the grid lines stay.
TEST(StringGrid, AChangedCellRepaintsThatCellAsTheWholeTablePaintsIt)
{
    QWidget window;
    window.resize(400, 300);
    auto *g = new tk::StringGrid(&window, 5, 6);
    g->setBounds(0, 0, 330, 140);
    g->setDefaultColWidth(64);
    g->setDefaultRowHeight(20);
    g->setFixedColor(QColor(192, 192, 192));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 6; ++r)
            g->setCell(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Adds up the regions of the paint events the grid receives. Returning false lets each event
    // go on to the grid, which would otherwise not paint at all.
    struct Regions : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
        QRegion painted;
    } regions;
    g->installEventFilter(&regions);
    // The picture is taken from the screen. Grabbing the widget would make it paint itself afresh,
    // and a cell left stale by a partial repaint would go unnoticed.
    const auto screen = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    // The grid starts with its first data cell selected.
    const QRect cell11(65, 21, 65, 21), cell22(2 * 65, 2 * 21, 65, 21), cell33(3 * 65, 3 * 21, 65, 21),
        cell41(4 * 65, 21, 65, 21);
    struct Step {
        const char *name;
        std::function<void()> change;
        QRegion repainted;
    };
    // The order matters, as each step starts from the state left by the one before. The selection
    // goes from (1, 1) to (2, 2) and then to (4, 1), and each move repaints the cell left and the
    // cell entered.
    const std::vector<Step> steps = {
        {"a cell's text", [&] { g->setCell(2, 2, QStringLiteral("7.25")); }, cell22},
        {"a text longer than its cell", [&] { g->setCell(3, 3, QStringLiteral("WWWWWWWWWWWWWWWW")); }, cell33},
        {"the selection set", [&] { g->setSelection(2, 2); }, QRegion(cell11) + cell22},
        {"the selection moved", [&] { g->setSelection(4, 1); }, QRegion(cell22) + cell41},
        {"the selected cell's text", [&] { g->setCell(4, 1, QStringLiteral("6.5")); }, cell41},
    };
    for (const Step &step : steps) {
        // Paints still due from before are let through first, so that the region cleared on the
        // next line collects this step's paints alone.
        QTest::qWait(20);
        regions.painted = QRegion();
        step.change();
        QTest::qWait(50);
        EXPECT_EQ(regions.painted, step.repainted) << step.name;
        const QImage partial = screen();
        // After a paint of the whole grid the screen must look the same as after the partial one.
        // This also gives the next step a clean start.
        g->repaint();
        EXPECT_EQ(partial, screen()) << step.name;
    }
}

// The title-bar buttons each designed border asks of the window system.
TEST(WindowBorders, EachBorderStyleAsksForItsButtonsOnly)
{
    using tk::BorderIcon;
    using tk::BorderStyle;
    const tk::BorderIcons sysMenu = BorderIcon::SystemMenu;
    struct Case {
        BorderStyle style;
        tk::BorderIcons icons;
        bool close, minimize, maximize, fixed;
    };
    const Case cases[] = {
        {BorderStyle::Sizeable, tk::allBorderIcons, true, true, true, false},
        {BorderStyle::Single, sysMenu, true, false, false, true},
        {BorderStyle::Single, tk::allBorderIcons, true, true, true, true},
        {BorderStyle::Single, {}, false, false, false, true},
        // Without the system menu no button at all.
        {BorderStyle::Sizeable, BorderIcon::Minimize | BorderIcon::Maximize, false, false, false, false},
        // A dialog border has only the close button, whatever is asked.
        {BorderStyle::Dialog, tk::allBorderIcons, true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const Qt::WindowFlags f = tk::windowFlagsFor(c.style, c.icons, tk::FormStyle::Normal);
        // With this flag Qt uses the title-bar hints given and adds no default ones, so the button
        // hints tested below are the full set.
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint)) << "no button the window did not ask for";
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
        // A border is fixed when it is not resizable, and this depends on the style alone: the
        // three Single cases have different icons and are all fixed.
        EXPECT_EQ(!tk::isResizable(c.style), c.fixed);
        EXPECT_FALSE(f.testFlag(Qt::WindowStaysOnTopHint));
    }
    EXPECT_TRUE(
        tk::windowFlagsFor(BorderStyle::Single, sysMenu, tk::FormStyle::StayOnTop).testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(tk::windowFlagsFor(BorderStyle::None, {}, tk::FormStyle::Normal).testFlag(Qt::FramelessWindowHint));
}

namespace {

// Keys as a user types them: plain characters, and <BS>, <DEL>, <LEFT>,
// <RIGHT>, <UP>, <DOWN>, <HOME>, <END>, <ESC>.
void typeKeys(QWidget *target, const QString &keys)
{
    static const std::map<QString, Qt::Key> named = {
        {"BS", Qt::Key_Backspace}, {"DEL", Qt::Key_Delete}, {"LEFT", Qt::Key_Left},
        {"RIGHT", Qt::Key_Right},  {"UP", Qt::Key_Up},      {"DOWN", Qt::Key_Down},
        {"HOME", Qt::Key_Home},    {"END", Qt::Key_End},    {"ESC", Qt::Key_Escape},
    };
    // In "<END>1" the name runs up to the ">" at index 4. After the key is sent, i is set to 4 and
    // the loop's own step takes it to the "1". A name not in the table makes at() throw, and a
    // plain "<" cannot be typed this way.
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == QLatin1Char('<')) {
            const int close = keys.indexOf(QLatin1Char('>'), i);
            const Qt::Key key = named.at(keys.mid(i + 1, close - i - 1));
            QTest::keyClick(target, key);
            i = close;
        } else {
            QTest::keyClicks(target, keys.mid(i, 1));
        }
    }
}

} // namespace

TEST(StringGrid, CellEditorActsOnCharactersAndCommitsOnLeavingTheCell)
{
    struct Case {
        const char *name;
        // The selection starts in this column of row 1; col and row at the end say where it must
        // be after the keys. Both cells are checked in each case, so a key that writes into the
        // wrong cell is caught.
        int startCol;
        const char *keys;
        const char *cell11, *cell21;
        int col, row;
    };
    // Cell (1, 1) holds "6.5" and (2, 1) "7"; the key filter swallows "q"
    // and makes "," a point.
    const std::vector<Case> cases = {
        {"typing replaces the text selected on entry", 1, "8,2", "8.2", "7", 1, 1},
        {"the key filter applies to every character", 1, "1q2", "12", "7", 1, 1},
        {"Backspace on the selected text empties it", 1, "<BS>", "", "7", 1, 1},
        {"Home, then typing inserts at the start", 1, "<HOME>1", "16.5", "7", 1, 1},
        {"End, Backspace takes the last character", 1, "<END><BS>", "6.", "7", 1, 1},
        {"Home, Delete takes the first character", 1, "<HOME><DEL>", ".5", "7", 1, 1},
        {"the arrows move the caret inside the text", 1, "<END><LEFT><LEFT>9", "69.5", "7", 1, 1},
        {"Escape restores the text of the entry", 1, "99<ESC>", "6.5", "7", 1, 1},
        {"Right at the end moves on and keeps the text", 1, "<END>1<RIGHT>3", "6.51", "3", 2, 1},
        {"Left at the start moves back", 2, "<HOME><LEFT>4", "4", "7", 1, 1},
        {"Down moves a row and keeps the text", 1, "5<DOWN>", "5", "7", 1, 2},
        {"Escape after a move restores only the new cell", 1, "5<RIGHT>8<ESC>", "5", "7", 2, 1},
    };
    // Keys can arrive at the editor or at the grid around it, and both ways must give the same
    // result. Each case gets a new grid, so no text is carried over.
    for (bool toEditor : {false, true}) {
        for (const Case &c : cases) {
            tk::StringGrid g(nullptr, 4, 4);
            g.setCell(1, 1, QStringLiteral("6.5"));
            g.setCell(2, 1, QStringLiteral("7"));
            // The filter changes the character through its reference, and a null character means
            // that the key is dropped. Typing "1q2" over the selected "6.5" thus gives "12", and
            // "8,2" gives "8.2".
            g.onKeyPress = [](QChar &key) {
                if (key == QLatin1Char('q'))
                    key = QChar();
                else if (key == QLatin1Char(','))
                    key = QLatin1Char('.');
            };
            g.setEditable(true);
            g.setSelection(c.startCol, 1);
            QLineEdit *editor = g.cellEditor();
            ASSERT_NE(editor, nullptr);
            // isHidden() is asked because the grid is not shown here: isVisible() would be false
            // for a child of a window that is not on the screen, even one that is meant to show.
            ASSERT_FALSE(editor->isHidden()) << c.name;
            // Entering a cell selects its whole text, which is why the first character typed
            // replaces it. Home, End or an arrow drops the selection first, so "<HOME>1" gives
            // "16.5" and not "1".
            EXPECT_EQ(editor->selectedText(), g.cells(c.startCol, 1)) << c.name;
            typeKeys(toEditor ? static_cast<QWidget *>(editor) : &g, QString::fromLatin1(c.keys));
            const std::string name = std::string(c.name) + (toEditor ? " (keys to the editor)" : " (keys to the grid)");
            // In several cases the cell is read without having been left, so the text typed has to
            // be in the cell at once. Escape must then put back what the cell held on entry: in
            // "5<RIGHT>8<ESC>" the second cell returns to "7" while the first keeps its "5".
            EXPECT_EQ(g.cells(1, 1), QString::fromLatin1(c.cell11)) << name;
            EXPECT_EQ(g.cells(2, 1), QString::fromLatin1(c.cell21)) << name;
            EXPECT_EQ(g.col(), c.col) << name;
            EXPECT_EQ(g.row(), c.row) << name;
            EXPECT_EQ(editor->text(), g.cells(g.col(), g.row())) << name;
        }
    }
}

TEST(StringGrid, CellEditorStandsOnTheSelectedCellWhileEditable)
{
    tk::StringGrid g(nullptr, 4, 4);
    g.setDefaultColWidth(30);
    g.setDefaultRowHeight(12);
    g.setCell(2, 3, QStringLiteral("4.4"));
    g.setEditable(true);
    QLineEdit *editor = g.cellEditor();
    g.setSelection(2, 3);
    EXPECT_FALSE(editor->isHidden());
    // With one pixel of grid line after each cell, the column starts at 2 * 31 = 62 and the row at
    // 3 * 13 = 39. The editor takes the cell's 30 by 12 and leaves the grid lines free.
    EXPECT_EQ(editor->geometry(), QRect(62, 39, 30, 12));
    EXPECT_EQ(editor->text(), QStringLiteral("4.4"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("4.4"));
    // Code writing the cell shows in the editor.
    g.setCell(2, 3, QStringLiteral("5"));
    EXPECT_EQ(editor->text(), QStringLiteral("5"));
    // No cell, or read-only: no editor, and typing changes nothing.
    g.setSelection(-1, -1);
    EXPECT_TRUE(editor->isHidden());
    g.setSelection(2, 3);
    g.setEditable(false);
    EXPECT_TRUE(editor->isHidden());
    QTest::keyClicks(&g, QStringLiteral("9"));
    EXPECT_EQ(g.cells(2, 3), QStringLiteral("5"));
}

TEST(Controls, KeysAControlLeavesAloneAreHandledOnce)
{
    // Keys that no control of the toolkit takes, each pressed in every
    // control that holds a text: one that came back to the control it was
    // passed on from would go round until the stack ran out.
    struct Key {
        const char *name;
        Qt::Key key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Key> keys = {
        {"F5", Qt::Key_F5, "", Qt::NoModifier},
        {"Alt alone", Qt::Key_Alt, "", Qt::AltModifier},
        {"Ctrl alone", Qt::Key_Control, "", Qt::ControlModifier},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier},
        {"Alt+F4", Qt::Key_F4, "", Qt::AltModifier},
        {"Ctrl+Q", Qt::Key_Q, "\x11", Qt::ControlModifier},
        {"Page Down", Qt::Key_PageDown, "", Qt::NoModifier},
    };
    tk::Form form;
    form.setClientSize(400, 300);
    auto *grid = new tk::StringGrid(&form, 4, 4);
    grid->setBounds(0, 0, 200, 100);
    grid->setCell(1, 1, QStringLiteral("6.5"));
    grid->setEditable(true);
    grid->setSelection(1, 1);
    auto *readOnlyGrid = new tk::StringGrid(&form, 4, 4);
    readOnlyGrid->setBounds(0, 110, 200, 60);
    readOnlyGrid->setCell(1, 1, QStringLiteral("4"));
    auto *combo = new tk::ComboBox(&form);
    combo->setBounds(210, 0, 150, 24);
    combo->setText(QStringLiteral("Zephyr"));
    auto *edit = new tk::Edit(&form);
    edit->setBounds(210, 40, 150, 24);
    auto *memo = new tk::Memo(&form);
    memo->setBounds(210, 80, 150, 60);
    form.show();
    form.activateWindow();
    // Keyboard focus can be given only in an active window; without this wait the focus widget
    // read below could be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct Target {
        const char *name;
        QWidget *control;
        bool toControlItself; // sent to the control, not to its focus widget
    };
    const std::vector<Target> targets = {
        {"editable grid", grid, false},
        {"editable grid, keys to the grid", grid, true},
        {"read-only grid", readOnlyGrid, false},
        {"combo box", combo, false},
        {"edit box", edit, false},
        {"memo", memo, false},
    };
    for (const Target &t : targets) {
        t.control->setFocus();
        // The widget with the focus may be a child of the control, such as the line edit inside a
        // grid or a combo box. Keys passed on between such a child and its control are the ones
        // that could go round.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << t.name;
        for (const Key &k : keys) {
            QTest::sendKeyEvent(QTest::Click, t.toControlItself ? t.control : focused, k.key,
                                QString::fromLatin1(k.text), k.modifiers);
            // A key left alone must have no effect on the window either: it stays open, also after
            // Alt+F4 sent as a key event, and the focus stays where it was.
            EXPECT_TRUE(form.isVisible()) << t.name << ", " << k.name;
            EXPECT_EQ(QApplication::focusWidget(), focused) << t.name << ", " << k.name;
        }
    }
    EXPECT_EQ(grid->cells(1, 1), QStringLiteral("6.5"));
    // The editor is compared as well as the cell, since a stray character could stand in the
    // editor's text without having reached the cell.
    EXPECT_EQ(grid->cellEditor()->text(), QStringLiteral("6.5"));
    EXPECT_EQ(readOnlyGrid->cells(1, 1), QStringLiteral("4"));
    EXPECT_EQ(combo->text(), QStringLiteral("Zephyr"));
}

TEST(ControlLooks, SettingWhatAControlShowsAlreadyPaintsNothingAndKeepsItsLook)
{
    // Readouts are set every second, mostly to what they show already.
    struct Case {
        const char *name;
        std::function<void(tk::Label &)> set;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"same caption", [](tk::Label &l) { l.setCaption(QStringLiteral("12.3 Nds")); }, false},
        {"same colour", [](tk::Label &l) { l.setColor(QColor(0, 0, 128)); }, false},
        {"same font colour", [](tk::Label &l) { l.setFontColor(QColor(255, 0, 0)); }, false},
        {"other caption", [](tk::Label &l) { l.setCaption(QStringLiteral("12.4 Nds")); }, true},
        {"other colour", [](tk::Label &l) { l.setColor(QColor(0, 128, 0)); }, true},
        {"other font colour", [](tk::Label &l) { l.setFontColor(QColor(0, 0, 255)); }, true},
        {"no colour", [](tk::Label &l) { l.setColor(QColor()); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 60);
        // The window is a plain widget without a drawing surface, so the label paints itself and
        // its paint events can be counted.
        auto *label = new tk::Label(&window);
        label->setBounds(10, 10, 5, 20);
        label->setAutoSize(true);
        label->setCaption(QStringLiteral("12.3 Nds"));
        label->setColor(QColor(0, 0, 128));
        label->setFontColor(QColor(255, 0, 0));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // Grabbing makes the label paint, so this picture is taken before the counter is attached,
        // and the later ones after the count has been read.
        const QImage before = label->grab().toImage();
        const int width = label->width();
        PaintCounter paints(label);
        c.set(*label);
        // A repaint that was asked for comes with a later event, not inside the setter, so time is
        // given for it before the count is read.
        QTest::qWait(20);
        EXPECT_EQ(paints.n > 0, c.changes);
        if (!c.changes) {
            EXPECT_EQ(label->width(), width);
            EXPECT_EQ(label->grab().toImage(), before);
        } else {
            EXPECT_NE(label->grab().toImage(), before);
        }
    }
}

TEST(Label, ClickedByTheUserRunsItsHandlerOnAnyWindow)
{
    // On a drawing window the label's picture lies on the form's surface and the label paints
    // nothing of its own, but it must still be there for the mouse.
    for (const bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "on a drawing window" : "on a plain window");
        tk::Form form;
        form.setClientSize(200, 100);
        if (drawing)
            form.canvas().fillRect(0, 0, 200, 100);
        tk::Label label(&form, QStringLiteral("Graphic background"));
        label.setAutoSize(false);
        label.setBounds(9, 25, 150, 24);
        Counter clicks;
        label.onClick = clicks.handler();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Through the window system, as a user's click comes.
        QWindow *window = form.windowHandle();
        // The click goes to the window and Qt finds the widget under the point, so a label that
        // let the mouse through would fail here. The label covers x 9 to 158 and y 25 to 48, and
        // (40, 36) lies inside.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(40, 36));
        EXPECT_EQ(clicks.n, 1);
    }
}

TEST(CheckBox, PaintsItsParentsColourUnlessItHasItsOwn)
{
    const QColor skyBlue(166, 202, 240), silver(192, 192, 192), cream(255, 251, 240);
    struct Case {
        const char *what;
        bool inFrame; // inside a group box of the window
        // An invalid colour, written {} in the table, stands for none set, and the setter is then
        // not called, so the control stays with the colour it inherits.
        QColor frame; // the group box's own colour, if any
        QColor own;   // the check box's own colour, if any
        QColor expected;
    };
    const Case cases[] = {
        {"on the window", false, {}, {}, skyBlue},
        {"in a frame of the window's colour", true, {}, {}, skyBlue},
        {"in a frame of its own colour", true, silver, {}, silver},
        {"with a colour of its own", true, {}, cream, cream},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        tk::Form form;
        form.setClientSize(200, 100);
        form.setColor(skyBlue);
        tk::GroupBox frame(&form, QStringLiteral("Option"));
        // The frame covers the whole form, so in the cases inside it the colour behind the check
        // box comes from the frame. When the box stands on the window itself the frame is hidden,
        // or it could cover what is being looked at.
        frame.setBounds(0, 0, 200, 100);
        if (c.frame.isValid())
            frame.setColor(c.frame);
        tk::CheckBox box(c.inFrame ? static_cast<QWidget *>(&frame) : &form, QStringLiteral("send them  to...."));
        if (!c.inFrame)
            frame.hide();
        box.setBounds(8, 40, 180, 33);
        if (c.own.isValid())
            box.setColor(c.own);
        // The point read from this picture is 3 pixels from the box's right edge and half way
        // down: (177, 16) in the box, which is (185, 56) in the form.
        const QImage image = form.grab().toImage();
        // The far right of the box, past its caption.
        const QPoint probe = box.mapTo(&form, QPoint(box.width() - 3, box.height() / 2));
        EXPECT_EQ(image.pixelColor(probe), c.expected) << image.pixelColor(probe).name().toStdString();
    }
}
