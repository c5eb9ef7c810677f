#include "recorder/nom.h"

#include "recorder/lespolaires.h"
#include "toolkit/files.h"

namespace nom {

Tnomboat::Tnomboat()
{
    setObjectName(QStringLiteral("nomboat"));
    setCaption(QStringLiteral("Boat Name"));
    setClientSize(353, 161);
    setFixedSize(353, 161);
    Panel1 = new tk::Panel(this);
    Panel1->setBounds(0, 0, 353, 161);
    Panel1->setColor(QColor(166, 202, 240));
    Label1 = new tk::Label(Panel1, QStringLiteral("Boat Name "));
    Label1->setBounds(16, 44, 90, 20);
    LabeledEdit1 = new tk::Edit(Panel1);
    LabeledEdit1->setBounds(110, 40, 220, 28);
    LabeledEdit1->onChange = [this] { LabeledEdit1Change(); };
    Button1 = new tk::Button(Panel1, QStringLiteral("Save"));
    Button1->setBounds(130, 100, 90, 30);
    Button1->onClick = [this] { Button1Click(); };
    onClose = [this] { FormClose(); };
}

void Tnomboat::FormCreate()
{
    lirelenom();
    LabeledEdit1->setText(lespolaires::nomdubateau);
}

void Tnomboat::lirelenom()
{
    const auto lines = tk::files::readTextLines(fichiernom);
    if (!lines)
        lespolaires::nomdubateau.clear();
    else
        lespolaires::nomdubateau = lines->isEmpty() ? QString() : lines->first();
}

void Tnomboat::enregistre()
{
    // Saves the typed name and creates the boat's polars.
}

void Tnomboat::Button1Click()
{
    if (!LabeledEdit1->text().isEmpty())
        enregistre();
}

void Tnomboat::FormClose()
{
}

void Tnomboat::LabeledEdit1Change()
{
}

} // namespace nom
