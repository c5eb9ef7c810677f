#include "support/readytorecord.h"

#include "recorder/lespolaires.h"

namespace testenv {

void readyToRecord()
{
    using namespace lespolaires;
    nomdubateau = QStringLiteral("Aurora");
    creepolairesmer();
    dureemoyenne = 1;
    kpourcent = 100;
    seuilecart = seuilecartvvent = seuilecartdirvent = 10;
    rangesw = 2;
    rangeaw = 4;
    donnevent = 1;
    donnevitesse = 1;
    knew = 0;
    // Full auto on the boat's polar; the recorder runs.
    polairedubateau->RadioGroup2->setItemIndex(0);
}

} // namespace testenv
