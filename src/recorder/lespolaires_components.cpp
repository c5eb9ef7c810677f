// The main window's components at their design places.

#include "recorder/lespolaires.h"
#include "toolkit/model/colours.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace lespolaires {

namespace {

// The boat marker shown beside the polar name when the boat's own polar is shown.
QPixmap boatPicture()
{
    // The same 30 x 25 as the bounds given to Image1, so the drawing fits without scaling.
    QPixmap pm(30, 25);
    // A new QPixmap holds undefined pixels; without this fill the area around the boat could show
    // anything.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(tk::colours::navy);
    // The hull: 26 wide at the top (x 2 to 28), narrowing to 18 at the bottom (x 6 to 24).
    p.drawPolygon(QPolygon({QPoint(2, 17), QPoint(28, 17), QPoint(24, 23), QPoint(6, 23)}));
    p.setBrush(Qt::white);
    p.setPen(tk::colours::navy);
    // Two sails, white with a navy outline, on either side of a gap from x 14 to 16 that suggests
    // the mast.
    p.drawPolygon(QPolygon({QPoint(14, 2), QPoint(14, 15), QPoint(4, 15)}));
    p.drawPolygon(QPolygon({QPoint(16, 4), QPoint(16, 15), QPoint(25, 15)}));
    return pm;
}

} // namespace

// Called once by the constructor, after the client area is set to 1020 x 583, the size all the
// bounds below are worked out for. Creation order matters: a later sibling lies above an earlier
// one, and several controls overlap on purpose.
void Tpolairedubateau::createComponents()
{
    using namespace tk;

    // The invisible frame panels first, so that every visible control lies above them.
    Panel5 = new Panel(this);
    Panel5->setBounds(0, 0, 1020, 583);
    Panel5->setAnchors(akAll);
    Panel5->setVisible(false);
    // A child of Panel5, so it stays hidden with it. Panel5 sits at 0, 0, so these bounds are also
    // window coordinates: x 273 to 703 between the two side columns, y 50 to 521 between the top
    // band and CheckBox1.
    Panel2 = new Panel(Panel5);
    Panel2->setBounds(273, 50, 430, 471);
    Panel2->setAnchors(akTop | akBottom);

    createTopBand();
    createLeftColumn();
    createRightColumn();

    // Placed on the window itself, just under the graph frame, which ends at y 521.
    CheckBox1 = new CheckBox(this, QStringLiteral("Adjust polar graph points with mouse"));
    CheckBox1->setBounds(432, 524, 273, 30);
    CheckBox1->setAnchors(akLeft | akBottom);
    CheckBox1->onClick = [this] { CheckBox1Click(); };

    Timer1 = new Timer(this, 1000, false);
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2 = new Timer(this, 5000, true);
    Timer2->onTimer = [this] { Timer2Timer(); };
    // The packet framer is a plain member that exists before the constructor's body runs; it only
    // needs its callback.
    ComDataPacket1.onPacket = [this](const QString &s) { ComDataPacket1Packet(s); };
}

// The top band: the recording modes, the recording switch, the port and help.
void Tpolairedubateau::createTopBand()
{
    using namespace tk;
    using tk::colours::cream;

    Panel7 = new Panel(this);
    // The band is 50 high, which is why both side columns and the graph frame start at y 50.
    Panel7->setBounds(0, 0, 1019, 50);
    Panel7->setAnchors(akLeft | akTop | akRight);
    Panel7->setColor(cream);
    RadioGroup2 = new RadioGroup(Panel7);
    // The negative top pushes the box's upper edge out of the band, which clips it; the bottom
    // lands at 49, just inside the 50.
    RadioGroup2->setBounds(0, -7, 820, 56);
    RadioGroup2->setAnchors(akLeft | akTop | akRight);
    RadioGroup2->setColumns(4);
    // The order is part of the program's logic: BitBtn2Click turns indexes 0 to 3 into the mode
    // text of the window title, and Rename1Click goes on only at index 3. With four columns the
    // items stand in one row.
    RadioGroup2->setItems({QStringLiteral("Full auto recording"), QStringLiteral("Auto recording with polar choise"),
                           QStringLiteral("Auto recording with confirmation"), QStringLiteral("Manual Edit")});
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    Panel9 = new Panel(Panel7);
    // Starts at 820, where RadioGroup2 ends.
    Panel9->setBounds(820, 1, 182, 50);
    Panel9->setAnchors(akLeft | akTop | akRight);
    enronof = new Button(Panel7, QStringLiteral("Recording OFF"));
    // This button and ecourant stand one above the other over the right end of RadioGroup2 (x 696
    // to 817). They are its siblings and made after it, so they stay visible and clickable.
    enronof->setBounds(696, 24, 121, 25);
    enronof->setAnchors(akTop | akRight);
    enronof->onClick = [this] { enronofClick(); };
    enronof->onMouseMove = [this](int, int) { enronofMouseMove(); };
    ecourant = new Button(Panel7, QStringLiteral("Edit the current"));
    ecourant->setBounds(696, 0, 121, 25);
    ecourant->onClick = [this] { ecourantClick(); };

    Label25 = new Label(Panel9, QStringLiteral("Port COM :"));
    Label25->setBounds(2, 8, 63, 16);
    Label25->setAnchors(akLeft | akTop | akRight);
    Label25->setHint(QStringLiteral("Click to have the port COM menu"));
    Label25->onClick = [this] { Label25Click(); };
    Label23 = new Label(Panel9);
    // Starts where Label25 ends (2 + 63 = 65) and has no text yet: the port name comes later.
    Label23->setBounds(65, 8, 5, 16);
    Label23->setAnchors(akTop | akRight);
    BitBtn3 = new Button(Panel9, QStringLiteral("Conf"));
    BitBtn3->setBounds(110, 2, 53, 25);
    BitBtn3->setAnchors(akTop | akRight);
    BitBtn3->setHint(QStringLiteral("Click to configure"));
    BitBtn3->onClick = [this] { BitBtn3Click(); };
    ListBox1 = new ListBox(Panel9);
    // Ten pixels lie left of Panel9 and are clipped, so the list shows from 0 to 91, with room for
    // about one line.
    ListBox1->setBounds(-10, 27, 101, 22);
    ListBox1->setAnchors(akTop | akRight);
    Button1 = new Button(Panel9, QStringLiteral("+"));
    // Overlaps the right end of ListBox1 (80 to 91) and must be made after it to stay on top.
    Button1->setBounds(80, 28, 25, 20);
    Button1->setAnchors(akTop | akRight);
    Button1->setHint(QStringLiteral("Click to oversize"));
    Button1->onClick = [this] { Button1Click(); };
    BitBtn1 = new Button(Panel9, QStringLiteral("Help"));
    BitBtn1->setBounds(110, 26, 53, 25);
    BitBtn1->setAnchors(akTop | akRight);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
}

// The left column: the graphics' choices, the data used, the polar's
// modification, loading and sea state.
void Tpolairedubateau::createLeftColumn()
{
    using namespace tk;
    using tk::colours::skyBlue;

    Panel3 = new Panel(this);
    // The column holds three places, one above the other: GroupBox1 from 0, GroupBox2 or GroupBox3
    // from 168, GroupBox4 or GroupBox5 from 360. The last ends at 533, the panel's height.
    Panel3->setBounds(0, 50, 273, 533);
    Panel3->setAnchors(akLeft | akTop | akBottom);
    Panel3->setColor(skyBlue);
    GroupBox1 = new GroupBox(Panel3, QStringLiteral("Show graphics for "));
    GroupBox1->setBounds(0, 0, 273, 169);
    Label2 = new Label(GroupBox1, QStringLiteral("Wind speed selected"));
    Label2->setBounds(8, 22, 177, 20);
    Panel1 = new Panel(GroupBox1);
    Panel1->setBounds(8, 40, 257, 121);
    Panel1->setAnchors(akLeft | akTop | akRight);
    Panel1->setHint(QStringLiteral("Left click on wind speed color box to change color"));
    static const int swatchLeft[] = {0, 54, 104, 152, 204};
    for (int k = 1; k <= polargrid::kColumns; ++k) {
        // The tk:: is needed: inside this class, Shape alone names the array of swatches, despite
        // the using directive.
        Shape[static_cast<std::size_t>(k)] = new tk::Shape(Panel1);
        // Five swatches to a row: k = 5 gives left 204 and top 4; k = 7 gives index 1, so left 54
        // and top 70.
        Shape[static_cast<std::size_t>(k)]->setBounds(swatchLeft[(k - 1) % 5], k <= 5 ? 4 : 70, 33, 15);
    }
    CheckListBox1 = new CheckListBox(Panel1);
    CheckListBox1->setBounds(0, 22, 257, 24);
    CheckListBox1->setAnchors(akLeft | akTop | akRight);
    CheckListBox1->setColumns(5);
    // Item i stands under swatch i + 1: "12", index 2, is below Shape[3]. Items and swatches must
    // keep the same order.
    CheckListBox1->setItems(
        {QStringLiteral("4 "), QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20")});
    CheckListBox1->onClickCheck = [this] { CheckListBox1ClickCheck(); };
    CheckListBox1->onClick = [this] { CheckBox1Click(); };
    CheckListBox2 = new CheckListBox(Panel1);
    CheckListBox2->setBounds(0, 44, 257, 24);
    CheckListBox2->setAnchors(akLeft | akTop | akRight);
    CheckListBox2->setColumns(5);
    // The second row goes on from the first: item i stands above swatch i + 6, so "28", index 1,
    // belongs to Shape[7].
    CheckListBox2->setItems({QStringLiteral("24 "), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"),
                             QStringLiteral("40")});
    CheckListBox2->onClickCheck = [this] { CheckListBox2ClickCheck(); };
    CheckListBox2->onClick = [this] { CheckListBox2ClickCheck(); };
    BitBtn6 = new Button(Panel1, QStringLiteral("None"));
    BitBtn6->setBounds(8, 96, 81, 17);
    BitBtn6->setAnchors(akLeft | akBottom);
    BitBtn6->onClick = [this] { BitBtn6Click(); };
    BitBtn4 = new Button(Panel1, QStringLiteral("All"));
    // Mirrors "None": 8 pixels from the right edge of the 257-wide panel, and anchored to that
    // side.
    BitBtn4->setBounds(168, 96, 81, 17);
    BitBtn4->setAnchors(akRight | akBottom);
    BitBtn4->onClick = [this] { BitBtn4Click(); };

    GroupBox2 = new GroupBox(Panel3, QStringLiteral("Data used"));
    GroupBox2->setBounds(0, 168, 273, 193);
    // Makes and places a label in one call. Called without a text it gives an empty readout, 5
    // pixels wide in most calls, to be filled once there is data.
    auto label = [](QWidget *parent, int l, int t, int w, int h, const QString &text = {}) {
        auto *lb = new Label(parent, text);
        lb->setBounds(l, t, w, h);
        return lb;
    };
    Label9 = label(GroupBox2, 8, 32, 56, 21, QStringLiteral("Wind :"));
    Label12 = label(GroupBox2, 64, 32, 5, 21);
    Label17 = label(GroupBox2, 9, 52, 18, 24);
    Label14 = label(GroupBox2, 85, 52, 5, 22);
    Label16 = label(GroupBox2, 178, 52, 5, 22);
    Label20 = label(GroupBox2, 4, 74, 49, 20, QStringLiteral("Average"));
    // Same left as Label14 in the row above, as vmoyvent has the left of Label16, so each average
    // stands under its column.
    anglemoyvent = label(GroupBox2, 85, 72, 5, 21);
    vmoyvent = label(GroupBox2, 178, 74, 5, 21);
    Label11 = label(GroupBox2, 8, 98, 111, 21, QStringLiteral("Boat speed :"));
    Label13 = label(GroupBox2, 118, 98, 5, 21);
    Label18 = label(GroupBox2, 9, 122, 18, 24);
    Label15 = label(GroupBox2, 80, 122, 5, 22);
    Label19 = label(GroupBox2, 4, 144, 23, 20, QStringLiteral("Avg"));
    vmoy = label(GroupBox2, 50, 144, 5, 21);
    Label1 = label(GroupBox2, 90, 144, 42, 20, QStringLiteral("with % "));
    vmoypourcent = label(GroupBox2, 134, 144, 5, 21);
    // This box, "Filters" and "Ranges" are children of GroupBox2, so they show and hide with it.
    GroupBox7 = new GroupBox(GroupBox2, QStringLiteral("Boat name :"));
    GroupBox7->setBounds(160, 2, 110, 30);
    GroupBox7->setAnchors(akTop | akRight);
    nboat = label(GroupBox7, 4, 13, 25, 16, QStringLiteral("Boat"));
    nboat->setAnchors(akLeft | akTop | akRight);
    GroupBox6 = new GroupBox(GroupBox2, QStringLiteral("Filters"));
    GroupBox6->setBounds(184, 108, 86, 81);
    GroupBox6->setAnchors(akRight | akBottom);
    ecartv = label(GroupBox6, 6, 15, 69, 20, QStringLiteral("Ecart  maxi "));
    ecartvvent = label(GroupBox6, 6, 30, 69, 20, QStringLiteral("Ecart  maxi "));
    ecartdirvent = label(GroupBox6, 6, 45, 69, 20, QStringLiteral("Ecart  maxi "));
    pourcent = label(GroupBox6, 6, 60, 55, 20, QStringLiteral("Pourcent"));
    for (Label *l : {ecartv, ecartvvent, ecartdirvent, pourcent})
        l->setAnchors(akTop | akRight);
    GroupBox8 = new GroupBox(GroupBox2, QStringLiteral("Ranges"));
    GroupBox8->setBounds(0, 164, 185, 25);
    GroupBox8->setAnchors(akLeft | akBottom);
    rangeswind = label(GroupBox8, 48, 8, 43, 20, QStringLiteral("swind :"));
    rangedwind = label(GroupBox8, 116, 8, 47, 20, QStringLiteral("dwind : "));

    GroupBox3 = new GroupBox(Panel3, QStringLiteral("Modify this polar"));
    // The same rectangle as GroupBox2. Only one of the two should show at a time: this one is made
    // later and would cover the other.
    GroupBox3->setBounds(0, 168, 273, 193);
    // Until a recording mode is chosen, "Data used" and "Sea state" show.
    GroupBox3->setVisible(false);
    BitBtn5 = new Button(GroupBox3, QStringLiteral("Edit and modify this polar"));
    BitBtn5->setBounds(10, 33, 253, 38);
    BitBtn5->setAnchors(akLeft | akTop | akRight);
    BitBtn5->onClick = [this] { BitBtn5Click(); };
    Memo1 = new Memo(GroupBox3);
    Memo1->setBounds(10, 88, 253, 81);
    Memo1->setAnchors(akLeft | akTop | akRight);
    Memo1->setReadOnly(true);
    Memo1->setLines({QStringLiteral("Click on Edit button above "), QStringLiteral("or in spreadsheet to the right"),
                     QStringLiteral("or check \"Adjust polar...\"")});

    GroupBox4 = new GroupBox(Panel3, QStringLiteral("Load a polar"));
    // Shares its rectangle with GroupBox5, made further down; hidden at the start so that the sea
    // state shows.
    GroupBox4->setBounds(0, 360, 273, 173);
    GroupBox4->setAnchors(akLeft | akBottom);
    GroupBox4->setVisible(false);
    Label5 = label(GroupBox4, 8, 24, 149, 20, QStringLiteral("Choose an existing polar"));
    ComboBox1 = new ComboBox(GroupBox4);
    ComboBox1->setBounds(10, 54, 253, 28);
    ComboBox1->setAnchors(akLeft | akTop | akRight);
    ComboBox1->setMaxVisibleItems(15);
    // The window is the menu's parent and deletes it; the menu in turn owns the Rename1 action.
    PopupMenu1 = new QMenu(this);
    Rename1 = PopupMenu1->addAction(QStringLiteral("Rename"));
    ComboBox1->onClick = [this] { ComboBox1Click(); };
    // A change of entry saves the polar on show before loading the new one; the click handler
    // above only decides whether "Rename" appears in the menu.
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    ComboBox1->onKeyPress = [this](QKeyEvent *key, bool &accept) { ComboBox1KeyPress(key, accept); };
    // The text names a listed polar: nothing is typed, pasted or dropped into it.
    ComboBox1->lineEdit()->setReadOnly(true);
    ComboBox1->setPopupMenu(PopupMenu1);
    // Rename1 is a QAction, without the onClick of the toolkit's controls, so a Qt signal carries
    // it. Giving the window as context ends the connection when the window goes.
    QObject::connect(Rename1, &QAction::triggered, this, [this] { tk::fire([this] { Rename1Click(); }); });
    BitBtn2 = new Button(GroupBox4, QStringLiteral("OK"));
    BitBtn2->setBounds(216, 85, 41, 28);
    BitBtn2->setAnchors(akLeft | akRight | akBottom);
    // The load does not depend on this button being pressed: ComboBox1Change, RadioGroup1Click and
    // Rename1Click call BitBtn2Click directly.
    BitBtn2->onClick = [this] { BitBtn2Click(); };
    BitBtn8 = new Button(GroupBox4, QStringLiteral("Edit a new polar"));
    // Covers the whole of BitBtn2 (x 216 to 257, y 85 to 113) and is made after it.
    BitBtn8->setBounds(10, 80, 253, 38);
    BitBtn8->setAnchors(akLeft | akRight | akBottom);
    BitBtn8->onClick = [this] { BitBtn8Click(); };

    GroupBox5 = new GroupBox(Panel3, QStringLiteral("Sea state"));
    GroupBox5->setBounds(0, 360, 273, 173);
    GroupBox5->setAnchors(akLeft | akBottom);
    RadioGroup1 = new RadioGroup(GroupBox5);
    RadioGroup1->setBounds(10, 16, 253, 64);
    RadioGroup1->setAnchors(akLeft | akTop | akRight);
    RadioGroup1->setColumns(2);
    // The index is the sea state given to nompolairemer: 0 is the plain boat name, 2 adds " rough
    // sea". Reordering the items would load the wrong polars.
    RadioGroup1->setItems(
        {QStringLiteral("Typical"), QStringLiteral("Quiet"), QStringLiteral("Rough"), QStringLiteral("Roughest")});
    // Chosen before onClick is assigned, so that it cannot start RadioGroup1Click: the load behind
    // it uses nompolaire and Image1, which do not exist yet.
    RadioGroup1->setItemIndex(0);
    RadioGroup1->setHint(QStringLiteral("This is simply a convenient way to organize files for Sea State,."));
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    Memo2 = new Memo(GroupBox5);
    Memo2->setBounds(4, 82, 267, 60);
    Memo2->setAnchors(akAll);
    Memo2->setReadOnly(true);
    Memo2->setLines({QStringLiteral("If Quiet, Rought or Rougest is checked "),
                     QStringLiteral("the polar name is auto changed, otherwise"),
                     QStringLiteral("if Typical is checked, it's the polar with the boat name.")});
}

// The right column: the spreadsheet, the polar's name and the boat picture.
void Tpolairedubateau::createRightColumn()
{
    using namespace tk;
    using tk::colours::skyBlue;

    Panel4 = new Panel(this);
    Panel4->setBounds(704, 50, 325, 533);
    Panel4->setAnchors(akTop | akRight | akBottom);
    Panel4->setColor(skyBlue);
    // Eleven columns: one for the headings and one for each of the ten curves.
    StringGrid1 = new StringGrid(Panel4, 11, 21);
    StringGrid1->setBounds(0, 0, 320, 455);
    StringGrid1->setAnchors(akAll);
    StringGrid1->onClick = [this] { StringGrid1Click(); };
    // A narrow face, because eleven columns share 320 pixels, about 29 each. Where it is not
    // installed, Qt picks a substitute whose widths may differ.
    QFont gridFont(QStringLiteral("Arial Narrow"));
    gridFont.setBold(true);
    gridFont.setPointSize(8);
    StringGrid1->setCellFont(gridFont);
    nompolaire = new Label(Panel4);
    // The layout gives the polar name the spreadsheet's width.
    nompolaire->setAutoSize(false);
    // Just below the spreadsheet, which ends at 455. The top of this label also serves
    // FormContextPopup as the lower limit of the graph.
    nompolaire->setBounds(0, 460, 300, 30);
    nompolaire->setAnchors(akRight | akBottom);
    nompolaire->setHint(QStringLiteral("Click to stop recording or recording (red not recording )"));
    nompolaire->onClick = [this] { nompolaireClick(); };
    Image1 = new Image(Panel4);
    // Lies over the left end of nompolaire, so it has to be made after it.
    Image1->setBounds(4, 462, 30, 25);
    Image1->setAnchors(akLeft | akBottom);
    Image1->setPixmap(boatPicture());
    // Hidden until BitBtn2Click loads a polar; it then shows only if the name is one of the boat's
    // four.
    Image1->setVisible(false);
}

} // namespace lespolaires
