// The main window's reception of each sentence: the checksum test, the
// sentence list, the raw sentence view and the decoder.

#include "instruments/model/GPS.h"
#include "instruments/terminal.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/colours.h"

namespace lespolaires {

void Tpolairedubateau::ComDataPacket1Packet(const QString &str)
{
    // A value no instrument gives is dropped as a failed checksum is: it
    // would stop the averages from ever finding a point.
    if (!GPS::trameok(str) || GPS::valeurimpossible(str))
        return;

    // The newest sentence is the first line. Only the first line is ever
    // read, and while the recorder is off nothing else empties the list.
    ListBox1->insertLine(0, str);
    trameentretemps = str;
    while (ListBox1->count() > maxlignestrames)
        ListBox1->deleteLine(ListBox1->count() - 1);

    if (terminal::Tleterminal *view = terminal::leterminal) {
        if (terminal::defilement) {
            view->ListBox1->addLine(str);
            if (view->ListBox1->count() > 30)
                view->ListBox1->clearLines();
            else
                view->ListBox1->scrollToBottom(); // the newest stays in sight
        }
        // Cream while recording, red otherwise.
        view->ListBox1->setColor(enronof->fontColor() == tk::colours::green ? tk::colours::cream : tk::colours::red);
    }

    GPS::decodetrame(str);
}

} // namespace lespolaires
