#pragma once

// The main window's shared variables: the polar, the recording settings,
// the recorder's samples, the mouse adjustment and the graph's points. The
// plain routines read them without the window. No widget here.

#include "recorder/model/graphgeometry.h"
#include "recorder/model/polartypes.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lespolaires {

// Polar state.
inline QString nomdubateau;     // the boat name
inline QString polaireencours;  // the polar the file routines read and write
inline QString polaireaffichee; // the polar shown in the caption
inline QString textemode;       // mode text appended to the caption
inline QString reppolaires;     // the polar folder, program folder + "polaires/"
inline QString ficcouleur;      // path of the colour file
inline Ttablepolaire tablepolaire;
inline std::uint8_t nbactivations = 0;

// Recording settings.
inline std::uint8_t knew = 0, kpourcent = 0, seuilecart = 0, seuilecartvvent = 0, seuilecartdirvent = 0,
                    dureemoyenne = 0, donnevent = 0;
inline std::int32_t donnevitesse = 0;
inline double rangesw = 0, rangeaw = 0;

// Recorder state.
inline QString typevent;
inline double vitesseretenue = 0;
inline double vitesseprecedente = 0;
inline std::int32_t compteurinactif = 0;
inline std::uint8_t nbvitesse = 0, nbvent = 0;
inline std::array<double, 21> echantillonsvitesse{}; // slots 1..20
inline std::array<Tvent, 21> echantillonsvent{};     // slots 1..20
inline QString dernieretrame;                        // the watchdog's last sentence
// The newest sentence put on top of the sentence list since the watchdog's
// last tick, empty when none came: the list may have been emptied since.
inline QString trameentretemps;
// Lines the sentence list keeps at most.
constexpr int maxlignestrames = 1000;

// Mouse adjustment.
inline std::uint8_t ajustsouris = 0;
inline std::int32_t lignechoisie = 0;
inline std::uint8_t pointtouche = 0;   // 1 when the last press found a point
inline std::int32_t courbechoisie = 0; // the curve the last press found by its colour, 0 for none

// The graph: origin in client pixels and scale in pixels per knot, set by
// every drawing of the empty graph; the plotted points of each curve.
inline std::int32_t originex = 0, originey = 0, echellegraphe = 0;
inline graphgeometry::Tpointsecran pointsecran{};
inline std::uint8_t nbpoints = 0; // points drawn so far in the curve being plotted

// Puts every variable above back to its value at the program's start.
void resetState();

} // namespace lespolaires
