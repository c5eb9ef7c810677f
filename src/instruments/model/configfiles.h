#pragma once

// The seventeen files of config/: the fifteen settings, the boat name and
// the colour table, each with the variable that holds its path. The main
// window's creation builds the paths from this table and the start-up
// clean-up walks it for the temporary files of killed saves.

#include <QString>

#include <array>

namespace configurerleport {

struct Fichierconfig {
    const char *nom; // the file's name in config/
    QString *chemin; // the variable that holds its path
};

const std::array<Fichierconfig, 17> &fichiersconfig();

} // namespace configurerleport
