// The polar editor's grid typed in as a user does, with real keys and
// clicks through the window system: its cell takes the first key typed
// after the editor opens, and keys it has no use for (function keys,
// modifiers alone, shortcuts nobody takes, Escape after its menu) leave the
// program, the editor and the cell as they were.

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
// (1024 x 600): the mode "Manual Edit" and "Edit and modify this polar".
constexpr QPoint modeManualEdit{622, 21};
constexpr QPoint editThisPolar{136, 269};
// "Save" in the polar editor's client area (988 x 543, fixed).
constexpr QPoint saveButton{759, 418};

const QString editorCaption = QStringLiteral("Publish the polar Aurora");

// The centre of cell (col, row) of the editor's grid (at 8, 8; cells of
// 60 x 23 with their grid lines).
QPoint cell(int col, int row)
{
    return {8 + col * 61 + 30, 8 + row * 24 + 11};
}

struct Session {
    Desktop desktop{1280, 1024};
    RunningProgram program{desktop};
    WindowId main = 0;

    bool start()
    {
        testenv::Settings settings;
        settings.sentences = {1, 1, 1, 0, 1};
        return writeBoatFolder(program, settings) && program.start();
    }

    std::string picture(const char *name) { return screenenv::picture(desktop, program, name); }

    // Answers the boxes of the main window's activation ("No port COM !").
    void answerBoxes() { screenenv::answerBoxes(desktop); }

    bool toManualEdit()
    {
        const auto w = desktop.waitForWindow(QStringLiteral("Polar of Aurora Full auto"));
        if (!w)
            return false;
        main = *w;
        answerBoxes();
        desktop.click(main, modeManualEdit.x(), modeManualEdit.y());
        return desktop.waitForWindow(QStringLiteral("Polar of Aurora Manual Edit")).has_value();
    }

    std::optional<WindowId> openEditor()
    {
        desktop.click(main, editThisPolar.x(), editThisPolar.y());
        const auto editor = desktop.waitForWindow(editorCaption);
        // Until the window manager has given it the focus.
        if (editor)
            QTest::qWait(300);
        return editor;
    }

    // The text of cell (col, row) in the polar's file (200 lines, column by
    // column).
    QByteArray savedCell(int col, int row)
    {
        QFile f(program.folder() + QStringLiteral("polaires/Aurora.pl"));
        if (!f.open(QIODevice::ReadOnly))
            return "(unreadable)";
        const QList<QByteArray> lines = f.readAll().split('\n');
        const qsizetype i = (col - 1) * 20 + (row - 1);
        return i < lines.size() ? lines.at(i).trimmed() : QByteArray("(missing)");
    }

    // A right click on a cell opens the column menu; Escape closes it.
    void menuAndEscape(WindowId editor)
    {
        const QPoint c = cell(3, 7);
        desktop.run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                     QString::number(editor), QString::number(c.x()), QString::number(c.y()), QStringLiteral("click"),
                     QStringLiteral("3")});
        QTest::qWait(300);
        desktop.key(editor, QStringLiteral("Escape"));
        QTest::qWait(200);
    }

    // "Save", and the editor closes.
    bool save(WindowId editor)
    {
        desktop.click(editor, saveButton.x(), saveButton.y());
        return QTest::qWaitFor([&] { return !desktop.findWindow(editorCaption); }, 5000);
    }

    bool running() { return program.process().state() == QProcess::Running; }
};

} // namespace

TEST(EditorOnScreen, TheGridTakesTheFirstKeyAndKeysItHasNoUseForChangeNothing)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.toManualEdit()) << s.picture("editor-manual-edit");
    auto editor = s.openEditor();
    ASSERT_TRUE(editor) << s.picture("editor-opened");

    // Typed at once, without a click: the first cell takes it, Down goes on
    // to the next one.
    s.desktop.type(*editor, QStringLiteral("7"));
    s.desktop.key(*editor, QStringLiteral("Down"));
    s.desktop.type(*editor, QStringLiteral("9"));
    ASSERT_TRUE(s.save(*editor)) << s.picture("editor-saved");
    EXPECT_EQ(s.savedCell(1, 1), QByteArray("7"));
    EXPECT_EQ(s.savedCell(1, 2), QByteArray("9"));
    EXPECT_EQ(s.savedCell(2, 5), QByteArray("5.5"));

    // Keys the cell has no use for, in a new opening (on the cell left last).
    editor = s.openEditor();
    ASSERT_TRUE(editor) << s.picture("editor-again");
    const QStringList keys = {QStringLiteral("F5"),    QStringLiteral("alt"),   QStringLiteral("ctrl"),
                              QStringLiteral("shift"), QStringLiteral("alt+f"), QStringLiteral("ctrl+q"),
                              QStringLiteral("Next"),  QStringLiteral("super"), QStringLiteral("F10")};
    for (const QString &key : keys) {
        s.desktop.key(*editor, key);
        QTest::qWait(100);
        ASSERT_TRUE(s.running()) << key.toStdString() << "\n" << s.picture("editor-key");
        ASSERT_TRUE(s.desktop.findWindow(editorCaption)) << key.toStdString() << "\n" << s.picture("editor-key");
    }
    // The column menu opened by a right click and closed by Escape, then
    // keys again.
    for (const QString &key : {QStringLiteral("Escape"), QStringLiteral("F5"), QStringLiteral("alt")}) {
        s.menuAndEscape(*editor);
        s.desktop.key(*editor, key);
        QTest::qWait(100);
        ASSERT_TRUE(s.running()) << "menu, " << key.toStdString() << "\n" << s.picture("editor-menu-key");
        ASSERT_TRUE(s.desktop.findWindow(editorCaption)) << key.toStdString() << "\n" << s.picture("editor-menu-key");
    }
    // The cell kept its text, selected whole, and still takes what is typed.
    s.desktop.type(*editor, QStringLiteral("4"));
    ASSERT_TRUE(s.save(*editor)) << s.picture("editor-saved-again");
    EXPECT_EQ(s.savedCell(1, 1), QByteArray("7"));
    EXPECT_EQ(s.savedCell(1, 2), QByteArray("4"));
    EXPECT_EQ(s.savedCell(3, 7), QByteArray());

    // Alt+F4 after the menu closes the editor as its close box does.
    editor = s.openEditor();
    ASSERT_TRUE(editor) << s.picture("editor-third");
    s.desktop.type(*editor, QStringLiteral("3"));
    s.menuAndEscape(*editor);
    s.desktop.key(*editor, QStringLiteral("alt+F4"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.desktop.findWindow(editorCaption); }, 5000))
        << s.picture("editor-alt-f4");
    ASSERT_TRUE(s.running()) << s.picture("editor-alt-f4");
    // Nothing was published.
    EXPECT_EQ(s.savedCell(1, 1), QByteArray("7"));
}
