// Any bytes as the files of config/, read as the settings window reads
// them at its creation and at each activation (the main window's included),
// either by the windows built once or, when the first byte is odd, at a
// start of the whole program on them. Then every setting is written back
// into an emptied config/ and read again: what was written reads back to
// the same settings, raises no box, and writes the same bytes again.
//
// After the first byte, each file in the order of kFiles is one byte n and
// the file's n bytes; n = 255 leaves the file missing, n = 254 puts a
// folder in its place. Files after the end of the input are missing.

#include "harness/harness.h"
#include "instruments/configurerleport.h"
#include "instruments/model/GPS_numbers.h"
#include "instruments/model/settingsfiles.h"
#include "recorder/lespolaires.h"
#include "recorder/nom.h"
#include "toolkit/model/barrier.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using fuzzenv::check;
using settingsfiles::Choix;

const char *const kFiles[] = {
    "confportgps.por", "confvportgps.por", "confrangesw", "confrangeaw", "confphases.por", "confrecup",
    "confdonnevent",   "confdonnevitesse", "conftype",    "confecart",   "confecartvvent", "confecartdirvent",
    "confmoyenne",     "confkpourcent",    "confknew",    "confnom.nom", "confcouleur",
};

QString config(const char *name)
{
    return QStringLiteral("config/") + QLatin1String(name);
}

void placeFiles(const std::uint8_t *data, std::size_t size)
{
    std::size_t at = 0;
    for (const char *name : kFiles) {
        fuzzenv::remove(config(name));
        if (at >= size)
            continue;
        const std::uint8_t n = data[at++];
        if (n == 255)
            continue;
        if (n == 254) {
            fuzzenv::write(config(name), {});
            fuzzenv::remove(config(name));
            QDir().mkpath(fuzzenv::path(config(name)));
            continue;
        }
        const std::size_t length = std::min<std::size_t>(n, size - at);
        fuzzenv::write(config(name),
                       QByteArray(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(length)));
        at += length;
    }
}

// The readings of the settings window's creation, then of the main
// window's activation, which reads the export type and the boat's name and
// runs the settings window's activation. The port is left closed.
void readSettings(bool atStart)
{
    using configurerleport::confport;
    if (atStart) {
        fuzzenv::destroyWindows();
        fuzzenv::buildWindows();
    } else {
        tk::fireIsolated([] { confport->FormCreate(); });
    }
    tk::fire([] {
        confport->liretypepol();
        nom::nomboat->lirelenom();
        confport->FormActivate();
    });
}

// The settings window's closing writes every file in this order.
void writeSettings()
{
    using configurerleport::confport;
    tk::fire([] {
        confport->enregistrerangesw();
        confport->enregistrerangeaw();
        confport->enregistrekpourcent();
        confport->enregistremoyenne();
        confport->enregistreecart();
        confport->enregistreecartvvent();
        confport->enregistreecartdirvent();
        confport->enregistredonnevent();
        confport->enregistredonnevitesse();
        confport->enregistrerecup();
        confport->enregistreleportgps();
        confport->enregistrephases();
        confport->enregistretypepol();
        confport->enregistreknew();
    });
}

// Every setting, its variable and its control. The wind and speed choices
// are left out: the source checks may have left them showing no item,
// which their variables then do not follow, and a reading brings them in
// line with the variables again.
struct State {
    QList<int> numbers;
    QStringList texts;
    bool operator==(const State &) const = default;
};

State state()
{
    using namespace lespolaires;
    using namespace configurerleport;
    State s;
    s.numbers = {seuilecart,
                 seuilecartvvent,
                 seuilecartdirvent,
                 dureemoyenne,
                 kpourcent,
                 donnevent,
                 donnevitesse,
                 knew,
                 confport->RadioGroup1->itemIndex(),
                 confport->RadioGroup4->itemIndex(),
                 confport->RadioGroup5->itemIndex(),
                 confport->RadioGroup6->itemIndex(),
                 confport->RadioGroup7->itemIndex(),
                 confport->RadioGroup8->itemIndex(),
                 confport->CheckBox2->checked() ? 1 : 0};
    for (std::uint8_t p : phrases)
        s.numbers << p;
    s.texts = {nomportgps,
               vitesseport,
               reptype,
               confport->Label1->caption(),
               confport->Edit1->text(),
               confport->Edit2->text()};
    return s;
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// After a reading that ran to its end every choice agrees with its
// variable, and each tolerance is the number of its box. After an
// activation only the choices read after its source checks do: these may
// leave the wind and speed choices showing no item whatever their
// variables hold.
void checkAgreement(bool sources)
{
    using namespace lespolaires;
    using configurerleport::confport;
    const auto agrees = [](const Choix &c, const tk::RadioGroup *group, int value) {
        return c.valeur(group->itemIndex(), value) == value;
    };
    check(agrees(settingsfiles::choixecart(), confport->RadioGroup5, seuilecart), "confecart agrees");
    check(agrees(settingsfiles::choixecartvvent(), confport->RadioGroup1, seuilecartvvent), "confecartvvent agrees");
    check(agrees(settingsfiles::choixecartdirvent(), confport->RadioGroup7, seuilecartdirvent),
          "confecartdirvent agrees");
    check(agrees(settingsfiles::choixmoyenne(), confport->RadioGroup6, dureemoyenne), "confmoyenne agrees");
    check(agrees(settingsfiles::choixkpourcent(), confport->RadioGroup8, kpourcent), "confkpourcent agrees");
    if (sources) {
        check(agrees(settingsfiles::choixdonnevent(), confport->RadioGroup2, donnevent), "confdonnevent agrees");
        check(agrees(settingsfiles::choixdonnevitesse(), confport->RadioGroup3, donnevitesse),
              "confdonnevitesse agrees");
    }
    check(knew == (confport->CheckBox2->checked() ? 1 : 0), "confknew agrees");
    check(same(rangesw, GPS::texteenreel(confport->Edit1->text())), "rangesw is its box's number");
    check(same(rangeaw, GPS::texteenreel(confport->Edit2->text())), "rangeaw is its box's number");
}

QList<std::optional<QByteArray>> writtenFiles()
{
    QList<std::optional<QByteArray>> out;
    for (const char *name : kFiles)
        out << fuzzenv::read(config(name));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool atStart = (data[0] & 1) != 0;
    fuzzenv::buildWindows();
    fuzzenv::Boxes &boxes = fuzzenv::boxes();
    // No polar is ever saved here: a send-to folder read from the bytes
    // must never receive a file.
    lespolaires::polaireencours.clear();

    placeFiles(data + 1, size - 1);
    boxes.clear();
    readSettings(atStart);
    if (!boxes.any(QStringLiteral("error")))
        checkAgreement(false);
    check(lespolaires::polaireencours.isEmpty(), "reading the settings names no polar to save");

    // Written back into an emptied config/, then read again as at the
    // settings window's creation, which reads every file and nothing else.
    for (const char *name : kFiles)
        fuzzenv::remove(config(name));
    boxes.clear();
    writeSettings();
    check(boxes.shown.isEmpty(), "writing the settings raises no box");
    const State written = state();
    const auto bytes = writtenFiles();
    tk::fireIsolated([] { configurerleport::confport->FormCreate(); });
    check(boxes.shown.isEmpty(), "the settings written read back without a box");
    checkAgreement(true);
    const State again = state();
    for (qsizetype i = 0; i < written.numbers.size(); ++i)
        if (written.numbers.at(i) != again.numbers.at(i))
            std::fprintf(stderr, "number %d: written %d, read %d\n", int(i), written.numbers.at(i),
                         again.numbers.at(i));
    for (qsizetype i = 0; i < written.texts.size(); ++i)
        if (written.texts.at(i) != again.texts.at(i))
            std::fprintf(stderr, "text %d: written %s, read %s\n", int(i), qPrintable(written.texts.at(i)),
                         qPrintable(again.texts.at(i)));
    check(again == written, "the settings written read back the same");
    writeSettings();
    check(writtenFiles() == bytes, "the settings read back write the same bytes");
    return 0;
}
