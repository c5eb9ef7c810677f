// The polar graph: a half-circle diagram drawn straight on the main
// window's canvas, with one curve per ticked wind speed.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/colours.h"

namespace lespolaires {

using choixdescouleurs::lescouleurs;
using choixdescouleurs::toQColor;

namespace {

// Draws the polar diagram in two layers: dessinegraphe wipes the canvas and lays down arcs, rays
// and labels, then dessinelespolaires adds a curve for each ticked wind speed. The first layer
// must come first, since it also sets the origin and scale from which points are placed. Each
// placed point is kept in pointsecran, where the mouse handlers look for it. nbpoints tells the
// first point of a curve from the later ones.
tk::Canvas &toile()
{
    return polairedubateau->canvas();
}

QColor couleurcourbe(int k)
{
    return toQColor(lescouleurs[static_cast<std::size_t>(k)]);
}

} // namespace

void deselectionne(tk::CheckListBox *liste, std::uint8_t n)
{
    // n is the last index and not the count: callers pass 4 for a list of five.
    for (int i = 0; i <= n; ++i)
        liste->setSelected(i, false);
}

void dessinearc(std::int32_t x, std::int32_t y, std::int32_t r, std::uint8_t epaisseur)
{
    tk::Canvas &c = toile();
    c.pen.width = epaisseur;
    // The right half: from the bottom point counter-clockwise to the top one.
    c.arc(x - r, y - r, x + r, y + r, x, y + r, x, y - r);
}

void dessinepoint(std::int32_t x, std::int32_t y, const QColor &couleur)
{
    tk::Canvas &c = toile();
    c.pen.width = 3;
    c.pen.color = couleur;
    const int w = c.pen.width;
    // x and y count from the graph's origin with y upwards, hence the subtraction. The pen width
    // doubles as half the size: with originex 50 and x 100 the dot spans 147 to 153.
    c.ellipse(originex + x - w, originey - y - w, originex + x + w, originey - y + w);
}

void dessinerayon(std::int32_t x, std::int32_t y, std::int32_t longueur, int angle)
{
    tk::Canvas &c = toile();
    c.moveTo(x, y);
    const QPoint bout = graphgeometry::boutrayon(x, y, longueur, angle);
    c.lineTo(bout.x(), bout.y());
}

void dessinepointcouleur(std::int32_t x, std::int32_t y, std::int32_t vitessevent)
{
    tk::Canvas &c = toile();
    c.pen.color = couleurcourbe(vitessevent / 4);
    c.pen.width = 3;
    dessinepoint(x, y, c.pen.color);
}

void dessinepointpolaire(std::array<Tcasepolaire, 22> colonne, int ligne)
{
    const Tcasepolaire &cellule = colonne[static_cast<std::size_t>(ligne)];
    // The label gives the curve number: 12 gives 3, which selects row 3 of pointsecran and colour
    // 3.
    const int k = cellule.label / 4;
    // A speed whose point cannot be placed on the screen is not drawn.
    const graphgeometry::Tpointecran p =
        graphgeometry::pointpolaire(cellule.vitesse, ligne, echellegraphe, originex, originey)
            .value_or(graphgeometry::Tpointecran{});
    // An empty point is stored as well, so that it replaces the position left by an earlier
    // drawing.
    if (k >= 1 && k <= 10)
        pointsecran[static_cast<std::size_t>(k)][static_cast<std::size_t>(ligne)] = p;
    if (p == graphgeometry::Tpointecran{})
        return;
    ++nbpoints;
    dessinepointcouleur(p.x, p.y, cellule.label);
    tk::Canvas &c = toile();
    // The pen first moves to the curve's starting point, otherwise a line would run from wherever
    // the last drawing ended. Skipped points are not counted, so the line joins the drawn points
    // on either side of a gap.
    if (nbpoints == 1)
        c.moveTo(originex + p.x, originey - p.y);
    c.lineTo(originex + p.x, originey - p.y);
}

void montretableau()
{
    polairedubateau->StringGrid1->setVisible(true);
}

void Tpolairedubateau::dessinegraphe()
{
    tk::Canvas &c = canvas();
    c.ensureSize(clientWidth(), clientHeight());
    const int l = Panel2->left();
    const int w = Panel2->width();
    const int h = Panel2->height();

    nbpoints = 0;
    c.brush.color = toQColor(lescouleurs[11]);
    c.brush.clear = false;
    c.fillRect(0, 0, w + Panel3->width(), outerHeight());

    c.pen.color = tk::colours::black;
    c.pen.width = 3;
    c.moveTo(l + 13, 5);
    c.lineTo(l + 13, h + 57);

    const graphgeometry::Repere g = graphgeometry::repere(l, w, h);
    // Taken anew on every call because the panel may have been resized; the mouse handlers read
    // the same three values.
    originex = g.originex;
    originey = g.originey;
    echellegraphe = g.echellegraphe;

    // One ring for every 3 units of speed: at a scale of 10, ring 4 has radius 120 and the label
    // 12.
    for (int i = 1; i <= 6; ++i)
        dessinearc(originex, originey, 3 * echellegraphe * i, 1);
    for (int i = 4; i <= 6; ++i)
        c.textOut(originex + 3 * echellegraphe * i - 8, originey + 2, QString::number(3 * i));
    for (int i = 1; i <= 6; ++i)
        c.textOut(originex - 10, originey - 6 - 3 * echellegraphe * i, QString::number(3 * i));
    // The rays pass the outer ring by 5 pixels: at a scale of 10 they are 185 long and the ring's
    // radius is 180.
    for (int r = 1; r <= polargrid::kRows; ++r)
        dessinerayon(originex, originey, 18 * echellegraphe + 5, graphgeometry::angleligne(r));
    for (int r = 1; r <= polargrid::kRows; ++r) {
        const int a = graphgeometry::angleligne(r);
        const QPoint at = graphgeometry::etiquetteangle(originex, originey, echellegraphe, a);
        c.textOut(at.x(), at.y(), QString::number(a) + QStringLiteral("°"));
    }
}

void Tpolairedubateau::dessinelespolaires()
{
    dessinegraphe();
    for (int k = 1; k <= polargrid::kColumns; ++k) {
        if (!courbecochee(k - 1))
            continue;
        for (int r = 1; r <= polargrid::kRows; ++r) {
            // Set before the call, which derives both curve number and colour from the label.
            tablepolaire(k, r).label = polargrid::windSpeed(k);
            dessinepointpolaire(tablepolaire.cases[static_cast<std::size_t>(k)], r);
        }
        // Without this reset the next curve would be joined to the end of this one.
        nbpoints = 0;
    }
    // The label is painted over the graph anyway when the window paints.
    if (!isPainting())
        nompolaire->update();
}

// i counts from 0 over two lists of five: 7 is entry 2 of CheckListBox2.
bool courbecochee(int i)
{
    const Tpolairedubateau *w = polairedubateau;
    return i < 5 ? w->CheckListBox1->checked(i) : w->CheckListBox2->checked(i - 5);
}

} // namespace lespolaires
