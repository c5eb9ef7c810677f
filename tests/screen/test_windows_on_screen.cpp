// The program's windows as a user sees them on a desktop with a window
// manager: their captions, the title-bar buttons the window manager grants
// them, where they open, and that a box opened by the program is never
// hidden under one of the program's windows, those that stay on top
// included. Each test has a desktop of its own and starts the real program
// on a folder of its own.

#include "support/desktop.h"
#include "support/endtoend.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using screenenv::Desktop;
using screenenv::RunningProgram;
using screenenv::WindowId;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

// Points of the main window's client area at its designed size, 1024 x 600
// frame included: the buttons of the top band.
constexpr QPoint confButton{978, 15};
constexpr QPoint helpButton{978, 39};
constexpr QPoint rawViewButton{934, 39};
constexpr QPoint currentButton{766, 12};
// A point of the left column that the raw view does not cover.
constexpr QPoint leftColumn{60, 520};
// The 4-knot curve's swatch in the curve box, and a point of the graph.
constexpr QPoint firstSwatch{24, 100};
constexpr QPoint graphPoint{600, 300};

// The caption of the program's message boxes.
const QString boxCaption = QStringLiteral("Venliro");

// The program on its own desktop with a boat and settings whose port has no
// name, so that each activation of the main window says "No port COM !".
struct Session {
    explicit Session(screenenv::WindowManager wm = screenenv::WindowManager::Openbox)
        : desktop(screenWidth, screenHeight, wm)
    {
    }
    Desktop desktop;
    RunningProgram program{desktop};
    WindowId main = 0;

    bool start(bool withBoat = true, const QString &locale = {})
    {
        if (!locale.isEmpty())
            program.setEnvironment(QStringLiteral("LC_ALL"), locale);
        testenv::Settings settings;
        settings.sentences = {1, 1, 1, 0, 1};
        QDir().mkpath(program.folder());
        testenv::writeSettings(program.folder(), settings);
        if (!withBoat)
            QFile::remove(program.folder() + QStringLiteral("config/confnom.nom"));
        return program.start();
    }

    // Waits for the main window under its caption.
    bool waitForMain()
    {
        const auto w = desktop.waitForWindow(QStringLiteral("Polar of Aurora Full auto"));
        main = w.value_or(0);
        return main != 0;
    }

    // Answers every box the program shows until none is left.
    void answerBoxes() { screenenv::answerBoxes(desktop); }

    std::string picture(const char *name) { return screenenv::picture(desktop, program, name); }
};

// Centred, to within the given pixels (a window whose frame Qt learns late
// may stay centred by its client area, half a caption lower).
bool centredOnScreen(const QRect &outer, int within = 1)
{
    const QPoint c = outer.center() - QPoint(screenWidth / 2, screenHeight / 2);
    return std::abs(c.x()) <= within && std::abs(c.y()) <= within;
}

// Waits until the window stands centred, frame included (the window is
// placed once more when its frame is known); its outer rectangle.
QRect waitCentred(const Desktop &desktop, WindowId w, int within = 1)
{
    QRect outer;
    (void)QTest::qWaitFor(
        [&] {
            outer = desktop.outerGeometry(w);
            return centredOnScreen(outer, within);
        },
        3000);
    return outer;
}

// The title bar as the user meets it: the close box, the minimise and
// maximise buttons (the window manager draws those that the window's
// Motif decorations ask for), and whether the border resizes.
struct TitleBar {
    bool close, minimize, maximize, resize;
};

TitleBar titleBarOf(const Desktop &desktop, WindowId w)
{
    const QStringList a = desktop.allowedActions(w);
    // flags, functions, decorations, ...; decorations: all 0x1, minimise
    // 0x20, maximise 0x40, counted when flags say decorations (0x2).
    const QList<qint64> motif = desktop.numbers(w, "_MOTIF_WM_HINTS");
    const qint64 decorations = motif.size() >= 3 && (motif[0] & 0x2) ? motif[2] : 0x1;
    const bool maximizable = a.contains(QStringLiteral("MAXIMIZE_HORZ")) || a.contains(QStringLiteral("MAXIMIZE_VERT"));
    return {a.contains(QStringLiteral("CLOSE")), (decorations & 0x21) != 0 && a.contains(QStringLiteral("MINIMIZE")),
            (decorations & 0x41) != 0 && maximizable, a.contains(QStringLiteral("RESIZE"))};
}

void expectTitleBar(const Desktop &desktop, WindowId w, TitleBar wanted, const QString &caption)
{
    const TitleBar got = titleBarOf(desktop, w);
    const std::string what =
        caption.toStdString() + ": " + desktop.allowedActions(w).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(got.close, wanted.close) << what;
    EXPECT_EQ(got.minimize, wanted.minimize) << what;
    EXPECT_EQ(got.maximize, wanted.maximize) << what;
    EXPECT_EQ(got.resize, wanted.resize) << what;
}

// The width of a text in the window manager's title font: openbox's
// configuration (the system's: the desktop's openbox reads no user's)
// names it in points, the server's resolution gives pixels.
int titleTextWidth(const Desktop &desktop, const QString &text)
{
    QFile file(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString config = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch block =
        QRegularExpression(QStringLiteral("<font place=\"ActiveWindow\">(.*?)</font>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(config);
    const auto field = [&](const char *name) {
        return QRegularExpression(QStringLiteral("<%1>\\s*([^<]*?)\\s*</%1>").arg(QLatin1String(name)))
            .match(block.captured(1))
            .captured(1);
    };
    const QString family = field("name").isEmpty() ? QStringLiteral("sans") : field("name");
    const double points = field("size").isEmpty() ? 8 : field("size").toDouble();
    const bool bold = field("weight") != QLatin1String("normal");
    const QRegularExpressionMatch dpi =
        QRegularExpression(QStringLiteral("resolution:\\s+(\\d+)x")).match(desktop.run(QStringLiteral("xdpyinfo"), {}));
    const int pixels = qRound(points * (dpi.hasMatch() ? dpi.captured(1).toInt() : 96) / 72.0);
    return desktop
        .run(QStringLiteral(VENLIRO_TEXT_WIDTH),
             {family, QString::number(pixels), bold ? QStringLiteral("1") : QStringLiteral("0"), text})
        .trimmed()
        .toInt();
}

} // namespace

TEST(WindowsOnScreen, MainWindowOpensWithItsCaptionAtItsOuterSizeCentredAndItsBoxAboveIt)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("main-caption");
    // The first activation finds no port name: its box belongs to the main
    // window and stands above it.
    const auto box = s.desktop.waitForWindow(boxCaption);
    ASSERT_TRUE(box) << s.picture("main-box");
    EXPECT_EQ(s.desktop.transientFor(*box), s.main);
    EXPECT_TRUE(s.desktop.isAbove(*box, s.main));
    s.answerBoxes();

    // The frame is reported: the outer size is the design's, centred.
    const QRect outer = waitCentred(s.desktop, s.main);
    EXPECT_NE(outer, s.desktop.clientGeometry(s.main)) << "the window manager reports a frame";
    EXPECT_EQ(outer.size(), QSize(1024, 600)) << s.picture("main-size");
    EXPECT_TRUE(centredOnScreen(outer)) << outer.x() << "," << outer.y();
    expectTitleBar(s.desktop, s.main, {true, true, true, true}, QStringLiteral("main window"));
}

TEST(WindowsOnScreen, WindowsOpenCentredWithTheirCaptionAndOnlyTheirTitleBarButtons)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("windows-main");
    s.answerBoxes();

    // Modeless windows that stay on top, each opened from the main window's
    // top band and closed again.
    struct Case {
        QPoint button;
        QString caption;
    };
    const Case cases[] = {
        {rawViewButton, QStringLiteral("Nmea sentences")},
        {helpButton, QStringLiteral("Help for Venliro version 4")},
        {currentButton, QStringLiteral("The current")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        s.desktop.click(s.main, c.button.x(), c.button.y());
        const auto w = s.desktop.waitForWindow(c.caption);
        ASSERT_TRUE(w) << s.picture("windows-open");
        EXPECT_TRUE(s.desktop.state(*w).contains(QStringLiteral("ABOVE"))) << "stays on top";
        expectTitleBar(s.desktop, *w, {true, false, false, false}, c.caption);
        const QRect outer = waitCentred(s.desktop, *w, 12);
        EXPECT_TRUE(centredOnScreen(outer, 12))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        s.desktop.key(*w, QStringLiteral("alt+F4"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.desktop.findWindow(c.caption); }, 5000));
        s.answerBoxes();
    }

    // The settings window, modal, fixed, with only the close button.
    s.desktop.click(s.main, confButton.x(), confButton.y());
    const auto conf = s.desktop.waitForWindow(QStringLiteral("Configure "));
    ASSERT_TRUE(conf) << s.picture("windows-conf");
    expectTitleBar(s.desktop, *conf, {true, false, false, false}, QStringLiteral("settings"));
    const QRect confOuter = waitCentred(s.desktop, *conf, 12);
    EXPECT_TRUE(centredOnScreen(confOuter, 12))
        << confOuter.x() << "," << confOuter.y() << " " << confOuter.width() << "x" << confOuter.height();
    EXPECT_EQ(s.desktop.transientFor(*conf), s.main) << "belongs to the window that opened it";
}

TEST(WindowsOnScreen, BoatNameDialogOfTheFirstStartHasOnlyTheCloseButton)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start(false));
    const auto w = s.desktop.waitForWindow(QStringLiteral("Boat Name"));
    ASSERT_TRUE(w) << s.picture("boatname");
    expectTitleBar(s.desktop, *w, {true, false, false, false}, QStringLiteral("Boat Name"));
}

class StackingOnScreen : public testing::TestWithParam<screenenv::WindowManager> {};

TEST_P(StackingOnScreen, BoxesAndModalWindowsStayAboveTheWindowsThatStayOnTop)
{
    Session s(GetParam());
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("stacking-main");
    s.answerBoxes();

    s.desktop.click(s.main, rawViewButton.x(), rawViewButton.y());
    const auto raw = s.desktop.waitForWindow(QStringLiteral("Nmea sentences"));
    ASSERT_TRUE(raw) << s.picture("stacking-raw");

    // Back on the main window, its activation asks for a port again: the
    // box is not hidden under the raw view.
    s.desktop.click(s.main, leftColumn.x(), leftColumn.y());
    const auto box = s.desktop.waitForWindow(boxCaption);
    ASSERT_TRUE(box) << s.picture("stacking-box");
    QTest::qWait(300);
    EXPECT_TRUE(s.desktop.isAbove(*box, *raw)) << s.picture("stacking-box-above");
    EXPECT_TRUE(s.desktop.isDrawnAbove(*box, *raw)) << s.picture("stacking-box-drawn-above");
    EXPECT_TRUE(s.desktop.isAbove(*box, s.main));
    s.answerBoxes();

    // The modal settings window is not covered by the raw view either.
    s.desktop.click(s.main, confButton.x(), confButton.y());
    const auto conf = s.desktop.waitForWindow(QStringLiteral("Configure "));
    ASSERT_TRUE(conf) << s.picture("stacking-conf");
    QTest::qWait(300);
    EXPECT_TRUE(s.desktop.isAbove(*conf, *raw)) << s.picture("stacking-conf-above");
    EXPECT_TRUE(s.desktop.isDrawnAbove(*conf, *raw)) << s.picture("stacking-conf-drawn-above");
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, StackingOnScreen,
                         testing::Values(screenenv::WindowManager::Openbox, screenenv::WindowManager::Fluxbox),
                         [](const testing::TestParamInfo<screenenv::WindowManager> &info) {
                             return std::string(screenenv::name(info.param));
                         });

TEST(WindowsOnScreen, RightClickOnASwatchOpensItsChooserThenTheCurveBoxQuestion)
{
    const QString chooserCaption = QStringLiteral("Select Color");
    const QString questionCaption = QStringLiteral("Warning");
    // The press opens the chooser; the button's release comes once the
    // chooser is up (it lands in the chooser) or before it is.
    for (const bool releaseInChooser : {true, false}) {
        SCOPED_TRACE(releaseInChooser ? "released in the chooser" : "released at once");
        Session s;
        NEED_DESKTOP(s.desktop);
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.waitForMain()) << s.picture("swatch-main");
        s.answerBoxes();

        s.desktop.press(s.main, firstSwatch.x(), firstSwatch.y(), 3);
        if (!releaseInChooser)
            s.desktop.release(3);
        const auto chooser = s.desktop.waitForWindowOf(chooserCaption, s.main);
        ASSERT_TRUE(chooser) << s.picture("swatch-chooser");
        if (releaseInChooser)
            s.desktop.release(3);
        // The question waits for the chooser to close.
        QTest::qWait(500);
        EXPECT_FALSE(s.desktop.findWindow(questionCaption)) << s.picture("swatch-question-early");
        s.desktop.key(*chooser, QStringLiteral("Escape"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.desktop.findWindow(chooserCaption); }, 5000));
        const auto question = s.desktop.waitForWindowOf(questionCaption, s.main, 5000);
        ASSERT_TRUE(question) << s.picture("swatch-question");
        s.desktop.key(*question, QStringLiteral("n"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.desktop.findWindow(questionCaption); }, 5000));
        // Asked once.
        QTest::qWait(500);
        EXPECT_FALSE(s.desktop.findWindow(questionCaption)) << s.picture("swatch-question-again");
        EXPECT_FALSE(s.desktop.findWindow(chooserCaption));
    }
}

TEST(WindowsOnScreen, RightClickOnTheGraphAsksItsQuestionOnceAfterTheRelease)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("graph-main");
    s.answerBoxes();
    const QString questionCaption = QStringLiteral("Warning");
    s.desktop.press(s.main, graphPoint.x(), graphPoint.y(), 3);
    QTest::qWait(500);
    EXPECT_FALSE(s.desktop.findWindow(questionCaption)) << s.picture("graph-question-on-press");
    s.desktop.release(3);
    const auto question = s.desktop.waitForWindowOf(questionCaption, s.main, 5000);
    ASSERT_TRUE(question) << s.picture("graph-question");
    s.desktop.key(*question, QStringLiteral("n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.desktop.findWindow(questionCaption); }, 5000));
    QTest::qWait(500);
    EXPECT_FALSE(s.desktop.findWindow(questionCaption)) << s.picture("graph-question-again");
}

TEST(WindowsOnScreen, ColourChooserSpeaksTheUsersLanguage)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    if (!s.desktop.run(QStringLiteral("locale"), {QStringLiteral("-a")}).contains(QLatin1String("fr_FR")))
        GTEST_SKIP() << "the French locale is not installed";
    ASSERT_TRUE(s.start(true, QStringLiteral("fr_FR.UTF-8")));
    ASSERT_TRUE(s.waitForMain()) << s.picture("french-main");
    s.answerBoxes();
    s.desktop.click(s.main, firstSwatch.x(), firstSwatch.y());
    const auto chooser = s.desktop.waitForWindowOf(QStringLiteral("Sélectionner une couleur"), s.main);
    ASSERT_TRUE(chooser) << s.picture("french-chooser");
    s.desktop.key(*chooser, QStringLiteral("Escape"));
}

TEST(WindowsOnScreen, BoxesLeaveRoomForTheirTitle)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("title-main");
    // "No port COM !", the narrowest text of a box.
    const auto box = s.desktop.waitForWindow(boxCaption);
    ASSERT_TRUE(box) << s.picture("title-box");
    const int needed = titleTextWidth(s.desktop, boxCaption);
    ASSERT_GT(needed, 20);
    EXPECT_GE(s.desktop.titleRoom(s.main), titleTextWidth(s.desktop, s.desktop.title(s.main)));
    EXPECT_GE(s.desktop.titleRoom(*box), needed) << s.picture("title-cut");
}

TEST(WindowsOnScreen, SeaStateNoteShowsTheFramesColourAfterAStart)
{
    Session s;
    NEED_DESKTOP(s.desktop);
    testenv::Settings settings;
    settings.sentences = {1, 1, 1, 0, 1};
    QDir().mkpath(s.program.folder());
    testenv::writeSettings(s.program.folder(), settings);
    // The frames' entry (14) yellow, every other entry grey.
    QByteArray colours;
    for (int i = 1; i <= 15; ++i)
        colours += QByteArray::fromHex(i == 14 ? "ffff0000" : "80808000");
    QFile table(s.program.folder() + QStringLiteral("config/confcouleur"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly) && table.write(colours) == 60);
    table.close();
    ASSERT_TRUE(s.program.start());
    ASSERT_TRUE(s.waitForMain()) << s.picture("note-main");
    s.answerBoxes();
    (void)waitCentred(s.desktop, s.main);

    // The screen's pixel right of the note's last line, and the sea-state
    // box's own background beside the note.
    const QRect client = s.desktop.clientGeometry(s.main);
    const auto pixel = [&](QPoint at) {
        const QString path = QDir::temp().filePath(QStringLiteral("venliro-note.png"));
        if (!s.desktop.screenshot(path))
            return QString();
        at += client.topLeft();
        const QString out =
            s.desktop.run(QStringLiteral("convert"),
                          {path, QStringLiteral("-crop"), QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()),
                           QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("txt:-")});
        const qsizetype hash = out.lastIndexOf(QLatin1Char('#'));
        return hash < 0 ? QString() : out.mid(hash, 7);
    };
    QString note;
    (void)QTest::qWaitFor([&] { return (note = pixel({250, 548})) == QStringLiteral("#FFFF00"); }, 3000);
    EXPECT_EQ(note, QStringLiteral("#FFFF00")) << s.picture("note");
    EXPECT_EQ(pixel({2, 420}), QStringLiteral("#FFFF00")) << s.picture("note-box");
}
