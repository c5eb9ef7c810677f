/*
 * Turns the text of a foreign polar table into cells of the polar layout. The separator is chosen
 * from the table type and header, liretable then splits the lines into the shared import tables,
 * and transformepolaire bins what it finds there, so a read has to come before a transform.
 * Bluewater lines need depuisbluewater first, because the reader expects wind speeds in the header
 * and angles in the first field. Each value passes through the shared valeurplacee to placevaleur,
 * which keeps the largest one per cell.
 */
#include "recorder/model/editpolaire_tables.h"

#include "instruments/model/GPS_numbers.h"
#include "instruments/model/configurerleport_state.h"
#include "recorder/model/calchaine.h"
#include "recorder/model/lespolaires_maths.h"
#include "recorder/model/lespolaires_paths.h"
#include "toolkit/model/files.h"

#include <QRegularExpression>

namespace editpolaire {

using calchaine::apressep;
using calchaine::avantsep;

// The order of the candidates decides: a header holding both ";" and "," is split at ";". With the
// empty separator of the default case, liretable makes one field per line and the transform places
// nothing.
QString separateurtype(int type, const QString &entete)
{
    const QString tab(QChar(9));
    switch (type) {
    case importocpn:
        for (const QString &sep : {tab, QStringLiteral(";"), QStringLiteral(",")})
            if (entete.contains(sep))
                return sep;
        return tab;
    case importmaxsea:
    case importqtvlm:
        return tab;
    default:
        return {};
    }
}

namespace {

bool estnombre(const QString &s)
{
    bool ok = false;
    s.toDouble(&ok);
    return ok;
}

} // namespace

// Turns the table on its side: "6 52 5.1" and "8 52 5.9" become a header TWA, 6, 8 and a row 52,
// 5.1, 5.9. Angles keep the order in which they first appear and are compared as text, so "52" and
// "52.0" would make two rows.
QStringList depuisbluewater(const QStringList &lignes)
{
    const QString tab(QChar(9));
    QStringList vitesses;
    QStringList angles;
    std::vector<std::vector<std::pair<QString, QString>>> valeurs; // per wind speed: (angle, speed)
    for (const QString &ligne : lignes) {
        const QString l = ligne.trimmed();
        if (l.isEmpty())
            continue;
        // A missing speed leaves two blanks in a row: split keeps it.
        const QStringList mots = ligne.split(QLatin1Char(' '));
        QStringList propres;
        for (const QString &m : mots)
            propres << m.trimmed();
        // A wind speed followed by whole pairs gives an odd count of at least 3. A missing speed
        // still counts as an empty word: "6 52  60 5.4" has five. The first line that breaks the
        // pattern sends back the input untouched.
        if (propres.size() < 3 || propres.size() % 2 == 0 || !estnombre(propres.first()))
            return lignes;
        std::vector<std::pair<QString, QString>> paires;
        for (qsizetype k = 1; k + 1 < propres.size(); k += 2) {
            if (!estnombre(propres.at(k)))
                return lignes;
            paires.emplace_back(propres.at(k), propres.at(k + 1));
            if (!angles.contains(propres.at(k)))
                angles << propres.at(k);
        }
        vitesses << propres.first();
        valeurs.push_back(std::move(paires));
    }
    if (vitesses.isEmpty())
        return lignes;
    // The closing TAB matters: liretable counts only header fields that a separator follows.
    QStringList table{QStringLiteral("TWA") + tab + vitesses.join(tab) + tab};
    for (const QString &angle : angles) {
        QString ligne = angle;
        for (const auto &paires : valeurs) {
            QString v;
            for (const auto &[a, vitesse] : paires)
                if (a == angle) {
                    v = vitesse;
                    break;
                }
            // A wind speed without this angle adds an empty field, which keeps the later columns
            // aligned with the header.
            ligne += tab + v;
        }
        table << ligne + tab;
    }
    return table;
}

QStringList anglesentiers(const QStringList &lignes, const QString &sep)
{
    // Blanks before the number, a sign, digits, then "." and zeros only.
    static const QRegularExpression entier(QStringLiteral("^( *[+-]?[0-9]+)\\.0+$"));
    QStringList sortie = lignes;
    for (qsizetype j = 1; j < sortie.size(); ++j) {
        QString &ligne = sortie[j];
        // Only the first field is tested and replaced: "52.0;6.1" becomes "52;6.1", and the speeds
        // keep their decimals.
        const qsizetype fin = sep.isEmpty() ? -1 : ligne.indexOf(sep);
        const qsizetype longueur = fin < 0 ? ligne.size() : fin;
        const QRegularExpressionMatch m = entier.match(ligne.left(longueur));
        if (m.hasMatch())
            ligne.replace(0, longueur, m.captured(1));
    }
    return sortie;
}

Tlecture liretable(const QStringList &lignes, const QString &sep)
{
    Tlecture lecture;
    // Emptying everything also provides the blank line after the last one read, which nblignes
    // includes.
    for (QString &l : lignesimport)
        l.clear();
    for (auto &champ : tableimport)
        for (QString &t : champ)
            t.clear();

    const int lues = static_cast<int>(std::min<qsizetype>(lignes.size(), kLignesTable));
    lecture.tronquee = lignes.size() > kLignesTable;
    for (int j = 1; j <= lues; ++j)
        lignesimport[static_cast<std::size_t>(j)] = lignes.at(j - 1);

    // The header's fields are counted once: one that no separator follows
    // is not, and the extra field of every line takes it in.
    int comptes = 0;
    // "TWA;6;8;" counts three fields and gives nbchamps 4; without the last ";" it counts two and
    // gives 3. Once no separator is left, avantsep returns nothing and the count stands still.
    QString reste = lignesimport[1];
    for (int k = 1; k <= kChampsTable; ++k) {
        if (!sep.isEmpty() && !avantsep(reste, sep).left(kLongueurValeur).isEmpty())
            ++comptes;
        if (!sep.isEmpty())
            reste = apressep(reste, sep);
    }
    // The extra field must fit in the table too, so a count of 20 is lowered to 19.
    if (comptes + 1 > kChampsTable) {
        lecture.tronquee = true;
        comptes = kChampsTable - 1;
    }
    nbchamps = static_cast<std::uint8_t>(comptes + 1);
    nblignes = static_cast<std::uint8_t>(lues + 1);

    for (int j = 1; j <= nblignes; ++j) {
        QStringList champs;
        reste = lignesimport[static_cast<std::size_t>(j)];
        for (int i = 1; i <= nbchamps; ++i) {
            QString champ;
            if (!sep.isEmpty() && reste.contains(sep)) {
                champ = avantsep(reste, sep);
                reste = apressep(reste, sep);
            } else {
                // No separator left: this and every further field of the
                // line are the rest.
                champ = reste;
            }
            tableimport[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = champ.left(kLongueurValeur);
            champs.append(champ);
        }
        lecture.champs.push_back(std::move(champs));
    }
    return lecture;
}

std::pair<std::int32_t, std::int32_t> indexcase(Tvent vent)
{
    return {polargrid::columnOf(vent.vitesse), polargrid::rowOf(vent.angle)};
}

// The value's own text is stored, not a reformatted number. An empty cell counts as 0, so a value
// of zero is never written, and on equal values the earlier text stays.
void placevaleur(Tvent vent, polarfile::Cells &cellules)
{
    if (valeurplacee.isEmpty())
        return;
    const double v = GPS::texteenreel(valeurplacee);
    const auto [colonne, ligne] = indexcase(vent);
    if (colonne == -1 || ligne == -1)
        return;
    QString &cellule = cellules[static_cast<std::size_t>(polarfile::index(colonne, ligne))];
    const double actuelle = cellule.isEmpty() ? 0.0 : GPS::texteenreel(cellule);
    if (v > actuelle)
        cellule = valeurplacee;
}

void transformepolaire(polarfile::Cells &cellules, double rangesw, double rangeaw)
{
    for (QString &c : cellules)
        c.clear();
    for (int j = 2; j <= nblignes; ++j) {
        for (int i = 2; i <= nbchamps; ++i) {
            const auto champ = static_cast<std::size_t>(i);
            const auto ligne = static_cast<std::size_t>(j);
            valeurplacee = tableimport[champ][ligne];
            Tvent vent;
            vent.vitesse = GPS::texteenreel(tableimport[champ][1]);
            vent.angle = GPS::texteenentier(tableimport[1][ligne]);
            // Binning comes first because indexcase accepts only exact grid values: speed 8 and
            // angle 40 give column 2, row 3.
            placevaleur(lespolaires::classevent(vent, Tvent{}, rangesw, rangeaw), cellules);
        }
    }
}

QString nomimport(const QString &chemin)
{
    // Both kinds of slash are accepted; with neither, barre is -1 and the whole text is taken.
    // "polars/Aurora.v2.pol" gives "Aurora".
    const qsizetype barre = std::max(chemin.lastIndexOf(QLatin1Char('\\')), chemin.lastIndexOf(QLatin1Char('/')));
    return avantsep(chemin.mid(barre + 1), QStringLiteral("."));
}

void supprimepolaire(const QString &nom)
{
    if (nom.isEmpty() || !tk::files::isSafeFileName(nom))
        return;
    const QString p = tk::files::programFolder() + QStringLiteral("polaires/");
    const QString &type = configurerleport::reptype;
    // The polar's own export, found while its polar file is still there.
    const QString export_ =
        type.isEmpty() ? QString() : lespolaires::fichierdepolaire(p + type, nom, QStringLiteral(".pol"));
    tk::files::remove(p + nom + QStringLiteral(".pl"));
    // With no export type chosen, export_ is empty and only the ".pl" file is removed.
    if (!export_.isEmpty() && tk::files::existsExactly(export_))
        tk::files::remove(export_);
}

} // namespace editpolaire
