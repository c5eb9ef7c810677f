/*
 * Drives the program's main window from tests: it sizes the window by its outer measures, gives
 * the curves colours that can be told apart, reads back painted pixels and plays right clicks. The
 * sizing and the pixel reading work on the global polairedubateau, which must exist already.
 */
#include "support/mainwindow.h"

#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace testenv {

void showMainWindowAt(int ww, int wh)
{
    lespolaires::Tpolairedubateau *w = lespolaires::polairedubateau;
    w->show();
    // The frame's size is known only once the window is shown, so events run before it is
    // measured; a frame 10 wide turns ww 800 into a resize to 790.
    QApplication::processEvents();
    const int frameWidth = w->outerWidth() - w->clientWidth();
    const int frameHeight = w->outerHeight() - w->clientHeight();
    w->resize(ww - frameWidth, wh - frameHeight);
    QApplication::processEvents();
    EXPECT_EQ(w->outerWidth(), ww);
    EXPECT_EQ(w->outerHeight(), wh);
}

void distinctColours()
{
    static const std::uint32_t colours[16] = {0,          0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF,
                                              0x00FFFF00, 0x00000080, 0x00008000, 0x00800000, 0x00008080, 0x00F0FBFF,
                                              0x00FFFFFF, 0x00808080, 0x00C0C0C0, 0x00A0A0A0};
    // Entry 0 is left alone: the colours count from 1.
    for (std::size_t i = 1; i <= 15; ++i)
        choixdescouleurs::lescouleurs[i] = colours[i];
}

std::uint32_t canvasColour(int x, int y)
{
    return choixdescouleurs::fromQColor(QColor(lespolaires::polairedubateau->canvas().pixel(x, y)));
}

} // namespace testenv

namespace testenv {

void rightClick(QWidget *window, const QPoint &p)
{
    QWidget *target = window->childAt(p);
    // Where no child lies under p, the window itself gets the click.
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, p);
    QTest::mousePress(target, Qt::RightButton, {}, local);
    QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &request);
    QTest::mouseRelease(target, Qt::RightButton, {}, local);
    // The request comes once the release has run.
    QCoreApplication::sendPostedEvents();
}

void rightClickOn(QWidget *widget)
{
    QWidget *window = widget->window();
    rightClick(window, widget->mapTo(window, widget->rect().center()));
}

} // namespace testenv
