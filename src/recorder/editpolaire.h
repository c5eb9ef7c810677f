#pragma once

// The polar editor.

#include "toolkit/form.h"

namespace editpolaire {

class Teditpol : public tk::Form {
    Q_OBJECT

public:
    Teditpol();
    // Mode 0: edit the current polar; mode 1: a new polar.
    void init(int mode);
};

inline Teditpol *editpol = nullptr;

} // namespace editpolaire
