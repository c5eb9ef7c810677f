#pragma once

// The rename prompt: asks for a polar's new name.

#include "recorder/model/renam_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <cstdint>

namespace renam {

class Trenampol : public tk::Form {
    Q_OBJECT

public:
    Trenampol();

    tk::Label *Label1 = nullptr;       // "The new name"
    tk::Edit *nname = nullptr;         // the new name; kept from one showing to the next
    tk::CheckBox *CheckBox1 = nullptr; // rename the copy in the send-to folder too
    tk::Button *Button1 = nullptr;     // "OK", shown while nname holds text

    void FormActivate();
    void nnameChange();
    void Button1Click();
};

inline Trenampol *renampol = nullptr;

} // namespace renam
