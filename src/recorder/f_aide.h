#pragma once

// The help window: the user guide.

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace f_aide {

// The user guide shown in the help window.
QStringList texteaide();

class Taide : public tk::Form {
    Q_OBJECT

public:
    Taide();
    tk::Memo *Memo1 = nullptr;
};

inline Taide *aide = nullptr;

} // namespace f_aide
