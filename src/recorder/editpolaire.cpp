// The polar editor: its components and the choice between a polar typed
// by hand and an imported one. Its editing and its import are in
// editpolaire_editing.cpp and editpolaire_import.cpp.

#include "recorder/editpolaire.h"

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "recorder/model/editpolaire_tables.h"
#include "recorder/model/polarfile.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/model/colours.h"
#include "toolkit/model/files.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace editpolaire {

using lespolaires::polairedubateau;

// The window's own properties come first, then its controls. The grid is left without headings and
// both open modes share the same controls, so init has to run before each showing to choose what
// is visible.
Teditpol::Teditpol()
{
    setObjectName(QStringLiteral("editpol"));
    setCaption(QStringLiteral("Edit a polar"));
    setBorder(tk::BorderStyle::Single, tk::BorderIcon::SystemMenu, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(988, 543);
    setColor(tk::colours::skyBlue);
    createComponents();
}

// Controls built on a GroupBox take their bounds relative to that box: RadioGroup1 at (8, 22) lies
// inside GroupBox2, not at the form's corner. Hiding a box hides what it holds, which init relies
// on for GroupBox2 in mode 0 and for the name field in GroupBox1.
void Teditpol::createComponents()
{
    using namespace tk;
    // One column and one row more than the polar has, because column 0 and row 0 carry the
    // headings and the data cells count from 1.
    StringGrid1 = new StringGrid(this, polarfile::kColumns + 1, polarfile::kRows + 1);
    StringGrid1->setBounds(8, 8, 680, 527);
    QFont gridFont(QStringLiteral("Arial Narrow"));
    gridFont.setBold(true);
    gridFont.setPointSize(8);
    StringGrid1->setCellFont(gridFont);
    StringGrid1->onKeyPress = [this](QChar &key) { StringGrid1KeyPress(key); };

    PopupMenu1 = new QMenu(this);
    QMenu *colonne = PopupMenu1->addMenu(QStringLiteral("Edit one value in all the column"));
    // Each entry ties the member that receives the action to the method it runs. The order
    // matters: the menu text comes from the position, while the digit is fixed inside the method,
    // so moving an entry would make the two disagree.
    const std::array<std::pair<QAction **, void (Teditpol::*)()>, 9> items = {{
        {&N11, &Teditpol::N11Click},
        {&N21, &Teditpol::N21Click},
        {&N31, &Teditpol::N31Click},
        {&N41, &Teditpol::N41Click},
        {&N61, &Teditpol::N61Click},
        {&N71, &Teditpol::N71Click},
        {&N81, &Teditpol::N81Click},
        {&N91, &Teditpol::N91Click},
        {&N101, &Teditpol::N101Click},
    }};
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Position 4 is labelled "5" and runs N61Click, which fills with "5".
        QAction *a = colonne->addAction(QString::number(k + 1));
        *items[k].first = a;
        // Copied out of the table because items is local to this method and is gone by the time
        // the user opens the menu; the lambda then keeps its own copy.
        const auto handler = items[k].second;
        QObject::connect(a, &QAction::triggered, this,
                         [this, handler] { tk::fire([this, handler] { (this->*handler)(); }); });
    }
    StringGrid1->setPopupMenu(PopupMenu1);

    GroupBox2 = new GroupBox(this, QStringLiteral("Publish and change a polar"));
    GroupBox2->setBounds(692, 8, 288, 200);
    RadioGroup1 = new RadioGroup(GroupBox2);
    RadioGroup1->setBounds(8, 22, 272, 64);
    RadioGroup1->setItems({QStringLiteral("At hand"), QStringLiteral("Import a file")});
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    RadioGrouptype = new RadioGroup(GroupBox2, QStringLiteral("Type"));
    // Four columns as wide as "Maxsea" with its mark.
    RadioGrouptype->setBounds(4, 92, 280, 50);
    RadioGrouptype->setColumns(4);
    RadioGrouptype->setItems(
        {QStringLiteral("Ocpn"), QStringLiteral("Maxsea"), QStringLiteral("qtvlm"), QStringLiteral("Venliro")});
    RadioGrouptype->onClick = [this] { RadioGrouptypeClick(); };
    RadioGrouptype->setVisible(false);
    oktype = new Button(GroupBox2, QStringLiteral("OK"));
    oktype->setBounds(8, 152, 80, 34);
    oktype->onClick = [this] { oktypeClick(); };
    transform = new Button(GroupBox2, QStringLiteral("Transforme"));
    transform->setBounds(100, 152, 120, 34);
    transform->onClick = [this] { transformClick(); };
    transform->setVisible(false);

    athand = new Memo(this);
    athand->setBounds(692, 216, 288, 84);
    athand->setReadOnly(true);
    athand->setVisible(false);

    GroupBox1 = new GroupBox(this, QStringLiteral("Create this new polar"));
    GroupBox1->setBounds(692, 308, 288, 80);
    LabeledEdit1Label = new Label(GroupBox1, QStringLiteral("the name of this new polar"));
    LabeledEdit1Label->setBounds(8, 22, 272, 20);
    LabeledEdit1 = new Edit(GroupBox1);
    LabeledEdit1->setBounds(8, 44, 272, 26);
    LabeledEdit1->onChange = [this] { LabeledEdit1Change(); };
    GroupBox1->setVisible(false);

    BitBtn1 = new Button(this, QStringLiteral("Save"));
    BitBtn1->setBounds(692, 398, 134, 40);
    QFont gras = BitBtn1->font();
    gras.setBold(true);
    BitBtn1->setFont(gras);
    BitBtn1->setFontColor(tk::colours::green);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn1->setVisible(false);
    initialiser = new Button(this, QStringLiteral("init this polar"));
    initialiser->setBounds(836, 398, 144, 40);
    initialiser->onClick = [this] { initialiserClick(); };
    supprimer = new Button(this, QStringLiteral("delete this polar"));
    supprimer->setBounds(692, 448, 134, 40);
    supprimer->onClick = [this] { supprimerClick(); };
    renamp = new Button(this, QStringLiteral("Rename this polar"));
    renamp->setBounds(836, 448, 144, 40);
    renamp->onClick = [this] { renampClick(); };
}

// With editing on, a selection on a heading moves to the first data cell: (0, 3) becomes (1, 1),
// while (5, 2) stays where it is. Switching editing off leaves the selection alone.
void Teditpol::editable(bool on)
{
    StringGrid1->setEditable(on);
    if (on && (StringGrid1->col() < 1 || StringGrid1->row() < 1))
        StringGrid1->setSelection(1, 1);
}

// Writes only row 0 and column 0, so it can run before or after the data cells are filled. It must
// follow a change back from the import preview, whose cells reach into the heading positions.
void Teditpol::entetestableau()
{
    StringGrid1->setCell(0, 0, QStringLiteral("A\\V"));
    for (int c = 1; c <= polarfile::kColumns; ++c)
        StringGrid1->setCell(c, 0, polarfile::columnHeading(c));
    for (int r = 1; r <= polarfile::kRows; ++r)
        StringGrid1->setCell(0, r, polarfile::rowHeading(r));
}

// Brings the grid back to the polar's size after a preview, which has other dimensions and cell
// sizes. Only data cells are emptied; callers add entetestableau to restore the headings.
void Teditpol::videtableau()
{
    StringGrid1->setSize(polarfile::kColumns + 1, polarfile::kRows + 1);
    StringGrid1->setDefaultColWidth(60);
    StringGrid1->setDefaultRowHeight(23);
    for (int c = 1; c <= polarfile::kColumns; ++c)
        for (int r = 1; r <= polarfile::kRows; ++r)
            StringGrid1->setCell(c, r, {});
}

// Clears from index 0, unlike videtableau: a previewed table has its first field at (0, 0), and
// headings left from the hand-typed grid would otherwise mix with it.
void Teditpol::videtableauimport()
{
    StringGrid1->setSize(kColonnesApercu, kLignesApercu);
    StringGrid1->setDefaultColWidth(44);
    StringGrid1->setDefaultRowHeight(12);
    for (int c = 0; c < kColonnesApercu; ++c)
        for (int r = 0; r < kLignesApercu; ++r)
            StringGrid1->setCell(c, r, {});
}

// The grid starts read-only in both modes, and any mode other than 0 or 1 changes nothing else.
// Mode 1 waits for a choice in RadioGroup1; mode 0 makes that choice itself and then hides the
// group.
void Teditpol::init(int mode)
{
    editable(false);
    if (mode == 1) {
        setCaption(QStringLiteral("publish a new polar"));
        RadioGroup1->setVisible(true);
        // Neither option is selected, so the user has to pick one, and the grid stays read-only
        // until RadioGroup1Click has run for "At hand".
        RadioGroup1->setItemIndex(-1);
        transform->setVisible(false);
        athand->setVisible(false);
        GroupBox1->setVisible(false);
        BitBtn1->setVisible(false);
        initialiser->setVisible(false);
        supprimer->setVisible(false);
        renamp->setVisible(false);
        GroupBox2->setVisible(true);
        videtableauimport();
        LabeledEdit1->setText({});
        oktype->setVisible(false);
        RadioGrouptype->setVisible(false);
    } else if (mode == 0) {
        const QString nom = polairedubateau->ComboBox1->text();
        oktype->setVisible(false);
        RadioGrouptype->setVisible(false);
        setCaption(QStringLiteral("Publish the polar ") + nom);
        // The handler runs on every opening, even when "At hand" was the
        // last choice.
        RadioGroup1->setItemIndex(-1);
        // This runs the "At hand" case of RadioGroup1Click, which makes the grid editable but also
        // shows the name box and the instructions for a new polar. The lines below undo those last
        // two, so they have to stay after it.
        RadioGroup1->setItemIndex(0);
        RadioGroup1->setVisible(false);
        transform->setVisible(false);
        athand->setLines({QStringLiteral("fill the spreadsheet at hand"), QStringLiteral("then save it")});
        athand->setVisible(true);
        GroupBox1->setVisible(false);
        GroupBox2->setVisible(false);
        initialiser->setVisible(true);
        // The boat's own polars can be edited and emptied but not renamed or deleted; renampClick
        // and supprimerClick repeat the test before acting.
        const bool dubateau = lespolaires::estpolairedubateau(nom);
        renamp->setVisible(!dubateau);
        supprimer->setVisible(!dubateau);
        BitBtn1->setVisible(true);
        videtableau();
        entetestableau();
        // The values come from the main spreadsheet as it stands, not from the polar's file. Both
        // grids share the same 1-based cell positions, so no conversion is needed.
        for (int c = 1; c <= polarfile::kColumns; ++c)
            for (int r = 1; r <= polarfile::kRows; ++r)
                StringGrid1->setCell(c, r, polairedubateau->StringGrid1->cells(c, r));
        // The field sits in the hidden GroupBox1, yet it still matters: BitBtn1Click saves under
        // this name.
        LabeledEdit1->setText(nom);
    }
}

// Each choice sets up the shared grid and the controls for one way of working, and hides those of
// the other. An index of -1, used by init to clear the selection, falls to the default and changes
// nothing.
void Teditpol::RadioGroup1Click()
{
    switch (RadioGroup1->itemIndex()) {
    case 0:
        oktype->setVisible(false);
        videtableau();
        entetestableau();
        athand->setLines({QStringLiteral("Fill the spreadsheet at hand"),
                          QStringLiteral("then complete the name of this polar"), QStringLiteral("then save it")});
        athand->setVisible(true);
        transform->setVisible(false);
        RadioGrouptype->setVisible(false);
        GroupBox1->setVisible(true);
        editable(true);
        break;
    case 1:
        videtableauimport();
        athand->setVisible(false);
        oktype->setVisible(true);
        editable(false);
        RadioGrouptype->setVisible(true);
        // The type chosen in the settings is offered first; the user can still pick another before
        // pressing OK.
        RadioGrouptype->setItemIndex(configurerleport::confport->RadioGroup4->itemIndex());
        GroupBox1->setVisible(false);
        transform->setVisible(false);
        break;
    default:
        break;
    }
}

} // namespace editpolaire
