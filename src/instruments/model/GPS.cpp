#include "instruments/model/GPS.h"

#include "instruments/model/configurerleport_state.h"
#include "recorder/model/calchaine.h"

#include <QVarLengthArray>

#include <cmath>
#include <exception>
#include <vector>

namespace GPS {

namespace {

bool blank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The fields of a text, as views into it; a quoted field holding doubled
// quotes is kept in a text of its own. Fields come one after the other, so
// the scan can stop once it has the first `enough`.
class Champs {
public:
    explicit Champs(QStringView s, qsizetype enough = -1)
    {
        // A NUL ends the text: nothing after it is read.
        const qsizetype nul = s.indexOf(QChar(u'\0'));
        if (nul >= 0)
            s = s.first(nul);
        const qsizetype n = s.size();
        qsizetype i = 0;
        while (i < n && blank(s[i]))
            ++i;
        while (i < n && (enough < 0 || vues_.size() < enough)) {
            if (s[i] == u'"') {
                const qsizetype begin = ++i;
                bool doubled = false;
                while (i < n) {
                    if (s[i] == u'"') {
                        if (i + 1 < n && s[i + 1] == u'"') {
                            doubled = true;
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    ++i;
                }
                const QStringView inner = s.sliced(begin, i - begin);
                if (i < n)
                    ++i; // the closing quote
                if (doubled) {
                    textes_.push_back(inner.toString().replace(QStringLiteral("\"\""), QStringLiteral("\"")));
                    vues_.append(textes_.back());
                } else {
                    vues_.append(inner);
                }
            } else {
                const qsizetype begin = i;
                while (i < n && s[i].unicode() > 32 && s[i] != u',')
                    ++i;
                vues_.append(s.sliced(begin, i - begin));
            }
            while (i < n && blank(s[i]))
                ++i;
            if (i < n && s[i] == u',') {
                if (i + 1 == n)
                    vues_.append(QStringView());
                ++i;
                while (i < n && blank(s[i]))
                    ++i;
            }
        }
    }

    qsizetype size() const { return vues_.size(); }
    QStringView operator[](qsizetype i) const { return vues_[i]; }

private:
    QVarLengthArray<QStringView, 24> vues_;
    // Moving a text keeps its characters where they are, so the views stay
    // good when the vector grows.
    std::vector<QString> textes_;
};

QString texte(QStringView champ)
{
    return champ.first(std::min(champ.size(), longueurtexte)).toString();
}

// A wind angle measured over the full circle, as the angle off the bow.
void replie(QString &angle)
{
    const double a = texteenreel(angle);
    if (a > 180)
        angle = reelentexte(4, 1, 360 - a);
}

Decodage decodechamps(const QString &phrase)
{
    using configurerleport::phrases;
    const int genre = genrephrase(phrase);
    // A kind is decoded only when its flag is exactly 1.
    if (genre < 0 || phrases[static_cast<std::size_t>(genre)] != 1)
        return Decodage::Ignoree;
    // The last field each kind reads.
    static constexpr std::array<qsizetype, 5> dernier = {8, 5, 5, 3, 1};
    const Champs f(phrase, dernier[static_cast<std::size_t>(genre)] + 1);
    switch (genre) {
    case 0: // RMC: status, speed and course over ground
        if (f.size() <= 2)
            return Decodage::Incomplete;
        if (f[2] != u"A")
            return Decodage::Ignoree;
        if (f.size() <= 7)
            return Decodage::Incomplete;
        vitessegps = texte(f[7]);
        valvitessegps = texteenreel(vitessegps);
        if (f.size() <= 8)
            return Decodage::Incomplete;
        capgps = texte(f[8].first(std::min<qsizetype>(f[8].size(), 3)));
        ajouteechantillon(0, valvitessegps);
        ajouteechantillon(1, texteenreel(capgps));
        return Decodage::Decodee;
    case 1: { // MWV: status, reference, wind speed, wind angle
        if (f.size() <= 5)
            return Decodage::Incomplete;
        // An empty status has no first character: it is not "A".
        if (!f[5].startsWith(u'A'))
            return Decodage::Ignoree;
        const bool apparent = f[2] == u"R";
        QString &vitesse = apparent ? ventappvitesse : ventreelvitesse;
        QString &angle = apparent ? ventappangle : ventreelangle;
        vitesse = texte(f[3]);
        angle = texte(f[1]);
        replie(angle);
        return Decodage::Decodee;
    }
    case 2: // VHW: speed through water in knots
        if (f.size() <= 5)
            return Decodage::Incomplete;
        vitessespeedo = texte(f[5]);
        valvitessespeedo = texteenreel(vitessespeedo);
        ajouteechantillon(2, valvitessespeedo);
        return Decodage::Decodee;
    case 3: // VWR: apparent wind angle (either side) and speed
        if (f.size() <= 1)
            return Decodage::Incomplete;
        ventappangle = texte(f[1]);
        if (f.size() <= 3)
            return Decodage::Incomplete;
        ventappvitesse = texte(f[3]);
        return Decodage::Decodee;
    default: // HDG: heading
        if (f.size() <= 1)
            return Decodage::Incomplete;
        if (!f[1].isEmpty() && configurerleport::nbechantillons[3] < maxechantillons)
            ajouteechantilloncap(texteenreel(f[1].toString()));
        return Decodage::Decodee;
    }
}

// The fields each kind reads that hold a speed or an angle.
struct Mesure {
    qsizetype champ;
    double limite; // the largest size of a value an instrument gives
};
constexpr double vitessemax = 200; // knots
constexpr double anglemax = 360;   // degrees, either way
const std::array<std::vector<Mesure>, 5> mesures = {{
    {{7, vitessemax}, {8, anglemax}}, // RMC: speed and course over ground
    {{1, anglemax}, {3, vitessemax}}, // MWV: wind angle and speed
    {{5, vitessemax}},                // VHW: speed through water
    {{1, anglemax}, {3, vitessemax}}, // VWR: wind angle and speed
    {{1, anglemax}},                  // HDG: heading
}};

} // namespace

bool valeurimpossible(QStringView phrase)
{
    const int genre = genrephrase(phrase);
    if (genre < 0)
        return false;
    const std::vector<Mesure> &m = mesures[static_cast<std::size_t>(genre)];
    const Champs f(phrase, m.back().champ + 1);
    for (const Mesure &k : m) {
        // A field the sentence does not have, or a text that is no number,
        // is left to the decoding's own rules.
        if (k.champ >= f.size())
            continue;
        // The last field runs on with the checksum.
        QStringView champ = f[k.champ];
        if (const qsizetype etoile = champ.indexOf(u'*'); etoile >= 0)
            champ = champ.first(etoile);
        const double v = texteenreel(texte(champ));
        if (!std::isfinite(v) || std::abs(v) > k.limite)
            return true;
    }
    return false;
}

bool controlesomme(QStringView s)
{
    if (s.size() <= 2)
        return false;
    std::uint8_t sum = 0;
    qsizetype i = 1;
    for (; i < s.size(); ++i) {
        if (s[i] == u'*' && i >= 2)
            break;
        sum ^= static_cast<std::uint8_t>(s[i].unicode());
    }
    if (s.size() - i < 3)
        return false; // no "*", or fewer than two characters after it
    const int high = hexValue(s[i + 1]);
    const int low = hexValue(s[i + 2]);
    return high >= 0 && low >= 0 && high * 16 + low == sum;
}

bool trameok(const QString &s)
{
    if (s.startsWith(u'$'))
        return controlesomme(s);
    return controlesomme(QString(QStringLiteral("$") + calchaine::apressep(s, QStringLiteral("$"))));
}

QStringList decoupechamps(const QString &s)
{
    const Champs f(s);
    QStringList out;
    out.reserve(f.size());
    for (qsizetype i = 0; i < f.size(); ++i)
        out << f[i].toString();
    return out;
}

int genrephrase(QStringView phrase)
{
    static const QStringList noms = decoupechamps(nomsphrases);
    if (phrase.size() < 6)
        return -1;
    const QStringView nom = phrase.sliced(3, 3);
    for (qsizetype k = 0; k < noms.size(); ++k) {
        if (nom.compare(noms[k], Qt::CaseInsensitive) == 0)
            return static_cast<int>(k);
    }
    return -1;
}

Decodage decodetrame(const QString &phrase)
{
    if (!controlesomme(phrase) || valeurimpossible(phrase))
        return Decodage::Refusee;
    Decodage result = Decodage::Incomplete;
    try {
        result = decodechamps(phrase);
    } catch (const std::exception &) {
        // A list that could not be made: this sentence ends here.
    }
    controlemoyennes();
    return result;
}

void ajouteechantillon(std::size_t serie, double valeur)
{
    if (serie > 2)
        return;
    std::uint8_t &n = configurerleport::nbechantillons[serie];
    n = n < maxechantillons ? static_cast<std::uint8_t>(n + 1) : maxechantillons;
    echantillons[n][serie] = valeur;
}

void ajouteechantilloncap(double valeur)
{
    std::uint8_t &n = configurerleport::nbechantillons[3];
    if (n >= maxechantillons)
        return;
    ++n;
    echantillons[n][3] = valeur;
}

void controlemoyennes()
{
    const auto &n = configurerleport::nbechantillons;
    bool plein = false;
    bool assez = true;
    for (std::uint8_t c : n) {
        plein = plein || c >= maxechantillons;
        assez = assez && c >= 10;
    }
    if (plein && assez)
        moyennesgps = moyennedonnees();
}

Tdonneesgps moyennedonnees()
{
    auto &n = configurerleport::nbechantillons;
    Tdonneesgps m{};
    for (std::size_t i = 0; i < m.size(); ++i) {
        const std::size_t count = std::min<std::size_t>(n[i], maxechantillons);
        if (count == 0)
            continue;
        double sum = 0;
        for (std::size_t k = 1; k <= count; ++k)
            sum += echantillons[k][i];
        m[i] = sum / static_cast<double>(count);
    }
    n.fill(0);
    return m;
}

void effacevaleurs()
{
    for (QString *s : {&vitessegps, &capgps, &vitessespeedo, &ventreelvitesse, &ventreelangle, &ventappvitesse,
                       &ventappangle, &anglevent, &vitessevent})
        s->clear();
    valvitessegps = valvitessespeedo = 0;
}

void resetState()
{
    effacevaleurs();
    moyennesgps = {};
    echantillons = {};
}

} // namespace GPS
