/*
 * Empties the texts and zeroes the flags and counts shared by the settings code; a variable added
 * to the header must be added here too.
 */
#include "instruments/model/configurerleport_state.h"

namespace configurerleport {

void resetState()
{
    for (QString *f :
         {&ficdonnevitesse, &ficecart, &ficecartvvent, &ficecartdirvent, &ficmoyenne, &fickpourcent, &ficknew,
          &ficdonnevent, &ficrecup, &fictype, &ficrangesw, &ficrangeaw, &ficportgps, &ficvportgps, &ficphases})
        f->clear();
    phrases.fill(0);
    nomportgps.clear();
    vitesseport.clear();
    reptype.clear();
    nbechantillons.fill(0);
}

} // namespace configurerleport
