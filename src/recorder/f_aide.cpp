/*
 * Builds the help window: a fixed list of lines, loaded once into a read-only memo that fills the
 * form. The text is not derived from the settings or from any other code, so a caption, a step or
 * a limit that changes elsewhere has to be changed here by hand.
 */
#include "recorder/f_aide.h"
#include "toolkit/model/colours.h"

namespace f_aide {

// Each string is one line of the memo and an empty QString makes a blank line between sections.
// Some sentences are split by hand over two or three entries, so rewording one may mean moving the
// break. The step numbers are part of the text: a step inserted after 3 means renumbering those
// that follow.
QStringList texteaide()
{
    return {
        QStringLiteral("Venliro version 4.3"),
        QStringLiteral("Needs a screen of at least 1024 x 600 pixels."),
        QStringLiteral("Venliro records the polar of your boat from the NMEA 0183 data of your instruments."),
        QString(),
        QStringLiteral("Without a serial port the missing port is reported and only Manual Edit is of use."),
        QStringLiteral("The three recording modes need an open port (shown green), chosen in the settings,"),
        QStringLiteral("that streams NMEA 0183 data. A port plugged in while the program runs is picked up"),
        QStringLiteral("when it is chosen again in the settings."),
        QString(),
        QStringLiteral("To start the first time:"),
        QStringLiteral("1. Enter the boat name: the boat's empty polars are created."),
        QStringLiteral("2. Open the settings with \"Conf\"."),
        QStringLiteral("3. Choose the port (a device such as ttyUSB0, or a full path) and its baud rate."),
        QStringLiteral("4. Watch the stream of sentences with \"+\"."),
        QStringLiteral("5. Tick MWV or VWR for the wind, VHW or RMC for the boat speed."),
        QStringLiteral("6. RMC only with a GPS; with VWR the true wind is computed."),
        QStringLiteral("7. Tick HDG to see the sea current."),
        QStringLiteral("8. Close the settings: they are kept for the next start."),
        QString(),
        QStringLiteral("Conf page - Actions that can be taken:"),
        QStringLiteral("- the boat name;"),
        QStringLiteral("- the folder where copies of the polar files are sent;"),
        QStringLiteral("- the serial port;"),
        QStringLiteral("- real or apparent wind;"),
        QStringLiteral("- the source of the boat speed;"),
        QStringLiteral("- the filters: differences, ranges, averaging time, percentage of the new value;"),
        QStringLiteral("- the export type and where exports are saved;"),
        QStringLiteral("- when a polar file is saved;"),
        QStringLiteral("- the colours and their reset."),
        QString(),
        QStringLiteral("Main page - Actions that can be taken:"),
        QStringLiteral("- tick the wind speeds whose curves are shown;"),
        QStringLiteral("- choose one of the three recording modes, or Manual Edit;"),
        QStringLiteral("- stop and start recording with the polar name or the recording switch;"),
        QStringLiteral("- the boat picture beside the polar name marks the boat's own polar;"),
        QStringLiteral("- answer the confirmation prompt; Cancel selects Manual Edit;"),
        QStringLiteral("- new values replace old ones, or only higher ones when so set;"),
        QStringLiteral("- in Manual Edit: edit by hand, adjust points with the mouse, import and transform"),
        QStringLiteral("  polar tables, create a polar;"),
        QStringLiteral("- rename a polar with a right click on the polar list;"),
        QStringLiteral("- choose the sea state;"),
        QStringLiteral("- change the curve colours and the graph background;"),
        QStringLiteral("- choose the port through \"Port COM\";"),
        QStringLiteral("- see the sentence stream through \"+\";"),
        QStringLiteral("- move and size the window;"),
        QStringLiteral("- clear, delete and publish polars;"),
        QStringLiteral("- a halted port shows red;"),
        QStringLiteral("- the current window; its button turns red above 1 knot of current."),
    };
}

Taide::Taide()
{
    setObjectName(QStringLiteral("aide"));
    // The caption gives the version as 4 while the first help line says 4.3, so the number is kept
    // in two places.
    setCaption(QStringLiteral("Help for Venliro version 4"));
    setBorder(tk::BorderStyle::Dialog, tk::BorderIcon::SystemMenu, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(779, 540);
    setActivationSource(true);
    Memo1 = new tk::Memo(this);
    // The same 779 by 540 as the client area above, so the memo covers the form exactly; the two
    // sizes have to change together.
    Memo1->setBounds(0, 0, 779, 540);
    Memo1->setReadOnly(true);
    // The text does not fit: 48 entries at 18 pixels take about 864 pixels, before any wrapping,
    // against a height of 540. The bar is therefore shown from the start.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setColor(tk::colours::moneyGreen);
    QFont f(QStringLiteral("Arial"));
    // A size in pixels keeps the text in proportion to the memo's fixed pixel bounds, whatever the
    // screen's resolution setting.
    f.setPixelSize(18);
    Memo1->setFont(f);
    Memo1->setLines(texteaide());
}

} // namespace f_aide
