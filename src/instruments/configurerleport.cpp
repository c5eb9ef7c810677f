#include "instruments/configurerleport.h"

#include "instruments/GPS.h"

namespace configurerleport {

Tconfport::Tconfport()
{
    setObjectName(QStringLiteral("confport"));
    setCaption(QStringLiteral("Configure "));
    setClientSize(1001, 404);
    setFixedSize(1001, 404);
    setColor(QColor(166, 202, 240));

    portgps = new comport::ComPort(this);

    GroupBox3 = new tk::GroupBox(this, QStringLiteral("Create and Export .pol files"));
    GroupBox3->setBounds(0, 88, 369, 273);
    RadioGroup4 = new tk::RadioGroup(GroupBox3, QStringLiteral("Create Type"));
    RadioGroup4->setBounds(0, 32, 455, 65);
    RadioGroup4->setColumns(3);
    RadioGroup4->setItems({QStringLiteral("Bluewater-OpenCpn"), QStringLiteral("Maxsea"), QStringLiteral("qtVlm")});
    RadioGroup4->setItemIndex(0);
    RadioGroup4->onClick = [this] { RadioGroup4Click(); };
    CheckBox1 = new tk::CheckBox(GroupBox3, QStringLiteral("send them  to...."));
    CheckBox1->setBounds(8, 148, 145, 33);
    CheckBox1->setHint(QStringLiteral("check to save them in the directory specified"));
    Label1 = new tk::Label(GroupBox3);
    Label1->setBounds(152, 152, 209, 25);
    Label1->setColor(QColor(255, 251, 240));

    GroupBox4 = new tk::GroupBox(this, QStringLiteral("Data to use"));
    GroupBox4->setBounds(592, 0, 153, 401);
    GroupBox4->setColor(QColor(192, 192, 192));
    RadioGroup2 = new tk::RadioGroup(GroupBox4);
    RadioGroup2->setBounds(0, 24, 150, 97);
    RadioGroup2->setItems({QStringLiteral("Real wind"), QStringLiteral("Apparent wind")});
    RadioGroup2->setItemIndex(0);
    RadioGroup3 = new tk::RadioGroup(GroupBox4);
    RadioGroup3->setBounds(0, 128, 150, 105);
    RadioGroup3->setItems({QStringLiteral("Speedo speed"), QStringLiteral("GPS speed")});
    RadioGroup3->setItemIndex(0);

    onActivate = [this] { FormActivate(); };
    onClose = [this] { FormClose(); };
}

void Tconfport::FormCreate()
{
    // The settings are read here once the settings files are in place.
}

void Tconfport::FormActivate()
{
    // Reads the settings again and checks the sources.
}

void Tconfport::FormClose()
{
    // Saves the settings and opens the port.
}

void Tconfport::RadioGroup4Click()
{
    static const char *const folders[] = {"ocpn/", "maxs/", "qtv/"};
    const int i = RadioGroup4->itemIndex();
    if (i >= 0 && i < 3)
        reptype = QString::fromLatin1(folders[i]);
}

void Tconfport::liretypepol()
{
    // Reads the export type from its settings file.
}

void Tconfport::afficheportseul()
{
}

void Tconfport::affichetout()
{
}

} // namespace configurerleport
