// The colours of the main window: the curve swatches, the right-click
// prompts and the colour dialog, and the colours kept from run to run.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "support/mainwindow.h"
#include "support/program.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lespolaires;
using choixdescouleurs::choixcouleur;
using choixdescouleurs::fromQColor;
using choixdescouleurs::lescoul;
using choixdescouleurs::lescouleurs;
using choixdescouleurs::toQColor;
using testenv::canvasColour;

namespace {

const QColor lime(0, 255, 0);
// Red and blue differ here, so a mix-up of the two shows: 250, 128, 114 is stored as 0x7280FA,
// with red in the low byte.
const QColor rose(250, 128, 114);
// Stands for a spoiled pixel. It must differ from the background entry, or a missing redraw would
// go unseen.
const QColor magenta(255, 0, 255);

// A spot of the graph's background, left of the axis.
constexpr int spotX = 278, spotY = 300;

// The program shown at 1024 x 600 with every colour different and applied,
// and a polar whose 4-knot curve is ticked (a point at (333, 169)).
struct ColourChoice : ::testing::Test {
    void SetUp() override
    {
        // The window has to exist before any line below can use w.
        program.create();
        // With no two entries alike, a control painted from the wrong entry cannot match by
        // chance.
        testenv::distinctColours();
        w->lescouleursenr();
        w->appliquecouleurs();
        polaireencours = QStringLiteral("Aurora");
        w->StringGrid1->setCell(1, 1, QStringLiteral("5.2"));
        w->lire1();
        // The size is fixed because the pixel positions used in this fixture hold for this window
        // size only.
        testenv::showMainWindowAt(1024, 600);
        w->CheckListBox1->setChecked(0, true);
        // The tick is set by code, so its handler is called by hand to draw the curve.
        w->CheckListBox1ClickCheck();
        // Taken once the setup is done; the tests compare against it to find entries that changed
        // when they should not.
        before = lescouleurs;
        // These two checks prove the pixel positions: the curve uses entry 1 and the background
        // entry 11. If either fails, the body of the test is not run.
        ASSERT_EQ(canvasColour(333, 169), lescouleurs[1]);
        ASSERT_EQ(canvasColour(spotX, spotY), lescouleurs[11]);
    }
    // Spoils a pixel of the background, so that a redraw shows.
    void spoilGraph() { w->canvas().setPixel(spotX, spotY, magenta); }
    // Compares with the entry as it is now, so after a change of background only a redraw in the
    // new colour counts.
    bool graphRedrawn() const { return canvasColour(spotX, spotY) == lescouleurs[11]; }
    // The starting colour of the last colour chooser.
    QString lastChooserStart() const
    {
        // Walks back from the end. With three records it visits 2, 1 and 0, and with none the body
        // is never entered.
        for (auto i = program.dialogs.shown().size(); i-- > 0;)
            if (program.dialogs.shown().at(i).startsWith(QStringLiteral("color: ")))
                return program.dialogs.shown().at(i).mid(7);
        // An empty string means that no chooser has opened, and it equals no colour name.
        return {};
    }
    // The rows the colour dialog shows, as "1 3" for rows 1 and 3.
    static QString shownRows(const tk::Form &)
    {
        QStringList rows;
        for (int n = 1; n <= 5; ++n) {
            // A row is a legend and a sample that must be shown or hidden together, so the legend
            // alone can stand for the row afterwards.
            EXPECT_EQ(lescoul->legende(n)->visible(), lescoul->echantillon(n)->visible()) << n;
            if (lescoul->legende(n)->visible())
                rows << QString::number(n);
        }
        return rows.join(QLatin1Char(' '));
    }

    testenv::Program program;
    // A reference to the global pointer, not a copy: members are initialised before SetUp calls
    // program.create(), and a copy would keep the earlier value.
    Tpolairedubateau *&w = polairedubateau;
    // Slot 0 is no colour of its own to the tests; their loops run over entries 1 to 15.
    std::array<std::uint32_t, 16> before{};
};

} // namespace

TEST_F(ColourChoice, SwatchChangesItsCurveAfterOkAndNothingAfterCancel)
{
    struct Case {
        Qt::MouseButton button;
        std::optional<QColor> answer;
    };
    // An empty answer means Cancel. The second pass starts with lime in entry 1, left there by the
    // first, which is why before is taken again on each pass.
    for (const Case &c : {Case{Qt::LeftButton, lime}, Case{Qt::MiddleButton, std::nullopt}}) {
        before = lescouleurs;
        // The spoiled pixel shows that the graph is drawn again after Cancel as well as after OK.
        spoilGraph();
        program.dialogs.expectColor(c.answer);
        w->Shape[1]->onMouseDown(c.button);
        // The chooser has to open on the curve's present colour, not on a default.
        EXPECT_EQ(lastChooserStart(), toQColor(before[1]).name());
        const std::uint32_t now = c.answer ? fromQColor(*c.answer) : before[1];
        EXPECT_EQ(lescouleurs[1], now);
        EXPECT_EQ(fromQColor(w->Shape[1]->brushColor()), now);
        // The new colour must reach three places: the table, the swatch and the curve already
        // drawn.
        EXPECT_EQ(canvasColour(333, 169), now);
        EXPECT_TRUE(graphRedrawn());
        for (std::size_t i = 2; i <= 15; ++i)
            EXPECT_EQ(lescouleurs[i], before[i]) << i;
    }
}

TEST_F(ColourChoice, GraphPromptOnlyStrictlyInsideTheGraph)
{
    // The graph has no control of its own to measure, so its limits come from the controls around
    // it.
    const int left = w->Panel3->width(), right = w->Panel4->left();
    const int top = w->RadioGroup2->height(), bottom = w->nompolaire->top();
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    // Each point lies exactly on one edge and halfway along it, so only the strict comparison on
    // that one side can reject it.
    for (const QPoint p : {QPoint(left, midY), QPoint(right, midY), QPoint(midX, top), QPoint(midX, bottom)})
        testenv::rightClick(w, p); // no box: the scripted dialogs fail on any
    EXPECT_TRUE(program.dialogs.shown().isEmpty());

    // Answered No: nothing changes and the dialog does not open.
    program.dialogs.expectWarning(QStringLiteral("Change the graphic background color ?"), false);
    // One pixel in from the corner is the first point that counts as inside.
    testenv::rightClick(w, QPoint(left + 1, top + 1));
    EXPECT_EQ(lescouleurs, before);
    // The only record is the question itself, so neither the dialog nor a chooser followed the No.
    EXPECT_EQ(program.dialogs.shown().size(), 1);
}

TEST_F(ColourChoice, GraphPromptOpensTheDialogOnTheBackgroundRow)
{
    struct Case {
        const char *name;
        bool ok;
    };
    for (const Case &c : {Case{"OK", true}, Case{"Cancel", false}}) {
        // Read again on each pass: the OK pass leaves rose in the entry, and the Cancel pass has
        // to keep what it finds.
        const std::uint32_t old = lescouleurs[11];
        spoilGraph();
        program.dialogs.expectWarning(QStringLiteral("Change the graphic background color ?"), true);
        // Capturing by reference works here because the script runs inside the right click below,
        // while c is still alive.
        program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
            EXPECT_EQ(shownRows(f), QStringLiteral("1")) << c.name;
            // The chooser is announced from inside the dialog because it is the dialog's sample
            // that opens it.
            program.dialogs.expectColor(rose);
            lescoul->fondgraph->onClick();
            // The sample takes the colour at once; the table waits for OK.
            EXPECT_EQ(lescoul->fondgraph->color(), rose) << c.name;
            (c.ok ? lescoul->Button1 : lescoul->Button2)->click();
        });
        // The last inside point at the opposite corner, so the two tests together cover all four
        // limits.
        testenv::rightClick(w, QPoint(w->Panel4->left() - 1, w->nompolaire->top() - 1));
        const std::uint32_t now = c.ok ? fromQColor(rose) : old;
        // The prompt chooses the row by setting this global before it shows the dialog. Row n
        // edits entry 10 + n, so row 1 is entry 11.
        EXPECT_EQ(choixcouleur, 1);
        EXPECT_EQ(lescouleurs[11], now) << c.name;
        EXPECT_EQ(fromQColor(w->canvas().brush.color), now) << c.name;
        EXPECT_EQ(canvasColour(spotX, spotY), now) << c.name;
        EXPECT_EQ(canvasColour(333, 169), lescouleurs[1]) << c.name;
    }
}

TEST_F(ColourChoice, EachBoxOffersItsOwnBackground)
{
    struct Case {
        const char *name;
        QWidget *target;
        const char *text;
        int row;
        // The controls the entry colours besides the one read back.
        std::vector<tk::ControlBase *> painted;
    };
    // Several targets share a row: a click on a label, a button or a list inside a box must ask
    // the same question as the box. The painted controls are checked because one entry can colour
    // several of them.
    const std::vector<Case> cases = {
        {"spreadsheet", w->StringGrid1, "Changer la couleur du fond du tableau ?", 2, {w->StringGrid1}},
        {"mode box item",
         w->RadioGroup2->button(1),
         "Change the recording choise backgroud color ?",
         3,
         {w->RadioGroup2}},
        {"label in Data used",
         w->Label11,
         "Change the \"the data used\" background color ?",
         4,
         {w->nompolaire, w->GroupBox2, w->Memo2, w->Panel3, w->Panel4}},
        {"polar name", w->nompolaire, "Change the \"the data used\" background color ?", 4, {w->GroupBox5}},
        {"sea state choice", w->RadioGroup1->button(0), "Change the \"the data used\" background color ?", 4, {}},
        {"Modify this polar", w->BitBtn5, "Change the \"the data used\" background color ?", 4, {w->GroupBox3}},
        {"polar list frame", w->Label5, "Change the \"the data used\" background color ?", 4, {w->GroupBox4}},
        {"curve box title",
         w->Label2,
         "Change the \"view the graphics\" background color  ?",
         5,
         {w->GroupBox1, w->Panel1}},
        {"curve list", w->CheckListBox2, "Change the \"view the graphics\" background color  ?", 5, {}},
    };
    // The spreadsheet takes the mouse only while enabled, as in Manual Edit.
    w->StringGrid1->setEnabled(true);
    for (const Case &c : cases) {
        // Boxes that share their place are shown one at a time by the mode: the case's in front.
        for (QWidget *p = c.target; p != w; p = p->parentWidget())
            p->raise();
        before = lescouleurs;
        // The blue part carries the row, for example (10, 20, 32) for row 2, so a colour that
        // lands in another row's entry is recognised.
        const QColor chosen(10, 20, static_cast<int>(30 + c.row));
        program.dialogs.expectWarning(QString::fromUtf8(c.text), true);
        program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
            EXPECT_EQ(shownRows(f), QString::number(c.row)) << c.name;
            program.dialogs.expectColor(chosen);
            // The legend opens the chooser just as the sample does; the test of the background row
            // goes through the sample.
            lescoul->legende(c.row)->onClick();
            lescoul->Button1Click();
        });
        testenv::rightClickOn(c.target);
        // Checked for each case, so that a click that opened nothing is reported under its own
        // name.
        EXPECT_TRUE(program.dialogs.allConsumed()) << c.name;
        // Just one entry may move. For row 4 that is entry 14, and the other fourteen must equal
        // the values taken before the click.
        for (std::size_t i = 1; i <= 15; ++i)
            EXPECT_EQ(lescouleurs[i], i == std::size_t(10 + c.row) ? fromQColor(chosen) : before[i])
                << c.name << " entry " << i;
        for (tk::ControlBase *p : c.painted)
            EXPECT_EQ(p->color(), chosen) << c.name;
        // Answered No, nothing changes.
        program.dialogs.expectWarning(QString::fromUtf8(c.text), false);
        testenv::rightClickOn(c.target);
        EXPECT_TRUE(program.dialogs.allConsumed()) << c.name;
        // The entry still holds the colour accepted a moment ago, so the No has not undone the
        // earlier OK.
        EXPECT_EQ(lescouleurs[static_cast<std::size_t>(10 + c.row)], fromQColor(chosen)) << c.name;
    }
    // The spreadsheet is coloured by two rows: its cells by entry 12 and its fixed cells by entry
    // 14, the one the "data used" boxes share.
    EXPECT_EQ(fromQColor(w->StringGrid1->color()), lescouleurs[12]);
    EXPECT_EQ(fromQColor(w->StringGrid1->fixedColor()), lescouleurs[14]);
}

TEST_F(ColourChoice, DisabledSpreadsheetLeavesTheRequestToItsPanel)
{
    // The fixture leaves the spreadsheet disabled, and the test rests on that; enabled, it would
    // ask about its own background.
    ASSERT_FALSE(w->StringGrid1->isEnabled());
    testenv::rightClickOn(w->StringGrid1); // no box
    EXPECT_TRUE(program.dialogs.shown().isEmpty());
}

TEST_F(ColourChoice, RightClickOnASwatchOpensItsChooserThenTheCurveBoxPrompt)
{
    // One right click does two things, in this order: the press on the swatch opens the chooser,
    // then the context request asks about the box around it. Both are declined.
    program.dialogs.expectColor(std::nullopt);
    program.dialogs.expectWarning(QStringLiteral("Change the \"view the graphics\" background color  ?"), false);
    testenv::rightClickOn(w->Shape[4]);
    // The swatch's number is its entry's index, so swatch 4 starts from entry 4.
    EXPECT_EQ(lastChooserStart(), toQColor(before[4]).name());
    EXPECT_EQ(lescouleurs, before);
}

TEST_F(ColourChoice, DialogOnOneRowChangesOnlyItsEntry)
{
    // Set by hand in place of a prompt. The form reads it when it is shown, so it has to be set
    // before showModal().
    choixcouleur = 3;
    program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
        EXPECT_EQ(shownRows(f), QStringLiteral("3"));
        EXPECT_EQ(lescoul->Label3->caption(), QStringLiteral("Enregistrements  choises"));
        program.dialogs.expectColor(lime);
        lescoul->choixenr->onClick();
        lescoul->Button1->click();
    });
    lescoul->showModal();
    // OK must write only the row on show; the hidden rows keep their entries.
    for (std::size_t i = 1; i <= 15; ++i)
        EXPECT_EQ(lescouleurs[i], i == 13 ? fromQColor(lime) : before[i]) << i;
    EXPECT_EQ(w->RadioGroup2->color(), lime);
}

TEST_F(ColourChoice, DialogWithAllRowsTakesTheTableAtEachActivation)
{
    // Zero stands for no single row, and the dialog then shows all five.
    choixcouleur = 0;
    program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
        EXPECT_EQ(shownRows(f), QStringLiteral("1 2 3 4 5"));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(fromQColor(lescoul->echantillon(n)->color()), lescouleurs[std::size_t(10 + n)]) << n;
        // The caption ends with a blank, which belongs to the exact comparison.
        EXPECT_EQ(lescoul->Button1->caption(), QStringLiteral("OK "));
        EXPECT_EQ(lescoul->Memo1->lines(),
                  (QStringList{QStringLiteral("Click on the text to change the colors then on OK."),
                               QStringLiteral("Click  on Original for the beginig colors.")}));
        program.dialogs.expectColor(lime);
        // Changes the sample of row 4, then cancels, so the form is left holding a colour that the
        // table does not have.
        lescoul->Label4->onClick();
        lescoul->Button2->click();
    });
    lescoul->showModal();
    // The sample chosen and then cancelled is the entry again at the next showing.
    program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &) {
        EXPECT_EQ(fromQColor(lescoul->bordtableau->color()), before[14]);
        // OK writes the samples back. Had the cancelled lime stayed in the form, this click would
        // put it into entry 14.
        lescoul->Button1->click();
    });
    lescoul->showModal();
    EXPECT_EQ(lescouleurs, before);
}

TEST_F(ColourChoice, CancelAndTheCloseBoxKeepTheColoursAndRedraw)
{
    // Both ways out have to behave the same, so one script runs with each.
    for (bool closeBox : {false, true}) {
        spoilGraph();
        choixcouleur = 0;
        program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
            program.dialogs.expectColor(lime);
            // Two rows are changed, those of entries 12 and 15, so that a Cancel that dropped only
            // the last choice would show.
            lescoul->label2->onClick();
            program.dialogs.expectColor(rose);
            lescoul->Label5->onClick();
            if (closeBox)
                f.closeByUser();
            else
                lescoul->Button2->click();
        });
        lescoul->showModal();
        EXPECT_FALSE(lescoul->isShowingModal());
        EXPECT_EQ(lescouleurs, before);
        EXPECT_EQ(fromQColor(w->StringGrid1->color()), before[12]);
        EXPECT_EQ(fromQColor(w->GroupBox1->color()), before[15]);
        // The graph is drawn again even though no entry has changed.
        EXPECT_TRUE(graphRedrawn()) << closeBox;
        EXPECT_EQ(canvasColour(333, 169), lescouleurs[1]);
    }
}

TEST_F(ColourChoice, ChoosingARowAgainStartsFromTheEntry)
{
    choixcouleur = 1;
    program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &) {
        program.dialogs.expectColor(lime);
        lescoul->Label1->onClick();
        // The sample is lime by now, but the second chooser has to start from entry 11. Cancelling
        // it puts the sample back to the entry as well.
        program.dialogs.expectColor(std::nullopt);
        lescoul->fondgraph->onClick();
        EXPECT_EQ(lastChooserStart(), toQColor(before[11]).name());
        EXPECT_EQ(fromQColor(lescoul->fondgraph->color()), before[11]);
        lescoul->Button1->click();
    });
    lescoul->showModal();
    // OK was pressed, yet the table is unchanged, because the cancelled second choice had already
    // taken the lime away.
    EXPECT_EQ(lescouleurs, before);
}

TEST_F(ColourChoice, OriginalRestoresAllFiveBackgroundsWhateverRowIsShown)
{
    // Only row 5 is on show, while Original has to reset entries 11 to 15 together.
    choixcouleur = 5;
    program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &f) {
        EXPECT_EQ(shownRows(f), QStringLiteral("5"));
        lescoul->Button3->click();
    });
    lescoul->showModal();
    // Entries 11 to 15 in order, with blue in the high byte and red in the low one: 0xF0CAA6 is
    // red 166, green 202, blue 240, the QColor expected below.
    const std::uint32_t original[] = {0xF0FBFF, 0xF0FBFF, 0x800080, 0xF0CAA6, 0xC0C0C0};
    // The ten curve colours are not part of the reset, so entries 1 to 10 must equal their earlier
    // values.
    for (std::size_t i = 1; i <= 15; ++i)
        EXPECT_EQ(lescouleurs[i], i <= 10 ? before[i] : original[i - 11]) << i;
    EXPECT_EQ(w->StringGrid1->fixedColor(), QColor(166, 202, 240));
    EXPECT_EQ(w->Panel4->color(), QColor(166, 202, 240));
    EXPECT_EQ(w->Panel1->color(), QColor(192, 192, 192));
    EXPECT_EQ(canvasColour(spotX, spotY), 0xF0FBFFu);
}

TEST(ColourFile, ChosenColoursComeBackAtTheNextStart)
{
    // Both live outside the block because the first program and its folder are gone before the
    // second one starts.
    QByteArray saved;
    std::array<std::uint32_t, 16> chosen{};
    {
        testenv::Program program;
        program.create();
        Tpolairedubateau *w = polairedubateau;
        program.dialogs.expectColor(lime);
        w->Shape[7]->onMouseDown(Qt::LeftButton);
        choixcouleur = 0;
        program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &) {
            program.dialogs.expectColor(rose);
            lescoul->Label3->onClick();
            // Original sets row 3 back too, so rose has to be chosen a second time further down to
            // be the colour that is saved.
            lescoul->Button3->click();
        });
        lescoul->showModal();
        program.dialogs.expectWarning(QStringLiteral("Change the recording choise backgroud color ?"), true);
        program.dialogs.expectModal(QStringLiteral("lescoul"), [&](tk::Form &) {
            program.dialogs.expectColor(rose);
            lescoul->Label3->onClick();
            lescoul->Button1->click();
        });
        bool handled = false;
        // The handler is called directly, with an empty point. It must report the request as
        // handled, so that no one else acts on it.
        w->RadioGroup2ContextPopup({}, handled);
        EXPECT_TRUE(handled);
        chosen = lescouleurs;
        // Closing the window writes the file, so the read has to come after it, and before the end
        // of the block while the folder is still there.
        EXPECT_TRUE(w->closeByUser());
        saved = program.folder.read(QStringLiteral("config/confcouleur"));
    }
    // 60 bytes make 15 colours of four bytes, one fewer than the array's 16 slots. The check is
    // fatal because the second start depends on this file.
    ASSERT_EQ(saved.size(), 60);
    EXPECT_EQ(chosen[7], fromQColor(lime));
    EXPECT_EQ(chosen[13], fromQColor(rose));
    EXPECT_EQ(chosen[14], 0xF0CAA6u);

    testenv::Program program;
    // The file has to be in place before create(), which reads the colours as the program starts.
    program.folder.write(QStringLiteral("config/confcouleur"), saved);
    program.create();
    EXPECT_EQ(lescouleurs, chosen);
    // The colours must reach the controls during the start itself, with no dialog opened.
    EXPECT_EQ(polairedubateau->Shape[7]->brushColor(), lime);
    EXPECT_EQ(polairedubateau->RadioGroup2->color(), rose);
}
