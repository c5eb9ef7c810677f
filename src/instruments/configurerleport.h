#pragma once

// The settings window: serial port, sentences, sources, filters, export
// type and copy folder. Its settings live one per file in config/.

#include "comport/comport.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QString>

#include <array>
#include <cstdint>

namespace configurerleport {

// Paths of the settings files, built once at start.
inline QString ficdonnevitesse, ficecart, ficecartvvent, ficecartdirvent, ficmoyenne, fickpourcent,
    ficknew, ficdonnevent, ficrecup, fictype, ficrangesw, ficrangeaw, ficportgps, ficvportgps, ficphases;

// One flag per understood sentence: RMC, MWV, VHW, VWR, HDG; 1 = decoded.
inline std::array<std::uint8_t, 5> phrases{};
// Sample counts of the four averaging series (GPS::echantillons), 0 to 50.
inline std::array<std::uint8_t, 4> nbechantillons{};
inline QString nomportgps;  // the serial port's name
inline QString vitesseport; // its baud rate as text
inline QString reptype;     // export sub-folder: "ocpn/", "maxs/" or "qtv/"

class Tconfport : public tk::Form {
    Q_OBJECT

public:
    Tconfport();

    // Components.
    comport::ComPort *portgps = nullptr;
    tk::GroupBox *GroupBox3 = nullptr; // "Create and Export .pol files"
    tk::RadioGroup *RadioGroup4 = nullptr; // "Create Type"
    tk::CheckBox *CheckBox1 = nullptr;     // "send them  to...."
    tk::Label *Label1 = nullptr;           // the send-to folder
    tk::GroupBox *GroupBox4 = nullptr;     // "Data to use"
    tk::RadioGroup *RadioGroup2 = nullptr; // wind source
    tk::RadioGroup *RadioGroup3 = nullptr; // boat-speed source

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void RadioGroup4Click();

    // Settings readers and writers.
    void liretypepol();

    // The window reduced to its port frame, and restored.
    void afficheportseul();
    void affichetout();
};

inline Tconfport *confport = nullptr;

} // namespace configurerleport
