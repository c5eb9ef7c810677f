// The recorder tick: instrument values become samples, samples become an
// averaged point, and the point goes into its cell of the polar.

#include "instruments/configurerleport.h"
#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "recorder/model/lespolaires_looks.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"

namespace lespolaires {

using looks::red;

namespace {

using tk::colours::navy;

QString nombre(double v)
{
    return GPS::reelentexte(3, 1, v);
}

} // namespace

// Starts from a zero wind, so a part that fits no bin comes back as 0. The tick relies on this to
// colour the captions and to find no cell.
Tvent Tpolairedubateau::levent(Tvent vent)
{
    Tvent resultat;
    levent(vent, resultat);
    return resultat;
}

// Here the caller's resultat is also an input: a part that fits no bin keeps the value it came in
// with.
void Tpolairedubateau::levent(Tvent vent, Tvent &resultat)
{
    resultat = classevent(vent, resultat, rangesw, rangeaw);
}

Tmoyennes filtremoyenne(const Techantillons &echantillons)
{
    const Tseuils seuils{dureemoyenne, static_cast<double>(seuilecart), static_cast<double>(seuilecartvvent),
                         seuilecartdirvent};
    const Tmoyennes m = moyennesfiltrees(echantillons, seuils);
    // The counts restart so that the next average waits for dureemoyenne new speed samples. The
    // windows keep their samples: new ones overwrite from place 1, and the filter still sees older
    // ones further up until the tick clears the arrays.
    nbvitesse = 0;
    nbvent = 0;
    return m;
}

double vitessebateau()
{
    // With the log decoded and not the GPS, the speed over ground is never
    // refreshed: the true wind is computed with the log's live speed.
    const auto &phrases = configurerleport::phrases;
    if (phrases[0] != 1 && phrases[2] == 1)
        return GPS::valvitessespeedo;
    return GPS::valvitessegps;
}

void calculevent()
{
    const Tventdutick v = ventdutick(
        donnevent, {GPS::ventappvitesse, GPS::ventappangle, GPS::ventreelvitesse, GPS::ventreelangle, vitessebateau()});
    polairedubateau->Label12->setCaption(v.libelle);
    GPS::vitessevent = v.vitessevent;
    GPS::anglevent = v.anglevent;
    if (!v.typevent.isEmpty())
        typevent = v.typevent;
}

void Tpolairedubateau::marquecellule(int col, int row)
{
    StringGrid1->setSelection(col, row);
}

void Tpolairedubateau::Timer1Timer()
{
    // The tick samples what has arrived, not what the last read brought.
    if (configurerleport::confport)
        configurerleport::confport->portgps->readWaiting();
    // One tick at a time: none starts while a tick waits for the answer to
    // its question, nor while the error box of a failed tick is open.
    if (tickencours_)
        return;
    tickencours_ = true;
    tk::fireIsolated([this] { enregistrerlesnouveaupoint(); });
    tickencours_ = false;
}

void Tpolairedubateau::enregistrerlesnouveaupoint()
{
    Label17->setCaption(QString());
    Label18->setCaption(QString());
    const int mode = RadioGroup2->itemIndex();
    if (mode == 3) {
        findutick();
        return;
    }

    // The wind of the tick, only with an apparent wind and a boat speed.
    const QString *vitessechoisie = donnevitesse == 1   ? &GPS::vitessegps
                                    : donnevitesse == 0 ? &GPS::vitessespeedo
                                                        : nullptr;
    Tvent w;
    if (!GPS::ventappvitesse.isEmpty() && vitessechoisie && !vitessechoisie->isEmpty()) {
        calculevent();
        w = echantillonvent(GPS::vitessevent, GPS::anglevent).value_or(Tvent{});
    }
    if (w.vitesse == 0 || w.angle == 0) {
        Label17->setCaption(QStringLiteral("No wind data ! "));
        nbvent = 0;
        return;
    }

    if (nbvent < 20)
        ++nbvent;
    echantillonsvent[nbvent] = w;
    Label14->setCaption(nombre(w.angle) + QStringLiteral(" °"));
    Label16->setCaption(nombre(w.vitesse) + QStringLiteral(" Nds"));

    QString s;
    if (donnevitesse == 1) {
        s = enlevezeros(GPS::vitessegps);
        Label13->setCaption(QStringLiteral("GPS"));
        Label15->setCaption(s + QStringLiteral(" Nds"));
    } else {
        s = enlevezeros(GPS::vitessespeedo);
        Label13->setCaption(QStringLiteral("Speedo"));
        Label15->setCaption(s + QStringLiteral("Nds"));
    }
    vitesseprecedente = vitesseretenue;
    if (!s.isEmpty()) {
        if (nbvitesse < 20)
            ++nbvitesse;
        echantillonsvitesse[nbvitesse] = GPS::texteenreel(s);
    }

    Tmoyennes m;
    if (nbvitesse >= dureemoyenne) {
        m = filtremoyenne({echantillonsvitesse, echantillonsvent});
        anglemoyvent->setCaption(nombre(m.vent.angle) + QStringLiteral(" °"));
        vmoyvent->setCaption(nombre(m.vent.vitesse) + QStringLiteral(" Nds"));
        vmoy->setCaption(nombre(m.vitesse));
    }
    if (m.vitesse == 0 || m.vent.vitesse == 0 || m.vent.angle == 0) {
        findutick();
        return;
    }

    vitesseretenue = melange(kpourcent, m.vitesse, vitesseprecedente);
    const QString t = nombre(vitesseretenue);
    vmoypourcent->setCaption(t);

    const Tvent b = levent(m.vent);
    anglemoyvent->setFontColor(b.angle == 0 ? red : navy);
    vmoyvent->setFontColor(b.vitesse == 0 ? red : navy);
    const auto [col, row] = indextableau1(b);
    if (col == -1 || row == -1)
        return;

    const QString ancien = StringGrid1->cells(col, row);
    const double v = GPS::texteenreel(ancien);
    echantillonsvent.fill(Tvent{});
    echantillonsvitesse.fill(0);
    nbvent = 0;
    nbvitesse = 0;

    switch (decision(knew, mode, vitesseretenue, v)) {
    case Tdecision::Ecrire:
        ecritpoint(col, row, t);
        break;
    case Tdecision::Demander: {
        Timer1->setEnabled(false);
        const tk::Answer a = tk::askQuestion(QStringLiteral("Recording a new point"),
                                             questionremplacement(ancien, t, polargrid::windAngle(row)));
        if (a == tk::Answer::Yes) {
            ecritpoint(col, row, t);
        } else if (a == tk::Answer::Cancel) {
            // Cancel leaves recording for Manual Edit, the recorder off.
            RadioGroup2->setItemIndex(3);
            RadioGroup2Click();
            return;
        }
        break;
    }
    case Tdecision::Rien:
        break;
    }
    findutick();
}

void Tpolairedubateau::ecritpoint(int col, int row, const QString &t)
{
    marquecellule(col, row);
    StringGrid1->setCell(col, row, t);
    try {
        enregistrer1();
    } catch (...) {
        // A save that fails with an input/output error still leaves the
        // point in the table and on the graph.
        lire1();
        dessinelespolaires();
        throw;
    }
    lire1();
    dessinelespolaires();
}

void Tpolairedubateau::findutick()
{
    Timer1->setEnabled(true);
    if (ListBox1->count() >= 10)
        ListBox1->clearLines();
}

} // namespace lespolaires
