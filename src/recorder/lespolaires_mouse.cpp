// The curve choice and the adjustment of a polar point with the mouse.

#include "instruments/model/GPS_numbers.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"

namespace lespolaires {

namespace {

// Turns ticks into redrawn curves, and mouse actions into a selected grid cell or an edited polar
// point. Moving over a point selects its cell; to edit, MouseDown notes the row and curve, then
// MouseUp turns the place of release into a speed, stores it, redraws and saves. Both searches use
// pointsecran as the last drawing left it.
void cochetout(tk::CheckListBox *liste, bool on)
{
    for (int i = 0; i < 5; ++i)
        liste->setChecked(i, on);
}

} // namespace

void selectioncellule(int colonne, int ligne)
{
    polairedubateau->StringGrid1->setSelection(colonne, ligne);
}

void Tpolairedubateau::CheckListBox1ClickCheck()
{
    deselectionne(CheckListBox1, 4);
    montretableau();
    dessinelespolaires();
}

void Tpolairedubateau::CheckListBox2ClickCheck()
{
    deselectionne(CheckListBox2, 4);
    montretableau();
    dessinelespolaires();
}

void Tpolairedubateau::BitBtn6Click()
{
    cochetout(CheckListBox1, false);
    CheckListBox1ClickCheck();
    cochetout(CheckListBox2, false);
    CheckListBox2ClickCheck();
}

void Tpolairedubateau::BitBtn4Click()
{
    cochetout(CheckListBox1, true);
    CheckListBox1ClickCheck();
    cochetout(CheckListBox2, true);
    CheckListBox2ClickCheck();
}

void Tpolairedubateau::CheckBox1Click()
{
    ajustsouris = CheckBox1->checked() ? 1 : 0;
}

void Tpolairedubateau::MouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    Q_UNUSED(shift);
    const QString etat = enronof->caption();
    if (etat != QLatin1String("Recording OF") && etat != QLatin1String("Recording OF >"))
        return;
    setCursor(Qt::ArrowCursor);
    // Cleared before the search, so that no cell stays selected when the mouse is away from every
    // point.
    selectioncellule(-1, -1);
    graphgeometry::Tcourbes montrees{};
    for (int k = 1; k <= polargrid::kColumns; ++k)
        montrees[static_cast<std::size_t>(k)] = courbecochee(k - 1);
    // Window y grows downwards while stored points count upwards from the origin: with originey
    // 300, y 180 becomes 120. The 64-bit subtraction cannot overflow.
    const auto point =
        graphgeometry::pointsurvole(pointsecran, montrees, std::int64_t(x) - originex, std::int64_t(originey) - y);
    if (!point)
        return;
    if (ajustsouris == 1)
        setCursor(Qt::PointingHandCursor);
    montretableau();
    selectioncellule(point->first, point->second);
}

void Tpolairedubateau::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    // Reset first, so that a press that hits nothing leaves no older choice for MouseUp to act on.
    lignechoisie = 0;
    pointtouche = 0;
    courbechoisie = 0;
    lignechoisie = graphgeometry::lignetouchee(pointsecran, std::int64_t(x) - originex, std::int64_t(originey) - y);
    if (lignechoisie == 0)
        return;
    pointtouche = 1;
    // Position gives only the row; the curve is recognised by the colour of the pixel under the
    // mouse. A result of 0 makes MouseUp do nothing.
    const std::uint32_t couleur = choixdescouleurs::fromQColor(QColor(canvas().pixel(x, y)));
    courbechoisie = graphgeometry::courbeparcouleur(couleur, choixdescouleurs::lescouleurs);
}

void Tpolairedubateau::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    if (lignechoisie < 1 || courbechoisie == 0 || ajustsouris != 1)
        return;
    const int r = lignechoisie;
    const int k = courbechoisie;
    const std::int32_t dx = x - originex;
    // Downwards is positive here, unlike in MouseDown: with originey 300, y 180 gives -120.
    const std::int32_t dysouris = y - originey;
    // Refreshes echellegraphe for the conversion below, but also wipes the curves, so both ways
    // out call dessinelespolaires.
    dessinegraphe();
    // With no scale (a graph frame of 10 pixels or less) there is no speed
    // to write: the curves come back and nothing changes.
    const std::optional<double> vitesse = graphgeometry::vitessesouris(r, dx, dysouris, echellegraphe);
    if (!vitesse) {
        dessinelespolaires();
        return;
    }
    // The table keeps the number itself and the grid a text made from it; saving comes last, once
    // both hold the new speed.
    tablepolaire(k, r).vitesse = *vitesse;
    StringGrid1->setCell(k, r, GPS::reelentexte(3, 1, *vitesse));
    dessinelespolaires();
    enregistrer1();
}

} // namespace lespolaires
