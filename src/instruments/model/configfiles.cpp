/*
 * Ties each settings file name to the address of its path variable, gathered from three
 * namespaces, so that code walking the table can read or set the paths in place.
 */
#include "instruments/model/configfiles.h"

#include "instruments/model/configurerleport_state.h"
#include "recorder/model/lespolaires_state.h"
#include "recorder/model/nom_state.h"

namespace configurerleport {

const std::array<Fichierconfig, 17> &fichiersconfig()
{
    // Built on the first call and shared afterwards. A row added here needs the array size raised
    // in both files; a size larger than the row count would leave null pointers.
    static const std::array<Fichierconfig, 17> table = {{
        {"confdonnevitesse", &ficdonnevitesse},
        {"confecart", &ficecart},
        {"confecartvvent", &ficecartvvent},
        {"confecartdirvent", &ficecartdirvent},
        {"confmoyenne", &ficmoyenne},
        {"confkpourcent", &fickpourcent},
        {"confknew", &ficknew},
        {"confcouleur", &lespolaires::ficcouleur},
        {"confdonnevent", &ficdonnevent},
        {"confrecup", &ficrecup},
        {"conftype", &fictype},
        {"confrangesw", &ficrangesw},
        {"confrangeaw", &ficrangeaw},
        {"confnom.nom", &nom::fichiernom},
        {"confportgps.por", &ficportgps},
        {"confvportgps.por", &ficvportgps},
        {"confphases.por", &ficphases},
    }};
    return table;
}

} // namespace configurerleport
