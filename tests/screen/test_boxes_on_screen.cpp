// Boxes and dialogs that the polar editor and the recorder open while one of
// the program's windows that stay on top is shown: each opens above the
// window that asks for it and belongs to it, so that the user sees it and
// can answer it. Each test has a desktop of its own and starts the real
// program on a folder of its own.

#include "support/desktop.h"
#include "support/endtoend.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using screenenv::Desktop;
using screenenv::RunningProgram;
using screenenv::WindowId;

// Points of the main window's client area at its designed outer size
// (1024 x 600): the mode choices of the top band, "Edit a new polar" of
// "Load a polar", the raw view's "+" and "Edit the current".
constexpr QPoint modeWithChoice{214, 21};
constexpr QPoint modeWithConfirmation{418, 21};
constexpr QPoint editNewPolar{136, 525};
constexpr QPoint rawViewButton{934, 39};
constexpr QPoint currentButton{766, 12};
// A point of the graph.
constexpr QPoint graphPoint{600, 300};
// Points of the polar editor's client area (988 x 543, fixed): the choice
// "At hand" / "Import a file", the name box, "Save" and the import's "OK".
constexpr QPoint atHand{711, 47};
constexpr QPoint importAFile{711, 77};
constexpr QPoint nameBox{800, 365};
constexpr QPoint saveButton{759, 418};
constexpr QPoint importOk{740, 177};

const QString mainCaption = QStringLiteral("Polar of Aurora Auto with choice");
const QString editorCaption = QStringLiteral("publish a new polar");

struct Session {
    explicit Session(screenenv::WindowManager wm) : desktop(1280, 1024, wm) {}
    Desktop desktop;
    RunningProgram program{desktop};
    WindowId main = 0;

    bool start(const testenv::Settings &settings) { return writeBoatFolder(program, settings) && program.start(); }

    std::string picture(const char *name) { return screenenv::picture(desktop, program, name); }

    // Answers the boxes of the main window's activation ("No port COM !"
    // when the settings name no port) until none is left.
    void answerBoxes() { screenenv::answerBoxes(desktop); }

    // Chooses a recording mode on the main window and waits for its caption.
    bool chooseMode(QPoint choice, const QString &caption)
    {
        const auto w = desktop.waitForWindow(QStringLiteral("Polar of Aurora Full auto"));
        if (!w)
            return false;
        main = *w;
        answerBoxes();
        desktop.click(main, choice.x(), choice.y());
        return desktop.waitForWindow(caption).has_value();
    }

    // Waits until a window is gone.
    bool waitGone(WindowId w)
    {
        return QTest::qWaitFor([&] { return !desktop.stacking().contains(w); }, 5000);
    }

    // A box or dialog stands above the window that asked for it, and every
    // window of the program that stays on top.
    void expectAbove(WindowId box, WindowId owner, const char *what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(desktop.transientFor(box), owner) << "belongs to the window that asks";
        // The window manager restacks after mapping: give it a moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.isAbove(box, owner); }, 2000)) << picture(what);
        EXPECT_TRUE(desktop.isDrawnAbove(box, owner)) << picture(what);
    }
};

// Each test runs under each window manager: they keep windows that belong
// to others and windows that stay on top in their own ways.
class BoxesOnScreen : public testing::TestWithParam<screenenv::WindowManager> {};

} // namespace

TEST_P(BoxesOnScreen, PolarEditorsBoxesAndItsFileDialogOpenAboveIt)
{
    Session s(GetParam());
    NEED_DESKTOP(s.desktop);
    testenv::Settings settings;
    settings.sentences = {1, 1, 1, 0, 1};
    settings.exportType = 1; // "Import a file" presets Maxsea (TAB)
    ASSERT_TRUE(s.start(settings));
    ASSERT_TRUE(s.chooseMode(modeWithChoice, mainCaption)) << s.picture("editor-mode");

    s.desktop.click(s.main, editNewPolar.x(), editNewPolar.y());
    const auto editor = s.desktop.waitForWindow(editorCaption);
    ASSERT_TRUE(editor) << s.picture("editor-open");

    // At hand, a name that cannot be a file name: refused by a box above.
    s.desktop.click(*editor, atHand.x(), atHand.y());
    s.desktop.click(*editor, nameBox.x(), nameBox.y());
    s.desktop.type(*editor, QStringLiteral("a/b"));
    s.desktop.click(*editor, saveButton.x(), saveButton.y());
    auto box = s.desktop.waitForWindowOf(QStringLiteral("Venliro"), *editor);
    ASSERT_TRUE(box) << s.picture("editor-invalid-name");
    s.expectAbove(*box, *editor, "Invalid name !");
    s.desktop.key(*box, QStringLiteral("Return"));
    ASSERT_TRUE(s.waitGone(*box));

    // A name the list holds (letter case aside) asks whether to replace it.
    s.desktop.click(*editor, nameBox.x(), nameBox.y());
    s.desktop.key(*editor, QStringLiteral("ctrl+a"));
    s.desktop.type(*editor, QStringLiteral("aurora"));
    s.desktop.click(*editor, saveButton.x(), saveButton.y());
    box = s.desktop.waitForWindowOf(QStringLiteral("Warning"), *editor);
    ASSERT_TRUE(box) << s.picture("editor-same-name");
    s.expectAbove(*box, *editor, "A polar file with the same name exist !");
    // No: the existing polar is loaded and the editor closes.
    s.desktop.key(*box, QStringLiteral("n"));
    ASSERT_TRUE(s.waitGone(*editor)) << s.picture("editor-closed");
    s.answerBoxes();

    // Import a table too big for the preview: the file dialog and then the
    // box open above the editor.
    QTemporaryDir tables;
    const QString table = tables.filePath(QStringLiteral("big.txt"));
    {
        QFile f(table);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TWA\\TWS\t4\t8\t12\n");
        for (int angle = 30; angle < 30 + 45 * 3; angle += 3)
            f.write(QByteArray::number(angle) + "\t3.1\t5.2\t6.3\n");
    }
    s.desktop.click(s.main, editNewPolar.x(), editNewPolar.y());
    const auto again = s.desktop.waitForWindow(editorCaption);
    ASSERT_TRUE(again) << s.picture("editor-again");
    s.desktop.click(*again, importAFile.x(), importAFile.y());
    s.desktop.click(*again, importOk.x(), importOk.y());
    const auto files = s.desktop.waitForWindowOf(QStringLiteral("Importer une polaire"), *again);
    ASSERT_TRUE(files) << s.picture("editor-file-dialog");
    s.expectAbove(*files, *again, "the import's file dialog");
    s.desktop.type(*files, table);
    s.desktop.key(*files, QStringLiteral("Return"));
    box = s.desktop.waitForWindowOf(QStringLiteral("Venliro"), *again);
    ASSERT_TRUE(box) << s.picture("editor-too-big");
    s.expectAbove(*box, *again, "This table is too big !");
}

TEST_P(BoxesOnScreen, RecordersQuestionOpensAboveTheRawViewAndTheCurrent)
{
    Session s(GetParam());
    NEED_DESKTOP(s.desktop);
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {1, 1, 1, 0, 1};
    settings.average = 1;
    ASSERT_TRUE(s.start(settings));
    ASSERT_TRUE(s.chooseMode(modeWithConfirmation, QStringLiteral("Polar of Aurora Auto with  confirmation")))
        << s.picture("question-mode");

    // Both windows that stay on top are open, over the main window.
    s.desktop.click(s.main, rawViewButton.x(), rawViewButton.y());
    const auto raw = s.desktop.waitForWindow(QStringLiteral("Nmea sentences"));
    ASSERT_TRUE(raw) << s.picture("question-raw");
    s.desktop.click(s.main, currentButton.x(), currentButton.y());
    const auto current = s.desktop.waitForWindow(QStringLiteral("The current"));
    ASSERT_TRUE(current) << s.picture("question-current");

    // The instruments speak: the recorder asks about its first point.
    testenv::InstrumentFeed feed(pty, testenv::recording());
    feed.start();
    const auto question = s.desktop.waitForWindow(QStringLiteral("Recording a new point"), 20000);
    ASSERT_TRUE(question) << s.picture("question-none");
    for (const WindowId onTop : {*raw, *current}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.desktop.isAbove(*question, onTop); }, 2000))
            << s.picture("question-above");
        EXPECT_TRUE(s.desktop.isDrawnAbove(*question, onTop)) << s.picture("question-drawn-above");
    }
    EXPECT_TRUE(s.desktop.state(*question).contains(QStringLiteral("ABOVE")));
    feed.stop();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, BoxesOnScreen,
                         testing::Values(screenenv::WindowManager::Openbox, screenenv::WindowManager::Fluxbox),
                         [](const testing::TestParamInfo<screenenv::WindowManager> &info) {
                             return std::string(screenenv::name(info.param));
                         });

TEST(BoxesOnScreenWhileHeld, RightClickOnTheGraphAsksAfterTheBoxThatOpenedWhileTheButtonWasHeld)
{
    Session s(screenenv::WindowManager::Openbox);
    NEED_DESKTOP(s.desktop);
    testenv::PseudoTerminal pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    testenv::Settings settings;
    settings.port = pty.slave;
    settings.sentences = {1, 1, 1, 0, 1};
    settings.average = 1;
    ASSERT_TRUE(s.start(settings));
    ASSERT_TRUE(s.chooseMode(modeWithConfirmation, QStringLiteral("Polar of Aurora Auto with  confirmation")))
        << s.picture("held-mode");

    // The right button goes down on the graph; the recorder's question
    // opens before it comes up, and the release goes to the question.
    const QString graphQuestion = QStringLiteral("Warning");
    s.desktop.press(s.main, graphPoint.x(), graphPoint.y(), 3);
    testenv::InstrumentFeed feed(pty, testenv::recording());
    feed.start();
    const auto question = s.desktop.waitForWindow(QStringLiteral("Recording a new point"), 20000);
    feed.stop();
    ASSERT_TRUE(question) << s.picture("held-question");
    s.desktop.release(3);
    // The pointer goes over the question, as the user's does to answer it.
    s.desktop.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                              QString::number(*question), QStringLiteral("20"), QStringLiteral("20")});
    QTest::qWait(500);
    EXPECT_FALSE(s.desktop.findWindow(graphQuestion)) << s.picture("held-graph-question-early");

    // Answered, the graph's question comes.
    s.desktop.key(*question, QStringLiteral("Escape"));
    ASSERT_TRUE(s.waitGone(*question));
    const auto asked = s.desktop.waitForWindowOf(graphQuestion, s.main, 5000);
    ASSERT_TRUE(asked) << s.picture("held-graph-question");
    s.desktop.key(*asked, QStringLiteral("n"));
    EXPECT_TRUE(s.waitGone(*asked));
}
