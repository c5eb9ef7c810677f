/*
 * Asks for a polar's new name and records in renomok whether OK was pressed; the rename itself is
 * not done here. Each activation resets that answer and refreshes the captions, and typing decides
 * whether OK can be seen.
 */
#include "recorder/renam.h"

#include "instruments/configurerleport.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/colours.h"

#include <QGuiApplication>
#include <QScreen>

namespace renam {

Trenampol::Trenampol()
{
    setObjectName(QStringLiteral("renampol"));
    setCaption(QStringLiteral("Rename a polar"));
    setBorder(tk::BorderStyle::Dialog, tk::BorderIcon::SystemMenu, tk::FormStyle::StayOnTop);
    setPosition(tk::Position::ScreenCenter);
    setClientSize(406, 112);
    setColor(tk::colours::silver);

    Label1 = new tk::Label(this, QStringLiteral("The new name"));
    Label1->setBounds(16, 8, 200, 20);
    nname = new tk::Edit(this);
    nname->setBounds(16, 30, 374, 28);
    nname->onChange = [this] { nnameChange(); };
    CheckBox1 = new tk::CheckBox(this, QStringLiteral("Rename also in "));
    CheckBox1->setBounds(16, 70, 290, 30);
    Button1 = new tk::Button(this, QStringLiteral("OK"));
    Button1->setBounds(318, 70, 72, 30);
    // nname starts empty, so the button starts hidden until nnameChange finds text.
    Button1->setVisible(false);
    Button1->onClick = [this] { Button1Click(); };

    onActivate = [this] { FormActivate(); };
}

void Trenampol::FormActivate()
{
    using configurerleport::confport;
    setCaption(QStringLiteral("Rename the polar ") + lespolaires::polaireaffichee);
    // Cleared up front, so closing without OK leaves 0 and not the previous answer.
    renomok = 0;
    if (confport->CheckBox1->checked()) {
        CheckBox1->setCaption(QStringLiteral("Rename also the polar in ") + confport->Label1->caption());
        CheckBox1->setVisible(true);
    } else {
        CheckBox1->setVisible(false);
    }
}

void Trenampol::nnameChange()
{
    // Spaces alone count as text here.
    Button1->setVisible(!nname->text().isEmpty());
}

// The flag outlives the prompt, so the answer can still be read after closing.
void Trenampol::Button1Click()
{
    setModalResult(tk::ModalResult::Ok);
    renomok = 1;
}

} // namespace renam
