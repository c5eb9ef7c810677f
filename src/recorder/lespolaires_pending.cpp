// Handlers of the main window whose behaviour comes with the graph, the
// recorder, the sentence input and the exports.

#include "recorder/lespolaires.h"

namespace lespolaires {

void Tpolairedubateau::FormResize() {}
void Tpolairedubateau::dessinegraphe() {}
void Tpolairedubateau::dessinelespolaires() {}
void Tpolairedubateau::RadioGroup2Click() {}
void Tpolairedubateau::RadioGroup1Click() {}
void Tpolairedubateau::BitBtn2Click() {}
void Tpolairedubateau::CheckBox1Click() {}
void Tpolairedubateau::CheckListBox1ClickCheck() {}
void Tpolairedubateau::CheckListBox2ClickCheck() {}
void Tpolairedubateau::afficheon() {}
void Tpolairedubateau::afficheoff() {}
Tvent Tpolairedubateau::levent(Tvent vent)
{
    return vent;
}
void Tpolairedubateau::enregistrerlesnouveaupoint() {}
void Tpolairedubateau::Timer1Timer() {}
void Tpolairedubateau::Timer2Timer() {}
void Tpolairedubateau::ComDataPacket1Packet(const QString &str)
{
    Q_UNUSED(str);
}

} // namespace lespolaires
