/*
 * Returns the main window's shared variables to their starting values; a variable added to the
 * header needs its line here, or its old value survives the reset.
 */
#include "recorder/model/lespolaires_state.h"

namespace lespolaires {

void resetState()
{
    nomdubateau.clear();
    polaireencours.clear();
    polaireaffichee.clear();
    textemode.clear();
    reppolaires.clear();
    ficcouleur.clear();
    tablepolaire = {};
    nbactivations = 0;
    knew = kpourcent = seuilecart = seuilecartvvent = seuilecartdirvent = dureemoyenne = donnevent = 0;
    donnevitesse = 0;
    rangesw = rangeaw = 0;
    typevent.clear();
    vitesseretenue = vitesseprecedente = 0;
    compteurinactif = 0;
    // Counts and windows are cleared together, since the averaging filter takes non-zero slots as
    // samples without reading these counts.
    nbvitesse = nbvent = 0;
    echantillonsvitesse = {};
    echantillonsvent = {};
    dernieretrame.clear();
    trameentretemps.clear();
    ajustsouris = 0;
    lignechoisie = 0;
    pointtouche = 0;
    courbechoisie = 0;
    originex = originey = echellegraphe = 0;
    pointsecran = {};
    nbpoints = 0;
}

} // namespace lespolaires
