// The settings window's components at their design places, frame by frame.

#include "instruments/configurerleport.h"

#include "toolkit/model/colours.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace configurerleport {

namespace {

using tk::colours::cream;
using tk::colours::silver;

// The frames' titles are bold italic narrow; the controls inside keep the
// window's own font.
QFont frameFont()
{
    QFont f(QStringLiteral("Arial Narrow"));
    // pixelSize() is -1 when the application font is sized in points, in which case 14 is used. A
    // 13-pixel font gives titles of 14 pixels.
    f.setPixelSize(QApplication::font().pixelSize() > 0 ? QApplication::font().pixelSize() + 1 : 14);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

QFont controlFont()
{
    QFont f = QApplication::font();
    // Not idle: in Qt a widget takes from its parent those font attributes that were not set
    // explicitly. Setting the family to itself marks it as set, and the two calls below do the
    // same for weight and slant; otherwise the frame's bold italic Arial Narrow could pass to the
    // controls inside.
    f.setFamily(f.family());
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// The bounds are relative to the parent, which is either the window or another frame. The font set
// here is passed down to child widgets, which is why the controls placed inside are given
// controlFont.
tk::GroupBox *frame(QWidget *parent, const QString &caption, int l, int t, int w, int h)
{
    auto *g = new tk::GroupBox(parent, caption);
    g->setFont(frameFont());
    g->setBounds(l, t, w, h);
    return g;
}

tk::Label *label(QWidget *parent, const QString &caption, int l, int t)
{
    auto *lb = new tk::Label(parent, caption);
    lb->setFont(controlFont());
    // Only the position changes: the label's own size is read back and passed on. The font is set
    // before this because the size of a text depends on it.
    lb->setBounds(l, t, lb->width(), lb->height());
    return lb;
}

// Builds a radio group with its design choice, item being the index counted from 0. The items are
// set before the index, which refers to them. No click handler is attached yet, so presetting the
// choice runs none of the window's code.
tk::RadioGroup *choice(QWidget *parent, const QString &caption, const QStringList &items, int columns, int item, int l,
                       int t, int w, int h)
{
    auto *g = new tk::RadioGroup(parent, caption);
    g->setFont(controlFont());
    g->setBounds(l, t, w, h);
    g->setColumns(columns);
    g->setItems(items);
    g->setItemIndex(item);
    return g;
}

// A bin tolerance's box, and its arrows with their own position.
tk::Edit *toleranceBox(QWidget *parent, const QString &text)
{
    auto *e = new tk::Edit(parent);
    e->setFont(controlFont());
    // Fixed because both boxes stand in frames of the same size, 257 by 49. The box ends at 228,
    // just left of the arrows at 232 and 234.
    e->setBounds(200, 18, 28, 30);
    e->setText(text);
    return e;
}

tk::UpDown *arrows(QWidget *parent, const QRect &at, int min, int max, int position)
{
    auto *u = new tk::UpDown(parent);
    u->setBounds(at.x(), at.y(), at.width(), at.height());
    // The limits go in before the position, so that the position is set against its real range.
    u->setLimits(min, max);
    u->setPosition(position);
    return u;
}

} // namespace

// Builds the port object, the frames and the buttons, then attaches the handlers. That order lets
// a handler reach controls of another frame, since by then they all exist.
void Tconfport::createComponents()
{
    // The window owns the port. "None" and 4800 are placeholders until FormCreate sets the port
    // name and speed from the settings.
    portgps = new comport::ComPort(this);
    portgps->setPort(QStringLiteral("None"));
    portgps->setBaudRate(4800);

    // Neighbouring frames overlap by one pixel so that their borders coincide: the port frame ends
    // at 369 and the next one starts at 368. The last one ends at 744 + 257 = 1001, the client
    // width set in the constructor, so a change of one width shifts the others.
    createPortFrame();
    createExportFrame();
    createSentencesFrame();
    createSourcesFrame();
    createFiltersFrame();

    BitBtn1 = new tk::Button(this, QStringLiteral("     Boat Name"));
    BitBtn1->setBounds(16, 368, 329, 33);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    BitBtn2 = new tk::Button(this, QStringLiteral(" Color Settings"));
    BitBtn2->setBounds(424, 368, 121, 33);

    // The design's choices are in place: from here on the handlers run.
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    RadioGroup3->onClick = [this] { RadioGroup3Click(); };
    RadioGroup4->onClick = [this] { RadioGroup4Click(); };
    RadioGroup5->onClick = [this] { RadioGroup5Click(); };
    RadioGroup6->onClick = [this] { RadioGroup6Click(); };
    RadioGroup7->onClick = [this] { RadioGroup7Click(); };
    RadioGroup8->onClick = [this] { RadioGroup8Click(); };
    CheckListBox1->onClick = [this] { CheckListBox1Click(); };
    CheckListBox2->onClick = [this] { CheckListBox2Click(); };
    CheckBox1->onClick = [this] { CheckBox1Click(); };
    CheckBox2->onClick = [this] { CheckBox2Click(); };
    // allow is passed on by reference, so the handler can refuse the step by clearing it.
    UpDown1->onChangingEx = [this](bool &allow, int v, tk::UpDownDirection d) { UpDown1ChangingEx(allow, v, d); };
    UpDown2->onChangingEx = [this](bool &allow, int v, tk::UpDownDirection d) { UpDown2ChangingEx(allow, v, d); };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] { BitBtn2Click(); };
}

// "Port COM": the port and its speed.
void Tconfport::createPortFrame()
{
    GroupBox1 = frame(this, QStringLiteral("Port COM"), 0, 0, 369, 89);
    GroupBox1->onClick = [this] { CheckBox1Click(); };
    Label2 = label(GroupBox1, QStringLiteral("Speed"), 210, 12);
    // Both boxes are of one class; the kind decides whether it offers ports or baud rates.
    // FormActivate selects the current values in them.
    ComComboBox1 = new comport::ComComboBox(GroupBox1, comport::ComComboBox::Kind::Ports);
    ComComboBox1->setFont(controlFont());
    ComComboBox1->setBounds(6, 36, 147, 28);
    ComComboBox1->setColor(cream);
    ComComboBox2 = new comport::ComComboBox(GroupBox1, comport::ComComboBox::Kind::BaudRates);
    ComComboBox2->setFont(controlFont());
    ComComboBox2->setBounds(207, 36, 114, 28);
    ComComboBox2->setColor(cream);
}

// "Create and Export .pol files": the export type, the copy folder and the
// recording option.
void Tconfport::createExportFrame()
{
    GroupBox3 = frame(this, QStringLiteral("Create and Export .pol files"), 0, 88, 369, 273);
    RadioGroup4 = choice(GroupBox3, QStringLiteral("Create Type"),
                         {QStringLiteral("Bluewater-OpenCpn"), QStringLiteral("Maxsea"), QStringLiteral("qtVlm")}, 3, 0,
                         0, 32, 455, 65);
    CheckBox1 = new tk::CheckBox(GroupBox3, QStringLiteral("send them  to...."));
    CheckBox1->setFont(controlFont());
    CheckBox1->setBounds(8, 148, 145, 33);
    CheckBox1->setHint(QStringLiteral("check to save them in the directory specified"));
    Label1 = new tk::Label(GroupBox3);
    // Without this the label could resize itself to its text; it has to keep its 209 by 25 pixels
    // however long the folder name is.
    Label1->setAutoSize(false);
    Label1->setFont(controlFont());
    Label1->setBounds(152, 152, 209, 25);
    Label1->setColor(cream);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setIndent(4);
    Label1->setHint(QStringLiteral("Click right to  see files or change the directory"));
    // The menu belongs to the window and the actions belong to the menu, so none of them needs
    // deleting by hand.
    PopupMenu1 = new QMenu(this);
    Seethefilesinthatdirectory1 = PopupMenu1->addAction(QStringLiteral("See the files in that directory"));
    Changethisdirectory1 = PopupMenu1->addAction(QStringLiteral("Change this directory"));
    // Passing this as the context ends the connection when the window is destroyed, so the lambda
    // cannot run on a dead window.
    QObject::connect(Seethefilesinthatdirectory1, &QAction::triggered, this,
                     [this] { tk::fire([this] { Seethefilesinthatdirectory1Click(); }); });
    QObject::connect(Changethisdirectory1, &QAction::triggered, this,
                     [this] { tk::fire([this] { Changethisdirectory1Click(); }); });
    // Qt emits customContextMenuRequested only under this policy. The signal gives the point in
    // the label's own coordinates, whereas popup expects screen coordinates, hence mapToGlobal
    // below.
    Label1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Label1, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &at) { PopupMenu1->popup(Label1->mapToGlobal(at)); });
    // A frame within GroupBox3, so its place counts from there: 200 + 73 = 273, flush with the
    // bottom of the outer frame.
    GroupBox8 = frame(GroupBox3, QStringLiteral("Option recording new value"), 0, 200, 369, 73);
    CheckBox2 = new tk::CheckBox(GroupBox8, QStringLiteral("Recording only if the new value is higher"));
    CheckBox2->setFont(controlFont());
    CheckBox2->setBounds(16, 32, 313, 33);
    // Ticked before onClick is attached, so CheckBox2Click does not run for the design state.
    CheckBox2->setChecked(true);
}

// "The NMEA sentences": the GPS's and the instruments'.
void Tconfport::createSentencesFrame()
{
    GroupBox2 = frame(this, QStringLiteral("The NMEA sentences"), 368, 0, 225, 361);
    Label3 = label(GroupBox2, QStringLiteral("The GPS"), 16, 24);
    CheckListBox1 = new tk::CheckListBox(GroupBox2);
    CheckListBox1->setFont(controlFont());
    CheckListBox1->setBounds(8, 48, 97, 25);
    CheckListBox1->setColor(cream);
    CheckListBox1->setItemHeight(21);
    // RMC has to stay item 0: cochephrases and controlevitesse look it up by that index.
    CheckListBox1->setItems({QStringLiteral("RMC")});
    Label4 = label(GroupBox2, QStringLiteral("The Instruments"), 24, 80);
    CheckListBox2 = new tk::CheckListBox(GroupBox2);
    CheckListBox2->setFont(controlFont());
    CheckListBox2->setBounds(8, 104, 209, 89);
    CheckListBox2->setColor(cream);
    CheckListBox2->setItemHeight(21);
    // The order is a contract: cochephrases and the two source checks use the indexes 0 MWV, 1
    // VHW, 2 VWR and 3 HDG, and phrases holds the same order shifted by one. Four rows of 21
    // pixels take 84 of the 89 available, so a fifth sentence would need a taller list.
    CheckListBox2->setItems({QStringLiteral("MWV ( Vent )"), QStringLiteral("VHW ( le speedo )"),
                             QStringLiteral("VWR ( Vent apparent )"), QStringLiteral("HDG ( Compas )")});
    Label9 = label(GroupBox2, QStringLiteral("Checked HDG if you want the current"), 8, 208);
    Label6 = label(GroupBox2, QStringLiteral("With VWR the real wind is calculate   "), 8, 296);
}

// "Data to use": the wind and boat-speed sources.
void Tconfport::createSourcesFrame()
{
    GroupBox4 = frame(this, QStringLiteral("Data to use"), 592, 0, 153, 401);
    GroupBox4->setColor(silver);
    // Item 0 is real wind and item 1 apparent wind, as affichesources expects; -1 stands for no
    // wind source.
    RadioGroup2 = choice(GroupBox4, QString(), {QStringLiteral("Real wind"), QStringLiteral("Apparent wind")}, 1, 0, 0,
                         24, 150, 97);
    // controlevitesse and cochephrases select 0 for the speedo and 1 for the GPS, so the items
    // cannot be swapped here alone.
    RadioGroup3 = choice(GroupBox4, QString(), {QStringLiteral("Speedo speed"), QStringLiteral("GPS speed")}, 1, 0, 0,
                         128, 150, 105);
    // A disabled source stays readable on the silver frame.
    for (tk::RadioGroup *g : {RadioGroup2, RadioGroup3}) {
        // The palette is copied, changed for the disabled state and set back, so the enabled look
        // stays the same. Light is made silver because styles that etch disabled text draw its
        // shadow in that colour, and it then merges with the frame.
        QPalette p = g->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, tk::colours::disabledText);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, tk::colours::disabledText);
        p.setColor(QPalette::Disabled, QPalette::Light, silver);
        g->setPalette(p);
    }
}

// "Data filters ": the differences, the ranges, the new value's share and
// the averaging time.
void Tconfport::createFiltersFrame()
{
    GroupBox5 = frame(this, QStringLiteral("Data filters "), 744, 0, 257, 401);
    GroupBox5->setColor(silver);
    // The seven filter groups are 49 pixels high and placed 48 apart, from 24 to 312, so that
    // adjoining borders coincide. The preset index 2 is the third item, "4 nds".
    RadioGroup1 =
        choice(GroupBox5, QStringLiteral("Maxi diff speed wind"),
               {QStringLiteral("1 nd"), QStringLiteral("2 nds"), QStringLiteral("4 nds"), QStringLiteral("10 nds")}, 4,
               2, 0, 24, 257, 49);
    GroupBox6 = frame(GroupBox5, QStringLiteral("Recording range speed wind"), 0, 72, 257, 49);
    Label7 = label(GroupBox6, QStringLiteral("4 -8-12-16-20-24-28-32-36 +-  "), 4, 24);
    Edit1 = toleranceBox(GroupBox6, QStringLiteral("2"));
    // The position is separate from the number in the box: here the arrows start at 0 beside a
    // "2", and UpDown2 starts at 3 beside a "4". Neither box can therefore be filled straight from
    // its arrows' position.
    UpDown1 = arrows(GroupBox6, QRect(232, 17, 21, 32), -20, 20, 0);
    RadioGroup7 = choice(GroupBox5, QStringLiteral("Maxi diff dir wind"),
                         {QStringLiteral("1 °"), QStringLiteral("2 °"), QStringLiteral("4 °"), QStringLiteral("10 °")},
                         4, 2, 0, 120, 257, 49);
    GroupBox7 = frame(GroupBox5, QStringLiteral("Recording range dir wind"), 0, 168, 257, 49);
    Label8 = label(GroupBox7, QStringLiteral("24-32-40-48-56-64-72 80... +- "), 4, 24);
    Edit2 = toleranceBox(GroupBox7, QStringLiteral("4"));
    UpDown2 = arrows(GroupBox7, QRect(234, 18, 21, 30), -8, 8, 3);
    RadioGroup5 =
        choice(GroupBox5, QStringLiteral("Maxi diff speed boat"),
               {QStringLiteral("1 nd"), QStringLiteral("3 nds"), QStringLiteral("5 nds"), QStringLiteral("10nds")}, 4,
               2, 0, 216, 257, 49);
    // Index 0 presets "100", the first item; the items run downward from there to "25".
    RadioGroup8 = choice(GroupBox5, QStringLiteral("Percent new value with old"),
                         {QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("25")}, 4,
                         0, 0, 264, 257, 49);
    // Index 2 presets an average over 10 s.
    RadioGroup6 = choice(GroupBox5, QStringLiteral("Time average on"),
                         {QStringLiteral("1 s"), QStringLiteral("5 s"), QStringLiteral("10 s"), QStringLiteral("15 s")},
                         4, 2, 0, 312, 257, 49);
    // The numbers follow the groups from top to bottom: 10 and 2 for wind speed, 10 and 4 for wind
    // direction, 10 for boat speed, 100 percent and 1 s. Moving a group or changing its items
    // means changing this text too.
    Label5 = new tk::Label(GroupBox5, QStringLiteral("No filter: Enter 10 -2-10-4-10-100-1"));
    Label5->setFont(controlFont());
    Label5->setBounds(6, 368, 249, 22);
}

} // namespace configurerleport
