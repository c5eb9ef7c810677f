#pragma once

// The boat-name dialog. The boat name is kept in config/confnom.nom.

#include "recorder/model/nom_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace nom {

class Tnomboat : public tk::Form {
    Q_OBJECT

public:
    Tnomboat();

    tk::Panel *Panel1 = nullptr;
    tk::Label *Label1 = nullptr; // "Boat Name "
    tk::Edit *LabeledEdit1 = nullptr;
    tk::Button *Button1 = nullptr; // "Save"

    void FormCreate();
    // Reads the boat-name file into nomdubateau (empty when it cannot be read).
    void lirelenom();
    void enregistre();
    void Button1Click();
    void FormClose();
    void LabeledEdit1Change();
};

inline Tnomboat *nomboat = nullptr;

} // namespace nom
