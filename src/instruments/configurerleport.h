#pragma once

// The settings window: serial port, sentences, sources, filters, export
// type and copy folder. Its settings live one per file in config/.

#include "comport/comcombobox.h"
#include "comport/comport.h"
#include "instruments/model/configurerleport_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/updown.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class QAction;
class QMenu;

namespace configurerleport {

class Tconfport : public tk::Form {
    Q_OBJECT

public:
    Tconfport();

    // The serial port.
    comport::ComPort *portgps = nullptr;

    // "Port COM": the port and its speed.
    tk::GroupBox *GroupBox1 = nullptr;
    tk::Label *Label2 = nullptr;                  // "Speed"
    comport::ComComboBox *ComComboBox1 = nullptr; // the system's ports
    comport::ComComboBox *ComComboBox2 = nullptr; // baud rates

    // "Create and Export .pol files".
    tk::GroupBox *GroupBox3 = nullptr;
    tk::RadioGroup *RadioGroup4 = nullptr; // "Create Type"
    tk::CheckBox *CheckBox1 = nullptr;     // "send them  to...."
    tk::Label *Label1 = nullptr;           // the send-to folder
    QMenu *PopupMenu1 = nullptr;           // the folder label's menu
    QAction *Seethefilesinthatdirectory1 = nullptr;
    QAction *Changethisdirectory1 = nullptr;
    tk::GroupBox *GroupBox8 = nullptr; // "Option recording new value"
    tk::CheckBox *CheckBox2 = nullptr; // "Recording only if the new value is higher"

    // "The NMEA sentences".
    tk::GroupBox *GroupBox2 = nullptr;
    tk::Label *Label3 = nullptr;               // "The GPS"
    tk::CheckListBox *CheckListBox1 = nullptr; // RMC
    tk::Label *Label4 = nullptr;               // "The Instruments"
    tk::CheckListBox *CheckListBox2 = nullptr; // MWV, VHW, VWR, HDG
    tk::Label *Label9 = nullptr;
    tk::Label *Label6 = nullptr;

    // "Data to use".
    tk::GroupBox *GroupBox4 = nullptr;
    tk::RadioGroup *RadioGroup2 = nullptr; // wind source
    tk::RadioGroup *RadioGroup3 = nullptr; // boat-speed source

    // "Data filters ".
    tk::GroupBox *GroupBox5 = nullptr;
    tk::RadioGroup *RadioGroup1 = nullptr; // "Maxi diff speed wind"
    tk::GroupBox *GroupBox6 = nullptr;     // "Recording range speed wind"
    tk::Label *Label7 = nullptr;
    tk::Edit *Edit1 = nullptr;
    tk::UpDown *UpDown1 = nullptr;
    tk::RadioGroup *RadioGroup7 = nullptr; // "Maxi diff dir wind"
    tk::GroupBox *GroupBox7 = nullptr;     // "Recording range dir wind"
    tk::Label *Label8 = nullptr;
    tk::Edit *Edit2 = nullptr;
    tk::UpDown *UpDown2 = nullptr;
    tk::RadioGroup *RadioGroup5 = nullptr; // "Maxi diff speed boat"
    tk::RadioGroup *RadioGroup8 = nullptr; // "Percent new value with old"
    tk::RadioGroup *RadioGroup6 = nullptr; // "Time average on"
    tk::Label *Label5 = nullptr;

    tk::Button *BitBtn1 = nullptr; // "     Boat Name"
    tk::Button *BitBtn2 = nullptr; // " Color Settings"

    // Life cycle.
    void FormCreate();
    void FormActivate();
    void FormClose();

    // Control handlers.
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void RadioGroup5Click();
    void RadioGroup6Click();
    void RadioGroup7Click();
    void RadioGroup8Click();
    void CheckListBox1Click();
    void CheckListBox2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void UpDown1ChangingEx(bool &allowChange, int newValue, tk::UpDownDirection direction);
    void UpDown2ChangingEx(bool &allowChange, int newValue, tk::UpDownDirection direction);
    void BitBtn1Click();
    void BitBtn2Click();
    void Seethefilesinthatdirectory1Click();
    void Changethisdirectory1Click();

    // Settings readers.
    void lireecart();
    void lireecartvvent();
    void lireecartdirvent();
    void liremoyenne();
    void lirekpourcent();
    void liredonnevent();
    void liredonnevitesse();
    void lireknew();
    void liretypepol();
    void choisirphases();
    void choisirleportenrgps();
    void lirerecup();
    void lirerangesw();
    void lirerangeaw();
    // Reads a record file's bytes with lire. A file that cannot be opened
    // is left to the caller; a damaged one (shorter than its records, or a
    // failing read) is reported in the error box, once until it reads well
    // again, and true is returned: nothing of it is stored, so that the
    // setting is read as if the file were missing.
    bool litfichier(const QString &path, const std::function<void(const QByteArray &)> &lire);

    // Settings writers.
    void enregistreecart();
    void enregistreecartvvent();
    void enregistreecartdirvent();
    void enregistremoyenne();
    void enregistrekpourcent();
    void enregistredonnevent();
    void enregistredonnevitesse();
    void enregistreknew();
    void enregistretypepol();
    void enregistrephases();
    void enregistreleportgps();
    void enregistrerecup();
    void enregistrerangesw();
    void enregistrerangeaw();

    // The window reduced to its port frame, and restored.
    void afficheportseul();
    void affichetout();

private:
    // The components, created frame by frame (configurerleport_components.cpp).
    void createComponents();
    void createPortFrame();
    void createExportFrame();
    void createSentencesFrame();
    void createSourcesFrame();
    void createFiltersFrame();
    // The main window's readouts of the filters, tolerances and boat name.
    void affichereglages();
    // The main window's source labels, at the creation or the closing.
    void affichesources(bool creation);
    // The copy folder dialog; nullopt when cancelled.
    std::optional<QString> choisirdossier();
    // The settings files reported damaged.
    std::set<QString> endommages_;
};

inline Tconfport *confport = nullptr;

// Sets the sentence lists from phrases, and the source choices from them.
void cochephrases();
// The speed-source and wind-source checks.
void controlevitesse();
void controlevent();

} // namespace configurerleport
