#include "app/venlirov4_2.h"

#include "current/affichecourant.h"
#include "instruments/configurerleport.h"
#include "instruments/terminal.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/editpolaire.h"
#include "recorder/f_aide.h"
#include "recorder/lespolaires.h"
#include "recorder/nom.h"
#include "recorder/renam.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/model/barrier.h"
#include "toolkit/termination.h"
#include "toolkit/translations.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace venlirov4_2 {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Venliro"));
    // No display name: Qt would append it to every window's caption.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The controls' font where a window sets none: a sans serif of Arial's
    // metrics at 12 pixels, the width and height of the 8-point interface
    // font that every caption was designed to fit.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    tk::installQtTranslations();
    tk::installActivationTracker();
    tk::installErrorBox();
}

void creefenetres()
{
    tk::resetProgramEnded();
    // A box shown by a creation handler runs the message loop: no timer
    // handler runs before all nine windows exist.
    tk::CreationScope creation;
    lespolaires::nettoiesauvegardes();
    lespolaires::polairedubateau = new lespolaires::Tpolairedubateau();
    tk::fireIsolated([] { lespolaires::polairedubateau->FormCreate(); });
    configurerleport::confport = new configurerleport::Tconfport();
    // The main window's framer takes what the settings window's port receives.
    configurerleport::confport->portgps->onReceived = [](const QByteArray &bytes) {
        lespolaires::polairedubateau->ComDataPacket1.feed(bytes);
    };
    tk::fireIsolated([] { configurerleport::confport->FormCreate(); });
    nom::nomboat = new nom::Tnomboat();
    tk::fireIsolated([] { nom::nomboat->FormCreate(); });
    editpolaire::editpol = new editpolaire::Teditpol();
    f_aide::aide = new f_aide::Taide();
    choixdescouleurs::lescoul = new choixdescouleurs::Tlescoul();
    terminal::leterminal = new terminal::Tleterminal();
    renam::renampol = new renam::Trenampol();
    affichecourant::afcourant = new affichecourant::Tafcourant();
    tk::fireIsolated([] { affichecourant::afcourant->FormCreate(); });
}

// Deletes in the reverse of the creation order, so the main window, which the port's receiver
// dereferences, goes last. Null pointers make a second call harmless.
void detruitfenetres()
{
    delete affichecourant::afcourant;
    affichecourant::afcourant = nullptr;
    delete renam::renampol;
    renam::renampol = nullptr;
    delete terminal::leterminal;
    terminal::leterminal = nullptr;
    delete choixdescouleurs::lescoul;
    choixdescouleurs::lescoul = nullptr;
    delete f_aide::aide;
    f_aide::aide = nullptr;
    delete editpolaire::editpol;
    editpolaire::editpol = nullptr;
    delete nom::nomboat;
    nom::nomboat = nullptr;
    delete configurerleport::confport;
    configurerleport::confport = nullptr;
    delete lespolaires::polairedubateau;
    lespolaires::polairedubateau = nullptr;
}

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    // Ended by the system (a shutdown, kill, Ctrl+C), the program closes its
    // main window as the user would, so that it saves before it goes.
    tk::CloseOnTermination closeOnTermination;
    creefenetres();
    lespolaires::polairedubateau->showAsMainWindow();
    // An end asked for while the windows were being made comes before exec(), which would not see
    // it and would wait; the loop is then skipped and 0 returned.
    const int rc = tk::programEnded() ? 0 : app.exec();
    detruitfenetres();
    return rc;
}

} // namespace venlirov4_2
