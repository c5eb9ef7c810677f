#pragma once

// The settings window's shared variables: the settings files' paths, the
// decoded sentences, the port, the export type and the sample counts. The
// decoder and the import read them without the window. No widget here.

#include <QString>

#include <array>
#include <cstdint>

namespace configurerleport {

// Paths of the settings files, built once at start.
inline QString ficdonnevitesse, ficecart, ficecartvvent, ficecartdirvent, ficmoyenne, fickpourcent, ficknew,
    ficdonnevent, ficrecup, fictype, ficrangesw, ficrangeaw, ficportgps, ficvportgps, ficphases;

// One flag per understood sentence: RMC, MWV, VHW, VWR, HDG; 1 = decoded.
inline std::array<std::uint8_t, 5> phrases{};
inline QString nomportgps;  // the serial port's name
inline QString vitesseport; // its baud rate as text
inline QString reptype;     // export sub-folder: "ocpn/", "maxs/" or "qtv/"
// Sample counts of the four instrument averaging series: speed over
// ground, course over ground, speed through water, heading.
inline std::array<std::uint8_t, 4> nbechantillons{};

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace configurerleport
