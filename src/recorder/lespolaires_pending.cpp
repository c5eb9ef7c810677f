// Handlers of the main window whose behaviour comes with the graph, the
// recorder, the sentence input and the exports.

#include "recorder/lespolaires.h"

namespace lespolaires {

void Tpolairedubateau::FormResize() {}
void Tpolairedubateau::dessinegraphe() {}
void Tpolairedubateau::dessinelespolaires() {}
void Tpolairedubateau::exporte() {}
void Tpolairedubateau::CheckBox1Click() {}
void Tpolairedubateau::CheckListBox1ClickCheck() {}
void Tpolairedubateau::CheckListBox2ClickCheck() {}
void Tpolairedubateau::ComDataPacket1Packet(const QString &str)
{
    Q_UNUSED(str);
}

} // namespace lespolaires
