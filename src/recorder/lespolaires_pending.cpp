// Handlers of the main window whose behaviour comes with the graph, the
// recorder, the sentence input and the exports.

#include "recorder/lespolaires.h"

namespace lespolaires {

void Tpolairedubateau::exporte() {}

} // namespace lespolaires
