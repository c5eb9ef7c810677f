// The settings window's readers and writers, one pair per settings file.

#include "instruments/configurerleport.h"
#include "instruments/model/GPS_numbers.h"
#include "instruments/model/settingsfiles.h"
#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/errors.h"
#include "toolkit/model/files.h"

#include <QDir>

namespace configurerleport {

namespace {

using settingsfiles::Choix;

// The first line of a text settings file; nullopt when it cannot be opened.
std::optional<QString> premiereligne(const QString &path)
{
    // A file that cannot be opened and an empty one differ: the first gives nullopt and callers
    // keep what they have, the second gives an empty text that replaces it.
    const auto lines = tk::files::readTextLines(path);
    if (!lines)
        return std::nullopt;
    return lines->isEmpty() ? QString() : lines->first();
}

// Brings a coded choice and its variable in line after a reading: the
// value chooses its item, or the variable takes the item shown.
template <class T> void accorde(const Choix &choix, T &variable, tk::RadioGroup *group)
{
    const settingsfiles::Accord a = settingsfiles::accorde(choix, variable, group->itemIndex());
    // The group is touched only when the value calls for an item; the variable is assigned in both
    // cases, so the two agree afterwards.
    if (a.choisir)
        group->setItemIndex(a.item);
    variable = static_cast<T>(a.valeur);
}

// A one-byte coded choice: read, then in line with its group; a damaged
// file is read as a missing one.
void lirechoix(Tconfport &f, const QString &path, const Choix &choix, std::uint8_t &variable, tk::RadioGroup *group)
{
    // The variable changes only if the file gives bytes. Otherwise it keeps its present value, and
    // accorde settles it against the item shown.
    f.litfichier(path, [&](const QByteArray &bytes) { variable = settingsfiles::octet(bytes); });
    accorde(choix, variable, group);
}

void ecrireoctet(const QString &path, std::uint8_t value)
{
    tk::files::writeBytes(path, settingsfiles::octets(value));
}

void ecrireligne(const QString &path, const QString &text)
{
    tk::files::writeTextLines(path, {text});
}

} // namespace

void Tconfport::lireecart()
{
    // The table and group must be the ones RadioGroup5Click uses, or a stored value would be
    // matched with another choice's items.
    lirechoix(*this, ficecart, settingsfiles::choixecart(), lespolaires::seuilecart, RadioGroup5);
}

void Tconfport::lireecartvvent()
{
    lirechoix(*this, ficecartvvent, settingsfiles::choixecartvvent(), lespolaires::seuilecartvvent, RadioGroup1);
}

void Tconfport::lireecartdirvent()
{
    lirechoix(*this, ficecartdirvent, settingsfiles::choixecartdirvent(), lespolaires::seuilecartdirvent, RadioGroup7);
}

void Tconfport::liremoyenne()
{
    lirechoix(*this, ficmoyenne, settingsfiles::choixmoyenne(), lespolaires::dureemoyenne, RadioGroup6);
}

void Tconfport::lirekpourcent()
{
    lirechoix(*this, fickpourcent, settingsfiles::choixkpourcent(), lespolaires::kpourcent, RadioGroup8);
}

void Tconfport::liredonnevent()
{
    // RadioGroup2Click sets 0 and 1 by hand instead of using this table, so a change to the
    // table's values has to be made there too.
    lirechoix(*this, ficdonnevent, settingsfiles::choixdonnevent(), lespolaires::donnevent, RadioGroup2);
}

// Returns true only for a damaged file. A missing one gives false without calling lire, so a
// caller that must know whether anything was read keeps its own flag, as choisirphases does.
bool Tconfport::litfichier(const QString &path, const std::function<void(const QByteArray &)> &lire)
{
    try {
        if (const auto bytes = tk::files::readRecordFile(path))
            lire(*bytes);
        // A reading without error clears the path, so damage that comes back later is reported
        // again.
        endommages_.erase(path);
        return false;
    } catch (const tk::IoError &e) {
        // Reported once; the other settings are read all the same.
        if (endommages_.insert(path).second)
            tk::showError(QStringLiteral("%1 in %2: the setting is read as if the file were missing")
                              .arg(QString::fromStdString(e.what()), QDir::toNativeSeparators(path)));
        return true;
    }
}

void Tconfport::liredonnevitesse()
{
    using lespolaires::donnevitesse;
    // This setting is a wider integer, not one byte, so it goes through entier instead of
    // lirechoix.
    litfichier(ficdonnevitesse, [](const QByteArray &bytes) { donnevitesse = settingsfiles::entier(bytes); });
    accorde(settingsfiles::choixdonnevitesse(), lespolaires::donnevitesse, RadioGroup3);
}

void Tconfport::lireknew()
{
    using lespolaires::knew;
    litfichier(ficknew, [](const QByteArray &bytes) { knew = settingsfiles::octet(bytes); });
    // The check box is treated as a choice of two items: unchecked is item 0, checked is item 1.
    const settingsfiles::Accord a = settingsfiles::accorde(settingsfiles::choixknew(), knew, CheckBox2->checked());
    if (a.choisir)
        CheckBox2->setChecked(a.item == 1);
    knew = static_cast<std::uint8_t>(a.valeur);
}

void Tconfport::liretypepol()
{
    // A missing or damaged file chooses the first type.
    int item = 0;
    litfichier(fictype, [&](const QByteArray &bytes) { item = settingsfiles::itemtype(settingsfiles::octet(bytes)); });
    RadioGroup4->setItemIndex(item);
    // reptype follows the choice even when the item did not change.
    RadioGroup4Click();
}

void Tconfport::choisirphases()
{
    bool lu = false;
    litfichier(ficphases, [&](const QByteArray &bytes) {
        // A short file sets no flag, as a missing one.
        std::array<std::uint8_t, 5> lus{};
        for (int i = 0; i < 5; ++i)
            lus[static_cast<std::size_t>(i)] = settingsfiles::octet(bytes, i);
        // The flags are gathered in lus and copied over together, so phrases changes only once all
        // five have been read.
        phrases = lus;
        lu = true;
    });
    // With nothing read, the flags and their boxes keep their present state.
    if (!lu)
        return;
    cochephrases();
}

void Tconfport::choisirleportenrgps()
{
    // The two files are read separately: if one cannot be opened, only its own member keeps its
    // former text.
    if (const auto line = premiereligne(ficportgps))
        nomportgps = *line;
    if (const auto line = premiereligne(ficvportgps))
        vitesseport = *line;
}

void Tconfport::lirerecup()
{
    // Only the caption is set; the label's visibility and CheckBox1 are left alone.
    if (const auto line = premiereligne(ficrecup))
        Label1->setCaption(*line);
}

void Tconfport::lirerangesw()
{
    if (const auto line = premiereligne(ficrangesw))
        Edit1->setText(*line);
    // The variable is taken from the box even when the file cannot be opened, so the text already
    // shown then becomes the tolerance.
    lespolaires::rangesw = GPS::texteenreel(Edit1->text());
}

void Tconfport::lirerangeaw()
{
    if (const auto line = premiereligne(ficrangeaw))
        Edit2->setText(*line);
    lespolaires::rangeaw = GPS::texteenreel(Edit2->text());
}

void Tconfport::enregistreecart()
{
    // The value is stored, not the item's index, so reordering the items with their table does not
    // change what a saved file means.
    ecrireoctet(ficecart, lespolaires::seuilecart);
}

void Tconfport::enregistreecartvvent()
{
    ecrireoctet(ficecartvvent, lespolaires::seuilecartvvent);
}

void Tconfport::enregistreecartdirvent()
{
    ecrireoctet(ficecartdirvent, lespolaires::seuilecartdirvent);
}

void Tconfport::enregistremoyenne()
{
    ecrireoctet(ficmoyenne, lespolaires::dureemoyenne);
}

void Tconfport::enregistrekpourcent()
{
    ecrireoctet(fickpourcent, lespolaires::kpourcent);
}

void Tconfport::enregistredonnevent()
{
    ecrireoctet(ficdonnevent, lespolaires::donnevent);
}

void Tconfport::enregistredonnevitesse()
{
    // Must stay the counterpart of entier, which liredonnevitesse uses to read these bytes back.
    tk::files::writeBytes(ficdonnevitesse, settingsfiles::entierEnOctets(lespolaires::donnevitesse));
}

void Tconfport::enregistreknew()
{
    // The variable is taken from the box again, so the file and the memory both match what is
    // shown.
    lespolaires::knew = CheckBox2->checked() ? 1 : 0;
    ecrireoctet(ficknew, lespolaires::knew);
}

// The item's index is stored, not its folder, so the order of the types is part of the file's
// meaning. The mask turns an index of -1 into 255.
void Tconfport::enregistretypepol()
{
    // No item chosen is stored as FF, which reads back as the last type.
    ecrireoctet(fictype, static_cast<std::uint8_t>(RadioGroup4->itemIndex() & 0xFF));
}

void Tconfport::enregistrephases()
{
    // The positions are those the decoder tests: 0 is RMC, then MWV, VHW, VWR and HDG. The second
    // list is shifted by one, so its box 2 sets phrases[3], for VWR. The decoder wants exactly 1.
    phrases[0] = CheckListBox1->checked(0) ? 1 : 0;
    for (int i = 0; i < 4; ++i)
        phrases[static_cast<std::size_t>(i + 1)] = CheckListBox2->checked(i) ? 1 : 0;
    QByteArray bytes;
    for (std::uint8_t flag : phrases)
        bytes += settingsfiles::octets(flag);
    // The bytes go out in the order of phrases, the order in which choisirphases reads them.
    tk::files::writeBytes(ficphases, bytes);
}

void Tconfport::enregistreleportgps()
{
    // The members are updated first and the files written from them, so both hold the text of the
    // combo boxes.
    nomportgps = ComComboBox1->text();
    vitesseport = ComComboBox2->text();
    ecrireligne(ficportgps, nomportgps);
    tk::files::writeBytes(ficvportgps, tk::files::encode1252(vitesseport));
}

void Tconfport::enregistrerecup()
{
    // Unticking CheckBox1 empties the caption; an empty text is then stored, and lirerecup brings
    // back no folder.
    ecrireligne(ficrecup, Label1->caption());
}

void Tconfport::enregistrerangesw()
{
    // The text of the box is stored, not rangesw, so it comes back as it was typed and lirerangesw
    // converts it again.
    ecrireligne(ficrangesw, Edit1->text());
}

void Tconfport::enregistrerangeaw()
{
    ecrireligne(ficrangeaw, Edit2->text());
}

} // namespace configurerleport
