/*
 * Carries the recorder's calculations from instrument texts to the choice of what to do with a
 * cell. ventdutick picks or computes the wind, echantillonvent makes it a sample, and
 * moyennesfiltrees averages the sample windows. classevent snaps a wind to the grid, indextableau1
 * finds its cell, and decision compares the retained speed with the cell's number. The functions
 * work on their arguments and keep nothing between calls.
 */
#include "recorder/model/lespolaires_maths.h"

#include "instruments/model/GPS_numbers.h"
#include "recorder/model/calchaine.h"
#include "toolkit/model/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lespolaires {

Tvent classevent(Tvent vent, Tvent resultat, double rangesw, double rangeaw)
{
    const double s = vent.vitesse;
    if (s == 0)
        resultat.vitesse = 0;
    for (int c = 1; c <= polargrid::kColumns; ++c) {
        const std::int32_t n = polargrid::windSpeed(c);
        // With rangesw = 2, a speed of 9.5 falls in 6 to 10 and gives 8, while exactly 10 belongs
        // to 12. With rangesw = 1, a speed of 10 falls in no bin and resultat's speed stays.
        if (n - rangesw <= s && s < n + rangesw)
            resultat.vitesse = n;
    }

    // 64 bits, so that folding never overflows.
    std::int64_t a = vent.angle;
    if (a > 180)
        a = 360 - a;
    // This 0 is not final: with a rangeaw of 15 the first bin starts at 9 degrees, so a folded
    // angle of 10 still becomes 24.
    if (a < 20)
        resultat.angle = 0;
    const double angle = static_cast<double>(a);
    for (int r = 1; r <= polargrid::kRows; ++r) {
        const std::int32_t n = polargrid::windAngle(r);
        if (n - rangeaw <= angle && angle < n + rangeaw)
            resultat.angle = n;
    }
    return resultat;
}

std::pair<std::int32_t, std::int32_t> indextableau1(Tvent vent)
{
    if (vent.vitesse == 0 || vent.angle <= 20)
        return {-1, -1};
    return {polargrid::columnOf(vent.vitesse), polargrid::rowOf(vent.angle)};
}

void retirevitesse(std::array<double, 21> &vitesses, int &nb, int place)
{
    // With nb = 5 and place = 3, slots 4 and 5 move to 3 and 4, slot 5 is cleared and nb becomes
    // 4. The read at i + 1 never passes nb, so a full window of 20 stays inside the array.
    for (int i = place; i < nb; ++i)
        vitesses[static_cast<std::size_t>(i)] = vitesses[static_cast<std::size_t>(i + 1)];
    vitesses[static_cast<std::size_t>(nb)] = 0;
    --nb;
}

void retirevent(std::array<Tvent, 21> &vents, int &nb, int place)
{
    for (int i = place; i < nb; ++i)
        vents[static_cast<std::size_t>(i)] = vents[static_cast<std::size_t>(i + 1)];
    vents[static_cast<std::size_t>(nb)] = Tvent{};
    --nb;
}

namespace {

// Both counts must be at least 1, since they are divisors; moyennesfiltrees makes sure of it
// before each call.
Tmoyennes moyennes(const Techantillons &e, int nbvitesses, int nbvents)
{
    double sommevitesse = 0;
    for (int i = 1; i <= nbvitesses; ++i)
        sommevitesse += e.vitesses[static_cast<std::size_t>(i)];
    double sommevent = 0;
    std::int64_t sommeangle = 0;
    for (int i = 1; i <= nbvents; ++i) {
        sommevent += e.vents[static_cast<std::size_t>(i)].vitesse;
        sommeangle += e.vents[static_cast<std::size_t>(i)].angle;
    }
    Tmoyennes m;
    m.vitesse = sommevitesse / nbvitesses;
    m.vent.vitesse = sommevent / nbvents;
    m.vent.angle = static_cast<std::int32_t>(tk::roundHalfEven(static_cast<double>(sommeangle) / nbvents));
    return m;
}

} // namespace

Tmoyennes moyennesfiltrees(Techantillons e, const Tseuils &seuils)
{
    // The counts start at the full window, whatever number of slots is filled; the two passes
    // below remove the empty ones.
    int nbvitesses = 20;
    int nbvents = 20;
    // From the last place down, so that every slot is looked at once.
    for (int i = 20; i >= 1; --i) {
        if (e.vitesses[static_cast<std::size_t>(i)] == 0)
            retirevitesse(e.vitesses, nbvitesses, i);
    }
    for (int i = 20; i >= 1; --i) {
        // v refers to the slot itself, which retirevent overwrites, so the removal comes after the
        // last use of v.
        const Tvent &v = e.vents[static_cast<std::size_t>(i)];
        if (v.vitesse == 0 || v.angle == 0)
            retirevent(e.vents, nbvents, i);
    }

    // The counts are captured by reference, so the second call sees what the threshold tests left.
    // The minimum of 1 prevents a division by zero when dureemoyenne is 0.
    const auto assez = [&] { return nbvitesses >= std::max(seuils.dureemoyenne, 1) && nbvents >= 1; };
    if (!assez())
        return {};
    Tmoyennes m = moyennes(e, nbvitesses, nbvents);

    // Each sample is tested once against the first averages.
    for (int i = nbvitesses; i >= 1; --i) {
        // Speeds 5, 5, 5 and 9 average 6; with seuilecart = 2 the 9 goes and the new average is 5.
        // If dureemoyenne is 4, three samples are too few and 6 stands. A deviation equal to the
        // threshold stays.
        if (std::fabs(m.vitesse - e.vitesses[static_cast<std::size_t>(i)]) > seuils.seuilecart)
            retirevitesse(e.vitesses, nbvitesses, i);
    }
    for (int i = nbvents; i >= 1; --i) {
        const Tvent &v = e.vents[static_cast<std::size_t>(i)];
        const std::int64_t ecartangle = static_cast<std::int64_t>(m.vent.angle) - v.angle;
        if (std::fabs(m.vent.vitesse - v.vitesse) > seuils.seuilecartvvent ||
            std::abs(ecartangle) > seuils.seuilecartdirvent)
            retirevent(e.vents, nbvents, i);
    }

    if (assez())
        m = moyennes(e, nbvitesses, nbvents);
    return m;
}

double melange(int kpourcent, double moyenne, double precedente)
{
    // With kpourcent = 30, an average of 6 and a previous speed of 5 give 5.3.
    return (kpourcent * moyenne + (100 - kpourcent) * precedente) / 100;
}

Tventdutick ventdutick(std::uint8_t donnevent, const Tinstruments &ins)
{
    if (donnevent == 1)
        return {ins.ventappvitesse, ins.ventappangle, {}, QStringLiteral("Apparent")};
    // The speed text alone decides: the received angle is passed on even when it is empty.
    if (!ins.ventreelvitesse.isEmpty())
        return {ins.ventreelvitesse, ins.ventreelangle, QStringLiteral("Real"), QStringLiteral("Real")};

    const double aws = GPS::texteenreel(ins.ventappvitesse);
    const double awa = GPS::texteenreel(ins.ventappangle) * std::numbers::pi / 180;
    const double bs = ins.valvitessegps;
    // Law of cosines on the apparent wind and the boat speed. Rounding could bring a sum near zero
    // just below it, and the square root would then be NaN, hence the floor of 0.
    const double tws = std::sqrt(std::max(0.0, aws * aws + bs * bs - 2 * aws * bs * std::cos(awa)));
    const double y = aws * std::sin(awa);
    const double x = aws * std::cos(awa) - bs;
    double twa;
    if (x == 0) {
        // Across the boat's course; no wind at all when y is 0 too.
        twa = y == 0 ? 0 : 90;
    } else {
        // Not atan2: a wind straight from ahead or astern (y = 0) is no angle.
        twa = std::atan(y / x) * 180 / std::numbers::pi;
        // atan gives -90 to 90 degrees, so a negative result is moved into the upper half. An
        // apparent wind of 10 knots at 90 degrees with a boat speed of 5 gives y = 10 and x = -5,
        // so -63.4 becomes 116.6.
        if (twa < 0)
            twa += 180;
    }
    return {GPS::reelentexte(3, 1, tws), GPS::reelentexte(4, 1, twa), QStringLiteral("Calculated"),
            QStringLiteral("Real calculated")};
}

std::optional<Tvent> echantillonvent(const QString &vitesse, const QString &angle)
{
    const double v = GPS::texteenreel(vitesse);
    const std::optional<std::int32_t> a = tk::roundToInt32(GPS::texteenreel(angle));
    if (!std::isfinite(v) || !a)
        return std::nullopt;
    return Tvent{v, *a};
}

QString enlevezeros(const QString &s)
{
    // indexOf gives -1 when there is no ".", so the last test covers that case too. Past this line
    // a "." is present, which ends the loop below at the latest.
    if (s == QLatin1String("0.00") || s == QLatin1String("0") || s.indexOf(QLatin1Char('.')) < 2)
        return s;
    QString out = s;
    while (calchaine::premiercar(out) == QLatin1String("0"))
        out = calchaine::saufpremiercar(out);
    return out;
}

Tdecision decision(std::uint8_t knew, int mode, double retenue, double valeur)
{
    // Written as a negation so that NaN is refused too.
    if (!(retenue > 0))
        return Tdecision::Rien;
    // With knew = 1 the new speed must be strictly higher: 5.2 against a cell of 5.2 gives Rien.
    if (knew == 0 || (knew == 1 && retenue > valeur))
        return mode == 2 ? Tdecision::Demander : Tdecision::Ecrire;
    return Tdecision::Rien;
}

QString questionremplacement(const QString &ancien, const QString &nouveau, int angle)
{
    const QString a = QString::number(angle);
    return QStringLiteral("Replace the point speed ") + (ancien.isEmpty() ? QStringLiteral("no value") : ancien) +
           QStringLiteral(" nds at ") + a + QStringLiteral("° with the point speed ") + nouveau +
           QStringLiteral(" nds at ") + a + QStringLiteral("° ?");
}

} // namespace lespolaires
