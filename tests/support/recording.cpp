/*
 * Brings the program to a state where a test can feed instrument texts and read back the polar
 * file. SetUp() creates the windows before it copies the main window's pointer, and names the boat
 * before it creates the polars.
 */
#include "support/recording.h"

namespace testenv {

void Recording::SetUp()
{
    using namespace lespolaires;
    program.create();
    w = polairedubateau;
    nomdubateau = QStringLiteral("Aurora");
    creepolairesmer();
    dureemoyenne = 1;
    kpourcent = 100;
    seuilecart = seuilecartvvent = seuilecartdirvent = 10;
    rangesw = 2;
    rangeaw = 4;
    donnevent = 1;
    donnevitesse = 1;
    knew = 0;
    // Full auto on the boat's polar; the recorder runs.
    w->RadioGroup2->setItemIndex(0);
}

// These texts are globals that outlive the fixture and that resetUnitState() does not clear; left
// alone, they would carry one test's instruments into the next.
void Recording::TearDown()
{
    for (QString *s : {&GPS::vitessegps, &GPS::vitessespeedo, &GPS::ventappvitesse, &GPS::ventappangle,
                       &GPS::ventreelvitesse, &GPS::ventreelangle})
        s->clear();
    GPS::valvitessegps = 0;
}

void Recording::instruments(const QString &aws, const QString &awa, const QString &sog)
{
    GPS::ventappvitesse = aws;
    GPS::ventappangle = awa;
    GPS::vitessegps = sog;
    // The number is derived from the same text, so the two forms of the speed agree.
    GPS::valvitessegps = GPS::texteenreel(sog);
}

QByteArray Recording::polarLine(const QString &polar, int col, int row) const
{
    const QList<QByteArray> all =
        program.folder.read(QStringLiteral("polaires/") + polar + QStringLiteral(".pl")).split('\n');
    // Cells are stored column by column, 20 rows each: column 3, row 3 is index 2 * 20 + 2 = 42.
    const int i = (col - 1) * 20 + (row - 1);
    // Splitting at the line feed leaves a carriage return to cut off. A line beyond the end reads
    // as empty, just like an empty cell.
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
    // Starts from an empty list, so that it ends with n lines numbered from 0.
    list->clearLines();
    for (int i = 0; i < n; ++i)
        list->addLine(QStringLiteral("$IIMWV,%1").arg(i));
}

} // namespace testenv
