#pragma once

// The sea-current window: the force and direction of the current, a force
// strip chart, a direction strip chart and two dials (north up and bow up).
// Its timer takes a sample at every interval from creation to the end of
// the run, shown or hidden; every repaint of the window takes one as well.

#include "current/model/affichecourant_maths.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <QAction>
#include <QMenu>

namespace affichecourant {

class Tafcourant : public tk::Form {
    Q_OBJECT

public:
    Tafcourant();

    tk::Button *BitBtn1 = nullptr; // "+ ": scale up
    tk::Button *BitBtn2 = nullptr; // "-": scale down
    tk::Label *Label1 = nullptr;   // "Force"
    tk::Label *laforce = nullptr;  // the force in knots
    tk::Label *fmax = nullptr;     // the force scale
    tk::Panel *Panel1 = nullptr;
    tk::Image *Image1 = nullptr; // boat dial
    tk::Label *Label2 = nullptr; // "Direction"
    tk::Panel *cadran = nullptr;
    tk::Image *Image3 = nullptr;  // north dial
    tk::Label *Label8 = nullptr;  // "90"
    tk::Label *Label7 = nullptr;  // "180"
    tk::Label *Label9 = nullptr;  // "270"
    tk::Timer *Timer1 = nullptr;  // the display timer
    QMenu *PopupMenu11 = nullptr; // the timer menu
    QAction *imer2s1 = nullptr;
    QAction *imer10s1 = nullptr;
    QAction *imer30s1 = nullptr;
    QAction *imer60s1 = nullptr;

    void FormCreate();
    void FormPaint();
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();
    void imer2s1Click();
    void imer10s1Click();
    void imer30s1Click();
    void imer60s1Click();

    // One step: computation, force text and colours, one sample, strip charts.
    void enregistrecourant();
    void effacegraphes();
    void tracegrille();
    void flechenord(int x1, int y1, int x2, int y2);
    void flechebateau(int x1, int y1, int x2, int y2);
    void effacecadrannord();
    void effacecadranbateau();
    void dessinecadrannord();
    void dessinecadranbateau();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createComponents();
    // The display tick: a step, then both dials. It never starts inside
    // another tick nor inside a paint; a change of laforce or fmax while the
    // window is shown is followed by one more tick once this one has ended.
    void affichage();
    // Posts one repaint tick (at most one waits at a time).
    void prevoitaffichage();
    void choisitminuterie(QAction *item, int intervalMs);
    void tracehistorique();

    bool affichageencours_ = false; // a tick is running
    bool affichageprevu_ = false;   // one more tick is posted
    bool repeintpropre_ = false;    // the next paint only shows what a tick drew
    bool repeintreel_ = false;      // the paint being handled is a repaint of the window
};

inline Tafcourant *afcourant = nullptr;

} // namespace affichecourant
