#pragma once

// The sea-current window.

#include "toolkit/form.h"

namespace affichecourant {

class Tafcourant : public tk::Form {
    Q_OBJECT

public:
    Tafcourant();
};

inline Tafcourant *afcourant = nullptr;

} // namespace affichecourant
