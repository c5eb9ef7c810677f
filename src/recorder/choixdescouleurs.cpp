/*
 * Edits entries 11 to 15 of lescouleurs through five rows, each a caption and a colour sample. The
 * samples are the working copy: activation loads them from the table, a click on a row changes
 * only its sample, and OK copies all five back. Original writes the starting colours straight into
 * the table. Closing makes the main window apply the colours and redraw, so
 * lespolaires::polairedubateau must be set by then.
 */
#include "recorder/choixdescouleurs.h"

#include "recorder/lespolaires.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"

#include <QFont>

namespace choixdescouleurs {

// Red sits in the lowest byte, so 0x0000FF is pure red, the reverse of the usual RGB order.
// fromQColor is the inverse, and neither carries transparency.
QColor toQColor(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor &c)
{
    // An invalid colour is stored as 0, which is black.
    if (!c.isValid())
        return 0;
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

Tlescoul::Tlescoul()
{
    using tk::Label;
    setObjectName(QStringLiteral("lescoul"));
    setCaption(QStringLiteral("Colors choises"));
    setBorder(tk::BorderStyle::Single, {}, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(425, 328);
    setColor(tk::colours::teal);

    // Slot 0 is filler so that row n indexes both arrays directly; the null caption is never read
    // because the loop starts at 1.
    static const int tops[] = {0, 25, 64, 105, 144, 185};
    static const char *const captions[] = {nullptr,
                                           "Graphic background",
                                           "board background ",
                                           "Enregistrements  choises",
                                           "Board border .... ",
                                           "Show the graphics"};
    QFont captionFont = font();
    captionFont.setPixelSize(19);
    for (int n = 1; n <= 5; ++n) {
        auto *caption = new Label(this, QString::fromLatin1(captions[n]));
        caption->setAutoSize(false);
        caption->setBounds(9, tops[n], 264, 24);
        caption->setFont(captionFont);
        caption->setFontColor(tk::colours::aqua);
        caption->setCursor(Qt::PointingHandCursor);
        auto *sample = new Label(this);
        sample->setAutoSize(false);
        sample->setBounds(283, tops[n], 45, 25);
        sample->setCursor(Qt::PointingHandCursor);
        // n is captured by value, so each row keeps its own number after the loop ends. Both
        // labels share the handler, so clicking either one opens the chooser.
        caption->onClick = sample->onClick = [this, n] { choisitligne(n); };
        legendes_[static_cast<std::size_t>(n)] = caption;
        echantillons_[static_cast<std::size_t>(n)] = sample;
    }
    // These members point to the same labels as the arrays, so a change through one shows through
    // the other.
    Label1 = legendes_[1];
    label2 = legendes_[2];
    Label3 = legendes_[3];
    Label4 = legendes_[4];
    Label5 = legendes_[5];
    fondgraph = echantillons_[1];
    fondtableau = echantillons_[2];
    choixenr = echantillons_[3];
    bordtableau = echantillons_[4];
    affichercourbes = echantillons_[5];

    Memo1 = new tk::Memo(this);
    Memo1->setBounds(9, 228, 407, 52);
    Memo1->setReadOnly(true);
    Memo1->setColor(tk::colours::moneyGreen);
    Memo1->setLines({QStringLiteral("Click on the text to change the colors then on OK."),
                     QStringLiteral("Click  on Original for the beginig colors.")});

    Button1 = new tk::Button(this, QStringLiteral("OK "));
    Button1->setBounds(40, 292, 89, 27);
    Button1->onClick = [this] { Button1Click(); };
    Button2 = new tk::Button(this, QStringLiteral("Cancel"));
    Button2->setBounds(168, 292, 89, 27);
    Button2->onClick = [this] { Button2Click(); };
    Button3 = new tk::Button(this, QStringLiteral("Original"));
    Button3->setBounds(296, 292, 89, 27);
    Button3->onClick = [this] { Button3Click(); };

    onActivate = [this] { FormActivate(); };
    onClose = [this] { FormClose(); };
}

void Tlescoul::init(std::uint8_t mode)
{
    // Mode 0 shows all rows and 1 to 5 a single one; a larger mode leaves the visibility as it
    // was.
    if (mode > 5)
        return;
    for (int n = 1; n <= 5; ++n) {
        const bool shown = mode == 0 || mode == n;
        legende(n)->setVisible(shown);
        echantillon(n)->setVisible(shown);
    }
}

void Tlescoul::FormActivate()
{
    init(choixcouleur);
    // Hidden rows are loaded as well, because OK writes back all five samples; an unloaded one
    // would overwrite its entry with the label's own colour.
    for (int n = 1; n <= 5; ++n)
        echantillon(n)->setColor(toQColor(lescouleurs[static_cast<std::size_t>(10 + n)]));
}

void Tlescoul::choisitligne(int n)
{
    // The chooser opens on the stored colour, not on the sample, and cancelling it returns the
    // sample to the stored colour, dropping an earlier pick for that row.
    const QColor entry = toQColor(lescouleurs[static_cast<std::size_t>(10 + n)]);
    const std::optional<QColor> chosen = tk::dialogs().chooseColor(entry);
    echantillon(n)->setColor(chosen ? *chosen : entry);
}

void Tlescoul::Button1Click()
{
    // Row 1 goes to entry 11 and row 5 to entry 15. The table must be filled before lescouleursenr
    // is called, so that the call finds the new colours.
    for (int n = 1; n <= 5; ++n)
        lescouleurs[static_cast<std::size_t>(10 + n)] = fromQColor(echantillon(n)->color());
    lespolaires::polairedubateau->lescouleursenr();
    setModalResult(tk::ModalResult::Ok);
}

void Tlescoul::Button2Click()
{
    // Leaves lescouleurs untouched, so picks held only in the samples are dropped.
    setModalResult(tk::ModalResult::Ok);
}

void Tlescoul::Button3Click()
{
    // The first original colour goes to entry 11. The samples are bypassed and keep what they
    // showed until the next activation.
    for (std::size_t i = 0; i < couleursorigine.size(); ++i)
        lescouleurs[11 + i] = couleursorigine[i];
    lespolaires::polairedubateau->lescouleursenr();
    setModalResult(tk::ModalResult::Ok);
}

void Tlescoul::FormClose()
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    // The colours are applied before the redraws that follow. All of this runs on closing
    // whichever button was used.
    w->appliquecouleurs();
    w->nompolaire->update();
    w->dessinegraphe();
    w->CheckListBox1ClickCheck();
    w->CheckListBox2ClickCheck();
}

} // namespace choixdescouleurs
