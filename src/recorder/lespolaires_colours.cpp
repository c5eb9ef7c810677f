// The colour table: its file and its copy in the main window's controls.

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/errors.h"
#include "toolkit/model/files.h"

namespace lespolaires {

using choixdescouleurs::fromQColor;
using choixdescouleurs::lescouleurs;
using choixdescouleurs::toQColor;

// Fills lescouleurs from ficcouleur, then hands it to the controls through lescouleursenr. When no
// contents come back, the table keeps its present values and the controls receive those. The
// global polairedubateau must already be set, with its components made.
void lirecouleurs()
{
    if (const auto bytes = tk::files::readRecordFile(ficcouleur)) {
        for (int i = 1; i <= 15; ++i) {
            // Entries count from 1 in the table and from 0 in the file: entry 1 starts at byte 0,
            // entry 15 at byte 56, so the whole table takes 60 bytes.
            const int at = 4 * (i - 1);
            if (at + 4 > bytes->size())
                throw tk::IoError(QStringLiteral("Read beyond end of file"));
            // Read as unsigned: where char is signed, a byte of 0x80 or more would turn negative
            // and its widened sign bits would spoil the other three bytes.
            const auto *b = reinterpret_cast<const unsigned char *>(bytes->constData() + at);
            // Lowest byte first, whatever the machine's own order: 10 20 30 00 in hexadecimal
            // gives 0x00302010.
            lescouleurs[static_cast<std::size_t>(i)] = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                                                       (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
        }
    }
    polairedubateau->lescouleursenr();
}

void enregistrecouleurs()
{
    // The controls hold the current colours, so the table is refreshed from them first; an entry
    // changed without reaching its control is lost here.
    relevecouleurs();
    QByteArray bytes;
    for (int i = 1; i <= 15; ++i) {
        const std::uint32_t v = lescouleurs[static_cast<std::size_t>(i)];
        // The same byte order as lirecouleurs reads; both loops must change together.
        for (int k = 0; k < 4; ++k)
            bytes.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    }
    tk::files::writeBytes(ficcouleur, bytes);
}

// The reverse of lescouleursenr. Entries 1 to 10 are the curves, 11 the graph background, 12 the
// spreadsheet, 13 the mode box, 14 the frames and 15 the curve choice. Where several controls
// share an entry, just one is read.
void relevecouleurs()
{
    Tpolairedubateau *w = polairedubateau;
    for (int k = 1; k <= polargrid::kColumns; ++k)
        lescouleurs[static_cast<std::size_t>(k)] = fromQColor(w->Shape[static_cast<std::size_t>(k)]->brushColor());
    lescouleurs[11] = fromQColor(w->canvas().brush.color);
    lescouleurs[12] = fromQColor(w->StringGrid1->color());
    lescouleurs[13] = fromQColor(w->RadioGroup2->color());
    lescouleurs[14] = fromQColor(w->StringGrid1->fixedColor());
    lescouleurs[15] = fromQColor(w->GroupBox1->color());
}

// Sets exactly the controls that relevecouleurs reads, so a table loaded from the file survives
// the next reading back.
void Tpolairedubateau::lescouleursenr()
{
    for (int k = 1; k <= polargrid::kColumns; ++k)
        Shape[static_cast<std::size_t>(k)]->setBrushColor(toQColor(lescouleurs[static_cast<std::size_t>(k)]));
    canvas().brush.color = toQColor(lescouleurs[11]);
    StringGrid1->setColor(toQColor(lescouleurs[12]));
    RadioGroup2->setColor(toQColor(lescouleurs[13]));
    StringGrid1->setFixedColor(toQColor(lescouleurs[14]));
    GroupBox1->setColor(toQColor(lescouleurs[15]));
}

// Spreads entries 14 and 15 over all the controls that share them and leaves the swatches alone.
void Tpolairedubateau::appliquecouleurs()
{
    canvas().brush.color = toQColor(lescouleurs[11]);
    StringGrid1->setColor(toQColor(lescouleurs[12]));
    RadioGroup2->setColor(toQColor(lescouleurs[13]));
    const QColor frames = toQColor(lescouleurs[14]);
    // relevecouleurs takes entry 14 from this fixed colour; were it left out, the next reading
    // back would restore the old frame colour.
    StringGrid1->setFixedColor(frames);
    for (tk::ControlBase *c : std::initializer_list<tk::ControlBase *>{nompolaire, GroupBox2, GroupBox3, GroupBox4,
                                                                       GroupBox5, Memo2, Panel3, Panel4})
        c->setColor(frames);
    const QColor selection = toQColor(lescouleurs[15]);
    Panel1->setColor(selection);
    GroupBox1->setColor(selection);
}

} // namespace lespolaires

namespace lespolaires {

// Needs createComponents to have run, since it goes through the pointers that method fills.
void Tpolairedubateau::connectecouleurs()
{
    // k is captured by value, so each swatch keeps its own number after the loop ends.
    for (int k = 1; k <= polargrid::kColumns; ++k)
        Shape[static_cast<std::size_t>(k)]->onMouseDown = [this, k](Qt::MouseButton) { ShapeMouseDown(k); };
    onContextPopup = [this](const QPoint &p, bool &handled) { FormContextPopup(p, handled); };
    StringGrid1->onContextPopup = [this](const QPoint &p, bool &handled) { StringGrid1ContextPopup(p, handled); };
    RadioGroup2->onContextPopup = [this](const QPoint &p, bool &handled) { RadioGroup2ContextPopup(p, handled); };
    // These five share one handler because they share one colour, entry 14.
    for (tk::ControlBase *c :
         std::initializer_list<tk::ControlBase *>{nompolaire, GroupBox2, GroupBox3, GroupBox4, GroupBox5})
        c->onContextPopup = [this](const QPoint &p, bool &handled) { nompolaireContextPopup(p, handled); };
    GroupBox1->onContextPopup = [this](const QPoint &p, bool &handled) { GroupBox1ContextPopup(p, handled); };
}

void Tpolairedubateau::ShapeMouseDown(int n)
{
    tk::Shape *swatch = Shape[static_cast<std::size_t>(n)];
    // The chooser opens on the curve's colour; cancelled, the swatch keeps its own.
    const QColor own = swatch->brushColor();
    const std::optional<QColor> chosen = tk::dialogs().chooseColor(toQColor(lescouleurs[static_cast<std::size_t>(n)]));
    swatch->setBrushColor(chosen ? *chosen : own);
    // The swatch is coloured first because the table is copied from it; the table is then up to
    // date before the curves are redrawn.
    relevecouleurs();
    dessinelespolaires();
}

namespace {

// Asks text; on Yes shows the colour dialog on row and reads the table back.
bool changecouleur(const QString &text, std::uint8_t row)
{
    if (!tk::askWarningYesNo(text))
        return false;
    // The row must be set before the dialog is shown. The rows passed below, 1 to 5, follow the
    // order of table entries 11 to 15.
    choixdescouleurs::choixcouleur = row;
    choixdescouleurs::lescoul->showModal();
    relevecouleurs();
    // True means the question got a Yes, not that a colour changed: the dialog's outcome is not
    // looked at.
    return true;
}

} // namespace

void Tpolairedubateau::FormContextPopup(const QPoint &mousePos, bool &handled)
{
    Q_UNUSED(handled);
    // Only strictly inside the graph, between the side columns and below the mode box.
    const bool dansgraphe = mousePos.x() > Panel3->width() && mousePos.x() < Panel4->left() &&
                            mousePos.y() > RadioGroup2->height() && mousePos.y() < nompolaire->top();
    if (!dansgraphe)
        return;
    if (changecouleur(QStringLiteral("Change the graphic background color ?"), 1)) {
        CheckListBox1ClickCheck();
        CheckListBox2ClickCheck();
    }
}

void Tpolairedubateau::StringGrid1ContextPopup(const QPoint &mousePos, bool &handled)
{
    Q_UNUSED(mousePos);
    Q_UNUSED(handled);
    changecouleur(QStringLiteral("Changer la couleur du fond du tableau ?"), 2);
}

void Tpolairedubateau::RadioGroup2ContextPopup(const QPoint &mousePos, bool &handled)
{
    Q_UNUSED(mousePos);
    changecouleur(QStringLiteral("Change the recording choise backgroud color ?"), 3);
    // Set after a No as well: the right click counts as dealt with once the question has been
    // asked.
    handled = true;
}

void Tpolairedubateau::nompolaireContextPopup(const QPoint &mousePos, bool &handled)
{
    Q_UNUSED(mousePos);
    changecouleur(QStringLiteral("Change the \"the data used\" background color ?"), 4);
    handled = true;
}

void Tpolairedubateau::GroupBox1ContextPopup(const QPoint &mousePos, bool &handled)
{
    Q_UNUSED(mousePos);
    changecouleur(QStringLiteral("Change the \"view the graphics\" background color  ?"), 5);
    handled = true;
}

} // namespace lespolaires
