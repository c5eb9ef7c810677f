#pragma once

// Bringing in a polar made elsewhere: the polar tables of other navigation
// programs (a header line of wind speeds, then one line per wind angle) and
// the program's own polar files; the transform of a table into the polar
// layout; and the file operations that act on all of one polar's files.

#include "recorder/model/polarfile.h"
#include "recorder/model/polartypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace editpolaire {

// Lines of a table read, the header included; fields a line; characters of
// a value that the transform sees.
constexpr int kLignesTable = 39;
constexpr int kChampsTable = 20;
constexpr int kLongueurValeur = 10;

// The import types, the items of the editor's type choice.
enum Ttypeimport : int { importocpn = 0, importmaxsea = 1, importqtvlm = 2, importvenliro = 3 };

// The table read: tableimport[i][j] is field i of line j (1-based; line 1
// the header), each cut to its first 10 characters.
using Ttableimport = std::array<std::array<QString, kLignesTable + 2>, kChampsTable + 1>;

// State of the import, from one read to its transform.
inline QString separateur;                                   // the field separator of the type
inline std::array<QString, kLignesTable + 2> lignesimport{}; // the lines read, line 1 first
inline Ttableimport tableimport{};
inline std::uint8_t nbchamps = 0; // fields each line is split into
inline std::uint8_t nblignes = 0; // lines read, plus one (always empty)
inline QString valeurplacee;      // the value being placed

// The field separator of a table type; for type 3 (a polar file) none.
// "Ocpn" tables come with TAB, ";" or "," between their fields: the first
// of these that the header holds is taken (TAB when it holds none); a
// Bluewater polar is first laid out as a TAB table (depuisbluewater).
QString separateurtype(int type, const QString &entete);

// OpenCPN's Bluewater polar (one line per wind speed: the speed, then
// blank-separated pairs of angle and boat speed, as the program's own
// export writes it) laid out as a TAB table; any other lines unchanged.
QStringList depuisbluewater(const QStringList &lignes);

// "Ocpn" tables write their angles as decimals ("52.0", "0.00"): on every
// line after the header, an angle (the first field, sep the separator) that
// is a whole number with a zero fraction is given as that whole number
// ("52"). Any other text stays as written, so that the transform still
// abandons at an angle such as "52.5".
QStringList anglesentiers(const QStringList &lignes, const QString &sep);

// What a table read gives besides the import state: every line's fields
// whole, for the preview (line j - 1, field i - 1), and whether the file
// held more than the reader takes.
struct Tlecture {
    std::vector<QStringList> champs;
    bool tronquee = false;
};

// Reads the table's lines with the separator sep into lignesimport,
// tableimport, nbchamps and nblignes. At most 39 lines and 20 fields are
// taken; whatever lies beyond is dropped and the result says so.
Tlecture liretable(const QStringList &lignes, const QString &sep);

// The cell of a binned wind: column i (1..10) with 4i equal to its speed
// and row j (1..20) with 24 + 8(j - 1) equal to its angle, -1 for a part
// that matches none.
std::pair<std::int32_t, std::int32_t> indexcase(Tvent vent);

// Puts valeurplacee into the cell of the binned wind vent when it is
// larger than the cell's value.
void placevaleur(Tvent vent, polarfile::Cells &cellules);

// Sorts every value of tableimport into cellules (emptied first) with the
// wind tolerances given: each cell ends with the largest value binned into
// it, the first one on equal values. A line whose angle is not a whole
// number abandons the transform there (tk::SilentAbort); the cells placed
// before it stay.
void transformepolaire(polarfile::Cells &cellules, double rangesw, double rangeaw);

// The polar name of an imported file's path: the file name up to its first
// "."; empty when it has none.
QString nomimport(const QString &chemin);

// Deletes the polar's ".pl" file and its export of the chosen type; a
// missing file is no error. A name that cannot be a file name deletes
// nothing.
void supprimepolaire(const QString &nom);

} // namespace editpolaire
