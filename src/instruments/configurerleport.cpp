// The settings window: its components, its creation, activation and
// closing, and the checks of the speed and wind sources.

#include "instruments/configurerleport.h"

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "toolkit/colours.h"
#include "toolkit/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace configurerleport {

namespace {

using tk::colours::cream;
using tk::colours::lime;
using tk::colours::red;
using tk::colours::silver;
using tk::colours::skyBlue;

// The frames' titles are bold italic narrow; the controls inside keep the
// window's own font.
QFont frameFont()
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPixelSize(QApplication::font().pixelSize() > 0 ? QApplication::font().pixelSize() + 1 : 14);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

QFont controlFont()
{
    QFont f = QApplication::font();
    f.setFamily(f.family());
    f.setBold(false);
    f.setItalic(false);
    return f;
}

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
    lb->setBounds(l, t, lb->width(), lb->height());
    return lb;
}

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
    e->setBounds(200, 18, 28, 30);
    e->setText(text);
    return e;
}

tk::UpDown *arrows(QWidget *parent, const QRect &at, int min, int max, int position)
{
    auto *u = new tk::UpDown(parent);
    u->setBounds(at.x(), at.y(), at.width(), at.height());
    u->setLimits(min, max);
    u->setPosition(position);
    return u;
}

// The timer rule of the speed check, by the main window's recording mode:
// the recording modes run the recorder unless the sentence list shows the
// off look, Manual Edit stops it, no mode leaves it alone.
void regletimer()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    const int mode = w->RadioGroup2->itemIndex();
    if (mode >= 0 && mode <= 2) {
        if (w->ListBox1->color() != red)
            w->Timer1->setEnabled(true);
    } else if (mode == 3) {
        w->Timer1->setEnabled(false);
    }
}

} // namespace

Tconfport::Tconfport()
{
    setObjectName(QStringLiteral("confport"));
    setCaption(QStringLiteral("Configure "));
    setBorder(tk::BorderStyle::Single, tk::BorderIcon::SystemMenu);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(1001, 404);
    setColor(skyBlue);
    createComponents();
    onActivate = [this] { FormActivate(); };
    onClose = [this] { FormClose(); };
}

void Tconfport::createComponents()
{
    portgps = new comport::ComPort(this);
    portgps->setPort(QStringLiteral("None"));
    portgps->setBaudRate(4800);

    // "Port COM".
    GroupBox1 = frame(this, QStringLiteral("Port COM"), 0, 0, 369, 89);
    GroupBox1->onClick = [this] { CheckBox1Click(); };
    Label2 = label(GroupBox1, QStringLiteral("Speed"), 210, 12);
    ComComboBox1 = new comport::ComComboBox(GroupBox1, comport::ComComboBox::Kind::Ports);
    ComComboBox1->setFont(controlFont());
    ComComboBox1->setBounds(6, 36, 147, 28);
    ComComboBox1->setColor(cream);
    ComComboBox2 = new comport::ComComboBox(GroupBox1, comport::ComComboBox::Kind::BaudRates);
    ComComboBox2->setFont(controlFont());
    ComComboBox2->setBounds(207, 36, 114, 28);
    ComComboBox2->setColor(cream);

    // "Create and Export .pol files".
    GroupBox3 = frame(this, QStringLiteral("Create and Export .pol files"), 0, 88, 369, 273);
    RadioGroup4 = choice(GroupBox3, QStringLiteral("Create Type"),
                         {QStringLiteral("Bluewater-OpenCpn"), QStringLiteral("Maxsea"), QStringLiteral("qtVlm")}, 3, 0,
                         0, 32, 455, 65);
    CheckBox1 = new tk::CheckBox(GroupBox3, QStringLiteral("send them  to...."));
    CheckBox1->setFont(controlFont());
    CheckBox1->setBounds(8, 148, 145, 33);
    CheckBox1->setHint(QStringLiteral("check to save them in the directory specified"));
    Label1 = new tk::Label(GroupBox3);
    Label1->setAutoSize(false);
    Label1->setFont(controlFont());
    Label1->setBounds(152, 152, 209, 25);
    Label1->setColor(cream);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setIndent(4);
    Label1->setHint(QStringLiteral("Click right to  see files or change the directory"));
    PopupMenu1 = new QMenu(this);
    Seethefilesinthatdirectory1 = PopupMenu1->addAction(QStringLiteral("See the files in that directory"));
    Changethisdirectory1 = PopupMenu1->addAction(QStringLiteral("Change this directory"));
    QObject::connect(Seethefilesinthatdirectory1, &QAction::triggered, this,
                     [this] { tk::fire([this] { Seethefilesinthatdirectory1Click(); }); });
    QObject::connect(Changethisdirectory1, &QAction::triggered, this,
                     [this] { tk::fire([this] { Changethisdirectory1Click(); }); });
    Label1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Label1, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &at) { PopupMenu1->popup(Label1->mapToGlobal(at)); });
    GroupBox8 = frame(GroupBox3, QStringLiteral("Option recording new value"), 0, 200, 369, 73);
    CheckBox2 = new tk::CheckBox(GroupBox8, QStringLiteral("Recording only if the new value is higher"));
    CheckBox2->setFont(controlFont());
    CheckBox2->setBounds(16, 32, 313, 33);
    CheckBox2->setChecked(true);

    // "The NMEA sentences".
    GroupBox2 = frame(this, QStringLiteral("The NMEA sentences"), 368, 0, 225, 361);
    Label3 = label(GroupBox2, QStringLiteral("The GPS"), 16, 24);
    CheckListBox1 = new tk::CheckListBox(GroupBox2);
    CheckListBox1->setFont(controlFont());
    CheckListBox1->setBounds(8, 48, 97, 25);
    CheckListBox1->setColor(cream);
    CheckListBox1->setItemHeight(21);
    CheckListBox1->setItems({QStringLiteral("RMC")});
    Label4 = label(GroupBox2, QStringLiteral("The Instruments"), 24, 80);
    CheckListBox2 = new tk::CheckListBox(GroupBox2);
    CheckListBox2->setFont(controlFont());
    CheckListBox2->setBounds(8, 104, 209, 89);
    CheckListBox2->setColor(cream);
    CheckListBox2->setItemHeight(21);
    CheckListBox2->setItems({QStringLiteral("MWV ( Vent )"), QStringLiteral("VHW ( le speedo )"),
                             QStringLiteral("VWR ( Vent apparent )"), QStringLiteral("HDG ( Compas )")});
    Label9 = label(GroupBox2, QStringLiteral("Checked HDG if you want the current"), 8, 208);
    Label6 = label(GroupBox2, QStringLiteral("With VWR the real wind is calculate   "), 8, 296);

    // "Data to use".
    GroupBox4 = frame(this, QStringLiteral("Data to use"), 592, 0, 153, 401);
    GroupBox4->setColor(silver);
    RadioGroup2 = choice(GroupBox4, QString(), {QStringLiteral("Real wind"), QStringLiteral("Apparent wind")}, 1, 0, 0,
                         24, 150, 97);
    RadioGroup3 = choice(GroupBox4, QString(), {QStringLiteral("Speedo speed"), QStringLiteral("GPS speed")}, 1, 0, 0,
                         128, 150, 105);
    // A disabled source stays readable on the silver frame.
    for (tk::RadioGroup *g : {RadioGroup2, RadioGroup3}) {
        QPalette p = g->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(112, 112, 112));
        p.setColor(QPalette::Disabled, QPalette::Light, QColor(192, 192, 192));
        g->setPalette(p);
    }

    // "Data filters ".
    GroupBox5 = frame(this, QStringLiteral("Data filters "), 744, 0, 257, 401);
    GroupBox5->setColor(silver);
    RadioGroup1 =
        choice(GroupBox5, QStringLiteral("Maxi diff speed wind"),
               {QStringLiteral("1 nd"), QStringLiteral("2 nds"), QStringLiteral("4 nds"), QStringLiteral("10 nds")}, 4,
               2, 0, 24, 257, 49);
    GroupBox6 = frame(GroupBox5, QStringLiteral("Recording range speed wind"), 0, 72, 257, 49);
    Label7 = label(GroupBox6, QStringLiteral("4 -8-12-16-20-24-28-32-36 +-  "), 4, 24);
    Edit1 = toleranceBox(GroupBox6, QStringLiteral("2"));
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
    RadioGroup8 = choice(GroupBox5, QStringLiteral("Percent new value with old"),
                         {QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("25")}, 4,
                         0, 0, 264, 257, 49);
    RadioGroup6 = choice(GroupBox5, QStringLiteral("Time average on"),
                         {QStringLiteral("1 s"), QStringLiteral("5 s"), QStringLiteral("10 s"), QStringLiteral("15 s")},
                         4, 2, 0, 312, 257, 49);
    Label5 = new tk::Label(GroupBox5, QStringLiteral("No filter: Enter 10 -2-10-4-10-100-1"));
    Label5->setFont(controlFont());
    Label5->setBounds(6, 368, 249, 22);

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
    UpDown1->onChangingEx = [this](bool &allow, int v, tk::UpDownDirection d) { UpDown1ChangingEx(allow, v, d); };
    UpDown2->onChangingEx = [this](bool &allow, int v, tk::UpDownDirection d) { UpDown2ChangingEx(allow, v, d); };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] { BitBtn2Click(); };
}

void Tconfport::FormCreate()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    nbechantillons.fill(0);
    choisirleportenrgps();
    // The port stays closed until the main window's activation opens it.
    portgps->setPort(nomportgps);
    portgps->setBaudRate(comport::baudRateOf(vitesseport));
    w->Label23->setCaption(nomportgps);

    lirerangesw();
    lirerangeaw();
    choisirphases();
    lirerecup();
    liredonnevent();
    liredonnevitesse();
    liretypepol();
    lireecart();
    lireecartvvent();
    lireecartdirvent();
    liremoyenne();
    lirekpourcent();
    lireknew();

    affichesources(true);

    CheckBox1->setChecked(!Label1->caption().isEmpty());
    CheckBox1Click();
}

void Tconfport::FormActivate()
{
    setCaption(QStringLiteral("Configure "));
    choisirleportenrgps();
    // A name that the system does not list (a pseudo-terminal, a device
    // plugged in later) is shown as typed, so that closing keeps it.
    if (!ComComboBox1->selectText(nomportgps) && !nomportgps.isEmpty())
        ComComboBox1->setText(nomportgps);
    ComComboBox2->selectText(vitesseport);

    liredonnevitesse();
    choisirphases();
    liredonnevent();

    controlevitesse();
    controlevent();

    lireecart();
    lireecartvvent();
    lireecartdirvent();
    liremoyenne();
    lirekpourcent();
    lirerangesw();
    lirerangeaw();
    lireknew();

    affichereglages();
}

void Tconfport::FormClose()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    enregistrerangesw();
    enregistrerangeaw();
    enregistrekpourcent();
    enregistremoyenne();
    enregistreecart();
    enregistreecartvvent();
    enregistreecartdirvent();
    enregistredonnevent();
    enregistredonnevitesse();
    enregistrerecup();
    enregistreleportgps();
    enregistrephases();
    enregistretypepol();
    enregistreknew();

    w->Label23->setCaption(nomportgps);
    // A port given no name is closed, never opened under "None".
    if (portgps->connected() && !comport::ComPort::isNamed(nomportgps))
        portgps->close();
    portgps->setPort(nomportgps);
    if (!portgps->connected() && comport::ComPort::isNamed(portgps->port())) {
        portgps->open();
        w->Label23->setColor(lime);
    }

    affichesources(false);
    affichereglages();
    lespolaires::nbvitesse = 0;
    lespolaires::nbvent = 0;
}

void Tconfport::affichesources(bool creation)
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    switch (RadioGroup2->itemIndex()) {
    case 0:
        w->Label12->setCaption(QStringLiteral("Réel"));
        break;
    case 1:
        w->Label12->setCaption(QStringLiteral("Apparent"));
        break;
    default:
        break;
    }
    switch (RadioGroup3->itemIndex()) {
    case 0:
        w->Label13->setCaption(QStringLiteral("Speedo"));
        break;
    case 1:
        w->Label13->setCaption(QStringLiteral("GPS"));
        break;
    default:
        // Only the creation empties the wind label too.
        if (creation)
            w->Label12->setCaption(QString());
        w->Label13->setCaption(QString());
        w->Label15->setCaption(QStringLiteral("No speed data !"));
        break;
    }
}

void Tconfport::affichereglages()
{
    using namespace lespolaires;
    Tpolairedubateau *w = polairedubateau;
    w->rangeswind->setCaption(QStringLiteral("Swind : ") + Edit1->text());
    w->rangedwind->setCaption(QStringLiteral("Dwind : ") + Edit2->text());
    w->pourcent->setCaption(QStringLiteral("% ") + QString::number(kpourcent));
    w->Label19->setCaption(QStringLiteral("Avg / ") + QString::number(dureemoyenne));
    w->ecartv->setCaption(QStringLiteral("Dif sboat  ") + QString::number(seuilecart));
    w->ecartvvent->setCaption(QStringLiteral("Dif swind ") + QString::number(seuilecartvvent));
    w->ecartdirvent->setCaption(QStringLiteral("Dif dirwind ") + QString::number(seuilecartdirvent));
    w->nboat->setCaption(nomdubateau);
}

void Tconfport::afficheportseul()
{
    for (tk::ControlBase *c :
         std::initializer_list<tk::ControlBase *>{BitBtn1, BitBtn2, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        c->setVisible(false);
    // The window shrinks around the "Port COM" frame.
    setFixedSize(GroupBox1->left() + GroupBox1->width(), GroupBox1->top() + GroupBox1->height());
}

void Tconfport::affichetout()
{
    for (tk::ControlBase *c :
         std::initializer_list<tk::ControlBase *>{BitBtn1, BitBtn2, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        c->setVisible(true);
    setFixedSize(1001, 404);
}

void cochephrases()
{
    Tconfport *f = confport;
    f->CheckListBox1->setChecked(0, phrases[0] == 1);
    for (int i = 0; i < 4; ++i)
        f->CheckListBox2->setChecked(i, phrases[static_cast<std::size_t>(i + 1)] == 1);

    const bool rmc = f->CheckListBox1->checked(0);
    const bool vhw = f->CheckListBox2->checked(1);
    if (!rmc && !vhw) {
        f->RadioGroup3->setItemIndex(-1);
        f->RadioGroup3->setEnabled(false);
    } else if (!rmc) {
        f->RadioGroup3->setItemIndex(0);
        f->RadioGroup3->setEnabled(false);
    } else if (!vhw) {
        f->RadioGroup3->setItemIndex(1);
        f->RadioGroup3->setEnabled(false);
    } else {
        f->RadioGroup3->setEnabled(true);
    }

    if (f->CheckListBox2->checked(0) || f->CheckListBox2->checked(2)) {
        f->RadioGroup2->setEnabled(true);
    } else {
        f->RadioGroup2->setItemIndex(-1);
        f->RadioGroup2->setEnabled(false);
    }
}

void controlevitesse()
{
    Tconfport *f = confport;
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    const bool rmc = f->CheckListBox1->checked(0);
    const bool vhw = f->CheckListBox2->checked(1);
    if (!rmc && !vhw) {
        f->RadioGroup3->setItemIndex(-1);
        f->RadioGroup3->setEnabled(false);
        w->Label13->setCaption(QString());
        w->Label12->setCaption(QString());
        w->Label18->setCaption(QStringLiteral("No speed data !"));
        w->Label17->setCaption(QStringLiteral("No wind data ! "));
        w->Timer1->setEnabled(false);
        GPS::vitessegps.clear();
        GPS::vitessespeedo.clear();
        tk::showMessage(QStringLiteral("No speedo and no gps ! you must check RMC or VHW"));
        return;
    }
    if (!rmc) {
        f->RadioGroup3->setItemIndex(0);
        GPS::valvitessegps = GPS::valvitessespeedo;
        w->Label13->setCaption(QStringLiteral("Speedo"));
        f->RadioGroup3->setEnabled(false);
        regletimer();
    } else if (!vhw) {
        w->Label13->setCaption(QStringLiteral("GPS"));
        f->RadioGroup3->setItemIndex(1);
        regletimer();
        f->RadioGroup3->setEnabled(false);
    } else {
        f->RadioGroup3->setEnabled(true);
    }
}

void controlevent()
{
    Tconfport *f = confport;
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    if (!f->CheckListBox2->checked(0) && !f->CheckListBox2->checked(2)) {
        f->RadioGroup2->setItemIndex(-1);
        f->RadioGroup2->setEnabled(false);
        w->Label14->setCaption(QString());
        w->Label16->setCaption(QString());
        w->Label17->setCaption(QStringLiteral("No wind data ! "));
        w->Label18->setCaption(QStringLiteral("No speed data !"));
        w->Timer1->setEnabled(false);
        GPS::ventappvitesse.clear();
        GPS::ventreelvitesse.clear();
        GPS::ventappangle.clear();
        GPS::ventreelangle.clear();
        tk::showMessage(QStringLiteral("No wind data ! you must check MWV or VWR"));
        return;
    }
    f->RadioGroup2->setEnabled(true);
    if (f->RadioGroup2->itemIndex() < 0)
        f->RadioGroup2->setItemIndex(0);
    if (w->ListBox1->color() != red)
        w->Timer1->setEnabled(true);
}

} // namespace configurerleport
