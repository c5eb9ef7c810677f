#include "support/recording.h"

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
