/*
 * Builds the program with its windows and puts it in the recording state before each test;
 * ManualEdit adds a polar file and switches the mode on top of that. The helpers set instrument
 * values directly and read polar files and lists back.
 */
#include "support/recording.h"

#include "instruments/model/configurerleport_state.h"
#include "support/readytorecord.h"

namespace testenv {

void Recording::SetUp()
{
    program.create();
    w = lespolaires::polairedubateau;
    readyToRecord();
}

void Recording::TearDown()
{
    // The GPS values outlive the fixture and would carry over into the next test.
    GPS::effacevaleurs();
}

void ManualEdit::SetUp()
{
    Recording::SetUp();
    configurerleport::reptype = QStringLiteral("ocpn/");
    program.folder.write(QStringLiteral("polaires/Zephyr.pl"), polar("5.5"));
    addFiles();
    lespolaires::listepolaires();
    w->RadioGroup2->setItemIndex(3); // Manual Edit
}

void Recording::instruments(const QString &aws, const QString &awa, const QString &sog)
{
    GPS::ventappvitesse = aws;
    GPS::ventappangle = awa;
    GPS::vitessegps = sog;
    GPS::valvitessegps = GPS::texteenreel(sog);
}

QByteArray Recording::polarLine(const QString &polar, int col, int row) const
{
    const QList<QByteArray> all =
        program.folder.read(QStringLiteral("polaires/") + polar + QStringLiteral(".pl")).split('\n');
    const int i = (col - 1) * 20 + (row - 1);
    return i < all.size() ? all.at(i).chopped(all.at(i).endsWith('\r') ? 1 : 0) : QByteArray();
}

QStringList Recording::lines(const tk::ListBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->line(i);
    return out;
}

void Recording::fill(tk::ListBox *list, int n)
{
    list->clearLines();
    for (int i = 0; i < n; ++i)
        list->addLine(QStringLiteral("$IIMWV,%1").arg(i));
}

} // namespace testenv
