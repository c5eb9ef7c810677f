#pragma once

// The polar editor: a polar typed by hand or imported, published under a
// name; or the current polar changed, emptied, deleted or renamed.

#include "recorder/model/editpolaire_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/grid.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;

namespace editpolaire {

// The import preview's size; the edit grid's is the main spreadsheet's.
constexpr int kColonnesApercu = 15;
constexpr int kLignesApercu = 40;

class Teditpol : public tk::Form {
    Q_OBJECT

public:
    Teditpol();

    tk::StringGrid *StringGrid1 = nullptr; // the edit grid or the import preview
    tk::GroupBox *GroupBox1 = nullptr;     // "Create this new polar"
    tk::Label *LabeledEdit1Label = nullptr;
    tk::Edit *LabeledEdit1 = nullptr;         // the name to publish under
    tk::GroupBox *GroupBox2 = nullptr;        // "Publish and change a polar"
    tk::RadioGroup *RadioGroup1 = nullptr;    // "At hand" / "Import a file"
    tk::RadioGroup *RadioGrouptype = nullptr; // the import type
    tk::Button *oktype = nullptr;             // starts the import
    tk::Button *transform = nullptr;          // "Transforme"
    tk::Memo *athand = nullptr;               // the instructions
    tk::Button *BitBtn1 = nullptr;            // "Save"
    tk::Button *initialiser = nullptr;        // "init this polar"
    tk::Button *supprimer = nullptr;          // "delete this polar"
    tk::Button *renamp = nullptr;             // "Rename this polar"
    QMenu *PopupMenu1 = nullptr;              // the grid's menu
    QAction *N11 = nullptr, *N21 = nullptr, *N31 = nullptr, *N41 = nullptr, *N61 = nullptr, *N71 = nullptr,
            *N81 = nullptr, *N91 = nullptr, *N101 = nullptr;

    // Mode 0: edit the current polar; mode 1: a new polar.
    void init(int mode);

    // The grid's shapes.
    void entetestableau();
    void videtableau();
    void videtableauimport();

    void LabeledEdit1Change();
    void RadioGroup1Click();
    void BitBtn1Click();
    void initialiserClick();
    void supprimerClick();
    void renampClick();
    void StringGrid1KeyPress(QChar &key);
    void N11Click();
    void N21Click();
    void N31Click();
    void N41Click();
    void N61Click();
    void N71Click();
    void N81Click();
    void N91Click();
    void N101Click();

    // The import.
    void RadioGrouptypeClick();
    void oktypeClick();
    void importepolaire(std::uint8_t type);
    void transformClick();

private:
    void createComponents();
    // Fills the selected column with one digit.
    void remplitcolonne(const QString &chiffre);
    // The editor's data cells into the main spreadsheet.
    void copiedanstableau1();
    // Makes the grid editable (with its cell editor) or read-only.
    void editable(bool on);
    // Redraws the main window's graph.
    void redessine();
    QString filtre_;
    QString dossier_;
};

inline Teditpol *editpol = nullptr;

// Renames the polar ancien to nouveau: its ".pl" file, its export of the
// chosen type and, when the rename prompt's box is ticked, the copy in the
// send-to folder. No existing file is ever replaced: a file whose new name
// is taken stays as it is, and the others are still renamed. A name that
// cannot be a file name (empty, or holding "/", "\" or a control
// character) renames nothing: false, after a message for a new name.
bool renommepolaire(const QString &ancien, const QString &nouveau);

} // namespace editpolaire
