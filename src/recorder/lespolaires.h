#pragma once

// The main window: the polar spreadsheet and graph, the recorder, the
// polar choice and the program's life cycle.

#include "comport/comport.h"
#include "recorder/model/graphgeometry.h"
#include "recorder/model/lespolaires_maths.h"
#include "recorder/model/lespolaires_paths.h"
#include "recorder/model/lespolaires_state.h"
#include "recorder/model/polarfile.h"
#include "recorder/model/polartypes.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/grid.h"
#include "toolkit/listbox.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <array>
#include <cstdint>

namespace lespolaires {

class Tpolairedubateau : public tk::Form {
    Q_OBJECT

public:
    Tpolairedubateau();

    // Top band.
    tk::Panel *Panel7 = nullptr;
    tk::RadioGroup *RadioGroup2 = nullptr; // recording mode
    tk::Panel *Panel9 = nullptr;
    tk::Button *enronof = nullptr;   // recording switch
    tk::Button *ecourant = nullptr;  // "Edit the current"
    tk::Label *Label25 = nullptr;    // "Port COM :"
    tk::Label *Label23 = nullptr;    // port name
    tk::Button *BitBtn3 = nullptr;   // "Conf"
    tk::ListBox *ListBox1 = nullptr; // latest sentence
    tk::Button *Button1 = nullptr;   // "+"
    tk::Button *BitBtn1 = nullptr;   // "Help"

    // Left column.
    tk::Panel *Panel3 = nullptr;
    tk::GroupBox *GroupBox1 = nullptr; // "Show graphics for "
    tk::Label *Label2 = nullptr;
    tk::Panel *Panel1 = nullptr;
    std::array<tk::Shape *, 11> Shape{}; // Shape[1]..Shape[10], the curve swatches
    tk::CheckListBox *CheckListBox1 = nullptr;
    tk::CheckListBox *CheckListBox2 = nullptr;
    tk::Button *BitBtn6 = nullptr;     // "None"
    tk::Button *BitBtn4 = nullptr;     // "All"
    tk::GroupBox *GroupBox2 = nullptr; // "Data used"
    tk::Label *Label9 = nullptr, *Label12 = nullptr, *Label17 = nullptr, *Label14 = nullptr, *Label16 = nullptr,
              *Label20 = nullptr, *anglemoyvent = nullptr, *vmoyvent = nullptr, *Label11 = nullptr, *Label13 = nullptr,
              *Label18 = nullptr, *Label15 = nullptr, *Label19 = nullptr, *vmoy = nullptr, *Label1 = nullptr,
              *vmoypourcent = nullptr;
    tk::GroupBox *GroupBox7 = nullptr; // "Boat name :"
    tk::Label *nboat = nullptr;
    tk::GroupBox *GroupBox6 = nullptr; // "Filters"
    tk::Label *ecartv = nullptr, *ecartvvent = nullptr, *ecartdirvent = nullptr, *pourcent = nullptr;
    tk::GroupBox *GroupBox8 = nullptr; // "Ranges"
    tk::Label *rangeswind = nullptr, *rangedwind = nullptr;
    tk::GroupBox *GroupBox3 = nullptr; // "Modify this polar"
    tk::Button *BitBtn5 = nullptr;     // "Edit and modify this polar"
    tk::Memo *Memo1 = nullptr;
    tk::GroupBox *GroupBox4 = nullptr; // "Load a polar"
    tk::Label *Label5 = nullptr;
    tk::ComboBox *ComboBox1 = nullptr; // the polar list
    tk::Button *BitBtn2 = nullptr;     // "OK", hidden: the load
    tk::Button *BitBtn8 = nullptr;     // "Edit a new polar"
    QMenu *PopupMenu1 = nullptr;       // the polar list's menu
    QAction *Rename1 = nullptr;
    tk::GroupBox *GroupBox5 = nullptr;     // "Sea state"
    tk::RadioGroup *RadioGroup1 = nullptr; // sea state
    tk::Memo *Memo2 = nullptr;

    // Graph frame and right column.
    tk::Panel *Panel5 = nullptr; // invisible
    tk::Panel *Panel2 = nullptr; // invisible: the graph frame
    tk::Panel *Panel4 = nullptr;
    tk::StringGrid *StringGrid1 = nullptr; // the polar spreadsheet
    tk::Label *nompolaire = nullptr;
    tk::Image *Image1 = nullptr;       // the boat marker
    tk::CheckBox *CheckBox1 = nullptr; // "Adjust polar graph points with mouse"

    // Timers and the packet framer.
    tk::Timer *Timer1 = nullptr;           // the recorder, 1000 ms
    tk::Timer *Timer2 = nullptr;           // the data watchdog, 5000 ms
    comport::ComDataPacket ComDataPacket1; // fed by the settings window's port

    // Life cycle.
    void FormCreate();
    void FormActivate();
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void FormResize();

    // The polar.
    void tableau1vide();
    void lire1();
    void enregistrer1();
    // The export of the chosen type and its copy.
    void exporte();
    // The spreadsheet's data cells as one column-major block, and back.
    polarfile::Cells cellules() const;
    void setCellules(const polarfile::Cells &cells);

    // The graph.
    void dessinegraphe();
    void dessinelespolaires();

    // Colours.
    void lescouleursenr();
    void appliquecouleurs();
    // A press of any button on swatch n (1..10): curve n's colour chooser.
    void ShapeMouseDown(int n);
    // The right-click prompts that open the colour dialog on one row.
    void FormContextPopup(const QPoint &mousePos, bool &handled);
    void StringGrid1ContextPopup(const QPoint &mousePos, bool &handled);
    void RadioGroup2ContextPopup(const QPoint &mousePos, bool &handled);
    void nompolaireContextPopup(const QPoint &mousePos, bool &handled);
    void GroupBox1ContextPopup(const QPoint &mousePos, bool &handled);

    // Looks of the port and recording state.
    void lookferme();
    void lookouvert();
    void afficheon();
    void afficheoff();

    // The recorder.
    // Bins vent with the tolerances rangesw and rangeaw into a zeroed result.
    Tvent levent(Tvent vent);
    // The same into resultat: a part that falls in no bin keeps its value.
    void levent(Tvent vent, Tvent &resultat);
    void enregistrerlesnouveaupoint();
    // Makes the single cell (col, row) the spreadsheet's selection.
    void marquecellule(int col, int row);

    // The polar choice.
    void montepol();

    // Handlers.
    void RadioGroup2Click();
    void RadioGroup1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Label25Click();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn5Click();
    void StringGrid1Click();
    void BitBtn8Click();
    void ecourantClick();
    void CheckBox1Click();
    void CheckListBox1ClickCheck();
    void CheckListBox2ClickCheck();
    void BitBtn4Click(); // "All"
    void BitBtn6Click(); // "None"
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Timer1Timer();
    void Timer2Timer();
    void ComDataPacket1Packet(const QString &str);
    void enronofClick();
    void nompolaireClick();
    void enronofMouseMove();
    void ComboBox1Change();
    void ComboBox1Click();
    void ComboBox1KeyPress(QKeyEvent *key, bool &accept);
    void Rename1Click();

private:
    // The components, created band by band (lespolaires_components.cpp).
    void createComponents();
    void createTopBand();
    void createLeftColumn();
    void createRightColumn();
    // Wires the swatches and the right-click prompts.
    void connectecouleurs();
    // The end of a recorder tick: the recorder on, the sentence list emptied at 10 lines.
    void findutick();
    // Writes text t into cell (col, row), saves, reads back and redraws.
    void ecritpoint(int col, int row, const QString &t);
    // True while a recorder tick runs, its question or its error box included.
    bool tickencours_ = false;
    // The polars whose last save failed and was reported.
    QStringList nonenregistrees_;
    // The polar whose spreadsheet holds cells its file lacks, since its
    // last save failed: reading it back would lose them.
    QString nonsauvee_;
};

inline Tpolairedubateau *polairedubateau = nullptr;

// Unit routines.
void cheminsconfig();
void entetestableau1();
void listepolaires();
void creepolairesmer();
void enregistrepolaireencours();
void lirecouleurs();
void enregistrecouleurs();
void relevecouleurs();

// The recorder.
// The averages of the sample windows with the recording settings; both
// sample counts are 0 afterwards.
Tmoyennes filtremoyenne(const Techantillons &echantillons);
// The wind of the tick into GPS::vitessevent and GPS::anglevent, typevent
// and the "Data used" wind source label.
void calculevent();
// The boat speed of the computed true wind: the speed over ground, or the
// log's speed when only the log is decoded.
double vitessebateau();
// Stops the recorder when no data comes and blanks its readouts.
void pasdedonnees();

// The polar choice.
// The polar of sea state etat (0 "Typical" .. 3 "Roughest") of the boat;
// empty for any other state.
QString nompolairemer(int etat);
// True when nom is exactly one of the boat's four polar names.
bool estpolairedubateau(const QString &nom);
// Moves the polar list's selected entry up by one place.
void monteunrang();

// The graph's drawing, on the main window's canvas.
void deselectionne(tk::CheckListBox *liste, std::uint8_t n);
void dessinearc(std::int32_t x, std::int32_t y, std::int32_t r, std::uint8_t epaisseur);
void dessinepoint(std::int32_t x, std::int32_t y, const QColor &couleur);
void dessinerayon(std::int32_t x, std::int32_t y, std::int32_t longueur, int angle);
void dessinepointcouleur(std::int32_t x, std::int32_t y, std::int32_t vitessevent);
void dessinepointpolaire(std::array<Tcasepolaire, 22> colonne, int ligne);
void montretableau();
// Selects one spreadsheet cell; (-1, -1) selects none.
void selectioncellule(int colonne, int ligne);
// Whether curve i + 1 (i = 0..9) is ticked.
bool courbecochee(int i);

} // namespace lespolaires
