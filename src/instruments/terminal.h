#pragma once

// The raw sentence view.

#include "toolkit/form.h"

namespace terminal {

// Whether the view takes new sentences.
inline bool defilement = false;

class Tleterminal : public tk::Form {
    Q_OBJECT

public:
    Tleterminal();
};

inline Tleterminal *leterminal = nullptr;

} // namespace terminal
