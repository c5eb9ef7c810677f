/*
 * Samples the current, stores it in a history and draws that history as two strip charts, with two
 * dials for the newest direction. A timer tick or a real repaint of the window leads to affichage,
 * which runs enregistrecourant first and then the dials, as these read the force, direction and
 * history index it leaves behind. Drawing causes paints and label changes of its own, so flags
 * tell the window's own paints from those that call for a new sample. FormCreate sets the scale,
 * the history and the chart heights that the drawing relies on.
 */
#include "current/affichecourant.h"

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/colours.h"
#include "toolkit/model/rounding.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace affichecourant {

namespace {

const QColor &creme = tk::colours::cream;
const QColor &argent = tk::colours::silver;
const QColor &marron = tk::colours::maroon;
const QColor &rouge = tk::colours::red;
const QColor &vert = tk::colours::green;
const QColor &noir = tk::colours::black;

// The design's client size; the window cannot be resized.
constexpr int largeurfenetre = 196;
constexpr int hauteurfenetre = 261;
// Height of the direction labels, whose lower edges lie on the grid lines.
constexpr int hauteuretiquette = 17;

// Sized in pixels, not points, so that the text keeps fitting the fixed bounds whatever the
// screen's resolution.
QFont police(const QString &family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

tk::Label *etiquette(QWidget *parent, int left, int top, int width, int height, const QString &text, const QFont &font)
{
    auto *l = new tk::Label(parent, text);
    // Automatic sizing is switched off so that the given bounds hold; the two titles switch it on
    // again afterwards.
    l->setAutoSize(false);
    l->setFont(font);
    l->setBounds(left, top, width, height);
    return l;
}

// A label sized to the widest of texts, so that a change of text never
// uncovers the surface below it.
tk::Label *etiquetteajustee(QWidget *parent, int left, int top, const QStringList &texts, const QFont &font)
{
    const QFontMetrics fm(font);
    int width = 0;
    for (const QString &t : texts)
        width = std::max(width, fm.horizontalAdvance(t));
    return etiquette(parent, left, top, width + 2, hauteuretiquette, texts.first(), font);
}

void couleurtexte(tk::ControlBase *control, const QColor &c)
{
    if (control->fontColor() != c)
        control->setFontColor(c);
}

QString texteechelle()
{
    return QString::number(echelleforce) + QStringLiteral(" Nds");
}

// Tail to tip, with barbs at the tip when they differ; an arrow whose tail
// and tip coincide draws nothing.
void fleche(tk::Canvas &c, int x1, int y1, int x2, int y2)
{
    c.pen = {rouge, 3};
    const Tfleche f = geometriefleche(x1, y1, x2, y2);
    if (!f.barbes)
        return;
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.lineTo(f.barbe1.x(), f.barbe1.y());
    c.moveTo(x2, y2);
    c.lineTo(f.barbe2.x(), f.barbe2.y());
}

// The arrow's tip: at angle from the centre when the newest stored force
// is above 0, else the centre itself (no arrow).
QPoint pointefleche(QPoint centre, double angle, int k)
{
    // The empty history is tested first: an index of -1 turned into std::size_t would reach far
    // outside the array.
    if (indexhisto < 0 || histoforce[static_cast<std::size_t>(indexhisto)] <= 0)
        return centre;
    return pointcadran(centre, angle, k);
}

} // namespace

Tafcourant::Tafcourant()
{
    setObjectName(QStringLiteral("afcourant"));
    setCaption(QStringLiteral("The current"));
    setBorder(tk::BorderStyle::Single, tk::BorderIcon::SystemMenu, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(largeurfenetre, hauteurfenetre);
    setColor(creme);
    setActivationSource(true);
    setToolTip(QStringLiteral("Right click to change the timer"));
    createComponents();

    // The surface starts in the window's colour.
    tk::Canvas &c = canvas();
    c.brush = {creme, false};
    c.fillRect(0, 0, largeurfenetre, hauteurfenetre);
    // What a tick draws is shown by a paint of its own, which takes no sample.
    c.changed = [this] {
        // A hidden window gets no paint event, so the mark would stay set and make the next real
        // repaint pass for the window's own.
        if (isVisible()) {
            repeintpropre_ = true;
            update();
        }
    };
    // A repaint of the window takes a sample: the tick runs as soon as the
    // paint has ended, and repaints that come before it share it.
    onPaint = [this] {
        if (repeintreel_)
            prevoitaffichage();
    };
}

void Tafcourant::createComponents()
{
    const QString sans = QStringLiteral("Microsoft Sans Serif");
    const QString narrow = QStringLiteral("Arial Narrow");

    BitBtn1 = new tk::Button(this, QStringLiteral("+ "));
    BitBtn1->setFont(police(sans, 19));
    BitBtn1->setBounds(0, 0, 17, 17);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2 = new tk::Button(this, QStringLiteral("-"));
    BitBtn2->setFont(police(sans, 21));
    BitBtn2->setFontColor(noir);
    BitBtn2->setBounds(16, 0, 17, 17);
    BitBtn2->onClick = [this] { BitBtn2Click(); };

    // The two titles fit their texts about their design middles.
    Label1 = etiquette(this, 76, 0, 44, 24, QStringLiteral("Force"), police(narrow, 20));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setAutoSize(true);
    laforce = etiquette(this, 125, 0, largeurfenetre - 125, 24, QStringLiteral("0"), police(narrow, 20));
    fmax = etiquetteajustee(this, 0, hautgrapheforce, {QStringLiteral("4 Nds"), QStringLiteral("8 Nds")},
                            police(narrow, 14));
    fmax->setColor(argent);

    Panel1 = new tk::Panel(this);
    Panel1->setBounds(0, 120, 40, 40);
    Image1 = new tk::Image(Panel1);
    Image1->setBounds(0, 0, 40, 40);
    Label2 = etiquette(this, 59, 125, 69, 24, QStringLiteral("Direction"), police(narrow, 20));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setAutoSize(true);
    cadran = new tk::Panel(this);
    cadran->setBounds(153, 120, 40, 40);
    Image3 = new tk::Image(cadran);
    Image3->setBounds(0, 0, 40, 40);

    Label8 = etiquetteajustee(this, 0, 167, {QStringLiteral("90")}, police(narrow, 14));
    Label7 = etiquetteajustee(this, 0, 192, {QStringLiteral("180")}, police(narrow, 14));
    Label9 = etiquetteajustee(this, 0, 216, {QStringLiteral("270")}, police(narrow, 14));
    for (tk::Label *l : {Label8, Label7, Label9})
        l->setColor(argent);

    Timer1 = new tk::Timer(this, 1000, true);
    Timer1->onTimer = [this] { Timer1Timer(); };

    PopupMenu11 = new QMenu(this);
    const auto item = [this](const QString &caption, void (Tafcourant::*handler)()) {
        QAction *a = PopupMenu11->addAction(caption);
        a->setCheckable(true);
        // Unlike toggled, triggered is not emitted by setChecked, so choisitminuterie can set the
        // check marks without running the handlers again.
        QObject::connect(a, &QAction::triggered, this,
                         [this, handler] { tk::fire([this, handler] { (this->*handler)(); }); });
        return a;
    };
    imer2s1 = item(QStringLiteral("Timer à 1s"), &Tafcourant::imer2s1Click);
    imer10s1 = item(QStringLiteral("Timer à 10s"), &Tafcourant::imer10s1Click);
    imer30s1 = item(QStringLiteral("Timer à 30s"), &Tafcourant::imer30s1Click);
    imer60s1 = item(QStringLiteral("Timer à 60s"), &Tafcourant::imer60s1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(this, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint &pos) { PopupMenu11->popup(mapToGlobal(pos)); });
}

void Tafcourant::FormCreate()
{
    echelleforce = 4;
    fmax->setCaption(texteechelle());
    initialisehistorique(clientWidth());
    // Both heights must be set before effacegraphes, which works out its fills, grid lines and
    // label positions from them.
    hauteurforce = 96;
    hauteurdirection = 98;
    effacegraphes();
    effacecadranbateau();
}

// ---- The display tick ---------------------------------------------------------

void Tafcourant::Timer1Timer()
{
    affichage();
}

void Tafcourant::FormPaint()
{
    affichage();
}

void Tafcourant::affichage()
{
    // A tick asked for while another is drawing is put off, not nested, since both would write the
    // same history and canvas.
    if (affichageencours_) {
        prevoitaffichage();
        return;
    }
    // Kept to see afterwards whether this tick changed a label: a force going from "0" to another
    // text brings one more tick, and a tick that changes no label ends the chain.
    const QString force = laforce->caption();
    const QColor couleur = laforce->fontColor();
    const QString echelle = fmax->caption();
    {
        // Clears the flag on every way out, an exception included; left set, it would make each
        // later tick only put itself off again.
        struct Fin {
            bool &encours;
            ~Fin() { encours = false; }
        } fin{affichageencours_};
        affichageencours_ = true;
        enregistrecourant();
        dessinecadrannord();
        dessinecadranbateau();
    }
    // A changed label repaints its area, which is a repaint of the window.
    if (isVisible() && (laforce->caption() != force || laforce->fontColor() != couleur || fmax->caption() != echelle))
        prevoitaffichage();
}

void Tafcourant::prevoitaffichage()
{
    if (affichageprevu_)
        return;
    affichageprevu_ = true;
    // The zero delay runs the tick from the event loop, outside the paint event. With this as its
    // context, it is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the tick runs, so that a request made during the tick is scheduled anew
        // instead of being lost.
        affichageprevu_ = false;
        tk::fire([this] { FormPaint(); });
    });
}

void Tafcourant::paintEvent(QPaintEvent *event)
{
    // A repaint of the window's own surface calls for a tick; a paint that
    // only shows what a tick drew, or that lies under the controls, does not.
    repeintreel_ = !repeintpropre_ && !(event->region() - childrenRegion()).isEmpty();
    // The mark covers one paint event only. A repaint that Qt has merged with the window's own
    // update counts as its own and takes no sample.
    repeintpropre_ = false;
    tk::Form::paintEvent(event);
    repeintreel_ = false;
}

void Tafcourant::hideEvent(QHideEvent *event)
{
    // An update asked for before the hiding may never be painted; a mark left from it would cost
    // the first repaint after showing its sample.
    repeintpropre_ = false;
    tk::Form::hideEvent(event);
}

// ---- The step and the strip charts --------------------------------------------

void Tafcourant::enregistrecourant()
{
    effacegraphes();
    // Set after effacegraphes, whose grid leaves a cream pen behind; tracehistorique draws its
    // bars with this one.
    canvas().pen = {marron, 1};
    calculecourant();
    const bool fort = courantfort(forcecourant);
    if (lespolaires::polairedubateau)
        couleurtexte(lespolaires::polairedubateau->ecourant, fort ? rouge : vert);
    couleurtexte(laforce, fort ? rouge : noir);
    if (laforce->caption() != textecourant(forcecourant))
        laforce->setCaption(textecourant(forcecourant));
    if (dircourant == 0 && forcecourant == 0)
        return; // nothing to store: the charts stay cleared
    // The stored direction, dircourant taken through directionnord, serves the chart and the north
    // dial; the boat's dial uses dircourant itself.
    ajouteechantillon(forceencentiemes(forcecourant), directionnord(GPS::moyennesgps[3], dircourant));
    tracehistorique();
}

void Tafcourant::tracehistorique()
{
    tk::Canvas &c = canvas();
    // y grows downwards, so the bars rise from the chart's lower edge: with a height of 96, a bar
    // of 24 ends 72 pixels below the top.
    const int zero = hautgrapheforce + hauteurforce;
    const std::vector<std::int32_t> barres = hauteursbarres();
    for (std::size_t i = 0; i < barres.size(); ++i) {
        c.moveTo(static_cast<int>(i), zero);
        c.lineTo(static_cast<int>(i), zero - barres[i]);
    }
    c.pen.width = 3;
    // Each segment joins a sample to the one before it, hence the start at 1; with one sample, or
    // none (indexhisto -1), no line is drawn.
    for (std::int32_t i = 1; i <= indexhisto; ++i) {
        const auto j = static_cast<std::size_t>(i);
        c.moveTo(i - 1, hautgraphedirection + ordonneedirection(histodirection[j - 1], hauteurdirection));
        c.lineTo(i, hautgraphedirection + ordonneedirection(histodirection[j], hauteurdirection));
    }
    tracegrille();
}

void Tafcourant::effacegraphes()
{
    tk::Canvas &c = canvas();
    c.brush = {argent, false};
    c.fillRect(0, hautgrapheforce, capacitehisto, hautgrapheforce + hauteurforce);
    if (fmax->caption() != texteechelle())
        fmax->setCaption(texteechelle());
    c.fillRect(0, hautgraphedirection, capacitehisto, hautgraphedirection + hauteurdirection);
    // With a height of 98 the lines lie 24, 49 and 73 pixels below the chart's top; a label 17
    // high on the first one thus starts 7 pixels below that top.
    Label8->setTop(hautgraphedirection + hauteurdirection / 4 - Label8->height());
    Label7->setTop(hautgraphedirection + (2 * hauteurdirection) / 4 - Label7->height());
    Label9->setTop(hautgraphedirection + (3 * hauteurdirection) / 4 - Label9->height());
    tracegrille();
    // The labels lie on the surface: they show over the fill, and what is
    // drawn next covers them.
    for (tk::Label *l : {fmax, Label7, Label8, Label9})
        l->redraw();
}

void Tafcourant::tracegrille()
{
    tk::Canvas &c = canvas();
    c.pen = {creme, 1};
    for (int q = 1; q <= 3; ++q) {
        const int y = hautgrapheforce + (q * hauteurforce) / 4;
        c.moveTo(0, y);
        c.lineTo(capacitehisto, y);
    }
    for (int q = 1; q <= 3; ++q) {
        const int y = hautgraphedirection + (q * hauteurdirection) / 4;
        c.moveTo(0, y);
        c.lineTo(capacitehisto, y);
    }
}

// ---- Scale and timer ----------------------------------------------------------

void Tafcourant::BitBtn1Click()
{
    // Only the scale changes here; the caption follows at the next tick, when effacegraphes
    // compares it with texteechelle.
    echelleforce = echelleplus(echelleforce);
}

void Tafcourant::BitBtn2Click()
{
    echelleforce = echellemoins(echelleforce);
}

void Tafcourant::choisitminuterie(QAction *item, int intervalMs)
{
    Timer1->setInterval(intervalMs);
    // Qt has toggled the clicked item by now; setting all four leaves just that one checked, even
    // when it was checked already.
    for (QAction *a : {imer2s1, imer10s1, imer30s1, imer60s1})
        a->setChecked(a == item);
}

void Tafcourant::imer2s1Click()
{
    choisitminuterie(imer2s1, 1000);
}

void Tafcourant::imer10s1Click()
{
    choisitminuterie(imer10s1, 10000);
}

void Tafcourant::imer30s1Click()
{
    choisitminuterie(imer30s1, 30000);
}

void Tafcourant::imer60s1Click()
{
    choisitminuterie(imer60s1, 60000);
}

// ---- The dials ----------------------------------------------------------------

void Tafcourant::flechenord(int x1, int y1, int x2, int y2)
{
    fleche(Image3->canvas(), x1, y1, x2, y2);
}

void Tafcourant::flechebateau(int x1, int y1, int x2, int y2)
{
    fleche(Image1->canvas(), x1, y1, x2, y2);
}

void Tafcourant::effacecadrannord()
{
    tk::Canvas &c = Image3->canvas();
    c.brush = {creme, false};
    c.fillRect(0, 0, cadran->width(), cadran->height());
}

void Tafcourant::effacecadranbateau()
{
    tk::Canvas &c = Image1->canvas();
    c.brush = {creme, false};
    c.fillRect(0, 0, Image1->width(), Image1->height());
}

void Tafcourant::dessinecadrannord()
{
    effacecadrannord();
    if (indexhisto == -1)
        return;
    tk::Canvas &c = Image3->canvas();
    // The image is 40 pixels wide, so r is 20 and k 16: the quarter marks run from radius 16 to
    // 20, and the arrow's tip stops where they begin.
    const int r = Image3->width() / 2;
    const QPoint centre(r, r);
    const int k = r - 4;
    c.pen = {noir, 2};
    c.arc(0, 0, 2 * r, 2 * r, 2 * r, r, 2 * r, r);
    const QPoint pointe = pointefleche(centre, histodirection[static_cast<std::size_t>(indexhisto)], k);
    for (int angle = 0; angle < 360; angle += 90) {
        const QPoint de = pointcadran(centre, angle, k);
        const QPoint a = pointcadran(centre, angle, r);
        c.moveTo(de.x(), de.y());
        c.lineTo(a.x(), a.y());
    }
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(8); // 5 points at the design's 120 pixels per inch
    c.font = f;
    c.fontColor = noir;
    c.brush = {creme, false};
    c.textOut(r - 4, 2, QStringLiteral("N"));
    flechenord(r, r, pointe.x(), pointe.y());
    // The newest stored sample may be older than this tick, as a tick with no current at all
    // stores nothing; clearing here keeps its arrow from staying on show.
    if (forcecourant == 0)
        effacecadrannord();
}

void Tafcourant::dessinecadranbateau()
{
    effacecadranbateau();
    if (indexhisto == -1)
        return;
    tk::Canvas &c = Image1->canvas();
    const int m = Image1->width() / 2;
    const int k = m - 4;
    c.pen = {noir, 3};
    // The hull: two circle arcs of radius 2m meeting in a pointed bow at the top.
    const int a = tk::roundToInt32(2.5 * m).value_or(0);
    const int b = tk::roundToInt32(1.5 * m).value_or(0);
    const int e = tk::roundToInt32(0.5 * m).value_or(0);
    const int a2 = -e;
    // With m = 20, a is 50, b 30, e 10 and a2 -10: circles of radius 40 about (50, 30) and (-10,
    // 30), mirrored on x = 20. Their inner sides make a hull 20 pixels wide, from x = 10 to x =
    // 30, at y = 30.
    c.arc(a - 2 * m, b - 2 * m, a + 2 * m, b + 2 * m, a - b, 0, a - b, b + e);     // port
    c.arc(a2 - 2 * m, b - 2 * m, a2 + 2 * m, b + 2 * m, a2 - b, b + e, a2 - b, 0); // starboard
    const QPoint centre(m, m);
    // dircourant gives the angle, while pointefleche takes from the history whether there is an
    // arrow at all.
    const QPoint pointe = pointefleche(centre, indexdegres(dircourant), k);
    flechebateau(m, m, pointe.x(), pointe.y());
    // The hull goes too: at zero force both dials are left blank.
    if (forcecourant == 0)
        effacecadranbateau();
}

} // namespace affichecourant
