/*
 * Builds the raw sentence window and turns its feed on and off through the shared flag defilement.
 * The window itself adds no sentence to the list: its handlers flip the flag, clear the list and
 * show or hide the delete button.
 */
#include "instruments/terminal.h"
#include "toolkit/model/colours.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace terminal {

Tleterminal::Tleterminal()
{
    setObjectName(QStringLiteral("leterminal"));
    setCaption(QStringLiteral("Nmea sentences"));
    setBorder(tk::BorderStyle::Single, tk::BorderIcon::SystemMenu, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(697, 393);
    setActivationSource(true);

    ListBox1 = new tk::ListBox(this);
    ListBox1->setBounds(0, 0, 697, 361);
    ListBox1->setColor(tk::colours::cream);
    QFont bold = ListBox1->font();
    bold.setPixelSize(16);
    bold.setBold(true);
    ListBox1->setFont(bold);
    ListBox1->setItemHeight(20);

    Button2 = new tk::Button(this, QStringLiteral("Control scrolling"));
    Button2->setBounds(8, 365, 137, 25);
    Button2->onClick = [this] { Button2Click(); };
    Button3 = new tk::Button(this, QStringLiteral("Delete"));
    Button3->setBounds(152, 365, 89, 25);
    Button3->setVisible(false);
    Button3->onClick = [this] { Button3Click(); };

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
}

void Tleterminal::Button2Click()
{
    // Flipped first, because the caption below is chosen from the new state.
    defilement = !defilement;
    // The caption names what the next click does.
    Button2->setCaption(defilement ? QStringLiteral("Stop scrolling") : QStringLiteral("Scrolling"));
    // The button appears at the first toggle and stays until FormShow hides it at the next
    // showing.
    Button3->setVisible(true);
}

void Tleterminal::Button3Click()
{
    ListBox1->clearLines();
}

void Tleterminal::FormShow()
{
    Button3->setVisible(false);
}

void Tleterminal::FormClose()
{
    // Closing stops the feed even when it was left running; the lines already listed are kept.
    defilement = false;
}

} // namespace terminal
